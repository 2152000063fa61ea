// The bag and equipment tab: its layout from the fixture's picture sizes, what it paints in the
// bag and box views, darkening while selling or upgrading, a bag that shrank since the cells
// were made, the character sheet and the sub-tab buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Commands/CmdBag.h"
#include "Commands/ItemPanel.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Models/LevelManager.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "PanelTestPeer.h"

namespace {

using namespace panelpics;

// Step from one cell's edge to the next: the cell plus a gap of 7. The expected row positions use
// it as well, so the vertical step is taken from the cell's width too.
constexpr int kPitch = kCellW + 7;

class PanelBagTest : public PanelFixture {
protected:
    // The base fixture goes first, since the panel is installed on what it prepares. Player::me is
    // shared by the whole program, so each test gets a fresh player and no bag or coins carry
    // over.
    void SetUp() override {
        PanelFixture::SetUp();
        TextCache::SetEnabled(false);
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
        Player::me->name = u"Mây";
    }
    // Undoes SetUp in reverse: the text cache switch is global and would otherwise stay off for
    // the tests that run afterwards.
    void TearDown() override {
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }
    // Gives each item a template of its own that holds just the id, so these tests need no loaded
    // item tables.
    static std::shared_ptr<Item> MakeItem(int templateId, int quantity = 1) {
        auto item = std::make_shared<Item>();
        item->template_ = std::make_shared<ItemTemplate>();
        item->template_->id = templateId;
        item->quantity = quantity;
        return item;
    }
    // The darkened cells: the full-width band of each rounded fill the size of a cell and its margin
    // (fills are drawn as stretched one-texel pictures, a band between the rounded corner rows).
    std::vector<engine::RecordedDraw> DarkFills() const {
        // Kept in drawing order, which lets a caller match the k-th fill with the k-th cell it
        // expects to be dark. The height test drops the one-pixel corner rows.
        std::vector<engine::RecordedDraw> out;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Texture && d.textureWidth == 1 && d.dst.h > 1 && d.dst.w == kCellW + 8)
                out.push_back(d);
        return out;
    }
    // Fill the player's bag before calling this: the cells are made here, one for each slot, and a
    // later change to the bag does not rebuild them until SetTab runs again.
    void Open(int type = 0) {
        panel->SetType(type);
        panel->Show();
        if (panel->type != 0) {
            // The bag is the strip's last tab in the upgrade, shop and trade panels.
            panel->tabIndex = static_cast<int>(panel->tabs.size()) - 1;
            panel->SetTab(PanelType::Inventory);
        }
    }
    std::shared_ptr<Panel> panel;
};

