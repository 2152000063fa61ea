// The friend and enemy tabs, the settings, PK-flag and target-filter tabs and the players-in-map
// tab: their grids from the row picture, the rows' texts and switches, what pressing a switch
// changes and stores, and a player leaving the map while the list shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Commands/CmdFlag.h"
#include "Commands/CmdFriend.h"
#include "Commands/CmdMini.h"
#include "Commands/CmdPlayerInMap.h"
#include "Commands/CmdSetting.h"
#include "Commons/Utils.h"
#include "Dialogs/InfoDlg.h"
#include "Entites/Player.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/Rms.h"
#include "Commons/Utf8.h"
#include "Models/Clan.h"
#include "Sounds/SoundManager.h"
#include "GraphicCustoms/TextCache.h"
#include "PanelFixture.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"

namespace {

using namespace panelpics;

constexpr int kOnW = 70, kOffW = 74, kSwitchH = 36;  // Panels/btn_on, btn_off (focus +1, click +2)

class PanelListTabsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        TextCache::SetEnabled(false);
        const std::string p = "MainImages/Panels/";
        WriteButton(p + "btn_on", kOnW, kSwitchH, 0x40C040FFu);
        WriteButton(p + "btn_off", kOffW, kSwitchH, 0x606060FFu);
        CmdSetting::ResetForTests();
        ScreenManager::Instance();
        ScreenManager::instance->gameScreen = std::make_shared<GameScreen>(ScreenManager::instance);
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
        Player::me->id = 100;
        SoundManager::ResetForTests();
        SoundManager::Init();
        GraphicManager::instance().Init();
    }
    void TearDown() override {
        Player::me.reset();
        TextCache::SetEnabled(true);
        SoundManager::ResetForTests();
        CmdSetting::ResetForTests();
        ScreenManager::instance->gameScreen.reset();
        PanelFixture::TearDown();
    }
    static GameScreen& Game() { return *ScreenManager::instance->gameScreen; }

    void PaintPanel() {
        backend.ClearRecord();
        MyGraphics g;
        try {
            panel->Paint(g);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the paint failed: " << e.what();
        }
    }
    // Which switch each row of the shown switch tab draws: true for on (checked against off too).
    // The list is painted at its top and scrolled to its end, so every row shows in one of them.
    std::vector<bool> Switches(int rows) {
        std::vector<Command*> boxes;
        for (const auto& row : panel->cmdSettings) boxes.push_back(row.get());
        if (panel->type == 30) {
            boxes.clear();
            for (const auto& row : panel->cmdSettingFocus) boxes.push_back(row.get());
        }
        std::vector<bool> lit(rows, false), dark(rows, false);
        for (int offset : {0, panel->cmyLim}) {
            panel->cmy = offset;
            PaintPanel();
            const auto drawnAt = [&](int width, int x, int y) {
                for (const auto& d : DrawsOfWidth(width))
                    if (std::lround(d.dst.x) == x && std::lround(d.dst.y) == y) return true;
                return false;
            };
            for (int i = 0; i < rows && i < static_cast<int>(boxes.size()); ++i) {
                const Command& row = *boxes[i];
                const int y = row.y + (row.h - kSwitchH) / 2 - offset;
                lit[i] = lit[i] || drawnAt(kOnW, row.x + row.w - kOnW - 15, y);
                dark[i] = dark[i] || drawnAt(kOffW, row.x + row.w - kOffW - 15, y);
            }
        }
        panel->cmy = 0;
        for (int i = 0; i < rows; ++i) EXPECT_NE(lit[i], dark[i]) << "row " << i << " draws exactly one switch";
        return lit;
    }
    static std::shared_ptr<Player> Someone(int id, const std::u16string& name, int gender = 1) {
        auto player = std::make_shared<Player>();
        player->id = id;
        player->name = name;
        player->gender = gender;
        return player;
    }

    std::shared_ptr<Panel> panel;
};

// Rows in two columns of the row picture's size, 7 pixels apart; the limit from the grid's lines.
void ExpectGrid(const Panel& panel, const std::vector<Command*>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->w, kShopW);
        EXPECT_EQ(rows[i]->h, kShopH);
        EXPECT_EQ(rows[i]->x, panel.xScroll + 7 + (i % 2 == 1 ? kShopW + 7 : 0));
        EXPECT_EQ(rows[i]->y, panel.yScroll + 7 + static_cast<int>(i / 2) * (kShopH + 7));
    }
    const int lines = static_cast<int>((rows.size() + 1) / 2);
    EXPECT_EQ(panel.cmyLim, std::max(0, lines * (kShopH + 7) - panel.hScroll + 7));
}

