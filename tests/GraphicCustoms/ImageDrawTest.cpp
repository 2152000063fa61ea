// Image and region draws: anchors, the eight transforms, clipping and translation.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "DrawFixture.h"
#include "GraphicCustoms/StaticObj.h"

using drawtest::MarkedImage;
using drawtest::Marker;
using drawtest::RecordingTest;
using drawtest::Shown;
using drawtest::ShownBy;
using drawtest::SoftwareTest;
using engine::DrawKind;

namespace {

// Screen rectangle covered by a recorded draw after its turn about the pivot.
engine::FRect Footprint(const engine::RecordedDraw& d) {
    const double rad = d.angle * M_PI / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double px = d.dst.x + d.pivotX, py = d.dst.y + d.pivotY;
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (double cx : {d.dst.x, d.dst.x + d.dst.w}) {
        for (double cy : {d.dst.y, d.dst.y + d.dst.h}) {
            const double x = px + (cx - px) * c - (cy - py) * s;
            const double y = py + (cx - px) * s + (cy - py) * c;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    auto round = [](double v) { return static_cast<float>(std::round(v * 1000) / 1000); };
    return engine::FRect{round(minX), round(minY), round(maxX - minX), round(maxY - minY)};
}

using ImageAnchor = RecordingTest;

TEST_F(ImageAnchor, AnchorsPlaceTheBox) {
    auto image = MarkedImage(5, 4);
    struct Case {
        int anchor;
        float x, y;
    } const cases[] = {{3, 8, 8}, {33, 8, 6}, {40, 5, 6}, {9, 3, 10}, {0, 10, 10}, {20, 10, 10}, {17, 8, 10},
                       {24, 5, 10}, {36, 10, 6}, {6, 10, 8}, {10, 5, 8}, {2 | 32, 10, 4}};
    g.Reset();
    for (const auto& c : cases) {
        backend.ClearRecord();
        g.DrawImage(image, 10, 10, c.anchor);
        const auto draws = Draws(DrawKind::Texture);
        ASSERT_EQ(draws.size(), 1u) << c.anchor;
        EXPECT_EQ(draws[0].dst, (engine::FRect{c.x, c.y, 5, 4})) << "anchor " << c.anchor;
        EXPECT_EQ(draws[0].src, (engine::Rect{0, 0, 5, 4}));
        EXPECT_EQ(draws[0].color, (engine::Color{})) << "drawn untinted";
    }
}

TEST_F(ImageAnchor, FractionalPointKeepsFractions) {
    auto image = MarkedImage(5, 4);
    g.Reset();
    g.__drawRegion(image, 0, 0, 5, 4, 0, 10.5f, 10.25f, MyGraphics::HCENTER | MyGraphics::VCENTER);
    EXPECT_EQ(Draws(DrawKind::Texture).at(0).dst, (engine::FRect{8.0f, 8.25f, 5, 4}));
    // A point that is not a finite number draws nothing.
    backend.ClearRecord();
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        g.__drawRegion(image, 0, 0, 5, 4, 5, bad, 10, 0);
        g.__drawRegion(image, 0, 0, 5, 4, 0, 10, -bad, 0);
        g.DrawRegionWithTransform(image, 0, 0, 5, 4, bad, 10, 10, 0);
    }
    EXPECT_TRUE(Draws(DrawKind::Texture).empty());
}

TEST_F(ImageAnchor, TranslationAppliesOnlyWhileFlagged) {
    auto image = MarkedImage(4, 4);
    g.Reset();
    g.Translate(100, 50);
    g.DrawImage(image, 1, 2);
    g.isTranslate = false;
    g.DrawImage(image, 1, 2);
    g.drawImageSimple(image, 1, 2);
    const auto draws = Draws(DrawKind::Texture);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].dst, (engine::FRect{101, 52, 4, 4}));
    EXPECT_EQ(draws[1].dst, (engine::FRect{1, 2, 4, 4}));
    EXPECT_EQ(draws[2].dst, (engine::FRect{1, 2, 4, 4}));
}

TEST_F(ImageAnchor, NullImageAndEmptyRegionDrawNothing) {
    g.Reset();
    g.DrawImage(nullptr, 0, 0);
    g.drawRegion(nullptr, 0, 0, 4, 4, 0, 0, 0, 0);
    g.drawRegion(MarkedImage(4, 4), 0, 0, 0, 4, 0, 0, 0, 0);
    g.drawImageSimple(nullptr, 0, 0);
    EXPECT_TRUE(backend.Draws().empty());
}

