// The panel's frame: opening each type, what SetType and SetTab keep, closing, input routing
// through the canvas, scrolling and the wheel, keys, and acting on objects whose list was
// replaced while a control still held them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Commands/CmdAchievement.h"
#include "Commands/CmdArea.h"
#include "Commands/CmdBag.h"
#include "Commands/CmdClanMember.h"
#include "Commands/CmdFlag.h"
#include "Commands/CmdFriend.h"
#include "Commands/CmdGift.h"
#include "Commands/CmdMap.h"
#include "Commands/CmdMessage.h"
#include "Commands/CmdPlayerInMap.h"
#include "Commands/CmdPlayerMessage.h"
#include "Commands/CmdSetting.h"
#include "Commands/CmdMini.h"
#include "Commands/CmdPlayerMiniGame.h"
#include "Commands/CmdPotential.h"
#include "Commands/CmdSkill.h"
#include "Commands/CmdTeam.h"
#include "Commands/CmdTeamMember.h"
#include "Commands/CmdTop.h"
#include "Commands/ItemPanel.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/ClientInput.h"
#include "Engine/Clock.h"
#include "Engine/SoftwareRenderer.h"
#include "GraphicCustoms/PictureCache.h"
#include "Entites/MonsterManager.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterTemplate.h"
#include "Entites/Player.h"
#include "Commons/MyKeyMap.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Models/Team.h"
#include "Skills/Skill.h"
#include "PanelFixture.h"
#include "PanelTestPeer.h"
#include "Screens/ScreenManager.h"
#include "TableFill.h"

namespace {

// A chat line from another player, as a clan or team message carries it.
std::shared_ptr<CmdMessage> Said(Panel& p) {
    return std::make_shared<CmdMessage>(&p, PanelAction::ChatMessageRow, std::make_shared<Player>(), u"x");
}

using namespace panelpics;
using Strip = std::vector<std::pair<int, std::u16string>>;

constexpr int kScreenW = 1336, kScreenH = 768;

// Input enters through the static GameCanvas functions, as it would from the platform, and reaches
// the installed panel. What comes out is read in two places: listener.calls for row actions and
// the session's pending sends for requests.
class PanelTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        panel = InstallPanel();
    }

    // A press, an optional move, then a release, through the canvas (past both debounces).
    void Drag(int x0, int y0, int x1, int y1) {
        GameCanvas::PointerClicked(x0, y0);
        GameCanvas::PointerMove(x1, y1);
        GameCanvas::PointerReleased(x1, y1);
        // The clock moves on after the release so that a second gesture straight after this one is
        // not dropped as a bounce of it.
        engine::Clock::Advance(60);
    }
    void Tap(int x, int y) { Drag(x, y, x, y); }

    // A row that reports its action to the test's listener.
    std::shared_ptr<Command> Row(int action, int index) { return RowAs<Command>(action, index); }
    // The same, as the row class a tab's list holds.
    template <class T>
    std::shared_ptr<T> RowAs(int action, int index) {
        // The row is made without arguments and wired by hand, so a tap on it lands in
        // listener.calls with this action number and the index boxed in _object.
        auto row = std::make_shared<T>();
        row->actionListener = &listener;
        row->actionId = action;
        row->_object = index;
        return row;
    }

    // The requests sent: each its command number, then its payload bytes.
    std::vector<std::vector<int>> Requests() const {
        // A cancelled trade, for example, reads {-55, 2}: the command number, then one payload
        // byte. The bytes are signed, so a value above 127 shows up negative.
        std::vector<std::vector<int>> out;
        for (const auto& m : session->PendingSends()) {
            std::vector<int> request{m->id};
            for (int8_t b : m->GetData()) request.push_back(b);
            out.push_back(request);
        }
        return out;
    }

    // Only type and name are compared, in strip order. The tabs' places and pictures have checks
    // of their own.
    std::vector<std::pair<int, std::u16string>> StripOf() const {
        std::vector<std::pair<int, std::u16string>> out;
        for (const auto& tab : panel->tabs) out.emplace_back(tab->type, tab->name);
        return out;
    }

    std::shared_ptr<Panel> panel;
    FakeListener listener;
};

TEST_F(PanelTest, EachTypeOpensWithItsStripOnTheCentredFrameAndAnEmptyList) {
    const Strip own = {{0, u"Trang bị"}, {1, u"Kỹ năng"}, {31, u"Thú nuôi"}};
    const Strip chats = {{14, u"Thế giới"}, {16, u"Tổ đội"}, {15, u"Bang hội"}, {17, u"Tin nhắn"}, {24, u"Thông báo"}};
    const Strip clan = {{19, u"Thông tin"}, {20, u"Thành viên"}, {15, u"Tin nhắn"}};
    const Strip tasks = {{4, u"Chính tuyến"}, {5, u"Phụ tuyến"}};
    // The position in this table is the type number. Several types open the same strip: 0, 1, 26
    // and 31 the own character, 14 to 17 and 24 the chats. Type 30 has an empty strip, because its
    // tab is reached through type 29.
    const std::vector<Strip> expected = {
        own, own, {{2, u"Cường hóa"}, {0, u"Trang bị"}}, {{0, u"Trang bị"}}, tasks, tasks, {{6, u"Khu vực"}},
        {{7, u"Bạn bè"}}, {{8, u"Kẻ thù"}}, {{9, u"Bảng XH"}}, {{10, u"Điểm đến"}}, {{11, u"Thành tựu"}},
        {{12, u"Thông báo"}}, {{13, u"Tổ đội"}, {16, u"Tin nhắn"}}, chats, chats, chats, chats,
        {{18, u"Giao dịch"}, {0, u"Trang bị"}}, clan, clan, {{21, u"Thông tin"}, {31, u"Thú nuôi"}},
        {{22, u"Cài đặt"}}, {{23, u"PK"}}, chats, {{25, u"Quản trò"}}, own, {{27, u"Quà tặng"}},
        {{28, u"Nhiệm vụ"}}, {{29, u"Danh sách"}, {30, u"Mục tiêu"}}, {}, own};
    // The loop indexes the table by type, so a missing row must stop the test here and not be read
    // past the end.
    ASSERT_EQ(expected.size(), 32u);
    for (int type = 0; type < 32; ++type) {
        // The 55 is a marker: a scroll field that SetType does not write still holds it
        // afterwards.
        panel->cmy = panel->cmyTo = panel->cmyLim = 55;
        panel->SetType(type);
        EXPECT_EQ(StripOf(), expected[type]) << "type " << type;
        // type keeps the number asked for while tabIndex starts at 0, even where that type's tab
        // stands further along. Type 1, for instance, opens the strip 0, 1, 31 with the first tab
        // highlighted.
        EXPECT_EQ(panel->type, type);
        EXPECT_EQ(panel->tabIndex, 0);
        EXPECT_EQ(panel->indexSelect, -1);
        EXPECT_EQ(panel->x, kFrameX);
        EXPECT_EQ(panel->y, kFrameY);
        EXPECT_EQ(panel->cmdClose->x, kFrameX + kFrameW + 10);
        EXPECT_EQ(panel->cmdClose->y, kFrameY + 10);
        // Every type's tab family still to come shows an empty list in the frame inset by 35; the
        // bag, skill, upgrade, area, team, trade, chat, friend, view-player, settings, flag, disciple,
        // players-in-map and pet tabs lay out their own rectangles (their own tests).
        const std::set<int> laidOut = {0, 1, 2, 6, 7, 8, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 26, 29, 30, 31};
        // The default rectangle is inset by 35 on each side, which is why its width and height are
        // 70 less than the frame's. A tab that starts to lay itself out has to be added to the set
        // above.
        if (!laidOut.count(type)) {
            EXPECT_EQ(panel->xScroll, kFrameX + 35) << "type " << type;
            EXPECT_EQ(panel->yScroll, kFrameY + 35);
            EXPECT_EQ(panel->wScroll, kFrameW - 70);
            EXPECT_EQ(panel->hScroll, kFrameH - 70);
        }
        // Only the settings' twelve rows overflow their list; the view-player tab has no list and
        // leaves its offset as it was.
        if (type == 21) {
            // 165 is the sum of three untouched markers, so opening the view-player tab wrote none
            // of these fields.
            EXPECT_EQ(panel->cmy + panel->cmyTo + panel->cmyLim, 3 * 55);
        } else if (type != 22) {
            EXPECT_EQ(panel->cmy + panel->cmyTo + panel->cmyLim, 0) << "type " << type;
        }
        for (size_t i = 0; i < panel->tabs.size(); ++i) {
            const TabPanel& tab = *panel->tabs[i];
            const bool selected = i == 0;
            // Right after SetType the first tab is the selected one, and it alone takes the wider
            // title picture.
            EXPECT_EQ(tab.w, selected ? kTitleSelectW : kTitleW);
            // Tabs sit side by side by their own width, overlapping the frame's top by 5.
            EXPECT_EQ(tab.x, kFrameX + 20 + static_cast<int>(i) * tab.w);
            EXPECT_EQ(tab.y, kFrameY - tab.h + 5);
            EXPECT_EQ(tab.caption, tab.name);
            EXPECT_EQ(tab.actionId, PanelAction::SelectTab);
            EXPECT_EQ(std::get<int>(tab._object), static_cast<int>(i));
            // The fixture makes the pressed title pictures one pixel wider than the resting ones,
            // so the width tells which of the two a tab was given.
            EXPECT_EQ(tab.imageClick->w, selected ? kTitleSelectW + 1 : kTitleW + 1);
        }
    }
}

