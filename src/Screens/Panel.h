#pragma once
// The in-game panel.
class MyGraphics;

class Panel {
public:
    virtual ~Panel() = default;
    virtual void Update() {}
    virtual void Paint(MyGraphics&) {}
    virtual void KeyPress(int) {}
    virtual void PointerClicked(int, int) {}
    virtual void PointerReleased(int, int) {}
    virtual void PointerMove(int, int) {}

    // The wheel: scrolls the open list or the detail pop-up.
    virtual void PointerScroll(int) {}
    // Hides the panel and ends what it had open.
    virtual void Close() { isShow = false; }

    bool isShow = false;
};
