/*
 * Checks where medals, mounts and bags are painted, and when a mount comes to its character and
 * leaves again. The fixture makes a recording renderer current, registers pictures of known sizes
 * and places a camera and a player. Paint cases compare the recorded draws as text; the mount
 * cases call Start and Update by hand and read the mount's fields. The renderer and the managers
 * are process-wide, so the fixture resets them before and after each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/RecordingRenderer.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Frames/Bag.h"
#include "Frames/Frame.h"
#include "Frames/Medal.h"
#include "Frames/Mount.h"
#include "Frames/MountTemplate.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/Map.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Games/GameReset.h"

namespace {

// Icons of distinct widths: 30 × 40 for medals, 60 × 50 for mounts, 24 × 36 for bags.
class LookPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameReset::ResetForTests();
        engine::Renderer::SetCurrent(&backend);
        auto& icons = GraphicManager::instance().images;
        icons[1] = Image::createImage(30, 40);
        icons[2] = Image::createImage(60, 50);
        icons[3] = Image::createImage(24, 36);
        ScreenManager& manager = ScreenManager::Instance();
        // With cmx at 1000 the view spans x 1000 to 2336; the mount cases derive their entry
        // points from these two edges.
        manager.w = 1336;
        manager.gameScreen = std::make_shared<GameScreen>(&manager);
        manager.gameScreen->cmx = 1000;
        manager.gameScreen->cmy = 200;
        player = std::make_shared<Player>();
        player->x = 1500;
        player->y = 600;
        player->dir = 1;
    }
    void TearDown() override {
        // The current renderer points at a member of this fixture, so it is cleared before that
        // member is destroyed.
        engine::Renderer::SetCurrent(nullptr);
        player.reset();
        GameReset::ResetForTests();
    }
    // "width at x,y" of every picture drawn, with "flipped" when mirrored.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        for (const auto& d : backend.Draws()) {
            if (d.kind != engine::DrawKind::Texture) continue;
            out.push_back(std::to_string(d.textureWidth) + " at " + std::to_string(static_cast<int>(d.dst.x)) + "," +
                          std::to_string(static_cast<int>(d.dst.y)) +
                          ((d.flip & engine::FlipHorizontal) ? " flipped" : ""));
        }
        return out;
    }

    engine::RecordingRenderer backend{1336, 768};
    MyGraphics g;
    std::shared_ptr<Player> player;
};

TEST_F(LookPaintTest, AMedalStandsOnItsOffsetPoint) {
    Medal medal;
    medal.icons = {9, 1};
    medal.tick = 1;
    medal.dx = 5;
    medal.dy = -10;
    // Tick 1 picks icon 1, 30 × 40. Its bottom centre stands at (100 + 5, 200 − 10), so the top
    // left corner is at 105 − 15 = 90, 190 − 40 = 150.
    medal.Paint(g, 100, 200);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"30 at 90,150"}));
}

TEST_F(LookPaintTest, AMountIsMirroredWhenFacingLeftAndDrawnOnlyInItsLayerWhileInUse) {
    auto look = std::make_shared<MountTemplate>();
    look->icons = {2};
    look->dx = 20;
    look->dy = 8;
    look->layer = 1;
    Mount mount;
    mount.template_ = look;
    mount.x = 400;
    mount.y = 300;
    mount.dir = -1;
    mount.PaintFront(g);
    EXPECT_TRUE(Drawn().empty());  // parked
    mount.isStart = true;
    mount.PaintBehind(g);
    EXPECT_TRUE(Drawn().empty());  // not its layer
    mount.PaintFront(g);
    // Facing left turns the x offset round: the centre is 400 − 20 = 380 and the left edge 380 −
    // 30 = 350. The y offset is not turned, and 300 + 8 = 308 is the top edge: a mount is placed
    // by its top centre, not its bottom.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"60 at 350,308 flipped"}));
}

TEST_F(LookPaintTest, ABagFollowsTheBodyAndItsPosture) {
    Bag bag;
    bag.icons = {3};
    bag.dxFly = 4;
    bag.dyFly = 6;
    bag.xFly = 10;
    bag.yFly = 2;
    player->dx = 10;
    player->dy = -10;
    player->dir = -1;
    auto body = std::make_shared<Frame>();
    body->template_ = std::make_shared<FrameTemplate>();
    // A body icon equal to this one means the flying pose, so the cases with 54 stand and those
    // with 55 fly.
    body->template_->fly = 55;
    body->icon = 54;
    player->body = body;
    struct Case {
        bool isFly;
        int bodyIcon;
        std::string drawn;
    };
    // Standing: (x + dir·(a + xFly − dx), y + 2·dy + dir·yFly); flying pose: (x + dir·(a + dxFly + dx +
    // xFly), y + dy + dyFly + dir·yFly); a = −50 for a flying bag. Anchor bottom centre, mirrored.
    for (const Case& c : {Case{false, 54, "24 at 1488,542 flipped"}, Case{true, 54, "24 at 1538,542 flipped"},
                          Case{false, 55, "24 at 1464,558 flipped"}, Case{true, 55, "24 at 1514,558 flipped"}}) {
        // Drawn returns everything recorded so far, so each case starts from an empty record. The
        // second case, traced: 1500 − (−50 + 10 − 10) = 1550, less half of 24 is 1538; 600 − 20 −
        // 2 = 578, less 36 is 542.
        backend.ClearRecord();
        bag.isFly = c.isFly;
        body->icon = c.bodyIcon;
        bag.Paint(g, *player);
        EXPECT_EQ(Drawn(), (std::vector<std::string>{c.drawn})) << c.isFly << " " << c.bodyIcon;
    }
}

TEST_F(LookPaintTest, ALookWithoutIconsDrawsNothing) {
    Bag bag;
    bag.Paint(g, *player);
    Medal medal;
    medal.Paint(g, 0, 0);
    EXPECT_TRUE(Drawn().empty());
}

// The ground is far below: the character is high in the air unless a case says otherwise.
TEST_F(LookPaintTest, TheMountComesOnlyAfterAFarAndHighFlight) {
    auto look = std::make_shared<MountTemplate>();
    look->icons = {2};
    struct Case {
        const char* what;
        int dir;
        int flown;
        int height;
        bool starts;
        // Read only when starts is true.
        int enterX;
    };
    for (const Case& c : {Case{"200 pixels is not far enough", 1, 200, 200, false, 0},
                          Case{"210 pixels right and high", 1, 210, 200, true, 1000 - 100},
                          Case{"210 pixels left and high", -1, -210, 200, true, 1000 + 1336 + 50},
                          Case{"far but only 90 high", 1, 300, 90, false, 0}}) {
        SCOPED_TRACE(c.what);
        // The mount remembers its take-off point between calls to Start, so each case needs a new
        // one.
        Mount mount;
        mount.template_ = look;
        player->x = 1500;
        player->y = 600;
        player->ySd = 600;  // on the ground: the take-off point
        mount.Start(*player);
        player->x += c.flown;
        player->dir = c.dir;
        player->y = 600 - c.height;
        // The second call measures the flight from the noted point. Facing right the mount enters
        // 100 before the view's left edge, at 900; facing left it enters 50 past the right edge,
        // at 2386.
        mount.Start(*player);
        EXPECT_EQ(mount.isStart, c.starts);
        if (!c.starts) continue;
        EXPECT_EQ(mount.x, c.enterX);
        EXPECT_EQ(mount.speed, 50);
        mount.Update(*player);
        EXPECT_EQ(mount.x, c.enterX + 50 * c.dir);
        EXPECT_FALSE(mount.isShow);
    }
}

TEST_F(LookPaintTest, TheMountArrivesCarriesAndLeaves) {
    auto look = std::make_shared<MountTemplate>();
    Mount mount;
    mount.template_ = look;
    player->status = PlayerStatus::FLY;
    player->hp = 100;
    player->ySd = 600;
    player->x = 1500;
    mount.Start(*player);  // take-off point
    player->x = 1800;
    player->y = 400;
    mount.Start(*player);
    ASSERT_TRUE(mount.isStart);
    ASSERT_EQ(mount.x, 900);
    int ticks = 0;
    // The limit ends the loop if the mount never arrives; the tick count below then fails.
    while (!mount.isShow && ticks < 100) {
        mount.Update(*player);
        ++ticks;
    }
    EXPECT_EQ(ticks, 19);  // 900 → 1800 by 50 a tick, then the arrival tick
    EXPECT_EQ(mount.x, 1800);
    player->x = 1900;
    mount.Update(*player);  // ridden: follows the character
    EXPECT_EQ(mount.x, 1900);
    EXPECT_TRUE(mount.isShow);
    // Landing: standing ends the ride; the mount flies off to the right by 60 a tick.
    player->y = 590;
    player->status = PlayerStatus::STAND;
    mount.Update(*player);
    EXPECT_TRUE(mount.isEnd);
    EXPECT_FALSE(mount.isShow);
    // Two updates but one move of 60 from 1900: the first only ended the ride.
    mount.Update(*player);
    EXPECT_EQ(mount.x, 1960);
    // Twenty more moves of 60 would reach 3160, far past the view's right edge at 2336; by then
    // the mount must have parked itself, with all three flags clear.
    for (int i = 0; i < 20; ++i) mount.Update(*player);
    EXPECT_FALSE(mount.isStart || mount.isEnd || mount.isShow);
}

}  // namespace
