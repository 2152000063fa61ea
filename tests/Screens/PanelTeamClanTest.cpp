// The team and clan tabs: the buttons each place in a team or a clan gets, the member grid and
// list, the status and information lines, the no-team and no-clan texts and the rows' looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands/CmdClanMember.h"
#include "Commands/CmdMini.h"
#include "Commands/CmdTeam.h"
#include "Commands/CmdTeamMember.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"
#include "Models/Clan.h"
#include "Models/Level.h"
#include "Models/LevelManager.h"
#include "Models/TabPanel.h"
#include "Models/Team.h"
#include "PanelFixture.h"

namespace {

using namespace panelpics;


// Each test gives Player::me a team or clan, calls SetType so the panel builds the tab from it,
// then paints and looks the result up among the draws the backend recorded. Fresh rows or a new
// team set after SetType are not laid out until the next one, so the order matters.
class PanelTeamClanTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The tests look their lines up among recorded draws of kind Text. The switch is static,
        // so TearDown has to turn it back on for the tests that run later.
        TextCache::SetEnabled(false);
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
        // Id 10 marks the own player in the id lists below: {10, 11} puts it first, as leader, and
        // {11, 10} second, as a plain member.
        Player::me->id = 10;
        Player::me->name = u"Mây";
    }
    void TearDown() override {
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> out;
        // The record holds encoded text, so each entry is decoded to compare directly with the u""
        // literals of the tests.
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text) out.push_back(Utf8::Decode(d.text));
        return out;
    }
    static std::vector<std::u16string> Captions(const std::vector<std::shared_ptr<CmdMini>>& buttons) {
        std::vector<std::u16string> out;
        for (const auto& b : buttons) out.push_back(b->caption);
        return out;
    }
    void Paint() {
        // The record is emptied first so that counts and lookups see one frame. Otherwise a line
        // from an earlier frame could satisfy a check the new frame should fail.
        backend.ClearRecord();
        panel->Paint(g);
    }
    // Members keep the order of the ids, and the first one counts as the leader. An empty list
    // still returns a team, which the tab treats differently from a null one.
    static std::shared_ptr<Team> TeamOf(const std::vector<int>& ids) {
        auto team = std::make_shared<Team>();
        for (int id : ids) {
            auto player = std::make_shared<Player>();
            player->id = id;
            player->name = u"Người " + Utils::NumberToString(id);
            team->members.push_back(std::make_shared<CmdTeamMember>(player));
        }
        return team;
    }
    std::shared_ptr<Panel> panel;
};

TEST_F(PanelTeamClanTest, TheTeamTabsButtonsFollowThePlayersPlaceInATeam) {
    // noTeam is needed because an empty id list already stands for a team without members.
    // Captions and actions run in step, so captions[i] and actions[i] describe the same button,
    // the rightmost one first.
    struct Case {
        const char* name;
        std::vector<int> team;  // empty with noTeam: no team
        bool noTeam;
        std::vector<std::u16string> captions;
        std::vector<int> actions;
    };
    const std::vector<Case> cases = {
        {"leader", {10, 11}, false, {u"Rời", u"Đổi trạng thái", u"Làm mới"}, {46, 47, 48}},
        {"member", {11, 10}, false, {u"Rời", u"Làm mới"}, {46, 48}},
        {"a team without members", {}, false, {u"Rời", u"Làm mới"}, {46, 48}},
        {"no team", {}, true, {u"Tìm", u"Tạo"}, {42, 43}},
    };
    for (const Case& c : cases) {
        // The team goes in before SetType, which picks the buttons from it. The same panel serves
        // all the cases, so each SetType must also replace the buttons of the case before.
        Player::me->team = c.noTeam ? nullptr : TeamOf(c.team);
        panel->SetType(TabPanel::tabTeam->type);
        EXPECT_EQ(Captions(panel->cmdTeams), c.captions) << c.name;
        // The list gives up one button's height and a gap of 10 to the buttons. This holds without
        // a team too, since that case has buttons of its own.
        EXPECT_EQ(panel->hScroll, kFrameH - 70 - kMiniH - 10) << c.name;
        Paint();
        // Right to left from the list's right edge, 10 apart and 10 below it.
        for (size_t i = 0; i < panel->cmdTeams.size(); ++i) {
            const CmdMini& b = *panel->cmdTeams[i];
            EXPECT_EQ(b.actionId, c.actions[i]) << c.name;
            // With i = 0 the button's right edge meets the list's right edge, and i = 1 stands
            // kMiniW + 10 further left. The cast keeps the sum in signed arithmetic.
            EXPECT_EQ(b.x, panel->xScroll + panel->wScroll - kMiniW - static_cast<int>(i) * (kMiniW + 10)) << c.name;
            EXPECT_EQ(b.y, panel->yScroll + panel->hScroll + 10);
        }
        // Only a null team brings this text up. The team without members must not show it.
        EXPECT_EQ(TextOf(u"Hiện tại bạn chưa có tổ đội") != nullptr, c.noTeam) << c.name;
    }
}

