// The lists family: each message read exactly to its end and applied (the count widths and the
// row orders that differ between lists), every truncated copy failing cleanly with its tab left
// unopened, the upgrade texts' short message, and the whole dispatcher table run once.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <set>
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

class ControllerListsTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ItemManager::ResetForTests();
        auto t = std::make_shared<ItemTemplate>();
        t->id = 7;
        t->name = u"Hạt sen";
        fill::ItemTemplate(7, t);
        Player::me = std::make_shared<Player>();
        Player::me->id = 1;
    }
    void TearDown() override {
        ItemManager::ResetForTests();
        ControllerFixture::TearDown();
    }
    static Panel& ThePanel() { return *ScreenManager::instance->panel; }
    static GameScreen& Screen() { return *ScreenManager::instance->gameScreen; }
    static int Handle(int command, const std::vector<int8_t>& payload) {
        auto msg = std::make_shared<Message>(static_cast<int8_t>(command), payload);
        TheController().OnMessage(msg);
        return msg->dis ? msg->dis->Available() : 0;
    }
};

struct WireCase {
    const char* name;
    int command;
    std::function<void(wire::Builder&)> build;
    std::function<void()> check;
    int openType;  // the tab a well-formed message opens and a cut one never does; -1 for none
    std::function<void()> checkCut = nullptr;  // what a cut copy leaves, beyond the tab
};

