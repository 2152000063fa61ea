// The lists family: each message read exactly to its end and applied (the count widths and the
// row orders that differ between lists), every truncated copy failing cleanly with its tab left
// unopened, and the upgrade texts' short message.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Commands/CmdArea.h"
#include "Commands/CmdGift.h"
#include "Commands/CmdMini.h"
#include "Commands/CmdPlayerMiniGame.h"
#include "Commands/CmdTop.h"
#include "Commons/Utils.h"
#include "ControllerFixture.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Items/ItemTemplate.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "TableFill.h"
#include "WireBuilder.h"

namespace {

// Sends list, panel-order and dragon messages through the dispatcher and compares the panel and
// the game screen with what the payload said. One table of rows serves both whole messages and
// truncated copies; the other tests cover the upgrade tab, refused panel types, an unknown reward
// template and an empty message. The panel, the screen and TabPanel::tabUpgrade carry state from
// one message to the next, so the tests put known values there before a message whose effect
// depends on them.
class ControllerListsTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ItemManager::ResetForTests();
        auto t = std::make_shared<ItemTemplate>();
        t->id = 7;
        t->name = u"Hạt sen";
        // The reward and spin payloads name template 7, so it must be in place before they are
        // handled. Id 99 is not filled here, which is what makes it the unknown template of the
        // reward test further down.
        fill::ItemTemplate(7, t);
        Player::me = std::make_shared<Player>();
        Player::me->id = 1;
    }
    void TearDown() override {
        ItemManager::ResetForTests();
        ControllerFixture::TearDown();
    }
    static GameScreen& Screen() { return *ScreenManager::instance->gameScreen; }
};

// One row of the table. build writes the payload, check runs once after the whole message, and
// checkCut runs after each truncated copy if it is set. The row's command and openType also decide
// whether a cut copy may leave the panel open.
struct WireCase {
    const char* name;
    int command;
    std::function<void(wire::Builder&)> build;
    std::function<void()> check;
    int openType;  // the tab a well-formed message opens and a cut one never does; -1 for none
    std::function<void()> checkCut = nullptr;  // what a cut copy leaves, beyond the tab
};

