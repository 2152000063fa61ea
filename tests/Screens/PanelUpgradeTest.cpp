// The upgrade tab: its layout in the three modes, the chosen materials against a bag the server
// changes, the stone value and the bar, the stone to make and its price, the guide box, and the
// next-level preview built once per source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands/CmdMini.h"
#include "Commands/ItemPanel.h"
#include "Commons/MyKeyMap.h"
#include "Engine/Clock.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Items/ItemOptionTemplate.h"
#include "Items/ItemTemplate.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "SentRequests.h"
#include "TableFill.h"

namespace {

using namespace panelpics;


// Most tests here set the bag, call Open for a mode, write the choice straight into indexUpgrade
// and indexsUpgrade, and then Paint. Painting is more than drawing: it drops choices the bag no
// longer backs and fills the cells, so the cells are read after it.
class PanelUpgradeTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The tests look for recorded draws of kind Text, so the text cache is off while they run;
        // TearDown turns it back on for the others.
        TextCache::SetEnabled(false);
        ItemManager::ResetForTests();
        // The stones a chosen one can turn into. The chain jumps from 57 to 158, so the next stone
        // is not simply the id plus one.
        for (int id : {51, 52, 53, 54, 55, 56, 57, 158, 159, 160, 161}) {
            auto t = std::make_shared<ItemTemplate>();
            t->id = id;
            t->type = 18;
            fill::ItemTemplate(id, t);
        }
        upgradeOption = std::make_shared<ItemOptionTemplate>();
        upgradeOption->id = Item::OPTION_UPGRADE;
        upgradeOption->type = 1;
        fill::ItemOption(Item::OPTION_UPGRADE, upgradeOption);
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
    }
    void TearDown() override {
        ItemManager::ResetForTests();
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }
    // The item gets a template of its own and not the one in ItemManager's table, so it keeps its
    // id and type when a test empties that table.
    static std::shared_ptr<Item> MakeItem(int templateId, int type, int quantity = 1) {
        auto item = std::make_shared<Item>();
        item->template_ = std::make_shared<ItemTemplate>();
        item->template_->id = templateId;
        item->template_->type = type;
        item->quantity = quantity;
        return item;
    }
    // The level is the param of the upgrade option, which is the item's first option; a test
    // raises the level by writing options[0].param.
    std::shared_ptr<Item> Equipment(int level) {
        auto item = MakeItem(1, 3);
        item->options.emplace_back(upgradeOption, level);
        return item;
    }
    // Tests add to indexsUpgrade right after this call, so they rely on it leaving no materials
    // chosen from the row before.
    void Open(int mode) {
        panel->SetUpgradeType(mode);
        panel->SetType(TabPanel::tabUpgrade->type);
        panel->Show();
    }
    // The bands of the rounded fills that start at the bar's left edge: black, then the green fill.
    std::vector<engine::RecordedDraw> BarBands() const {
        std::vector<engine::RecordedDraw> out;
        const int bx = panel->xScroll + 10, by = panel->itemUpgrade->y + panel->itemUpgrade->h + 30;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Texture && d.textureWidth == 1 && d.dst.h > 1 && d.dst.x == bx &&
                d.dst.y >= by && d.dst.y < by + 40)
                out.push_back(d);
        return out;
    }
    void Paint() {
        // Drops the draws of earlier paints, so that TextOf and BarBands find just what this one
        // drew.
        backend.ClearRecord();
        panel->PaintUpgrade(g);
    }
    std::shared_ptr<ItemOptionTemplate> upgradeOption;
    std::shared_ptr<Panel> panel;
};