TEST_F(ControllerListsTest, EachMessageIsReadToItsEndAndCutCopiesFailCleanly) {
    Panel& panel = ThePanel();
    const std::vector<WireCase> cases = {
        {"AREA_LIST", -85,
         [](wire::Builder& b) { b.b(2).b(0).b(20).b(5).b(1).boolean(false).b(1).b(20).b(20).b(3).boolean(true); },
         [&] {
             ASSERT_EQ(panel.areas.size(), 2u);
             const CmdArea& a = *panel.areas[1];
             EXPECT_EQ(a.areaId, 1);
             EXPECT_EQ(a.maxPlayer, 20);
             EXPECT_EQ(a.numPlayer, 20);
             EXPECT_EQ(a.numTeam, 3);
             EXPECT_TRUE(a.isColorRed);
             EXPECT_EQ(a.actionId, 32);
             EXPECT_EQ(std::any_cast<int>(a._object), 1);
             EXPECT_EQ(panel.areas[0]->numPlayer, 5);
         },
         6},
        {"AREA_LIST, none", -85, [](wire::Builder& b) { b.b(0); }, [&] { EXPECT_TRUE(panel.areas.empty()); }, 6},
        {"TOP_LIST: description before online", -38,
         [](wire::Builder& b) {
             b.b(2).i(40).u(u"Mây").b(1).u(u"Sức mạnh 9").boolean(true).i(41).u(u"Gió").b(2).u(u"Hạng hai").boolean(false);
         },
         [&] {
             ASSERT_EQ(panel.tops.size(), 2u);
             const CmdTop& t = *panel.tops[0];
             EXPECT_EQ(t.topId, 0);
             EXPECT_EQ(t.player->id, 40);
             EXPECT_EQ(t.player->name, u"Mây");
             EXPECT_EQ(t.player->gender, 1);
             EXPECT_EQ(t.description, u"Sức mạnh 9");
             EXPECT_TRUE(t.isOnline);
             EXPECT_EQ(t.actionId, 38);
             EXPECT_EQ(std::any_cast<int>(panel.tops[1]->_object), 1);
             EXPECT_FALSE(panel.tops[1]->isOnline);
         },
         9},
        {"MINI_GAME: a 16-bit count, online before description", -29,
         [](wire::Builder& b) { b.s(2).i(500).u(u"Chủ").b(0).boolean(true).u(u"Oẳn tù tì").i(501).u(u"Khách").b(2).boolean(false).u(u"Xúc xắc"); },
         [&] {
             ASSERT_EQ(panel.cmdPlayerMiniGames.size(), 2u);
             const CmdPlayerMiniGame& m = *panel.cmdPlayerMiniGames[1];
             EXPECT_EQ(m.id, 1);
             EXPECT_EQ(std::any_cast<int>(m._object), 501) << "the host's id, not the position";
             EXPECT_EQ(m.player->id, 501);
             EXPECT_EQ(m.player->name, u"Khách");
             EXPECT_FALSE(m.isOnline);
             EXPECT_EQ(m.description, u"Xúc xắc");
             EXPECT_TRUE(panel.cmdPlayerMiniGames[0]->isOnline);
             EXPECT_EQ(m.actionId, 75);
         },
         25},
        {"REWARD: a 16-bit count", -24,
         [](wire::Builder& b) { b.s(2).s(7).i(3).u(u"Sự kiện").u(u"Quà").u(u"7 ngày").s(7).i(1).u(u"A").u(u"B").u(u"C"); },
         [&] {
             ASSERT_EQ(panel.itemsReward.size(), 2u);
             const Item& r = *panel.itemsReward[0];
             EXPECT_EQ(r.template_->id, 7);
             EXPECT_EQ(r.quantity, 3);
             EXPECT_EQ(r.strFrom, u"Sự kiện");
             EXPECT_EQ(r.strInfo, u"Quà");
             EXPECT_EQ(r.strExpiry, u"7 ngày");
             EXPECT_EQ(panel.itemsReward[1]->indexUI, 1);
             EXPECT_EQ(panel.itemsReward[1]->actionId, 81);
         },
         27},
        {"MISSION: rows numbered from 1, objects from 0", -23,
         [](wire::Builder& b) { b.b(4).b(3).u(u"Một").u(u"a").b(0).u(u"Hai").u(u"b").b(1).u(u"Ba").u(u"c").b(2); },
         [&] {
             EXPECT_EQ(panel.giftType, 4);
             ASSERT_EQ(panel.gifts.size(), 3u);
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(panel.gifts[i]->index, i + 1);
                 EXPECT_EQ(std::any_cast<int>(panel.gifts[i]->_object), i);
                 EXPECT_EQ(panel.gifts[i]->type, i);
                 EXPECT_EQ(panel.gifts[i]->actionId, 83);
             }
             EXPECT_EQ(panel.gifts[2]->name, u"Ba");
             EXPECT_EQ(panel.gifts[2]->description, u"c");
         },
         28},
        {"PANEL_GENERIC, a type", -27, [](wire::Builder& b) { b.b(12); }, [] {}, 12},
        {"PANEL_GENERIC 2, the upgrade texts", -27,
         [](wire::Builder& b) { b.b(2).u(u"Nâng cấp").u(u"Nâng").b(1).b(2).u(u"dòng 1").u(u"dòng 2"); },
         [&] {
             EXPECT_EQ(TabPanel::tabUpgrade->name, u"Nâng cấp");
             EXPECT_EQ(panel.cmdUpgrade->caption, u"Nâng");
             EXPECT_EQ(panel.typeUpgrade, 1);
             EXPECT_EQ(panel.infosUpgrade, (std::vector<std::u16string>{u"dòng 1", u"dòng 2"}));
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
             EXPECT_EQ(Screen().mapDragon, 8);
             EXPECT_FALSE(Screen().isPaintCombine);
         },
         -1},
        {"SHOW_MARK", -21, [](wire::Builder& b) { b.boolean(true); }, [&] { EXPECT_TRUE(Screen().isHideMark); }, -1},
        {"SAVE_AREA", -20, [](wire::Builder& b) { b.boolean(true); },
         [&] { EXPECT_TRUE(Screen().isSaveMapAutoPlay); }, -1},
    };
    const std::u16string upgradeName = TabPanel::tabUpgrade->name;
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        wire::Builder b;
        c.build(b);
        const auto payload = b.Bytes();
        const auto fresh = [&] {
            panel.Close();
            panel.SetType(0);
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
        const bool alwaysOpens = c.command == -27 && c.openType == 2;
        for (const auto& cut : wire::Truncations(payload)) {
            fresh();
            LogLines([&] { Handle(c.command, cut); });
            if (c.openType >= 0 && !alwaysOpens) { EXPECT_FALSE(panel.isShow) << "cut at " << cut.size(); }
            if (c.checkCut) c.checkCut();
        }
    }
    TabPanel::tabUpgrade->name = upgradeName;
}

