// The panel opened from the game screen's HUD on every type the HUD reaches: taps through the
// canvas on the HUD buttons and the menu rows they open, the held focus buttons, and for the types a
// server answer opens, the HUD's request followed by that answer through the dispatcher.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Commands/CmdMenu.h"
#include "Displays/Menu.h"
#include "GraphicCustoms/StaticObj.h"
#include "GameScreenFixture.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "SentRequests.h"

namespace {

using testsupport::Capture;

// The helpers are public because the lambdas in the table reach them through a HudPanelTest&, and
// the class TEST_F derives may not touch protected members through a reference to its base.
class HudPanelTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        EnterWorld();
        // These two come after EnterWorld, so whatever it leaves in them, the taps start with the
        // game screen current and no map loading.
        ScreenManager::instance->currentScreen = &screen();
        Player::isLoadingMap = false;
    }
    void TearDown() override {
        GameCanvas::menu->Close();
        GameScreenFixture::TearDown();
    }

public:
    Panel& panel() { return *ScreenManager::instance->panel; }
    GameScreen& game() { return screen(); }

    // A press and a release through the canvas, spaced past its debounce.
    static void CanvasTap(int x, int y) {
        // The clock moves before the press, not after the release, so a tap that directly follows
        // another, such as TapButton then TapRow, is spaced as well.
        engine::Clock::Advance(60);
        GameCanvas::PointerClicked(x, y);
        GameCanvas::PointerReleased(x, y);
    }
    // The middle of a button, in screen pixels (a button that follows the camera is in map pixels).
    static void TapButton(const Command& b) {
        // A centred button already has its middle at x, y; for the others x, y is the top left
        // corner and half the size is added.
        const bool centred = b.anchor == StaticObj::VCENTER_HCENTER;
        const GameScreen& s = *ScreenManager::instance->gameScreen;
        // The camera offset is taken off to get from map to screen: a button at cmx + 600 is
        // tapped from 600, wherever the camera stands.
        const int dx = b.isFollowWithCamera ? -s.cmx : 0, dy = b.isFollowWithCamera ? -s.cmy : 0;
        CanvasTap((centred ? b.x : b.x + b.w / 2) + dx, (centred ? b.y : b.y + b.h / 2) + dy);
    }
    // The open menu's row of that caption.
    static void TapRow(const std::u16string& caption) {
        // A failed assertion leaves only this function, so the road goes on and its later checks
        // report too.
        ASSERT_TRUE(GameCanvas::menu->isShow);
        for (const auto& row : GameCanvas::menu->commands)
            if (row->caption == caption) return TapButton(*row);
        // Reached only when no row matched, since a match returns straight after its tap and the
        // loop does not go on over rows the tap may have replaced.
        FAIL() << "no menu row " << std::string(caption.begin(), caption.end());
    }
    // A press held past the hold time, one paint, then the release.
    void Hold(const Command& b) {
        // b.x, b.y are taken as a top left corner in screen pixels, with neither the centring nor
        // the camera correction of TapButton, so pass only buttons placed that way.
        engine::Clock::Advance(60);
        GameCanvas::PointerClicked(b.x + b.w / 2, b.y + b.h / 2);
        engine::Clock::Advance(1100);
        // The paint has to fall between press and release, so the screen runs once with the button
        // still down and 1100 on the clock.
        game().Paint(g);
        GameCanvas::PointerReleased(b.x + b.w / 2, b.y + b.h / 2);
    }
    void Answer(int8_t command, const wire::Builder& payload) { Dispatch(command, payload.Bytes()); }
    // Another player on the map, focused, and the question over him tapped.
    void AskAboutPlayer() {
        // The id 40 and the name are repeated elsewhere: the sheet and trade answers carry 40, and
        // the message row's caption ends with the name. Change them together.
        auto other = std::make_shared<Player>();
        other->id = 40;
        other->name = u"Gió";
        game().players = {other};
        Player::me->playerFocus = other;
        Command& ques = *game().cmdQues;
        ques.isShow = true;
        ques.x = game().cmx + 600;
        ques.y = game().cmy + 300;
        TapButton(ques);
    }

    // A calm screen for each road: nothing open, nothing sent.
    void Fresh() {
        panel().Close();
        // Cleared by hand besides Close, so a panel left from the previous road cannot satisfy the
        // isShow check of the next.
        panel().isShow = false;
        GameCanvas::menu->Close();
        DisplayManager::instance().dialog->Close();
        InfoDlg::Hide();
        session->Close();
        // From here on, what AskAboutPlayer and the trade road changed is undone: the focus, the
        // level of 10 and the visible question button.
        Player::me->playerFocus.reset();
        Player::me->level = 1;
        game().cmdQues->isShow = false;
    }
};

struct Road {
    const char* what;
    std::function<void(HudPanelTest&)> steps;
    // Compared whole and in order, so an empty list means the road must send nothing.
    std::vector<int> sent;  // the commands of the requests the road sends
    int type;               // the panel type shown at the end
};

wire::Builder Clan(bool show) {
    wire::Builder b;
    b.b(0).i(77).u(u"Mây Bay").u(u"Bay cao").l(1000).u(u"Họp").b(1).l(10).s(20).l(100).u(u"1/1").b(0).b(0);
    b.boolean(show);
    return b;
}

// A viewed player's sheet, without equipment, disciple or pet.
wire::Builder ViewedPlayer(int id) {
    wire::Builder b;
    b.i(id).u(u"Gió").b(1).l(2000).s(2).s(-1).s(-1);
    b.l(500).l(300).l(400).l(200).b(8).b(0).s(0).b(0);
    for (int i = 0; i < 6; ++i) b.u(u"1%");
    b.l(30).b(0).u(u"");
    b.i(1).s(-1);
    return b;
}

