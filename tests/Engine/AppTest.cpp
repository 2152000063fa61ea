/*
 * Runs the engine's main loop in-process and checks which callbacks it makes, in which order and
 * with what input. Each test hands a Recorder to App::Run, which logs the callbacks while its
 * hooks inject keys and pointer events, raise signals or throw from inside the loop. The checks
 * mostly follow once Run has returned. Window size and time scale are process-wide Platform state,
 * so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Engine/App.h"
#include "Engine/Input.h"
#include "Engine/Platform.h"
#include "Engine/Render.h"
#include "SdlKeys.h"
#include "TestEnv.h"

namespace {

using engine::GuiEventType;

// Records every callback as a short word; hooks let a test act inside the loop.
class Recorder : public engine::AppCallbacks {
public:
    // Words in call order: "start", "tick", "repaint", "other", "quit", and "down N" or "up N"
    // with the engine key code N.
    std::vector<std::string> calls;
    // Filled together with keyEvents, one entry per key event, so index i here, in keyEvents and
    // in Keys() means the same event.
    std::vector<engine::FrameInput> inputAtKeys;
    std::vector<engine::GuiEvent> keyEvents;
    std::function<void()> onStart;
    std::function<void(int)> onTick;
    std::function<void()> onRepaint;
    int ticks = 0;
    int repaints = 0;

    void OnStart() override {
        calls.push_back("start");
        if (onStart) onStart();
    }
    void OnFixedTick() override {
        calls.push_back("tick");
        // Counted before the hook runs, so the first tick passes 1.
        ++ticks;
        if (onTick) onTick(ticks);
    }
    void OnGuiEvent(const engine::GuiEvent& event) override {
        switch (event.type) {
            case GuiEventType::Repaint:
                calls.push_back("repaint");
                // Logged and counted before the hook, so a repaint whose hook throws still counts.
                ++repaints;
                if (onRepaint) onRepaint();
                break;
            case GuiEventType::KeyDown:
                calls.push_back("down " + std::to_string(event.key));
                // Stored as a copy: Current() is live state that later keys of the same frame
                // change.
                inputAtKeys.push_back(engine::Input::Current());
                keyEvents.push_back(event);
                break;
            case GuiEventType::KeyUp:
                calls.push_back("up " + std::to_string(event.key));
                inputAtKeys.push_back(engine::Input::Current());
                keyEvents.push_back(event);
                break;
            default: calls.push_back("other"); break;
        }
    }
    void OnQuit() override { calls.push_back("quit"); }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& call : calls) {
            // rfind with position 0 matches only at the start of the word, so this is a prefix
            // test.
            if (call.rfind("down", 0) == 0 || call.rfind("up", 0) == 0) keys.push_back(call);
        }
        return keys;
    }
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::Reset();
        // Must follow Reset, which puts the default size back. Later checks rely on these numbers,
        // such as a pointer height of 768 - 700 = 68.
        engine::Platform::ConfigureWindow("test", 1336, 768, false);
    }
    void TearDown() override { engine::Platform::Reset(); }
};

TEST_F(AppTest, RunsStartTicksRepaintsAndQuitInOrder) {
    Recorder app;
    // The second argument is the number of frames to run; without it the loop goes on until
    // something asks it to quit.
    EXPECT_EQ(engine::App::Run(app, 12), 0);
    ASSERT_GE(app.calls.size(), 3u);
    EXPECT_EQ(app.calls.front(), "start");
    EXPECT_EQ(app.calls.back(), "quit");
    EXPECT_EQ(app.repaints, 12);
    EXPECT_GE(app.ticks, 3);  // 12 frames at 60 a second are about 10 ticks of 20 ms
    // At most five ticks are caught up in a frame, so even a slow machine stays within 12 * 5 =
    // 60.
    EXPECT_LE(app.ticks, 12 * 5);
    EXPECT_EQ(app.calls[app.calls.size() - 2], "repaint") << "each frame ends with its repaint";
}

TEST_F(AppTest, PaintsIntoAHeadlessSurfaceOfTheScreenSize) {
    Recorder app;
    int width = 0, height = 0;
    app.onRepaint = [&] {
        engine::Renderer* target = engine::Renderer::Current();
        // A failed ASSERT returns from this lambda only: it keeps the null target from being used,
        // while the loop and the test go on.
        ASSERT_NE(target, nullptr);
        width = target->Width();
        height = target->Height();
        target->FillRect(engine::FRect{0, 0, 10, 10}, engine::Color{255, 0, 0, 255});
    };
    EXPECT_EQ(engine::App::Run(app, 2), 0);
    EXPECT_EQ(width, 1336);
    EXPECT_EQ(height, 768);
    EXPECT_EQ(engine::Renderer::Current(), nullptr) << "the loop's target is not left behind";
}

TEST_F(AppTest, TheConfiguredStartSizeIsTheHeadlessSurfaceWhetherOrNotItFillsTheDisplay) {
    for (bool fill : {false, true}) {
        engine::Platform::Reset();
        engine::Platform::ConfigureWindow("test", 1600, 720, fill);
        Recorder app;
        int width = 0, height = 0;
        app.onRepaint = [&] {
            width = engine::Renderer::Current()->Width();
            height = engine::Renderer::Current()->Height();
        };
        EXPECT_EQ(engine::App::Run(app, 1), 0);
        EXPECT_EQ(width, 1600) << fill;
        EXPECT_EQ(height, 720) << fill;
    }
}

TEST_F(AppTest, SetResolutionResizesTheSurface) {
    Recorder app;
    // OnStart runs inside Run but ahead of the first repaint, so the new size must reach a loop
    // that has already begun.
    app.onStart = [] { engine::Platform::SetResolution(1600, 720, false); };
    int width = 0;
    app.onRepaint = [&] { width = engine::Renderer::Current()->Width(); };
    EXPECT_EQ(engine::App::Run(app, 2), 0);
    EXPECT_EQ(width, 1600);
    EXPECT_EQ(engine::Platform::ScreenHeight(), 720);
}

// The time a process takes to load and open its window counts toward its first fixed ticks: a
// loop started 120 ms after the process catches up at once (at most five ticks in a frame)
// instead of waiting its first 20 ms. Only the process's first loop: a fresh process, so run in
// a child that starts the test binary anew.
TEST_F(AppTest, TheFirstLoopOfAProcessCountsItsTicksFromTheProcessStart) {
    // This style runs the child by starting the binary again instead of continuing from a fork.
    // GoogleTest restores the flag after the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto ticksBeforeTheFirstRepaint = [] {
        while (engine::Platform::MillisSinceProcessStart() < 120) usleep(1000);
        Recorder app;
        // -1 means no repaint yet, so only the count at the first repaint is kept.
        int ticksAtRepaint = -1;
        app.onRepaint = [&] {
            if (ticksAtRepaint < 0) ticksAtRepaint = app.ticks;
        };
        engine::App::Run(app, 1);
        // The exit status carries the tick count to the parent process. _Exit skips destructors
        // and exit handlers, so nothing can alter it on the way.
        std::_Exit(ticksAtRepaint);
    };
    // After 120 ms six ticks of 20 ms are due and the cap leaves five; accepting four allows one
    // tick of slack. WIFEXITED rules out a child ended by a signal.
    EXPECT_EXIT(ticksBeforeTheFirstRepaint(), [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) >= 4; },
                "");
}

TEST_F(AppTest, TimeScaleZeroStopsTicksButNotRepaints) {
    Recorder app;
    // Run keeps a scale set before it starts; the Reset in TearDown stops the zero from reaching
    // the next test.
    engine::Platform::SetTimeScale(0);
    EXPECT_EQ(engine::App::Run(app, 15), 0);
    EXPECT_EQ(app.ticks, 0);
    EXPECT_EQ(app.repaints, 15);
}

TEST_F(AppTest, KeysArriveOnceEachBeforeTheRepaintAndRepeatsAreDropped) {
    Recorder app;
    // Everything injected in OnStart is waiting when the first frame begins, so all of it lands in
    // that one frame.
    app.onStart = [] {
        engine::App::InjectKey(sdlkeys::kLeftShift, true);
        engine::App::InjectKey('a', true);
        engine::App::InjectKey('a', true, true);  // key repeat
        engine::App::InjectKey('a', true, true);
        engine::App::InjectKey('a', false);
        engine::App::InjectKey(sdlkeys::kLeftShift, false);
        engine::App::InjectKey(sdlkeys::kF1, true);
        engine::App::InjectKey(sdlkeys::kEscape, true);
    };
    EXPECT_EQ(engine::App::Run(app, 3), 0);
    const std::string shift = std::to_string(engine::keys::kLeftShift);
    // The two repeats of 'a' (97) are missing here. Escape has no engine code, yet its press is
    // still delivered, as key 0.
    const std::vector<std::string> expected = {"down " + shift, "down 97", "up 97",
                                               "up " + shift,   "down " + std::to_string(engine::keys::kF1), "down 0"};
    EXPECT_EQ(app.Keys(), expected);
    // All in the first frame, ahead of its repaint.
    size_t firstRepaint = 0;
    while (app.calls[firstRepaint] != "repaint") ++firstRepaint;
    EXPECT_EQ(app.calls[firstRepaint - 1], "down 0");
    ASSERT_EQ(app.inputAtKeys.size(), 6u);
    // Index 1 is the press of 'a'.
    EXPECT_TRUE(app.inputAtKeys[1].anyKeyDown);
    // Each key carries the Shift of its own moment, though Shift went up within the same frame.
    const std::vector<bool> shifted = {true, true, true, false, false, false};
    // A modifier's own event already shows its new state: the Shift press at index 0 is true, its
    // release at index 3 is false.
    for (size_t i = 0; i < shifted.size(); ++i) {
        EXPECT_EQ(app.keyEvents[i].shift, shifted[i]) << app.Keys()[i];
        EXPECT_EQ(app.inputAtKeys[i].shiftHeld, shifted[i]) << app.Keys()[i];
    }
}

TEST_F(AppTest, CtrlIsCarriedWithEachKeyOfTheFrameAndTheRepaintSeesTheFrameEnd) {
    Recorder app;
    std::vector<bool> ctrlAtRepaint;
    app.onStart = [] {
        engine::App::InjectKey('v', true);  // plain v
        engine::App::InjectKey('v', false);
        engine::App::InjectKey(sdlkeys::kLeftCtrl, true);
        engine::App::InjectKey('v', true);  // Ctrl+V
        engine::App::InjectKey('v', false);
        engine::App::InjectKey(sdlkeys::kLeftCtrl, false);
        engine::App::InjectKey(sdlkeys::kLeftCtrl, true);  // held into the next frame
    };
    app.onRepaint = [&] { ctrlAtRepaint.push_back(engine::Input::Current().ctrlHeld); };
    EXPECT_EQ(engine::App::Run(app, 2), 0);
    // Ctrl has no engine code, so its own events arrive as key 0; 118 is 'v'.
    const std::vector<std::string> keys = {"down 118", "up 118", "down 0", "down 118", "up 118", "up 0", "down 0"};
    // An ASSERT, because the loop below indexes the recorded events by position.
    ASSERT_EQ(app.Keys(), keys);
    const std::vector<bool> ctrl = {false, false, true, true, true, false, true};
    for (size_t i = 0; i < ctrl.size(); ++i) {
        EXPECT_EQ(app.keyEvents[i].ctrl, ctrl[i]) << i;
        EXPECT_EQ(app.inputAtKeys[i].ctrlHeld, ctrl[i]) << i;
        EXPECT_FALSE(app.keyEvents[i].shift) << i;
    }
    // Frame one ends with Ctrl pressed again, so its repaint sees it held. Frame two has no key
    // event at all and must still see it held.
    EXPECT_EQ(ctrlAtRepaint, (std::vector<bool>{true, true}));
}

TEST_F(AppTest, ShiftHeldAcrossFrames) {
    Recorder app;
    bool shiftAtA = false;
    int frame = 0;
    app.onStart = [] { engine::App::InjectKey(sdlkeys::kRightShift, true); };
    app.onRepaint = [&] {
        // Injected during the first repaint, after that frame's keys were handed out, so '1' (49)
        // arrives in the second frame, with Shift known only from the frame before.
        if (++frame == 1) engine::App::InjectKey('1', true);
    };
    app.onTick = nullptr;
    EXPECT_EQ(engine::App::Run(app, 3), 0);
    for (size_t i = 0; i < app.Keys().size(); ++i) {
        if (app.Keys()[i] == "down 49") shiftAtA = app.inputAtKeys[i].shiftHeld;
    }
    EXPECT_TRUE(shiftAtA);
}

TEST_F(AppTest, PointerIsReportedBottomUpForTheFrameItHappenedIn) {
    Recorder app;
    std::vector<engine::FrameInput> frames;
    app.onStart = [] {
        // Injected positions count from the top: y 700 on a 768 high screen is read back as 768 -
        // 700 = 68.
        engine::App::InjectPointer(10, 700, true);
        engine::App::InjectWheel(1);
    };
    app.onRepaint = [&] {
        frames.push_back(engine::Input::Current());
        // Released while frame one is painting, so the release belongs to frame two.
        if (frames.size() == 1) engine::App::InjectPointer(0, 0, false);
    };
    EXPECT_EQ(engine::App::Run(app, 3), 0);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0].pointerDown);
    EXPECT_FALSE(frames[0].pointerUp);
    EXPECT_EQ(frames[0].pointerX, 10);
    EXPECT_EQ(frames[0].pointerY, 68);
    // One wheel step is reported as 0.1.
    EXPECT_FLOAT_EQ(frames[0].wheel, 0.1f);
    EXPECT_FALSE(frames[1].pointerDown);
    EXPECT_TRUE(frames[1].pointerUp);
    EXPECT_EQ(frames[1].pointerY, 768) << "the top-left corner is the full height bottom-up";
    EXPECT_EQ(frames[1].wheel, 0);
    // Press and release flags last one frame; the third frame had no pointer event.
    EXPECT_FALSE(frames[2].pointerUp);
}

TEST_F(AppTest, QuitRequestedFromATickEndsTheLoop) {
    Recorder app;
    app.onTick = [](int count) {
        if (count == 3) engine::Platform::Quit("a test");
    };
    EXPECT_EQ(engine::App::Run(app), 0);
    // Exactly three: once the quit is asked for, no further tick runs, even if more were due in
    // the same frame.
    EXPECT_EQ(app.ticks, 3);
    EXPECT_EQ(app.calls.back(), "quit");
    EXPECT_TRUE(engine::App::IsQuitRequested());
    EXPECT_EQ(engine::App::QuitCause(), "a test");
}

TEST_F(AppTest, TerminationSignalEndsTheLoopCleanly) {
    // Nothing is reset between the passes, so the second Run must start afresh although the first
    // ended with a quit request.
    for (int sig : {SIGTERM, SIGINT}) {
        Recorder app;
        app.onRepaint = [&] {
            // raise delivers the signal to this thread before it returns. The frame being painted
            // is finished, and no third one starts.
            if (app.repaints == 2) std::raise(sig);
        };
        EXPECT_EQ(engine::App::Run(app), 0);
        EXPECT_EQ(app.repaints, 2);
        EXPECT_EQ(app.calls.back(), "quit");
        // The quit names the signal and who sent it, here this very process.
        EXPECT_EQ(engine::App::QuitCause(), std::string("signal ") + (sig == SIGTERM ? "SIGTERM (15)" : "SIGINT (2)") +
                                                " from process " + std::to_string(getpid()) + " of user " +
                                                std::to_string(getuid()));
    }
}

// SIGUSR1 asks for the frame being painted: it lands whole in the snapshot folder as a PNG,
// one file per signal; without a folder set nothing is written and the loop runs on.
TEST_F(AppTest, AUserSignalWritesThePaintedFrameToTheSnapshotFolder) {
    testenv::TempDir folder;
    setenv("GAME_SNAPSHOT_DIR", folder.path().c_str(), 1);
    Recorder app;
    app.onRepaint = [&] {
        engine::Renderer* target = engine::Renderer::Current();
        // Frames 1 and 2 are red and later ones blue. With signals in frames 2 and 4, the first
        // file must be red and the second blue, which shows that each holds its own frame.
        const bool red = app.repaints < 3;
        target->FillRect(engine::FRect{0, 0, 10, 10},
                         red ? engine::Color{255, 0, 0, 255} : engine::Color{0, 0, 255, 255});
        if (app.repaints == 2 || app.repaints == 4) std::raise(SIGUSR1);
    };
    EXPECT_EQ(engine::App::Run(app, 6), 0);
    // Cleared before the checks, so a failed ASSERT cannot leave the folder set for other tests;
    // the second run below also needs it unset.
    unsetenv("GAME_SNAPSHOT_DIR");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names, (std::vector<std::string>{"frame-1.png", "frame-2.png"}));
    // Pixels read as red, green, blue, alpha from the highest byte down: 0xFF0000FF is opaque red.
    const uint32_t expected[] = {0xFF0000FFu, 0x0000FFFFu};
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(std::filesystem::path(folder.path()) / names[static_cast<size_t>(i)], std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto frame = engine::Texture::Decode(bytes.data(), bytes.size(), 4096);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Width(), 1336);
        EXPECT_EQ(frame->GetPixel(5, 5), expected[i]) << names[static_cast<size_t>(i)];
        // Outside the 10 by 10 rectangle the frame is opaque black.
        EXPECT_EQ(frame->GetPixel(20, 20), 0x000000FFu);
    }

    Recorder quiet;
    quiet.onRepaint = [&] {
        if (quiet.repaints == 1) std::raise(SIGUSR1);
    };
    EXPECT_EQ(engine::App::Run(quiet, 3), 0);
    EXPECT_EQ(quiet.repaints, 3);
}

TEST_F(AppTest, AFailingCallbackCostsOnlyThatCall) {
    Recorder app;
    app.onRepaint = [&] {
        if (app.repaints == 1) throw std::runtime_error("paint fault");
    };
    EXPECT_EQ(engine::App::Run(app, 4), 0);
    // The count includes the repaint that threw, so three more followed it.
    EXPECT_EQ(app.repaints, 4);
    EXPECT_EQ(app.calls.back(), "quit");
}

}  // namespace