TEST_F(PanelTeamClanTest, MembersStandInTwoColumnsOverTheTeamsStatus) {
    // Five members leave the last row half filled, so both the column rule and the rounding up of
    // the row count are exercised.
    Player::me->team = TeamOf({10, 11, 12, 13, 14});
    Player::me->team->status = 1;
    panel->SetType(TabPanel::tabTeam->type);
    Paint();
    const auto& members = Player::me->team->members;
    const int line = kShopH + 7;
    for (int k = 0; k < 5; ++k) {
        // Odd indexes go to the right column and k / 2 gives the row: member 3 stands right in row
        // 1, member 4 left in row 2.
        EXPECT_EQ(members[k]->x, panel->xScroll + 7 + (k % 2 == 1 ? kShopW + 7 : 0)) << k;
        EXPECT_EQ(members[k]->y, panel->yScroll + 7 + (k / 2) * line) << k;
        EXPECT_EQ(std::get<int>(members[k]->_object), k);
    }
    // Five members in two columns need three rows. The limit is their height less the view plus
    // the margin of 7, and 0 when everything fits.
    EXPECT_EQ(panel->cmyLim, std::max(0, 3 * line - panel->hScroll + 7));
    const auto* status = TextOf(u"Trạng thái: Đã khóa");
    ASSERT_NE(status, nullptr);
    const auto off = TextOffset(MyFont::text_white);
    EXPECT_EQ(status->dst.x, panel->xScroll + 20 + off.first);
    // The status hangs from the list's lower edge, one font height and 2 pixels up. The offset
    // turns the point a text is painted at into the place the backend records for it.
    EXPECT_EQ(status->dst.y, panel->yScroll + panel->hScroll - MyFont::text_white->GetHeight() - 2 + off.second);
    EXPECT_NE(TextOf(u"Người 12 (lv0)"), nullptr);
    // The status stays put while the list scrolls.
    panel->cmy = 40;
    Paint();
    EXPECT_EQ(TextOf(u"Trạng thái: Đã khóa")->dst.y, status->dst.y);
}

TEST_F(PanelTeamClanTest, AFoundTeamsFirstLineIsGreenWhileItsPlayerIsOnline) {
    Player::me->team = nullptr;
    panel->SetType(TabPanel::tabTeam->type);
    for (bool online : {false, true}) {
        auto row = std::make_shared<CmdTeam>(panel.get(), PanelAction::TeamRow, 0);
        row->player = std::make_shared<Player>();
        row->player->gender = 3;
        row->name = u"Tổ đội Gió";
        row->description = u"Thành viên: 2/6";
        row->isOnline = online;
        // The second row has no player on purpose: painting must cope with the null and still draw
        // that row's background.
        panel->SetTeams({row, std::make_shared<CmdTeam>(panel.get(), PanelAction::TeamRow, 1)});
        Paint();
        const auto* first = TextOf(u"Tổ đội Gió (lv0)");
        ASSERT_NE(first, nullptr);
        const auto& font = online ? MyFont::text_green : MyFont::text_white;
        EXPECT_EQ(first->color, TextProbe(font).color) << online;
        // The fixture's gender pictures differ in width by the gender number, so finding one draw
        // of kGenderW + 3 proves that gender 3's picture was used, and used once.
        EXPECT_EQ(DrawsOfWidth(kGenderW + 3).size(), 1u);
        // A row without a player shows only its background.
        EXPECT_EQ(DrawsOfWidth(kShopW).size(), 2u);
        EXPECT_EQ(panel->Teams()[1]->x, panel->xScroll + 7 + kShopW + 7);
    }
}