TEST_F(PanelTest, StripsThatDependOnTheWorld) {
    // arrange changes the panel or the player before SetType runs, because the strip is built at
    // that moment from what is there.
    struct Case {
        const char* what;
        int type;
        std::function<void(Panel&)> arrange;
        Strip strip;
    };
    // Each shop page gives a tab of its own, all of type Shop, followed by the bag. In the same
    // way a second viewed player adds a second view-player tab, so a type can appear twice in one
    // strip.
    const std::vector<Case> cases = {
        {"own character with a disciple", PanelType::Inventory, [](Panel&) { Player::disciple = std::make_shared<Player>(); },
         {{PanelType::Inventory, u"Trang bị"}, {PanelType::Skill, u"Kỹ năng"}, {PanelType::Disciple, u"Đệ tử"}, {PanelType::Pet, u"Thú nuôi"}}},
        {"shop with two pages", PanelType::Shop,
         [](Panel& p) { p.OpenShop(p.TypeShop(), {{u"Áo", {}}, {u"Quần", {}}}, std::nullopt); },
         {{PanelType::Shop, u"Áo"}, {PanelType::Shop, u"Quần"}, {PanelType::Inventory, u"Trang bị"}}},
        {"viewed player with a disciple", PanelType::ViewPlayer,
         [](Panel& p) { p.ShowViewPlayer(nullptr, {std::make_shared<Player>(), std::make_shared<Player>()}, nullptr); },
         {{PanelType::ViewPlayer, u"Thông tin"}, {PanelType::ViewPlayer, u"Đệ tử"}, {PanelType::Pet, u"Thú nuôi"}}},
    };
    for (const Case& c : cases) {
        // A new panel for each case keeps the shop pages and viewed players of one from reaching
        // the next.
        Panel fresh(ScreenManager::instance);
        c.arrange(fresh);
        fresh.SetType(c.type);
        Strip strip;
        for (const auto& tab : fresh.tabs) strip.emplace_back(tab->type, tab->name);
        EXPECT_EQ(strip, c.strip) << c.what;
        // The disciple is static and would add its tab to later strips.
        Player::disciple.reset();
    }
    // The pet tab comes whether there is a pet or not, and the panel keeps the own pet.
    fill::Monster(0, std::make_shared<MonsterTemplate>());
    Player::pet = std::make_shared<MonsterPet>(0);
    panel->SetType(PanelType::Pet);
    // SetType takes the pet from Player::pet each time. Once that is reset, the next SetType must
    // leave PetMenu null, and not keep the pet of the opening before.
    EXPECT_EQ(panel->PetMenu(), Player::pet);
    Player::pet.reset();
    panel->SetType(PanelType::Skill);
    EXPECT_EQ(panel->PetMenu(), nullptr);
    // The monster template table is shared by the whole program, so the entry added above is
    // removed for the tests that follow.
    MonsterManager::ResetForTests();
}

TEST_F(PanelTest, ATypeOutsideTheTableShowsTheFrameAndTheCloseButtonOnly) {
    // One below the table, the first number past its end, and one far beyond it.
    for (int type : {-1, 32, 1000}) {
        // No layout would produce -7, so finding it afterwards shows that no tab's set-up has run.
        panel->xScroll = -7;
        panel->SetType(type);
        EXPECT_TRUE(panel->tabs.empty());
        EXPECT_EQ(panel->xScroll, -7) << "no set-up runs";
        backend.ClearRecord();
        panel->Paint(g);
        size_t pictures = 0;
        // Only texture draws are counted. With the frame and the close button making two, nothing
        // else can have been painted, neither a tab nor a row.
        for (const auto& d : backend.Draws()) pictures += d.kind == engine::DrawKind::Texture;
        EXPECT_EQ(pictures, 2u) << type;
        EXPECT_EQ(DrawsOfWidth(kFrameW).size(), 1u);
        EXPECT_EQ(DrawsOfWidth(kCloseW).size(), 1u);
    }
}

TEST_F(PanelTest, SetTypeResetsWhatOneOpeningOwnsAndATabKeepsIt) {
    const auto item = std::make_shared<Item>();
    // Moves the state of one opening away from its starting values, so that a reset and a missing
    // reset look different. It has to run after SetType, which would wipe it.
    const auto fill = [&](Panel& p) {
        p.AddTradeItem(item);
        p.SetPartnerOffer({item}, 9);
        p.itemsUpgrade = {std::make_shared<ItemPanel>()};
        p.indexsUpgrade = {3};
        p.SetTeams({std::make_shared<CmdTeam>()});
        p.SetTradeCoin(9);
        p.LockTrade();
        p.isAccept = p.isPlayerAccept = true;
        p.indexUpgrade = 4;
        p.isShowBag = p.isShowOutFit = false;
        p.indexSelect = 2;
    };
    struct Case {
        const char* what;
        std::function<void(Panel&)> act;
        bool reset;  // the opening's own state emptied
    };
    // Only SetType starts a new opening. The tab button and SetTab both move from the trade to the
    // bag, and the offers and locks must survive that, because the player picks items there in the
    // middle of a trade.
    const std::vector<Case> cases = {
        {"SetType", [](Panel& p) { p.SetType(PanelType::Trade); }, true},
        {"a tab button", [](Panel& p) { p.Perform(PanelAction::SelectTab, 1); }, false},
        {"SetTab", [](Panel& p) { p.SetTab(PanelType::Inventory); }, false},
    };
    for (const Case& c : cases) {
        // The friends and rewards go in before the SetType that opens the trade, so by the time
        // they are checked they have outlived at least that one, and in the first case two.
        panel->ShowFriends({std::make_shared<CmdFriend>()});
        panel->ShowRewards({item});
        panel->SetType(PanelType::Trade);
        fill(*panel);
        c.act(*panel);
        // Each comparison asks whether the field is back at its starting value and expects that
        // exactly when the case resets. One line so covers both the wiped and the kept outcome.
        EXPECT_EQ(panel->ItemsTrade().empty(), c.reset) << c.what;
        EXPECT_EQ(panel->ItemsPlayerTrade().empty(), c.reset) << c.what;
        EXPECT_EQ(panel->itemsUpgrade.empty(), c.reset) << c.what;
        EXPECT_EQ(panel->indexsUpgrade.empty(), c.reset) << c.what;
        EXPECT_EQ(panel->Teams().empty(), c.reset) << c.what;
        EXPECT_EQ(panel->CoinTrade() == 0 && panel->CoinPlayerTrade() == 0, c.reset) << c.what;
        EXPECT_EQ(!panel->IsLock() && !panel->IsPlayerLock() && !panel->isAccept && !panel->isPlayerAccept, c.reset)
            << c.what;
        EXPECT_EQ(panel->indexUpgrade == -1, c.reset) << c.what;
        EXPECT_EQ(panel->isShowBag && panel->isShowOutFit, c.reset) << c.what;
        // Lists that their messages replace are kept; the selection always goes.
        EXPECT_EQ(panel->Friends().size(), 1u) << c.what;
        EXPECT_EQ(panel->ItemsReward().size(), 1u) << c.what;
        EXPECT_EQ(panel->indexSelect, -1) << c.what;
    }
    // The tab button highlights its own tab and shows its type; the strip stays.
    panel->SetType(PanelType::PlayerInMap);
    // Tab 1 of this strip has type SettingFocus, so type changes while the two tabs stay. Calling
    // SetType with that number would build a new strip instead, and that one is empty.
    panel->Perform(PanelAction::SelectTab, 1);
    EXPECT_EQ(panel->tabIndex, 1);
    EXPECT_EQ(panel->type, PanelType::SettingFocus);
    EXPECT_EQ(panel->tabs[1]->w, kTitleSelectW);
    EXPECT_EQ(panel->tabs[0]->w, kTitleW);
    EXPECT_EQ(panel->tabs.size(), 2u);
}

