// The shop and trade tabs: the shop page's grid, the points line and a tab index past the pages;
// the trade tab's two sides in every state of the lock and accept button, its rows, coins,
// arrows and a gender the panel has no picture for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands/CmdMini.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "PanelTestPeer.h"

namespace {

using namespace panelpics;


// Checks the shop and trade tabs by opening them on a panel, painting into the fixture's recording
// backend and then looking up drawn pictures by their width and drawn texts by their content.
// Expected places are built from the fixture's frame and picture sizes, so a layout change shows
// up as a shifted coordinate. The tests share one panel and one player made afresh in SetUp, and a
// tab has to be opened before its rows have places to compare. Painting clears the record first,
// so lookups describe the latest paint alone.
class PanelShopTradeTest : public PanelFixture {
protected:
    // The fixture's own set-up runs first because the panel is installed on top of it. The text
    // cache is turned off so that texts reach the recorder as texts, which TextOf depends on.
    // Gender 1 decides which standing picture the trade header is later expected to draw.
    void SetUp() override {
        PanelFixture::SetUp();
        TextCache::SetEnabled(false);
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
        Player::me->name = u"Mây";
        Player::me->gender = 1;
    }
    // The text cache switch is static and outlives the test, so it is turned back on before the
    // fixture is taken down.
    void TearDown() override {
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }
    // Builds n separate items, each with its own template, so no two rows share a name or a
    // position. The index goes into both the name and indexUI; n = 0 gives an empty list, which
    // the empty-page cases use.
    static std::vector<std::shared_ptr<Item>> Items(int n, int quantity = 1) {
        std::vector<std::shared_ptr<Item>> out;
        for (int i = 0; i < n; ++i) {
            auto item = std::make_shared<Item>();
            item->template_ = std::make_shared<ItemTemplate>();
            item->template_->name = u"Đá " + Utils::NumberToString(i);
            item->quantity = quantity;
            item->indexUI = i;
            out.push_back(item);
        }
        return out;
    }
    // Without clearing the record, pictures from an earlier case would be counted again and the
    // exact counts below would fail.
    void Paint() {
        backend.ClearRecord();
        panel->Paint(g);
    }
    std::shared_ptr<Panel> panel;
};

TEST_F(PanelShopTradeTest, AShopPageIsATwoColumnGridOfItsRows) {
    struct Case {
        const char* name;
        int typeShop;
        int rows;
        int hScroll;
        int limit;
        bool points;
    };
    // One grid line is a row's height plus the 7-pixel gap. Eleven rows in two columns need six
    // lines, so the scroll limit is 6 * line plus the 7-pixel top margin, less the height of the
    // list.
    const int line = kShopH + 7;
    const std::vector<Case> cases = {
        {"five rows, three lines", 0, 5, kFrameH - 70, 0, false},
        {"eleven rows scroll", 0, 11, kFrameH - 70, 6 * line - (kFrameH - 70) + 7, false},
        {"a point shop keeps room for its points", 2, 11, kFrameH - 100, 6 * line - (kFrameH - 100) + 7, true},
        {"an empty point-shop page", 2, 0, kFrameH - 100, 0, false},
        {"the market", 1, 2, kFrameH - 70, 0, false},
    };
    for (const Case& c : cases) {
        // Two pages give three tabs, one more than the pages passed in. The points value goes in
        // for each case, yet only the type 2 shop is expected to show it, so the shop type decides
        // and not the presence of a value.
        panel->OpenShop(c.typeShop, {{u"Áo", Items(c.rows)}, {u"Quần", Items(1)}}, 12000);
        EXPECT_EQ(panel->tabs.size(), 3u) << c.name;
        EXPECT_EQ(panel->hScroll, c.hScroll) << c.name;
        EXPECT_EQ(panel->cmyLim, std::max(0, c.limit)) << c.name;
        const auto& page = panel->ItemsShop()[0].second;
        for (int i = 0; i < c.rows; ++i) {
            // The index runs across before it runs down: row 4 has 4 % 2 = 0 and 4 / 2 = 2, so it
            // stands in the left column on the third line.
            EXPECT_EQ(page[i]->x, kFrameX + 35 + 7 + (i % 2) * (kShopW + 7)) << c.name << " " << i;
            EXPECT_EQ(page[i]->y, kFrameY + 35 + 7 + (i / 2) * line) << c.name << " " << i;
            EXPECT_EQ(page[i]->w, kShopW);
            EXPECT_EQ(page[i]->actionId, PanelAction::ShopCell);
            // The row carries its index on the page, which is how a click on a cell can be traced
            // back to its item.
            EXPECT_EQ(std::get<int>(page[i]->_object), i);
        }
        Paint();
        // Rows below the list's clip are not drawn.
        size_t visible = 0;
        // The comparison adds 0 or 1. A row whose top edge is above the list's bottom counts even
        // when the rest of it is cut off, since its picture is still drawn.
        for (const auto& row : page) visible += row->y < panel->yScroll + panel->hScroll;
        EXPECT_EQ(DrawsOfWidth(kShopW).size(), visible) << c.name;
        EXPECT_EQ(TextOf(u"Gian hàng trống") != nullptr, c.rows == 0) << c.name;
        const auto* points = TextOf(u"Điểm còn lại: 12.000");
        ASSERT_EQ(points != nullptr, c.points) << c.name;
        if (points) {
            // A recorded text lies at its anchor plus the font's own offset, so the offset is
            // added to the expected place instead of being ignored.
            const auto off = TextOffset(MyFont::text_white);
            EXPECT_EQ(points->dst.x, panel->xScroll + 20 + off.first);
            // The point shop's list is 30 pixels shorter than the others, and the points line
            // stands 10 pixels below its end, inside the room this frees.
            EXPECT_EQ(points->dst.y, panel->yScroll + c.hScroll + 10 + off.second);
        }
    }
    // The second page is laid out when its tab is chosen.
    panel->Perform(PanelAction::SelectTab, 1);
    EXPECT_EQ(panel->ItemsShop()[1].second[0]->actionId, PanelAction::ShopCell);
    // ShopItemAt follows the chosen tab: index 0 now means the second page's single item. Index 1
    // is just past that page and -1 just before it, and both must give null instead of reading
    // outside the list.
    EXPECT_EQ(panel->ShopItemAt(0), panel->ItemsShop()[1].second[0]);
    EXPECT_EQ(panel->ShopItemAt(1), nullptr);
    EXPECT_EQ(panel->ShopItemAt(-1), nullptr);
}

// Sets tabIndex directly, which skips the tab selection action, and then lays the tab out again.
// With one page, 5 lies past the end and -1 before the start, so both bounds are covered. Page and
// item lookups must return null and the painter must fall back to the empty text.
TEST_F(PanelShopTradeTest, ATabIndexPastThePagesShowsAnEmptyPage) {
    panel->OpenShop(panel->TypeShop(), {{u"Áo", Items(3)}}, std::nullopt);
    for (int index : {5, -1}) {
        panel->tabIndex = index;
        panel->SetTab(TabPanel::tabShop->type);
        EXPECT_EQ(panel->ShopPage(), nullptr);
        EXPECT_EQ(panel->ShopItemAt(0), nullptr);
        Paint();
        EXPECT_NE(TextOf(u"Gian hàng trống"), nullptr) << index;
        EXPECT_TRUE(DrawsOfWidth(kShopW).empty());
        // The point is 18 pixels right of and below where a first cell's corner would be. Nothing
        // is compared afterwards: the press and release only have to get through without a page
        // behind them.
        panel->PointerClicked(kFrameX + 60, kFrameY + 60);
        panel->PointerReleased(kFrameX + 60, kFrameY + 60);
    }
}

TEST_F(PanelShopTradeTest, TheTradeTabShowsEachStateOfTheTrade) {
    // Both halves keep 35 pixels of margin on either side, which is why a list is half the frame
    // less 70. The partner's list starts at the same margin, measured from the start of the right
    // half.
    const int xs = kFrameX + 35, ys = kFrameY + 90;
    const int xi = kFrameX + kFrameW - kFrameW / 2 + 35;
    const int wHalf = kFrameW / 2 - 70, hList = kFrameH - 170;
    auto partner = std::make_shared<Player>();
    partner->name = u"Gió";
    partner->gender = 2;
    struct Case {
        const char* name;
        bool lock, playerLock, accept;
        int own, theirs;
        // The button is offered while the player still has a step to take: locking the own offer,
        // or agreeing once both sides are locked. It is gone while waiting for the partner and
        // after accepting.
        bool button;
        std::u16string caption;
        std::u16string ownText, theirText;  // empty: none
    };
    const std::vector<Case> cases = {
        {"open", false, false, false, 0, 2, true, u"Khóa", u"Bạn chưa chọn vật phẩm nào", u"Đối phương chưa khóa giao dịch"},
        {"own offer locked", true, false, false, 0, 0, false, u"", u"Danh sách trống", u"Đối phương chưa khóa giao dịch"},
        {"partner locked first", false, true, false, 3, 3, true, u"Khóa", u"", u""},
        {"both locked", true, true, false, 3, 2, true, u"Đồng ý", u"", u""},
        {"accepted", true, true, true, 1, 1, false, u"", u"", u""},
    };
    for (const Case& c : cases) {
        // The panel is reused, so reopening has to undo the previous case. The case where the
        // partner locks first follows one with the own side locked, and it expects an unlocked
        // side holding exactly its own three rows.
        panel->OpenTrade(partner);
        EXPECT_EQ(panel->xScroll, xs);
        EXPECT_EQ(panel->yScroll, ys);
        EXPECT_EQ(panel->xScrollInfo, xi);
        EXPECT_EQ(panel->wScroll, wHalf);
        EXPECT_EQ(panel->hScrollInfo, hList);
        EXPECT_EQ(panel->cmdTrade->x, kFrameX + (kFrameW - kMiniW) / 2);
        EXPECT_EQ(panel->cmdTrade->y, ys + hList + 20);
        // The lock is set before the items are added, and the locked cases still expect their
        // rows, so AddTradeItem itself does not refuse items on a locked side.
        if (c.lock) panel->LockTrade();
        panel->isAccept = c.accept;
        for (const auto& item : Items(c.own, 4)) panel->AddTradeItem(item);
        // Before the partner locks, the partner's offer is held but not shown.
        if (c.playerLock) panel->SetPartnerOffer(Items(c.theirs), 0);
        else PanelTestPeer::ItemsPlayerTrade(*panel) = Items(c.theirs);
        Paint();
        EXPECT_EQ(panel->cmdTrade->isShow, c.button) << c.name;
        const auto mini = DrawsOfWidth(kMiniW);
        EXPECT_EQ(mini.size(), c.button ? 1u : 0u) << c.name;
        if (c.button) {
            EXPECT_NE(TextOf(c.caption), nullptr) << c.name;
        }
        // The coin button belongs to the own offer and disappears with the own lock, whatever the
        // partner has done.
        EXPECT_EQ(DrawsOfWidth(kAddW).size(), c.lock ? 0u : 1u) << c.name;
        if (!c.ownText.empty()) {
            EXPECT_NE(TextOf(c.ownText), nullptr) << c.name;
        }
        if (!c.theirText.empty()) {
            EXPECT_NE(TextOf(c.theirText), nullptr) << c.name;
        }
        // Own rows 7 apart under a 7-pixel margin; the partner's, once locked, flush.
        const auto rows = DrawsOfWidth(kTradeW);
        const size_t partnerRows = c.playerLock ? static_cast<size_t>(c.theirs) : 0u;
        // Both sides draw rows with the same picture, so the width lookup returns them together:
        // three own and two partner rows make five. The assertion stops the test before the lists
        // are indexed.
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.own) + partnerRows) << c.name;
        for (int i = 0; i < c.own; ++i) {
            EXPECT_EQ(panel->ItemsTrade()[i]->y, ys + 7 + i * (kTradeH + 7)) << c.name;
            EXPECT_EQ(panel->ItemsTrade()[i]->actionId, PanelAction::TradeOwnCell);
            EXPECT_EQ(std::get<int>(panel->ItemsTrade()[i]->_object), i);
        }
        for (size_t i = 0; i < partnerRows; ++i) {
            EXPECT_EQ(panel->ItemsPlayerTrade()[i]->x, xi) << c.name;
            EXPECT_EQ(panel->ItemsPlayerTrade()[i]->y, ys + static_cast<int>(i) * kTradeH) << c.name;
            EXPECT_EQ(panel->ItemsPlayerTrade()[i]->actionId, PanelAction::TradePlayerCell);
        }
    }
}

