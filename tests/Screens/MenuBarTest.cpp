// The menu bar: its place on a 1336-wide screen, the slide, taps inside and outside through the
// canvas, what each button opens, and the chat button's blinking light.
#include <gtest/gtest.h>

#include "Commands/CmdMessage.h"
#include "Entites/Player.h"
#include "Dialogs/Dialog.h"
#include "Screens/MenuBar.h"
#include "Displays/DisplayManager.h"
#include "Engine/Clock.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "Screens/ScreenManager.h"

namespace {

using namespace panelpics;

// A game screen that records the actions it is asked for.
class GameActions : public GameScreen {
public:
    using GameScreen::GameScreen;
    // Noting the id and doing nothing else keeps the screen's real actions from running, so the
    // test can compare the ids alone.
    void Perform(int action, const ActionObject&) override { actions.push_back(action); }
    std::vector<int> actions;
};

// Each test gets a fresh bar that is also installed in GameCanvas, so taps pass through the
// canvas's press and release handling before they reach it.
class MenuBarTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        panel = InstallPanel();
        bar = std::make_shared<MenuBar>();
        GameCanvas::menuBar = bar;
    }
    void TearDown() override {
        // The canvas holds the bar in a static pointer, which would otherwise carry this bar into
        // the next test.
        GameCanvas::menuBar.reset();
        PanelFixture::TearDown();
    }
    void Settle() {
        // Thirty ticks are more than the slide needs: the first test finds the bar at rest after
        // twelve.
        for (int i = 0; i < 30; ++i) bar->Update();
    }
    void Tap(int x, int y) {
        GameCanvas::PointerClicked(x, y);
        GameCanvas::PointerReleased(x, y);
        engine::Clock::Advance(60);
    }
    void TapButton(int i) {
        // The position is read at the moment of the tap, so Settle has to run first or the button
        // is still moving.
        const Command& c = *bar->commands[i];
        Tap(c.x + c.w / 2, c.y + c.h / 2);
    }

    std::shared_ptr<Panel> panel;
    std::shared_ptr<MenuBar> bar;
};

TEST_F(MenuBarTest, TheBarIsCentredAndSlidesUpToRest50PixelsAboveTheBottom) {
    // With equal margins on a 1336-wide screen, an x of 268 makes the bar 800 wide: 1336 - 2 *
    // 268.
    EXPECT_EQ(bar->x, 268);
    EXPECT_EQ(bar->yMax, 768);
    EXPECT_EQ(bar->yMin, 768 - kBarH - 50);
    bar->Show();
    EXPECT_EQ(bar->y, 768);
    EXPECT_EQ(bar->indexSelect, -1);
    std::vector<int> ys;
    for (int i = 0; i < 12; ++i) {
        bar->Update();
        ys.push_back(bar->y);
    }
    // Half the gap each tick, then a pixel at a time.
    EXPECT_EQ(ys[0], 768 - 100);
    EXPECT_EQ(ys[1], 668 - 50);
    // Read backwards the positions must not fall, so read forwards the bar never moves down. Equal
    // values are allowed for the ticks after it has arrived.
    EXPECT_TRUE(std::is_sorted(ys.rbegin(), ys.rend()));
    EXPECT_EQ(ys.back(), bar->yMin);
    for (int i = 0; i < MenuBar::kButtonCount; ++i) {
        EXPECT_EQ(bar->commands[i]->x, 343 + 120 * i);
        EXPECT_EQ(bar->commands[i]->y, bar->yMin + kBarH - kMenuButtonH - 20);
    }
}

TEST_F(MenuBarTest, ATapOutsideClosesOnReleaseAndKeysNeverReachIt) {
    bar->Show();
    Settle();
    Tap(10, 10);
    EXPECT_FALSE(bar->isShow);
    EXPECT_FALSE(panel->isShow);
    // A press on an empty spot of the bar and its release there keep it open.
    bar->Show();
    Settle();
    GameCanvas::KeyPress('a');
    // Five pixels in from the corner is clear of the buttons, the first of which starts 75 pixels
    // in: 343 against 268.
    Tap(bar->x + 5, bar->y + 5);
    EXPECT_TRUE(bar->isShow);
    // A press outside is remembered through a later press inside: a release outside closes.
    GameCanvas::PointerClicked(10, 10);
    engine::Clock::Advance(60);
    GameCanvas::PointerClicked(bar->x + 5, bar->y + 5);
    GameCanvas::PointerReleased(10, 10);
    EXPECT_FALSE(bar->isShow);
}

