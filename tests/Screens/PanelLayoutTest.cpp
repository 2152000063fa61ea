// The patterns the panel's tabs share: the list rectangle, the grid and the column with their
// limits, the buttons under a list, the 20-cell equipment frame, the character sheet, the
// stamina bar, the person row and the money text.
#include <gtest/gtest.h>

#include "Commands/ItemPanel.h"
#include "Commons/Utils.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "PanelFixture.h"
#include "Screens/ScreenManager.h"

namespace {

using namespace panelpics;

class PanelLayoutTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        TextCache::SetEnabled(false);
        panel = std::make_shared<Panel>();
        // The notification list keeps the plain list rectangle.
        panel->SetType(PanelType::Notification);
    }
    void TearDown() override {
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }
    static std::vector<std::shared_ptr<Command>> Rows(int n) {
        std::vector<std::shared_ptr<Command>> rows;
        for (int i = 0; i < n; ++i) rows.push_back(std::make_shared<Command>());
        return rows;
    }
    std::vector<engine::RecordedDraw> Texts() const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text) out.push_back(d);
        return out;
    }
    std::shared_ptr<Panel> panel;
};

TEST_F(PanelLayoutTest, GridAndColumnPlaceRowsAndLimitTheScroll) {
    const int x0 = panel->xScroll, y0 = panel->yScroll, view = panel->hScroll;
    ASSERT_EQ(view, kFrameH - 70);
    struct Case {
        bool grid;
        int n, rowH;
        int limit;
    };
    // Grid rows of 96: ceil(n / 2) lines of 103; column rows of 80: n lines of 87; each limit is
    // the content less the view plus the bottom margin of 7.
    for (const Case& c : {Case{true, 5, 96, 0}, Case{true, 10, 96, 0}, Case{true, 11, 96, 6 * 103 - view + 7},
                          Case{false, 6, 80, 6 * 87 - view + 7}, Case{false, 0, 80, 0}}) {
        auto rows = Rows(c.n);
        panel->cmy = panel->cmyTo = 30;
        if (c.grid)
            panel->LayoutGrid(rows, 300, c.rowH);
        else
            panel->LayoutColumn(rows, 700, c.rowH);
        EXPECT_EQ(panel->cmyLim, std::max(0, c.limit)) << c.grid << " " << c.n;
        EXPECT_EQ(panel->cmy + panel->cmyTo, 0);
        for (int k = 0; k < c.n; ++k) {
            const Command& r = *rows[k];
            if (c.grid) {
                EXPECT_EQ(r.x, x0 + 7 + (k % 2 == 1 ? 307 : 0)) << k;
                EXPECT_EQ(r.y, y0 + 7 + (k / 2) * (c.rowH + 7)) << k;
                EXPECT_EQ(r.w, 300);
            } else {
                EXPECT_EQ(r.x, x0 + 7);
                EXPECT_EQ(r.y, y0 + 7 + k * 87);
                EXPECT_EQ(r.w, 700);
            }
            EXPECT_EQ(r.h, c.rowH);
        }
    }
    // Buttons under the list run right to left, 10 apart, 10 below it.
    std::vector<std::shared_ptr<Command>> buttons = Rows(3);
    for (auto& b : buttons) b->w = 120;
    panel->PlaceBottomButtons(buttons);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->x, x0 + panel->wScroll - 120 - i * 130);
        EXPECT_EQ(buttons[i]->y, y0 + view + 10);
    }
}

TEST_F(PanelLayoutTest, TheEquipmentFrameStandsAroundThePictureAndShowsEachCellsSlot) {
    panel->LayoutBody(5, 1000, 100);
    const int p = kCellW + 7;
    // (column, row) of each cell: four down each side, two rows of six below.
    const std::array<std::pair<int, int>, 20> places = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {5, 0}, {5, 1}, {5, 2},
                                                          {5, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4},
                                                          {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}};
    for (int k = 0; k < 20; ++k) {
        const ItemPanel& cell = *panel->itemsBody[k];
        EXPECT_EQ(cell.x, 1000 + places[k].first * p) << k;
        EXPECT_EQ(cell.y, 100 + places[k].second * p) << k;
        EXPECT_EQ(cell.actionId, PanelAction::BodyCell);
        EXPECT_EQ(std::get<int>(cell._object), k);
    }
    // Worn items by type: the coat (6) shows in cell 0, the gloves (0) in cell 1; a short list
    // leaves the cells past its end empty.
    std::vector<std::shared_ptr<Item>> worn(8);
    worn[6] = std::make_shared<Item>();
    worn[0] = std::make_shared<Item>();
    panel->PaintBody(g, worn);
    EXPECT_EQ(panel->itemsBody[0]->item, worn[6]);
    EXPECT_EQ(panel->itemsBody[1]->item, worn[0]);
    EXPECT_EQ(panel->itemsBody[8]->item, nullptr);
    EXPECT_EQ(panel->itemsBody[19]->item, nullptr);
    EXPECT_EQ(Panel::kBodySlot[9], 10);
    EXPECT_EQ(std::u16string(Panel::kBodyLabel[9]), u"Thú cưỡi");
}

