/*
 * Turns a skill's tables and the character's level or upgrade step into the numbers, texts and
 * pictures used elsewhere, and reads both from the server's data. The value getters all end in
 * FindValueAt; the Find methods pass on an empty result, while the Get methods for values throw.
 * Read fills a new skill from one record, and ReadPaints adds the weighted animations from which
 * GetSkillPaint later draws. Both readers consume the stream strictly in field order and throw on
 * a negative count, since the position of everything after it would be unknown.
 */
#include "Skills/Skill.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Commons/Saturate.h"
#include "Commons/Utils.h"
#include "IOs/MyReader.h"
#include "Skills/SkillManager.h"

namespace {
// A running weight as the server writes it: digits with at most one decimal point, nothing else
// (no sign, exponent, blank or word), read the same under every locale.
double PlainDecimal(const std::u16string& text) {
    std::string digits;
    // The first point is accepted here; a second one falls through to the throw, as it is no digit
    // either.
    bool point = false, digit = false;
    for (char16_t c : text) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            digit = true;
        } else {
            throw std::runtime_error("skill animation weight is not a plain decimal");
        }
        digits.push_back(static_cast<char>(c));
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // Refuses what the character check lets through: an empty text or a lone point has no digit,
    // and a number too large for a double comes back with an error code.
    if (!digit || result.ec != std::errc() || result.ptr != digits.data() + digits.size() || !std::isfinite(value))
        throw std::runtime_error("skill animation weight is not a plain decimal");
    return value;
}

// A signed-byte count; a negative one marks damaged data.
int ReadCount(MyReader& reader) {
    int count = reader.ReadSByte();
    if (count < 0) throw std::runtime_error("negative count in a skill record");
    return count;
}

std::vector<std::u16string> ReadTexts(MyReader& reader) {
    std::vector<std::u16string> texts;
    for (int i = ReadCount(reader); i > 0; --i) texts.push_back(reader.ReadUTF());
    return texts;
}

std::vector<int> ReadShorts(MyReader& reader) {
    std::vector<int> values;
    for (int i = ReadCount(reader); i > 0; --i) values.push_back(reader.ReadShort());
    return values;
}

std::vector<int> ReadInts(MyReader& reader) {
    std::vector<int> values;
    for (int i = ReadCount(reader); i > 0; --i) values.push_back(reader.ReadInt());
    return values;
}

std::vector<std::vector<int>> ReadShortRows(MyReader& reader) {
    std::vector<std::vector<int>> rows;
    for (int i = ReadCount(reader); i > 0; --i) rows.push_back(ReadShorts(reader));
    return rows;
}

std::vector<std::vector<int>> ReadIntRows(MyReader& reader) {
    std::vector<std::vector<int>> rows;
    for (int i = ReadCount(reader); i > 0; --i) rows.push_back(ReadInts(reader));
    return rows;
}
}  // namespace

Skill::Skill() : template_(std::make_shared<SkillTemplate>()) {}

const SkillTemplate& Skill::Template() const {
    if (!template_) throw std::logic_error("skill without a template");
    return *template_;
}

// Row 0 is indexed by level and row 1 by upgrade step, both counted from 1. Once upgraded, the
// level no longer matters: with upgrade 2, any level from 0 up reads the second value of row 1.
std::optional<int> Skill::FindValueAt(const std::vector<std::vector<int>>& table, int atLevel) const {
    // A negative level counts as 0 even for an upgraded skill, because this test comes before the
    // row is chosen.
    if (atLevel < 0) return 0;
    size_t row = 0;
    int index = atLevel - 1;
    if (upgrade >= 1) {
        row = 1;
        index = upgrade - 1;
    }
    // Level 0 without an upgrade gives index -1 and so no value, as does a missing or empty row.
    if (row >= table.size() || table[row].empty() || index < 0) return std::nullopt;
    const auto& values = table[row];
    // Past the end of the row the last value holds: level 9 in a row of 7 values reads the
    // seventh.
    if (index >= static_cast<int>(values.size())) return values.back();
    return values[static_cast<size_t>(index)];
}

int Skill::ValueAt(const std::vector<std::vector<int>>& table, int atLevel) const {
    const std::optional<int> value = FindValueAt(table, atLevel);
    if (!value) throw std::out_of_range("skill value past its table");
    return *value;
}

int Skill::GetManaUse() const { return GetManaUse(level); }
int Skill::GetManaUse(int atLevel) const { return ValueAt(Template().manaUse, atLevel); }
int64_t Skill::GetCoolDownTemplate() const { return GetCoolDownTemplate(level); }
// The table value before the character's reduction; GetCoolDown gives the time with it taken off.
int64_t Skill::GetCoolDownTemplate(int atLevel) const { return ValueAt(Template().coolDown, atLevel); }
int Skill::GetDx() const { return ValueAt(Template().dx, level); }
int Skill::GetDy() const { return ValueAt(Template().dy, level); }

int64_t Skill::GetCoolDown() const { return GetCoolDown(level); }

int64_t Skill::GetCoolDown(int atLevel) const {
    // Goes through FindCoolDown, so the reduction is worked out in one place for both forms.
    const std::optional<int64_t> coolDown = FindCoolDown(atLevel);
    if (!coolDown) throw std::out_of_range("skill value past its table");
    return *coolDown;
}

