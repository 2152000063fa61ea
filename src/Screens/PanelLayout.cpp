// The patterns the panel's tabs share, each written once: the list rectangle and its limits, the
// scroll bar's placements, the person row, the 20-cell equipment frame with the standing picture's
// foot point, the character sheet and its lines, the standing picture, the stamina bar and the
// money text.
#include <algorithm>
#include <array>
#include <utility>

#include "Commands/CmdPotential.h"
#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Commands/ItemPanel.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Models/Clan.h"
#include "Models/LevelManager.h"
#include "Skills/Skill.h"
#include "Screens/Panel.h"

namespace {
// Places and draws the building blocks of the tabs, all working on rectangles, offsets and cell
// lists held in Panel fields. The layout methods write those fields and the paint methods read
// them, so a tab has to be laid out before it is painted. BeginList and BeginSheet set a clip and
// a scroll shift that stay in force until the matching End call resets them. Sheet lines are
// spaced by the mini font's height, and a font that is not loaded counts as height 0.
int HeightOf(const std::shared_ptr<MyFont>& font) { return font ? font->GetHeight() : 0; }
}  // namespace

// Also returns the list to its top. The limit of 0 keeps the scroll bar hidden and the wheel
// without effect until a layout or a paint sets a real one; PlaceListRect alone keeps the current
// position.
void Panel::SetListRect() {
    PlaceListRect();
    cmy = cmyTo = cmyLim = 0;
}

void Panel::PlaceListRect() {
    xScroll = x + kListInset;
    yScroll = y + kListInset;
    wScroll = w - 2 * kListInset;
    hScroll = h - 2 * kListInset;
}

// Content of 500 in a view of 300 gives 200 plus kGap, so the last row can be scrolled clear of
// the edge. Content shorter than the view by kGap or more gives 0, meaning no scrolling.
int Panel::ListLimit(int contentHeight, int viewHeight) { return std::max(0, contentHeight - viewHeight + kGap); }

void Panel::PaintListScroll(MyGraphics& g) {
    // The content height is rebuilt as limit plus view height. The bar stands 5 pixels right of
    // the list, outside its clip, so it has to be drawn after EndList.
    if (cmyLim > 0) PaintScroll(g, xScroll + wScroll + 5, yScroll + 20, 1, hScroll - 40, cmyLim + hScroll, hScroll, cmy);
}

void Panel::PaintListScrollWide(MyGraphics& g) {
    if (cmyLim > 0) PaintScroll(g, xScroll + wScroll + 10, yScroll + 10, 1, hScroll - 20, cmyLim + hScroll, hScroll, cmy);
}

void Panel::PaintInfoScroll(MyGraphics& g) {
    if (cmyInfoLim > 0)
        PaintScroll(g, xScrollInfo + wScrollInfo + 5, yScrollInfo + 20, 1, hScrollInfo - 40,
                    cmyInfoLim + hScrollInfo, hScrollInfo, cmyInfo);
}

void Panel::BeginList(MyGraphics& g) {
    g.SetClip(xScroll, yScroll, wScroll, hScroll);
    // Rows keep their unscrolled places and the whole drawing moves instead; the row handlers add
    // the same cmy to the pointer to match.
    g.Translate(0, -cmy);
}

void Panel::EndList(MyGraphics& g) { g.Reset(); }

void Panel::PaintEmptyList(MyGraphics& g, const std::u16string& text) {
    if (MyFont::text_white) MyFont::text_white->DrawString(g, text, xScroll + 15, yScroll + 15, 0);
}