template <class Row>
std::vector<Command*> Raw(const std::vector<std::shared_ptr<Row>>& rows) {
    std::vector<Command*> out;
    for (const auto& row : rows) out.push_back(row.get());
    return out;
}

TEST_F(PanelListTabsTest, FriendsAndEnemiesInTwoColumns) {
    std::vector<std::shared_ptr<CmdFriend>> rows;
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<CmdFriend>(panel.get(), PanelAction::FriendRow, i);
        row->player = Someone(i + 1, u"Bạn " + Utf8::Decode(std::to_string(i)));
        row->player->power = 1500000;
        row->isOnline = i == 0;
        rows.push_back(row);
    }
    panel->ShowFriends(rows);
    ASSERT_EQ(panel->cmdFriends.size(), 1u);
    EXPECT_EQ(panel->cmdFriends[0]->caption, u"Thêm bạn");
    EXPECT_EQ(panel->cmdFriends[0]->actionId, PanelAction::FriendAdd);
    EXPECT_EQ(panel->hScroll, kFrameH - 70 - panel->cmdFriends[0]->h - 10);
    ExpectGrid(*panel, Raw(panel->Friends()));
    PaintPanel();
    const auto& row = *panel->Friends()[1];
    const int lineH = MyFont::text_white->GetHeight();
    const int top = row.y + (row.h - 2 * lineH - 5) / 2;
    EXPECT_TRUE(DrewTextAt(u"Bạn 1", row.x + 90, top));
    // The online friend's name is green, an offline one's white.
    const auto& online = *panel->Friends()[0];
    EXPECT_TRUE(DrewTextAt(u"Bạn 0", online.x + 90, top - row.y + online.y, MyFont::text_green));
    EXPECT_FALSE(DrewTextAt(u"Bạn 1", row.x + 90, top, MyFont::text_green));
    const std::u16string second = u"Lv" + Utils::NumberToString(Player::GetLevel(1500000)) + u": " +
                                  Utils::FormatNumber(1500000) + u" sm";
    EXPECT_TRUE(DrewTextAt(second, row.x + 90, top + lineH + 5));
    EXPECT_EQ(panel->cmdFriends[0]->x, panel->xScroll + panel->wScroll - panel->cmdFriends[0]->w);
    // A pressed row shifts right and uses the small fonts.
    panel->Friends()[1]->isClick = true;
    PaintPanel();
    const int miniH = MyFont::text_mini_white->GetHeight();
    EXPECT_TRUE(DrewTextAt(u"Bạn 1", row.x + 95, row.y + (row.h - 2 * miniH - 5) / 2, MyFont::text_mini_white));

    // The enemy tab has no button and keeps the full height; an empty one says so.
    panel->SetType(PanelType::Enemy);
    EXPECT_EQ(panel->hScroll, kFrameH - 70);
    PaintPanel();
    EXPECT_TRUE(DrewTextAt(u"Hiện không có kẻ thù nào", panel->xScroll + 15, panel->yScroll + 15));
    panel->ShowFriends({});
    PaintPanel();
    EXPECT_TRUE(DrewTextAt(u"Hiện không có bạn bè nào", panel->xScroll + 15, panel->yScroll + 15));
}

