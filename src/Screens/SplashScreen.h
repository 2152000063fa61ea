#pragma once
// Shown from start-up until the server list is read and a connection is made.
#include "Screens/MyScreen.h"

class SplashScreen : public MyScreen {
public:
    using MyScreen::MyScreen;
    void Update() override {}
    void Paint(MyGraphics& g) override;
    void KeyPress(int) override {}
    void PointerClicked(int, int) override {}
    void PointerReleased(int, int) override {}
    void PointerMove(int, int) override {}
};