TEST_F(PanelLayoutTest, TheSheetsLimitFollowsItsLineCount) {
    panel->xInfoPlayerBag = panel->xScrollInfo = 500;
    panel->yInfoPlayerBag = panel->yScrollInfo = 100;
    panel->wScrollInfo = 300;
    const int lineH = MyFont::text_mini_white->GetHeight() + 2;
    struct Case {
        int lines, viewH;
    };
    for (const Case& c : {Case{17, 1000}, Case{17, 200}, Case{13, 200}, Case{0, 200}}) {
        panel->hScrollInfo = c.viewH;
        std::vector<std::u16string> lines(c.lines, u"Sức đánh: 10");
        backend.ClearRecord();
        panel->PaintSheet(g, lines);
        EXPECT_EQ(panel->cmyInfoLim, std::max(0, 10 + c.lines * lineH - c.viewH)) << c.lines << " " << c.viewH;
        const auto texts = Texts();
        ASSERT_EQ(static_cast<int>(texts.size()), c.lines);
        if (c.lines > 1) {
            EXPECT_EQ(texts[1].dst.y - texts[0].dst.y, lineH);
        }
    }
}

TEST_F(PanelLayoutTest, TheStaminaBarFillsByThePercentageAndAZeroMaximumShowsAsOne) {
    panel->xScroll = 100;
    panel->wScroll = 500;
    panel->yScrollInfo = 100;
    panel->hScrollInfo = 300;
    struct Case {
        int stamina, maxStamina;
        std::string text;
    };
    const int boxW = 500 - MyFont::text_white->GetWidth(u"Thể lực:") - 10;
    // A maximum below 1 counts as 1, without changing the value it was given; the fill and the
    // percentage are not capped.
    for (const Case& c : {Case{50, 200, "25%"}, Case{0, 200, "0%"}, Case{0, 0, "0%"}, Case{1, 0, "100%"},
                          Case{1, -4, "100%"}, Case{200, 200, "100%"}, Case{300, 200, "150%"}}) {
        backend.ClearRecord();
        panel->PaintStaminaBar(g, u"Thể lực:", c.stamina, c.maxStamina);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, Utf8::Encode(u"Thể lực:"));
        EXPECT_EQ(texts[1].text, c.text);
        // Each rounded box is drawn in rows starting with its top one: the widest row is its width.
        const float top = static_cast<float>(400 - MyFont::text_white->GetHeight() - 1);
        std::vector<int> widths;
        for (const auto& d : backend.Draws()) {
            if (d.kind != engine::DrawKind::Texture || d.textureWidth != 1) continue;
            if (d.dst.y == top) widths.push_back(0);
            ASSERT_FALSE(widths.empty());
            widths.back() = std::max(widths.back(), static_cast<int>(d.dst.w));
        }
        const int max = std::max(1, c.maxStamina);
        const int filled = c.stamina >= 1 ? c.stamina * boxW / max : 0;
        ASSERT_EQ(widths.size(), filled > 0 ? 2u : 1u) << c.text;
        EXPECT_EQ(widths[0], boxW);
        if (filled > 0) {
            EXPECT_EQ(widths[1], filled) << c.text;
        }
    }
}

TEST_F(PanelLayoutTest, APressedPersonRowShiftsRightAndUsesTheSmallFonts) {
    Command row;
    row.x = 200;
    row.y = 300;
    row.w = kShopW;
    row.h = kShopH;
    for (bool pressed : {false, true}) {
        row.isClick = pressed;
        backend.ClearRecord();
        Panel::PaintPersonRow(g, row, 1, u"Ngộ", true, u"lv 12");
        EXPECT_EQ(backend.Draws()[0].textureWidth, pressed ? kShopW + 2 : kShopW);
        const auto gender = DrawsOfWidth(41);
        ASSERT_EQ(gender.size(), 1u);
        EXPECT_EQ(gender[0].dst.x, 200 + 15 + (pressed ? 5 : 0));
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        const auto& first = pressed ? MyFont::text_mini_green : MyFont::text_green;
        const auto& second = pressed ? MyFont::text_mini_white : MyFont::text_white;
        EXPECT_EQ(texts[0].fontSize, first->myFont->Size());
        EXPECT_EQ(texts[1].fontSize, second->myFont->Size());
        EXPECT_EQ(texts[1].dst.y - texts[0].dst.y, second->GetHeight() + 5);
    }
}

TEST(PanelMoney, InFullBelowATrillionElseShort) {
    EXPECT_EQ(Panel::MoneyText(999'999'999'999LL), Utils::GetMoneys(999'999'999'999LL));
    EXPECT_EQ(Panel::MoneyText(1'000'000'000'000LL), Utils::FormatNumber(1'000'000'000'000LL));
    EXPECT_NE(Panel::MoneyText(1'000'000'000'000LL), Utils::GetMoneys(1'000'000'000'000LL));
}

}  // namespace
