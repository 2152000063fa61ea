/*
 * Checks an item lying on the map: its fall to the floor, its flight to whoever picks it up, its
 * removal, its size and what it paints. Each test drops items into the screen's list and calls
 * Update once per tick, or paints into a recorder. Painted pictures are told apart by their width
 * alone, so every picture in a test needs a width of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Entites/ItemMap.h"
#include "Entites/ItemMapStatus.h"
#include "WorldObjectFixture.h"

namespace {

// Picture widths used to find the light and the marker in the record; they must differ from the
// icon's 36.
constexpr int kLight = 21;
constexpr int kSelect = 77;

class ItemMapTest : public WorldObjectFixture {
protected:
    void SetUp() override {
        WorldObjectFixture::SetUp();
        // Ten tiles wide; rows 3 and below are solid, so the floor's top is y = 216.
        SetFloorMap(10, 6, 3);
        itemTemplate = std::make_shared<ItemTemplate>();
        itemTemplate->iconId = 42;
    }

    // An item on the map at (x, y), placed as the server handling places it.
    std::shared_ptr<ItemMap> Drop(int x, int y) {
        auto item = std::make_shared<ItemMap>();
        item->id = 9;
        item->template_ = itemTemplate;
        // Position and target start out equal, so the item has nowhere to fly until SetPoint gives
        // it a target.
        item->x = item->xEnd = x;
        item->y = item->yEnd = y;
        // Takes the size from the template's icon, so the template is set before it, and a test
        // that wants the icon's size calls SetIcon before Drop.
        item->GetWidthAndHeight();
        screen().itemMaps.push_back(item);
        return item;
    }

    std::shared_ptr<ItemTemplate> itemTemplate;
};

TEST_F(ItemMapTest, FallsEightPixelsPerTickOntoTheGridUntilInsideTheFloor) {
    auto item = Drop(100, 116);
    std::vector<int> ys;
    for (int i = 0; i < 16; ++i) {
        item->Update();
        ys.push_back(item->y);
    }
    // The first step only reaches the next multiple of 8, from 116 to 120; twelve steps of 8 then
    // lead to 216, where the item stays.
    EXPECT_EQ(ys, (std::vector<int>{120, 128, 136, 144, 152, 160, 168, 176, 184, 192, 200, 208, 216, 216, 216, 216}));
    // yEnd was 116 at the drop, so it has to follow the fall.
    EXPECT_EQ(item->yEnd, 216);
    EXPECT_EQ(item->status, ItemMapStatus::NONE);

    auto odd = Drop(300, 13);
    std::vector<int> oddYs;
    for (int i = 0; i < 3; ++i) {
        odd->Update();
        oddYs.push_back(odd->y);
    }
    EXPECT_EQ(oddYs, (std::vector<int>{16, 24, 32}));
}

TEST_F(ItemMapTest, FlightToThePickerTakesAQuarterStepPerTickAndEndsOffTheMap) {
    struct Case {
        int dx;
        int vx;
        int ticksToArrive;
    };
    // The step is a quarter of the distance rounded down, not towards zero: 3 gives 0 but -3 gives
    // -1, and -10 gives -3. What the steps leave over is closed on arrival: -10 goes 3, 6, 9 and
    // then the last 1, and a step of 0 arrives on the first tick.
    const std::vector<Case> cases = {{10, 2, 5}, {3, 0, 1}, {-3, -1, 3}, {-10, -3, 4}, {100, 25, 4}};
    for (const Case& c : cases) {
        screen().itemMaps.clear();
        // Lying in the open, above the floor: a flying item is not pulled down.
        auto item = Drop(200, 100);
        Player::me->itemFocus = item;
        item->SetPoint(200 + c.dx, 100);
        EXPECT_EQ(item->vx, c.vx) << c.dx;
        EXPECT_EQ(item->vy, 0);
        EXPECT_EQ(item->status, ItemMapStatus::REMOVE);
        int ticks = 0;
        // The bound of 20 turns an item that never arrives into a failed count, not an endless
        // loop.
        while (item->x != 200 + c.dx && ticks < 20) {
            item->Update();
            ++ticks;
            EXPECT_EQ(item->y, 100) << c.dx;
        }
        EXPECT_EQ(ticks, c.ticksToArrive) << c.dx;
        // Arrival alone does not remove the item; it is the next Update that takes it off the list
        // and clears the player's focus.
        ASSERT_EQ(screen().itemMaps.size(), 1u);
        item->Update();
        EXPECT_TRUE(screen().itemMaps.empty()) << c.dx;
        EXPECT_EQ(Player::me->itemFocus, nullptr) << c.dx;
    }
}

TEST_F(ItemMapTest, RemovedWhileTheListHoldsTheOnlyReference) {
    // The pointer returned by Drop dies with this statement, leaving the list as sole owner.
    // Update then erases the item from that list while still running on it, so it must keep the
    // object alive until it returns.
    Drop(200, 216)->SetPoint(200, 216);
    screen().itemMaps[0]->Update();
    EXPECT_TRUE(screen().itemMaps.empty());
}

TEST_F(ItemMapTest, SizeIsTheIconsOnceAtHandElseFifty) {
    auto waiting = Drop(100, 216);
    EXPECT_EQ(waiting->w, 50);
    EXPECT_EQ(waiting->h, 50);
    SetIcon(42, 36, 28);
    auto ready = Drop(100, 216);
    EXPECT_EQ(ready->w, 36);
    EXPECT_EQ(ready->h, 28);
}

TEST_F(ItemMapTest, LightBlinksTenTicksOnTenOff) {
    ItemMap::LoadImages();
    // Set after LoadImages, so that the light in use is the one recognisable by its width.
    ItemMap::imgLight = Picture(kLight, 10);
    SetIcon(42, 36, 28);
    auto item = Drop(100, 216);
    std::string lit;
    for (int tick : {0, 9, 10, 19, 20, 29, 30, 40, 49, 50}) {
        recorder.ClearRecord();
        GameCanvas::gameTick = tick;
        item->Paint(g);
        lit += PicturesOfWidth(kLight).empty() ? '-' : '*';
    }
    // Lit while gameTick / 10 is even: 0 to 9 and 20 to 29 are lit, 10 to 19 and 30 to 39 are
    // dark.
    EXPECT_EQ(lit, "**--**-**-");
}

TEST_F(ItemMapTest, PaintsIconAndTheMarkerWhenFocused) {
    SetIcon(42, 36, 28);
    GameScreen::imgSelect = Picture(kSelect, 20);
    auto item = Drop(100, 216);
    // Tick 15 falls in the dark half of the blinking, which keeps the light out of the record.
    GameCanvas::gameTick = 15;
    item->Paint(g);
    const auto icon = PicturesOfWidth(36);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].dst.x + icon[0].dst.w / 2, 100);
    // The icon is centred on x and its bottom edge is 20 pixels above the item's y, at 196.
    EXPECT_EQ(icon[0].dst.y + icon[0].dst.h, 216 - 20);
    EXPECT_TRUE(PicturesOfWidth(kSelect).empty());

    recorder.ClearRecord();
    Player::me->itemFocus = item;
    item->Paint(g);
    const auto marker = PicturesOfWidth(kSelect);
    ASSERT_EQ(marker.size(), 1u);
    // The marker's centre depends on the item's height: 216 - 28 - 35 = 153, which is 15 above the
    // icon's top edge at 168.
    EXPECT_EQ(marker[0].dst.y + marker[0].dst.h / 2, 216 - 28 - 35);
    // The image is static and would otherwise stay set for the tests that run later.
    GameScreen::imgSelect = nullptr;
}

}  // namespace
