#pragma once
// The HUD's auto-hunt switch: one picture set for on and one for off, chosen by the caller.
#include "Commands/ActionObject.h"
#include <memory>

#include "Commands/Command.h"

class CmdAuto : public Command {
public:
    CmdAuto(IActionListener* listener, int action, ActionObject p = {});

    // Draws the on or the off picture for the pressed, hovered or plain state; no caption. The
    // game screen always says which; the inherited paint stays that of a plain button.
    using Command::Paint;
    void Paint(MyGraphics& g, bool isOn);

    static void LoadImages();
    static void ResetForTests();
    static std::shared_ptr<Image> imgOn, imgOnClick, imgOnFocus, imgOff, imgOffClick, imgOffFocus;
};
