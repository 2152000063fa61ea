// The panel's detail pop-up contents: the texts of an item, a skill and a potential stat, and
// the buttons each offers. A text is a list of lines joined by '|', each line opening with the
// two-character code of its font. Data the tables lack (a template, an option template, a value
// past a skill's table) leaves its line out; it never stops the rest of the text.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "Commands/CmdMini.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Skills/Skill.h"

namespace {
// Option template ids and kinds the item text treats apart.
constexpr int kOptionNameOnly = 36, kOptionStars = 67, kOptionStarsUsed = 68;
// Equipment shows options of these kinds and the name-only one; an option of another kind gets no
// line there, though other items do list it.
constexpr int kKindBase = 0, kKindLevel = 1, kKindHiddenSet = 2, kKindCrystal = 4, kKindSetLevel = 5;
constexpr int kBodyPieces = 8;
// The upgrade level the eight-piece bonus starts from, before the worn pieces lower it.
constexpr int kFullSetLevel = 16;

// Digits and the minus sign are plain ASCII, so each char widens to one UTF-16 unit unchanged.
std::u16string Number(int64_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

// The separator goes between lines only: "n0A" and "n7B" give "n0A|n7B", and an empty list gives
// an empty text.
std::u16string Join(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += u'|';
        text += lines[i];
    }
    return text;
}

// The -1 for an option without a template equals none of the kinds above, so addKind passes over
// it.
int KindOf(const ItemOption& option) { return option.template_ ? option.template_->type : -1; }

std::optional<std::u16string> OptionText(const ItemOption& option) {
    if (!option.template_) return std::nullopt;
    return option.GetStrOption();
}

// Which level bonus lines an upgrade level u has reached: each mark holds from its own level on.
std::u16string LevelCode(int u, const std::u16string& line, const std::array<std::u16string, 4>& marks) {
    // From 16 on every line is lit, even one that carries no mark; up to 3 no mark can be reached,
    // so the line isn't searched.
    if (u >= 16) return u"n0";
    if (u <= 3) return u"m5";
    // Level 12 reaches three marks, so a line with "(+12)" gets n0 and one with "(+14)" gets n5.
    // The marks include the bracket and the plus, which keeps "(+4)" from matching inside "(+14)".
    const size_t reached = u >= 14 ? 4 : u >= 12 ? 3 : u >= 8 ? 2 : 1;
    for (size_t i = 0; i < reached; ++i)
        if (line.find(marks[i]) != std::u16string::npos) return u"n0";
    return u"n5";
}

// The worn equipment of the own character in slots 0..7: whether one is empty, and the set
// level (the lowest upgrade of the eight, 0 with a slot empty).
struct BodySet {
    bool anyEmpty = false;
    // Starting at 16 also caps the result: eight pieces at 18 still give 16.
    int level = kFullSetLevel;
};

// A missing player or a list shorter than eight counts as an empty slot. Seven pieces at 14 and
// one at 9 give level 9, which lights the +4 and +8 set lines but not +12.
BodySet OwnBodySet() {
    BodySet set;
    const auto* worn = Player::me ? &Player::me->itemsBody : nullptr;
    for (size_t slot = 0; slot < kBodyPieces; ++slot) {
        const std::shared_ptr<Item> item = worn && slot < worn->size() ? (*worn)[slot] : nullptr;
        if (!item) {
            set.anyEmpty = true;
            set.level = 0;
            // Stopping here keeps level at 0; no later piece can change the outcome.
            break;
        }
        set.level = std::min(set.level, item->GetUpgrade());
    }
    return set;
}

}  // namespace

// ---- Items. ----

