#pragma once
// The entry object the engine drives: start-up settings, a wait of ten fixed ticks, the one-time
// initialisation, the game tick, input polling, the message drain, painting and quitting.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/App.h"
#include "GraphicCustoms/Canvas.h"

class MyGraphics;

class Main : public engine::AppCallbacks {
public:
    // The layout: true for the PC window, false for the phone layout (the canvas's flag).
    static inline bool& isPC = Canvas::isPC;
    static std::string mainThreadName;
    static std::shared_ptr<MyGraphics> myGraphic;
    static Main* main;

    void OnStart() override;
    void OnFixedTick() override;
    void OnGuiEvent(const engine::GuiEvent& event) override;
    void OnQuit() override;
    // Once, after the first frame that showed the login screen: "first frame after N ms" (N from
    // the process's start) in the log.
    void OnPresented() override;

    void Init();
    void CheckInput(const engine::GuiEvent& event);
    // Quits from the game itself (a dialog's button); the cause goes to the log.
    void Exit(const std::string& cause);
    void SetInit() { callbacksOn = true; }
    // Shown sets the engine's time scale to 1, hidden to 0 (fixed ticks stop, GUI events go on).
    void OnShow(bool shown);

    // Phone resolution: W × 720 with W = screen width × 720 / screen height.
    static int PhoneWidth(int screenWidth, int screenHeight);
    // Before the engine's loop starts: the window's title and start size (the PC window, or the
    // phone layout filling the display).
    static void ConfigureWindow();

    // Test seam: told the name of each step of the fixed tick as it runs ("rms", "init", "canvas",
    // "images", "servers"), and of each start-up step inside "init" ("init fonts", "init canvas",
    // "init screens", "init servers", "init data", "init sounds", "init graphics").
    static std::function<void(std::string_view)> onStep;

    int count = 0;
    bool isRun = false;

private:
    void Quit(const std::string& cause);
    bool callbacksOn = true;
    bool quitDone = false;
    // The login screen was painted, and its first frame's time was logged.
    bool loginPainted = false;
    bool firstFrameLogged = false;
};
