// The detail texts of the panel's pop-up, compared line by line: items with their options, set
// bonuses and upgrade, shop and reward fields; skills at each level; the four potential stats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands/CmdMini.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Items/ItemOptionTemplate.h"
#include "Items/ItemTemplate.h"
#include "Models/TabInfo.h"
#include "PanelFixture.h"
#include "Skills/Skill.h"
#include "Skills/SkillOption.h"

namespace {

using Lines = std::vector<std::u16string>;

// Cuts a panel text at each '|'. The last line is pushed after the loop, so "a|b" gives two lines,
// "a|" gives "a" and an empty line, and an empty text gives one empty line. A stray or missing
// separator therefore fails the comparison.
Lines Split(const std::u16string& text) {
    Lines lines;
    std::u16string line;
    for (char16_t c : text) {
        if (c == u'|') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

// The '#' in the name marks where the parameter goes in the expected lines: "Tấn công +#" with
// 1200 reads "Tấn công +1.200". The kind picks the section: 1, 2, 4 and 5 each stand under a
// heading of their own, 0 stands under none, and 3 yields no line.
ItemOption Option(int id, int kind, const std::u16string& name, int param) {
    auto t = std::make_shared<ItemOptionTemplate>();
    t->id = id;
    t->type = kind;
    t->name = name;
    return ItemOption(t, param);
}

// Builds an item with its own template, so a test can change the gender, level or description of
// one piece without touching another. The defaults keep the text short: a quantity of 1 and gender
// -1 add no line, and the description "Chưa có" appears in none of the expected texts.
std::shared_ptr<Item> Piece(int type, int upgrade, std::vector<ItemOption> options = {}) {
    auto item = std::make_shared<Item>();
    item->template_ = std::make_shared<ItemTemplate>();
    item->template_->type = type;
    item->template_->name = u"Áo giáp";
    item->template_->description = u"Chưa có";
    item->template_->gender = -1;
    item->template_->levelRequire = 3;
    item->template_->iconId = 44;
    item->quantity = 1;
    // An item holds its upgrade as the parameter of option 19, not as a field. It is appended
    // after the caller's options, and a +0 piece has no such option at all. With upgrade 5 the
    // pop-up title ends in "[+5]".
    if (upgrade > 0) options.push_back(Option(19, 3, u"Cấp +#", upgrade));
    item->options = std::move(options);
    return item;
}

// The tests run as a player of level 5 and gender 0. Expected colours depend on this: a
// requirement of level 3 is met and starts with n0, while level 10 is not and starts with n3.
class PanelDetailsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        panel = InstallPanel();
        // A fresh player for each test keeps changed levels, stats and worn items from reaching
        // the next one.
        Player::me = std::make_shared<Player>();
        Player::me->level = 5;
        Player::me->gender = 0;
    }
    // Eight worn pieces at these upgrade levels (an entry below 0 leaves the slot empty).
    static void Wear(const std::vector<int>& levels) {
        // Emptying the 20 slots first removes the set of the previous case. The slot index doubles
        // as the type of the piece put there, so the list may hold at most 20 levels. A level of 0
        // still wears a piece; a negative one does not.
        Player::me->itemsBody.assign(20, nullptr);
        for (size_t slot = 0; slot < levels.size(); ++slot)
            if (levels[slot] >= 0) Player::me->itemsBody[slot] = Piece(static_cast<int>(slot), levels[slot]);
    }
    std::shared_ptr<Panel> panel;
};

TEST_F(PanelDetailsTest, ItemTextsLineByLine) {
    const std::vector<ItemOption> equipment = {
        Option(0, 0, u"Tấn công +#", 1200),
        Option(36, 0, u"Hàng hiếm", 0),
        Option(50, 2, u"Ẩn +#%", 5),
        Option(60, 1, u"HP +# (+4)", 10),
        Option(61, 1, u"HP +# (+8)", 20),
        Option(62, 1, u"HP +# (+12)", 30),
        Option(63, 1, u"HP +# (+14)", 40),
        Option(70, 5, u"KI +# (8 món +4)", 1),
        Option(71, 5, u"KI +# (8 món +8)", 2),
        Option(80, 4, u"Pha lê +#", 3),
        Option(68, 3, u"sao pha lê", 1),
        ItemOption(nullptr, 9),  // an option the table lost: its line is left out
    };
    // The lines shared by the equipment cases. Option 36 is expected twice: straight after the
    // level line, and again in its own place after option 0.
    const Lines headOfEquipment = {u"n0Cấp độ yêu cầu 3", u"n0Hàng hiếm", u"n0Tấn công +1.200", u"n0Hàng hiếm",
                                   u"n7Kích ẩn (8 món)"};
    struct Case {
        const char* what;
        std::shared_ptr<Item> item;
        // Upgrade levels handed to Wear, indexed by slot. They describe the worn set, which is
        // separate from the item whose text is read.
        std::vector<int> worn;
        Lines expected;
    };
    // Option 67 carries a star count, and the expected text has no line for it. The quantity of 5,
    // unlike 1, does get a line.
    auto stone = Piece(18, 0, {Option(5, 0, u"Cường hóa +#", 2), Option(67, 0, u"sao", 3)});
    stone->quantity = 5;
    stone->template_->description = u"Đá cường hóa";
    // Gender 2 differs from the player's 0, and level 10 exceeds the player's 5, so both lines are
    // expected with the n3 prefix.
    auto foreign = Piece(14, 0);
    foreign->template_->gender = 2;
    foreign->template_->levelRequire = 10;
    // The first list is taken by value, so headOfEquipment stays unchanged for the next case.
    const auto concat = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Three conditions light the bonus lines as n0. The hidden bonus needs all eight slots filled,
    // whatever their levels. The "(+4)" to "(+14)" lines follow the shown item's own upgrade: +9
    // lights +4 and +8 but not +12. The "(8 món)" lines follow the lowest worn piece: a set of one
    // +4 and seven +16 lights +4 but not +8, even though the item itself is +14. Unlit level lines
    // start with n5 on an upgraded item and with m5 on the +0 one.
    const std::vector<Case> cases = {
        {"a stone stack", stone, {}, {u"n0Đá cường hóa", u"n0Cấp độ yêu cầu 3", u"n0Số lượng: 5", u"n0Cường hóa +2"}},
        {"another race's item above the level", foreign, {}, {u"n3Cấp độ yêu cầu 10", u"n3Tộc: Kortan"}},
        {"equipment +0 with a slot empty", Piece(6, 0, equipment), {16, 16, 16, 16, 16, 16, -1, 16},
         concat(headOfEquipment,
                {u"n5Ẩn +5%", u"n7Kích cấp độ", u"m5HP +10 (+4)", u"m5HP +20 (+8)", u"m5HP +30 (+12)",
                 u"m5HP +40 (+14)", u"n7Kích cấp độ (8 món)", u"m5KI +1 (8 món +4)", u"m5KI +2 (8 món +8)",
                 u"n7Pha lê hóa", u"n0Pha lê +3"})},
        {"equipment +9 with a set at +8", Piece(6, 9, equipment), {8, 9, 12, 16, 16, 16, 16, 16},
         concat(headOfEquipment,
                {u"n0Ẩn +5%", u"n7Kích cấp độ", u"n0HP +10 (+4)", u"n0HP +20 (+8)", u"n5HP +30 (+12)",
                 u"n5HP +40 (+14)", u"n7Kích cấp độ (8 món)", u"n0KI +1 (8 món +4)", u"n0KI +2 (8 món +8)",
                 u"n7Pha lê hóa", u"n0Pha lê +3"})},
        {"equipment +16 with a set at +16", Piece(6, 16, equipment), {16, 16, 16, 16, 16, 16, 16, 16},
         concat(headOfEquipment,
                {u"n0Ẩn +5%", u"n7Kích cấp độ", u"n0HP +10 (+4)", u"n0HP +20 (+8)", u"n0HP +30 (+12)",
                 u"n0HP +40 (+14)", u"n7Kích cấp độ (8 món)", u"n0KI +1 (8 món +4)", u"n0KI +2 (8 món +8)",
                 u"n7Pha lê hóa", u"n0Pha lê +3"})},
        {"equipment +14 with a set at +4", Piece(6, 14, equipment), {4, 16, 16, 16, 16, 16, 16, 16},
         concat(headOfEquipment,
                {u"n0Ẩn +5%", u"n7Kích cấp độ", u"n0HP +10 (+4)", u"n0HP +20 (+8)", u"n0HP +30 (+12)",
                 u"n0HP +40 (+14)", u"n7Kích cấp độ (8 món)", u"n0KI +1 (8 món +4)", u"n5KI +2 (8 món +8)",
                 u"n7Pha lê hóa", u"n0Pha lê +3"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ItemText takes the worn set from Player::me, so the set must be in place before the text
        // is built.
        Wear(c.worn);
        EXPECT_EQ(Split(panel->ItemText(*c.item, Panel::VIEW_ITEM_BAG)), c.expected);
    }
}

TEST_F(PanelDetailsTest, ShopMarketAndRewardFields) {
    auto item = Piece(14, 0);
    item->price = 15000;
    item->sellerName = u"Bán";
    item->expiryInfo = u"2 ngày";
    // Two tabs are opened because the cases below switch tabIndex between 0 and 1.
    panel->OpenShop(panel->TypeShop(), {{u"a", {}}, {u"b", {}}}, std::nullopt);
    struct Case {
        int typePrice, status, tabIndex;
        Lines head;
    };
    // The price type picks the currency word: 0 xu, 1 kim cương, 2 điểm. The status line is
    // expected on tab 1 for statuses 0 and 1; status 5 gives none, and tab 0 gives none even with
    // status 0.
    const std::vector<Case> cases = {
        {0, 0, 1, {u"n0Đang bán", u"n0Giá: 15.000 xu"}},
        {1, 1, 1, {u"n0Đã bán", u"n0Giá: 15.000 kim cương"}},
        {2, 5, 1, {u"n0Giá: 15.000 điểm"}},
        {0, 0, 0, {u"n0Giá: 15.000 xu"}},
    };
    for (const Case& c : cases) {
        item->typePrice = c.typePrice;
        item->status = c.status;
        panel->tabIndex = c.tabIndex;
        Lines expected = c.head;
        // These lines follow the price in all four cases, whatever the tab, currency or status.
        for (const auto* line : {u"n0Cấp độ yêu cầu 3", u"n7Người bán: Bán", u"n7Còn: 2 ngày"}) expected.push_back(line);
        EXPECT_EQ(Split(panel->ItemText(*item, Panel::VIEW_TIEM_SHOP)), expected) << c.typePrice << " " << c.status;
    }
    // A new item, so that the price, seller and expiry set above cannot show up in the reward
    // text.
    auto gift = Piece(14, 0);
    gift->strFrom = u"Hệ thống";
    gift->strInfo = u"Quà";
    gift->strExpiry = u"3 ngày";
    EXPECT_EQ(Split(panel->ItemText(*gift, Panel::VIEW_TIEM_REWARD)),
              (Lines{u"n0Cấp độ yêu cầu 3", u"n0Người gửi: Hệ thống", u"n0Ghi chú: Quà", u"n0Hạn nhận: 3 ngày"}));
}

TEST_F(PanelDetailsTest, TheItemPopUpHasTheTitleIconStarsAndButtons) {
    // The stars come from options rather than item fields: the parameter of option 67 becomes star
    // and that of option 68 becomes star_use.
    auto item = Piece(6, 5, {Option(67, 0, u"sao", 7), Option(68, 0, u"sao pha lê", 2)});
    Wear({});
    panel->ViewItem(item, Panel::VIEW_ITEM_BODY);
    ASSERT_TRUE(panel->tabInfo->isShow);
    EXPECT_EQ(panel->tabInfo->title, u"Áo giáp [+5]");
    EXPECT_EQ(panel->tabInfo->iconId, 44);
    EXPECT_EQ(panel->tabInfo->star, 7);
    EXPECT_EQ(panel->tabInfo->star_use, 2);
    // Asserting the size stops the test here if there is no button, before commands[0] is read out
    // of range.
    ASSERT_EQ(panel->tabInfo->commands.size(), 1u);
    EXPECT_EQ(panel->tabInfo->commands[0]->caption, u"Tháo ra");
    // An item whose template the table lacks still shows, without the template's lines.
    auto bare = std::make_shared<Item>();
    bare->quantity = 3;
    panel->ViewItem(bare, Panel::VIEW_ITEM_BAG);
    EXPECT_EQ(panel->tabInfo->title, u"");
    EXPECT_EQ(Split(panel->ItemText(*bare, Panel::VIEW_ITEM_BAG)), (Lines{u"n0Số lượng: 3"}));
}

// Fills the skill's existing template through a reference. In the two-part tables, entry 0 serves
// a skill without upgrades and entry 1 an upgraded one. Within a row the index is the level or the
// upgrade less one: level 2 costs manaUse[0][1] = 10, and upgrade 1 costs manaUse[1][0] = 20.
std::shared_ptr<Skill> MakeSkill(int level, int upgrade, bool proactive) {
    auto skill = std::make_shared<Skill>();
    SkillTemplate& t = *skill->template_;
    t.name = {u"Chưởng", u"Chưởng+"};
    t.description = {u"Đánh xa", u"Đánh rất xa"};
    t.maxLevel = 3;
    t.maxUpgrade = 3;
    t.levelRequire = 10;
    t.isProactive = proactive;
    t.typeMana = 1;
    t.manaUse = {{5, 10, 15}, {20, 25, 30}};
    t.coolDown = {{1000, 1500, 2000}, {2500, 3000, 3500}};
    // Indexed by the upgrade itself, not less one: upgrade 1 needs 100, which with the 40 points
    // below reads "40/100".
    t.pointUpgrade = {0, 100};
    auto option = std::make_shared<SkillOption>();
    option->template_ = std::make_shared<SkillOptionTemplate>();
    option->template_->name = u"Sát thương #%";
    option->paramNormal = {100, 150, 1200};
    // One entry fewer than maxUpgrade: upgrade 3 is expected to repeat the last value, 1400.
    option->paramUpgrade = {1300, 1400};
    t.options = {option};
    skill->level = level;
    skill->upgrade = upgrade;
    skill->point = 40;
    return skill;
}

TEST_F(PanelDetailsTest, SkillTextsAtEachLevel) {
    struct Case {
        const char* what;
        int level, upgrade;
        bool proactive;
        Lines expected;
    };
    // Level 0 shows just the next level, a level in between shows the current and the next, and
    // the maximum shows the current values under the "Đã đạt cấp tối đa" line. A passive skill has
    // neither KI nor cooldown lines. At the highest upgrade a closing line replaces both the
    // upgrade number and the mastery points.
    const std::vector<Case> cases = {
        {"not learnt", 0, 0, true,
         {u"n0Đánh xa", u"n7Cấp tiếp theo: 1", u"n0Sát thương 100%", u"n0KI tiêu hao: 5%",
          u"n0Thời gian hồi chiêu: 1.000 mili giây"}},
        {"level 2", 2, 0, true,
         {u"n0Đánh xa", u"n7Cấp hiện tại: 2", u"n0Cấp độ yêu cầu: 10", u"n0Sát thương 150%", u"n0KI tiêu hao: 10%",
          u"n0Thời gian hồi chiêu: 1.500 mili giây", u"n7Cấp tiếp theo: 3", u"n0Sát thương 1.200%",
          u"n0KI tiêu hao: 15%", u"n0Thời gian hồi chiêu: 2.000 mili giây"}},
        {"passive at its maximum", 3, 0, false,
         {u"n0Đánh xa", u"n7Đã đạt cấp tối đa", u"n0Cấp độ yêu cầu: 10", u"n0Sát thương 1.200%"}},
        {"upgraded once", 3, 1, true,
         {u"n0Đánh rất xa", u"n7Đã đạt cấp tối đa", u"n0Cấp độ yêu cầu: 10", u"n0Sát thương 1.300%",
          u"n0KI tiêu hao: 20%", u"n0Thời gian hồi chiêu: 2.500 mili giây", u"n7Cường hóa: 1",
          u"n7Điểm thành thạo: 40/100"}},
        // The mastery table holds entries 0 and 1 only: step 2 has no mastery line.
        {"upgraded past the mastery table", 3, 2, true,
         {u"n0Đánh rất xa", u"n7Đã đạt cấp tối đa", u"n0Cấp độ yêu cầu: 10", u"n0Sát thương 1.400%",
          u"n0KI tiêu hao: 25%", u"n0Thời gian hồi chiêu: 3.000 mili giây", u"n7Cường hóa: 2"}},
        {"fully upgraded", 3, 3, true,
         {u"n0Đánh rất xa", u"n7Đã đạt cấp tối đa", u"n0Cấp độ yêu cầu: 10", u"n0Sát thương 1.400%",
          u"n0KI tiêu hao: 30%", u"n0Thời gian hồi chiêu: 3.500 mili giây", u"n7Đã cường hóa tối đa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Split(panel->SkillText(*MakeSkill(c.level, c.upgrade, c.proactive))), c.expected);
    }
    // A KI cost in points has no percent sign; a skill without cost tables loses only those lines.
    auto points = MakeSkill(3, 0, true);
    points->template_->typeMana = 0;
    points->template_->coolDown.clear();
    EXPECT_EQ(Split(panel->SkillText(*points)),
              (Lines{u"n0Đánh xa", u"n7Đã đạt cấp tối đa", u"n0Cấp độ yêu cầu: 10", u"n0Sát thương 1.200%",
                     u"n0KI tiêu hao: 15"}));
}

TEST_F(PanelDetailsTest, SkillButtonsFollowTheLevelTheKindAndTheTab) {
    using Buttons = std::vector<std::pair<std::u16string, int>>;
    // Reduces the commands to caption and action id, in order, so a wrong order or an extra button
    // fails too.
    const auto buttons = [&](const std::shared_ptr<Skill>& skill) {
        Buttons out;
        for (const auto& b : panel->GetCmdActionSkills(skill)) out.emplace_back(b->caption, b->actionId);
        return out;
    };
    // The buttons depend on the panel's current type, so it is set before they are asked for. On
    // this tab "Cộng" needs a level below the maximum of 3 and "Gán" an active skill; a passive
    // one at the maximum has neither and gets "OK".
    panel->SetType(PanelType::Skill);
    EXPECT_EQ(buttons(MakeSkill(1, 0, true)), (Buttons{{u"Cộng", 12}, {u"Gán", 13}}));
    EXPECT_EQ(buttons(MakeSkill(1, 0, false)), (Buttons{{u"Cộng", 12}}));
    EXPECT_EQ(buttons(MakeSkill(3, 0, false)), (Buttons{{u"OK", 15}}));
    EXPECT_EQ(buttons(MakeSkill(3, 0, true)), (Buttons{{u"Gán", 13}}));
    Player::disciple = std::make_shared<Player>();
    panel->SetType(PanelType::Disciple);
    // The same skill that had two buttons on the Skill tab has just "OK" here.
    EXPECT_EQ(buttons(MakeSkill(1, 0, true)), (Buttons{{u"OK", 15}}));
    panel->ViewSkill(MakeSkill(3, 1, true));
    // Upgrade 1 takes the second name. MakeSkill sets no icon, and the pop-up then holds -1.
    EXPECT_EQ(panel->tabInfo->title, u"Chưởng+");
    EXPECT_EQ(panel->tabInfo->iconId, -1);
}

TEST_F(PanelDetailsTest, PotentialTextsWithTheirLimitsAndCosts) {
    Player& me = *Player::me;
    // The first three stats are capped at 1000 above the lower of the other two. Damage: min(2500,
    // 2200) + 1000 = 3200; HP: min(3000, 2200) + 1000 = 3200; KI: min(3000, 2500) + 1000 = 3500.
    me.level = 45;
    me.baseDamage = 3000;
    me.baseHp = 2500;
    me.baseMp = 2200;
    me.baseConstitution = 120;
    me.potentialUpDamage = 1234567;
    me.potentialUpHp = 2000;
    me.potentialUpMp = 999;
    me.potentialUpConstitution = 5000;
    // The costs above lie on both sides of this value and on it: 1234567 and 5000 exceed it, 2000
    // equals it, and 999 is the one cost expected in n0.
    me.potential = 2000;
    const std::vector<std::pair<int, Lines>> cases = {
        {0,
         {u"n0Tăng sức đánh khi tấn công", u"n0(1 điểm = 1 sức đánh)",
          u"n0(từ cấp 30 trở lên tăng thêm 0.5 sức đánh với mỗi 10 cấp)", u"n0Điểm hiện tại: 3.000",
          u"n0Chỉ có thể nâng tối đa lên 3.200 điểm",
          u"n0(!) Để tăng giới hạn Sức mạnh hãy nâng điểm Thể lực và Trí lực",
          u"n0(!) Điểm Sức mạnh không thể chênh lệch quá 1000 điểm so với điểm Thể lực và Trí lực",
          u"n3Cần 1.234.567 tiềm năng tăng 1đ", u"n7Điểm tiềm năng còn lại: 2.000"}},
        // Equal to the potential left: still red.
        {1,
         {u"n0Tăng HP", u"n0(1 điểm = 30HP)", u"n0Điểm hiện tại: 2.500", u"n0Chỉ có thể nâng tối đa lên 3.200 điểm",
          u"n0(!) Để tăng giới hạn Thể lực hãy nâng điểm Sức mạnh và Trí lực",
          u"n0(!) Điểm Thể lực không thể chênh lệch quá 1000 điểm so với điểm Sức mạnh và Trí lực",
          u"n3Cần 2.000 tiềm năng tăng 1đ", u"n7Điểm tiềm năng còn lại: 2.000"}},
        {2,
         {u"n0Tăng KI", u"n0(1 điểm = 30KI)", u"n0Điểm hiện tại: 2.200", u"n0Chỉ có thể nâng tối đa lên 3.500 điểm",
          u"n0(!) Để tăng giới hạn Trí lực hãy nâng điểm Sức mạnh và Thể lực",
          u"n0(!) Điểm Trí lực không thể chênh lệch quá 1000 điểm so với điểm Sức mạnh và Thể lực",
          u"n0Cần 999 tiềm năng tăng 1đ", u"n7Điểm tiềm năng còn lại: 2.000"}},
        {3,
         {u"n0Tăng né đòn, chí mạng", u"n0(1 điểm = 10 né đòn, 10 chí mạng)", u"n0Điểm hiện tại: 120",
          u"n0Chỉ có thể nâng tối đa lên 300 điểm", u"n3Cần 5.000 tiềm năng tăng 1đ",
          u"n7Điểm tiềm năng còn lại: 2.000"}},
    };
    for (const auto& [index, expected] : cases) EXPECT_EQ(Split(panel->PotentialText(me, index)), expected) << index;
    // The HP a point gives: 20 below level 30, 25 at 30.
    me.level = 29;
    EXPECT_EQ(Split(panel->PotentialText(me, 1))[1], u"n0(1 điểm = 20HP)");
    me.level = 30;
    EXPECT_EQ(Split(panel->PotentialText(me, 1))[1], u"n0(1 điểm = 25HP)");

    panel->ViewPotential(Player::me, 3);
    EXPECT_EQ(panel->tabInfo->title, u"Thân pháp");
    ASSERT_EQ(panel->tabInfo->commands.size(), 2u);
    EXPECT_EQ(panel->tabInfo->commands[0]->caption, u"Cộng");
    EXPECT_EQ(panel->tabInfo->commands[0]->actionId, PanelAction::PotentialUp);
    EXPECT_EQ(panel->tabInfo->commands[1]->actionId, PanelAction::PotentialUpMany);
    // The command for many points carries the stat's index as an int; std::get throws if the
    // variant holds another type.
    EXPECT_EQ(std::get<int>(panel->tabInfo->commands[1]->_object), 3);
    // Without closing the pop-up first, isShow would still be true from index 3, and the check
    // below could not tell whether index 4, which is past the last stat, opened anything.
    panel->tabInfo->Close();
    panel->ViewPotential(Player::me, 4);
    EXPECT_FALSE(panel->tabInfo->isShow);
}

}  // namespace