TEST_F(PanelTest, ClosingHidesTheOverlaysAndCancelsAnUnacceptedTradeOnce) {
    constexpr int kTrade = -55;
    struct Case {
        const char* what;
        int type;
        bool accepted;
        int closes;
        int cancels;
    };
    // Three closes with one cancel show that Close remembers having sent it. An accepted trade
    // sends none, and the bag never had a trade to cancel.
    const std::vector<Case> cases = {
        {"trade, not accepted, closed three times", PanelType::Trade, false, 3, 1},
        {"trade accepted", PanelType::Trade, true, 2, 0},
        {"bag", PanelType::Inventory, false, 2, 0},
    };
    for (const Case& c : cases) {
        // Both pointers get the new session: Service queues requests on one and Requests() reads
        // the other. Starting over also keeps the cancels of an earlier case out of the count.
        Service::session = session = std::make_shared<Session>(nullptr);
        panel->SetType(c.type);
        panel->Show();
        panel->isAccept = c.accepted;
        // The shop type is set straight through the test peer, to a value other than 0, so that
        // Close can be seen to put it back.
        PanelTestPeer::TypeShop(*panel) = 1;
        panel->tabInfo->ShowInfo(u"t", u"n0x", -1, 0, 0, {});
        panel->chatTxtField->StartChat(u"a", u"b");
        panel->clientInput->isShow = true;
        for (int i = 0; i < c.closes; ++i) panel->Close();
        EXPECT_FALSE(panel->isShow);
        EXPECT_FALSE(panel->tabInfo->isShow) << c.what;
        EXPECT_FALSE(panel->chatTxtField->isShow) << c.what;
        EXPECT_FALSE(panel->clientInput->isShow) << c.what;
        EXPECT_EQ(panel->TypeShop(), 0);
        // The expected list holds the same request c.cancels times, and with 0 it is empty, so an
        // extra request of any kind fails the check too.
        EXPECT_EQ(Requests(), std::vector<std::vector<int>>(c.cancels, {kTrade, 2})) << c.what;
    }
    // A new trade may be cancelled again.
    Service::session = session = std::make_shared<Session>(nullptr);
    panel->SetType(PanelType::Trade);
    panel->Close();
    EXPECT_EQ(Requests(), (std::vector<std::vector<int>>{{kTrade, 2}}));
}

// ---- Input through the canvas. ----

class PanelInputTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The enemy tab serves as a plain scrolling list: it has one column of rows and, unlike
        // the chats or the bag, no input field or grid rule that also takes presses.
        panel->SetType(PanelType::Enemy);
        panel->Show();
        // Ten enemy rows 80 high in one column: content 870, view 530, so the list scrolls 347.
        std::vector<std::shared_ptr<CmdFriend>> rows;
        for (int i = 0; i < 10; ++i) rows.push_back(RowAs<CmdFriend>(32, i));
        panel->ShowEnemies(rows);
        // Rows 80 high with gaps of 7 stand 87 apart, which makes 870 for ten. Less the view of
        // 530 and plus the margin of 7, that leaves the limit of 347.
        panel->LayoutColumn(panel->Enemys(), 300, 80);
    }
    // The middle of row i with the list unscrolled: a margin of 7, then i rows of 87, then half of
    // a row's height. Row 2 so lies 221 below the list's top.
    int RowY(int i) const { return panel->yScroll + 7 + i * 87 + 40; }
    int RowX() const { return panel->xScroll + 100; }
};

TEST_F(PanelInputTest, ATapPerformsUnder40PixelsOfTravelAndAnythingLongerOnlyScrolls) {
    struct Case {
        int dx, dy;
        bool performs;
    };
    // The last performing case moves 39 on both axes, about 55 pixels in a straight line, and
    // still taps. The limit of 40 therefore applies to each axis by itself, not to the distance.
    for (const Case& c : {Case{0, 0, true}, Case{39, 0, true}, Case{0, 39, true}, Case{-39, -39, true},
                          Case{40, 0, false}, Case{0, 40, false}, Case{0, -40, false}}) {
        listener.calls.clear();
        // The longer drags scroll the list, so the offset is put back to 0. Otherwise the next
        // case would press a different row.
        panel->cmy = panel->cmyTo = 0;
        // The release still lands on row 2 whichever way the pointer went.
        const int y0 = RowY(2) - c.dy / 2;
        // The travel is centred on the row: for 40 pixels the press is 20 above the middle and the
        // release 20 below, both within the row's half height of 40. A missing call is then due to
        // the travel and not to leaving the row.
        Drag(RowX(), y0, RowX() + c.dx, y0 + c.dy);
        ASSERT_EQ(listener.calls.size(), c.performs ? 1u : 0u) << c.dx << "," << c.dy;
        if (c.performs) {
            EXPECT_EQ(std::get<int>(listener.calls[0].p), 2);
        }
    }
}

TEST_F(PanelInputTest, ThePointerIsShiftedByTheScrollOffset) {
    // At an offset of 261, row 5 moves from 482 below the list's top to 221, which is where row 2
    // stands unscrolled. The offset stays under the limit of 347, so nothing clamps it.
    panel->cmy = panel->cmyTo = 87 * 3;
    // Row 5 is drawn where row 2 would be unscrolled.
    Tap(RowX(), RowY(2));
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(std::get<int>(listener.calls[0].p), 5);
}

