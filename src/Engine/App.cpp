#include "Engine/App.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Engine/AppWindow.h"
#include "Engine/Audio.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/PictureEncoder.h"
#include "Engine/Platform.h"
#include "Engine/Render.h"
#include "Engine/SdlRenderer.h"
#include "Engine/Settings.h"
#include "Engine/TickAccumulator.h"

namespace engine {

namespace {

std::atomic<bool> quitRequested{false};
// The first reason given for the quit (RequestQuit's, or the window's), kept for the log.
std::mutex quitCauseMutex;
std::string quitCause;
// A termination signal: its number, and who sent it (written only by the handler).
volatile std::sig_atomic_t signalled = 0;
std::atomic<long> signalSender{0};
std::atomic<long> signalSenderUser{0};
static_assert(std::atomic<long>::is_always_lock_free, "the signal handler writes these");

// How far one wheel notch moves the wheel axis, as the game expects it.
constexpr float kWheelAxisPerNotch = 0.1f;
// At most this many fixed ticks catch up in one frame after a stall.
constexpr int kMaxTicksPerFrame = 5;

extern "C" void OnTerminationSignal(int sig, siginfo_t* info, void*) {
    if (signalled) return;  // the first one is the cause
    signalSender.store(info ? static_cast<long>(info->si_pid) : 0);
    signalSenderUser.store(info ? static_cast<long>(info->si_uid) : 0);
    signalled = sig;
}
volatile std::sig_atomic_t snapshotAsked = 0;
extern "C" void OnSnapshotSignal(int) { snapshotAsked = 1; }

// Installs the SIGINT and SIGTERM handlers for the run and puts the previous ones back.
class SignalGuard {
public:
    SignalGuard() {
        struct sigaction action {};
        // With the sender's process, so that a quit asked from outside can be told in the log.
        action.sa_sigaction = OnTerminationSignal;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
        action.sa_flags = 0;
        action.sa_handler = OnSnapshotSignal;
        sigaction(SIGUSR1, &action, &oldUsr1_);
    }
    ~SignalGuard() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
        sigaction(SIGUSR1, &oldUsr1_, nullptr);
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
    struct sigaction oldUsr1_ {};
};

// On SIGUSR1, the frame just painted goes to <snapshot folder>/frame-<n>.png (n counts from 1),
// written whole under a temporary name first so that a reader never sees half a file.
void WriteSnapshotIfAsked(Renderer* target) {
    if (!snapshotAsked) return;
    snapshotAsked = 0;
    static int count = 0;
    const std::string folder = Settings::SnapshotDir();
    auto* sdl = dynamic_cast<SdlRenderer*>(target);
    if (folder.empty() || !sdl) return;
    auto frame = sdl->ReadFrame();
    const auto png = frame ? PictureEncoder::EncodePng(*frame) : std::vector<uint8_t>{};
    if (png.empty()) {
        Log::Warning("snapshot: the frame cannot be read");
        return;
    }
    const std::filesystem::path name = std::filesystem::path(folder) / ("frame-" + std::to_string(++count) + ".png");
    const std::filesystem::path part = name.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            Log::Warning("snapshot: cannot write " + part.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, name, error);
    if (error) Log::Warning("snapshot: cannot write " + name.string());
}

// A failure escaping a callback costs that call, not the game.
template <typename Call>
void Guarded(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed");
    }
}

// Shift and Ctrl held, tracked from the key events themselves.
struct HeldModifiers {
    bool leftShift = false, rightShift = false, leftCtrl = false, rightCtrl = false;
    void Apply(SDL_Keycode key, bool down) {
        if (key == SDLK_LSHIFT) leftShift = down;
        if (key == SDLK_RSHIFT) rightShift = down;
        if (key == SDLK_LCTRL) leftCtrl = down;
        if (key == SDLK_RCTRL) rightCtrl = down;
    }
};

void SetPointer(FrameInput& input, int x, int y) {
    input.pointerX = static_cast<float>(x);
    input.pointerY = static_cast<float>(AppWindow::Height() - y);
}

// Reads every pending SDL event into the frame's input state; key presses and releases are
// queued as GUI events in their order.
void GatherEvents(HeldModifiers& held, std::vector<GuiEvent>& keyEvents) {
    FrameInput& input = Input::Current();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: App::RequestQuit("the system's quit event"); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) App::RequestQuit("window closed");
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) held = HeldModifiers{};
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = event.type == SDL_KEYDOWN;
                held.Apply(event.key.keysym.sym, down);
                if (down && event.key.repeat) break;  // a held key counts once
                if (down) input.anyKeyDown = true;
                GuiEvent gui;
                gui.type = down ? GuiEventType::KeyDown : GuiEventType::KeyUp;
                gui.key = Input::MapKey(event.key.keysym.sym);
                gui.shift = held.leftShift || held.rightShift;
                gui.ctrl = held.leftCtrl || held.rightCtrl;
                keyEvents.push_back(gui);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive here too: SDL turns the first finger into the left button.
                if (event.button.button != SDL_BUTTON_LEFT) break;
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input.pointerDown = true;
                } else {
                    input.pointerUp = true;
                }
                SetPointer(input, event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION: SetPointer(input, event.motion.x, event.motion.y); break;
            case SDL_MOUSEWHEEL: {
                float notches = event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                input.wheel += notches * kWheelAxisPerNotch;
                break;
            }
            default: break;
        }
    }
    input.shiftHeld = held.leftShift || held.rightShift;
    input.ctrlHeld = held.leftCtrl || held.rightCtrl;
}

}  // namespace

