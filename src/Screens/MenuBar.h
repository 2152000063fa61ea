#pragma once
// The game screen's menu bar.
class MyGraphics;

class MenuBar {
public:
    virtual ~MenuBar() = default;
    virtual void Update() {}
    virtual void Paint(MyGraphics&) {}
    virtual void KeyPress(int) {}
    virtual void PointerClicked(int, int) {}
    virtual void PointerReleased(int, int) {}
    virtual void PointerMove(int, int) {}

    bool isShow = false;
};
