#pragma once
// The list of game servers to pick from.
#include "Screens/MyScreen.h"

class ServerListScreen : public MyScreen {
public:
    using MyScreen::MyScreen;
    void Update() override {}
    void Paint(MyGraphics& g) override;
    // Starts the background music once current.
    void SwitchToMe() override;
    void KeyPress(int) override {}
    void PointerClicked(int, int) override {}
    void PointerReleased(int, int) override {}
    void PointerMove(int, int) override {}
};
