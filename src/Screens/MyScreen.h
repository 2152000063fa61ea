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

protected:
    // Whether the dialog or the pop-up menu covers the screen: the screens before the game then
    // paint only their background and leave Tab and Return to it.
    static bool IsDialogOrMenuShown();
};
