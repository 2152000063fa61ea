// The server-list screen without a network: the grid of server buttons on PC and phone screens,
// its paint, the pointer walk and the choices that need no new connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Displays/Menu.h"
#include "IOs/Rms.h"
#include "Screens/ServerListScreen.h"
#include "ScreenFixture.h"
#include "Games/GameReset.h"

namespace {

// Tests call StartScreens first and Shown second. The bool given to Shown decides whether the
// session counts as connected, which matters to the tests that choose a server.
class ServerListScreenTest : public ScreenFixture {
protected:
    // n servers named "Mây 1" … "Mây n".
    static std::vector<Server> Servers(int n) {
        // The name holds a single digit that starts over after nine: the tenth server (i = 9) is
        // "Mây 1" again, and only its port, 1716, tells it from the first.
        std::vector<Server> list;
        for (int i = 0; i < n; ++i)
            list.push_back({u"Mây " + std::u16string(1, static_cast<char16_t>(u'1' + i % 9)), "127.0.0.1", 1707 + i});
        return list;
    }
    // The server list must be in place before SwitchToMe, because that call builds the buttons
    // from it. The returned screen belongs to the manager, so the reference must not be used after
    // a reset.
    ServerListScreen& Shown(int n, bool connected) {
        StartServers(Servers(n), connected);
        ServerListScreen& screen = *manager->GetServerListScreen();
        screen.SwitchToMe();
        return screen;
    }
};

// Columns stand 240 px apart and rows 75 px. In the last case server 49 falls in row 16, column 1,
// so its corner is -459 + 240 = -219 and -275 + 16 * 75 = 925. Every server adds a 20 px gap to
// the width being centred, whichever row it is in: 721 - 3 * 220 - 49 * 20 = -919, and going from
// three servers to four on the PC moves the first button from 318 to 308.
TEST_F(ServerListScreenTest, ButtonsFillRowsOfThreeCentredOnTheScreen) {
    struct Point {
        int x, y;
    };
    struct Case {
        int W, H, n;
        std::vector<Point> expected;  // every button, or the first and the last
    };
    const std::vector<Case> cases = {
        {kPcW, kPcH, 0, {}},
        {kPcW, kPcH, 1, {{558, 350}}},
        {kPcW, kPcH, 2, {{438, 348}, {678, 348}}},
        {kPcW, kPcH, 3, {{318, 314}, {558, 314}, {798, 314}}},
        {kPcW, kPcH, 4, {{308, 312}, {548, 312}, {788, 312}, {308, 387}}},
        {kPhoneW, kPhoneH, 1, {{690, 326}}},
        {kPhoneW, kPhoneH, 7, {{410, 251}, {650, 251}, {890, 251}, {410, 326}, {650, 326}, {890, 326}, {410, 401}}},
        // Negative origins truncate toward zero: -919 / 2 is -459 and -551 / 2 is -275.
        {721, kPhoneH, 50, {{-459, -275}, {-219, 925}}},
    };
    for (const Case& c : cases) {
        StartScreens(c.W, c.H);
        ServerListScreen& screen = Shown(c.n, false);
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + ", " + std::to_string(c.n) + " servers");
        ASSERT_EQ(screen.servers.size(), static_cast<size_t>(c.n));
        std::vector<const Command*> checked;
        // Equal sizes mean the case lists every button. With no servers both sizes are 0, so this
        // branch runs and front() and back() are not called on an empty list. The case of 50
        // servers lists two points and takes the other branch.
        if (c.expected.size() == screen.servers.size()) {
            for (const auto& button : screen.servers) checked.push_back(button.get());
        } else {
            checked = {screen.servers.front().get(), screen.servers.back().get()};
        }
        ASSERT_EQ(checked.size(), c.expected.size());
        for (size_t i = 0; i < checked.size(); ++i) {
            EXPECT_EQ(checked[i]->x, c.expected[i].x) << i;
            EXPECT_EQ(checked[i]->y, c.expected[i].y) << i;
            EXPECT_EQ(checked[i]->w, 220);
            EXPECT_EQ(checked[i]->h, 65);
        }
        // The next case starts the screens again at another size, so nothing of this one may
        // remain.
        GameReset::ResetForTests();
    }
}

TEST_F(ServerListScreenTest, EachButtonNamesItsServerAndCarriesItsIndex) {
    StartScreens();
    ServerListScreen& screen = Shown(3, false);
    ASSERT_EQ(screen.servers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Command& button = *screen.servers[i];
        EXPECT_EQ(button.caption, ServerManager::instance->servers[i].name);
        EXPECT_EQ(button.actionId, ServerListScreen::ACTION_SELECT);
        EXPECT_EQ(button.actionListener, &screen);
        // The payload is a variant. Asserting the int alternative first ends the test with a plain
        // failure, where std::get on another alternative would throw.
        ASSERT_NE(std::get_if<int>(&button._object), nullptr);
        EXPECT_EQ(std::get<int>(button._object), static_cast<int>(i));
    }
    // A list that grew meanwhile shows whole on the next showing.
    ServerManager::instance->servers = Servers(5);
    // Replacing the manager's list leaves the buttons already built untouched; they follow only
    // when SwitchToMe runs again.
    EXPECT_EQ(screen.servers.size(), 3u);
    screen.SwitchToMe();
    EXPECT_EQ(screen.servers.size(), 5u);
}

