#pragma once
// A full-screen view. Exactly one screen is current; the canvas updates, paints and feeds it.
class MyGraphics;
class ScreenManager;

class MyScreen {
public:
    explicit MyScreen(ScreenManager* screenManager) : screenManager(screenManager) {}
    virtual ~MyScreen() = default;

    virtual void Update() = 0;
    virtual void Paint(MyGraphics& g) = 0;
    // Makes this screen the current one and stops every sound.
    virtual void SwitchToMe();
    virtual void KeyPress(int keyCode) = 0;
    virtual void PointerClicked(int x, int y) = 0;
    virtual void PointerReleased(int x, int y) = 0;
    virtual void PointerMove(int x, int y) = 0;

    ScreenManager* screenManager;
};