std::u16string Panel::ItemText(const Item& item, int action) const {
    // Lines appear in the order they are pushed, so moving a block moves it in the pop-up.
    std::vector<std::u16string> lines;
    const ItemTemplate* t = item.template_.get();
    const Player* me = Player::me.get();
    if (action == VIEW_TIEM_SHOP) {
        // The last tab but one holds the own sales, as in GetCmdActionItems: with five tabs that
        // is index 3. Only there does the text tell whether the item is still on sale or sold.
        if (tabIndex == static_cast<int>(tabs.size()) - 2 && !item.sellerName.empty()) {
            if (item.status == 0) lines.push_back(u"n0Đang bán");
            if (item.status == 1) lines.push_back(u"n0Đã bán");
        }
        // Type 1 is priced in "kim cương", 2 and above in "điểm", and whatever is left, 0
        // included, in "xu".
        const char16_t* unit = item.typePrice == 1 ? u" kim cương" : item.typePrice >= 2 ? u" điểm" : u" xu";
        lines.push_back(u"n0Giá: " + Utils::GetMoneys(item.price) + unit);
    }
    if (t) {
        // "Chưa có" is the placeholder for a template with no description and is not shown.
        if (t->description != u"Chưa có") lines.push_back(u"n0" + t->description);
        // The code turns to n3 only while the own level is below the required one; an equal level
        // counts as enough.
        lines.push_back((me && me->level < t->levelRequire ? u"n3" : u"n0") + std::u16string(u"Cấp độ yêu cầu ") +
                        Number(t->levelRequire));
        // A gender of -1 fits everyone. Otherwise the line is a warning, shown when the own
        // character differs or there is none to compare with.
        if (t->gender != -1 && (!me || t->gender != me->gender))
            lines.push_back(t->gender == 1 ? u"n3Tộc: Velnari" : t->gender == 2 ? u"n3Tộc: Kortan" : u"n3Tộc: Trái đất");
    }
    if (item.quantity > 1) lines.push_back(u"n0Số lượng: " + Utils::GetMoneys(item.quantity));

    // The font code comes from a callable that sees the finished text, because LevelCode has to
    // look for the marks in it. Options of one kind keep their order in the item.
    const auto addKind = [&](int kind, const auto& code) {
        for (const ItemOption& option : item.options)
            if (KindOf(option) == kind)
                if (const auto text = OptionText(option)) lines.push_back(code(*text) + *text);
    };
    // Template types up to TYPE_RADAR get the equipment layout, whose three "Kích" headings appear
    // even when no option follows them.
    if (t && t->type <= Item::TYPE_RADAR) {
        for (const ItemOption& option : item.options)
            if (option.TemplateId() == kOptionNameOnly) {
                lines.push_back(u"n0" + option.template_->name);
                // Only the first such option counts, and it gives its template's bare name instead
                // of the text from GetStrOption.
                break;
            }
        addKind(kKindBase, [](const std::u16string&) { return std::u16string(u"n0"); });
        // The set is that of the own character, whoever holds or sells the item shown.
        const BodySet set = OwnBodySet();
        lines.push_back(u"n7Kích ẩn (8 món)");
        addKind(kKindHiddenSet, [&](const std::u16string&) { return std::u16string(set.anyEmpty ? u"n5" : u"n0"); });
        static const std::array<std::u16string, 4> kMarks = {u"(+4)", u"(+8)", u"(+12)", u"(+14)"};
        static const std::array<std::u16string, 4> kSetMarks = {u"(8 món +4)", u"(8 món +8)", u"(8 món +12)",
                                                                u"(8 món +14)"};
        lines.push_back(u"n7Kích cấp độ");
        const int upgrade = item.GetUpgrade();
        // These lines depend on this item's own upgrade, while the eight-piece ones below depend
        // on the lowest upgrade among the worn pieces.
        addKind(kKindLevel, [&](const std::u16string& line) { return LevelCode(upgrade, line, kMarks); });
        lines.push_back(u"n7Kích cấp độ (8 món)");
        addKind(kKindSetLevel, [&](const std::u16string& line) { return LevelCode(set.level, line, kSetMarks); });
    } else {
        for (const ItemOption& option : item.options) {
            const int id = option.TemplateId();
            // The two star options are left out because ViewItem passes their values to the pop-up
            // as numbers; crystal options are added further down, for equipment and other items
            // alike.
            if (id == kOptionStars || id == kOptionStarsUsed || KindOf(option) == kKindCrystal) continue;
            if (const auto text = OptionText(option)) lines.push_back(u"n0" + *text);
        }
    }
    // The heading depends on the used stars alone; the crystal lines after it are added whether it
    // is there or not.
    if (item.GetParam(kOptionStarsUsed) > 0) lines.push_back(u"n7Pha lê hóa");
    addKind(kKindCrystal, [](const std::u16string&) { return std::u16string(u"n0"); });
    if (!item.sellerName.empty()) {
        lines.push_back(u"n7Người bán: " + item.sellerName);
        lines.push_back(u"n7Còn: " + item.expiryInfo);
    }
    if (!item.strFrom.empty()) {
        lines.push_back(u"n0Người gửi: " + item.strFrom);
        lines.push_back(u"n0Ghi chú: " + item.strInfo);
        lines.push_back(u"n0Hạn nhận: " + item.strExpiry);
    }
    return Join(lines);
}

