#pragma once
// The pop-up menu of entries.
class MyGraphics;

class Menu {
public:
    virtual ~Menu() = default;
    virtual void Update() {}
    virtual void Paint(MyGraphics&) {}
    virtual void KeyPress(int) {}
    virtual void PointerClicked(int, int) {}
    virtual void PointerReleased(int, int) {}
    virtual void PointerMove(int, int) {}

    bool isShow = false;
};