TEST_F(PanelBagTest, TheGridButtonsAndEquipmentFrameStandWhereThePicturesPutThem) {
    Player::me->itemsBag.assign(37, nullptr);
    Open();
    const int xs = kFrameX + 35, ys = kFrameY + kFrameH - 6 * kCellH - kBorderH - 92;
    EXPECT_EQ(panel->xScroll, xs);
    EXPECT_EQ(panel->yScroll, ys);
    // 49 is seven gaps of 7: one before the first cell, five between the six cells and one after
    // the last.
    EXPECT_EQ(panel->wScroll, 6 * kCellW + 49);
    EXPECT_EQ(panel->hScroll, 6 * kCellH + 49);
    ASSERT_EQ(panel->items.size(), 37u);
    // The first cell, the end of row 0, the start of row 1 and the lone cell of row 6 (36 % 6 = 0,
    // 36 / 6 = 6), so both the wrap and the last row are checked.
    for (int j : {0, 5, 6, 36}) {
        EXPECT_EQ(panel->items[j]->x, xs + 7 + (j % 6) * kPitch) << j;
        EXPECT_EQ(panel->items[j]->y, ys + 7 + (j / 6) * kPitch) << j;
        EXPECT_EQ(panel->items[j]->actionId, PanelAction::BagCell);
        EXPECT_EQ(std::get<int>(panel->items[j]->_object), j);
    }
    // 37 slots make a seventh row: the grid scrolls by exactly one row.
    EXPECT_EQ(panel->cmyLim, kCellH + 7);
    struct Place {
        const CmdBag* button;
        int x;
    };
    const int infoX = kFrameX + kFrameW - kBagButtonW - 42;
    for (const Place& p : {Place{panel->cmdBag.get(), xs + 7}, Place{panel->cmdBox.get(), xs + 7 + kBagButtonW + 7},
                           Place{panel->cmdInfoPlayer.get(), infoX},
                           Place{panel->cmdOutFit.get(), infoX - kBagButtonW - 7}}) {
        EXPECT_EQ(p.button->x, p.x) << Utf8::Encode(p.button->caption);
        EXPECT_EQ(p.button->y, ys - kBagButtonH - 7);
    }
    // Six cells and their five gaps take 6 * kCellW + 35, which leaves 42 to the frame's right
    // edge. The info button ends at the same 42, so the two line up on the right.
    const int x0 = kFrameX + kFrameW - 6 * kCellW - 77;
    EXPECT_EQ(panel->itemsBody[0]->x, x0);
    EXPECT_EQ(panel->itemsBody[0]->y, ys + 7);
    // Equipment cells are not numbered row by row: index 19 is the bottom right corner, column 5
    // of row 5, where plain row order would give column 1 of row 3.
    EXPECT_EQ(panel->itemsBody[19]->x, x0 + 5 * kPitch);
    EXPECT_EQ(panel->itemsBody[19]->y, ys + 7 + 5 * kPitch);
    EXPECT_EQ(panel->xPlayerBag, x0 + (6 * kCellW + 42) / 2);
    EXPECT_EQ(panel->yPlayerBag, ys + 4 * kCellW + 25);
    // The character sheet starts at the same corner as the equipment cells, because the two views
    // take turns in one place.
    EXPECT_EQ(panel->xScrollInfo, x0);
    EXPECT_EQ(panel->yScrollInfo, ys + 7);
    EXPECT_EQ(panel->wScrollInfo, kSheetW);
    EXPECT_EQ(panel->hScrollInfo, kSheetH);

    // 36 slots fill the six rows exactly.
    Player::me->itemsBag.assign(36, nullptr);
    // The scroll limit is worked out when the tab is set, so it has to be set again after the bag
    // changes. Six rows need 6 * kCellH + 49, exactly the view's height, which leaves 0.
    panel->SetTab(PanelType::Inventory);
    EXPECT_EQ(panel->cmyLim, 0);
}