TEST_F(PanelTeamClanTest, TeamAndClanRowsShowTheLevelTheLevelTableGivesThePower) {
    // Levels 0 to 2 start at 0, 1000 and 5000 power.
    LevelManager::instance().SetLevels(1, {{0, u"", 0}, {1, u"", 1000}, {2, u"", 5000}});
    struct Case {
        int64_t power;
        int level;
    };
    // The powers sit around the table's steps: 999 is one short of level 1, 1000 reaches it
    // exactly, and 7000 lies past the last entry and stays at level 2.
    for (const Case c : {Case{999, 0}, Case{1000, 1}, Case{7000, 2}}) {
        SCOPED_TRACE(c.power);
        const std::u16string level = Utils::NumberToString(c.level);
        // The tab shows found teams only while the player has no team of its own, so the team is
        // cleared first.
        Player::me->team = nullptr;
        panel->SetType(TabPanel::tabTeam->type);
        auto team = std::make_shared<CmdTeam>(panel.get(), PanelAction::TeamRow, 0);
        team->player = std::make_shared<Player>();
        team->player->power = c.power;
        team->name = u"Tổ đội Gió";
        // SetTeams has to come after SetType, which empties the list of found teams.
        panel->SetTeams({team});
        Paint();
        EXPECT_NE(TextOf(u"Tổ đội Gió (lv" + level + u")"), nullptr);

        auto clan = std::make_shared<Clan>();
        auto member = std::make_shared<CmdClanMember>(panel.get(), PanelAction::ClanMemberRow, 0);
        member->name = u"A";
        member->power = c.power;
        clan->members = {member};
        Player::me->clan = clan;
        panel->SetType(TabPanel::tabClanMember->type);
        Paint();
        EXPECT_NE(TextOf(u"A - Lv" + level + u": " + Utils::FormatNumber(c.power) + u" sm"), nullptr);
        Player::me->clan = nullptr;
    }
}

TEST_F(PanelTeamClanTest, TheClanButtonsFollowTheOwnRole) {
    struct Case {
        int role;
        std::vector<std::u16string> captions;
    };
    // Role -1 stands for no clan at all. The loop then leaves Player::me->clan null, and the tab
    // must offer no buttons.
    for (const Case& c : {Case{0, {u"Đóng góp", u"Khẩu hiệu", u"Thông báo"}},
                          Case{1, {u"Rời bang", u"Đóng góp", u"Thông báo"}}, Case{2, {u"Rời bang", u"Đóng góp"}},
                          Case{-1, {}}}) {
        Player::me->clan = nullptr;
        if (c.role >= 0) {
            Player::me->clan = std::make_shared<Clan>();
            Player::me->clan->roleId = c.role;
        }
        panel->SetType(TabPanel::tabClanInfo->type);
        EXPECT_EQ(Captions(panel->cmdClans), c.captions) << c.role;
        // The strip of kMiniH + 10 is taken from the list only when there are buttons to put in
        // it. Without a clan the list keeps the full kFrameH - 70.
        EXPECT_EQ(panel->hScroll, kFrameH - 70 - (c.captions.empty() ? 0 : kMiniH + 10)) << c.role;
        Paint();
        EXPECT_EQ(TextOf(u"Hiện tại bạn chưa có bang hội") != nullptr, c.role < 0) << c.role;
    }
}

TEST_F(PanelTeamClanTest, TheInformationTabReadsTheClanLineByLine) {
    auto clan = std::make_shared<Clan>();
    clan->name = u"Mây Trắng";
    clan->slogan = u"Cùng nhau";
    clan->level = 3;
    clan->coin = 1500000;
    clan->exp = 1200;
    clan->maxExp = 5000;
    clan->maxMember = 20;
    clan->createTime = u"01/01/2026";
    clan->notification = u"Họp lúc 20h";
    auto leader = std::make_shared<CmdClanMember>();
    leader->name = u"Gió";
    // Neither member is given a role, and the leader's line is expected to name the first in the
    // list. The count of 2 in the members line comes from the list's size.
    clan->members = {leader, std::make_shared<CmdClanMember>()};
    Player::me->clan = clan;
    panel->SetType(TabPanel::tabClanInfo->type);
    Paint();
    // The ranking and the two war lines read 0 because the test leaves their fields alone. Numbers
    // from a thousand up are grouped with dots, as 1500000 becomes 1.500.000.
    const std::vector<std::u16string> lines = {
        u"Bang hội: Mây Trắng", u"Bang chủ: Gió", u"Khẩu hiệu: Cùng nhau", u"Top: 0", u"Cấp: 3",
        u"Ngân sách: 1.500.000 xu", u"Kinh nghiệm: 1.200/5.000", u"Thành viên: 2/20", u"Bang chiến: 0/0",
        u"Huyết chiến: 0", u"Thành lập: 01/01/2026", u"Ghi chú: Họp lúc 20h"};
    const int lineH = MyFont::text_white->GetHeight();
    const auto off = TextOffset(MyFont::text_white);
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto* text = TextOf(lines[k]);
        ASSERT_NE(text, nullptr) << Utf8::Encode(lines[k]);
        EXPECT_EQ(text->dst.x, panel->xScroll + 20 + off.first);
        EXPECT_EQ(text->dst.y, panel->yScroll + 10 + static_cast<int>(k) * lineH + off.second) << k;
    }
    // Twelve lines plus 18 pixels of margin make up the content, and the limit is what of it does
    // not fit in the view.
    EXPECT_EQ(panel->cmyLim, std::max(0, 12 * lineH + 18 - panel->hScroll));
    // An empty member list leaves the leader's name out.
    clan->members.clear();
    // There is no new SetType here: the tab reads the clan afresh on each paint, so a change to
    // the member list shows at once.
    Paint();
    EXPECT_NE(TextOf(u"Bang chủ: "), nullptr);
}

