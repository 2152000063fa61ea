/*
 * Paints items into a recorder and checks which pictures and texts were drawn, and where. SetUp
 * gives each panel picture its own width, so the texture width in a recorded draw tells which
 * picture was chosen. Items come from MakeItem and are painted either as a cell with Paint or as a
 * row with PaintShop, PaintTrade or PaintReward. The record grows with each paint, so tests clear
 * it before they look at the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Screens/Panel.h"
#include "WorldObjectFixture.h"
#include "TableFill.h"

namespace {

// Widths that tell the panel's item pictures apart in the record of draws.
constexpr int kBackground = 100;  // + index 0..4
// The bases lie 100 apart and at most five pictures are counted from one, so no two ranges
// overlap: a width of 203 can only be glow picture 3.
constexpr int kGlow = 200;        // + picture 0..3
constexpr int kRedGlow = 300;
constexpr int kYellowGlow = 400;
constexpr int kCellBack = 64;
constexpr int kIcon = 40;

class ItemPaintTest : public WorldObjectFixture {
protected:
    void SetUp() override {
        WorldObjectFixture::SetUp();
        for (int i = 0; i < 5; ++i) Panel::bgrItemUpgrades[static_cast<size_t>(i)] = Picture(kBackground + i, 10);
        for (int i = 0; i < 4; ++i) {
            Panel::effectItemUpgrades[static_cast<size_t>(i)] = Picture(kGlow + i, 10);
            Panel::effectRedItemUpgrades[static_cast<size_t>(i)] = Picture(kRedGlow + i, 10);
            Panel::effectYellowItemUpgrades[static_cast<size_t>(i)] = Picture(kYellowGlow + i, 10);
        }
        Panel::imgBgrItem = Picture(kCellBack, kCellBack);
        Panel::imgItemShop = Picture(500, 90);
        Panel::imgItemShopFocus = Picture(501, 90);
        Panel::imgItemShopClick = Picture(502, 90);
        Panel::imgItemTrade = Picture(510, 90);
        Panel::imgItemTradeFocus = Picture(511, 90);
        Panel::imgItemTradeClick = Picture(512, 90);
        // MakeItem builds options by id, and an id absent from the table throws, so each id used
        // in these tests has to be added here. Option 7 alone has words around its mark, which
        // lets a test recognise its line.
        for (int id : {19, 33, 7}) {
            auto option = std::make_shared<ItemOptionTemplate>();
            option->id = id;
            option->name = id == 7 ? u"Sức đánh +#" : u"#";
            fill::ItemOption(id, option);
        }
        itemTemplate = std::make_shared<ItemTemplate>();
        itemTemplate->name = u"Áo vải";
        itemTemplate->description = u"Áo mặc hằng ngày";
        itemTemplate->iconId = 5;
        SetIcon(5, kIcon, kIcon);
    }

    // The pictures are static members of Panel and would stay set for later tests, so they are
    // dropped here, before the base fixture is taken down.
    void TearDown() override {
        Panel::bgrItemUpgrades = {};
        Panel::effectItemUpgrades = {};
        Panel::effectRedItemUpgrades = {};
        Panel::effectYellowItemUpgrades = {};
        Panel::imgBgrItem = Panel::imgItemShop = Panel::imgItemShopFocus = Panel::imgItemShopClick = nullptr;
        Panel::imgItemTrade = Panel::imgItemTradeFocus = Panel::imgItemTradeClick = nullptr;
        WorldObjectFixture::TearDown();
    }

    // Every item shares the one template and so has the same name, description and icon; tests
    // differ in options and quantity.
    std::shared_ptr<Item> MakeItem(const std::vector<std::pair<int, int>>& options, int quantity = 1) {
        auto item = std::make_shared<Item>();
        item->template_ = itemTemplate;
        item->quantity = quantity;
        for (const auto& [id, param] : options) item->options.emplace_back(id, param);
        return item;
    }

    // Compares whole texts, so a line with anything added before or after does not count as found.
    bool HasText(const std::string& text) const {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::shared_ptr<ItemTemplate> itemTemplate;
};

TEST_F(ItemPaintTest, CellBackgroundAndGlowFollowTheUpgradeLevel) {
    struct Case {
        std::vector<std::pair<int, int>> options;
        int background;  // -1: none
        int glow;        // width base of the glow, -1: none
        // The yellow and red glows start 9 pixels further left and 11 higher than the cell: 50 - 9
        // = 41 and 60 - 11 = 49.
        int glowX, glowY;
    };
    // Option 19 holds the upgrade level. Option 33 without a level gives the pictures of level 15,
    // but next to level 7 it changes nothing, so the level is what counts when both are present.
    // Option 7 earns neither background nor glow.
    const std::vector<Case> cases = {
        {{{19, 1}}, 0, kGlow, 50, 60},
        {{{19, 3}}, 0, kGlow, 50, 60},
        {{{19, 7}, {33, 1}}, 1, kGlow, 50, 60},
        {{{19, 8}}, 2, kGlow, 50, 60},
        {{{19, 13}}, 3, kGlow, 50, 60},
        {{{19, 14}}, 3, kYellowGlow, 41, 49},
        {{{19, 15}}, 4, kRedGlow, 41, 49},
        {{{33, 1}}, 4, kRedGlow, 41, 49},
        {{{7, 1}}, -1, -1, 0, 0},
        {{}, -1, -1, 0, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        recorder.ClearRecord();
        auto item = MakeItem(cases[i].options);
        item->Paint(g, 50, 60, 55, 55);
        const auto draws = Pictures();
        // The first paint steps the glow from picture 0 to picture 1.
        EXPECT_EQ(item->tick, 1) << "case " << i;
        // An item with no background has no glow either, so the icon is its single draw. Its tick
        // has still moved on, as the check above runs for these cases too.
        if (cases[i].background < 0) {
            ASSERT_EQ(draws.size(), 1u) << "case " << i;
            EXPECT_EQ(draws[0].textureWidth, kIcon);
            continue;
        }
        // The order matters because later draws cover earlier ones: background, then glow, then
        // icon.
        ASSERT_EQ(draws.size(), 3u) << "case " << i;
        EXPECT_EQ(draws[0].textureWidth, kBackground + cases[i].background) << "case " << i;
        EXPECT_EQ(draws[0].dst.x, 50);
        EXPECT_EQ(draws[0].dst.y, 60);
        EXPECT_EQ(draws[1].textureWidth, cases[i].glow + 1) << "case " << i;
        EXPECT_EQ(draws[1].dst.x, cases[i].glowX) << "case " << i;
        EXPECT_EQ(draws[1].dst.y, cases[i].glowY) << "case " << i;
        // The icon is centred on the cell.
        EXPECT_EQ(draws[2].textureWidth, kIcon);
        // The centre is 50 + 27 = 77, so the icon, 40 wide, starts at x 57.
        EXPECT_EQ(draws[2].dst.x + draws[2].dst.w / 2, 50 + 55 / 2);
        EXPECT_EQ(draws[2].dst.y + draws[2].dst.h / 2, 60 + 55 / 2);
    }
}

TEST_F(ItemPaintTest, GlowStepsEvery101MillisecondsThroughFourPictures) {
    auto item = MakeItem({{19, 2}});
    std::vector<int> ticks;
    // Each pass paints twice, 100 ms apart, and then adds 1 ms, so the next pass starts 101 ms
    // after the last step. The tick thus changes on the first paint of a pass and holds on the
    // second, going 1, 2, 3 and back to 0.
    for (int i = 0; i < 6; ++i) {
        item->Paint(g, 0, 0, 55, 55);
        ticks.push_back(item->tick);
        engine::Clock::Advance(100);
        item->Paint(g, 0, 0, 55, 55);  // 100 ms later: no step
        ticks.push_back(item->tick);
        engine::Clock::Advance(1);
    }
    EXPECT_EQ(ticks, (std::vector<int>{1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2}));
}

TEST_F(ItemPaintTest, QuantityIsShownFromTwoUp) {
    MakeItem({}, 1)->Paint(g, 0, 0, 55, 55);
    EXPECT_TRUE(Texts().empty());
    recorder.ClearRecord();
    MakeItem({}, 2)->Paint(g, 0, 0, 55, 55);
    // The number and its shadow.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"2", "2"}));
}

TEST_F(ItemPaintTest, ShopRowNamesItsCurrency) {
    struct Case {
        int typePrice;
        std::string line;
    };
    // The price kind is not limited to 0, 1 and 2: here 7 shares the line of 2, and -1 that of 0.
    const std::vector<Case> cases = {
        {0, "Giá: 100 xu"}, {1, "Giá: 100 kim cương"}, {2, "Giá: 100 điểm"}, {7, "Giá: 100 điểm"}, {-1, "Giá: 100 xu"}};
    for (const Case& c : cases) {
        recorder.ClearRecord();
        auto item = MakeItem({});
        item->w = 600;
        item->h = 90;
        item->price = 100;
        item->typePrice = c.typePrice;
        item->PaintShop(g);
        EXPECT_TRUE(HasText(c.line)) << c.line;
        EXPECT_TRUE(HasText("Áo vải"));
    }
}

TEST_F(ItemPaintTest, RowBackgroundFollowsPressAndFocusAndShiftsWhenPressed) {
    auto item = MakeItem({{19, 3}});
    item->x = 10;
    item->y = 20;
    item->w = 600;
    item->h = 90;
    item->PaintShop(g);
    // The row's own background is drawn first and the cell's second, which the indexes below rely
    // on.
    ASSERT_GE(Pictures().size(), 2u);
    EXPECT_EQ(Pictures()[0].textureWidth, 500);
    EXPECT_EQ(Pictures()[1].textureWidth, kCellBack);
    EXPECT_EQ(Pictures()[1].dst.x, 10 + 15);
    EXPECT_TRUE(HasText("Áo vải [+3]"));

    recorder.ClearRecord();
    item->isFocus = true;
    item->PaintShop(g);
    EXPECT_EQ(Pictures()[0].textureWidth, 501);

    recorder.ClearRecord();
    // Focus is still set from the step before, so picture 512 also shows that a press goes before
    // focus.
    item->isClick = true;
    item->PaintTrade(g);
    EXPECT_EQ(Pictures()[0].textureWidth, 512);
    // The row starts at 10, the press moves its content by 10, and the cell lies 15 inside the
    // row, which gives 35.
    EXPECT_EQ(Pictures()[1].dst.x, 10 + 10 + 15);
}

TEST_F(ItemPaintTest, TradeAndRewardRowsSecondLine) {
    auto single = MakeItem({});
    single->w = 600;
    single->h = 90;
    single->PaintTrade(g);
    EXPECT_TRUE(HasText("Áo mặc hằng ngày"));

    recorder.ClearRecord();
    auto withOption = MakeItem({{7, 2500}});
    withOption->w = 600;
    withOption->PaintTrade(g);
    EXPECT_TRUE(HasText("Sức đánh +2.500"));

    recorder.ClearRecord();
    // This stack has the same option as the item before, yet its second line gives the quantity: a
    // quantity above one goes before the option, and the description serves an item with neither.
    auto stack = MakeItem({{7, 2500}}, 1200);
    stack->w = 600;
    stack->PaintTrade(g);
    EXPECT_TRUE(HasText("Số lượng: 1.200"));

    recorder.ClearRecord();
    auto reward = MakeItem({{19, 4}});
    reward->w = 600;
    reward->strExpiry = u"3 ngày";
    reward->strFrom = u"Hệ thống";
    reward->PaintReward(g);
    EXPECT_TRUE(HasText("Hạn: 3 ngày (Hệ thống)"));
    // The item has level 4, but a reward row draws the bare name, without the "[+4]" a shop row
    // would add.
    EXPECT_TRUE(HasText("Áo vải"));
}

}  // namespace