TEST_F(PanelInputTest, OverlaysFirstThenCloseThenTabsThenRows) {
    // A close button placed over a row, and a tab over another: each takes the event first.
    panel->cmdClose->x = RowX() - 10;
    panel->cmdClose->y = RowY(0) - 10;
    Tap(RowX(), RowY(0));
    // The close button took the tap: the panel is hidden and row 0, which lies under the same
    // point, reported nothing.
    EXPECT_FALSE(panel->isShow);
    EXPECT_TRUE(listener.calls.empty());
    panel->Show();

    panel->tabs[0]->x = RowX() - 10;
    panel->tabs[0]->y = RowY(1) - 10;
    // type is moved off the enemy list by hand. The tap on tab 0 brings it back, and the taps on
    // row 3 further down need that, since rows get input only while their own type is shown.
    panel->type = 6;
    // Both coordinates start at -1, which no move would record, so an unchanged value means the
    // panel passed the move to the tab and noted nothing itself.
    panel->pointerX = panel->pointerY = -1;
    GameCanvas::PointerMove(RowX(), RowY(1));
    EXPECT_EQ(panel->pointerX, -1) << "a move taken by a tab is not recorded";
    // Press and release are sent separately here because the drag flag has to be read between the
    // two, which Tap would not allow.
    GameCanvas::PointerClicked(RowX(), RowY(1));
    EXPECT_FALSE(panel->isPointerDownInScroll) << "a press on a tab starts no drag";
    GameCanvas::PointerReleased(RowX(), RowY(1));
    engine::Clock::Advance(60);
    EXPECT_TRUE(listener.calls.empty());

    // Each overlay takes every event while shown, and nothing under it sees them.
    struct Overlay {
        const char* what;
        std::function<void()> show;
        std::function<bool()> shown;
    };
    const std::vector<Overlay> overlays = {
        {"pop-up", [&] { panel->tabInfo->ShowInfo(u"t", u"n0x", -1, 0, 0, {}); },
         [&] { return panel->tabInfo->isShow; }},
        {"one-line input", [&] { panel->chatTxtField->StartChat(u"a", u"b"); },
         [&] { return panel->chatTxtField->isShow; }},
        {"input dialog", [&] { panel->clientInput->isShow = true; }, [&] { return panel->clientInput->isShow; }},
    };
    for (const Overlay& o : overlays) {
        o.show();
        // Row 3 lies outside the pop-up's box (which the press would close), so the row is tested.
        Tap(RowX(), RowY(3));
        EXPECT_TRUE(listener.calls.empty()) << o.what;
        // All three overlays are closed after each round, whichever one was shown, so the next
        // round tests its own overlay alone.
        panel->tabInfo->Close();
        panel->chatTxtField->Close();
        panel->clientInput->isShow = false;
    }
    // The same point now reaches the row. This shows that the silence above came from the overlays
    // and not from a tap that missed.
    Tap(RowX(), RowY(3));
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(PanelInputTest, ADragScrollsUnclampedUntilReleasedThenEasesBackInsideTheLimit) {
    ASSERT_EQ(panel->cmyLim, 347);
    GameCanvas::PointerClicked(RowX(), RowY(2));
    ASSERT_TRUE(panel->isPointerDownInScroll);
    // Pull the list down by 60: the target goes past the start while the press lasts.
    GameCanvas::PointerMove(RowX(), RowY(2) + 60);
    // The target is the offset at the press less the finger's travel: 0 - 60 = -60. Moving down
    // therefore shows what lies before the list's start.
    panel->Update();
    EXPECT_EQ(panel->cmyTo, -60);
    // A further update with the finger still neither adds the travel again nor pulls the target
    // back, as long as the press lasts.
    panel->Update();
    EXPECT_EQ(panel->cmyTo, -60);
    GameCanvas::PointerReleased(RowX(), RowY(2) + 60);
    EXPECT_FALSE(panel->isPointerDownInScroll);
    // At half the gap per step, a distance of 60 is gone after seven updates, so twenty are ample.
    // Both fields are checked, since the target can be right before the painted offset has caught
    // up with it.
    for (int i = 0; i < 20; ++i) panel->Update();
    EXPECT_EQ(panel->cmyTo, 0);
    EXPECT_EQ(panel->cmy, 0);
    // Pushed up by 500: clamped to the limit once released.
    engine::Clock::Advance(60);
    GameCanvas::PointerClicked(RowX(), RowY(5));
    GameCanvas::PointerMove(RowX(), RowY(5) - 500);
    panel->Update();
    EXPECT_EQ(panel->cmyTo, 500);
    GameCanvas::PointerReleased(RowX(), RowY(5) - 500);
    // The raw pointer calls leave out the clock step that Drag takes, so the test makes it before
    // the next press.
    engine::Clock::Advance(60);
    for (int i = 0; i < 20; ++i) panel->Update();
    EXPECT_EQ(panel->cmy, 347);
    // A press that began outside the list does not scroll it.
    panel->cmy = panel->cmyTo = 0;
    // The press lands 20 pixels left of the list and only the move enters it. Where the press
    // began decides whether a drag scrolls.
    GameCanvas::PointerClicked(panel->xScroll - 20, RowY(2));
    GameCanvas::PointerMove(RowX(), RowY(2) - 100);
    panel->Update();
    EXPECT_EQ(panel->cmyTo, 0);
}

// Every scrolling rectangle of the tabs, each with more content than it shows: a drag inside it
// moves its own target the way the finger goes and no other, past either end while the press
// lasts, and once the pointer is up the target comes back inside its limit and the offset the
// tab paints with follows it there.
TEST_F(PanelTest, EachScrollingRectangleFollowsTheFingerAndSettlesInsideItsLimit) {
    using Field = int Panel::*;
    // Target, offset and limit are pointers to members, so one test body can run over vertical and
    // horizontal lists and over both rectangles. info chooses the second rectangle, whose fields
    // end in Info, and so also which drag flag is expected.
    struct Case {
        const char* what;
        std::function<void(Panel&)> open;
        bool info;        // the second rectangle
        bool horizontal;
        Field target, offset, limit;
    };
    const auto someone = [](int id) {
        auto p = std::make_shared<Player>();
        p->id = id;
        p->name = u"Bạn";
        return p;
    };
    const std::vector<Case> cases = {
        {"an enemy list",
         [&](Panel& p) {
             std::vector<std::shared_ptr<CmdFriend>> rows;
             for (int i = 0; i < 10; ++i) rows.push_back(RowAs<CmdFriend>(32, i));
             p.ShowEnemies(rows);
             // The rows are laid out again by hand, with the same 300 by 80 rows as in
             // PanelInputTest, which gives this list its limit of 347.
             p.LayoutColumn(p.Enemys(), 300, 80);
         },
         false, false, &Panel::cmyTo, &Panel::cmy, &Panel::cmyLim},
        {"the skill row",
         [](Panel& p) {
             // Twelve skills make the row wider than its rectangle. They have to be there before
             // SetType, which builds the row from the player's skills.
             Player::me->skills.clear();
             for (int i = 0; i < 12; ++i) Player::me->skills.push_back(std::make_shared<Skill>());
             p.SetType(PanelType::Skill);
         },
         false, true, &Panel::cmxTo, &Panel::cmx, &Panel::cmxLim},
        {"the private-chat partner strip",
         [&](Panel& p) {
             for (int i = 0; i < 8; ++i)
                 p.cmdChatPlayers.push_back(std::make_shared<CmdPlayerMessage>(&p, 53, someone(i + 1)));
             p.SetType(PanelType::ChatPlayer);
         },
         true, true, &Panel::cmxInfoTo, &Panel::cmxInfo, &Panel::cmxInfoLim},
        {"the character sheet",
         [&](Panel& p) {
             p.ShowViewPlayer(nullptr, {someone(9)}, nullptr);
         },
         true, false, &Panel::cmyInfoTo, &Panel::cmyInfo, &Panel::cmyInfoLim},
        {"the trade partner's list",
         [](Panel& p) {
             // SetType comes first because it empties the partner's offer. The offer must then go
             // through SetPartnerOffer, since the partner's list takes no input before it has been
             // handed over that way.
             p.SetType(PanelType::Trade);
             std::vector<std::shared_ptr<Item>> offer;
             for (int i = 0; i < 8; ++i) {
                 auto item = std::make_shared<Item>();
                 item->template_ = std::make_shared<ItemTemplate>();
                 item->quantity = 1;
                 offer.push_back(item);
             }
             p.SetPartnerOffer(offer, 0);
         },
         true, false, &Panel::cmyInfoTo, &Panel::cmyInfo, &Panel::cmyInfoLim},
        {"the upgrade guide",
         [](Panel& p) {
             p.SetUpgradeType(0);
             p.SetType(PanelType::Upgrade);
             p.SetUpgradeInfos(std::vector<std::u16string>(20, u"- Một dòng hướng dẫn"));
         },
         true, false, &Panel::cmyInfoTo, &Panel::cmyInfo, &Panel::cmyInfoLim},
    };
    const std::vector<Field> targets = {&Panel::cmyTo, &Panel::cmxTo, &Panel::cmyInfoTo, &Panel::cmxInfoTo};
    // The partner strip's buttons.
    WriteButton("MainImages/Panels/btn_cmd_mini", kMiniW, kMiniH, 0x3A5A8AFFu);
    // The caches are emptied after the button picture is written, so that a lookup made earlier
    // does not hide the new file.
    PictureCache::ResetForTests();
    engine::Resources::Reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new panel, so that all four targets start at 0 as the check below
        // demands.
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
        Player::me->itemsBag.assign(20, nullptr);
        c.open(*panel);
        panel->Show();
        panel->Paint(g);  // the tabs that measure their content as they paint set the limit here
        Panel& p = *panel;
        const int limit = p.*c.limit;
        // With a limit of 0 the target would always return to 0, and the checks at the far end
        // would prove nothing.
        ASSERT_GT(limit, 0) << "the content must be longer than its rectangle";
        for (Field t : targets) ASSERT_EQ(p.*t, 0);
        const int left = c.info ? p.xScrollInfo : p.xScroll, top = c.info ? p.yScrollInfo : p.yScroll;
        const int width = c.info ? p.wScrollInfo : p.wScroll, height = c.info ? p.hScrollInfo : p.hScroll;
        // The press is made in the middle of the rectangle, which leaves room on each side for the
        // short moves.
        const int x0 = left + width / 2, y0 = top + height / 2;
        // The pointer d pixels along the drag's axis from the press point.
        const auto moveTo = [&](int d) {
            GameCanvas::PointerMove(c.horizontal ? x0 + d : x0, c.horizontal ? y0 : y0 + d);
            p.Update();
        };
        const auto release = [&](int d) {
            GameCanvas::PointerReleased(c.horizontal ? x0 + d : x0, c.horizontal ? y0 : y0 + d);
            engine::Clock::Advance(60);
            // The offset eases towards the target by halves, so it needs several updates to
            // arrive. Thirty cover the longest way back in these cases.
            for (int i = 0; i < 30; ++i) p.Update();
        };
        // The targets that the drag must leave alone. They are compared with their values from
        // before the press, to catch a drag that moves two lists at once.
        const auto others = [&] {
            std::vector<int> values;
            for (Field t : targets)
                if (t != c.target) values.push_back(p.*t);
            return values;
        };
        const std::vector<int> still = others();

        GameCanvas::PointerClicked(x0, y0);
        // Exactly one of the two drag flags may be set, the one of the rectangle that was pressed.
        ASSERT_EQ(p.isPointerDownInScroll, !c.info);
        ASSERT_EQ(p.isPointerDownInScrollInfo, c.info);
        // Back (up or left) by 60: the content goes the finger's way.
        moveTo(-60);
        // Moving back by 60 raises the target by 60. The distance is measured from the press
        // point, so the next move, to 50 on the other side, gives -50.
        EXPECT_EQ(p.*c.target, 60);
        // Then forward past the start: left there while the press lasts.
        moveTo(50);
        EXPECT_EQ(p.*c.target, -50);
        p.Update();
        EXPECT_EQ(p.*c.target, -50);
        EXPECT_EQ(others(), still);
        // Released 50 pixels from the press: a drag, which taps no row.
        release(50);
        EXPECT_EQ(p.*c.target, 0);
        EXPECT_EQ(p.*c.offset, 0);

        // Past the end: brought back to the limit once released.
        GameCanvas::PointerClicked(x0, y0);
        // The pointer may leave the rectangle on the way and the drag still goes on. For the enemy
        // list it travels 347 + 40 = 387 pixels up from the middle of a view only 530 high.
        moveTo(-(limit + 40));
        EXPECT_EQ(p.*c.target, limit + 40);
        EXPECT_EQ(others(), still);
        release(-(limit + 40));
        EXPECT_EQ(p.*c.target, limit);
        EXPECT_EQ(p.*c.offset, limit);
        EXPECT_EQ(others(), still);
    }
}