TEST_F(PanelTeamClanTest, MemberRowsListTheRoleLevelPowerAndMerit) {
    auto clan = std::make_shared<Clan>();
    struct Member {
        int role;
        bool online;
        std::u16string first;
    };
    const std::vector<Member> members = {
        {0, true, u"Bang chủ: A - Lv0: " + Utils::FormatNumber(2000) + u" sm"},
        {1, false, u"Bang phó: A - Lv0: " + Utils::FormatNumber(2000) + u" sm"},
        {2, true, u"A - Lv0: " + Utils::FormatNumber(2000) + u" sm"},
    };
    for (const Member& m : members) {
        // All the rows are built with index 0, yet each is later expected to box its own place in
        // the list. The panel has to number them, whatever they were made with.
        auto row = std::make_shared<CmdClanMember>(panel.get(), PanelAction::ClanMemberRow, 0);
        row->roleId = m.role;
        row->isOnline = m.online;
        row->name = u"A";
        row->power = 2000;
        row->gender = 1;
        row->point = 7;
        row->pointDay = 2;
        clan->members.push_back(row);
    }
    Player::me->clan = clan;
    panel->SetType(TabPanel::tabClanMember->type);
    // The positions are read before the first Paint, so SetType alone must have laid the rows out.
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(clan->members[i]->x, panel->xScroll + 7);
        EXPECT_EQ(clan->members[i]->y, panel->yScroll + 7 + static_cast<int>(i) * (kClanRowH + 7));
        EXPECT_EQ(clan->members[i]->w, kClanRowW);
    }
    Paint();
    const auto white = TextOffset(MyFont::text_white);
    int row = 0;
    for (const Member& m : members) {
        const CmdClanMember& cmd = *clan->members[row];
        EXPECT_EQ(std::get<int>(cmd._object), row);
        const auto* first = TextOf(m.first);
        ASSERT_NE(first, nullptr) << row;
        EXPECT_EQ(first->color, TextProbe(m.online ? MyFont::text_green : MyFont::text_white).color) << row;
        EXPECT_EQ(first->dst.x, cmd.x + kGenderW + 30 + white.first);
        ++row;
    }
    int merit = 0;
    // The three rows share this text, so finding one would not be enough. Each match adds 1 to the
    // count.
    for (const auto& t : Texts()) merit += t == u"Thành tích: 7 (ngày: 2)";
    EXPECT_EQ(merit, 3);
    // A pressed row shifts its picture and texts 5 pixels right.
    clan->members[0]->isClick = true;
    Paint();
    // The fixture's picture for a pressed row is 2 pixels wider than kClanRowW, so its width shows
    // that one row alone was painted as pressed.
    EXPECT_EQ(DrawsOfWidth(kClanRowW + 2).size(), 1u);
    const auto gender = DrawsOfWidth(kGenderW + 1);
    ASSERT_EQ(gender.size(), 3u);
    // The gender picture rests 15 pixels inside its row, and the press adds 5. The draws are
    // recorded in paint order, so the first belongs to row 0.
    EXPECT_EQ(gender[0].dst.x, clan->members[0]->x + 5 + 15);
    // Without a clan both tabs say so.
    Player::me->clan = nullptr;
    // SetTab is used here instead of SetType, so the no-clan text and the zero limit are checked
    // for a tab change as well.
    panel->SetTab(TabPanel::tabClanMember->type);
    Paint();
    EXPECT_NE(TextOf(u"Hiện tại bạn chưa có bang hội"), nullptr);
    EXPECT_EQ(panel->cmyLim, 0);
}

}  // namespace