TEST_F(PanelUpgradeTest, EachModeLaysOutItsGridAndItemCells) {
    struct Case {
        int mode;
        size_t cells;
        int yScroll, hScroll, itemX;
    };
    const int buttonY = kFrameY + kFrameH - kMiniH - 35;
    // Six columns with gaps of 7 before, between and after them take 6 * kCellW + 49; the other 35
    // of the 84 is the margin to the frame's right edge.
    const int xScroll = kFrameX + kFrameW - 6 * kCellW - 84;
    const int centred = xScroll + (6 * kCellW + 49 - kCellW) / 2;
    // The item and its next level take three cells, counting the one-cell gap between them. The
    // trio is centred in the right half of the frame and then moved left by half a cell.
    const int equipmentX = kFrameX + kFrameW / 2 + (kFrameW / 2 - 3 * kCellW) / 2 - kCellW / 2;
    // Four rows have five gaps of 7, hence 35, and six rows have seven, hence 49. The grid ends 20
    // above the button, which gives the 55 and the 69.
    for (const Case& c : {Case{0, 24, buttonY - 4 * kCellH - 55, 4 * kCellH + 35, equipmentX},
                          Case{1, 24, buttonY - 4 * kCellH - 55, 4 * kCellH + 35, centred},
                          Case{2, 36, buttonY - 6 * kCellH - 69, 6 * kCellH + 49, centred}}) {
        Open(c.mode);
        EXPECT_EQ(panel->itemsUpgrade.size(), c.cells) << c.mode;
        EXPECT_EQ(panel->UpgradeChoiceLimit(), static_cast<int>(c.cells)) << c.mode;
        EXPECT_EQ(panel->xScroll, xScroll);
        EXPECT_EQ(panel->yScroll, c.yScroll) << c.mode;
        EXPECT_EQ(panel->hScroll, c.hScroll) << c.mode;
        const ItemPanel& last = *panel->itemsUpgrade.back();
        EXPECT_EQ(last.x, xScroll + 7 + 5 * (kCellW + 7));
        // With six columns, 24 cells put the last one in row 3 and 36 cells put it in row 5,
        // counted from 0.
        EXPECT_EQ(last.y, c.yScroll + 7 + static_cast<int>(c.cells / 6 - 1) * (kCellH + 7)) << c.mode;
        EXPECT_EQ(last.actionId, PanelAction::UpgradeMaterialCell);
        EXPECT_EQ(std::get<int>(last._object), static_cast<int>(c.cells) - 1);
        EXPECT_EQ(panel->itemUpgrade->x, c.itemX) << c.mode;
        EXPECT_EQ(panel->itemUpgrade->y, kFrameY + 50);
        EXPECT_EQ(panel->CmdUpgrade()->y, buttonY);
        EXPECT_EQ(panel->CmdUpgrade()->x, xScroll + (6 * kCellW + 49 - kMiniW) / 2);
        EXPECT_EQ(panel->xScrollInfo, kFrameX + 35);
        EXPECT_EQ(panel->yScrollInfo, kFrameY + kFrameH - kGuideH - 35);
    }
    Open(0);
    EXPECT_EQ(panel->itemNextUpgrade->x, panel->itemUpgrade->x + 2 * kCellW);
    // A mode outside the three has no cells, and a limit of 0 lets nothing be chosen.
    Open(5);
    EXPECT_TRUE(panel->itemsUpgrade.empty());
    EXPECT_EQ(panel->UpgradeChoiceLimit(), 0);
}

// The server turns an open equipment upgrade into mode 2: the item cell it no longer shows keeps
// no item, and a tap where it stands opens no details.
TEST_F(PanelUpgradeTest, ModeTwoClearsTheItemCellAndATapThereOpensNothing) {
    Player::me->itemsBag = {Equipment(3)};
    Open(0);
    panel->indexUpgrade = 0;
    Paint();
    ASSERT_TRUE(panel->itemUpgrade->item);
    // The place is read at the time of the tap, because mode 2 lays the cell out elsewhere than
    // mode 0.
    const auto tapCell = [&] {
        const int px = panel->itemUpgrade->x + panel->itemUpgrade->w / 2;
        const int py = panel->itemUpgrade->y + panel->itemUpgrade->h / 2;
        engine::Clock::Advance(60);
        GameCanvas::PointerClicked(px, py);
        GameCanvas::PointerReleased(px, py);
    };
    tapCell();
    // Proves that such a tap reaches the cell; without it, a tap that missed would satisfy the
    // check in mode 2 as well.
    EXPECT_TRUE(panel->tabInfo->isShow) << "in mode 0 the cell opens its item";
    panel->tabInfo->Close();

    Open(2);
    Paint();
    EXPECT_FALSE(panel->itemUpgrade->item);
    tapCell();
    EXPECT_FALSE(panel->tabInfo->isShow);
}