// Fills rows of six: cell 8 lands in column 2 of row 1, counting from 0. A null cell is skipped
// but keeps its place as a gap.
void Panel::PlaceCells(const std::vector<std::shared_ptr<ItemPanel>>& cells, int x0, int y0) {
    const int pitchX = Image::getImageWidth(imgBgrItem) + kGap;
    const int pitchY = Image::getImageHeight(imgBgrItem) + kGap;
    for (size_t k = 0; k < cells.size(); ++k) {
        if (!cells[k]) continue;
        cells[k]->x = x0 + kGap + static_cast<int>(k % 6) * pitchX;
        cells[k]->y = y0 + kGap + static_cast<int>(k / 6) * pitchY;
    }
}

// Maps a position in the frame to an index in the worn list: position 0 shows worn[6] and position
// 1 shows worn[0]. An index may appear only once, or one item would show in two cells.
const std::array<int, Panel::kBodyCells> Panel::kBodySlot = {6,  0,  4,  2,  7,  5,  3,  1,  8,  10,
                                                             9,  11, 12, 13, 14, 15, 16, 17, 18, 19};
// Read by frame position, not by the index kBodySlot gives, so reordering the frame means changing
// both tables together.
const std::array<const char16_t*, Panel::kBodyCells> Panel::kBodyLabel = {
    u"Áo",        u"Găng tay",  u"Quần",      u"Giày",      u"Radar",        u"Dây chuyền", u"Nhẫn",
    u"Ngọc bội",  u"Cải trang", u"Thú cưỡi",  u"Bông tai",  u"Bang hội",     u"Vòng kim hãm", u"Chưa mở 1",
    u"Chưa mở 2", u"Chưa mở 3", u"Chưa mở 4", u"Chưa mở 5", u"Chưa mở 6",    u"Chưa mở 7"};

// Makes new cells on each call and replaces the old ones, so pointers to earlier cells must not be
// kept. The pitch comes from the picture's width and serves both directions.
void Panel::LayoutBody(int actionId, int x0, int y0) {
    // Four cells down each side of the standing picture, then two full rows of six below it.
    const int pitch = Image::getImageWidth(imgBgrItem) + kGap;
    for (int k = 0; k < kBodyCells; ++k) {
        auto cell = std::make_shared<ItemPanel>(this, actionId, k);
        if (k < 4) {
            cell->x = x0;
            cell->y = y0 + k * pitch;
        } else if (k < 8) {
            // The right side is column 5: cell 5 goes to row 1 there, level with cell 1 on the
            // left.
            cell->x = x0 + 5 * pitch;
            cell->y = y0 + (k - 4) * pitch;
        } else if (k < 14) {
            cell->x = x0 + (k - 8) * pitch;
            cell->y = y0 + 4 * pitch;
        } else {
            cell->x = x0 + (k - 14) * pitch;
            cell->y = y0 + 5 * pitch;
        }
        itemsBody[k] = std::move(cell);
    }
}

void Panel::LayoutOutfit(int x0, int y0) {
    LayoutBody(PanelAction::BodyCell, x0, y0);
    const int cellW = Image::getImageWidth(imgBgrItem);
    // The foot point of the standing picture, centred across the frame. With 40-pixel cells it
    // lies 141 pixels right of x0 and 185 below yScroll. It reads yScroll, not y0, so the list
    // rectangle has to be set first.
    xPlayerBag = x0 + (6 * cellW + 42) / 2;
    yPlayerBag = yScroll + 4 * cellW + 25;
}

void Panel::PlaceSideGrid() {
    const int cellW = Image::getImageWidth(imgBgrItem), cellH = Image::getImageHeight(imgBgrItem);
    // Needs yScrollInfo, so the sheet has to be placed before. With 40-pixel cells and a panel 800
    // wide, the grid starts 482 pixels in and is 288 wide, leaving 30 at the right.
    xScroll = x + w - 6 * cellW - 78;
    yScroll = yScrollInfo;
    wScroll = 6 * cellW + 48;
    hScroll = 6 * cellH + 48;
}

void Panel::LayoutSideOutfit() {
    PlaceSideGrid();
    LayoutOutfit(xScroll, yScroll);
}