TEST_F(PanelBagTest, PaintShowsTheSelectedViewsTheCoinsAndTheDiamonds) {
    // The empty slot in the middle still counts as a cell, hence three bag cells below for two
    // items.
    Player::me->itemsBag = {MakeItem(1), nullptr, MakeItem(2, 5)};
    Player::me->xu = 999'999'999'999LL;
    Player::me->diamond = 1234;
    Open();
    panel->indexSelect = 2;
    // The counts below are exact, so the record must hold this one paint and nothing drawn while
    // opening.
    backend.ClearRecord();
    panel->PaintBag(g);

    // Selected sub-tabs use the pressed picture (one wider): the bag and the outfit.
    const auto selected = DrawsOfWidth(kBagButtonW + 1);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].dst.x, panel->cmdBag->x);
    EXPECT_EQ(selected[1].dst.x, panel->cmdOutFit->x);
    // Three bag cells and the twenty equipment cells; the selection frame on cell 2.
    EXPECT_EQ(DrawsOfWidth(kCellW).size(), 3u + 20u);
    const auto frames = DrawsOfWidth(kSelectW);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].dst.x, panel->items[2]->x - 5);

    const int boxY = panel->yScroll + panel->hScroll + 7;
    const auto borders = DrawsOfWidth(kBorderW);
    ASSERT_EQ(borders.size(), 2u);
    EXPECT_EQ(borders[0].dst.x, panel->xScroll + 7);
    EXPECT_EQ(borders[0].dst.y, boxY);
    EXPECT_EQ(borders[1].dst.x, panel->xScrollInfo + panel->wScrollInfo - kBorderW) << "anchored top-right";
    const auto coin = DrawsOfWidth(kCoinW);
    ASSERT_EQ(coin.size(), 1u);
    EXPECT_EQ(coin[0].dst.x, panel->xScroll + 14);
    EXPECT_EQ(coin[0].dst.y, boxY + (kBorderH - kCoinH) / 2);
    const auto diamond = DrawsOfWidth(kDiamondW);
    ASSERT_EQ(diamond.size(), 1u);
    EXPECT_EQ(diamond[0].dst.x, panel->xScrollInfo + panel->wScrollInfo - kBorderW + 7);

    // Coins just under 10^12 in full, right-aligned on the border's right edge.
    const auto* coins = TextOf(Utils::GetMoneys(999'999'999'999LL));
    ASSERT_NE(coins, nullptr);
    const auto mini = TextOffset(MyFont::text_mini_white);
    // The border starts at xScroll + 7, so the text's end at xScroll + kBorderW lies 7 inside its
    // right edge. The font's own offset is added because the recorded position is not the bare
    // anchor.
    EXPECT_EQ(coins->dst.x + MyFont::text_mini_white->GetWidth(Utils::GetMoneys(999'999'999'999LL)),
              panel->xScroll + kBorderW + mini.first);
    ASSERT_NE(TextOf(u"1.234"), nullptr);
    EXPECT_EQ(DrawsOfWidth(kWallW).size(), 1u) << "the outfit view's wall";

    // One coin more than before: the two amounts pin both sides of the switch to the short form.
    Player::me->xu = 1'000'000'000'000LL;
    backend.ClearRecord();
    panel->PaintBag(g);
    EXPECT_NE(TextOf(Utils::FormatNumber(1'000'000'000'000LL)), nullptr) << "short form from 10^12";
}

// A cell darkens when it holds an item, its flag is false or lacking, and the panel is type 2, or
// type 3 with typeShop 1.
TEST_F(PanelBagTest, UnlitCellsDarkenOnlyWhileUpgradingOrSellingInTheMarket) {
    Player::me->itemsBag = {MakeItem(1), MakeItem(2), nullptr, MakeItem(3)};
    struct Case {
        const char* name;
        int type;
        int typeShop;
        std::vector<bool> lit;
        std::vector<int> darkened;
    };
    // In the upgrade row slots 1, 2 and 3 are unlit, but slot 2 is empty, so just 1 and 3 darken.
    // With two flags for four slots, slot 3 lies past the end of the flags and counts as unlit.
    const std::vector<Case> cases = {
        {"own panel", 0, 0, {false, false, false, false}, {}},
        {"upgrade", 2, 0, {true, false, false, false}, {1, 3}},
        {"upgrade, flags for two slots only", 2, 0, {true, true}, {3}},
        {"market selling", 3, 1, {false, true, false, true}, {0}},
        {"ordinary shop", 3, 0, {false, false, false, false}, {}},
    };
    panel->OpenShop(0, {{u"Đang bán", {}}}, std::nullopt);
    for (const Case& c : cases) {
        Open(c.type);
        // The two shop rows share type 3, so this value alone decides whether unlit cells darken.
        PanelTestPeer::TypeShop(*panel) = c.typeShop;
        panel->SetLightBag(c.lit);
        backend.ClearRecord();
        panel->PaintBag(g);
        const auto fills = DarkFills();
        // Stops the test before the loop can index past the end of the expected list.
        ASSERT_EQ(fills.size(), c.darkened.size()) << c.name;
        for (size_t k = 0; k < fills.size(); ++k) {
            const ItemPanel& cell = *panel->items[c.darkened[k]];
            EXPECT_EQ(fills[k].dst.x, cell.x - 4) << c.name;
            EXPECT_EQ(fills[k].dst.w, cell.w + 8) << c.name;
        }
    }
}

TEST_F(PanelBagTest, ABagThatShrankPaintsOnlyTheSlotsItStillHas) {
    Player::me->itemsBag.assign(20, nullptr);
    Player::me->itemsBag[15] = MakeItem(7);
    Open(2);
    panel->SetLightBag(std::vector<bool>(20, false));
    // SetTab is deliberately not called afterwards: it would rebuild the cells to match, and the
    // case of twenty cells over ten slots would be gone.
    Player::me->itemsBag.resize(10);
    backend.ClearRecord();
    panel->PaintBag(g);
    EXPECT_EQ(DrawsOfWidth(kCellW).size(), 10u + 20u);
    // Slot 15 no longer exists, so its cell must not go on holding the item that was there.
    EXPECT_EQ(panel->items[15]->item, nullptr);
}

TEST_F(PanelBagTest, TheBoxViewHasNoSelectionAndNoDarkening) {
    Player::me->itemsBag = {MakeItem(1)};
    Player::me->itemsBox = {MakeItem(2), MakeItem(3)};
    // Type 2 with an item and no flags would darken the bag's cell, so the absence of dark fills
    // comes from the box view itself.
    Open(2);
    panel->isShowBag = false;
    panel->SetTab(PanelType::Inventory);
    // Index 0 is a valid cell here, so a missing selection frame cannot be blamed on the index.
    panel->indexSelect = 0;
    ASSERT_EQ(panel->items.size(), 2u);
    backend.ClearRecord();
    panel->PaintBag(g);
    EXPECT_TRUE(DrawsOfWidth(kSelectW).empty());
    EXPECT_TRUE(DarkFills().empty());
    EXPECT_EQ(panel->items[1]->item, Player::me->itemsBox[1]);
    // The box button is the selected one.
    const auto selected = DrawsOfWidth(kBagButtonW + 1);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected[0].dst.x, panel->cmdBox->x);
}

TEST_F(PanelBagTest, TheSheetReadsTheCharacterAndToleratesAMissingLevel) {
    Player& me = *Player::me;
    me.gender = 1;
    me.power = 1500;
    me.hp = 1200;
    me.maxHp = 2000;
    me.critical = u"5%";
    me.countBarrack = 1000;
    // Power 1500 lies between level 1 at 1000 and level 2 at 3000: (1500 - 1000) / (3000 - 1000)
    // gives the expected 25%. The # in a level's name is replaced by the race's name.
    LevelManager::instance().SetLevels(1, {Level{0, u"Tân thủ #", 0}, Level{1, u"Chiến binh #", 1000}, Level{2, u"Cao thủ", 3000}});
    struct Case {
        int level;
        bool clan;
        size_t line;
        std::u16string text;
    };
    // Levels 9 and -1 fall off either end of the three-level table, and the line then shows the
    // power without a title.
    const std::vector<Case> cases = {
        {1, false, 0, u"Nhân vật: Mây"},
        {1, false, 1, u"Bang hội: Chưa có"},
        {1, true, 1, u"Bang hội: Mây Trắng"},
        {1, false, 2, u"Tộc: Velnari"},
        {1, false, 3, u"Chiến binh Velnari: " + Utils::FormatNumber(1500) + u" sức mạnh"},
        {1, false, 4, u"Cấp: 1 + 25%"},
        {9, false, 3, Utils::FormatNumber(1500) + u" sức mạnh"},
        {-1, false, 3, Utils::FormatNumber(1500) + u" sức mạnh"},
        {1, false, 5, u"HP: 1.200/2.000"},
        {1, false, 8, u"Chí mạng: 5%"},
        {1, false, 14, u"Số lần đi bản doanh: 1.000"},
    };
    for (const Case& c : cases) {
        me.level = c.level;
        // Cleared for every row, or the clan from an earlier row would show up in the later ones.
        me.clan = nullptr;
        if (c.clan) {
            me.clan = std::make_shared<Clan>();
            me.clan->name = u"Mây Trắng";
        }
        const auto lines = Panel::SheetLines(me);
        ASSERT_EQ(lines.size(), 17u);
        EXPECT_EQ(Utf8::Encode(lines[c.line]), Utf8::Encode(c.text)) << c.level << " line " << c.line;
    }

    // The info view draws the seventeen lines in the sheet.
    me.level = 1;
    Open();
    // The flag alone does not move anything; SetTab lays the tab out again for the sheet.
    panel->isShowOutFit = false;
    panel->SetTab(PanelType::Inventory);
    backend.ClearRecord();
    panel->PaintBag(g);
    const auto* first = TextOf(u"Nhân vật: Mây");
    ASSERT_NE(first, nullptr);
    const auto mini = TextOffset(MyFont::text_mini_white);
    EXPECT_EQ(first->dst.x, panel->xInfoPlayerBag + 20 + mini.first);
    EXPECT_EQ(first->dst.y, panel->yInfoPlayerBag + 10 + mini.second);
    EXPECT_EQ(DrawsOfWidth(kSheetW).size(), 1u);
    EXPECT_TRUE(DrawsOfWidth(kWallW).empty());
}

TEST_F(PanelBagTest, AShortWornListAndAShortPoseListPaintWithoutFault) {
    // Three worn slots against twenty cells: the cells whose slot is past the end must stay empty
    // instead of reading beyond the list.
    Player::me->itemsBody.assign(3, nullptr);
    Player::me->itemsBody[2] = MakeItem(9);  // the boots, shown in cell 3
    auto frameTemplate = std::make_shared<FrameTemplate>();
    frameTemplate->stand = {-1};  // pose 1 missing
    Player::me->body = std::make_shared<Frame>();
    Player::me->body->template_ = frameTemplate;
    Open();
    // Two ticks, so that painting is tried both with the pose the list has and with the one it
    // lacks.
    for (int tick : {0, 7}) {
        Player::me->frameTick = tick;
        backend.ClearRecord();
        panel->PaintBag(g);
        EXPECT_EQ(panel->itemsBody[3]->item, Player::me->itemsBody[2]);
        EXPECT_EQ(panel->itemsBody[0]->item, nullptr);
    }
}

}  // namespace