TEST_F(PanelUpgradeTest, TheStoneBarShowsTheChosenValueAgainstTheNextLevel) {
    struct Case {
        const char* name;
        int level;  // -1: no item to upgrade
        std::vector<std::shared_ptr<Item>> materials;
        int64_t sum;
        std::u16string text;
    };
    // The sums give the worth of a stone: 1 for a 50, 4 for a 51, 64 for a 53 and 16384 for a 57,
    // times the quantity. Two 53s make 128. The text stops at what the level needs, 480/480, while
    // GetSumStoneUpgrade still returns the full 16384.
    const std::vector<Case> cases = {
        {"two 53s on a +3", 3, {MakeItem(53, 18), MakeItem(53, 18)}, 128, u"128/480"},
        {"more than needed", 3, {MakeItem(57, 18)}, 16384, u"480/480"},
        {"a stack counts by quantity", 0, {MakeItem(51, 18, 2)}, 8, u"8/10"},
        {"a +16 needs nothing", 16, {MakeItem(57, 18)}, 0, u"0/0"},
        {"a +15 still takes stones", 15, {MakeItem(161, 18)}, 3096576, u"3.096.576/5.242.880"},
        {"no item", -1, {MakeItem(53, 18)}, 0, u"0/0"},
        {"a stone off the chain adds nothing", 1, {MakeItem(70, 18, 5), MakeItem(50, 18, 2)}, 2, u"2/30"},
        {"other materials add nothing", 1, {MakeItem(9, 5, 4)}, 0, u"0/30"},
    };
    const int bw = 6 * kCellW + 49 - 20;
    for (const Case& c : cases) {
        Player::me->itemsBag = c.materials;
        Open(0);
        if (c.level >= 0) {
            // Added behind the materials, so their slots stay 0 to n - 1 and the piece is the last
            // one.
            Player::me->itemsBag.push_back(Equipment(c.level));
            panel->indexUpgrade = static_cast<int>(Player::me->itemsBag.size()) - 1;
        }
        for (size_t k = 0; k < c.materials.size(); ++k) panel->indexsUpgrade.push_back(static_cast<int>(k));
        Paint();
        EXPECT_EQ(panel->GetSumStoneUpgrade(), c.sum) << c.name;
        const auto* text = TextOf(c.text);
        ASSERT_NE(text, nullptr) << c.name;
        // Levels 0 to 15 index the table. A +16 piece and a missing one must not reach it and
        // count as needing 0.
        const int64_t need = c.level >= 0 && c.level <= 15 ? Panel::STONE_UPGRADE[c.level] : 0;
        const int64_t shown = std::min(c.sum, need);
        // Multiplied before dividing, since 128 / 480 alone is 0 in whole numbers. A need of 0
        // gives an empty bar instead of a division by zero.
        const int64_t fill = need ? shown * bw / need : 0;
        const auto bands = BarBands();
        // The black background is drawn in either case and the green band just when it has a
        // width. The assert also guards the read of bands[1].
        ASSERT_EQ(bands.size(), fill > 0 ? 2u : 1u) << c.name;
        EXPECT_EQ(bands[0].dst.w, bw) << c.name;
        if (fill > 0) {
            EXPECT_EQ(static_cast<int64_t>(bands[1].dst.w), fill) << c.name;
        }
        EXPECT_EQ(panel->itemUpgrade->item != nullptr, c.level >= 0) << c.name;
        EXPECT_EQ(panel->itemNextUpgrade->item != nullptr, c.level >= 0) << c.name;
    }
}

TEST_F(PanelUpgradeTest, StoneMakingNamesTheNextStoneAndItsPrice) {
    struct Case {
        int first;
        int stone;  // 50: none
        std::u16string price;
    };
    // The first chosen stone decides: the second is a 51 in every row and changes nothing. 161
    // ends the chain, and 70 and 40 are not on it, so these make nothing and cost 0.
    for (const Case& c : {Case{51, 52, u"1.000"}, Case{57, 158, u"250.000"}, Case{160, 161, u"2.000.000"},
                          Case{161, 50, u"0"}, Case{70, 50, u"0"}, Case{40, 50, u"0"}}) {
        Player::me->itemsBag = {MakeItem(c.first, 18), MakeItem(51, 18)};
        Open(1);
        panel->indexsUpgrade = {0, 1};
        Paint();
        EXPECT_EQ(panel->GetStoneIdUpgrade(), c.stone) << c.first;
        const auto* line = TextOf(u"Tiêu hao: " + c.price + u" xu");
        ASSERT_NE(line, nullptr) << c.first;
        // The recorded position of a text differs from the one it was painted at by an offset per
        // font, which is added to the expected place.
        const auto white = TextOffset(MyFont::text_white);
        EXPECT_EQ(line->dst.x, panel->xScroll + 20 + white.first);
        EXPECT_EQ(line->dst.y, panel->yScroll - 55 + white.second);
        const auto stone = panel->itemUpgrade->item;
        // A missing item is read as 50, the value for no stone, so one comparison covers both
        // outcomes.
        EXPECT_EQ(stone ? stone->template_->id : 50, c.stone) << c.first;
        if (stone) {
            EXPECT_EQ(stone->quantity, 1);
        }
    }
    // A stone without a template in the table shows no stone, and nothing breaks.
    Player::me->itemsBag = {MakeItem(158, 18)};
    // The table loses its templates, but the stone in the bag still has its own. The id 159 and
    // the price therefore still come out, and just the picture of the result is missing.
    ItemManager::ResetForTests();
    ItemManager::instance();
    Open(1);
    panel->indexsUpgrade = {0};
    Paint();
    EXPECT_EQ(panel->GetStoneIdUpgrade(), 159);
    EXPECT_EQ(panel->itemUpgrade->item, nullptr);
    EXPECT_EQ(panel->GetXuStoneUpgrade(), 600000);
    // Without a choice there is nothing to make.
    panel->indexsUpgrade.clear();
    EXPECT_EQ(panel->GetStoneIdUpgrade(), 50);
    EXPECT_EQ(panel->GetXuStoneUpgrade(), 0);
}