// Each row starts from the same state twice over: first the whole payload, which must leave 0
// bytes unread and pass its check, then one copy per truncation, which must not open the row's
// tab. The upgrade order is the exception.
TEST_F(ControllerListsTest, EachMessageIsReadToItsEndAndCutCopiesFailCleanly) {
    Panel& panel = ThePanel();
    const std::vector<WireCase> cases = {
        {"AREA_LIST", -85,
         [](wire::Builder& b) { b.b(2).b(0).b(20).b(5).b(1).boolean(false).b(1).b(20).b(20).b(3).boolean(true); },
         [&] {
             // A failing ASSERT returns from this lambda alone. It protects the indexing below it,
             // while the loop in the test body carries on with the next row.
             ASSERT_EQ(panel.Areas().size(), 2u);
             const CmdArea& a = *panel.Areas()[1];
             EXPECT_EQ(a.areaId, 1);
             EXPECT_EQ(a.maxPlayer, 20);
             EXPECT_EQ(a.numPlayer, 20);
             EXPECT_EQ(a.numTeam, 3);
             EXPECT_TRUE(a.isColorRed);
             EXPECT_EQ(a.actionId, PanelAction::AreaRow);
             EXPECT_EQ(std::get<int>(a._object), 1);
             // In the second area the maximum and the player count are both 20, so reading them in
             // the wrong order would go unnoticed there. The first area, with 20 and 5, tells the
             // two fields apart.
             EXPECT_EQ(panel.Areas()[0]->numPlayer, 5);
         },
         6},
        {"AREA_LIST, none", -85, [](wire::Builder& b) { b.b(0); }, [&] { EXPECT_TRUE(panel.Areas().empty()); }, 6},
        {"TOP_LIST: description before online", -38,
         [](wire::Builder& b) {
             b.b(2).i(40).u(u"Mây").b(1).u(u"Sức mạnh 9").boolean(true).i(41).u(u"Gió").b(2).u(u"Hạng hai").boolean(false);
         },
         [&] {
             ASSERT_EQ(panel.Tops().size(), 2u);
             const CmdTop& t = *panel.Tops()[0];
             // topId is the position in the list, 0 here, while the id 40 from the wire belongs to
             // the player. The row's object is the position too: 1 for the second row, whose
             // player is 41.
             EXPECT_EQ(t.topId, 0);
             EXPECT_EQ(t.player->id, 40);
             EXPECT_EQ(t.player->name, u"Mây");
             EXPECT_EQ(t.player->gender, 1);
             EXPECT_EQ(t.description, u"Sức mạnh 9");
             EXPECT_TRUE(t.isOnline);
             EXPECT_EQ(t.actionId, PanelAction::TopRow);
             EXPECT_EQ(std::get<int>(panel.Tops()[1]->_object), 1);
             EXPECT_FALSE(panel.Tops()[1]->isOnline);
         },
         9},
        {"MINI_GAME: a 16-bit count, online before description", -29,
         [](wire::Builder& b) { b.s(2).i(500).u(u"Chủ").b(0).boolean(true).u(u"Oẳn tù tì").i(501).u(u"Khách").b(2).boolean(false).u(u"Xúc xắc"); },
         [&] {
             ASSERT_EQ(panel.CmdPlayerMiniGames().size(), 2u);
             const CmdPlayerMiniGame& m = *panel.CmdPlayerMiniGames()[1];
             EXPECT_EQ(m.id, 1);
             EXPECT_EQ(std::get<int>(m._object), 501) << "the host's id, not the position";
             EXPECT_EQ(m.player->id, 501);
             EXPECT_EQ(m.player->name, u"Khách");
             EXPECT_FALSE(m.isOnline);
             EXPECT_EQ(m.description, u"Xúc xắc");
             EXPECT_TRUE(panel.CmdPlayerMiniGames()[0]->isOnline);
             EXPECT_EQ(m.actionId, PanelAction::MiniGameRow);
         },
         25},
        {"REWARD: a 16-bit count", -24,
         [](wire::Builder& b) { b.s(2).s(7).i(3).u(u"Sự kiện").u(u"Quà").u(u"7 ngày").s(7).i(1).u(u"A").u(u"B").u(u"C"); },
         [&] {
             ASSERT_EQ(panel.ItemsReward().size(), 2u);
             const Item& r = *panel.ItemsReward()[0];
             EXPECT_EQ(r.template_->id, 7);
             EXPECT_EQ(r.quantity, 3);
             EXPECT_EQ(r.strFrom, u"Sự kiện");
             EXPECT_EQ(r.strInfo, u"Quà");
             EXPECT_EQ(r.strExpiry, u"7 ngày");
             // The second reward cell gets its position, 1, as indexUI. Both cells use template 7,
             // so the position and the quantities 3 and 1 are what distinguish them.
             EXPECT_EQ(panel.ItemsReward()[1]->indexUI, 1);
             EXPECT_EQ(panel.ItemsReward()[1]->actionId, PanelAction::RewardCell);
         },
         27},
        {"MISSION: rows numbered from 1, objects from 0", -23,
         [](wire::Builder& b) { b.b(4).b(3).u(u"Một").u(u"a").b(0).u(u"Hai").u(u"b").b(1).u(u"Ba").u(u"c").b(2); },
         [&] {
             // The leading 4 is the type of the whole list and the 3 after it the number of gifts.
             // Each gift then brings its own type, sent as 0, 1, 2, so it can be compared with the
             // loop index.
             EXPECT_EQ(panel.GiftType(), 4);
             ASSERT_EQ(panel.Gifts().size(), 3u);
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(panel.Gifts()[i]->index, i + 1);
                 EXPECT_EQ(std::get<int>(panel.Gifts()[i]->_object), i);
                 EXPECT_EQ(panel.Gifts()[i]->type, i);
                 EXPECT_EQ(panel.Gifts()[i]->actionId, PanelAction::GiftRow);
             }
             EXPECT_EQ(panel.Gifts()[2]->name, u"Ba");
             EXPECT_EQ(panel.Gifts()[2]->description, u"c");
         },
         28},
        {"PANEL_GENERIC, a type", -27, [](wire::Builder& b) { b.b(12); }, [] {}, 12},
        {"PANEL_GENERIC 2, the upgrade texts", -27,
         [](wire::Builder& b) { b.b(2).u(u"Nâng cấp").u(u"Nâng").b(1).b(2).u(u"dòng 1").u(u"dòng 2"); },
         [&] {
             EXPECT_EQ(TabPanel::tabUpgrade->name, u"Nâng cấp");
             EXPECT_EQ(panel.CmdUpgrade()->caption, u"Nâng");
             EXPECT_EQ(panel.TypeUpgrade(), 1);
             EXPECT_EQ(panel.InfosUpgrade(), (std::vector<std::u16string>{u"dòng 1", u"dòng 2"}));
         },
         2},
        {"ITEM_SPIN", -51, [](wire::Builder& b) { b.b(2).s(7).i(5).s(7).i(9); },
         [&] {
             // The show repeats the list behind itself; the items read lead it.
             ASSERT_GE(Screen().itemSpins.size(), 2u);
             EXPECT_EQ(Screen().itemSpins[0]->template_->id, 7);
             EXPECT_EQ(Screen().itemSpins[1]->quantity, 9);
             EXPECT_TRUE(Screen().isPaintItemSpin) << "the show started";
         },
         -1, [&] { EXPECT_FALSE(Screen().isPaintItemSpin); }},
        {"CALL_DRAGON 0, the call", -30, [](wire::Builder& b) { b.b(0).s(21).s(3).s(400).s(300); },
         [&] {
             EXPECT_EQ(Screen().mapDragon, 21);
             EXPECT_EQ(Screen().areaDragon, 3);
             EXPECT_EQ(Screen().xS, 400);
             // The height sent is 300 but 100 is stored, while x stays at the 400 sent: yS is an
             // adjusted value and not the raw field.
             EXPECT_EQ(Screen().yS, 100);
             EXPECT_TRUE(Screen().isPaintCombine);
         },
         -1, [&] { EXPECT_FALSE(Screen().isPaintCombine); }},
        {"CALL_DRAGON 1, the end", -30, [](wire::Builder& b) { b.b(1); },
         [&] {
             EXPECT_EQ(Screen().mapDragon, -1);
             EXPECT_FALSE(Screen().isShowDragon);
         },
         -1},
        {"CALL_DRAGON 2 reads nothing more and changes nothing", -30, [](wire::Builder& b) { b.b(2); },
         [&] {
             // 8 is the value that fresh() puts in before each message. It is still there, so this
             // sub-command wrote nothing, whereas sub-command 1 replaced it with -1.
             EXPECT_EQ(Screen().mapDragon, 8);
             EXPECT_FALSE(Screen().isPaintCombine);
         },
         -1},
        {"SHOW_MARK", -21, [](wire::Builder& b) { b.boolean(true); }, [&] { EXPECT_TRUE(Screen().isHideMark); }, -1},
        {"SAVE_AREA", -20, [](wire::Builder& b) { b.boolean(true); },
         [&] { EXPECT_TRUE(Screen().isSaveMapAutoPlay); }, -1},
    };
    // tabUpgrade is shared by the whole process and the upgrade row renames it, so its name is
    // kept here and put back after the loop.
    const std::u16string upgradeName = TabPanel::tabUpgrade->name;
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        wire::Builder b;
        c.build(b);
        const auto payload = b.Bytes();
        const auto fresh = [&] {
            panel.Close();
            // Without going back to the inventory type, a tab opened by the previous message could
            // satisfy the next row's type check.
            panel.SetType(PanelType::Inventory);
            Screen().isHideMark = Screen().isSaveMapAutoPlay = false;
            Screen().isPaintItemSpin = Screen().isPaintCombine = false;
            Screen().itemSpins.clear();
            Screen().mapDragon = 8;
        };
        fresh();
        EXPECT_EQ(Handle(c.command, payload), 0) << "read to its end";
        c.check();
        if (c.openType >= 0) {
            EXPECT_EQ(panel.type, c.openType);
            EXPECT_TRUE(panel.isShow);
        }
        // The upgrade order opens its tab even when its texts are cut short, keeping what it read,
        // so its cut copies are left out of the closed-panel check. The plain order for type 12
        // shares the command but not the exception.
        const bool alwaysOpens = c.command == -27 && c.openType == 2;
        for (const auto& cut : wire::Truncations(payload)) {
            fresh();
            // LogLines is used here for its capture: the failures that the cut copies log stay out
            // of the test output, and the returned lines are dropped.
            LogLines([&] { Handle(c.command, cut); });
            if (c.openType >= 0 && !alwaysOpens) { EXPECT_FALSE(panel.isShow) << "cut at " << cut.size(); }
            if (c.checkCut) c.checkCut();
        }
    }
    TabPanel::tabUpgrade->name = upgradeName;
}

