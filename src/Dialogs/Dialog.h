#pragma once
// The one modal dialog: a wrapped message with up to three buttons near the bottom of the
// screen. It closes by itself about nine seconds after it opened, counting down on its last line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Command;
class Image;
class MyGraphics;

class Dialog {
public:
    // Milliseconds from SetInfo to the dialog closing itself (shown as 10 … 1 seconds).
    static constexpr int64_t kLifeMillis = 10000;
    static constexpr int kWidth = 800;
    static constexpr int kTextWidth = 700;

    Dialog();
    virtual ~Dialog() = default;

    // Shows text with those buttons (any may be null); a shown dialog is replaced.
    void SetInfo(const std::u16string& text, std::shared_ptr<Command> left, std::shared_ptr<Command> center,
                 std::shared_ptr<Command> right);
    virtual void Update();
    virtual void Paint(MyGraphics& g);
    virtual void KeyPress(int keyCode);
    virtual void PointerClicked(int px, int py);
    virtual void PointerReleased(int px, int py);
    virtual void PointerMove(int px, int py);
    void Close() { isShow = false; }

    bool isShow = false;
    std::vector<std::u16string> info;
    std::shared_ptr<Command> cmdLeft, cmdCenter, cmdRight;
    int w = 0, h = 0, x = 0, y = 0;
    std::shared_ptr<Image> imgBgr;
    int64_t timeStart = 0;
    int64_t timeRemaining = 0;
};