TEST_F(PanelUpgradeTest, TheChoiceIsPrunedAgainstTheBagBeforeTheCellsAreDrawn) {
    struct Case {
        const char* name;
        int mode;
        size_t bag;                 // slots, each holding an item unless listed empty
        std::vector<int> empty;     // slots emptied after choosing
        std::vector<int> chosen;
        std::vector<int> kept;
    };
    std::vector<int> thirty;
    for (int i = 0; i < 30; ++i) thirty.push_back(i);
    std::vector<int> twentyFour(thirty.begin(), thirty.begin() + 24);
    std::vector<int> all36;
    for (int i = 0; i < 36; ++i) all36.push_back(i);
    // In the first row slot 1 is emptied, and {1, 2, 3} must become {2, 3}; moving on after the
    // removal without looking at the same place again would pass over slot 2. Slots 9 and -1 lie
    // outside a bag of five. Of thirty choices mode 1 keeps the first 24.
    const std::vector<Case> cases = {
        {"an emptied slot goes, the next is not skipped", 0, 5, {1}, {1, 2, 3}, {2, 3}},
        {"a slot the bag no longer has goes", 0, 5, {}, {4, 9, -1}, {4}},
        {"two emptied in a row", 2, 6, {0, 1}, {0, 1, 2}, {2}},
        {"no more than the cells show", 1, 30, {}, thirty, twentyFour},
        {"the whole of mode 2", 2, 40, {}, all36, all36},
    };
    for (const Case& c : cases) {
        Player::me->itemsBag.clear();
        for (size_t i = 0; i < c.bag; ++i) Player::me->itemsBag.push_back(MakeItem(51, 18));
        Open(c.mode);
        panel->indexsUpgrade = c.chosen;
        // Emptied after the choice was made, the way a change from the server would reach an open
        // tab.
        for (int slot : c.empty) Player::me->itemsBag[slot] = nullptr;
        Paint();
        EXPECT_EQ(panel->indexsUpgrade, c.kept) << c.name;
        // Cell k shows the k-th kept choice, and the cells behind the last one must be empty, so
        // no item of an earlier paint lingers.
        for (size_t k = 0; k < panel->itemsUpgrade.size(); ++k) {
            const auto expected = k < c.kept.size() ? Player::me->itemsBag[c.kept[k]] : nullptr;
            EXPECT_EQ(panel->itemsUpgrade[k]->item, expected) << c.name << " cell " << k;
        }
    }
    // A bag that shrinks under a chosen item to upgrade shows no item.
    Player::me->itemsBag = {Equipment(2)};
    Open(0);
    panel->indexUpgrade = 0;
    Paint();
    ASSERT_NE(panel->itemUpgrade->item, nullptr);
    // indexUpgrade still says 0 here, now past the end of the bag, so painting has to check it
    // before reading the slot.
    Player::me->itemsBag.clear();
    Paint();
    EXPECT_EQ(panel->itemUpgrade->item, nullptr);
    EXPECT_EQ(panel->itemNextUpgrade->item, nullptr);
    ASSERT_NE(TextOf(u"0/0"), nullptr);
}