TEST_F(ControllerListsTest, AShortUpgradeMessageOpensTheTabWithWhatItRead) {
    Panel& panel = ThePanel();
    const std::u16string upgradeName = TabPanel::tabUpgrade->name;
    const std::u16string caption = panel.cmdUpgrade->caption;
    const auto guide = panel.infosUpgrade;
    wire::Builder full;
    full.b(2).u(u"Ép sao").u(u"Ép").b(3).b(2).u(u"một").u(u"hai");
    const auto payload = full.Bytes();
    struct Cut {
        size_t keep;  // bytes of the payload sent
        std::u16string name, caption;
        int typeUpgrade;
        std::vector<std::u16string> lines;
    };
    wire::Builder upToType;
    upToType.b(2).u(u"Ép sao").u(u"Ép").b(3);
    wire::Builder upToFirstLine;
    upToFirstLine.b(2).u(u"Ép sao").u(u"Ép").b(3).b(2).u(u"một");
    const std::vector<Cut> cuts = {
        {1, upgradeName, caption, 0, guide},
        {upToType.Bytes().size(), u"Ép sao", u"Ép", 3, guide},
        {upToFirstLine.Bytes().size(), u"Ép sao", u"Ép", 3, {u"một"}},
        {payload.size(), u"Ép sao", u"Ép", 3, {u"một", u"hai"}},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.keep);
        TabPanel::tabUpgrade->name = upgradeName;
        panel.cmdUpgrade->caption = caption;
        panel.typeUpgrade = 0;
        panel.infosUpgrade = guide;
        panel.Close();
        Handle(-27, std::vector<int8_t>(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(c.keep)));
        EXPECT_TRUE(panel.isShow);
        EXPECT_EQ(panel.type, 2);
        EXPECT_EQ(TabPanel::tabUpgrade->name, c.name);
        EXPECT_EQ(panel.cmdUpgrade->caption, c.caption);
        EXPECT_EQ(panel.typeUpgrade, c.typeUpgrade);
        EXPECT_EQ(panel.infosUpgrade, c.lines);
    }
    TabPanel::tabUpgrade->name = upgradeName;
}

TEST_F(ControllerListsTest, PanelOrdersCloseOrRefuseWithoutReadingMore) {
    Panel& panel = ThePanel();
    panel.SetType(0);
    panel.Show();
    EXPECT_EQ(Handle(-27, wire::Builder().b(-1).b(5).Bytes()), 1) << "closing reads nothing more";
    EXPECT_FALSE(panel.isShow);
    for (int type : {32, 100, -2}) {
        SCOPED_TRACE(type);
        LogLines([&] { Handle(-27, wire::Builder().b(type).Bytes()); });
        EXPECT_FALSE(panel.isShow) << "a type the panel does not have opens nothing";
        EXPECT_EQ(panel.type, 0);
    }
}

TEST_F(ControllerListsTest, AnUnknownRewardTemplateKeepsTheRowsReadAndOpensNothing) {
    Panel& panel = ThePanel();
    wire::Builder b;
    b.s(2).s(7).i(1).u(u"a").u(u"b").u(u"c").s(99).i(1).u(u"a").u(u"b").u(u"c");
    LogLines([&] { Handle(-24, b.Bytes()); });
    EXPECT_EQ(panel.itemsReward.size(), 1u);
    EXPECT_FALSE(panel.isShow);
}

TEST_F(ControllerListsTest, Empty34ChangesNothing) {
    Panel& panel = ThePanel();
    panel.SetType(0);
    EXPECT_EQ(Handle(-34, {}), 0);
    EXPECT_FALSE(panel.isShow);
    EXPECT_EQ(panel.type, 0);
}