void Panel::PaintBody(MyGraphics& g, const std::vector<std::shared_ptr<Item>>& worn) {
    for (int k = 0; k < kBodyCells; ++k) {
        ItemPanel* cell = itemsBody[k].get();
        if (!cell) continue;
        // A list shorter than the frame shows the missing slots empty.
        const size_t slot = static_cast<size_t>(kBodySlot[k]);
        // The item is set again at each paint, so a change in the worn list shows without a new
        // layout.
        cell->item = slot < worn.size() ? worn[slot] : nullptr;
        cell->Paint(g, kBodyLabel[k]);
    }
}

// The text origin and the scroll rectangle are set together, because painting uses the first and
// the clip and drag test use the second.
void Panel::PlaceSheet(int sheetX, int sheetY) {
    xScrollInfo = xInfoPlayerBag = sheetX;
    yScrollInfo = yInfoPlayerBag = sheetY;
}

// Has to run before a caller centres the sheet, since that reads hScrollInfo.
void Panel::SizeSheet() {
    wScrollInfo = Image::getImageWidth(imgBgrInfoPlayer);
    hScrollInfo = Image::getImageHeight(imgBgrInfoPlayer);
}

int Panel::SheetLineY(int n) const {
    return yInfoPlayerBag + 10 + n * (HeightOf(MyFont::text_mini_white) + 2);
}

void Panel::BeginSheet(MyGraphics& g) {
    // The background is drawn before the clip and shift, so it stays still while the text moves
    // over it.
    g.DrawImage(imgBgrInfoPlayer, xInfoPlayerBag, yInfoPlayerBag);
    g.SetClip(xScrollInfo, yScrollInfo + 5, wScrollInfo, hScrollInfo - 10);
    g.Translate(0, -cmyInfo);
}

void Panel::EndSheet(MyGraphics& g, int lineCount) {
    // The limit follows from the lines just painted: 17 lines of 14 pixels in a sheet 200 high
    // give 10 + 238 - 200 = 48. The reset after it has to come before the bar, which would
    // otherwise scroll with the text.
    cmyInfoLim = std::max(0, 10 + lineCount * (HeightOf(MyFont::text_mini_white) + 2) - hScrollInfo);
    g.Reset();
    PaintInfoScroll(g);
    g.Reset();
}

void Panel::PaintSheet(MyGraphics& g, const std::vector<std::u16string>& lines) {
    BeginSheet(g);
    for (size_t n = 0; n < lines.size(); ++n)
        if (MyFont::text_mini_white)
            MyFont::text_mini_white->DrawString(g, lines[n], xInfoPlayerBag + 20, SheetLineY(static_cast<int>(n)), 0);
    EndSheet(g, static_cast<int>(lines.size()));
}

namespace {
std::u16string ReplaceMarks(std::u16string text, const std::u16string& with) {
    // The search goes on behind the inserted text, so a replacement that itself contains the mark
    // is not expanded again and the loop ends.
    for (size_t at = text.find(u'#'); at != std::u16string::npos; at = text.find(u'#', at + with.size()))
        text.replace(at, 1, with);
    return text;
}
}  // namespace

std::u16string Panel::UpPointInfo(const std::u16string& amount) const { return ReplaceMarks(upPointPotentialInfo, amount); }

