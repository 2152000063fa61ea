#pragma once
// The world view: camera, the current map's objects, the HUD and the on-screen pad.
#include <memory>

#include "Screens/MyScreen.h"

class GamePad;

class GameScreen : public MyScreen {
public:
    explicit GameScreen(ScreenManager* screenManager);

    void Update() override;
    void Paint(MyGraphics& g) override;
    // Clears the map-loading flag and reports the map as loaded, then becomes current.
    void SwitchToMe() override;
    void KeyPress(int) override {}
    void PointerClicked(int, int) override {}
    void PointerReleased(int, int) override {}
    void PointerMove(int, int) override {}

    int cmx = 0;
    int cmy = 0;
    std::shared_ptr<GamePad> gamePad;
    // The auto-play state ("auto" in the game's terms).
    int auto_ = 0;
    bool isAutoPlay = false;
    bool isCanAutoPlay = false;
    bool isAutoFindMob = false;
    // Counts down after the own capsule leaves; at 0 the message reading resumes.
    int lockTick = 0;
    // Set while the summoning scene runs; the pop-up menu is frozen meanwhile.
    bool isPaintCombine = false;
};