// Every command of the table sent once, well formed, to a game screen with a world in place:
// each runs its handler (no "not handled" line, no failure) and reads its payload to the end.
// Commands whose handlers are still to come are listed apart until they land.
TEST_F(ControllerListsTest, EveryCommandOfTheTableRunsItsHandler) {
    struct Row {
        int command;
        std::function<void(wire::Builder&)> build;
    };
    const std::vector<Row> rows = {
        {-85, [](wire::Builder& b) { b.b(1).b(0).b(10).b(1).b(0).boolean(false); }},
        {-82, [](wire::Builder& b) { b.b(0).b(1).u(u"Áo").s(0); }},
        {-55, [](wire::Builder& b) { b.b(2); }},
        {-44, [](wire::Builder& b) { b.b(0).i(-1); }},
        {-43, [](wire::Builder& b) { b.i(999); }},
        {-42, [](wire::Builder& b) { b.boolean(false); }},
        {-40, [](wire::Builder& b) { b.i(10); }},
        {-39, [](wire::Builder& b) { b.l(1000); }},
        {-38, [](wire::Builder& b) { b.b(1).i(3).u(u"Mây").b(0).u(u"x").boolean(true); }},
        {-34, [](wire::Builder&) {}},
        {-29, [](wire::Builder& b) { b.s(1).i(3).u(u"Mây").b(0).boolean(true).u(u"x"); }},
        {-27, [](wire::Builder& b) { b.b(-1); }},
        {-24, [](wire::Builder& b) { b.s(1).s(7).i(1).u(u"a").u(u"b").u(u"c"); }},
        {-23, [](wire::Builder& b) { b.b(0).b(1).u(u"a").u(u"b").b(0); }},
        {-21, [](wire::Builder& b) { b.boolean(false); }},
        {-20, [](wire::Builder& b) { b.boolean(false); }},
        {-51, [](wire::Builder& b) { b.b(1).s(7).i(1); }},
        {-30, [](wire::Builder& b) { b.b(1); }},
        {-109, [](wire::Builder& b) { b.b(2).l(100).l(50); }},
        {-26, [](wire::Builder& b) { b.b(0).boolean(true).i(9).u(u"Đệ tử").b(1); }},
        {-16, [](wire::Builder& b) { b.b(0).boolean(false); }},
        // Last: it leaves the game screen for character creation.
        {MessageName::START_CREATE_PLAYER_SCREEN, [](wire::Builder&) {}},
    };
    // Handled without a row here yet: the version, data-table and icon messages need a data set
    // of their own, a viewed player's sheet the look frames of a loaded world, and the chat,
    // notice and dialog messages (read to their end in ControllerChatTest) the map's players, and
    // the map information (ControllerMapTest) a map that would leave this screen; the living
    // map's messages are read to their end in ControllerLivingMapTest.
    const std::set<int> awaitingRows = {MessageName::VERSION_SOURCE, MessageName::UPDATE_DATA, -22, -50,
                                        MessageName::DIALOG_OK, -112, -111, -93, MessageName::NPC_CHAT, -87,
                                        -63, -62, -61, -57, -53, -52, -46, -33, -31,
                                        MessageName::MAP_INFO,
                                        MessageName::ADD_MONSTER, MessageName::REMOVE_MONSTER, MessageName::INFO_PLAYER,
                                        -116, -114, -107, -106, -105, -104, -101, -100, -99, -98, -96, -95, -94, -83,
                                        MessageName::ADD_ITEM_MAP, MessageName::REMOVE_ITEM_MAP, -79, -77, -73, -70,
                                        -69, -68, -67, -66, -65, -64, -60, -54, MessageName::ADD_NPC,
                                        MessageName::REMOVE_NPC, -45, -35, MessageName::UPDATE_CLAN_PART,
                                        MessageName::SET_POSITION_PLAYER, -25, -18, -17, -15};
    std::set<int> covered;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        wire::Builder b;
        row.build(b);
        int left = -1;
        const auto lines = LogLines([&] { left = Handle(row.command, b.Bytes()); });
        EXPECT_EQ(left, 0) << "read to its end";
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("not handled"), std::string::npos) << line;
            EXPECT_EQ(line.find("failed"), std::string::npos) << line;
        }
        covered.insert(row.command);
    }
    std::vector<std::string> missing;
    for (const auto& route : Controller::Routes()) {
        if (route.handler == &Controller::NotHandledYet) continue;
        if (!covered.count(route.command) && !awaitingRows.count(route.command)) missing.push_back(route.name);
    }
    Player::disciple.reset();
    EXPECT_TRUE(missing.empty()) << "handled commands without a row: " << missing.size() << " first "
                                 << (missing.empty() ? "" : missing.front());
}

}  // namespace