TEST_F(PanelUpgradeTest, ThePreviewIsBuiltOncePerSource) {
    auto item = Equipment(4);
    Player::me->itemsBag = {item, Equipment(7)};
    Open(0);
    panel->indexUpgrade = 0;
    Paint();
    // Held by the test, so a rebuilt preview cannot take the same address and look unchanged.
    const auto preview = panel->itemNextUpgrade->item;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetUpgrade(), 5);
    Paint();
    Paint();
    EXPECT_EQ(panel->itemNextUpgrade->item, preview) << "the same preview, so its animation runs on";
    // The item object stays the same and just its level moves from 4 to 5, so the pointer alone is
    // not enough to tell that the preview is out of date.
    item->options[0].param = 5;  // upgraded in place
    Paint();
    EXPECT_NE(panel->itemNextUpgrade->item, preview);
    EXPECT_EQ(panel->itemNextUpgrade->item->GetUpgrade(), 6);
    panel->indexUpgrade = 1;
    Paint();
    EXPECT_EQ(panel->itemNextUpgrade->item->GetUpgrade(), 8);
    // A piece that is not equipment is no item to upgrade.
    Player::me->itemsBag[1] = MakeItem(51, 18);
    Paint();
    EXPECT_EQ(panel->itemUpgrade->item, nullptr);
}

// Return on the upgrade tab presses the upgrade button: the chosen piece and stones go to the
// server as one upgrade request. Under the item pop-up, or on the bag tab of the same panel,
// Return sends nothing.
TEST_F(PanelUpgradeTest, ReturnOnTheUpgradeTabUpgradesTheChosenPiece) {
    auto piece = Equipment(3);
    piece->indexUI = 2;
    auto stones = MakeItem(53, 18, 2);
    stones->indexUI = 4;
    // Each item stands at the slot its indexUI names, 2 and 4, so the expected request reads the
    // same by either.
    Player::me->itemsBag = {nullptr, nullptr, piece, nullptr, stones};
    Open(0);
    panel->indexUpgrade = 2;
    panel->indexsUpgrade = {4};
    Paint();
    const auto sent = [&] { return testsupport::Capture(*session); };

    panel->tabInfo->ShowInfo(u"t", u"n0x", -1, 0, 0, {});
    GameCanvas::KeyPress(MyKeyMap::RETURN);
    EXPECT_TRUE(sent().empty()) << "under the pop-up";
    panel->tabInfo->Close();

    panel->Perform(PanelAction::SelectTab, 1);
    // Makes sure the tab really changed; otherwise the empty queue below would say nothing about
    // the bag tab.
    ASSERT_NE(panel->type, TabPanel::tabUpgrade->type);
    GameCanvas::KeyPress(MyKeyMap::RETURN);
    EXPECT_TRUE(sent().empty()) << "on the bag tab";

    // The choice is not set again: the request below still names slots 2 and 4, so it has to
    // survive the change of tab.
    panel->Perform(PanelAction::SelectTab, 0);
    ASSERT_EQ(panel->type, TabPanel::tabUpgrade->type);
    Paint();
    // The queue was not cleared between the presses, so the single request also shows that the two
    // earlier ones added nothing. The stack of two stones goes as one slot.
    GameCanvas::KeyPress(MyKeyMap::RETURN);
    // The upgrade request: the number of slots that follow, the piece's slot, the stones' slot.
    EXPECT_EQ(sent(), (testsupport::Requests{{-37, 2, 2, 4}}));
    EXPECT_TRUE(InfoDlg::isShow) << "the wait box until the server answers";
}

TEST_F(PanelUpgradeTest, TheGuideWrapsInsideItsBoxAndScrollsWhenLonger) {
    Open(2);
    const int hl = MyFont::text_mini_white->GetHeight();
    struct Case {
        size_t lines;
        bool scrolls;
    };
    for (const Case& c : {Case{1, false}, Case{40, true}}) {
        panel->SetUpgradeInfos(std::vector<std::u16string>(c.lines, u"- Một dòng"));
        Paint();
        const auto* title = TextOf(u"Hướng dẫn");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->dst.y, panel->yScrollInfo - 35 + TextOffset(MyFont::text_white).second);
        const auto mini = TextOffset(MyFont::text_mini_white);
        int drawn = 0;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text && d.text == Utf8::Encode(u"- Một dòng")) {
                EXPECT_EQ(d.dst.x, panel->xScrollInfo + 15 + mini.first);
                EXPECT_EQ(d.dst.y, panel->yScrollInfo + 15 + drawn * (hl + 2) + mini.second);
                ++drawn;
            }
        // The lines that lie below the end of the box are counted too.
        EXPECT_EQ(drawn, static_cast<int>(c.lines));
        // The same as the top of the last line, (lines - 1) * (hl + 2), plus 10 less the height of
        // the box. One line gives 10 - kGuideH, which is below 0 and becomes 0, so a short guide
        // does not scroll.
        EXPECT_EQ(panel->cmyInfoLim, std::max(0, 8 - hl + static_cast<int>(c.lines) * (hl + 2) - kGuideH));
        EXPECT_EQ(panel->cmyInfoLim > 0, c.scrolls);
    }
}

}  // namespace