TEST_F(HudPanelTest, ThePanelOpensFromTheHudOnEveryTypeItReaches) {
    // The table is built inside the test, so the TabPanel pointers it dereferences are read after
    // SetUp.
    const std::vector<Road> roads = {
        {"the bag button", [](HudPanelTest& t) { TapButton(*t.game().cmdBag); }, {}, TabPanel::tabInventory->type},
        {"the corner of the bag", [](HudPanelTest&) { CanvasTap(60, 60); }, {}, TabPanel::tabInventory->type},
        {"the task button", [](HudPanelTest& t) { TapButton(*t.game().cmdTask); }, {}, TabPanel::tabTask->type},
        {"the message button", [](HudPanelTest& t) { TapButton(*t.game().cmdMess); }, {}, TabPanel::tabChatGlobal->type},
        {"option, team",
         [](HudPanelTest& t) {
             TapButton(*t.game().cmdOption);
             TapRow(u"Tổ đội");
         },
         {}, TabPanel::tabTeam->type},
        {"option, PK flag",
         [](HudPanelTest& t) {
             TapButton(*t.game().cmdOption);
             TapRow(u"Trạng thái PK");
         },
         {}, TabPanel::tabFlag->type},
        {"option, settings",
         [](HudPanelTest& t) {
             TapButton(*t.game().cmdOption);
             TapRow(u"Cài đặt");
         },
         {}, TabPanel::tabSetting->type},
        {"option, friends, then the list",
         [](HudPanelTest& t) {
             TapButton(*t.game().cmdOption);
             TapRow(u"Bạn bè");
             // Request and answer need not share a number: -75 goes out and -109 comes back. The
             // enemies' list also arrives as -109, but starts with 28 instead of 27.
             t.Answer(-109, wire::Builder().b(27).b(0).b(1).i(11).u(u"Hòa").b(1).l(5000).boolean(true));
         },
         {-75}, TabPanel::tabFriend->type},
        {"option, enemies, then the list",
         [](HudPanelTest& t) {
             TapButton(*t.game().cmdOption);
             TapRow(u"Kẻ thù");
             t.Answer(-109, wire::Builder().b(28).b(0).b(1).i(13).u(u"Tùng").b(0).l(1).boolean(true));
         },
         {-74}, TabPanel::tabEnemy->type},
        {"the clan button, then the clan",
         [](HudPanelTest& t) {
             TapButton(*t.game().cmdClan);
             t.Answer(-44, Clan(true));
         },
         {-44}, TabPanel::tabClanInfo->type},
        {"the area button, then the areas",
         [](HudPanelTest& t) {
             TapButton(*t.game().cmdArea);
             t.Answer(-85, wire::Builder().b(1).b(0).b(20).b(5).b(1).boolean(false));
         },
         {-93}, TabPanel::tabArea->type},
        {"the gift button, then the gifts",
         [](HudPanelTest& t) {
             TapButton(*t.game().cmdGift);
             t.Answer(-23, wire::Builder().b(0).b(1).u(u"Quà").u(u"a").b(0));
         },
         {-23}, TabPanel::tabGift->type},
        {"a held focus button",
         [](HudPanelTest& t) { t.Hold(*t.game().cmdChangeFocus); }, {}, TabPanel::tabPlayerInMap->type},
        {"a held option button", [](HudPanelTest& t) { t.Hold(*t.game().cmdOption); }, {},
         TabPanel::tabPlayerInMap->type},
        {"a held logout button", [](HudPanelTest& t) { t.Hold(*t.game().cmdLogout); }, {},
         TabPanel::tabPlayerInMap->type},
        {"a held task button", [](HudPanelTest& t) { t.Hold(*t.game().cmdTask); }, {},
         TabPanel::tabPlayerInMap->type},
        {"the player question, then a message",
         [](HudPanelTest& t) {
             t.AskAboutPlayer();
             TapRow(u"Nhắn tin\nGió");
         },
         {}, TabPanel::tabChatPlayer->type},
        {"the player question, his sheet, then the sheet",
         [](HudPanelTest& t) {
             t.AskAboutPlayer();
             TapRow(u"Xem thông tin");
             t.Answer(-50, ViewedPlayer(40));
         },
         {-50}, TabPanel::tabViewPlayer->type},
        {"the player question, a trade, then the trade",
         [](HudPanelTest& t) {
             // Fresh has set the level to 1, so it is raised before the question is tapped and the
             // menu opens with 10 already in place.
             Player::me->level = 10;
             t.AskAboutPlayer();
             TapRow(u"Giao dịch");
             t.Answer(-55, wire::Builder().b(1).i(40));
         },
         {-55}, TabPanel::tabTrade->type},
    };
    for (const Road& r : roads) {
        // Names the road in every failure of this pass, including those raised inside TapRow.
        SCOPED_TRACE(r.what);
        Fresh();
        r.steps(*this);
        std::vector<int> sent;
        // The first byte of a request is its command, kept signed: -75 would read 181 as an
        // unsigned byte and never match the table.
        for (const auto& request : Capture(*session)) sent.push_back(request.front());
        EXPECT_EQ(sent, r.sent);
        EXPECT_TRUE(panel().isShow);
        EXPECT_EQ(panel().type, r.type);
        // Tapping the option button opens a menu while holding it opens the panel, so this also
        // catches a release after a hold that still counts as a tap, or a chosen row that leaves
        // its menu open.
        EXPECT_FALSE(GameCanvas::menu->isShow);
    }
}

}  // namespace