TEST_F(ServerListScreenTest, PaintsTheButtonsOverTheBackgroundUnlessADialogOrMenuIsOpen) {
    StartScreens();
    ServerListScreen& screen = Shown(4, false);
    // Counts the recorded textures of exactly button size, 220 by 65, and takes any texture 32 px
    // wide as proof of the background. The record is cleared first, or draws of an earlier paint
    // would be counted too. The background is expected in all three states, so its check sits in
    // here.
    auto buttonsPainted = [&] {
        backend.ClearRecord();
        screen.Paint(g);
        int count = 0;
        bool sky = false;
        for (const auto& draw : backend.Draws()) {
            count += draw.kind == engine::DrawKind::Texture && draw.textureWidth == 220 && draw.textureHeight == 65;
            sky = sky || (draw.kind == engine::DrawKind::Texture && draw.textureWidth == 32);
        }
        EXPECT_TRUE(sky);
        return count;
    };
    EXPECT_EQ(buttonsPainted(), 4);
    TheDialog().isShow = true;
    EXPECT_EQ(buttonsPainted(), 0);
    // The dialog is closed again so that the menu alone accounts for the missing buttons in the
    // last check.
    TheDialog().isShow = false;
    GameCanvas::menu->isShow = true;
    EXPECT_EQ(buttonsPainted(), 0);
}

TEST_F(ServerListScreenTest, ThePointerStopsAtTheFirstButtonThatTakesIt) {
    StartScreens();
    ServerListScreen& screen = Shown(2, false);
    // The second button is laid over the first: only the first hears the point.
    screen.servers[1]->x = screen.servers[0]->x;
    screen.servers[1]->y = screen.servers[0]->y;
    const int x = screen.servers[0]->x + 5;
    const int y = screen.servers[0]->y + 5;
    screen.PointerMove(x, y);
    EXPECT_TRUE(screen.servers[0]->isFocus);
    EXPECT_FALSE(screen.servers[1]->isFocus);
    screen.PointerClicked(x, y);
    EXPECT_TRUE(screen.servers[0]->isClick);
    EXPECT_FALSE(screen.servers[1]->isClick);
    // A point on the second button alone reaches it after the first missed.
    screen.servers[1]->x += 400;
    // Shifted by 400 px, the second button no longer overlaps the first, which is 220 px wide. The
    // move must also take the focus away from the first button, which held it until now.
    screen.PointerMove(screen.servers[1]->x + 5, y);
    EXPECT_FALSE(screen.servers[0]->isFocus);
    EXPECT_TRUE(screen.servers[1]->isFocus);
}

TEST_F(ServerListScreenTest, TheServerAlreadyConnectedLeadsBackToTheLoginScreen) {
    StartScreens();
    ServerListScreen& screen = Shown(3, true);
    // The current index has to equal the index of the button pressed below; together with the open
    // session this makes the press a choice of the server already in use, so the session stays.
    ServerManager::instance->indexServer = 1;
    const Command& second = *screen.servers[1];
    Press(second.x + 5, second.y + 5);
    Release(second.x + 5, second.y + 5);
    ASSERT_TRUE(screen.servers[1]->PointerClicked(second.x + 5, second.y + 5));
    ASSERT_TRUE(screen.servers[1]->PointerReleased(second.x + 5, second.y + 5));
    EXPECT_EQ(manager->currentScreen, login);
    EXPECT_TRUE(ServerManager::instance->session->IsConnected());
    EXPECT_EQ(Rms::LoadInt(ServerListScreen::INDEX_RECORD), -1);  // nothing new to store
    EXPECT_FALSE(ServerManager::instance->isConnecting);

    // Not current: the same choice does nothing.
    manager->splashScreen->SwitchToMe();
    // Perform is called directly because the buttons belong to a screen that is no longer shown;
    // the splash screen must stay current.
    screen.Perform(ServerListScreen::ACTION_SELECT, 1);
    EXPECT_EQ(manager->currentScreen, manager->splashScreen.get());
}

TEST_F(ServerListScreenTest, OtherActionsAndIndicesOutsideTheListDoNothing) {
    StartScreens();
    ServerListScreen& screen = Shown(2, true);
    // The first two calls pair a usable index with other action ids. The rest keep id 1 and vary
    // the payload: none, a null item, and the indices 2 and -1, which lie just outside a list of
    // two.
    const std::vector<std::pair<int, ActionObject>> calls = {
        {2, ActionObject(1)}, {0, ActionObject(1)}, {1, ActionObject()}, {1, ActionObject(std::shared_ptr<Item>())},
        {1, ActionObject(2)}, {1, ActionObject(-1)},
    };
    for (const auto& [id, p] : calls) {
        // The calls share one screen without a reset between them, so a change made by one call
        // would also fail the checks of those after it.
        screen.Perform(id, p);
        EXPECT_EQ(manager->currentScreen, &screen);
        EXPECT_EQ(ServerManager::instance->indexServer, 0);
        EXPECT_TRUE(ServerManager::instance->session->IsConnected());
        EXPECT_EQ(Rms::LoadInt(ServerListScreen::INDEX_RECORD), -1);
    }
}

}  // namespace
