/*
 * Connects the engine's callbacks to the game. Fixed ticks advance storage, canvas, images and
 * servers, and the tenth one runs the start-up steps; GUI events bring in input, let the session
 * work and paint on Repaint. The counter `count` ties them together: below 10 nothing is built
 * yet, so events are ignored and a quit has no session to finish. The callbacks for start, ticks
 * and GUI events do nothing while callbacksOn is false. Closing goes through Quit, whichever side
 * asks for it.
 */
#include "Games/Main.h"

#include <cmath>
#include <exception>
#include <string>

#include "Commons/GameQuit.h"
#include "Commons/GameSettings.h"
#include "Controllers/GameServerLinks.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/Platform.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "IOs/Rms.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Sounds/SoundManager.h"
#include "Sounds/SoundMn.h"

std::string Main::mainThreadName;
std::shared_ptr<MyGraphics> Main::myGraphic;
Main* Main::main = nullptr;
std::function<void(std::string_view)> Main::onStep;

namespace {
void Step(std::string_view name) {
    // Calling an empty std::function would throw, so without an observer the step goes unreported.
    if (Main::onStep) Main::onStep(name);
}

// A borrowed pointer, null until the server manager and its session exist; callers use it at once
// and do not keep it.
Session* TheSession() { return ServerManager::instance ? ServerManager::instance->session.get() : nullptr; }
}  // namespace

int Main::PhoneWidth(int screenWidth, int screenHeight) {
    // Keeps the display's proportions at the fixed phone height: 2000 by 1000 gives twice
    // kPhoneHeight. The product is formed in 64 bits so that it cannot overflow an int, the
    // division rounds down, and a height of 0 gives 0 instead of dividing by it.
    return screenHeight > 0 ? static_cast<int>(int64_t{screenWidth} * GameSettings::kPhoneHeight / screenHeight) : 0;
}

void Main::ConfigureWindow() {
    const bool phone = GameSettings::IsPhone();
    engine::Platform::ConfigureWindow(GameSettings::kWindowTitle,
                                      phone ? GameSettings::kPhoneStartWidth : GameSettings::kPcWidth,
                                      phone ? GameSettings::kPhoneHeight : GameSettings::kPcHeight, phone);
}

void Main::OnStart() {
    if (!callbacksOn) return;
    if (engine::Platform::CurrentThreadName() != "Main") engine::Platform::SetCurrentThreadName("Main");
    mainThreadName = engine::Platform::CurrentThreadName();
    engine::Platform::KeepScreenAwake();
    engine::Platform::SetLandscape();
    Rms::persistentDataPath = engine::Platform::PersistentDataPath();
    isPC = !GameSettings::IsPhone();
    if (isPC) {
        engine::Platform::SetResolution(GameSettings::kPcWidth, GameSettings::kPcHeight, false);
        // The desktop ends here with its fixed window size; full screen and the computed width are
        // for phones.
        return;
    }
    engine::Platform::SetFullScreen(true);
    engine::Platform::SetResolution(PhoneWidth(engine::Platform::DisplayWidth(), engine::Platform::DisplayHeight()),
                                    GameSettings::kPhoneHeight, false);
}

void Main::OnFixedTick() {
    if (!callbacksOn) return;
    Step("rms");
    Rms::update();
    ++count;
    // The first nine ticks only serve Rms; the tenth goes on to Init and the rest.
    if (count < 10) return;
    Step("init");
    Init();
    Step("canvas");
    GameCanvas::Update();
    Step("images");
    Image::Update();
    Step("servers");
    if (ServerManager::instance) ServerManager::instance->Update();
    // Set back after each full tick, so the counter swings between 10 and 11 and can neither
    // overflow nor fall below the start-up mark.
    count = 10;
}