// The panel order and the own character's update (sub-command 37) open the upgrade tab with the
// same texts, read the same way.
TEST_F(ControllerListsTest, AShortUpgradeMessageOpensTheTabWithWhatItRead) {
    Panel& panel = ThePanel();
    const std::u16string upgradeName = TabPanel::tabUpgrade->name;
    const std::u16string caption = panel.CmdUpgrade()->caption;
    const auto guide = panel.InfosUpgrade();
    wire::Builder full;
    full.b(2).u(u"Ép sao").u(u"Ép").b(3).b(2).u(u"một").u(u"hai");
    const auto payload = full.Bytes();
    struct Cut {
        size_t keep;  // bytes of the payload sent
        std::u16string name, caption;
        int typeUpgrade;
        std::vector<std::u16string> lines;
    };
    // The shorter prefixes are built with the same calls as the full payload, so their sizes fall
    // exactly between two fields without anyone counting the encoded bytes of accented text.
    wire::Builder upToType;
    upToType.b(2).u(u"Ép sao").u(u"Ép").b(3);
    wire::Builder upToFirstLine;
    upToFirstLine.b(2).u(u"Ép sao").u(u"Ép").b(3).b(2).u(u"một");
    // The first cut keeps the panel type alone, so name, caption, type 0 and guide lines all stay.
    // The second ends before the line count and leaves the guide. The third announces 2 lines but
    // carries one, and that one replaces the guide.
    const std::vector<Cut> cuts = {
        {1, upgradeName, caption, 0, guide},
        {upToType.Bytes().size(), u"Ép sao", u"Ép", 3, guide},
        {upToFirstLine.Bytes().size(), u"Ép sao", u"Ép", 3, {u"một"}},
        {payload.size(), u"Ép sao", u"Ép", 3, {u"một", u"hai"}},
    };
    struct Road {
        const char* what;
        int command;
        std::vector<int8_t> before;  // what the message carries ahead of the panel's type
    };
    for (const Road& road : {Road{"panel order", -27, {}}, Road{"own update", -109, {37}}})
        for (const Cut& c : cuts) {
            SCOPED_TRACE(std::string(road.what) + ", " + std::to_string(c.keep) + " bytes");
            // Each cut expects the old value for whatever it does not carry, so the four upgrade
            // values are put back before every message. Otherwise the name read by one cut would
            // pass for the kept name of the next.
            TabPanel::tabUpgrade->name = upgradeName;
            panel.SetUpgradeCaption(caption);
            panel.SetUpgradeType(0);
            panel.SetUpgradeInfos(guide);
            panel.Close();
            std::vector<int8_t> message = road.before;
            message.insert(message.end(), payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(c.keep));
            Handle(road.command, message);
            EXPECT_TRUE(panel.isShow);
            EXPECT_EQ(panel.type, PanelType::Upgrade);
            EXPECT_EQ(TabPanel::tabUpgrade->name, c.name);
            EXPECT_EQ(panel.CmdUpgrade()->caption, c.caption);
            EXPECT_EQ(panel.TypeUpgrade(), c.typeUpgrade);
            EXPECT_EQ(panel.InfosUpgrade(), c.lines);
        }
    TabPanel::tabUpgrade->name = upgradeName;
}

