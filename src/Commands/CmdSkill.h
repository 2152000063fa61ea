#pragma once
// A skill slot: the round frame with a skill's icon and, while the skill cools down, the shade and
// the seconds left. The game screen's six skill keys and the panel's skill row use it.
#include "Commands/ActionObject.h"
#include <cstdint>
#include <memory>
#include <string>

#include "Commands/Command.h"

class Skill;

class CmdSkill : public Command {
public:
    // A shown, centre-anchored slot the size of the slot frame.
    CmdSkill();
    CmdSkill(IActionListener* listener, int action, ActionObject p, std::shared_ptr<Skill> skill = nullptr);

    void Paint(MyGraphics& g) override;

    // A cool-down's time left as shown on a button: whole seconds from 10 s on ("12"), one
    // decimal under 10 s ("5.4"), two under 1 s ("0.85", "0.05"); empty under 10 ms.
    static std::u16string CountdownText(int64_t millisLeft);

    // The slot pictures, loaded once on first construction.
    static void LoadImages();
    static void ResetForTests();
    static std::shared_ptr<Image> imgBgr, imgBgrClick, imgCooldown;

    std::shared_ptr<Skill> skill;
};