// An item at upgrade 7 gets " [+7]" after its name, one at 0 gets the bare name. A missing
// template leaves just that suffix, if any, and icon -1.
void Panel::ViewItem(const std::shared_ptr<Item>& item, int action) {
    if (!item) return;
    const ItemTemplate* t = item->template_.get();
    std::u16string title = t ? t->name : std::u16string();
    const int upgrade = item->GetUpgrade();
    if (upgrade >= 1) title += u" [+" + Number(upgrade) + u"]";
    tabInfo->ShowInfo(title, ItemText(*item, action), t ? t->iconId : -1, item->GetParam(kOptionStars),
                      item->GetParam(kOptionStarsUsed), GetCmdActionItems(item, action));
}

std::vector<std::shared_ptr<Command>> Panel::GetCmdActionItems(const std::shared_ptr<Item>& item, int action) {
    std::vector<std::shared_ptr<Command>> buttons;
    if (!item) return buttons;
    // Each button carries the item itself, so the action that follows doesn't have to find it
    // again by position.
    const auto add = [&](const std::u16string& caption, int id) {
        buttons.push_back(std::make_shared<CmdMini>(caption, this, id, item));
    };
    const ItemTemplate* t = item->template_.get();
    // The market is the one shop kind below 2 other than the ordinary shop.
    const bool market = typeShop != 0 && typeShop < 2;
    const bool ownSalesTab = tabIndex == static_cast<int>(tabs.size()) - 2;
    switch (action) {
        case VIEW_ITEM_BAG:
            // The three flags are independent, so one item can offer several uses; storing it in
            // the box is offered in any case. A stack of 5 for the master alone collects "Sử
            // dụng", "SD nhiều", "Cất rương" and returns them in the opposite order.
            if (t && t->isMaster) {
                add(u"Sử dụng", 6);
                if (item->quantity > 1) add(u"SD nhiều", 90);
            }
            if (t && t->isDisciple) add(u"SD cho đệ", 79);
            if (t && t->isPet) add(u"SD cho pet", 88);
            add(u"Cất rương", 9);
            break;
        case VIEW_ITEM_BODY: add(u"Tháo ra", 8); break;
        case VIEW_ITEM_BOX: add(u"Lấy ra", 10); break;
        case VIEW_ITEM_UPGRADE_BAG: add(u"Chọn", 25); break;
        case VIEW_ITEM_UPGRADE_TAB: add(u"Lấy ra", 22); break;
        case VIEW_ITEM_UPGRADE_LIST: add(u"Lấy ra", 24); break;
        case VIEW_TIEM_SHOP:
            // Buying sends 29 in an ordinary shop and 27 on the market. On the own sales tab both
            // captions share action 28: status 0 takes the item back, another status collects the
            // money.
            if (!market)
                add(u"Mua", 29);
            else if (ownSalesTab)
                add(item->status != 0 ? u"Nhận xu" : u"Lấy về", 28);
            else
                add(u"Mua", 27);
            break;
        case VIEW_ITEM_SHOP_BAG:
            // With isShowBag off the item is taken out with action 10, the same as for
            // VIEW_ITEM_BOX; otherwise it is sold, with 31 on the market and 30 elsewhere.
            if (!isShowBag)
                add(u"Lấy ra", 10);
            else
                add(u"Bán", market ? 31 : 30);
            break;
        case VIEW_ITEM_TRADE_BAG: add(u"Chọn", 56); break;
        case VIEW_ITEM_TRADE: add(u"Lấy ra", 57); break;
        case VIEW_ITEM_TRADE_PLAYER:
        case VIEW_ITEM_VIEW_PLAYER: add(u"Đóng", 58); break;
        case VIEW_ITEM_DISCIPLE: add(u"Tháo ra", 78); break;
        case VIEW_TIEM_REWARD: add(u"Nhận", 80); break;
        case VIEW_ITEM_PET: add(u"Tháo ra", 89); break;
        // An action not listed gives a pop-up without buttons.
        default: break;
    }
    // Collected in reading order, shown rightmost first.
    std::reverse(buttons.begin(), buttons.end());
    return buttons;
}

