#pragma once
// A potential button of the skill tab: the stat's picture, its points as the caption and the
// cost of one more point below it. The panel refreshes both texts on every paint.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class CmdPotential : public Command {
public:
    // The panel's potential pictures, sized from the plain one (90 × 90 when it is missing).
    CmdPotential(IActionListener* listener, int action, ActionObject p);

    void Paint(MyGraphics& g) override;

    std::u16string description;
    std::shared_ptr<Image> icon;
};
