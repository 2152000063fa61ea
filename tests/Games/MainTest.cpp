/*
 * Drives a Main by hand, one fixed tick or GUI event at a time, and checks what reaches the
 * screens, the player's move flags, the session and the log. Most tests start up with ten ticks,
 * write engine::Input::Current(), pass an event to the Main and then read static state, a
 * recorder's log or captured stderr. The step hook, the input state and the manager instances are
 * shared by the whole process. Teardown therefore clears the hook and the input, and a test that
 * starts a second Main resets the game first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Controllers/GameServerLinks.h"
#include "Controllers/UpdateDialog.h"
#include "Commands/Command.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Engine/Input.h"
#include "Engine/Platform.h"
#include "FrameFixture.h"
#include "RecordingBrowser.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "Games/Main.h"
#include "Networks/Message.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Screens/ServerListScreen.h"
#include "Screens/SplashScreen.h"
#include "Games/GameReset.h"

namespace {

class MainTest : public FrameFixture {
protected:
    // The hook holds references to locals of the test body, which are already gone here, so it is
    // dropped before the base teardown runs. Input left behind would show up in the next test.
    void TearDown() override {
        Main::onStep = nullptr;
        engine::Input::Current() = {};
        FrameFixture::TearDown();
    }

    // Runs fixed ticks until the initialisation has happened.
    void StartUp() {
        // The tenth tick is the one that initialises. With one tick fewer ScreenManager::instance
        // is still null, and helpers such as UseRecordingScreen dereference it.
        for (int i = 0; i < 10; ++i) main.OnFixedTick();
    }

    // Puts a recording screen in front, as the current screen.
    void UseRecordingScreen() {
        screen = std::make_shared<Recorder<SplashScreen>>(&log, "screen", ScreenManager::instance);
        // currentScreen is a raw pointer, so the fixture's member keeps the recorder alive for as
        // long as it is the current screen.
        ScreenManager::instance->currentScreen = screen.get();
    }

    // Starts from blank input so that no pointer or wheel of an earlier event comes along.
    // anyKeyDown is set for a key-down only, in step with the event's type.
    void Key(engine::GuiEventType type, int code, bool shift = false) {
        engine::Input::Current() = {};
        engine::Input::Current().anyKeyDown = type == engine::GuiEventType::KeyDown;
        engine::GuiEvent event{type, code};
        event.shift = shift;
        main.OnGuiEvent(event);
    }

    Main main;
    std::vector<std::string> log;
    std::shared_ptr<MyScreen> screen;
};

TEST_F(MainTest, FirstNineTicksRunOnlyTheRecordStoreThenTheTenthRunsEverythingInOrder) {
    std::vector<std::string> steps;
    Main::onStep = [&](std::string_view step) { steps.emplace_back(step); };
    for (int i = 0; i < 9; ++i) main.OnFixedTick();
    // One "rms" for each of the nine ticks; the tenth runs it again ahead of the initialisation.
    EXPECT_EQ(steps, std::vector<std::string>(9, "rms"));
    EXPECT_FALSE(main.isRun);
    EXPECT_EQ(ScreenManager::instance, nullptr);

    steps.clear();
    main.OnFixedTick();
    EXPECT_EQ(steps, (std::vector<std::string>{"rms", "init", "init fonts", "init canvas", "init screens",
                                               "init servers", "init data", "init sounds", "init graphics",
                                               "canvas", "images", "servers"}));
    EXPECT_TRUE(main.isRun);
    EXPECT_EQ(main.count, 10);
    EXPECT_EQ(Main::main, &main);
    ASSERT_NE(ScreenManager::instance, nullptr);
    EXPECT_EQ(ScreenManager::instance->currentScreen, ScreenManager::instance->splashScreen.get());
    EXPECT_NE(ServerManager::instance, nullptr);
    // The tick that initialises goes on to run a game tick in the same call.
    EXPECT_EQ(GameCanvas::gameTick, 1);

    main.OnFixedTick();
    // The counter stops at 10 while gameTick goes on, so the initialisation is not entered a
    // second time.
    EXPECT_EQ(main.count, 10);
    EXPECT_EQ(GameCanvas::gameTick, 2);
}

TEST_F(MainTest, GuiEventsBeforeTheTenthTickDoNothing) {
    for (int i = 0; i < 9; ++i) main.OnFixedTick();
    // This input stays in place for both events below. The first event leaves the click at 0, the
    // same one after the tenth tick brings 100, so only the start-up makes the difference.
    engine::Input::Current().pointerDown = true;
    engine::Input::Current().pointerX = 100;
    main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    EXPECT_EQ(GameCanvas::PointerClickX, 0);
    main.OnFixedTick();
    main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    EXPECT_EQ(GameCanvas::PointerClickX, 100);
}

TEST_F(MainTest, PointerYIsTurnedTopDown) {
    StartUp();
    engine::Input::Current() = {};
    engine::Input::Current().pointerDown = true;
    main.OnGuiEvent({engine::GuiEventType::Other, 0});
    EXPECT_EQ(GameCanvas::PointerClickX, 0);
    // pointerY was left at its default 0, the bottom edge for the engine. Counted from the top,
    // that is the full screen height.
    EXPECT_EQ(GameCanvas::PointerClickY, engine::Platform::ScreenHeight());
}

TEST_F(MainTest, KeysPassTheShiftTableAndUnknownCodesAreIgnored) {
    StartUp();
    UseRecordingScreen();
    struct Case {
        int code;
        bool shift;
        const char* expected;
    };
    // Shift turns '1' (49) into '!' (33), '/' (47) into '?' (63) and '`' (96) into '~' (126), but
    // leaves 'a' at 97. An arrow is translated even with shift: kUp arrives as 273. A raw 273 from
    // the engine is not a known code and is dropped; a null expectation means that no key call is
    // made.
    const Case cases[] = {
        {'1', true, "screen.key 33"},  {'a', true, "screen.key 97"}, {'/', true, "screen.key 63"},
        {'`', true, "screen.key 126"}, {'1', false, "screen.key 49"},
        {engine::keys::kUp, true, "screen.key 273"}, {engine::keys::kKeypadEquals, false, "screen.key 272"},
        {273, false, nullptr}, {500, false, nullptr},
    };
    for (const Case& c : cases) {
        log.clear();
        Key(engine::GuiEventType::KeyDown, c.code, c.shift);
        // Only entries that begin with "screen.key" are compared, so other calls the recorder logs
        // during the event do not matter.
        std::vector<std::string> keys;
        for (const auto& entry : log)
            if (entry.rfind("screen.key", 0) == 0) keys.push_back(entry);
        if (c.expected) {
            EXPECT_EQ(keys, std::vector<std::string>{c.expected}) << c.code;
        } else {
            EXPECT_TRUE(keys.empty()) << c.code;
        }
    }
    // A key-up event is never a key press.
    log.clear();
    engine::Input::Current() = {};
    main.OnGuiEvent({engine::GuiEventType::KeyUp, 'a'});
    for (const auto& entry : log) EXPECT_EQ(entry.rfind("screen.key", 0), std::string::npos);
}

TEST_F(MainTest, ReleasingArrowsClearsTheirMoveFlagsButDownClearsNothing) {
    StartUp();
    struct Case {
        int code;
        bool up, down, left, right;
    };
    const Case cases[] = {{engine::keys::kLeft, true, true, false, true}, {engine::keys::kRight, true, true, true, false},
                          {engine::keys::kUp, false, true, true, true},   {engine::keys::kDown, true, true, true, true},
                          {'a', true, true, true, true}};
    for (const Case& c : cases) {
        // All four flags are set before each release, so a false afterwards shows which one the
        // key cleared. Releasing kLeft, for example, leaves up, down and right true.
        Player::isMoveUp = Player::isMoveDown = Player::isMoveLeft = Player::isMoveRight = true;
        Key(engine::GuiEventType::KeyUp, c.code);
        EXPECT_EQ(Player::isMoveUp, c.up) << c.code;
        EXPECT_EQ(Player::isMoveDown, c.down) << c.code;
        EXPECT_EQ(Player::isMoveLeft, c.left) << c.code;
        EXPECT_EQ(Player::isMoveRight, c.right) << c.code;
    }
}

// Stands in for the real panel and notes each scroll amount it is given. The vector belongs to the
// test.
class ScrollPanel : public Panel {
public:
    explicit ScrollPanel(std::vector<int>* amounts) : amounts(amounts) {}
    void PointerScroll(int a) override { amounts->push_back(a); }
    std::vector<int>* amounts;
};

TEST_F(MainTest, WheelIsScaledByTenTruncatedAndPassedEvenWhenZero) {
    StartUp();
    std::vector<int> amounts;
    auto panel = std::make_shared<ScrollPanel>(&amounts);
    panel->isShow = true;
    ScreenManager::instance->panel = panel;
    for (float wheel : {0.0f, 0.37f, -1.25f}) {
        engine::Input::Current() = {};
        engine::Input::Current().wheel = wheel;
        main.OnGuiEvent({engine::GuiEventType::Other, 0});
    }
    // 0.37 becomes 3.7 and then 3; -1.25 becomes -12.5 and then -12, since the cut goes towards
    // zero where rounding down would give -13. The leading 0 shows that an unmoved wheel still
    // makes a call.
    EXPECT_EQ(amounts, (std::vector<int>{0, 3, -12}));

    // A frame of three events turns the wheel once: the key events and the repaint share it.
    amounts.clear();
    // The events go straight to OnGuiEvent because Key would blank the input and the wheel with
    // it. The first event takes the 0.5 as 5, and the two after it pass on 0.
    engine::Input::Current() = {};
    engine::Input::Current().wheel = 0.5f;
    main.OnGuiEvent({engine::GuiEventType::KeyDown, 'a'});
    main.OnGuiEvent({engine::GuiEventType::KeyUp, 'a'});
    main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
    EXPECT_EQ(amounts, (std::vector<int>{5, 0, 0}));
}

TEST(MainPhone, ResolutionIsWidthTimes720OverHeight) {
    struct Case {
        int w, h, expected;
    };
    // 2400 * 720 / 1080 is 1600. A height of 0 gives 0 instead of a division by zero.
    for (const Case& c : {Case{2400, 1080, 1600}, Case{2340, 1080, 1560}, Case{1280, 720, 1280}, Case{100, 0, 0}})
        EXPECT_EQ(Main::PhoneWidth(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST_F(MainTest, AFailedStartUpStepIsLoggedAndTheOthersStillRun) {
    for (const char* failing : {"init fonts", "init canvas", "init screens", "init servers", "init data",
                                "init sounds", "init graphics"}) {
        // Each round starts a new Main, so the managers left by the round before must go first;
        // otherwise the instance checks below could pass on old objects.
        GameReset::ResetForTests();
        Main fresh;
        std::vector<std::string> steps;
        Main::onStep = [&](std::string_view step) {
            // The step is recorded before the throw, so the failing one is still part of the count
            // below.
            steps.emplace_back(step);
            if (step == failing) throw std::runtime_error("broken");
        };
        testing::internal::CaptureStderr();
        for (int i = 0; i < 10; ++i) fresh.OnFixedTick();
        const std::string logged = testing::internal::GetCapturedStderr();
        // Drops the five characters of "init ", as the log names the step without them: "init
        // fonts" is logged as "fonts".
        const std::string name = std::string(failing).substr(5);
        EXPECT_NE(logged.find("start-up step " + name + " failed: broken"), std::string::npos) << failing;
        // Every step was tried and the tick went on.
        EXPECT_EQ(steps.size(), 9u + 12u) << failing;
        EXPECT_EQ(steps.back(), "servers") << failing;
        EXPECT_TRUE(fresh.isRun) << failing;
        EXPECT_NE(Main::myGraphic, nullptr) << failing;
        EXPECT_EQ(Main::main, &fresh) << failing;
        // The step that failed may have left its own instance unset, so that one is not checked in
        // its round.
        if (name != "servers") {
            EXPECT_NE(ServerManager::instance, nullptr) << failing;
        }
        if (name != "canvas") {
            EXPECT_NE(GameCanvas::instance, nullptr) << failing;
        }
        // A frame still paints.
        EXPECT_NO_THROW(fresh.OnGuiEvent({engine::GuiEventType::Repaint, 0})) << failing;
        // The hook refers to this round's steps and failing name, so it must not outlive them.
        Main::onStep = nullptr;
    }
}

TEST_F(MainTest, QuitBeforeTheInitialisationLeavesTheSessionAlone) {
    for (int i = 0; i < 3; ++i) main.OnFixedTick();
    // A session that exists already (nothing builds one before the initialisation) is not touched.
    ServerManager::Create(std::make_unique<GameServerLinks>(nullptr));
    ASSERT_NE(ServerManager::instance, nullptr);
    // The queued message is the witness: closing the session would empty the queue, so one pending
    // send after the quit means it was left alone.
    ServerManager::instance->session->SendMessage(std::make_shared<Message>(1));
    main.OnQuit();
    EXPECT_EQ(ServerManager::instance->session->PendingSends().size(), 1u);
}

TEST_F(MainTest, QuitAfterTheInitialisationClosesTheSessionOnce) {
    StartUp();
    ServerManager::instance->session->SendMessage(std::make_shared<Message>(1));
    testing::internal::CaptureStderr();
    main.OnQuit();
    main.Exit("a test");  // a second quit does nothing more
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ServerManager::instance->session->PendingSends().empty()) << "the session was closed";
    size_t quits = 0;
    // Each search starts one character past the last hit, so the loop moves on and ends at npos.
    for (size_t at = logged.find("Application Quit"); at != std::string::npos; at = logged.find("Application Quit", at + 1))
        ++quits;
    EXPECT_EQ(quits, 1u);
}

// How long the start took, in the log once for an operator: after the first presented frame that
// showed the login screen, with the milliseconds since the process started.
TEST_F(MainTest, TheFirstPresentedLoginFrameIsLoggedOnceWithTheTimeSinceTheStart) {
    StartUp();
    // One whole frame, painted and then presented. The log line depends on both, in this order.
    const auto frame = [&] {
        main.OnGuiEvent({engine::GuiEventType::Repaint, 0});
        main.OnPresented();
    };
    auto logged = [](const std::string& text) {
        size_t lines = 0;
        for (size_t at = text.find("first frame after "); at != std::string::npos; at = text.find("first frame after ", at + 1))
            ++lines;
        return lines;
    };
    testing::internal::CaptureStderr();
    frame();  // the splash
    ScreenManager::instance->loginScreen->SwitchToMe();
    main.OnPresented();  // the login screen is current but not painted yet
    EXPECT_EQ(logged(testing::internal::GetCapturedStderr()), 0u);

    testing::internal::CaptureStderr();
    frame();
    const std::string first = testing::internal::GetCapturedStderr();
    ASSERT_EQ(logged(first), 1u) << first;
    // 18 is the length of "first frame after ", so strtol starts at the number and stops at the
    // space before "ms".
    const long millis = std::strtol(first.c_str() + first.find("first frame after ") + 18, nullptr, 10);
    EXPECT_GE(millis, 0);
    EXPECT_NE(first.find(" ms"), std::string::npos) << first;

    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) frame();
    // Leaving the login screen and coming back must not count as a first showing again.
    ScreenManager::instance->GetServerListScreen()->SwitchToMe();
    frame();
    ScreenManager::instance->loginScreen->SwitchToMe();
    frame();
    EXPECT_EQ(logged(testing::internal::GetCapturedStderr()), 0u) << "logged once a run";
}

// A quit the game itself asks for says which: the clear-data dialog's OK, the update dialog's.
TEST_F(MainTest, AQuitFromADialogLogsItsCause) {
    const RecordingBrowser browser;  // the update dialog opens the web site
    struct Case {
        const char* cause;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"clear-data", [] { ScreenManager::instance->loginScreen->Perform(LoginScreen::ACTION_QUIT, {}); }},
        {"the update dialog",
         [] {
             UpdateDialog::StartOKDlgOpenUrl(u"Có phiên bản mới");
             // Runs the command of the dialog's centre button, as pressing OK would.
             DisplayManager::instance().dialog->cmdCenter->PerformAction();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        GameReset::ResetForTests();
        // A Main quits only once, so the second cause needs a new one. Its tick count starts again
        // at zero, which lets StartUp initialise it.
        main = Main();
        StartUp();
        testing::internal::CaptureStderr();
        c.press();
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find(std::string("Application Quit: ") + c.cause), std::string::npos) << logged;
    }
}

}  // namespace
