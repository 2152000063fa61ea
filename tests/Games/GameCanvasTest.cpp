/*
 * Drives the static GameCanvas through ticks, painting and raw input, and checks which overlay or
 * screen each call ends up at. CanvasTest puts a recorder in place of each overlay and of the
 * current screen, and they write to one shared log, so the tests compare the order of calls as
 * text. PadTest builds on it with a recorded game screen, whose pad turns presses and drags into
 * the static move flags of Player. Time comes from engine::Clock, which the tests step by hand to
 * reach exact debounce limits. Paint tests also make a recording renderer current and take it away
 * again before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dialogs/ClientInput.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Displays/Menu.h"
#include "Commands/Command.h"
#include "Engine/App.h"
#include "Engine/Clock.h"
#include "Engine/RecordingRenderer.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyGraphics.h"
#include "FrameFixture.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/Image.h"
#include "InputCustoms/GamePad.h"
#include "Screens/GameScreen.h"
#include "Screens/MenuBar.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Screens/SplashScreen.h"

namespace {

// The canvas with every overlay replaced by a recorder, and a recording screen current.
class CanvasTest : public FrameFixture {
protected:
    // Sets the canvas up for real first and swaps in the recorders afterwards, because
    // ScreenManager::instance is used only once Init has run. The size of 1336 by 768 matters to
    // later tests: the pad's home position is worked out from the height.
    void SetUp() override {
        FrameFixture::SetUp();
        GameCanvas::Initialize();
        GameCanvas::w = 1336;
        GameCanvas::h = 768;
        ScreenManager::Instance().Init();
        dialog = std::make_shared<Recorder<Dialog>>(&log, "dialog");
        DisplayManager::instance().dialog = dialog;
        menu = std::make_shared<Recorder<Menu>>(&log, "menu");
        GameCanvas::menu = menu;
        menuBar = std::make_shared<Recorder<MenuBar>>(&log, "menuBar");
        GameCanvas::menuBar = menuBar;
        input = std::make_shared<Recorder<ClientInput>>(&log, "input");
        GameCanvas::clientInput = input;
        panel = std::make_shared<Recorder<Panel>>(&log, "panel");
        ScreenManager::instance->panel = panel;
        screen = std::make_shared<Recorder<SplashScreen>>(&log, "screen", ScreenManager::instance);
        ScreenManager::instance->currentScreen = screen.get();
    }

    // The recorders all hold the address of this one vector, so calls to different overlays stay
    // in the order they were made. An entry reads like "screen.click 10,20".
    std::vector<std::string> log;
    std::shared_ptr<Recorder<Dialog>> dialog;
    std::shared_ptr<Recorder<Menu>> menu;
    std::shared_ptr<Recorder<MenuBar>> menuBar;
    std::shared_ptr<Recorder<ClientInput>> input;
    std::shared_ptr<Recorder<Panel>> panel;
    // currentScreen gets only the raw pointer, so this member is what keeps the screen alive
    // during a test.
    std::shared_ptr<MyScreen> screen;
};

// The counter runs from 0 to 10000 inclusive: 9999 becomes 10000, and only the update after that
// starts again at 0.
TEST_F(CanvasTest, GameTickWrapsToZeroAfterTenThousand) {
    GameCanvas::gameTick = 9999;
    GameCanvas::Update();
    EXPECT_EQ(GameCanvas::gameTick, 10000);
    GameCanvas::Update();
    EXPECT_EQ(GameCanvas::gameTick, 0);
}

TEST_F(CanvasTest, UpdateServesEveryShownOverlayAndTheScreen) {
    menu->isShow = true;
    panel->isShow = true;
    GameCanvas::Update();
    // Updating is not exclusive as painting is: a shown menu keeps neither the panel nor the
    // screen from its tick, and the screen comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"menu.update", "panel.update", "screen.update"}));
}

// Fails its tick with an ordinary std::exception, the case a typed handler would catch.
class FailingScreen : public SplashScreen {
public:
    using SplashScreen::SplashScreen;
    void Update() override { throw std::runtime_error("broken screen"); }
};

TEST_F(CanvasTest, AFailingTickIsDroppedAndTheWaitBoxStillCountsDown) {
    FailingScreen failing(ScreenManager::instance);
    ScreenManager::instance->currentScreen = &failing;
    // The third argument is the number of ticks left: starting at 2, the one failing Update still
    // has to bring it to 1.
    InfoDlg::Show(std::u16string(u"x"), std::nullopt, 2);
    EXPECT_NO_THROW(GameCanvas::Update());
    EXPECT_EQ(InfoDlg::delay, 1);
    // The failing screen is a local object, so currentScreen must stop pointing at it before the
    // test returns.
    ScreenManager::instance->currentScreen = screen.get();
}

// Throws something that is no std::exception from its update or its paint.
class OddlyFailingScreen : public SplashScreen {
public:
    using SplashScreen::SplashScreen;
    // An int does not match a handler for std::exception, so only a catch-all handler keeps this
    // from leaving Update.
    void Update() override { throw 42; }
    void Paint(MyGraphics&) override { throw "broken paint"; }
};

TEST_F(CanvasTest, AFailureOfAnyKindCostsOnlyItsTickOrFrame) {
    OddlyFailingScreen failing(ScreenManager::instance);
    ScreenManager::instance->currentScreen = &failing;
    // Of the Update and the Paint below only Update counts down, so 3 becomes 2 and not 1.
    InfoDlg::Show(std::u16string(u"x"), std::nullopt, 3);
    MyGraphics g;
    EXPECT_NO_THROW(GameCanvas::Update());
    EXPECT_NO_THROW(GameCanvas::Paint(g));
    // The tick went on past the failure: the wait box counted down, the tick counter moved.
    EXPECT_EQ(InfoDlg::delay, 2);
    EXPECT_EQ(GameCanvas::gameTick, 1);
    ScreenManager::instance->currentScreen = screen.get();
}

// Counted from the first press, the press at 30 ms is dropped, the release at 30 ms goes through,
// and the press at 50 ms is taken. So exactly 50 ms is enough, and a dropped press does not
// restart the wait; otherwise the last press would come only 20 ms after it.
TEST_F(CanvasTest, PressesWithin50MsAreDroppedButReleasesHaveTheirOwnDebounce) {
    GameCanvas::PointerClicked(10, 20);
    engine::Clock::Advance(30);
    GameCanvas::PointerClicked(11, 21);
    GameCanvas::PointerReleased(12, 22);
    engine::Clock::Advance(20);
    GameCanvas::PointerClicked(13, 23);
    EXPECT_EQ(log, (std::vector<std::string>{"screen.click 10,20", "screen.release 12,22", "screen.click 13,23"}));
    EXPECT_EQ(GameCanvas::PointerClickX, 13);
    EXPECT_EQ(GameCanvas::PointerReleaseY, 22);
}

// With the first press at 0, the second comes at -1000 and the third at 49; both are less than 50
// ms after the first and are dropped. One more millisecond makes it 50, and the fourth is taken.
TEST_F(CanvasTest, AClockSteppingBackDropsPressesUntilItHasCaughtUp) {
    GameCanvas::PointerClicked(1, 1);
    engine::Clock::Advance(-1000);
    GameCanvas::PointerClicked(2, 2);
    engine::Clock::Advance(1049);
    GameCanvas::PointerClicked(3, 3);
    engine::Clock::Advance(1);
    GameCanvas::PointerClicked(4, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"screen.click 1,1", "screen.click 4,4"}));
}

// The order of the checks differs by kind of input: pointer calls ask for a shown dialog before
// the lock, key presses ask for the lock before the dialog.
TEST_F(CanvasTest, AShownDialogTakesPointerInputEvenUnderTheLockButKeysMeetTheLockFirst) {
    dialog->isShow = true;
    InfoDlg::ShowWait();
    GameCanvas::PointerClicked(5, 6);
    GameCanvas::PointerMove(7, 8);
    GameCanvas::PointerReleased(9, 10);
    GameCanvas::KeyPress(13);
    GameCanvas::PointerScroll(3);
    EXPECT_EQ(log, (std::vector<std::string>{"dialog.click 5,6", "dialog.move 7,8", "dialog.release 9,10"}));
    // The same key sent again without the lock reaches the dialog, so it was the lock that held it
    // back before.
    InfoDlg::Hide();
    GameCanvas::KeyPress(13);
    EXPECT_EQ(log.back(), "dialog.key 13");
}

// With no dialog shown, even the current screen hears nothing while the wait box is up.
TEST_F(CanvasTest, TheLockStopsPointerInputToEverythingButTheDialog) {
    InfoDlg::ShowWait();
    GameCanvas::PointerClicked(1, 2);
    GameCanvas::PointerMove(1, 2);
    GameCanvas::KeyPress(97);
    EXPECT_TRUE(log.empty());
}

// Input and painting rank the same two overlays the opposite way round. With both shown, the input
// dialog takes the press and the key, yet only the menu is painted.
TEST_F(CanvasTest, InputGoesToTheInputDialogBeforeTheMenuWhilePaintShowsTheMenu) {
    menu->isShow = true;
    input->isShow = true;
    GameCanvas::PointerClicked(1, 1);
    GameCanvas::KeyPress(97);
    EXPECT_EQ(log, (std::vector<std::string>{"input.click 1,1", "input.key 97"}));
    log.clear();
    engine::RecordingRenderer recorder(1336, 768);
    engine::Renderer::SetCurrent(&recorder);
    MyGraphics g;
    GameCanvas::Paint(g);
    // The recorder is a local object, so the renderer must not keep pointing at it after the test.
    engine::Renderer::SetCurrent(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"screen.paint", "menu.paint"}));
}

// A shown menu bar takes pointer moves, but a key passes it by and lands on the screen.
TEST_F(CanvasTest, KeysNeverReachTheMenuBar) {
    menuBar->isShow = true;
    GameCanvas::KeyPress(97);
    GameCanvas::PointerMove(3, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"screen.key 97", "menuBar.move 3,4"}));
}

TEST_F(CanvasTest, TheWheelReachesOnlyAShownPanel) {
    struct ScrollPanel : Panel {
        int last = -1;
        void PointerScroll(int a) override { last = a; }
    };
    auto scrolling = std::make_shared<ScrollPanel>();
    // The canvas takes the panel from ScreenManager at the time of the call, so replacing it here
    // is enough. The -1 in last means that no wheel call has arrived yet.
    ScreenManager::instance->panel = scrolling;
    GameCanvas::PointerScroll(4);
    EXPECT_EQ(scrolling->last, -1);
    scrolling->isShow = true;
    GameCanvas::PointerScroll(4);
    EXPECT_EQ(scrolling->last, 4);
}

// Makes a recorded game screen current, with a pad of known size, so that pad positions can be
// worked out by hand.
class PadTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        game = std::make_shared<Recorder<GameScreen>>(&log, "game", ScreenManager::instance);
        game->gamePad->width = 100;
        game->gamePad->height = 100;
        // Must follow the two size settings, because the home position depends on the pad's width
        // and height.
        game->gamePad->GoHome();
        ScreenManager::instance->gameScreen = game;
        ScreenManager::instance->currentScreen = game.get();
    }
    std::shared_ptr<Recorder<GameScreen>> game;
};

TEST_F(PadTest, APressAtTheLowerLeftMovesThePadUnderTheFingerAndTheReleaseSendsItHome) {
    GamePad& pad = *game->gamePad;
    GameCanvas::PointerClicked(300, 700);
    EXPECT_EQ(pad.x, 300);
    EXPECT_EQ(pad.y, 700);
    EXPECT_TRUE(pad.isPointerClicked);
    // Moving the pad does not use the press up: the game screen is still told of it.
    EXPECT_EQ(log, (std::vector<std::string>{"game.click 300,700"}));
    engine::Clock::Advance(100);
    GameCanvas::PointerReleased(300, 700);
    // Home is x = 50 + 125 = 175 and y = 768 - 50 - 100 = 618, wherever the finger was lifted.
    EXPECT_EQ(pad.x, 100 / 2 + 125);
    EXPECT_EQ(pad.y, 768 - 100 / 2 - 100);
    EXPECT_FALSE(pad.isPointerClicked);
}

// Whatever takes or drops the release, the pad must still let go; otherwise the character would
// keep walking with no finger down.
TEST_F(PadTest, AnyReleaseEndsThePadsWalkWhoeverTakesIt) {
    GamePad& pad = *game->gamePad;
    struct Case {
        const char* taker;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"dialog", [&] { dialog->isShow = true; }},
        {"wait box", [] { InfoDlg::ShowWait(); }},
        {"debounce", [] {}},  // the release comes 10 ms after the previous one
        {"menu", [&] { menu->isShow = true; }},
        {"panel", [&] { panel->isShow = true; }},
        {"another screen", [&] { ScreenManager::instance->currentScreen = screen.get(); }},
    };
    for (const Case& c : cases) {
        dialog->isShow = menu->isShow = panel->isShow = false;
        InfoDlg::Hide();
        ScreenManager::instance->currentScreen = game.get();
        // Without this step the press below would come 10 ms after the previous round's press and
        // be dropped, and the pad would never start the walk.
        engine::Clock::Advance(100);
        GameCanvas::PointerReleased(0, 0);  // starts the release debounce
        GameCanvas::PointerClicked(pad.x, pad.y);
        pad.PointerMove(pad.x + 20, pad.y);
        ASSERT_TRUE(Player::isMoveRight) << c.taker;
        // The taker appears only after the press, since a shown dialog or the wait box would have
        // kept that press from the pad.
        c.arrange();
        engine::Clock::Advance(10);
        GameCanvas::PointerReleased(pad.x + 20, pad.y);
        EXPECT_FALSE(Player::isMoveRight || Player::isMoveLeft || Player::isMoveUp || Player::isMoveDown) << c.taker;
        EXPECT_FALSE(pad.isPointerClicked) << c.taker;
        EXPECT_EQ(pad.x, pad.HomeX()) << c.taker;
    }
    // A walk by the arrow keys is not the pad's to end.
    InfoDlg::Hide();
    dialog->isShow = menu->isShow = panel->isShow = false;
    // The flag is set with the pad not pressed, so the release finds no walk of the pad's own to
    // end and leaves it alone.
    Player::isMoveLeft = true;
    engine::Clock::Advance(100);
    GameCanvas::PointerReleased(1000, 100);
    EXPECT_TRUE(Player::isMoveLeft);
}

TEST_F(PadTest, APressElsewhereLeavesThePadAndDragsOnlyInsideItsBox) {
    GamePad& pad = *game->gamePad;
    GameCanvas::PointerClicked(1000, 100);
    EXPECT_EQ(pad.x, pad.HomeX());
    EXPECT_FALSE(pad.isPointerClicked);
    EXPECT_EQ(log, (std::vector<std::string>{"game.click 1000,100"}));
}

TEST_F(PadTest, DraggingSetsTheMoveFlagsBySectorAndStopsAutoPlay) {
    GamePad& pad = *game->gamePad;
    struct Case {
        int dx, dy;
        bool up, down, left, right;
    };
    // Offsets are from the pad's centre, with y growing downwards. A diagonal such as 10,10 sets
    // two flags, while 5,-1 lies only about 11 degrees above the axis and counts as plain right.
    // 1100,-1 lies a tiny fraction of a degree above it, right where the angle wraps round, and
    // must still be right.
    const Case cases[] = {
        {5, 0, false, false, false, true},   {0, 5, false, true, false, false}, {0, -5, true, false, false, false},
        {-5, 0, false, false, true, false},  {5, -1, false, false, false, true}, {1100, -1, false, false, false, true},
        {10, 10, false, true, false, true},  {-10, -10, true, false, true, false},
    };
    for (const Case& c : cases) {
        // Set again for each case, so each drag has to switch auto play off by itself.
        game->isAutoPlay = true;
        game->auto_ = 3;
        // Calling the pad directly goes round the canvas's debounce, so the clock need not move
        // between cases.
        pad.PointerClicked(pad.x, pad.y);
        pad.PointerMove(pad.x + c.dx, pad.y + c.dy);
        EXPECT_FALSE(game->isAutoPlay);
        EXPECT_EQ(game->auto_, 0);
        EXPECT_EQ(Player::isMoveUp, c.up) << c.dx << "," << c.dy;
        EXPECT_EQ(Player::isMoveDown, c.down) << c.dx << "," << c.dy;
        EXPECT_EQ(Player::isMoveLeft, c.left) << c.dx << "," << c.dy;
        EXPECT_EQ(Player::isMoveRight, c.right) << c.dx << "," << c.dy;
        pad.PointerReleased(0, 0);
        EXPECT_FALSE(Player::isMoveRight || Player::isMoveLeft || Player::isMoveUp || Player::isMoveDown);
    }
}

TEST_F(PadTest, TheKnobStopsFiftyPixelsOutAndTheDeadZoneKeepsTheFlags) {
    GamePad& pad = *game->gamePad;
    pad.PointerClicked(pad.x, pad.y);
    pad.PointerMove(pad.x + 100, pad.y);
    // A pull of 100 is cut to 50 along the same direction.
    EXPECT_EQ(pad.xMove, pad.x + 50);
    EXPECT_EQ(pad.yMove, pad.y);
    // An offset of 30,40 is exactly 50 long, so the knob follows the finger without being cut.
    pad.PointerMove(pad.x + 30, pad.y + 40);
    EXPECT_EQ(pad.xMove, pad.x + 30);
    EXPECT_EQ(pad.yMove, pad.y + 40);
    EXPECT_TRUE(Player::isMoveDown && Player::isMoveRight);
    pad.PointerMove(pad.x + 3, pad.y + 4);
    EXPECT_TRUE(Player::isMoveDown && Player::isMoveRight);
}

// Each ".png" is taken out, not just the ending, so a folder name loses it too; a path without one
// comes back unchanged.
TEST(CanvasPaths, EveryPngIsCutFromAnImagePath) {
    EXPECT_EQ(GameCanvas::cutPng("a/b.png"), "a/b");
    EXPECT_EQ(GameCanvas::cutPng("a.png/b.png"), "a/b");
    EXPECT_EQ(GameCanvas::cutPng("plain"), "plain");
}

TEST_F(CanvasTest, PopupFramesPickEachPieceByItsPlace) {
    // Piece i is 10 pixels wide and 20 + i high, so the height names the piece drawn.
    for (int i = 0; i < 9; ++i) GameCanvas::imgPopups[static_cast<size_t>(i)] = Image::createImage(10, 20 + i);
    struct Case {
        int w, h;
        std::vector<int> pieces;  // row by row
    };
    // The full frame is laid out as 1 2 3, then 5 0 4, then 6 7 8. A single row uses the top
    // pieces and a single column the left ones. The grid step is 10 both ways, like the pieces'
    // width and unlike their heights of 20 to 28: 39 by 19 gives three columns and one row, and a
    // side of 9 gives nothing.
    const Case cases[] = {
        {30, 10, {1, 2, 3}},
        {10, 30, {1, 5, 6}},
        {30, 30, {1, 2, 3, 5, 0, 4, 6, 7, 8}},
        {20, 20, {1, 3, 6, 8}},
        {10, 10, {1}},
        {39, 19, {1, 2, 3}},  // a rest smaller than a piece is not painted
        {9, 30, {}},
        {30, 9, {}},
    };
    engine::RecordingRenderer recorder(1336, 768);
    engine::Renderer::SetCurrent(&recorder);
    MyGraphics g;
    for (const Case& c : cases) {
        recorder.ClearRecord();
        GameCanvas::PaintPopup(g, 100, 200, c.w, c.h);
        std::vector<int> pieces;
        // Draws come in painting order, and taking 20 from the height gives the piece back: a
        // texture 26 high is piece 6.
        for (const auto& draw : recorder.Draws())
            if (draw.kind == engine::DrawKind::Texture) pieces.push_back(draw.textureHeight - 20);
        EXPECT_EQ(pieces, c.pieces) << c.w << " x " << c.h;
    }
    recorder.ClearRecord();
    GameCanvas::PaintPopup(g, 100, 200, 20, 20);
    // Has to stop the test on failure, as the lines below read the fourth draw. That is the lower
    // right corner, one step of 10 from 100,200 in each direction.
    ASSERT_EQ(recorder.Draws().size(), 4u);
    EXPECT_EQ(recorder.Draws()[3].dst.x, 110);
    EXPECT_EQ(recorder.Draws()[3].dst.y, 210);
    engine::Renderer::SetCurrent(nullptr);
}

TEST_F(CanvasTest, OkDialogsCloseOnTheirButton) {
    GameCanvas::StartDialogOk(u"Xong");
    ASSERT_TRUE(dialog->isShow);
    ASSERT_NE(dialog->cmdCenter, nullptr);
    EXPECT_EQ(dialog->cmdCenter->caption, u"OK");
    EXPECT_EQ(dialog->cmdCenter->actionId, 1);
    EXPECT_EQ(dialog->cmdCenter->actionListener, GameCanvas::instance);
    EXPECT_EQ(dialog->cmdLeft, nullptr);
    EXPECT_EQ(dialog->cmdRight, nullptr);
    // Runs the button's action straight through its listener, without a click. Action 1 only hides
    // the dialog and must not ask the application to quit.
    GameCanvas::instance->Perform(1, {});
    EXPECT_FALSE(dialog->isShow);
    EXPECT_FALSE(engine::App::IsQuitRequested());

}

TEST_F(CanvasTest, PaintShowsTheScreenThePanelAndOneOverlayWithTheDialogFirst) {
    struct Case {
        bool dialog, menu, menuBar, input, panel;
        std::vector<std::string> painted;
    };
    // The panel is painted in addition to an overlay and beneath it, while the overlays exclude
    // each other: the dialog hides the rest, and the menu bar wins over the input dialog.
    const Case cases[] = {
        {true, true, true, true, true, {"screen.paint", "panel.paint", "dialog.paint"}},
        {false, false, true, true, false, {"screen.paint", "menuBar.paint"}},
        {false, false, false, true, true, {"screen.paint", "panel.paint", "input.paint"}},
        {false, false, false, false, false, {"screen.paint"}},
    };
    engine::RecordingRenderer recorder(1336, 768);
    engine::Renderer::SetCurrent(&recorder);
    MyGraphics g;
    for (const Case& c : cases) {
        dialog->isShow = c.dialog;
        menu->isShow = c.menu;
        menuBar->isShow = c.menuBar;
        input->isShow = c.input;
        panel->isShow = c.panel;
        // Each case compares the whole log, so entries from the previous one must go first.
        log.clear();
        GameCanvas::Paint(g);
        EXPECT_EQ(log, c.painted);
    }
    engine::Renderer::SetCurrent(nullptr);
}

}  // namespace