// ---- Skills. ----

std::u16string Panel::SkillText(const Skill& skill) const {
    std::vector<std::u16string> lines;
    // Everything below reads the template through a reference, so a skill without one yields an
    // empty text first.
    if (!skill.template_) return {};
    const SkillTemplate& t = *skill.template_;
    const int level = skill.level;
    const int upgrade = skill.upgrade;
    lines.push_back(u"n0" + skill.GetDescription());
    const auto addOptions = [&](int atLevel, int atUpgrade) {
        // An option whose list has no value there gives no line.
        for (const auto& option : t.options) {
            const std::optional<int> param = option ? option->FindParam(atLevel, atUpgrade) : std::nullopt;
            // A value of 0 or less means the option has no effect at that level, so it gets no
            // line either.
            if (param && *param > 0) lines.push_back(u"n0" + option->ToString(atLevel, atUpgrade));
        }
    };
    const auto addCosts = [&](int atLevel) {
        // Mana and cool-down lines belong to proactive skills only; a typeMana other than 0 marks
        // the cost as a percentage.
        if (!t.isProactive) return;
        // A value the table lacks leaves its line out.
        if (const std::optional<int> cost = skill.FindManaUse(atLevel))
            lines.push_back(u"n0KI tiêu hao: " + Utils::GetMoneys(*cost) + (t.typeMana != 0 ? u"%" : u""));
        if (const std::optional<int64_t> coolDown = skill.FindCoolDown(atLevel))
            lines.push_back(u"n0Thời gian hồi chiêu: " + Utils::GetMoneys(*coolDown) + u" mili giây");
    };
    // A skill at level 0 shows only the next-level part, one at its maximum only the current part,
    // and one between them both: at level 3 of 7 the text has "Cấp hiện tại: 3" and later "Cấp
    // tiếp theo: 4".
    if (level > 0) {
        lines.push_back(level == t.maxLevel ? std::u16string(u"n7Đã đạt cấp tối đa") : u"n7Cấp hiện tại: " + Number(level));
        lines.push_back(u"n0Cấp độ yêu cầu: " + Number(t.levelRequire));
        addOptions(level, upgrade);
        addCosts(level);
        // The upgrade is shown only once the level is at its maximum, and only from 1 on.
        if (level == t.maxLevel && upgrade > 0) {
            if (upgrade < t.maxUpgrade) {
                lines.push_back(u"n7Cường hóa: " + Number(upgrade));
                // The mastery needed comes from the server's table; a level past it has no line.
                if (static_cast<size_t>(upgrade) < t.pointUpgrade.size())
                    lines.push_back(u"n7Điểm thành thạo: " + Utils::GetMoneys(skill.point) + u"/" +
                                    Utils::GetMoneys(t.pointUpgrade[static_cast<size_t>(upgrade)]));
            } else {
                lines.push_back(u"n7Đã cường hóa tối đa");
            }
        }
    }
    if (level < t.maxLevel) {
        lines.push_back(u"n7Cấp tiếp theo: " + Number(level + 1));
        // The preview uses upgrade 0, whatever the skill's own upgrade is.
        addOptions(level + 1, 0);
        addCosts(level + 1);
    }
    return Join(lines);
}