TEST_F(ControllerListsTest, PanelOrdersCloseOrRefuseWithoutReadingMore) {
    Panel& panel = ThePanel();
    panel.SetType(PanelType::Inventory);
    panel.Show();
    // The byte 5 after the -1 is there to be left over: 1 unread byte shows that the handler
    // stopped once it knew the panel had to close.
    EXPECT_EQ(Handle(-27, wire::Builder().b(-1).b(5).Bytes()), 1) << "closing reads nothing more";
    EXPECT_FALSE(panel.isShow);
    for (int type : {32, 100, -2}) {
        SCOPED_TRACE(type);
        LogLines([&] { Handle(-27, wire::Builder().b(type).Bytes()); });
        EXPECT_FALSE(panel.isShow) << "a type the panel does not have opens nothing";
        // The refused type is not stored either. The panel keeps Inventory, so showing it later
        // still brings up a tab that exists.
        EXPECT_EQ(panel.type, PanelType::Inventory);
    }
}

TEST_F(ControllerListsTest, AnUnknownRewardTemplateKeepsTheRowsReadAndOpensNothing) {
    Panel& panel = ThePanel();
    wire::Builder b;
    // Two complete rows: the first uses the filled template 7, the second the missing 99. The
    // second fails at its template, after the first has already joined the list, and before the
    // tab would open.
    b.s(2).s(7).i(1).u(u"a").u(u"b").u(u"c").s(99).i(1).u(u"a").u(u"b").u(u"c");
    LogLines([&] { Handle(-24, b.Bytes()); });
    EXPECT_EQ(panel.ItemsReward().size(), 1u);
    EXPECT_FALSE(panel.isShow);
}

TEST_F(ControllerListsTest, Empty34ChangesNothing) {
    Panel& panel = ThePanel();
    panel.SetType(PanelType::Inventory);
    EXPECT_EQ(Handle(-34, {}), 0);
    EXPECT_FALSE(panel.isShow);
    EXPECT_EQ(panel.type, PanelType::Inventory);
}

}  // namespace
