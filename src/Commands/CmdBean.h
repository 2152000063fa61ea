#pragma once
// The HUD's bean button: the bean picture, then either the cool-down shade with its seconds left
// or the number of beans in the bag.
#include "Commands/ActionObject.h"
#include <cstdint>
#include <memory>

#include "Commands/Command.h"

class CmdBean : public Command {
public:
    // A bean heals at most once per this many milliseconds.
    static constexpr int64_t kCoolDownMillis = 10000;

    CmdBean(IActionListener* listener, int action, ActionObject p = {});

    void Paint(MyGraphics& g) override;

    static void ResetForTests();
    static std::shared_ptr<Image> imgCooldown;

    // The item type of a bean.
    static constexpr int kBeanItemType = 19;
    // The beans in the own character's bag, as the last paint counted them (the game screen's
    // hpPoint, which the automatic bean reads).
    inline static int hpPoint = 0;
    // The quantities of every bean in the own character's bag, added up.
    static int BeansInBag();

    // When a bean was last used, in milliseconds since 1970 UTC.
    int64_t lastTimeUseBean = 0;
};
