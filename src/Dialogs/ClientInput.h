#pragma once
// The input dialog with one or more text fields.
class MyGraphics;

class ClientInput {
public:
    virtual ~ClientInput() = default;
    virtual void Update() {}
    virtual void Paint(MyGraphics&) {}
    virtual void KeyPress(int) {}
    virtual void PointerClicked(int, int) {}
    virtual void PointerReleased(int, int) {}
    virtual void PointerMove(int, int) {}

    bool isShow = false;
};