// Each step covers half the remaining gap, rounded down but at least 1. From 75 to 100 the gap is
// 25, so the step is 12 and the value 87. The minimum of 1 lets the value arrive at all: from 99
// half of 1 would be 0. Having arrived, it stays.
TEST(PanelEasing, HalfTheRemainingDistanceEitherWayAtLeastOnePixel) {
    struct Case {
        int from, to;
        std::vector<int> steps;
    };
    const std::vector<Case> cases = {
        {0, 100, {50, 75, 87, 93, 96, 98, 99, 100, 100}},
        {100, 0, {50, 25, 13, 7, 4, 2, 1, 0, 0}},
        {-3, 0, {-2, -1, 0}},
        {5, 4, {4, 4}},
        {0, -100, {-50, -75, -87, -93, -96, -98, -99, -100}},
    };
    for (const Case& c : cases) {
        int value = c.from;
        std::vector<int> steps;
        // Each result is fed back in as the next start, as the panel does from one update to the
        // next.
        for (size_t i = 0; i < c.steps.size(); ++i) steps.push_back(value = Panel::EaseToward(value, c.to));
        EXPECT_EQ(steps, c.steps) << c.from << " -> " << c.to;
    }
    // The gap here is 4,000,000,000, which does not fit a 32-bit int. Half of it added to the
    // start gives 0, so the function must not take the difference in int.
    EXPECT_EQ(Panel::EaseToward(-2'000'000'000, 2'000'000'000), 0);
    EXPECT_EQ(Panel::ClampScroll(-5, 10), 0);
    EXPECT_EQ(Panel::ClampScroll(15, 10), 10);
    // A limit of 0 means the content fits, and any offset is then brought back to 0.
    EXPECT_EQ(Panel::ClampScroll(15, 0), 0);
}

TEST_F(PanelInputTest, TheWheelMovesTheTargets20PixelsAUnitWithinTheLimits) {
    struct Case {
        int cmyLim, cmxLim, cmyTo, cmxTo, a;
        int wantY, wantX;
    };
    // A positive amount scrolls back: 100 - 3 * 20 = 40. Going past an end stops there, so 30 - 60
    // gives 0 and 340 + 20 gives 347. One wheel drives both axes, and an axis with limit 0 stays
    // where it is.
    for (const Case& c : {Case{347, 0, 100, 0, 3, 40, 0}, Case{347, 0, 30, 0, 3, 0, 0},
                          Case{347, 0, 340, 0, -1, 347, 0}, Case{0, 0, 0, 0, -5, 0, 0},
                          Case{347, 200, 100, 100, -2, 140, 140}, Case{347, 0, 100, 0, 0, 100, 0}}) {
        panel->cmyLim = c.cmyLim;
        panel->cmxLim = c.cmxLim;
        panel->cmyTo = c.cmyTo;
        panel->cmxTo = c.cmxTo;
        GameCanvas::PointerScroll(c.a);
        EXPECT_EQ(panel->cmyTo, c.wantY) << c.a;
        EXPECT_EQ(panel->cmxTo, c.wantX) << c.a;
    }
    // While the pop-up shows, the wheel scrolls its text instead.
    panel->tabInfo->ShowInfo(u"t", u"n0x", -1, 0, 0, {});
    // The short text leaves the pop-up nothing to scroll, so a limit is set by hand. One unit then
    // moves its target to 20, while the list's target of 50 under it must not change.
    panel->tabInfo->cmyLim = 100;
    panel->cmyTo = 50;
    GameCanvas::PointerScroll(-1);
    EXPECT_EQ(panel->cmyTo, 50);
    EXPECT_EQ(panel->tabInfo->cmyTo, 20);
}

// A row of a list that holds its own row class.
template <class Row>
std::shared_ptr<Row> ListRow() {
    // The row starts without a listener. The routing test puts its own in once the row has been
    // handed to the panel.
    return std::make_shared<Row>(nullptr, 0, 0);
}

