// The skill tab: the row of skill slots centred or scrolling, the potential buttons under it,
// the texts refreshed on each paint, and the slot's countdown text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands/CmdPotential.h"
#include "Commands/CmdSkill.h"
#include "Engine/Clock.h"
#include "Entites/Player.h"
#include "GraphicCustoms/PictureCache.h"
#include "GraphicCustoms/TextCache.h"
#include "PanelFixture.h"
#include "Skills/Skill.h"

namespace {

using namespace panelpics;

// Checks the skill tab from its layout to its painted texts, along with the wording of a slot's
// countdown. Selecting the tab turns the player's skills into slots and sets the scroll range, and
// painting then refreshes the potential buttons' texts from the player's current numbers. Skills
// therefore have to be given before the tab is selected, while later number changes need only
// another paint. Slots keep unscrolled positions, and the scroll is applied when they are drawn.
constexpr int kSlotW = 100;
// The list keeps 40 pixels from the frame on both sides and is 40 pixels taller than a slot.
constexpr int kListX = kFrameX + 40, kListY = kFrameY + 80, kListW = kFrameW - 80, kListH = kSlotW + 40;

class PanelSkillTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Texts reach the recorder as texts, so that their places can be read.
        TextCache::SetEnabled(false);
        // CmdSkill keeps state between tests, so it is reset before this test's pictures are
        // written and again on the way out.
        CmdSkill::ResetForTests();
        WritePicture("MainImages/GameScrs/Skills/img_skill_bgr", kSlotW, kSlotW);
        WritePicture("MainImages/Panels/img_bgr_potential", 300, 96);
        // The focused picture is one pixel wider than the plain one, which lets a test tell by
        // width alone which was drawn.
        WritePicture("MainImages/Panels/img_bgr_potential_focus", 301, 96);
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
    }
    void TearDown() override {
        CmdSkill::ResetForTests();
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }
    // Replaces the player's skills. Slots already built by the panel are not touched, so the tab
    // must be selected afterwards.
    void GiveSkills(int n) {
        Player::me->skills.clear();
        for (int i = 0; i < n; ++i) Player::me->skills.push_back(std::make_shared<Skill>());
    }
    std::shared_ptr<Panel> panel;
};

TEST_F(PanelSkillTest, TheRowIsCentredWhenItFitsAndScrollsWhenItDoesNot) {
    struct Case {
        int skills;
        int firstX;  // the first slot's centre
        int limit;
    };
    // Row width: 100 per slot, 10 between and after each, 30 more.
    const std::vector<Case> cases = {
        {0, 0, 0},
        {3, kListX + (kListW - 360) / 2 + kSlotW / 2, 0},
        {9, kListX + 20 + kSlotW / 2, 1020 - kListW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills);
        GiveSkills(c.skills);
        // A leftover scroll from another tab is imitated here; selecting the skill tab must drop
        // both the position and its target.
        panel->cmx = panel->cmxTo = 33;
        panel->SetType(PanelType::Skill);
        EXPECT_EQ(panel->xScroll, kListX);
        EXPECT_EQ(panel->yScroll, kListY);
        EXPECT_EQ(panel->wScroll, kListW);
        EXPECT_EQ(panel->hScroll, kListH);
        EXPECT_EQ(panel->cmx + panel->cmxTo, 0);
        EXPECT_EQ(panel->cmxLim, c.limit);
        ASSERT_EQ(panel->skills.size(), static_cast<size_t>(c.skills));
        for (int i = 0; i < c.skills; ++i) {
            const CmdSkill& slot = *panel->skills[static_cast<size_t>(i)];
            EXPECT_EQ(slot.x, c.firstX + i * (kSlotW + 10));
            EXPECT_EQ(slot.y, kListY + kListH / 2 + 10);
            EXPECT_EQ(slot.skill, Player::me->skills[static_cast<size_t>(i)]);
            EXPECT_EQ(slot.actionId, PanelAction::SkillRow);
            EXPECT_EQ(std::get<int>(slot._object), i);
        }
        // The potential buttons stand in two rows of two under the row, whatever its length.
        const auto& p = panel->cmdPotentials;
        EXPECT_EQ(p[0]->x, kListX);
        EXPECT_EQ(p[0]->y, kListY + kListH + 100);
        // The right-hand button is placed from the list's right edge by its own width of 300. The
        // second row lies one button height of 96 plus a gap of 10 below the first.
        EXPECT_EQ(p[1]->x, kListX + kListW - 300);
        EXPECT_EQ(p[1]->y, p[0]->y);
        EXPECT_EQ(p[2]->x, kListX);
        EXPECT_EQ(p[2]->y, kListY + kListH + 96 + 110);
        EXPECT_EQ(p[3]->x, p[1]->x);
        EXPECT_EQ(p[3]->y, p[2]->y);
    }
}

