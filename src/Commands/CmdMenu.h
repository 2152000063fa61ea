#pragma once
// One entry of the pop-up menu: a command with the menu's own pictures and a caption wrapped
// into centred lines.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class CmdMenu : public Command {
public:
    CmdMenu(const std::u16string& caption, IActionListener* listener, int action, ActionObject p = {});

    // Paints the entry, highlighted when isSelect; the menu calls this one.
    void Paint(MyGraphics& g, bool isSelect);
    void Paint(MyGraphics& g) override { Paint(g, false); }

    // The menu pictures, loaded on first use.
    static void LoadImages();
    static void ResetForTests();
    static std::shared_ptr<Image> imgMenu, imgMenuClick, imgMenuFocus;

private:
    static bool imagesLoaded;
};