// Which list of each type takes its input, and how the point is moved for it: not at all for
// fixed buttons, by the vertical offset for list rows, by the horizontal offsets for the skill
// row and the partner strip.
TEST_F(PanelTest, EachTypeRoutesInputToItsOwnRowsWithTheirOffset) {
    // The shift names the offset to take off the target's place to find the point to tap. Screen
    // means the target is hit where it stands, and None means that a tap right on it must perform
    // nothing.
    enum Shift { Screen, List, InfoList, SkillRow, Strip, None };
    using Place = std::function<std::shared_ptr<Command>(Panel&)>;
    // Returns the very object that went into the list, so moving it afterwards moves what the
    // panel will test the point against.
    const auto add = [](auto& list, auto row) {
        list.push_back(row);
        return std::shared_ptr<Command>(row);
    };
    // A row handed to the panel through the operation its message uses.
    const auto handedOver = [](auto row, auto hand) {
        hand(row);
        return std::shared_ptr<Command>(row);
    };
    const auto item = [] { return std::make_shared<Item>(); };
    const auto cell = [] { return std::make_shared<ItemPanel>(); };
    const auto mini = [] { return std::make_shared<CmdMini>(u"x", nullptr, 0); };
    const auto message = [] { return std::make_shared<CmdMessage>(nullptr, 0, nullptr, u"x"); };
    const auto slot = [] { return std::make_shared<CmdSkill>(); };
    struct Case {
        int type;
        const char* what;
        Place place;
        Shift shift;
    };
    // Each entry puts one target into the panel and hands it back. The entries with None put a row
    // into a list that another type or mode shows, to prove that a row merely being there does not
    // make it take input.
    const std::vector<Case> cases = {
        {0, "bag sub-tab", [](Panel& p) { return std::shared_ptr<Command>(p.cmdBox); }, Screen},
        {PanelType::Inventory, "bag cell", [&](Panel& p) { return add(p.items, cell()); }, List},
        {PanelType::Inventory, "equipment cell", [&](Panel& p) { return p.itemsBody[3] = cell(), std::shared_ptr<Command>(p.itemsBody[3]); }, Screen},
        {PanelType::Skill, "skill", [&](Panel& p) { return add(p.skills, slot()); }, SkillRow},
        {PanelType::Skill, "potential",
         [](Panel& p) {
             // The laid-out buttons would cover the test's point: only the target stays on screen.
             for (const auto& button : p.cmdPotentials) button->x = button->y = -1000;
             return p.cmdPotentials[2];
         },
         Screen},
        {PanelType::Upgrade, "upgrade button", [](Panel& p) { return std::shared_ptr<Command>(p.CmdUpgrade()); }, Screen},
        {PanelType::Upgrade, "material", [&](Panel& p) { return add(p.itemsUpgrade, cell()); }, List},
        {PanelType::Upgrade, "item cell", [](Panel& p) { return std::shared_ptr<Command>(p.itemUpgrade); }, Screen},
        {PanelType::Upgrade, "next-level cell", [](Panel& p) { return std::shared_ptr<Command>(p.itemNextUpgrade); }, Screen},
        {PanelType::Upgrade, "no item cell in mode 2",
         [](Panel& p) {
             // The cell object exists in every mode, but in mode 2 the panel must not offer it the
             // tap. The entry after this one checks the same for the next-level cell in mode 1.
             p.SetUpgradeType(2);
             return std::shared_ptr<Command>(p.itemUpgrade);
         },
         None},
        {PanelType::Upgrade, "no next-level cell in mode 1",
         [](Panel& p) {
             p.SetUpgradeType(1);
             return std::shared_ptr<Command>(p.itemNextUpgrade);
         },
         None},
        {PanelType::Shop, "shop item", [&](Panel& p) { return handedOver(item(), [&](auto r) { p.OpenShop(p.TypeShop(), {{u"page", {r}}}, std::nullopt); }); }, List},
        {PanelType::Task, "nothing on the task tab", [&](Panel& p) { return handedOver(ListRow<CmdArea>(), [&](auto r) { p.ShowAreas({r}); p.SetType(PanelType::Task); }); }, None},
        {PanelType::Area, "area", [&](Panel& p) { return handedOver(ListRow<CmdArea>(), [&](auto r) { p.ShowAreas({r}); }); }, List},
        {PanelType::Friend, "friend button", [&](Panel& p) { return add(p.cmdFriends, mini()); }, Screen},
        {PanelType::Friend, "friend", [&](Panel& p) { return handedOver(std::make_shared<CmdFriend>(), [&](auto r) { p.ShowFriends({r}); }); }, List},
        {PanelType::Enemy, "enemy", [&](Panel& p) { return handedOver(std::make_shared<CmdFriend>(), [&](auto r) { p.ShowEnemies({r}); }); }, List},
        {PanelType::Top, "ranking", [&](Panel& p) { return handedOver(ListRow<CmdTop>(), [&](auto r) { p.ShowTops({r}); }); }, List},
        {PanelType::MapSpaceship, "destination", [&](Panel& p) { return handedOver(ListRow<CmdMap>(), [&](auto r) { p.ShowDestinations({r}, -1); }); }, List},
        {PanelType::Achievement, "achievement", [&](Panel& p) { return handedOver(ListRow<CmdAchievement>(), [&](auto r) { p.ShowAchievements({r}); }); }, List},
        {PanelType::Notification, "nothing on notifications", [&](Panel& p) { return handedOver(std::make_shared<CmdFriend>(), [&](auto r) { p.ShowFriends({r}); p.SetType(PanelType::Notification); }); }, None},
        {PanelType::Team, "team button", [&](Panel& p) { return add(p.cmdTeams, mini()); }, Screen},
        {PanelType::Team, "team found", [&](Panel& p) { return handedOver(std::make_shared<CmdTeam>(), [&](auto r) { p.SetTeams({r}); }); }, List},
        {PanelType::Team, "own team's member",
         [&](Panel&) {
             // Once the player has a team, the list shows its members instead of the teams found,
             // so the member is the one to receive the tap.
             Player::me->team = std::make_shared<Team>();
             return add(Player::me->team->members, std::make_shared<CmdTeamMember>());
         },
         List},
        {PanelType::ChatGlobal, "world chat", [&](Panel& p) { return add(PanelTestPeer::ChatGlobals(p), message()); }, List},
        {PanelType::ChatClan, "clan chat", [&](Panel& p) { return add(PanelTestPeer::ChatClans(p), message()); }, List},
        {PanelType::ChatTeam, "team chat", [&](Panel& p) { return add(PanelTestPeer::ChatTeams(p), message()); }, List},
        {PanelType::ChatTeam, "not the world chat on the team chat", [&](Panel& p) { return add(PanelTestPeer::ChatGlobals(p), message()); }, None},
        {PanelType::ChatPlayer, "partner", [&](Panel& p) {
             auto chat = std::make_shared<CmdPlayerMessage>(nullptr, 0, std::make_shared<Player>());
             p.cmdChatPlayers = {chat};
             return std::shared_ptr<Command>(chat);
         }, Strip},
        {PanelType::ChatPlayer, "private message", [&](Panel& p) {
             auto chat = std::make_shared<CmdPlayerMessage>(nullptr, 0, std::make_shared<Player>());
             p.cmdChatPlayers = {chat};
             // The messages belong to the partner that indexSelect points at. With -1, as SetType
             // leaves it, no conversation would be selected.
             p.indexSelect = 0;
             return add(chat->messages, message());
         }, List},
        {PanelType::Trade, "own offer", [&](Panel& p) {
             auto offered = item();
             p.AddTradeItem(offered);
             return std::shared_ptr<Command>(offered);
         }, List},
        {PanelType::Trade, "partner's offer", [&](Panel& p) {
             auto offered = item();
             // Handing the offer over also marks the partner as locked, and only then does the
             // list take input. The next entry fills the same list through the test peer, without
             // the lock, and expects nothing.
             p.SetPartnerOffer({offered}, 0);
             return std::shared_ptr<Command>(offered);
         }, InfoList},
        {PanelType::Trade, "no partner's offer before the partner locks",
         [&](Panel& p) { return add(PanelTestPeer::ItemsPlayerTrade(p), item()); }, None},
        {PanelType::Trade, "coin button", [](Panel& p) { return p.cmdAddCoin; }, Screen},
        {PanelType::ClanInfo, "clan button", [&](Panel& p) { return add(p.cmdClans, mini()); }, Screen},
        {PanelType::ClanMember, "clan member",
         [&](Panel&) {
             Player::me->clan = std::make_shared<Clan>();
             return add(Player::me->clan->members, std::make_shared<CmdClanMember>());
         },
         List},
        {PanelType::ViewPlayer, "viewed equipment", [&](Panel& p) { return p.itemsBody[0] = cell(), std::shared_ptr<Command>(p.itemsBody[0]); }, Screen},
        {PanelType::Setting, "setting", [&](Panel& p) { p.cmdSettings.clear(); return add(p.cmdSettings, std::make_shared<CmdSetting>(nullptr, 0, 0, u"x")); }, List},
        {PanelType::Flag, "flag", [&](Panel& p) { p.cmdFlags.clear(); return add(p.cmdFlags, std::make_shared<CmdFlag>(nullptr, 0, 0)); }, List},
        {PanelType::ChatServer, "nothing on server notices", [&](Panel& p) { return add(PanelTestPeer::ChatServers(p), message()); }, None},
        {PanelType::MiniGame, "mini game", [&](Panel& p) { return handedOver(ListRow<CmdPlayerMiniGame>(), [&](auto r) { p.ShowMiniGames({r}); }); }, List},
        {PanelType::Disciple, "disciple sub-tab", [](Panel& p) { return std::shared_ptr<Command>(p.cmdTabDisciples[1]); }, Screen},
        {PanelType::Disciple, "disciple equipment", [&](Panel& p) { return p.itemsBody[5] = cell(), std::shared_ptr<Command>(p.itemsBody[5]); }, Screen},
        {PanelType::Disciple, "disciple skill", [&](Panel& p) { p.indexTabDisciple = 1; return add(p.skills, slot()); }, SkillRow},
        {PanelType::Disciple, "no skill on the disciple's status", [&](Panel& p) { p.indexTabDisciple = 2; return add(p.skills, slot()); }, None},
        {PanelType::Reward, "reward", [&](Panel& p) { return handedOver(item(), [&](auto r) { p.ShowRewards({r}); }); }, List},
        {PanelType::Gift, "gift", [&](Panel& p) { return handedOver(ListRow<CmdGift>(), [&](auto r) { p.ShowGifts(0, {r}); }); }, List},
        {PanelType::PlayerInMap, "player in the map", [&](Panel& p) { return add(p.cmdPlayerInMaps, std::make_shared<CmdPlayerInMap>(nullptr, 0, nullptr, 0, 0, nullptr)); }, List},
        {PanelType::SettingFocus, "target filter", [&](Panel& p) { p.cmdSettingFocus.clear(); return add(p.cmdSettingFocus, std::make_shared<CmdSettingFocus>(nullptr, 0, 0, u"x")); }, List},
        {PanelType::Pet, "pet equipment", [&](Panel& p) { return p.itemsBody[0] = cell(), std::shared_ptr<Command>(p.itemsBody[0]); }, Screen},
    };
    for (const Case& c : cases) {
        // A new player each time, because some entries give it a team or a clan that would change
        // what later ones show.
        Player::me = std::make_shared<Player>();
        Player::disciple = c.type == PanelType::Disciple ? std::make_shared<Player>() : nullptr;
        Panel fresh(ScreenManager::instance);
        // The canvas sends its input to the screen manager's panel, so the local one is put there.
        // The empty deleter keeps the shared pointer from destroying an object that lives on the
        // stack.
        ScreenManager::instance->panel = std::shared_ptr<Panel>(&fresh, [](Panel*) {});
        // The shop type needs a page to show, and the other types are not affected by it.
        fresh.OpenShop(fresh.TypeShop(), {{u"page", {}}}, std::nullopt);
        fresh.SetType(c.type);
        fresh.Show();
        fresh.indexTabDisciple = 0;
        // The target is placed after SetType, since that call rebuilds and lays out the lists. Its
        // box is then set by hand, away from whatever the layout chose.
        const std::shared_ptr<Command> target = c.place(fresh);
        target->x = 500;
        target->y = 400;
        target->w = target->h = 40;
        target->isShow = true;
        target->actionListener = &listener;
        target->actionId = 99;
        fresh.cmy = fresh.cmyTo = 100;
        fresh.cmx = fresh.cmxTo = 70;
        fresh.cmxInfo = fresh.cmxInfoTo = 80;
        fresh.cmyInfo = fresh.cmyInfoTo = 60;
        int px = 510, py = 410;
        // For a list the tap goes to y 310. Adding the offset of 100 gives 410, which is inside
        // the box from 400 to 440.
        if (c.shift == List) py -= 100;
        if (c.shift == InfoList) py -= 60;
        if (c.shift == SkillRow) px -= 70;
        if (c.shift == Strip) px -= 80;
        listener.calls.clear();
        Tap(px, py);
        // Exactly one call is expected, so a target that two branches both offer the tap to would
        // fail as well.
        EXPECT_EQ(listener.calls.size(), c.shift == None ? 0u : 1u) << "type " << c.type << ": " << c.what;
        // Unshifted, a moved row is missed.
        if (c.shift == List || c.shift == InfoList || c.shift == SkillRow || c.shift == Strip) {
            listener.calls.clear();
            // Tapped at its unscrolled place, a list row is tested at y 510, 70 below its box. A
            // panel that forgot the offset would hit it here.
            Tap(510, 410);
            EXPECT_TRUE(listener.calls.empty()) << "type " << c.type << ": " << c.what << " unshifted";
        }
        // The manager must let go of the local panel before the loop body ends and destroys it.
        ScreenManager::instance->panel = panel;
    }
}