// What each transform asks of the backend: its flips and its clockwise turn.
struct TransformCase {
    int transform;
    int flip;
    double angle;
};
const TransformCase kTransforms[] = {
    {0, engine::FlipNone, 0},
    {1, engine::FlipVertical, 0},
    {2, engine::FlipHorizontal, 0},
    {3, engine::FlipHorizontal | engine::FlipVertical, 0},
    {4, engine::FlipHorizontal, 270},
    {5, engine::FlipNone, 90},
    {6, engine::FlipNone, 270},
    {7, engine::FlipVertical, 270},
};

TEST_F(ImageAnchor, EveryTransformAtEveryAnchor) {
    // A 6 × 4 region at (20, 30) of a larger picture, drawn at (100, 60).
    auto image = MarkedImage(40, 40);
    const int anchors[] = {StaticObj::TOP_CENTER,     StaticObj::TOP_LEFT,      StaticObj::TOP_RIGHT,
                           StaticObj::BOTTOM_HCENTER, StaticObj::BOTTOM_LEFT,   StaticObj::BOTTOM_RIGHT,
                           StaticObj::VCENTER_HCENTER, StaticObj::VCENTER_LEFT, StaticObj::VCENTER_RIGHT};
    // The unturned box's top-left for each anchor, in the same order.
    const float boxes[][2] = {{97, 60}, {100, 60}, {94, 60}, {97, 56}, {100, 56}, {94, 56}, {97, 58}, {100, 58}, {94, 58}};
    g.Reset();
    for (const auto& t : kTransforms) {
        for (size_t i = 0; i < std::size(anchors); ++i) {
            backend.ClearRecord();
            g.drawRegion(image, 20, 30, 6, 4, t.transform, 100, 60, anchors[i]);
            const auto draws = Draws(DrawKind::Texture);
            ASSERT_EQ(draws.size(), 1u);
            const auto& d = draws[0];
            const std::string where = "transform " + std::to_string(t.transform) + " anchor " + std::to_string(anchors[i]);
            EXPECT_EQ(d.src, (engine::Rect{20, 30, 6, 4})) << where;
            EXPECT_EQ(d.flip, t.flip) << where;
            EXPECT_DOUBLE_EQ(d.angle, t.angle) << where;
            // Quarter turns keep the box's centre and swap its sides.
            const float bx = boxes[i][0], by = boxes[i][1];
            const engine::FRect expected = t.transform >= 4 ? engine::FRect{bx + 1, by - 1, 4, 6} : engine::FRect{bx, by, 6, 4};
            EXPECT_EQ(Footprint(d), expected) << where;
        }
    }
}

TEST_F(ImageAnchor, QuarterTurnOfAWideRegion) {
    auto image = MarkedImage(20, 10);
    g.Reset();
    g.drawRegion(image, 0, 0, 20, 10, 5, 0, 0, StaticObj::TOP_LEFT);
    const auto d = Draws(DrawKind::Texture).at(0);
    EXPECT_EQ(Footprint(d), (engine::FRect{5, -5, 10, 20}));
    EXPECT_EQ(g.pivot, (Vector2{10, 5}));
}

TEST_F(ImageAnchor, OtherTransformNumbersDrawUnturned) {
    auto image = MarkedImage(6, 4);
    g.Reset();
    for (int transform : {8, -1, 100}) {
        backend.ClearRecord();
        g.DrawImage(3, 4, image, transform, 0);
        const auto d = Draws(DrawKind::Texture).at(0);
        EXPECT_EQ(d.flip, engine::FlipNone);
        EXPECT_EQ(d.angle, 0);
        EXPECT_EQ(d.dst, (engine::FRect{3, 4, 6, 4}));
    }
}

TEST_F(ImageAnchor, HiddenBoxDrawsNothingForEveryTransform) {
    auto image = MarkedImage(6, 4);
    g.Reset();
    g.SetClip(50, 50, 10, 10);
    for (const auto& t : kTransforms) {
        // The unturned box ends one pixel left of the clip; a quarter turn would reach into it.
        g.drawRegion(image, 0, 0, 6, 4, t.transform, 44, 52, 0);
        g.DrawRegionWithTransform(image, 0, 0, 6, 4, 45.0f, 44, 52, 0);
    }
    EXPECT_TRUE(backend.Draws().empty());
}