// The settings rows, their switches on a first run, what pressing each changes and stores, and
// the stored two read back after a restart.
TEST_F(PanelListTabsTest, SettingsShowTheLiveFlagsAndKeepTheStoredOnesAcrossARestart) {
    panel->SetType(PanelType::Setting);
    panel->Show();
    ASSERT_EQ(panel->cmdSettings.size(), 12u);
    EXPECT_EQ(panel->cmdSettings[0]->caption, u"Âm thanh");
    EXPECT_EQ(panel->cmdSettings[11]->caption, u"Tự động đăng nhập lại");
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(panel->cmdSettings[i]->actionId, PanelAction::SettingRow);
        EXPECT_EQ(std::get<int>(panel->cmdSettings[i]->_object), static_cast<int>(i));
    }
    ExpectGrid(*panel, Raw(panel->cmdSettings));
    // A first run: sound on, low graphics off, spin and aura on, both "avoid" rows on, the rest off.
    const std::vector<bool> firstRun = {true, false, true, false, true, false, false, false, false, true, true, false};
    EXPECT_EQ(Switches(12), firstRun);

    struct Case {
        int row;
        std::function<bool()> flag;
        const char* stored;  // the record it is kept in, or none
        bool asksServer;
    };
    GameScreen& game = Game();
    const std::vector<Case> cases = {
        {0, [] { return SoundManager::instance->isPlay; }, "isPlaySound", false},
        {1, [] { return GraphicManager::instance().isLowGraphic; }, "isLowGraphic", false},
        {2, [&] { return game.isShowSpin; }, nullptr, false},
        {3, [&] { return game.isHideMark; }, nullptr, true},
        {4, [&] { return game.isShowEffectPower; }, nullptr, false},
        {5, [&] { return game.isLockAction; }, nullptr, true},
        {6, [&] { return game.isAutoFindMob; }, nullptr, false},
        {7, [&] { return game.isSaveMapAutoPlay; }, nullptr, true},
        {8, [&] { return game.isAutoPick; }, nullptr, false},
        {9, [&] { return !game.isAttackTinhAnh; }, nullptr, false},
        {10, [&] { return !game.isAttackThuLinh; }, nullptr, false},
        {11, [&] { return game.isAutoLogin; }, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        session->Close();
        InfoDlg::Hide();
        const bool before = c.flag();
        panel->Perform(PanelAction::SettingRow, c.row);
        // The three the server owns change only when it answers; the request goes with a wait box.
        EXPECT_EQ(c.flag(), c.asksServer ? before : !before);
        EXPECT_EQ(session->PendingSends().size(), c.asksServer ? 1u : 0u);
        EXPECT_EQ(InfoDlg::IsLock(), c.asksServer);
        if (c.stored) { EXPECT_EQ(Rms::LoadInt(c.stored), c.flag() ? 1 : 0); }
        EXPECT_EQ(Switches(12)[c.row], c.flag());
    }
    // Sound pressed twice writes 0 and then 1.
    panel->Perform(PanelAction::SettingRow, 0);
    EXPECT_EQ(Rms::LoadInt("isPlaySound"), 1);
    panel->Perform(PanelAction::SettingRow, 0);
    EXPECT_EQ(Rms::LoadInt("isPlaySound"), 0);
    // A restart reads both back from the record store: sound off, low graphics on.
    SoundManager::ResetForTests();
    GraphicManager::ResetForTests();
    SoundManager::Init();
    GraphicManager::instance().Init();
    EXPECT_FALSE(SoundManager::instance->isPlay);
    EXPECT_TRUE(GraphicManager::instance().isLowGraphic);
    panel->SetType(PanelType::Setting);
    const auto after = Switches(12);
    EXPECT_FALSE(after[0]);
    EXPECT_TRUE(after[1]);
    // Values outside the table do nothing.
    session->Close();
    panel->Perform(PanelAction::SettingRow, 12);
    panel->Perform(PanelAction::SettingRow, -1);
    EXPECT_TRUE(session->PendingSends().empty());
}

TEST_F(PanelListTabsTest, TheFlagRowsAndTheTargetFilters) {
    panel->SetType(PanelType::Flag);
    ASSERT_EQ(panel->cmdFlags.size(), 10u);
    ExpectGrid(*panel, Raw(panel->cmdFlags));
    EXPECT_EQ(panel->cmdFlags[1]->name, u"Đồ sát");
    EXPECT_EQ(panel->cmdFlags[1]->description, u"Tăng 20% exp, xu khi đánh quái");
    EXPECT_EQ(panel->cmdFlags[9]->name, u"Cờ Lam");
    EXPECT_EQ(panel->cmdFlags[9]->actionId, PanelAction::FlagRow);
    PaintPanel();
    const auto& row = *panel->cmdFlags[2];
    const int lineH = MyFont::text_white->GetHeight();
    EXPECT_TRUE(DrewTextAt(u"Cờ đen", row.x + 15, row.y + (row.h - 2 * lineH - 5) / 2));
    panel->cmdFlags[2]->isClick = true;
    PaintPanel();
    const int miniH = MyFont::text_mini_white->GetHeight();
    EXPECT_TRUE(DrewTextAt(u"Cờ đen", row.x + 25, row.y + (row.h - 2 * miniH - 5) / 2, MyFont::text_mini_white));

    Player::isSelectItemMap = Player::isSelectNpc = Player::isSelectMonster = Player::isSelectPlayer = true;
    Player::isSelectEnemy = false;
    panel->SetType(PanelType::SettingFocus);
    ASSERT_EQ(panel->cmdSettingFocus.size(), 5u);
    EXPECT_EQ(panel->cmdSettingFocus[4]->caption, u"Chọn Đối thủ");
    ExpectGrid(*panel, Raw(panel->cmdSettingFocus));
    EXPECT_EQ(Switches(5), (std::vector<bool>{true, true, true, true, false}));
    panel->Perform(PanelAction::SettingFocusRow, 1);
    panel->Perform(PanelAction::SettingFocusRow, 4);
    panel->Perform(PanelAction::SettingFocusRow, 5);
    EXPECT_FALSE(Player::isSelectNpc);
    EXPECT_TRUE(Player::isSelectEnemy);
    EXPECT_EQ(Switches(5), (std::vector<bool>{true, false, true, true, true}));
    Player::isSelectNpc = true;
    Player::isSelectEnemy = false;
}