TEST_F(PanelTest, OnTheBagACellTakesOnlyAPressThatBeganInsideTheGrid) {
    panel->SetType(PanelType::Inventory);
    panel->Show();
    // The bag tab's own layout comes with its family; a cell placed below the grid stands in
    // for a scrolled-off one whose shifted box still covers the point.
    auto cell = std::make_shared<ItemPanel>(&listener, 3, 0);
    cell->x = panel->xScroll + 10;
    cell->y = panel->yScroll + panel->hScroll + 20;
    panel->items = {cell};
    Tap(cell->x + 5, cell->y + 5);
    EXPECT_TRUE(listener.calls.empty());
    // Scrolled by 40, the cell's point moves from 25 below the grid's lower edge to 15 above it.
    // The press now begins inside the grid, and the same cell takes it.
    panel->cmy = panel->cmyTo = 40;
    Tap(cell->x + 5, cell->y + 5 - 40);
    EXPECT_EQ(listener.calls.size(), 1u);
    // Equipment cells need no grid.
    panel->itemsBody[0] = std::make_shared<ItemPanel>(&listener, 5, 0);
    panel->itemsBody[0]->x = 600;
    panel->itemsBody[0]->y = 700;
    Tap(610, 710);
    EXPECT_EQ(listener.calls.size(), 2u);
}

TEST_F(PanelTest, OnAChatTabAPressNoRowTookFocusesTheChatInput) {
    for (int type : {PanelType::ChatGlobal, PanelType::ChatClan, PanelType::ChatTeam, PanelType::ChatPlayer}) {
        panel->SetType(type);
        panel->Show();
        // The input field and the send button are set by hand, far apart: the field covers x 10 to
        // 210 and the button starts at 500. The tap at (20, 20) can so only mean the field.
        panel->textChat->x = 10;
        panel->textChat->y = 10;
        panel->textChat->w = 200;
        panel->textChat->h = 50;
        panel->cmdChat->x = 500;
        panel->cmdChat->y = 10;
        // The focus is cleared in every round, since the field keeps it from the type before.
        panel->textChat->isFocus = false;
        // The button takes this press itself, so the field must not gain the focus from it.
        Tap(panel->cmdChat->x + 2, panel->cmdChat->y + 2);
        EXPECT_FALSE(panel->textChat->isFocus) << type;
        Tap(20, 20);
        EXPECT_TRUE(panel->textChat->isFocus) << type;
    }
    // The field keeps its box here, but on a tab that is no chat the same tap has to leave it
    // alone.
    panel->SetType(PanelType::Area);
    panel->textChat->isFocus = false;
    Tap(20, 20);
    EXPECT_FALSE(panel->textChat->isFocus);
}

TEST_F(PanelTest, KeysGoToTheOverlayFirstAndAnOpenInputKeepsThem) {
    panel->SetType(PanelType::Inventory);
    panel->Show();
    auto cell = std::make_shared<ItemPanel>(&listener, 3, 0);
    panel->items = {cell};
    // F1 with nothing selected does nothing; with a cell selected it taps that cell.
    GameCanvas::KeyPress(MyKeyMap::F1);
    EXPECT_TRUE(listener.calls.empty());
    // F1 acts through the selection, which must be a valid index into the list on show. SetType
    // leaves it at -1.
    panel->indexSelect = 0;
    GameCanvas::KeyPress(MyKeyMap::F1);
    EXPECT_EQ(listener.calls.size(), 1u);
    // Not on the box, nor past the list's end.
    panel->isShowBag = false;
    // With the bag hidden the selection refers to the box, so the bag's cell with the same index
    // must not be used.
    GameCanvas::KeyPress(MyKeyMap::F1);
    panel->isShowBag = true;
    // The list has one cell, so index 1 is just past its end.
    panel->indexSelect = 1;
    GameCanvas::KeyPress(MyKeyMap::F1);
    EXPECT_EQ(listener.calls.size(), 1u);

    // With the quantity input open, F1 types into it and opens nothing under it.
    panel->indexSelect = 0;
    panel->chatTxtField->StartChatNumber(u"n", u"Số lượng", 4);
    GameCanvas::KeyPress(MyKeyMap::F1);
    EXPECT_EQ(listener.calls.size(), 1u);
    // The digit arrives in the input's own text, which shows that the keys are sent there and not
    // merely swallowed.
    GameCanvas::KeyPress('7');
    EXPECT_EQ(panel->chatTxtField->textField->GetText(), u"7");
    GameCanvas::KeyPress(MyKeyMap::F2);
    EXPECT_FALSE(panel->chatTxtField->isShow);

    // The pop-up takes F1 for its leftmost button and F2 to close.
    auto right = std::make_shared<Command>();
    right->actionListener = &listener;
    right->actionId = 70;
    auto left = std::make_shared<Command>();
    left->actionListener = &listener;
    left->actionId = 71;
    // The buttons are given rightmost first, so the leftmost one is the last in the list, and F1
    // has to reach action 71.
    panel->tabInfo->ShowInfo(u"t", u"n0x", -1, 0, 0, {right, left});
    GameCanvas::KeyPress(MyKeyMap::F1);
    ASSERT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(listener.calls[1].actionId, 71);
    GameCanvas::KeyPress(MyKeyMap::F2);
    EXPECT_FALSE(panel->tabInfo->isShow);
}

// ---- Objects held while their list is replaced. ----

TEST_F(PanelTest, APopUpButtonActsOnItsItemAfterTheBagWasReplaced) {
    constexpr int kItemAction = -88;
    Player::me = std::make_shared<Player>();
    auto item = std::make_shared<Item>();
    item->template_ = std::make_shared<ItemTemplate>();
    // This flag earns the item its use button. The bag view then offers two, putting it in the box
    // first and using it second.
    item->template_->isMaster = true;
    // The item lies in slot 1 but carries index 7. The request below holds the 7, so it is built
    // from the item itself and not from its place in the bag.
    item->indexUI = 7;
    Player::me->itemsBag = {nullptr, item};
    panel->SetType(PanelType::Inventory);
    panel->Show();
    // GetCmdActionItems boxes the item in every button it makes, and those shared pointers are
    // what keep it alive once the bag has dropped it.
    panel->tabInfo->ShowInfo(u"Áo", u"n0x", -1, 0, 0, panel->GetCmdActionItems(item, Panel::VIEW_ITEM_BAG));
    ASSERT_EQ(panel->tabInfo->commands.size(), 2u);
    const auto use = panel->tabInfo->commands[1];
    ASSERT_EQ(use->caption, u"Sử dụng");
    // A bag message replaces every slot; the pop-up's button still holds the item it showed.
    Player::me->itemsBag = {std::make_shared<Item>()};
    // The test lets go of its own reference as well, so from here on the item exists only through
    // what the pop-up holds.
    item.reset();
    Tap(use->x + 3, use->y + 3);
    // The command number is followed by the payload bytes 0 and 7, the last being the index of the
    // item that was shown. Nothing of the bag's new item is sent.
    EXPECT_EQ(Requests(), (std::vector<std::vector<int>>{{kItemAction, 0, 7}}));
    EXPECT_FALSE(panel->tabInfo->isShow);
}

TEST_F(PanelTest, ABoxedIndexIsCheckedAgainstTheListWhenUsed) {
    panel->SetType(PanelType::PlayerInMap);
    // A tab button made for a longer strip acts on nothing once the strip is shorter.
    for (const ActionObject& stale : {ActionObject(2), ActionObject(-1), ActionObject(), ActionObject(std::shared_ptr<Item>())}) {
        // The strip has two tabs, so 2 is just past its end. The others are a negative index, an
        // empty object and one that holds an item pointer where a number belongs. Perform has to
        // check the kind as well as the range.
        panel->Perform(PanelAction::SelectTab, stale);
        EXPECT_EQ(panel->tabIndex, 0);
        EXPECT_EQ(panel->type, PanelType::PlayerInMap);
    }
    // An item action without an item sends nothing.
    panel->Perform(PanelAction::UseItem, ActionObject(3));
    // One action got a number where it needs an item and the other got nothing. Either way no
    // request may be queued.
    panel->Perform(PanelAction::PutInBox, ActionObject());
    EXPECT_TRUE(Sent().empty());
}

// ---- Pop-up buttons by view kind. ----