std::vector<std::u16string> Panel::SheetLines(const Player& p) {
    using U = Utils;
    const std::u16string race = p.gender == 0 ? u"Earth" : p.gender == 1 ? u"Velnari" : u"Kortan";
    const std::u16string raceWord = p.gender == 0 ? u"Nhân" : p.gender == 1 ? u"Velnari" : u"Kotran";
    // A level the table does not hold shows the power alone.
    std::u16string levelName;
    // A local copy, so the size test and the read below use the same table. With 10 levels, level
    // 10 is already outside and leaves the name empty.
    const std::vector<Level> levels = LevelManager::instance().Levels();
    if (p.level >= 0 && static_cast<size_t>(p.level) < levels.size())
        levelName = ReplaceMarks(levels[static_cast<size_t>(p.level)].name, raceWord) + u": ";
    return {
        u"Nhân vật: " + p.name,
        u"Bang hội: " + (p.clan ? p.clan->name : std::u16string(u"Chưa có")),
        u"Tộc: " + race,
        levelName + U::FormatNumber(p.power) + u" sức mạnh",
        u"Cấp: " + U::NumberToString(p.level) + u" + " + p.GetStrPercentLevel() + u"%",
        u"HP: " + U::GetMoneys(p.hp) + u"/" + U::GetMoneys(p.maxHp),
        u"KI: " + U::GetMoneys(p.mp) + u"/" + U::GetMoneys(p.maxMp),
        u"Sức đánh: " + U::GetMoneys(p.maxDamage),
        u"Chí mạng: " + p.critical,
        u"Giảm sát thương: " + p.reduceDamage,
        u"Phản sát thương: " + p.strikeBack,
        u"Né đòn: " + p.dodge,
        u"Hút HP: " + p.bloodsucking,
        u"Hút KI: " + p.manaSucking,
        u"Số lần đi bản doanh: " + U::GetMoneys(p.countBarrack),
        u"Điểm năng động: " + U::GetMoneys(p.pointActivity),
        u"Hiếu chiến: " + U::GetMoneys(p.pointPk),
    };
}

void Panel::PaintStanding(MyGraphics& g, const Player& player, int poseTick) {
    g.DrawImage(imgWallBag, xPlayerBag, yPlayerBag, StaticObj::BOTTOM_HCENTER);
    // The first 5 of every 15 ticks show pose 0 and the other 10 show pose 1: tick 19 gives 4 and
    // pose 0, tick 20 gives 5 and pose 1.
    const size_t pose = poseTick % 15 > 4 ? 1 : 0;
    // The head is drawn first, so the body covers it where they overlap. A part that lacks its
    // frame, template or this pose is left out without affecting the other.
    for (const Frame* frame : {player.head.get(), player.body.get()}) {
        if (!frame || !frame->template_ || pose >= frame->template_->stand.size()) continue;
        const int id = frame->template_->stand[pose];
        if (id == -1) continue;
        GraphicManager::instance().Draw(g, id, xPlayerBag + frame->template_->dx,
                                        yPlayerBag - 25 - frame->template_->dy, 0, StaticObj::BOTTOM_HCENTER);
    }
}

void Panel::PaintStaminaBar(MyGraphics& g, const std::u16string& label, int stamina, int maxStamina) {
    const std::shared_ptr<MyFont>& font = MyFont::text_white;
    if (!font) return;
    const int labelW = font->GetWidth(label);
    const int barY = yScrollInfo + hScrollInfo - font->GetHeight() - 1;
    const int barX = xScroll + labelW + 10;
    const int barW = wScroll - labelW - 10;
    font->DrawString(g, label, xScroll, barY, 0);
    g.SetColor(0x000000, 0.8f);
    g.FillRect(barX, barY, barW, 32, 8);
    // Shown as if the maximum were 1; the character keeps what the server sent.
    if (maxStamina < 1) maxStamina = 1;
    // The product is taken in 64 bits, because 10,000,000 stamina times a 300-pixel bar no longer
    // fits in 32. Stamina 30 of 120 on a 200-pixel bar fills 50.
    const int filled = stamina >= 1 ? static_cast<int>(static_cast<int64_t>(stamina) * barW / maxStamina) : 0;
    g.SetColor(0x00FF00, 0.8f);
    g.FillRect(barX, barY, filled, 32, 8);
    const int64_t percent = static_cast<int64_t>(stamina) * 100 / maxStamina;
    font->DrawString(g, Utils::NumberToString(percent) + u"%", barX + barW / 2, barY + 3, 2);
    g.Reset();
}