std::vector<std::shared_ptr<Command>> Panel::GetCmdActionSkills(const std::shared_ptr<Skill>& skill) {
    std::vector<std::shared_ptr<Command>> buttons;
    // On the disciple tab neither button is offered, so the pop-up falls back to "OK". The same
    // happens for a skill at its maximum level that isn't proactive.
    if (skill && skill->template_ && type != TabPanel::tabDisciple->type) {
        if (skill->level < skill->template_->maxLevel) buttons.push_back(std::make_shared<CmdMini>(u"Cộng", this, 12, skill));
        if (skill->template_->isProactive) buttons.push_back(std::make_shared<CmdMini>(u"Gán", this, 13, skill));
    }
    if (buttons.empty()) buttons.push_back(std::make_shared<CmdMini>(u"OK", this, 15));
    return buttons;
}

void Panel::ViewSkill(const std::shared_ptr<Skill>& skill) {
    if (!skill || !skill->template_) return;
    // Skills have no icon or stars in the pop-up, hence -1, 0 and 0 where ViewItem passes real
    // values.
    tabInfo->ShowInfo(skill->GetName(), SkillText(*skill), -1, 0, 0, GetCmdActionSkills(skill));
}

// ---- Potential stats. ----

namespace {
// PotentialText shows the intro first, then the player's own numbers, then the rules.
struct PotentialStat {
    const char16_t* title;
    // A plain function pointer, so the lambdas stored here can't capture anything; what depends on
    // the level has to come in as the argument, which two of the four ignore.
    std::vector<std::u16string> (*intro)(int pointsPerStat);
    std::vector<std::u16string> rules;
};

// HP or KI one point of the stat gives: 20 below level 30, then 5 more every 10 levels.
int PointsPerStat(int level) { return level < 30 ? 20 : 20 + 5 * ((level - 20) / 10); }

// Built once, at the first call. The order is the stat index and must match the cases in ValuesOf,
// or a title would stand over another stat's numbers.
const std::array<PotentialStat, 4>& PotentialStats() {
    static const std::array<PotentialStat, 4> stats = {{
        {u"Sức mạnh",
         [](int) {
             return std::vector<std::u16string>{u"n0Tăng sức đánh khi tấn công", u"n0(1 điểm = 1 sức đánh)",
                                                u"n0(từ cấp 30 trở lên tăng thêm 0.5 sức đánh với mỗi 10 cấp)"};
         },
         {u"n0(!) Để tăng giới hạn Sức mạnh hãy nâng điểm Thể lực và Trí lực",
          u"n0(!) Điểm Sức mạnh không thể chênh lệch quá 1000 điểm so với điểm Thể lực và Trí lực"}},
        {u"Thể lực",
         [](int n) { return std::vector<std::u16string>{u"n0Tăng HP", u"n0(1 điểm = " + Number(n) + u"HP)"}; },
         {u"n0(!) Để tăng giới hạn Thể lực hãy nâng điểm Sức mạnh và Trí lực",
          u"n0(!) Điểm Thể lực không thể chênh lệch quá 1000 điểm so với điểm Sức mạnh và Trí lực"}},
        {u"Trí lực",
         [](int n) { return std::vector<std::u16string>{u"n0Tăng KI", u"n0(1 điểm = " + Number(n) + u"KI)"}; },
         {u"n0(!) Để tăng giới hạn Trí lực hãy nâng điểm Sức mạnh và Thể lực",
          u"n0(!) Điểm Trí lực không thể chênh lệch quá 1000 điểm so với điểm Sức mạnh và Thể lực"}},
        {u"Thân pháp",
         [](int) {
             return std::vector<std::u16string>{u"n0Tăng né đòn, chí mạng", u"n0(1 điểm = 10 né đòn, 10 chí mạng)"};
         },
         {}},
    }};
    return stats;
}

// Points of the stat now, its cost and the most it may reach.
struct PotentialValues {
    int64_t current = 0, cost = 0, maximum = 0;
};

// The first three stats hold each other back: each may reach 2000 above itself but only 1000 above
// either of the others. With damage 1500, hp 800 and mp 1200, damage may rise to min(3500, 1800,
// 2200) = 1800. The values are widened to int64_t first because std::min over a list needs a
// single type.
PotentialValues ValuesOf(const Player& p, int index) {
    const int64_t damage = p.baseDamage, hp = p.baseHp, mp = p.baseMp;
    switch (index) {
        case 0: return {damage, p.potentialUpDamage, std::min({damage + 2000, hp + 1000, mp + 1000})};
        case 1: return {hp, p.potentialUpHp, std::min({hp + 2000, damage + 1000, mp + 1000})};
        case 2: return {mp, p.potentialUpMp, std::min({mp + 2000, hp + 1000, damage + 1000})};
        // Callers admit only 0 to 3, so this is index 3, whose maximum is fixed and doesn't depend
        // on the other stats.
        default: return {p.baseConstitution, p.potentialUpConstitution, 300};
    }
}
}  // namespace