TEST_F(PanelShopTradeTest, TheTradeHeadersCoinsAndArrowsStandWhereThePicturesPutThem) {
    auto partner = std::make_shared<Player>();
    partner->name = u"Gió";
    partner->gender = 2;
    panel->OpenTrade(partner);
    // The two amounts sit on either side of a limit: 999,999,999,999 is written in full, while one
    // more, 1,000,000,000,000, takes the short form.
    panel->SetTradeCoin(999'999'999'999LL);
    PanelTestPeer::ItemsPlayerTrade(*panel).clear();
    panel->SetPartnerOffer({}, 1'000'000'000'000LL);
    const int xs = panel->xScroll, ys = panel->yScroll, right = panel->xScrollInfo + panel->wScrollInfo;
    const auto white = TextOffset(MyFont::text_white);
    const auto mini = TextOffset(MyFont::text_mini_white);
    struct Arrow {
        int tick, spread;
    };
    // The arrows swing with the tick in two halves of 15. Ticks 0 and 14 are the ends of the first
    // half and 15 and 29 the ends of the second, so a limit that is off by one is caught.
    for (const Arrow& a : {Arrow{0, 13}, Arrow{14, 13}, Arrow{15, 17}, Arrow{29, 17}}) {
        GameCanvas::gameTick = a.tick;
        Paint();
        const auto arrows = DrawsOfWidth(kHintW);
        ASSERT_EQ(arrows.size(), 2u);
        // The spread moves the two arrows the same distance from the frame's middle in opposite
        // directions. Half the picture's width is taken off because the recorded x is the left
        // edge.
        EXPECT_EQ(arrows[0].dst.x, kFrameX + kFrameW / 2 + a.spread - kHintW / 2) << a.tick;
        EXPECT_EQ(arrows[0].flip, engine::FlipNone);
        EXPECT_EQ(arrows[1].dst.x, kFrameX + kFrameW / 2 - a.spread - kHintW / 2) << a.tick;
        EXPECT_EQ(arrows[1].flip, engine::FlipHorizontal);
        EXPECT_EQ(arrows[0].dst.y, kFrameY + kFrameH / 2 - kHintH / 2);
    }
    // The gender pictures differ in width by their index, so gender 1 is found at kGenderW + 1 and
    // the partner's gender 2 at kGenderW + 2. The lookups read the last paint of the loop above.
    const auto own = DrawsOfWidth(kGenderW + 1);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].dst.x, xs);
    EXPECT_EQ(own[0].dst.y, ys - kGenderH - 10);
    const auto theirs = DrawsOfWidth(kGenderW + 2);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0].dst.x, right - (kGenderW + 2)) << "anchored top-right";
    EXPECT_EQ(theirs[0].flip, engine::FlipHorizontal);
    const auto* myName = TextOf(u"Mây");
    ASSERT_NE(myName, nullptr);
    EXPECT_EQ(myName->dst.x, xs + kGenderW + 1 + 10 + white.first);
    EXPECT_EQ(myName->dst.y, ys - 40 + white.second);
    const auto* theirName = TextOf(u"Gió");
    ASSERT_NE(theirName, nullptr);
    // The partner's name is right-aligned, so its left edge plus its measured width must reach the
    // point 10 pixels left of the picture.
    EXPECT_EQ(theirName->dst.x + MyFont::text_white->GetWidth(u"Gió"), right - (kGenderW + 2) - 10 + white.first);

    const auto borders = DrawsOfWidth(kBorderW);
    ASSERT_EQ(borders.size(), 2u);
    EXPECT_EQ(borders[0].dst.x, xs);
    EXPECT_EQ(borders[0].dst.y, ys + panel->hScroll + 7);
    EXPECT_EQ(borders[1].dst.x, right - kBorderW);
    const auto coins = DrawsOfWidth(kCoinW);
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0].dst.x, xs + 7);
    EXPECT_EQ(coins[0].dst.y, ys + panel->hScroll + (kBorderH - kCoinH) / 2 + 7);
    EXPECT_EQ(coins[1].dst.x, right - kBorderW + 7);
    // The expected strings come from the same helpers, so this checks which form is chosen and
    // where it stands, not how the digits are grouped.
    const std::u16string full = Utils::GetMoneys(999'999'999'999LL);
    const std::u16string shortForm = Utils::FormatNumber(1'000'000'000'000LL);
    const auto* ownCoins = TextOf(full);
    const auto* theirCoins = TextOf(shortForm);
    ASSERT_NE(ownCoins, nullptr);
    ASSERT_NE(theirCoins, nullptr);
    // Both amounts end 7 pixels inside their border's right edge, so they grow to the left as they
    // get longer.
    EXPECT_EQ(ownCoins->dst.x + MyFont::text_mini_white->GetWidth(full), xs + kBorderW - 7 + mini.first);
    EXPECT_EQ(theirCoins->dst.x + MyFont::text_mini_white->GetWidth(shortForm), right - 7 + mini.first);
    EXPECT_EQ(ownCoins->dst.y, theirCoins->dst.y);
    const auto add = DrawsOfWidth(kAddW);
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(add[0].dst.x, xs + kBorderW + 7);

    // A gender the server sent past the pictures draws no picture and nothing else breaks.
    Player::me->gender = 7;
    partner->gender = -3;
    Paint();
    for (int width = kGenderW; width < kGenderW + 4; ++width) EXPECT_TRUE(DrawsOfWidth(width).empty()) << width;
    EXPECT_NE(TextOf(u"Mây"), nullptr);
}

}  // namespace