std::optional<int> Skill::FindManaUse(int atLevel) const {
    if (!template_) return std::nullopt;
    return FindValueAt(template_->manaUse, atLevel);
}

std::optional<int64_t> Skill::FindCoolDown(int atLevel) const {
    if (!template_) return std::nullopt;
    const std::optional<int> found = FindValueAt(template_->coolDown, atLevel);
    if (!found) return std::nullopt;
    const int64_t t = *found;
    // The part taken off is rounded down: 999 ms with 15 percent loses 149 and leaves 850. The
    // 64-bit t keeps the product from overflowing an int.
    if (coolDownReduction > 0) return t - (t * coolDownReduction) / 100;
    return t;
}

std::optional<int> Skill::FindDx() const {
    if (!template_) return std::nullopt;
    return FindValueAt(template_->dx, level);
}

std::optional<int> Skill::FindDy() const {
    if (!template_) return std::nullopt;
    return FindValueAt(template_->dy, level);
}

std::optional<int64_t> Skill::FindKiCost(int64_t maxMp) const {
    const std::optional<int> cost = FindManaUse(level);
    if (!cost) return std::nullopt;
    // With typeMana 1 the cost is a percentage: 10 with a maxMp of 2500 costs 250. FindManaUse has
    // already returned empty if there is no template, so template_ can be read here.
    if (template_->typeMana == 1) return saturate::MulDiv(*cost, maxMp, 100);
    return *cost;
}

// The flag is a snapshot: it stays set after timeCanUse has passed until the next call.
void Skill::Update() { isPaintCanNotUse = Utils::CurrentTimeMillis() < timeCanUse; }

int Skill::GetIcon() const {
    const auto& icons = Template().iconId;
    if (icons.empty()) return -1;
    // Upgraded skills show the last icon, so a list with a single icon serves both states; -1
    // stands for no icon.
    return upgrade >= 1 ? icons.back() : icons.front();
}

std::u16string Skill::GetName() const {
    const auto& names = Template().name;
    if (names.empty()) return {};
    // An upgraded skill without a second name keeps its first one.
    return upgrade >= 1 && names.size() >= 2 ? names[1] : names[0];
}

std::u16string Skill::GetDescription() const {
    const auto& texts = Template().description;
    if (texts.empty()) return {};
    return upgrade >= 1 && texts.size() >= 2 ? texts[1] : texts[0];
}

std::shared_ptr<SkillPaint> Skill::GetSkillPaint() {
    // An empty collection is answered before drawing, so Next is called only when there is
    // something to draw from.
    if (paints.IsEmpty()) return nullptr;
    return SkillManager::instance().FindPaint(paints.Next());
}

// The template's fields come first, then the character's own state. Each skill read gets its own
// template object, created by the constructor, so filling it changes no other skill.
std::shared_ptr<Skill> Skill::Read(MyReader& reader) {
    auto skill = std::make_shared<Skill>();
    SkillTemplate& t = *skill->template_;
    t.id = reader.ReadSByte();
    t.name = ReadTexts(reader);
    t.description = ReadTexts(reader);
    t.type = reader.ReadSByte();
    t.isProactive = reader.ReadBool();
    t.iconId = ReadShorts(reader);
    t.dx = ReadShortRows(reader);
    t.dy = ReadShortRows(reader);
    t.levelRequire = reader.ReadShort();
    t.maxLevel = reader.ReadSByte();
    t.maxUpgrade = reader.ReadSByte();
    t.pointUpgrade = ReadInts(reader);
    t.coolDown = ReadIntRows(reader);
    t.typeMana = reader.ReadSByte();
    t.manaUse = ReadIntRows(reader);
    for (int i = ReadCount(reader); i > 0; --i) {
        auto option = std::make_shared<SkillOption>();
        option->template_ = std::make_shared<SkillOptionTemplate>();
        option->template_->id = reader.ReadSByte();
        option->template_->name = reader.ReadUTF();
        option->paramNormal = ReadShorts(reader);
        option->paramUpgrade = ReadShorts(reader);
        t.options.push_back(std::move(option));
    }
    skill->level = reader.ReadSByte();
    skill->upgrade = reader.ReadSByte();
    skill->point = reader.ReadInt();
    skill->coolDownReduction = reader.ReadSByte();
    // The time is in the record only for a learned, proactive skill. Reading it in other cases
    // would swallow the start of the next data, so level and isProactive must be read before this.
    if (skill->level > 0 && t.isProactive) skill->timeCanUse = reader.ReadLong();
    return skill;
}

void Skill::ReadPaints(MyReader& reader) {
    double previous = 0;
    for (int i = ReadCount(reader); i > 0; --i) {
        const double value = PlainDecimal(reader.ReadUTF());
        const int paintId = reader.ReadShort();
        if (value < previous) throw std::runtime_error("skill animation weights decrease");
        // The weights arrive as running totals and are stored as differences: 30, 80, 100 become
        // 30, 50, 20. This is why a total below the one before it is refused.
        paints.Add(value - previous, paintId);
        previous = value;
    }
}
