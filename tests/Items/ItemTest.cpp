/*
 * Checks the rules of items and their options without painting: option texts, parameter lookups,
 * the preview of the next upgrade and copying. An option built from an id takes its template from
 * the shared ItemManager table, so tests call AddOption before they build an item with
 * WithOptions. Options turns an item back into pairs of id and parameter, so a whole result can be
 * compared at once, order included.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Items/ItemOption.h"
#include "TableFill.h"
#include "FrameFixture.h"

namespace {

class ItemTest : public FrameFixture {
protected:
    // Returns the entry it added, so a test can check that an option points to this very object
    // and not to an equal one.
    static std::shared_ptr<ItemOptionTemplate> AddOption(int id, const std::u16string& name, int type) {
        auto entry = std::make_shared<ItemOptionTemplate>();
        entry->id = id;
        entry->name = name;
        entry->type = type;
        fill::ItemOption(id, entry);
        return entry;
    }

    static Item WithOptions(const std::vector<std::pair<int, int>>& options) {
        Item item;
        for (const auto& [id, param] : options) item.options.emplace_back(id, param);
        return item;
    }

    static std::vector<std::pair<int, int>> Options(const Item& item) {
        std::vector<std::pair<int, int>> out;
        for (const auto& option : item.options) out.emplace_back(option.TemplateId(), option.param);
        return out;
    }
};

TEST_F(ItemTest, OptionTextsPutTheGroupedParameterInPlaceOfEveryMark) {
    struct Case {
        std::u16string name;
        int param;
        std::u16string text;
    };
    // Digits are grouped by three with a dot, and the minus sign does not count as a digit: -999
    // stays as it is and -1000 becomes "-1.000". A name without a mark comes out unchanged,
    // whatever the parameter.
    const std::vector<Case> cases = {
        {u"Tấn công +#", 12500, u"Tấn công +12.500"},
        {u"Không đổi", 12500, u"Không đổi"},
        {u"# đến #", 1000, u"1.000 đến 1.000"},
        {u"#%", 0, u"0%"},
        {u"+# HP", 1234567, u"+1.234.567 HP"},
        {u"", 5, u""},
        {u"Giảm # giây", -999, u"Giảm -999 giây"},
        {u"Giảm # giây", -1000, u"Giảm -1.000 giây"},
        {u"Giảm #", -2500000, u"Giảm -2.500.000"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The template is handed over directly, so this test needs no entry in the table.
        ItemOption option(std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{static_cast<int>(i), cases[i].name, 0}),
                          cases[i].param);
        EXPECT_EQ(Utf8::Encode(option.GetStrOption()), Utf8::Encode(cases[i].text)) << "case " << i;
    }
}

TEST_F(ItemTest, OptionFromTheTableTakesItsTemplateAndAnAbsentIdFails) {
    auto upgrade = AddOption(19, u"Cấp #", 1);
    ItemOption option(19, 4);
    EXPECT_EQ(option.template_, upgrade);
    EXPECT_EQ(option.param, 4);
    EXPECT_THROW(ItemOption(20, 1), std::out_of_range);
    // An option made without arguments has no template to take a text from, so asking for one
    // throws.
    EXPECT_THROW(ItemOption().GetStrOption(), std::logic_error);
}

TEST_F(ItemTest, UpgradeParamsAndLegendaryMarks) {
    AddOption(19, u"Cấp #", 1);
    for (int id : {7, 33, 34, 35, 78, 110, 111}) AddOption(id, u"#", 0);
    // With the same id twice the first entry counts: the result is 3, not 5 or the sum.
    EXPECT_EQ(WithOptions({{19, 3}, {19, 5}}).GetUpgrade(), 3);
    EXPECT_EQ(WithOptions({{7, 9}}).GetUpgrade(), 0);
    EXPECT_EQ(WithOptions({{7, 9}, {19, 2}}).GetParam(7), 9);
    // An absent option reads as 0, so the result does not tell it apart from one whose parameter
    // is 0.
    EXPECT_EQ(WithOptions({{7, 9}}).GetParam(33), 0);
    for (int id : {33, 34, 35, 78, 110}) EXPECT_TRUE(WithOptions({{7, 1}, {id, 1}}).IsLengendary()) << id;
    // Id 111, one past the last marked id, does not count, and neither does a high upgrade level.
    EXPECT_FALSE(WithOptions({{7, 1}, {111, 1}, {19, 15}}).IsLengendary());
}

TEST_F(ItemTest, NextUpgradeOfAPlainItemAddsLevelOneAndLeavesTheSource) {
    AddOption(19, u"Cấp #", 1);
    Item item;
    item.quantity = 3;
    item.tick = 2;
    auto next = item.NextUpgrade();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Options(*next), (std::vector<std::pair<int, int>>{{19, 1}}));
    EXPECT_EQ(next->quantity, 3);
    EXPECT_EQ(next->tick, 2);
    EXPECT_TRUE(item.options.empty());
    // A second call starts again from level 0, because the first changed nothing in the source.
    EXPECT_EQ(Options(*item.NextUpgrade()), Options(*next));
}

TEST_F(ItemTest, NextUpgradeWithoutAnUpgradeTemplateShowsNothing) {
    AddOption(0, u"#", 0);
    Item item = WithOptions({{0, 40}});
    // With no template for id 19 the level option cannot be made. The answer is a null pointer and
    // not an exception, so callers have to test for it.
    EXPECT_EQ(item.NextUpgrade(), nullptr);
}

TEST_F(ItemTest, NextUpgradeGrowsEachOptionByItsKind) {
    AddOption(19, u"Cấp #", 1);
    AddOption(0, u"#", 0);
    AddOption(3, u"#", 0);
    AddOption(7, u"#", 0);
    AddOption(8, u"#", 2);
    AddOption(9, u"#", 1);
    struct Case {
        int upgrade;
        int option;
        int param;
        int expected;
    };
    // The rate follows the level before the step: level 3 gives 10 %, although the result has
    // level 4. With 40 at 25 % the gain is 10, giving 50. For -50 the product is negative and so
    // not above 99, and the value goes up by 1 to -49. In the last case 30 % more would not fit
    // into an int, so the result stops at INT_MAX.
    const std::vector<Case> cases = {
        {12, 0, 40, 50},    // 40 * 25 > 99: +25 %
        {12, 7, 5, 6},      // 5 * 10 <= 99: +1
        {12, 7, 100, 110},  // other ids grow by 10 %
        {3, 3, 1000, 1100}, // 10 % below level 4
        {5, 3, 1000, 1150}, // 15 % at 4 to 7
        {9, 0, 1000, 1200}, // 20 % at 8 to 11
        {14, 0, 1000, 1300},
        {20, 0, 1000, 1300},
        {12, 8, 5, 15},     // kind 2: +10
        {12, 9, 5, 5},      // other kinds keep their value
        {12, 0, -50, -49},
        {14, 0, INT_MAX - 5, INT_MAX},  // never past the 32-bit range
    };
    for (const Case& c : cases) {
        Item item = WithOptions({{19, c.upgrade}, {c.option, c.param}});
        auto next = item.NextUpgrade();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(Options(*next), (std::vector<std::pair<int, int>>{{19, c.upgrade + 1}, {c.option, c.expected}}))
            << "upgrade " << c.upgrade << " option " << c.option << " param " << c.param;
        // The growth must go into the copy, as the source still shows the current values.
        EXPECT_EQ(item.options[1].param, c.param);
    }
}

TEST_F(ItemTest, CloneCopiesTheListFieldsAndOwnOptions) {
    AddOption(7, u"#", 0);
    Item item = WithOptions({{7, 9}});
    item.template_ = std::make_shared<ItemTemplate>();
    item.quantity = 4;
    item.indexUI = 12;
    item.typePrice = 1;
    item.price = 500;
    item.id = 99;
    item.strFrom = u"x";
    auto copy = item.Clone();
    EXPECT_EQ(copy->template_, item.template_);
    EXPECT_EQ(copy->quantity, 4);
    EXPECT_EQ(copy->indexUI, 12);
    EXPECT_EQ(copy->typePrice, 1);
    EXPECT_EQ(copy->price, 500);
    // The id and the sender text are not carried over; the copy has 0 and an empty text in their
    // place.
    EXPECT_EQ(copy->id, 0);
    EXPECT_TRUE(copy->strFrom.empty());
    // The options are the copy's own, unlike the template, which both items share.
    copy->options[0].param = 1;
    EXPECT_EQ(item.options[0].param, 9);
    EXPECT_EQ(copy->w, 55);
    EXPECT_EQ(copy->h, 55);
}

}  // namespace
