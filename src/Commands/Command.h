#pragma once
// The one clickable element: a box with a caption, an action id and the listener of the action.
#include <any>
#include <string>

class IActionListener;
class MyGraphics;

class Command {
public:
    Command() = default;
    Command(const std::u16string& caption, IActionListener* listener, int actionId)
        : caption(caption), actionListener(listener), actionId(actionId) {}
    virtual ~Command() = default;

    virtual void Paint(MyGraphics&) {}
    virtual bool PointerClicked(int, int) { return false; }
    virtual bool PointerReleased(int, int) { return false; }
    virtual bool PointerMove(int, int) { return false; }
    // Hands the action to the listener (only ids above 0 are performed).
    void PerformAction();

    std::u16string caption;
    IActionListener* actionListener = nullptr;
    int actionId = 0;
    int x = 0, y = 0, w = 0, h = 0;
    bool isFocus = false;
    std::any _object;
    bool isShow = true;
    bool isClick = false;
};