TEST_F(ImageAnchor, ClippedDrawSetsAndRemovesTheBackendClip) {
    auto image = MarkedImage(6, 4);
    g.Reset();
    g.SetClip(2, 2, 3, 3);
    g.drawRegion(image, 0, 0, 6, 4, 5, 0, 0, 0);
    const auto& draws = backend.Draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].kind, DrawKind::Clip);
    EXPECT_EQ(draws[1].kind, DrawKind::Texture);
    EXPECT_EQ(draws[1].clip, (engine::Rect{2, 2, 3, 3}));
    EXPECT_EQ(draws[1].src, (engine::Rect{0, 0, 6, 4})) << "the whole region, cut by the backend";
    EXPECT_EQ(draws[2].kind, DrawKind::Clip);
    EXPECT_FALSE(draws[2].clipped);
}

TEST_F(ImageAnchor, FreeAngleTurnsAboutTheBoxCentre) {
    auto image = MarkedImage(8, 4);
    g.Reset();
    g.DrawRegionWithTransform(image, 0, 0, 8, 4, 30.0f, 10, 10, StaticObj::VCENTER_HCENTER);
    const auto d = Draws(DrawKind::Texture).at(0);
    EXPECT_EQ(d.dst, (engine::FRect{6, 8, 8, 4}));
    EXPECT_DOUBLE_EQ(d.angle, 30.0);
    EXPECT_EQ(d.pivotX, 4);
    EXPECT_EQ(d.pivotY, 2);
    EXPECT_EQ(d.flip, engine::FlipNone);
}

TEST(ImageIntersect, OverlapAndMisses) {
    EXPECT_EQ(MyGraphics::intersectRect({0, 0, 10, 10}, {5, 5, 10, 10}), (engine::FRect{5, 5, 5, 5}));
    EXPECT_EQ(MyGraphics::intersectRect({0, 0, 10, 10}, {10, 0, 5, 5}).w, 0);
    EXPECT_LT(MyGraphics::intersectRect({0, 0, 10, 10}, {20, 20, 5, 5}).w, 0);
    EXPECT_EQ(MyGraphics::intersectRect({0, 0, 10, 10}, {100000, 0, 5, 5}).w, -30000);
}

// ---- Pixels through the software backend -----------------------------------------------

using ImagePixels = SoftwareTest;

// Draws the region (x0, y0, w, h) of a 6 × 4 picture at `point` by `anchor`, which must put
// its box at (20, 20), under the clip (or none), then compares every pixel of the surface
// around it. Parts of the region past the picture show its edge pixels.
void ExpectRegionShown(engine::SoftwareRenderer& backend, MyGraphics& g, const engine::Rect& region, int transform,
                       const engine::Rect* clip, int anchor = StaticObj::TOP_LEFT, std::pair<int, int> point = {20, 20}) {
    backend.Clear(engine::Color{0, 0, 0, 0});
    auto image = MarkedImage(6, 4);
    g.Reset();
    if (clip) g.SetClip(clip->x, clip->y, clip->w, clip->h);
    g.drawRegion(image, region.x, region.y, region.w, region.h, transform, point.first, point.second, anchor);
    const Shown shown = ShownBy(transform, region.w, region.h);
    // Quarter turns centre the turned picture on the box's centre.
    const bool turned = transform >= 4 && transform <= 7;
    const int left = 20 + (turned ? (region.w - region.h) / 2 : 0);
    const int top = 20 - (turned ? (region.w - region.h) / 2 : 0);
    // The clip test uses the unturned box: when that misses, nothing shows at all.
    const bool boxShows = !clip || (clip->x < 20 + region.w && clip->x + clip->w > 20 && clip->y < 20 + region.h &&
                                    clip->y + clip->h > 20);
    const std::string what = "region " + std::to_string(region.x) + "," + std::to_string(region.y) + " " +
                             std::to_string(region.w) + "x" + std::to_string(region.h) + " transform " +
                             std::to_string(transform) + " anchor " + std::to_string(anchor) + (clip ? " clipped" : "");
    for (int y = 10; y < 34; ++y) {
        for (int x = 10; x < 34; ++x) {
            uint32_t expected = 0;
            const bool inPicture = x >= left && x < left + shown.w && y >= top && y < top + shown.h;
            const bool inClip = !clip || (x >= clip->x && x < clip->x + clip->w && y >= clip->y && y < clip->y + clip->h);
            if (boxShows && inPicture && inClip) {
                int sx = 0, sy = 0;
                shown.source(x - left, y - top, sx, sy);
                expected = Marker(std::clamp(region.x + sx, 0, 5), std::clamp(region.y + sy, 0, 3));
            }
            ASSERT_EQ(backend.ReadPixel(x, y), expected) << what << " at " << x << "," << y;
        }
    }
}

// A 4 × 2 region at (1, 1).
void ExpectShown(engine::SoftwareRenderer& backend, MyGraphics& g, int transform, const engine::Rect* clip) {
    ExpectRegionShown(backend, g, engine::Rect{1, 1, 4, 2}, transform, clip);
}