// The players of the map, numbered, with clan and mark; the mark's icon is looked up only where
// the flag table has one. A player who leaves while the list shows draws as an empty row.
TEST_F(PanelListTabsTest, PlayersInTheMapAndOneLeavingWhileShown) {
    std::vector<std::shared_ptr<Player>> players;
    for (int i = 0; i < 5; ++i) {
        players.push_back(Someone(10 + i, u"Người " + Utf8::Decode(std::to_string(i + 1)), i % 3));
        players.back()->level = 20 + i;
    }
    players[0]->clan = std::make_shared<Clan>();
    players[0]->clan->name = u"Rồng Xanh";
    Game().players = players;
    panel->SetType(PanelType::PlayerInMap);
    panel->Show();
    ASSERT_EQ(panel->cmdPlayerInMaps.size(), 5u);
    ExpectGrid(*panel, Raw(panel->cmdPlayerInMaps));
    EXPECT_EQ(panel->cmdPlayerInMaps[4]->actionId, PanelAction::PlayerInMapRow);
    EXPECT_EQ(std::get<int>(panel->cmdPlayerInMaps[4]->_object), 14);
    PaintPanel();
    const int lineH = MyFont::text_white->GetHeight();
    const auto& fifth = *panel->cmdPlayerInMaps[4];
    const int top = fifth.y + (fifth.h - 2 * lineH - 5) / 2;
    EXPECT_TRUE(DrewTextAt(u"5. Người 5 (24)", fifth.x + 90, top, MyFont::text_green));
    EXPECT_TRUE(DrewTextAt(u"Bang hội: chưa có", fifth.x + 90, top + lineH + 5));
    EXPECT_FALSE(TextDraws(u"Bang hội: Rồng Xanh").empty());

    // The second player leaves the map and its object is gone with it: its row keeps its place
    // and shows only its background; the others are untouched.
    Game().players.erase(Game().players.begin() + 1);
    std::weak_ptr<Player> gone = players[1];
    players[1].reset();
    EXPECT_TRUE(gone.expired());
    PaintPanel();
    EXPECT_TRUE(TextDraws(u"2. Người 2 (21)").empty());
    EXPECT_FALSE(TextDraws(u"1. Người 1 (20)").empty());
    EXPECT_EQ(panel->cmdPlayerInMaps.size(), 5u);
    bool background = false;
    for (const auto& d : DrawsOfWidth(kShopW))
        background |= std::lround(d.dst.x) == panel->cmdPlayerInMaps[1]->x &&
                      std::lround(d.dst.y) == panel->cmdPlayerInMaps[1]->y;
    EXPECT_TRUE(background);
    // Set up again, the list holds the four left.
    panel->SetType(PanelType::PlayerInMap);
    EXPECT_EQ(panel->cmdPlayerInMaps.size(), 4u);

    // No other player: the list says so.
    Game().players.clear();
    panel->SetType(PanelType::PlayerInMap);
    PaintPanel();
    EXPECT_TRUE(DrewTextAt(u"Hiện không có người chơi khác", panel->xScroll + 15, panel->yScroll + 15));
}

TEST(CmdPlayerInMapMark, PkFirstThenTheFlagTableOnly) {
    struct Case {
        int typePk, typeFlag, icon;
    };
    const std::vector<Case> cases = {
        {2, 3, CmdPlayerInMap::kIconPk}, {0, 3, Player::imgsFlag[2]}, {1, 1, Player::imgsFlag[0]},
        {0, 8, Player::imgsFlag[7]},     {0, 0, -1},                  {0, 9, -1},
        {0, -4, -1},                     {3, 0, -1},
    };
    for (const Case& c : cases) {
        Player player;
        player.typePk = c.typePk;
        player.typeFlag = c.typeFlag;
        EXPECT_EQ(CmdPlayerInMap::MarkIcon(player), c.icon) << c.typePk << "/" << c.typeFlag;
    }
}

}  // namespace