void Main::Init() {
    if (isRun) return;
    // Set before the steps run, so a failed start-up is not tried again on every tick.
    isRun = true;
    isPC = !GameSettings::IsPhone();
    mainThreadName = "Main";
    engine::Platform::SetLandscape();
    engine::Platform::SetTargetFrameRate(60);
    engine::Platform::SetRunInBackground(true);
    if (isPC) engine::Platform::SetFullScreen(false);
    // Each step runs even when an earlier one failed: a failure is logged with its step and costs
    // only what that step builds, never the window (the graphics context always exists).
    struct InitStep {
        const char* name;
        void (*run)();
    };
    // The order matters: the server links are built from ScreenManager::instance, which the
    // "screens" step has to create first.
    static constexpr InitStep steps[] = {
        // The fonts are ready before anything that measures text is built.
        {"fonts", [] { MyFont::Init(); }},
        {"canvas", [] { GameCanvas::Initialize(); }},
        {"screens", [] { ScreenManager::Instance().Init(); }},
        // The server manager built from the screens, with the server choice it keeps.
        {"servers",
         [] { ServerManager::Create(std::make_unique<GameServerLinks>(ScreenManager::instance)).Init(); }},
        {"data", [] { GameCanvas::LoadData(); }},
        {"sounds", [] { SoundMn::Load(); }},
        {"graphics",
         [] {
             // Assigned before the line material is made, so a failure there still leaves a usable
             // context.
             myGraphic = std::make_shared<MyGraphics>();
             myGraphic->CreateLineMaterial();
         }},
    };
    for (const InitStep& step : steps) {
        try {
            // Inside the try, so an observer that throws is logged like a failing step, and that
            // step is then not run.
            Step(std::string("init ") + step.name);
            step.run();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("start-up step ") + step.name + " failed: " + e.what());
        } catch (...) {
            engine::Log::Error(std::string("start-up step ") + step.name + " failed");
        }
    }
    // Reached without a context only when the "graphics" step failed before its assignment.
    if (!myGraphic) myGraphic = std::make_shared<MyGraphics>();
    main = this;
    // The handler keeps a plain pointer to this object, so it must be replaced before the object
    // goes.
    GameQuit::Install([this](const std::string& cause) { Exit(cause); });
}

void Main::OnGuiEvent(const engine::GuiEvent& event) {
    if (!callbacksOn || count < 10) return;
    // Input and session work come before painting, so a Repaint already shows what they changed.
    CheckInput(event);
    if (Session* session = TheSession()) session->Update();
    if (event.type == engine::GuiEventType::Repaint && myGraphic) {
        GameCanvas::Paint(*myGraphic);
        myGraphic->Reset();
        const ScreenManager* screens = ScreenManager::instance;
        // Set once the login screen has been painted as the current screen; OnPresented waits for
        // it, so the logged time includes that screen and not just an empty window.
        if (!loginPainted && screens && screens->loginScreen &&
            screens->currentScreen == static_cast<const MyScreen*>(screens->loginScreen.get()))
            loginPainted = true;
    }
}

void Main::OnPresented() {
    if (!loginPainted || firstFrameLogged) return;
    firstFrameLogged = true;
    engine::Log::Info("first frame after " + std::to_string(engine::Platform::MillisSinceProcessStart()) + " ms");
}

void Main::CheckInput(const engine::GuiEvent& event) {
    const engine::FrameInput& input = engine::Input::Current();
    const int x = static_cast<int>(input.pointerX);
    // The engine measures the pointer from the bottom and the canvas from the top: at a height of
    // 720, a pointerY of 700 becomes 20.
    const int y = static_cast<int>(static_cast<float>(engine::Platform::ScreenHeight()) - input.pointerY);
    // Press before release, so a tap that falls within a single frame still arrives in the right
    // order.
    if (input.pointerDown) GameCanvas::PointerClicked(x, y);
    if (input.pointerUp) GameCanvas::PointerReleased(x, y);
    GameCanvas::PointerMove(x, y);
    const int key = MyKeyMap::FromEngine(event.key);
    if (input.anyKeyDown && event.type == engine::GuiEventType::KeyDown && MyKeyMap::IsKnown(key))
        GameCanvas::KeyPress(event.shift ? MyKeyMap::Shifted(key) : key);
    // Clears the walking flags directly, past the routing in GameCanvas: a key let go while a
    // dialog is open or input is locked must still stop the walk.
    if (event.type == engine::GuiEventType::KeyUp) {
        switch (key) {
            case MyKeyMap::LEFT: Player::isMoveLeft = false; break;
            case MyKeyMap::RIGHT: Player::isMoveRight = false; break;
            case MyKeyMap::UP: Player::isMoveUp = false; break;
            default: break;
        }
    }
    // Every GUI event passes an amount, but a frame's turn of the wheel scrolls once.
    GameCanvas::PointerScroll(static_cast<int>(std::trunc(engine::Input::TakeWheel() * 10)));
}

void Main::Quit(const std::string& cause) {
    if (quitDone) return;
    // Set before anything else, so that a quit callback arriving while the platform shuts down
    // returns at once and the session is finished only once.
    quitDone = true;
    engine::Log::Info("Application Quit: " + (cause.empty() ? std::string("no cause given") : cause));
    if (count > 9) {
        // Closed, and its threads waited for: nothing may run on them once the process ends.
        if (Session* session = TheSession()) session->Finish();
    }
    engine::Platform::Quit(cause);
}

void Main::OnQuit() { Quit(engine::App::QuitCause()); }

void Main::Exit(const std::string& cause) { Quit(cause); }

void Main::OnShow(bool shown) { engine::Platform::SetTimeScale(shown ? 1.0f : 0.0f); }

