#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Entites/Player.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Models/Map.h"
#include "Models/MapTemplate.h"
#include "Models/Waypoint.h"
#include "Games/GameReset.h"

namespace {

// The map-information part that describes a map: id, then (for a new map) its template.
std::vector<int8_t> MapMessage(int id, int row, int column, const std::u16string& tiles, bool withTemplate = true) {
    MyWriter w;
    w.WriteShort(id);
    if (withTemplate) {
        w.WriteShort(5);  // map picture
        w.WriteUTF(u"Làng Sen");
        w.WriteShort(row);
        w.WriteShort(column);
        w.WriteUTF(tiles);
        for (int layer : {31, 32, 33}) w.WriteShort(layer);
        for (int c = 0; c < 12; ++c) w.WriteShort(c * 20);
    }
    w.WriteSByte(7);  // what follows belongs to the rest of the message
    return w.GetData();
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override { GameReset::ResetForTests(); }
    void TearDown() override { GameReset::ResetForTests(); }

    // 3 rows × 4 columns: a floor on the bottom row, a wall in column 3, one block in row 0.
    static void LoadFixture() {
        MyReader reader(MapMessage(1, 3, 4,
                                   u"0100"
                                   u"0001"
                                   u"1111"));
        Map::LoadMap(reader);
    }
};

TEST_F(MapTest, LoadingAMapSetsTheGridAndItsSize) {
    LoadFixture();
    EXPECT_EQ(Map::mapId, 1);
    EXPECT_EQ(Map::row, 3);
    EXPECT_EQ(Map::column, 4);
    EXPECT_EQ(Map::width, 288);
    EXPECT_EQ(Map::height, 216);
    EXPECT_EQ(Map::name, u"Làng Sen");
    ASSERT_EQ(Map::maps.size(), 3u);
    EXPECT_EQ(Map::maps[1], (std::vector<int>{0, 0, 0, 1, 0}));
    ASSERT_TRUE(Map::template_);
    EXPECT_EQ(Map::template_->imgsBgr, (std::vector<int>{31, 32, 33}));
    EXPECT_EQ(Map::template_->colorsBgr[3][2], 220);
    // Layer pictures that are not packaged are kept as absent and not tried again.
    EXPECT_TRUE(Map::imgBgrs.contains(31));
    EXPECT_EQ(Map::imgBgrs[31], nullptr);
}

TEST_F(MapTest, WallsAtTheEdgesOfTheGrid) {
    LoadFixture();
    struct Probe {
        int x, y;
        bool wall;
    };
    for (const Probe& p : {
             Probe{80, 10, true},     // the block in row 0
             Probe{10, 10, false},    // open
             Probe{-1, 150, true},    // x from -71 to -1 reads column 0
             Probe{-71, 150, true},
             Probe{-72, 150, false},  // left of that is open
             Probe{287, 100, true},   // the wall column
             Probe{288, 150, false},  // the extra zero column
             Probe{400, 150, false},  // right of the map
             Probe{10, 215, true},    // the floor's last pixel row
             Probe{10, 216, false},   // below the map
             Probe{10, -1, false},    // -1 / 72 is row 0: the open tile above the floor
             Probe{80, -1, true},     // the block's tile
             Probe{80, -72, false},   // above the map
         })
        EXPECT_EQ(Map::IsWall(p.x, p.y), p.wall) << p.x << "," << p.y;
}

TEST_F(MapTest, NoMapMeansNoWalls) {
    EXPECT_FALSE(Map::IsWall(0, 0));
    EXPECT_FALSE(Map::IsWallInRect(-100, -100, 100, 100));
}

// A body's test tile by tile gives the answer of every one of its pixels, on maps that put a
// single wall tile at each place a body can graze: inside, at an edge, at a corner, left of or
// above the grid (where pixels from -71 to -1 still read the first tile) and past its end.
TEST_F(MapTest, ABodyMeetsAWallTileByTileAsPixelByPixel) {
    struct Body {
        int left, top, right, bottom;
    };
    const std::vector<Body> bodies = {
        {10, 10, 30, 60},      // inside one tile
        {60, 100, 80, 170},    // across a column edge
        {71, 71, 72, 72},      // the four tiles at a corner
        {144, 0, 144, 215},    // one pixel column over all rows
        {-71, 20, -1, 40},     // left of the grid, still reading column 0
        {-200, -200, -72, -72},  // wholly outside, above and left
        {-30, -30, 20, 20},    // across the grid's top-left
        {250, 180, 400, 300},  // past the right and bottom edges
        {0, 0, 287, 215},      // the whole grid
        {100, 50, 99, 60},     // empty: right before left
        {100, 50, 120, 49},    // empty: bottom above top
        {143, 143, 143, 143},  // a single pixel
    };
    const auto byPixels = [](const Body& b) {
        for (int py = b.top; py <= b.bottom; ++py)
            for (int px = b.left; px <= b.right; ++px)
                if (Map::IsWall(px, py)) return true;
        return false;
    };
    for (int wall = -1; wall < 12; ++wall) {  // -1: no wall at all
        std::u16string tiles(12, u'0');
        if (wall >= 0) tiles[static_cast<size_t>(wall)] = u'1';
        MyReader reader(MapMessage(100 + wall, 3, 4, tiles));  // a new map each time: its own template
        Map::LoadMap(reader);
        ASSERT_EQ(Map::IsWall(wall % 4 * 72, wall / 4 * 72), wall >= 0);
        for (const Body& b : bodies)
            EXPECT_EQ(Map::IsWallInRect(b.left, b.top, b.right, b.bottom), byPixels(b))
                << "wall tile " << wall << ", body " << b.left << "," << b.top << " to " << b.right << ","
                << b.bottom;
    }
}

TEST_F(MapTest, TheGroundUnderAColumn) {
    LoadFixture();
    EXPECT_EQ(Map::GetYSd(10), 144);    // the floor's top
    EXPECT_EQ(Map::GetYSd(250), 72);    // the wall column from row 1
    EXPECT_EQ(Map::GetYSd(80), 144);    // the block in row 0 is never tested
    EXPECT_EQ(Map::GetYSd(500), 6480);  // nothing solid
}

TEST_F(MapTest, TileEdgesOfPixels) {
    struct Edge {
        int pixel, edge;
    };
    for (const Edge& e : {Edge{0, 0}, Edge{71, 0}, Edge{72, 72}, Edge{150, 144}, Edge{-10, 0}, Edge{-80, -72}}) {
        EXPECT_EQ(Map::GetTileXofPixel(e.pixel), e.edge) << e.pixel;
        EXPECT_EQ(Map::GetTileYofPixel(e.pixel), e.edge) << e.pixel;
    }
}

TEST_F(MapTest, AMapAlreadyReceivedReusesItsTemplate) {
    LoadFixture();
    auto first = Map::template_;
    MyReader other(MapMessage(2, 1, 2, u"11"));
    Map::LoadMap(other);
    EXPECT_EQ(Map::mapId, 2);
    EXPECT_EQ(Map::width, 144);
    MyReader again(MapMessage(1, 0, 0, u"", false));
    Map::LoadMap(again);
    EXPECT_EQ(Map::template_, first);
    EXPECT_EQ(Map::width, 288);
    EXPECT_EQ(again.ReadSByte(), 7);  // no template fields were read
}

TEST_F(MapTest, ADamagedTemplateFailsCleanlyAndIsNotStored) {
    struct Damage {
        const char* what;
        int row, column;
        std::u16string tiles;
    };
    for (const Damage& d : {Damage{"no rows", 0, 4, u"0000"}, Damage{"negative columns", 2, -3, u"000000"},
                            Damage{"short text", 2, 2, u"010"}, Damage{"not a digit", 1, 3, u"0x0"},
                            Damage{"huge grid", 30000, 30000, u"0"}}) {
        SCOPED_TRACE(d.what);
        Map::ResetForTests();
        MyReader reader(MapMessage(9, d.row, d.column, d.tiles));
        EXPECT_THROW(Map::LoadMap(reader), std::invalid_argument);
        EXPECT_TRUE(Map::mapTemplates.empty());
        EXPECT_TRUE(Map::maps.empty());
        EXPECT_EQ(Map::template_, nullptr);
    }
}

TEST_F(MapTest, ATruncatedMessageFailsCleanly) {
    const std::vector<int8_t> whole = MapMessage(3, 1, 2, u"10");
    for (size_t length = 0; length + 1 < whole.size(); ++length) {
        Map::ResetForTests();
        MyReader reader(std::vector<int8_t>(whole.begin(), whole.begin() + static_cast<long>(length)));
        EXPECT_ANY_THROW(Map::LoadMap(reader)) << length;
        EXPECT_TRUE(Map::mapTemplates.empty()) << length;
    }
}

TEST_F(MapTest, WaypointBoxesAndLabels) {
    struct Case {
        int x, y, type;
        int minX, maxX, labelX;
    };
    for (const Case& c : {Case{0, 500, 0, 0, 20, 40}, Case{100, 500, 0, 100, 120, -190},
                          Case{1000, 500, 1, 980, 1000, 690}, Case{600, 500, 2, 500, 700, 465},
                          Case{600, 500, 5, 0, 0, 20}}) {
        Waypoint wp(c.x, c.y, c.type, u"Đồi hoang");
        EXPECT_EQ(wp.minX, c.minX) << c.type;
        EXPECT_EQ(wp.maxX, c.maxX) << c.type;
        EXPECT_EQ(wp.x, c.labelX) << c.type;
        EXPECT_EQ(wp.minY, 350);
        EXPECT_EQ(wp.maxY, 500);
        EXPECT_EQ(wp.y, 250);
        EXPECT_EQ(wp.w, 270);
        EXPECT_EQ(wp.h, 60);
        EXPECT_FALSE(wp.isShow);
    }
}

TEST_F(MapTest, AWaypointsLabelShowsWhileTheOwnCharacterIsNear) {
    // Labels: type 0 at x 40, type 1 at x 690, type 2 at x 465; all at y 250, 270 wide.
    Waypoint left(0, 500, 0, u"a"), right(1000, 500, 1, u"b"), middle(600, 500, 2, u"c"), other(600, 500, 4, u"d");
    struct Case {
        int px, py;
        bool left, right, middle;
    };
    for (const Case& c : {Case{264, 50, true, false, false}, Case{265, 50, true, false, true},
                          Case{489, 50, true, false, true}, Case{490, 50, true, true, true},
                          Case{510, 50, true, true, true}, Case{511, 50, false, true, true},
                          Case{935, 50, false, true, true}, Case{936, 50, false, true, false},
                          Case{500, 49, false, false, false}}) {
        for (Waypoint* wp : {&left, &right, &middle, &other}) wp->update(c.px, c.py);
        EXPECT_EQ(left.isShow, c.left) << c.px << "," << c.py;
        EXPECT_EQ(right.isShow, c.right) << c.px << "," << c.py;
        EXPECT_EQ(middle.isShow, c.middle) << c.px << "," << c.py;
        EXPECT_FALSE(other.isShow);
    }
}

TEST_F(MapTest, WaypointsOfTheMessageAreAppended) {
    MyWriter w;
    w.WriteSByte(2);
    w.WriteShort(0);
    w.WriteShort(300);
    w.WriteSByte(0);
    w.WriteUTF(u"Trạm");
    w.WriteShort(700);
    w.WriteShort(300);
    w.WriteSByte(2);
    w.WriteUTF(u"Nhà");
    MyReader reader(w.GetData());
    Map::ReadWaypoints(reader);
    ASSERT_EQ(Map::waypoints.size(), 2u);
    EXPECT_EQ(Map::waypoints[0]->name, u"Trạm");
    EXPECT_EQ(Map::waypoints[1]->type, 2);
    EXPECT_EQ(Map::waypoints[1]->minX, 600);
}

TEST_F(MapTest, PlanetNamesAndArenaMaps) {
    MapTemplate t;
    struct Planet {
        int id;
        std::u16string name;
    };
    for (const Planet& p : {Planet{0, u"Trái đất"}, Planet{1, u"Velnari"}, Planet{2, u"Kotran"}, Planet{3, u"Kì bí"},
                            Planet{-1, u"Kì bí"}}) {
        t.planetId = p.id;
        EXPECT_EQ(t.GetPlanetName(), p.name);
    }
    for (int id : {22, 25}) {
        Map::mapId = id;
        EXPECT_TRUE(Map::IsVoDaiMap());
    }
    Map::mapId = 23;
    EXPECT_FALSE(Map::IsVoDaiMap());
}

}  // namespace