TEST_F(ImagePixels, EveryTransformShowsThePictureTurned) {
    for (const auto& t : kTransforms) ExpectShown(backend, g, t.transform, nullptr);
}

TEST_F(ImagePixels, EveryTransformIsCutByTheClipAndNeverSpills) {
    const engine::Rect clips[] = {
        {21, 0, 40, 40},   // cuts the left column of the box
        {0, 0, 23, 40},    // cuts the right
        {0, 21, 40, 40},   // cuts the top row
        {0, 0, 40, 21},    // cuts the bottom row (and the turned pictures' lower half)
        {0, 0, 40, 20},    // misses the unturned box, though a turned picture reaches into it
        {22, 20, 1, 1},    // one pixel inside
        {19, 18, 6, 6},    // holds the whole box but not all of a turned picture
    };
    for (const auto& clip : clips)
        for (const auto& t : kTransforms) ExpectShown(backend, g, t.transform, &clip);
}

TEST_F(ImagePixels, EveryAnchorPlacesEveryTransform) {
    // A 5 × 3 region: centring truncates the half width and height toward zero.
    struct Case {
        int anchor;
        std::pair<int, int> point;  // where the anchor puts the box's top-left at (20, 20)
    } const cases[] = {
        {StaticObj::TOP_CENTER, {22, 20}},      {StaticObj::TOP_LEFT, {20, 20}},
        {StaticObj::TOP_RIGHT, {25, 20}},       {StaticObj::BOTTOM_HCENTER, {22, 23}},
        {StaticObj::BOTTOM_LEFT, {20, 23}},     {StaticObj::BOTTOM_RIGHT, {25, 23}},
        {StaticObj::VCENTER_HCENTER, {22, 21}}, {StaticObj::VCENTER_LEFT, {20, 21}},
        {StaticObj::VCENTER_RIGHT, {25, 21}},   {0, {20, 20}},
    };
    for (const auto& c : cases)
        for (const auto& t : kTransforms)
            ExpectRegionShown(backend, g, engine::Rect{1, 0, 5, 3}, t.transform, nullptr, c.anchor, c.point);
}

TEST_F(ImagePixels, RegionPastThePictureRepeatsItsEdgePixels) {
    const engine::Rect regions[] = {
        {4, 0, 4, 4},    // past the right edge
        {-2, 0, 4, 4},   // before the left edge
        {0, -1, 4, 2},   // above the top
        {1, 2, 3, 5},    // below the bottom
        {-1, -1, 8, 6},  // past every edge
        {7, 1, 2, 2},    // wholly right of the picture
        {-3, -2, 3, 1},  // wholly above and left of it
    };
    for (const auto& region : regions)
        for (const auto& t : kTransforms) ExpectRegionShown(backend, g, region, t.transform, nullptr);
    // Cut by a clip as well.
    const engine::Rect clip{22, 19, 40, 40};
    for (const auto& t : kTransforms) ExpectRegionShown(backend, g, engine::Rect{-1, -1, 8, 6}, t.transform, &clip);
}

TEST_F(ImagePixels, MirroredRegionCutOnTheLeftShowsItsFirstColumns) {
    // Ten columns, the clip's left edge three pixels right of the box.
    auto image = MarkedImage(10, 1);
    g.Reset();
    g.SetClip(23, 0, 40, 40);
    g.drawRegion(image, 0, 0, 10, 1, 2, 20, 5, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(backend.ReadPixel(20 + k, 5), 0u);
    // Screen column 23 .. 29 show source columns 6 .. 0: the first seven, mirrored.
    for (int k = 3; k < 10; ++k) EXPECT_EQ(backend.ReadPixel(20 + k, 5), Marker(9 - k, 0)) << k;

    backend.Clear(engine::Color{0, 0, 0, 0});
    g.drawRegion(image, 0, 0, 10, 1, 0, 20, 5, 0);
    for (int k = 3; k < 10; ++k) EXPECT_EQ(backend.ReadPixel(20 + k, 5), Marker(k, 0)) << k;
}

TEST_F(ImagePixels, ClipSetUnderTranslationFollowsIt) {
    auto image = MarkedImage(4, 4);
    g.Reset();
    g.Translate(10, 0);
    g.SetClip(0, 0, 2, 48);
    g.DrawImage(image, 0, 0);
    EXPECT_EQ(backend.ReadPixel(10, 0), Marker(0, 0));
    EXPECT_EQ(backend.ReadPixel(11, 3), Marker(1, 3));
    EXPECT_EQ(backend.ReadPixel(12, 0), 0u);
}

}  // namespace