std::u16string Panel::PotentialText(const Player& player, int index) const {
    // The index is checked before it is cast to size_t, where a negative one would become a huge
    // position.
    if (index < 0 || index > 3) return {};
    const PotentialStat& stat = PotentialStats()[static_cast<size_t>(index)];
    const PotentialValues v = ValuesOf(player, index);
    // A player at level 45 gets 20 + 5 * 2 = 30 HP or KI per point, as (45 - 20) / 10 drops the
    // remainder; the count starts at 20, so level 30 already gives 25.
    std::vector<std::u16string> lines = stat.intro(PointsPerStat(player.level));
    lines.push_back(u"n0Điểm hiện tại: " + Utils::GetMoneys(v.current));
    lines.push_back(u"n0Chỉ có thể nâng tối đa lên " + Utils::GetMoneys(v.maximum) + u" điểm");
    lines.insert(lines.end(), stat.rules.begin(), stat.rules.end());
    lines.push_back((v.cost < player.potential ? u"n0Cần " : u"n3Cần ") + UpPointInfo(Utils::GetMoneys(v.cost)));
    lines.push_back(u"n7Điểm tiềm năng còn lại: " + Utils::GetMoneys(player.potential));
    return Join(lines);
}

// Both buttons carry the stat index, which tells actions 17 and 18 which stat was chosen.
std::vector<std::shared_ptr<Command>> Panel::GetCmdActionPotentials(int index) {
    return {std::make_shared<CmdMini>(u"Cộng", this, 17, index), std::make_shared<CmdMini>(u"Cộng nhiều", this, 18, index)};
}

void Panel::ViewPotential(const std::shared_ptr<Player>& player, int index) {
    // The range is checked here too, because the title is read straight from the table and
    // PotentialText's own check doesn't cover that.
    if (!player || index < 0 || index > 3) return;
    tabInfo->ShowInfo(PotentialStats()[static_cast<size_t>(index)].title, PotentialText(*player, index), -1, 0, 0,
                      GetCmdActionPotentials(index));
}
