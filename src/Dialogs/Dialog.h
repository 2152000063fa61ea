#pragma once
// The one modal dialog: a text and up to three buttons.
#include <memory>
#include <string>

class MyGraphics;
class Command;

class Dialog {
public:
    virtual ~Dialog() = default;
    virtual void Update() {}
    virtual void Paint(MyGraphics&) {}
    virtual void KeyPress(int) {}
    virtual void PointerClicked(int, int) {}
    virtual void PointerReleased(int, int) {}
    virtual void PointerMove(int, int) {}

    // Shows the text with one centre button.
    void Show(const std::u16string& text, std::shared_ptr<Command> center) {
        info = text;
        centerCmd = std::move(center);
        isShow = true;
    }
    void Close() { isShow = false; }

    bool isShow = false;
    std::u16string info;
    std::shared_ptr<Command> centerCmd;
};