void Panel::LayoutSkillRow(const std::vector<std::shared_ptr<Skill>>& list, int top) {
    skills.clear();
    for (size_t i = 0; i < list.size(); ++i)
        skills.push_back(std::make_shared<CmdSkill>(this, PanelAction::SkillRow, static_cast<int>(i), list[i]));
    // The slot picture sizes the row even while there is no slot yet.
    CmdSkill::LoadImages();
    const int slotW = Image::getImageWidth(CmdSkill::imgBgr);
    const int gap = 10;
    xScroll = x + 40;
    yScroll = top;
    wScroll = w - 80;
    hScroll = slotW + 40;
    const int n = static_cast<int>(skills.size());
    const int length = n * slotW + gap * n + 30;
    // A row that fits is centred; otherwise it starts 20 pixels in and scrolls. Five 50-pixel
    // slots give a length of 330: a 400-pixel strip starts them 35 in, while a 300-pixel strip
    // gets a cmxLim of 30.
    int cursor = wScroll > length ? xScroll + (wScroll - length) / 2 : xScroll + 20;
    for (const auto& slot : skills) {
        slot->x = cursor + slot->w / 2;
        slot->y = yScroll + hScroll / 2 + 10;
        cursor += slotW + gap;
    }
    cmx = cmxTo = 0;
    cmxLim = std::max(0, length - wScroll);
    // This page scrolls only sideways, so any vertical offset from an earlier tab has to be
    // cleared.
    cmy = cmyTo = cmyLim = 0;

    // All four buttons have to exist before this runs, as they are dereferenced directly. They
    // form two rows of two under the strip, with 10 pixels between the rows.
    CmdPotential &p0 = *cmdPotentials[0], &p1 = *cmdPotentials[1], &p2 = *cmdPotentials[2], &p3 = *cmdPotentials[3];
    p0.x = xScroll;
    p0.y = yScroll + hScroll + 100;
    p1.x = xScroll + wScroll - p1.w;
    p1.y = p0.y;
    p2.x = xScroll;
    p2.y = yScroll + hScroll + p0.h + 110;
    p3.x = xScroll + wScroll - p1.w;
    p3.y = p2.y;
}

void Panel::PaintSkillRow(MyGraphics& g) {
    g.SetClip(xScroll, yScroll, wScroll, hScroll);
    g.Translate(-cmx, 0);
    for (const auto& slot : skills)
        if (slot) slot->Paint(g);
    g.Reset();
    // Drawn after the reset, so the picture stays fixed and lies over the moving slots.
    g.DrawImage(imgBgrSkill, xScroll, yScroll);
}

void Panel::PaintPotentials(MyGraphics& g, const Player& p) {
    struct Stat {
        const char16_t* label;
        int value;
        int64_t cost;
    };
    const std::array<Stat, 4> stats = {{{u"Sức mạnh: ", p.baseDamage, p.potentialUpDamage},
                                        {u"Thể lực: ", p.baseHp, p.potentialUpHp},
                                        {u"Trí lực: ", p.baseMp, p.potentialUpMp},
                                        {u"Thân pháp: ", p.baseConstitution, p.potentialUpConstitution}}};
    for (size_t i = 0; i < stats.size(); ++i) {
        CmdPotential& button = *cmdPotentials[i];
        // Caption and description are rebuilt at each paint, so a changed stat shows at once. The
        // order of stats decides which button shows which value.
        button.caption = stats[i].label + Utils::GetMoneys(stats[i].value);
        button.description = UpPointInfo(Utils::FormatNumber(stats[i].cost));
        button.Paint(g);
    }
}

std::u16string Panel::MoneyText(int64_t money) {
    // 999,999,999,999 still goes through GetMoneys; one more switches to FormatNumber.
    return money < 1'000'000'000'000LL ? Utils::GetMoneys(money) : Utils::FormatNumber(money);
}