TEST_F(MenuBarTest, EachButtonClosesTheBarMarksItselfAndOpensItsTarget) {
    struct Case {
        int button;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {0,
         [&] {
             EXPECT_TRUE(panel->isShow);
             EXPECT_EQ(panel->type, TabPanel::tabInventory->type);
         }},
        {4,
         [&] {
             EXPECT_TRUE(panel->isShow);
             EXPECT_EQ(panel->type, TabPanel::tabChatGlobal->type);
         }},
        {3,
         [&] {
             EXPECT_TRUE(InfoDlg::IsLock());
             // The count of one holds because the loop below installs a new session before each
             // button.
             EXPECT_EQ(Sent().size(), 1u);
             EXPECT_FALSE(panel->isShow);
         }},
        {5,
         [&] {
             const Dialog& dialog = *DisplayManager::instance().dialog;
             ASSERT_TRUE(dialog.isShow);
             // Asserted rather than expected, because the lines below dereference both commands.
             ASSERT_TRUE(dialog.cmdLeft && dialog.cmdRight);
             EXPECT_EQ(dialog.cmdLeft->caption, u"Có");
             EXPECT_EQ(dialog.cmdLeft->actionListener, bar.get());
             EXPECT_EQ(dialog.cmdLeft->actionId, MenuBar::ACTION_LOGOUT);
             EXPECT_EQ(dialog.cmdRight->caption, u"Không");
             EXPECT_EQ(dialog.cmdRight->actionListener, &DisplayManager::instance());
             EXPECT_EQ(dialog.cmdRight->actionId, DisplayManager::ACTION_CLOSE);
         }},
    };
    for (const Case& c : cases) {
        // The panel, the wait box, the dialog and the session outlive a tap, so each is reset;
        // otherwise one button's result could pass for the next one's.
        panel->isShow = false;
        InfoDlg::Hide();
        DisplayManager::instance().dialog->Close();
        Service::session = session = std::make_shared<Session>(nullptr);
        bar->Show();
        Settle();
        TapButton(c.button);
        EXPECT_FALSE(bar->isShow) << c.button;
        // The mark survives the closing and lasts until the next Show sets it back to -1.
        EXPECT_EQ(bar->indexSelect, c.button);
        c.check();
    }
    // The two menus and leaving the game are the game screen's own actions.
    auto game = std::make_shared<GameActions>(ScreenManager::instance);
    ScreenManager::instance->gameScreen = game;
    DisplayManager::instance().dialog->Close();
    for (int button : {1, 2}) {
        bar->Show();
        Settle();
        TapButton(button);
        EXPECT_FALSE(bar->isShow);
        EXPECT_EQ(bar->indexSelect, button);
    }
    // The dialog's "Có" command would arrive here with the same id. It reaches the game screen as
    // 10, after the 7 and 8 of buttons 1 and 2.
    bar->Perform(MenuBar::ACTION_LOGOUT, {});
    EXPECT_EQ(game->actions, (std::vector<int>{7, 8, 10}));

    // Without its boxed index a button's id does nothing.
    bar->Show();
    bar->Perform(1, {});
    EXPECT_TRUE(bar->isShow);
    // An id that is no button does nothing even with a boxed index.
    bar->Perform(99, 0);
    EXPECT_TRUE(bar->isShow);
}

TEST_F(MenuBarTest, TheChatButtonBlinksWhileAMessageIsUnreadAndTheUsedButtonIsOutlined) {
    bar->Show();
    Settle();
    const Command& chat = *bar->commands[4];
    // The pass without a message comes first, since the message added in the second pass is not
    // taken back.
    for (bool unread : {false, true}) {
        if (unread) panel->AddChatClan(std::make_shared<CmdMessage>(panel.get(), PanelAction::ChatMessageRow,
                                                                     std::make_shared<Player>(), u"a"),
                                        true);
        ASSERT_EQ(panel->IsNewMessage(), unread);
        // The light has a period of 30 ticks and burns for remainders 0 to 14, so 0, 14, 30 and 44
        // are lit while 15 and 29 are dark.
        for (int tick : {0, 14, 15, 29, 30, 44}) {
            GameCanvas::gameTick = tick;
            backend.ClearRecord();
            bar->Paint(g);
            const auto lights = DrawsOfWidth(kLightW);
            ASSERT_EQ(lights.size(), unread && tick % 30 <= 14 ? 1u : 0u) << unread << " " << tick;
            if (lights.empty()) continue;
            EXPECT_NEAR(lights[0].dst.x + kLightW / 2.0, chat.x + chat.w / 2.0, 1);
        }
    }
    // The outline of the button last used: its left side 10 pixels left of the button.
    const auto countAt = [&](float x) {
        int n = 0;
        // The outline's side is recognised as a texture one pixel wide that starts at exactly x;
        // whole pixel positions compare exactly as floats.
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Texture && d.textureWidth == 1 && d.dst.x == x) ++n;
        return n;
    };
    backend.ClearRecord();
    bar->Paint(g);
    EXPECT_EQ(countAt(static_cast<float>(bar->commands[2]->x - 10)), 0);
    // The mark is set by hand because a tap on the button would close the bar before it could be
    // painted.
    bar->indexSelect = 2;
    backend.ClearRecord();
    bar->Paint(g);
    EXPECT_GT(countAt(static_cast<float>(bar->commands[2]->x - 10)), 0);
}

}  // namespace