TEST_F(PanelSkillTest, EachPaintRefreshesThePotentialTexts) {
    Player& me = *Player::me;
    me.baseDamage = 3000;
    me.baseHp = 12;
    me.baseMp = 1500000;
    me.baseConstitution = 0;
    // The costs cover the short forms: 1200000 becomes 1,2Tr, 999 stays as it is, 1500 loses its
    // fraction and becomes 1K, and 2000000000 becomes 2Tỉ. The base values above are written in
    // full with dots between the thousands.
    me.potentialUpDamage = 1200000;
    me.potentialUpHp = 999;
    me.potentialUpMp = 1500;
    me.potentialUpConstitution = 2000000000;
    panel->SetType(PanelType::Skill);
    panel->Paint(g);
    const std::vector<std::pair<std::u16string, std::u16string>> expected = {
        {u"Sức mạnh: 3.000", u"1,2Tr tiềm năng tăng 1đ"},
        {u"Thể lực: 12", u"999 tiềm năng tăng 1đ"},
        {u"Trí lực: 1.500.000", u"1K tiềm năng tăng 1đ"},
        {u"Thân pháp: 0", u"2Tỉ tiềm năng tăng 1đ"},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(panel->cmdPotentials[i]->caption, expected[i].first);
        EXPECT_EQ(panel->cmdPotentials[i]->description, expected[i].second);
    }
    // Only the number changes and the tab is not selected again, so the new caption can only come
    // from the paint.
    me.baseHp = 13;
    panel->Paint(g);
    EXPECT_EQ(panel->cmdPotentials[1]->caption, u"Thể lực: 13");
}

// Where the tab paints: the skill points above the row; on a cooling slot, where the row's
// scroll puts it, the cool-down picture on the slot and the countdown above its centre; the
// potential points above the buttons; and each button's two lines beside its picture.
TEST_F(PanelSkillTest, TheTabPaintsItsTextsAndTheCoolDownWhereTheyBelong) {
    constexpr int kCoolW = 70, kCoolH = 60;
    WritePicture("MainImages/GameScrs/Skills/img_skill_cooldown", kCoolW, kCoolH, 0x202020C0u);
    // The cool-down picture is added after the common set-up, so the cached pictures and the slot
    // state are reset once the file exists and before the slots are built.
    PictureCache::ResetForTests();
    CmdSkill::ResetForTests();
    GiveSkills(9);
    Skill& cooling = *Player::me->skills[1];
    cooling.isPaintCanNotUse = true;
    cooling.timeCanUse = engine::Clock::NowMillis() + 5432;
    Player& me = *Player::me;
    me.pointSkill = 12345;
    me.potential = 7;
    me.potentialUpDamage = 1;
    me.potentialUpHp = 2;
    me.potentialUpMp = 3;
    me.potentialUpConstitution = 4;
    panel->SetType(PanelType::Skill);
    // The offset of 37 must lie inside the scroll range, or the paint could be checked against a
    // scroll the panel would not allow. Position and target are set alike so that the row has no
    // distance left to glide.
    ASSERT_GT(panel->cmxLim, 37);
    panel->cmx = panel->cmxTo = 37;
    backend.ClearRecord();
    panel->Paint(g);

    EXPECT_TRUE(DrewTextAt(u"Điểm kĩ năng: 12.345", kListX + 20, kListY - 40, MyFont::text_blue));
    const CmdSkill& slot = *panel->skills[1];
    // The slot's own x does not change with the scroll, so the place on screen is 37 pixels to its
    // left.
    const int shownX = slot.x - 37;
    const auto cool = DrawsOfWidth(kCoolW);
    ASSERT_EQ(cool.size(), 1u) << "only the cooling slot";
    EXPECT_EQ(cool[0].dst.x, shownX - kCoolW / 2);
    EXPECT_EQ(cool[0].dst.y, slot.y + 1 - kCoolH / 2);
    EXPECT_TRUE(DrewTextAt(u"5.4", shownX, slot.y - 12, MyFont::text_yellow, 2));

    const auto& buttons = panel->cmdPotentials;
    EXPECT_TRUE(DrewTextAt(u"Điểm tiềm năng: 7", kListX + 20, buttons[0]->y - 40, MyFont::text_blue));
    const int hl = MyFont::text_white->GetHeight();
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        const CmdPotential& b = *buttons[i];
        const int top = b.y + (b.h - 2 * hl - 5) / 2;
        EXPECT_TRUE(DrewTextAt(b.caption, b.x + 80, top));
        EXPECT_TRUE(DrewTextAt(b.description, b.x + 80, top + hl + 5));
    }
}

TEST_F(PanelSkillTest, APotentialButtonShowsThePictureOfItsState) {
    CmdPotential& button = *panel->cmdPotentials[0];
    EXPECT_EQ(button.w, 300);
    EXPECT_EQ(button.h, 96);
    // Either a click or the focus alone is enough for the focused picture. The button is painted
    // directly, so no other button can add to the count.
    for (const auto& [click, focus, width] : std::vector<std::tuple<bool, bool, int>>{
             {false, false, 300}, {false, true, 301}, {true, false, 301}}) {
        backend.ClearRecord();
        button.isClick = click;
        button.isFocus = focus;
        button.Paint(g);
        EXPECT_EQ(DrawsOfWidth(width).size(), 1u) << click << focus;
    }
}

TEST(CmdSkillCountdown, SecondsLeftAreWrittenByTheirSize) {
    // From ten seconds up only whole seconds are written, cut and not rounded: 12345 gives 12.
    // From one second there is one decimal, as in 5432 giving 5.4, and below that two, as in 850
    // giving 0.85. Less than 10 ms, zero and negative times give an empty text, so a finished
    // cool-down shows no number.
    const std::vector<std::pair<int64_t, std::u16string>> cases = {
        {12345, u"12"}, {10000, u"10"}, {1234567, u"1234"}, {5432, u"5.4"}, {1000, u"1.0"},
        {850, u"0.85"}, {50, u"0.05"}, {10, u"0.01"}, {7, u""},     {0, u""},      {-30, u""},
    };
    for (const auto& [millis, text] : cases) EXPECT_EQ(CmdSkill::CountdownText(millis), text) << millis;
}

}  // namespace