TEST_F(PanelTest, TheItemPopUpCarriesTheButtonsOfItsViewKind) {
    using Buttons = std::vector<std::pair<std::u16string, int>>;
    // Besides the kind, the result depends on the item's template flags, its quantity and status,
    // the shop type, the highlighted tab and whether bag or box is shown. All of these are set
    // before the buttons are asked for.
    struct Case {
        int kind;
        bool master, disciple, pet;
        int quantity;
        int typeShop;
        bool ownSalesTab, bagShown;
        int status;
        Buttons buttons;  // rightmost first
    };
    // In the bag the first row has every flag and a quantity of 5 and gets five buttons, while the
    // second keeps only the master flag and gets two. Kind 6 buys with action 29, or with 27 in
    // shop type 1, where the own-sales tab offers 28 instead and status 1 changes its caption.
    // Kinds 15 and -1 get no buttons.
    const std::vector<Case> cases = {
        {0, true, true, true, 5, 0, false, true, 0,
         {{u"Cất rương", 9}, {u"SD cho pet", 88}, {u"SD cho đệ", 79}, {u"SD nhiều", 90}, {u"Sử dụng", 6}}},
        {0, true, false, false, 1, 0, false, true, 0, {{u"Cất rương", 9}, {u"Sử dụng", 6}}},
        {0, false, false, false, 1, 0, false, true, 0, {{u"Cất rương", 9}}},
        {1, false, false, false, 1, 0, false, true, 0, {{u"Tháo ra", 8}}},
        {2, false, false, false, 1, 0, false, true, 0, {{u"Lấy ra", 10}}},
        {3, false, false, false, 1, 0, false, true, 0, {{u"Chọn", 25}}},
        {4, false, false, false, 1, 0, false, true, 0, {{u"Lấy ra", 22}}},
        {5, false, false, false, 1, 0, false, true, 0, {{u"Lấy ra", 24}}},
        {6, false, false, false, 1, 0, false, true, 0, {{u"Mua", 29}}},
        {6, false, false, false, 1, 2, false, true, 0, {{u"Mua", 29}}},
        {6, false, false, false, 1, 1, false, true, 0, {{u"Mua", 27}}},
        {6, false, false, false, 1, 1, true, true, 1, {{u"Nhận xu", 28}}},
        {6, false, false, false, 1, 1, true, true, 0, {{u"Lấy về", 28}}},
        {7, false, false, false, 1, 0, false, true, 0, {{u"Bán", 30}}},
        {7, false, false, false, 1, 1, false, true, 0, {{u"Bán", 31}}},
        {7, false, false, false, 1, 1, false, false, 0, {{u"Lấy ra", 10}}},
        {8, false, false, false, 1, 0, false, true, 0, {{u"Chọn", 56}}},
        {9, false, false, false, 1, 0, false, true, 0, {{u"Lấy ra", 57}}},
        {10, false, false, false, 1, 0, false, true, 0, {{u"Đóng", 58}}},
        {11, false, false, false, 1, 0, false, true, 0, {{u"Đóng", 58}}},
        {12, false, false, false, 1, 0, false, true, 0, {{u"Tháo ra", 78}}},
        {13, false, false, false, 1, 0, false, true, 0, {{u"Nhận", 80}}},
        {14, false, false, false, 1, 0, false, true, 0, {{u"Tháo ra", 89}}},
        {15, false, false, false, 1, 0, false, true, 0, {}},
        {-1, false, false, false, 1, 0, false, true, 0, {}},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<Item>();
        item->template_ = std::make_shared<ItemTemplate>();
        item->template_->isMaster = c.master;
        item->template_->isDisciple = c.disciple;
        item->template_->isPet = c.pet;
        item->quantity = c.quantity;
        item->status = c.status;
        // Pages a, b, then the bag: "b" is the market's own-sales tab.
        panel->OpenShop(c.typeShop, {{u"a", {}}, {u"b", {}}}, std::nullopt);
        // The tab is chosen after OpenShop, since opening the shop builds the strip this index
        // refers to.
        panel->tabIndex = c.ownSalesTab ? 1 : 0;
        panel->isShowBag = c.bagShown;
        Buttons got;
        for (const auto& b : panel->GetCmdActionItems(item, c.kind)) {
            got.emplace_back(b->caption, b->actionId);
            // The button carries the item and not its slot number. That is why it still acts on
            // the right item after the bag has been replaced.
            EXPECT_EQ(std::get<std::shared_ptr<Item>>(b->_object), item);
            EXPECT_EQ(b->actionListener, panel.get());
        }
        EXPECT_EQ(got, c.buttons) << "kind " << c.kind << " shop " << c.typeShop;
    }
}

// ---- Paint. ----

TEST_F(PanelTest, UnreadTabsBlinkByTheirTypeWithTheGameTick) {
    struct Case {
        int type;
        std::function<void(Panel&)> unread;
        int litTab;  // index of the blinking tab in the strip
    };
    // The light belongs to the tab whose type has the unread message, wherever the strip puts it.
    // Team chat is the second tab both in the team panel and in the chat strip, and clan chat is
    // the third in the clan panel.
    const std::vector<Case> cases = {
        {13, [](Panel& p) { p.AddChatTeam(Said(p), true); }, 1},  // the team panel's "Tin nhắn" (team chat)
        {PanelType::ClanInfo, [](Panel& p) { p.AddChatClan(Said(p), true); }, 2},  // the clan panel's "Tin nhắn" (clan chat)
        {PanelType::ChatGlobal, [](Panel& p) { p.AddChatTeam(Said(p), true); }, 1},
        {PanelType::ChatGlobal,
         [](Panel& p) {
             // A private message is marked on the partner's own entry through isNew. It lights the
             // fourth tab of the chat strip, which stands for all partners together.
             auto chat = std::make_shared<CmdPlayerMessage>(nullptr, 0, std::make_shared<Player>());
             chat->isNew = true;
             p.cmdChatPlayers = {chat};
         },
         3},
    };
    for (const Case& c : cases) {
        Panel fresh(ScreenManager::instance);
        fresh.SetType(c.type);
        c.unread(fresh);
        EXPECT_TRUE(fresh.IsNewMessage());
        // The ticks sit on the edges of the 30-tick cycle: 14 is the last lit one, 15 the first
        // dark, 29 the last dark, and 30 starts over.
        for (int tick : {0, 14, 15, 29, 30}) {
            GameCanvas::gameTick = tick;
            backend.ClearRecord();
            fresh.Paint(g);
            const auto lights = DrawsOfWidth(kLightW);
            const bool lit = tick % 30 <= 14;
            ASSERT_EQ(lights.size(), lit ? 1u : 0u) << c.type << " tick " << tick;
            if (!lit) continue;
            const TabPanel& tab = *fresh.tabs[c.litTab];
            // The centres may differ by one pixel, because halving an odd width or height in
            // integers drops the remainder.
            EXPECT_NEAR(lights[0].dst.x + lights[0].dst.w / 2, tab.x + tab.w / 2, 1);
            EXPECT_NEAR(lights[0].dst.y + lights[0].dst.h / 2, tab.y + tab.h / 2, 1);
        }
    }
    // The tick is still 30 from the loop, which is in the lit half. A light missing here therefore
    // means that there is no unread message, not that the blink is in its dark phase.
    Panel quiet(ScreenManager::instance);
    quiet.SetType(PanelType::ChatGlobal);
    EXPECT_FALSE(quiet.IsNewMessage());
    backend.ClearRecord();
    quiet.Paint(g);
    EXPECT_TRUE(DrawsOfWidth(kLightW).empty());
}

TEST_F(PanelTest, TheScrollThumbStaysOnItsTrack) {
    // The thumb takes the visible share of the track, 100 * 200 / 400 = 50 pixels. It starts yView
    // * 100 / 400 below the track's top, so 100 gives 75. An offset of 300 would give 125 and run
    // off the track, so it is held at 100, and -80 is held at 50.
    struct Case {
        int hMax, hView, yView;
        int thumbTop, thumbHeight;
    };
    engine::SoftwareRenderer pixels(40, 200);
    // This check needs real pixels, because the recording backend keeps only a list of draws. The
    // drawing therefore goes to a small software renderer for the length of the test.
    engine::Renderer::SetCurrent(&pixels);
    // A 100-pixel track at (10, 50) showing 200 of 400 pixels.
    for (const Case& c : {Case{400, 200, 0, 50, 50}, Case{400, 200, 100, 75, 50}, Case{400, 200, 200, 100, 50},
                          Case{400, 200, 300, 100, 50}, Case{400, 200, -80, 50, 50}}) {
        pixels.Clear({0, 0, 0, 255});
        Panel::PaintScroll(g, 10, 50, 1, 100, c.hMax, c.hView, c.yView);
        // The thumb overhangs the track by a pixel on each side: column 9 shows it alone.
        int top = -1, bottom = -1;
        // The first match fixes the top and each later one moves the bottom, so the height counts
        // both end rows. Were the thumb not drawn, both would stay at -1 and the checks would
        // fail.
        for (int y = 0; y < 200; ++y)
            if (pixels.ReadPixel(9, y) == 0x3AD2F8FFu) {
                if (top < 0) top = y;
                bottom = y;
            }
        EXPECT_EQ(top, c.thumbTop) << c.yView;
        EXPECT_EQ(bottom - top + 1, c.thumbHeight) << c.yView;
        // A row of the track that the thumb leaves free: the last one, 149, while the thumb is at
        // the top, and otherwise the first, 50.
        const int uncovered = top == 50 ? 149 : 50;
        EXPECT_EQ(pixels.ReadPixel(10, uncovered), 0xFFFFFFFFu) << "the white track shows beside the thumb";
    }
    // The software renderer is a local object, so the current renderer has to be pointed back at
    // the fixture's before it is destroyed.
    engine::Renderer::SetCurrent(&backend);
}

}  // namespace
