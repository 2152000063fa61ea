#pragma once
// A switch row of the settings and target-filter tabs: a caption and an on/off switch showing a
// flag held elsewhere, read at every paint.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class CmdSetting : public Command {
public:
    CmdSetting(IActionListener* listener, int action, ActionObject p, std::u16string caption);

    // Paints the row with its switch in the given state.
    void Paint(MyGraphics& g, bool isOn);

    // The switch pictures, loaded once.
    static void LoadImages();
    static void ResetForTests();
    inline static std::shared_ptr<Image> imgOn, imgOnFocus, imgOnClick, imgOff, imgOffFocus, imgOffClick;

private:
    inline static bool imagesLoaded = false;
};

// A target-filter row: the same shape as a settings row, with its own action.
class CmdSettingFocus : public CmdSetting {
public:
    using CmdSetting::CmdSetting;
};