void App::RequestQuit(std::string_view cause) {
    {
        std::lock_guard guard(quitCauseMutex);
        if (!quitRequested && !signalled) quitCause = cause;
    }
    quitRequested = true;
}

bool App::IsQuitRequested() { return quitRequested || signalled; }

std::string App::QuitCause() {
    if (const int sig = signalled) {
        const char* name = sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "a signal";
        std::string text = std::string("signal ") + name + " (" + std::to_string(sig) + ")";
        if (const long sender = signalSender.load()) {
            text += " from process " + std::to_string(sender) + " of user " + std::to_string(signalSenderUser.load());
        }
        return text;
    }
    std::lock_guard guard(quitCauseMutex);
    return quitRequested ? quitCause : std::string();
}

void App::InjectKey(int sdlKeyCode, bool down, bool repeat) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = sdlKeyCode;
    SDL_PushEvent(&event);
}

void App::InjectPointer(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void App::InjectWheel(int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.preciseY = static_cast<float>(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

int App::Run(AppCallbacks& callbacks, int64_t maxFrames) {
    quitRequested = false;
    signalled = 0;
    signalSender = 0;
    signalSenderUser = 0;
    {
        std::lock_guard guard(quitCauseMutex);
        quitCause.clear();
    }
    // The game handles SIGINT and SIGTERM itself (below), and draws pixel art unsmoothed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("quitting: cannot start the display: ") + SDL_GetError());
        return 1;
    }
    SignalGuard signals;
    Platform::MarkMainThread();
    if (!AppWindow::Open()) {
        Log::Error("quitting: no window or drawing surface");
        SDL_Quit();
        return 1;
    }
    if (Platform::IsScreenKeptAwake()) SDL_DisableScreenSaver();
    Renderer* previous = Renderer::Current();
    Renderer* target = AppWindow::Target();
    Renderer::SetCurrent(target);
    Input::Current() = FrameInput{};

    Guarded("start", [&] { callbacks.OnStart(); });

    using Steady = std::chrono::steady_clock;
    TickAccumulator ticks(kFixedTickMillis, kMaxTicksPerFrame);
    HeldModifiers held;
    std::vector<GuiEvent> keyEvents;
    // The fixed clock of a process's first loop runs from the process's start: the time taken to
    // load and open the window counts toward the first ticks instead of delaying them all.
    static std::atomic<bool> ranBefore{false};
    const int64_t sinceStart = ranBefore.exchange(true) ? 0 : Platform::MillisSinceProcessStart();
    Steady::time_point last = Steady::now() - std::chrono::milliseconds(std::max<int64_t>(sinceStart, 0));
    int64_t frames = 0;
    while (!IsQuitRequested()) {
        const Steady::time_point frameStart = Steady::now();
        Input::BeginFrame();
        keyEvents.clear();
        GatherEvents(held, keyEvents);
        if (IsQuitRequested()) break;

        const double elapsed = std::chrono::duration<double, std::milli>(frameStart - last).count();
        last = frameStart;
        const int due = ticks.Advance(elapsed, Platform::TimeScale());
        for (int i = 0; i < due && !IsQuitRequested(); ++i) Guarded("fixed tick", [&] { callbacks.OnFixedTick(); });

        // While a key event is delivered, the held modifiers are the ones of that key, so a key
        // typed in the same frame as Shift or Ctrl goes down or up gets its own.
        FrameInput& input = Input::Current();
        const bool frameShift = input.shiftHeld, frameCtrl = input.ctrlHeld;
        for (const GuiEvent& event : keyEvents) {
            input.shiftHeld = event.shift;
            input.ctrlHeld = event.ctrl;
            Guarded("key event", [&] { callbacks.OnGuiEvent(event); });
        }
        input.shiftHeld = frameShift;
        input.ctrlHeld = frameCtrl;
        target = AppWindow::Target();
        Renderer::SetCurrent(target);
        target->SetClip(nullptr);
        target->Clear(Color{0, 0, 0, 255});
        Guarded("repaint", [&] { callbacks.OnGuiEvent(GuiEvent{GuiEventType::Repaint, 0}); });
        WriteSnapshotIfAsked(target);
        target->Present();
        Guarded("presented", [&] { callbacks.OnPresented(); });

        ++frames;
        if (maxFrames > 0 && frames >= maxFrames) {
            RequestQuit("the frame limit of the run");
            break;
        }
        const int fps = Platform::TargetFrameRate();
        const auto frameLength = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameStart + frameLength);
    }

    Guarded("quit", [&] { callbacks.OnQuit(); });
    Renderer::SetCurrent(previous);
    Audio::Shutdown();
    AppWindow::Close();
    SDL_Quit();
    return 0;
}

}  // namespace engine
