/*
 * Draws small scenes and reads single pixels or whole targets back, so that the expected values
 * follow from plain arithmetic on rectangles and colours. The frame tests paint the same scene on
 * a long-lived target and on a new one and demand equal pixels, which holds whatever work the
 * long-lived target spares itself. Further tests cover text, memory use, texture bounds, the log
 * of the recording renderer and the current renderer. Pictures are shared pointers that may pass
 * from one renderer to another, and a clip stays set until it is lifted, so the order of calls
 * matters throughout.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <functional>
#include <thread>
#include <vector>

#include "Engine/RecordingRenderer.h"
#include "Engine/Render.h"
#include "Engine/SoftwareRenderer.h"

namespace {

using engine::Color;
using engine::FRect;
using engine::Rect;

// Pixels are packed with red in the highest byte, then green, blue and alpha in the lowest. Opaque
// black is therefore 0x000000FF and not 0, which is what a read outside the target gives.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0x000000FF;

// A 2 × 2 picture: red, green on top; blue, white below.
std::shared_ptr<engine::Texture> Quad() {
    auto texture = engine::Texture::Create(2, 2);
    texture->SetPixel(0, 0, kRed);
    texture->SetPixel(1, 0, kGreen);
    texture->SetPixel(0, 1, kBlue);
    texture->SetPixel(1, 1, kWhite);
    texture->Commit();
    return texture;
}

class SoftwareRendererTest : public ::testing::Test {
protected:
    engine::SoftwareRenderer screen{16, 16};
    // Starts each test from opaque black, so a pixel no drawing touched reads kBlack.
    void SetUp() override { screen.Clear(Color{0, 0, 0, 255}); }
};

TEST_F(SoftwareRendererTest, FillRectPaintsOnlyItsArea) {
    screen.FillRect(FRect{2, 3, 4, 5}, Color{255, 0, 0, 255});
    EXPECT_EQ(screen.ReadPixel(2, 3), kRed);
    // Starting at 2, 3 and measuring 4 by 5, the rectangle covers columns 2 to 5 and rows 3 to 7.
    // This is its last pixel; the two checks after it are one step too far right and one too far
    // down.
    EXPECT_EQ(screen.ReadPixel(5, 7), kRed);
    EXPECT_EQ(screen.ReadPixel(6, 7), kBlack);
    EXPECT_EQ(screen.ReadPixel(5, 8), kBlack);
    EXPECT_EQ(screen.ReadPixel(1, 3), kBlack);
    // Reads outside the target give 0 instead of failing. Column 16 is the first one past a width
    // of 16.
    EXPECT_EQ(screen.ReadPixel(-1, 0), 0u);
    EXPECT_EQ(screen.ReadPixel(16, 0), 0u);
}

TEST_F(SoftwareRendererTest, FillRectBlendsHalfAlpha) {
    screen.FillRect(FRect{0, 0, 4, 4}, Color{255, 255, 255, 128});
    // White at alpha 128 over black leaves 255 * 128 / 255 = 128 in each colour; the tolerance of
    // 2 allows for rounding in the blend.
    const uint32_t pixel = screen.ReadPixel(1, 1);
    const int red = pixel >> 24;
    EXPECT_NEAR(red, 128, 2);
}

// A clear whose every pixel the next drawing covers opaquely is not done; whenever any of it
// could show, it is. Each case clears to red first and reads a pixel where the clear shows, or
// where the drawing alone decides.
TEST_F(SoftwareRendererTest, AClearIsSkippedOnlyWhereTheNextDrawingHidesAllOfIt) {
    auto opaque = engine::Texture::Create(4, 4);
    for (auto& p : opaque->MutablePixels()) p = kBlue;
    opaque->Commit();
    auto translucent = engine::Texture::Create(4, 4);
    // Blue with alpha 0x80, which is 128 of 255, so about half of what lies below shows through.
    for (auto& p : translucent->MutablePixels()) p = 0x0000FF80;
    translucent->Commit();
    const Rect clipHalf{0, 0, 8, 16};
    // The drawings are closures over the screen and the two pictures, so they run only when the
    // loop calls them, after the clear.
    struct Case {
        const char* name;
        std::function<void()> draw;
        int x, y;
        uint32_t expected;  // 0: any red in it shows the clear
    };
    const std::vector<Case> cases = {
        {"nothing drawn", [] {}, 5, 5, kRed},
        {"a whole opaque fill", [&] { screen.FillRect(FRect{0, 0, 16, 16}, Color{0, 255, 0, 255}); }, 5, 5, kGreen},
        {"a translucent fill", [&] { screen.FillRect(FRect{0, 0, 16, 16}, Color{0, 0, 255, 128}); }, 5, 5, 0},
        {"an opaque fill short of the edge", [&] { screen.FillRect(FRect{0, 0, 16, 15}, Color{0, 255, 0, 255}); }, 3, 15, kRed},
        {"an opaque fill under a clip",
         [&] {
             // The clip lets through columns 0 to 7 only, so the pixel read at 12, 3 keeps the
             // clear although the fill itself spans the target. The clip is lifted again because
             // the next case starts with a fill and a clear of the whole target.
             screen.SetClip(&clipHalf);
             screen.FillRect(FRect{0, 0, 16, 16}, Color{0, 255, 0, 255});
             screen.SetClip(nullptr);
         },
         12, 3, kRed},
        {"an opaque picture stretched over everything", [&] { screen.DrawTexture(*opaque, Rect{0, 0, 4, 4}, FRect{0, 0, 16, 16}); }, 9, 9, kBlue},
        {"an opaque picture tinted translucent",
         [&] { screen.DrawTexture(*opaque, Rect{0, 0, 4, 4}, FRect{0, 0, 16, 16}, engine::FlipNone, 0, 0, 0, Color{255, 255, 255, 128}); },
         9, 9, 0},
        {"a translucent picture over everything", [&] { screen.DrawTexture(*translucent, Rect{0, 0, 4, 4}, FRect{0, 0, 16, 16}); }, 9, 9, 0},
        {"an opaque picture turned", [&] { screen.DrawTexture(*opaque, Rect{0, 0, 4, 4}, FRect{0, 0, 16, 16}, engine::FlipNone, 45, 8, 8); }, 0, 0, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // White differs from the red clear in green and blue, so a case that expects kRed fails if
        // these older pixels are still there.
        screen.FillRect(FRect{0, 0, 16, 16}, Color{255, 255, 255, 255});  // last frame's pixels
        screen.Clear(Color{255, 0, 0, 255});
        c.draw();
        const uint32_t pixel = screen.ReadPixel(c.x, c.y);
        // Zero can serve as the mark because the exact colours in the table have alpha 255 and are
        // never 0. A drawing at alpha 128 without red of its own leaves 255 * (255 - 128) / 255 =
        // 127 of the red below.
        if (c.expected)
            EXPECT_EQ(pixel, c.expected) << std::hex << pixel;
        else
            EXPECT_NEAR(static_cast<int>(pixel >> 24), 127, 3) << "half of the clear's red shows: " << std::hex << pixel;
    }
}

// An opaque picture stretched to one size frame after frame is scaled once and copied from then
// on: every frame shows the pixels the first one, scaled directly, showed, and new pixels of the
// picture show at once. Sizes that do not divide evenly, so that each row and column counts.
TEST_F(SoftwareRendererTest, AStretchedOpaquePictureLooksTheSameEveryFrame) {
    engine::SoftwareRenderer wide{40, 30};
    auto picture = engine::Texture::Create(7, 5);
    // Red grows by 36 a column up to 216 and green by 60 a row up to 240, so all 35 pixels differ
    // and a wrongly chosen row or column changes the result.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) picture->SetPixel(x, y, (uint32_t(x * 36) << 24) | (uint32_t(y * 60) << 16) | 0x40FFu);
    picture->Commit();
    const FRect where{3, 2, 29, 23};
    // Returns a copy of the whole target, row by row, so that later frames can be compared with it
    // after the target has been painted over.
    const auto frame = [&] {
        wide.Clear(Color{0, 0, 0, 255});
        wide.DrawTexture(*picture, Rect{0, 0, 7, 5}, where);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) pixels.push_back(wide.ReadPixel(x, y));
        return pixels;
    };
    const std::vector<uint32_t> first = frame();
    // Pixel x, y is at y * 40 + x, so this is 3, 2: the top left corner of the stretched picture.
    EXPECT_EQ(first[static_cast<size_t>(2 * 40 + 3)], picture->GetPixel(0, 0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), first) << "frame " << i + 2;
    // New pixels: the first frame after them is scaled directly again, the next from a new copy.
    picture->SetPixel(6, 4, kGreen);
    picture->Commit();
    const std::vector<uint32_t> changed = frame();
    // The picture covers columns 3 to 31 and rows 2 to 24, so 31, 24 is its last pixel and shows
    // the changed corner 6, 4.
    EXPECT_EQ(changed[static_cast<size_t>(24 * 40 + 31)], kGreen);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(frame(), changed);
}

TEST_F(SoftwareRendererTest, DrawTextureScalesWithNearestPixels) {
    auto quad = Quad();
    // Each picture pixel becomes a block of 4 by 4: column 3 still belongs to the left one, column
    // 4 to the right one, and 8, 8 is the first pixel outside. Blended edges would fail these
    // exact comparisons.
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 8, 8});
    EXPECT_EQ(screen.ReadPixel(0, 0), kRed);
    EXPECT_EQ(screen.ReadPixel(3, 3), kRed);
    EXPECT_EQ(screen.ReadPixel(4, 0), kGreen);
    EXPECT_EQ(screen.ReadPixel(0, 4), kBlue);
    EXPECT_EQ(screen.ReadPixel(7, 7), kWhite);
    EXPECT_EQ(screen.ReadPixel(8, 8), kBlack);
}

TEST_F(SoftwareRendererTest, DrawTextureFlipsAndUsesTheSourceRectangle) {
    auto quad = Quad();
    // Mirroring swaps the columns, so green comes to 0, 0 and the white of the lower row to 0, 1.
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2}, engine::FlipHorizontal);
    EXPECT_EQ(screen.ReadPixel(0, 0), kGreen);
    EXPECT_EQ(screen.ReadPixel(1, 0), kRed);
    EXPECT_EQ(screen.ReadPixel(0, 1), kWhite);
    // Drawn four columns further right, clear of the first copy; here the rows change places, so
    // blue is on top.
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{4, 0, 2, 2}, engine::FlipVertical);
    EXPECT_EQ(screen.ReadPixel(4, 0), kBlue);
    EXPECT_EQ(screen.ReadPixel(4, 1), kRed);
    // The source is the single white pixel at 1, 1, stretched over 8, 8 to 10, 10. The middle is
    // read, where another pixel of the picture would show if the source rectangle were ignored.
    screen.DrawTexture(*quad, Rect{1, 1, 1, 1}, FRect{8, 8, 3, 3});
    EXPECT_EQ(screen.ReadPixel(9, 9), kWhite);
}

TEST_F(SoftwareRendererTest, DrawTextureTurnsAboutThePivot) {
    // A 4 × 1 red bar turned 90° clockwise about its left end points downward.
    auto bar = engine::Texture::Create(4, 1);
    for (int x = 0; x < 4; ++x) bar->SetPixel(x, 0, kRed);
    bar->Commit();
    // The pivot counts from the corner of the destination, so 0, 0.5 is the middle of the bar's
    // left edge, at 8, 4.5 on the target. Turned, the bar reaches from there down to 8.5, which
    // takes in row 6 and leaves 10, 4, covered by the unturned bar, black.
    screen.DrawTexture(*bar, Rect{0, 0, 4, 1}, FRect{8, 4, 4, 1}, engine::FlipNone, 90, 0, 0.5f);
    EXPECT_EQ(screen.ReadPixel(8, 6), kRed);
    EXPECT_EQ(screen.ReadPixel(10, 4), kBlack);
}

TEST_F(SoftwareRendererTest, TintMultipliesTheColour) {
    auto white = engine::Texture::Create(1, 1);
    white->SetPixel(0, 0, kWhite);
    white->Commit();
    // White times the tint leaves the tint itself. The zeros before it are angle and pivot, given
    // only to reach the last argument.
    screen.DrawTexture(*white, Rect{0, 0, 1, 1}, FRect{0, 0, 2, 2}, engine::FlipNone, 0, 0, 0, Color{0, 255, 0, 255});
    EXPECT_EQ(screen.ReadPixel(1, 1), kGreen);
}

TEST_F(SoftwareRendererTest, CommittedPixelsAreUploadedAgain) {
    auto texture = engine::Texture::Create(1, 1);
    texture->SetPixel(0, 0, kRed);
    texture->Commit();
    screen.DrawTexture(*texture, Rect{0, 0, 1, 1}, FRect{0, 0, 1, 1});
    EXPECT_EQ(screen.ReadPixel(0, 0), kRed);
    // The renderer has already drawn the red pixel, so the second draw shows blue only if it
    // notices the commit and does not reuse what it took over before.
    texture->SetPixel(0, 0, kBlue);
    texture->Commit();
    screen.DrawTexture(*texture, Rect{0, 0, 1, 1}, FRect{0, 0, 1, 1});
    EXPECT_EQ(screen.ReadPixel(0, 0), kBlue);
}

// One frame of a small scene: a cleared target, a stretched tinted picture under a clip, a
// translucent fill over it.
struct Scene {
    // The picture has to stay the first member, since the tests build a scene with just
    // Scene{Quad()}. It is shared, so a change of its pixels reaches every holder of the scene's
    // picture.
    std::shared_ptr<engine::Texture> picture;
    FRect at{2, 2, 8, 8};
    Color tint{};
    Color fill{0, 0, 255, 128};
    // Covers columns and rows 1 to 12 and so does not cut the picture, which ends at 9. The clip
    // case narrows it to 4 to 7, and then it does.
    Rect clip{1, 1, 12, 12};
};

void Paint(engine::SoftwareRenderer& target, const Scene& scene) {
    target.Clear(Color{10, 20, 30, 255});
    target.SetClip(&scene.clip);
    target.DrawTexture(*scene.picture, Rect{0, 0, 2, 2}, scene.at, engine::FlipNone, 0, 0, 0, scene.tint);
    // The fill goes unclipped. Under the narrowed clip of 4 to 7 only columns 6 and 7 of its 6 to
    // 11 would show. Lifting the clip also leaves the target ready for the next clear.
    target.SetClip(nullptr);
    target.FillRect(FRect{6, 6, 6, 6}, scene.fill);
}

// Row by row from the top, so pixel x, y is at y * width + x. Two results compare equal only if
// the targets match in each pixel.
std::vector<uint32_t> Pixels(engine::SoftwareRenderer& target) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) pixels.push_back(target.ReadPixel(x, y));
    return pixels;
}

// A frame after another shows exactly what drawing it alone on a fresh target shows, whether it
// repeats the one before or differs from it in one thing.
TEST(SoftwareRendererFrames, AFrameShowsWhatDrawingItAloneShows) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"unchanged", [](Scene&) {}},
        {"one pixel of the picture", [](Scene& s) { s.picture->SetPixel(1, 1, kRed), s.picture->Commit(); }},
        {"moved rectangle", [](Scene& s) { s.at.x += 1; }},
        {"tint", [](Scene& s) { s.tint = Color{255, 0, 0, 255}; }},
        {"fill colour", [](Scene& s) { s.fill = Color{0, 255, 0, 128}; }},
        {"clip", [](Scene& s) { s.clip = Rect{4, 4, 4, 4}; }},
        {"a fresh picture", [](Scene& s) { s.picture = Quad(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SoftwareRenderer screen(16, 16);
        // A new scene and picture for each case, because some changes write into the picture and
        // would otherwise carry over into the next case.
        Scene scene{Quad()};
        Paint(screen, scene);
        screen.Present();
        c.change(scene);
        Paint(screen, scene);
        screen.Present();
        // This target has seen no earlier frame, so its pixels owe nothing to reuse and serve as
        // the standard for the other one.
        engine::SoftwareRenderer alone(16, 16);
        Paint(alone, scene);
        alone.Present();
        const auto expected = Pixels(alone);
        EXPECT_EQ(Pixels(screen), expected);
        // And again, read before the frame is presented.
        Paint(screen, scene);
        EXPECT_EQ(Pixels(screen), expected);
        screen.Present();
        EXPECT_EQ(Pixels(screen), expected);
    }
}

// A busier frame: an opaque background stretched over the whole target (or only the clear),
// sprites copied plainly, mirrored, scaled, turned and tinted, a translucent fill, part of it
// under a clip. Frames that
// change one sprite are drawn again only where they change; each shows what drawing it alone on
// a fresh target shows, frame after frame.
struct Stage {
    // The two pictures come first, in this order, because the test fills them by position with
    // Stage{Background(), Sprite()}.
    std::shared_ptr<engine::Texture> background, sprite;
    // The 3 by 3 sprite keeps its size in all but the scaled rectangle, whose 7 by 5 is no whole
    // multiple of it.
    FRect plain{4, 4, 3, 3}, mirrored{20, 4, 3, 3}, scaled{4, 20, 7, 5}, turned{22, 22, 3, 3};
    double angle = 30;
    Color tint{};
    Color fill{0, 0, 255, 100};
    FRect filled{12, 12, 5, 5};
    FRect clipped{14, 2, 3, 3};
    Color clear{10, 20, 30, 255};
    bool backdrop = true;
    // Small sprites strewn over the target, as falling leaves are.
    std::vector<FRect> specks = [] {
        std::vector<FRect> at;
        // The remainders spread the specks without chance, the same in each run: number 5 lands at
        // 35 % 29 = 6 and 25 % 27 = 25. They stay at or below 28 and 26, so a speck of 2 by 2
        // starts wholly inside the target of 32 by 32.
        for (int i = 0; i < 20; ++i) at.push_back(FRect{static_cast<float>(i * 7 % 29), static_cast<float>(i * 5 % 27), 2, 2});
        return at;
    }();
};

std::shared_ptr<engine::Texture> Sprite() {
    auto sprite = engine::Texture::Create(3, 3);
    // A chequered pattern: opaque red where x + y is odd, green at alpha 128 where it is even. The
    // five green pixels let the ground show through, so a place drawn twice, or over stale pixels,
    // comes out in another colour.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) sprite->SetPixel(x, y, (x + y) % 2 ? kRed : 0x00FF0080u);
    sprite->Commit();
    return sprite;
}

std::shared_ptr<engine::Texture> Background() {
    auto background = engine::Texture::Create(4, 4);
    // Red steps by 60 a column and green by 60 a row, so the 16 opaque pixels all differ and a
    // shifted background is noticed.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            background->SetPixel(x, y, 0x000000FFu | (static_cast<uint32_t>(x * 60) << 24) | (static_cast<uint32_t>(y * 60) << 16));
    background->Commit();
    return background;
}

// The same stage with pictures of its own: a picture drawn by another renderer is uploaded there
// and has to be uploaded again here, which would draw the frame whole.
Stage Copy(const Stage& s) {
    // Copies the shared pointers, not the pixels: until the loop replaces them, both stages hold
    // the same two pictures.
    Stage copy = s;
    // Goes through pointers to the copy's own members, so that the assignment at the end of the
    // loop replaces them and leaves the given stage alone.
    for (auto* picture : {&copy.background, &copy.sprite}) {
        auto fresh = engine::Texture::Create((*picture)->Width(), (*picture)->Height());
        for (int y = 0; y < fresh->Height(); ++y)
            for (int x = 0; x < fresh->Width(); ++x) fresh->SetPixel(x, y, (*picture)->GetPixel(x, y));
        fresh->Commit();
        *picture = fresh;
    }
    return copy;
}

void Paint(engine::SoftwareRenderer& target, const Stage& s) {
    // Comes before the clear, so that the frame starts without a clip whatever was drawn on the
    // target before.
    target.SetClip(nullptr);
    target.Clear(s.clear);
    const Rect whole{0, 0, 3, 3};
    if (s.backdrop) target.DrawTexture(*s.background, Rect{0, 0, 4, 4}, FRect{0, 0, 32, 32});
    // A small opaque picture stretched too: scaled once on its second draw, which may be in a
    // frame drawn only where it changed.
    target.DrawTexture(*s.background, Rect{0, 0, 4, 4}, FRect{24, 8, 8, 8});
    // From here on the order is part of the picture: sprites and fill are partly translucent, so
    // where two overlap, swapping them changes the colour.
    target.DrawTexture(*s.sprite, whole, s.plain);
    target.DrawTexture(*s.sprite, whole, s.mirrored, engine::FlipHorizontal);
    target.DrawTexture(*s.sprite, whole, s.scaled);
    // 1.5, 1.5 is the middle of the 3 by 3 sprite, so it turns in place and its changed area stays
    // around 23.5, 23.5.
    target.DrawTexture(*s.sprite, whole, s.turned, engine::FlipNone, s.angle, 1.5f, 1.5f);
    target.DrawTexture(*s.sprite, whole, FRect{8, 12, 3, 3}, engine::FlipNone, 0, 0, 0, s.tint);
    // Takes only the upper left 2 by 2 of the sprite, at its own size, so the specks are not
    // scaled.
    for (const FRect& speck : s.specks) target.DrawTexture(*s.sprite, Rect{0, 0, 2, 2}, speck);
    target.FillRect(s.filled, s.fill);
    // Lets through columns 12 to 17. The clipped sprite starts at 14 to 16, uncut; the case that
    // moves it by 2 puts it at 16 to 18, where one column is lost, and then at 18 to 20, where
    // nothing shows.
    const Rect clip{12, 0, 6, 6};
    target.SetClip(&clip);
    target.DrawTexture(*s.sprite, whole, s.clipped);
    target.SetClip(nullptr);
}

TEST(SoftwareRendererFrames, AFrameDrawnAgainWhereItChangedShowsWhatDrawingItAloneShows) {
    struct Case {
        const char* name;
        std::function<void(Stage&)> change;
    };
    // Each change runs three times on the same stage. One that adds goes on, so plain.x becomes 5,
    // 6, 7; one that sets a value, like the jump to 26, 26, changes the first step and makes the
    // other two repeat the frame.
    const Case cases[] = {
        {"a plain sprite moves a pixel", [](Stage& s) { s.plain.x += 1; }},
        {"a plain sprite moves half a pixel", [](Stage& s) { s.plain.y += 0.5f; }},
        {"a plain sprite jumps across the target", [](Stage& s) { s.plain = FRect{26, 26, 3, 3}; }},
        {"a sprite leaves the target", [](Stage& s) { s.plain.x = -2; }},
        {"the mirrored sprite moves", [](Stage& s) { s.mirrored.x -= 1; }},
        {"the scaled sprite grows", [](Stage& s) { s.scaled.w += 2; }},
        {"the turned sprite turns", [](Stage& s) { s.angle += 15; }},
        {"a tint", [](Stage& s) { s.tint = Color{255, 255, 0, 200}; }},
        {"the fill's colour", [](Stage& s) { s.fill = Color{0, 255, 0, 200}; }},
        {"the fill moves under the scaled sprite", [](Stage& s) { s.filled = FRect{6, 18, 4, 4}; }},
        {"a sprite moves under the clip", [](Stage& s) { s.clipped.x += 2; }},
        {"the clear's colour", [](Stage& s) { s.clear = Color{200, 0, 0, 255}; }},
        {"the sprite's pixels", [](Stage& s) { s.sprite->SetPixel(1, 1, kBlue), s.sprite->Commit(); }},
        {"two sprites far apart move", [](Stage& s) { s.plain.x += 1, s.clipped.y += 1; }},
        {"a speck moves", [](Stage& s) { s.specks[7].y += 1; }},
        {"a sprite moves onto the small stretched picture", [](Stage& s) { s.plain = FRect{25, 9, 3, 3}; }},
        {"every speck moves", [](Stage& s) { for (FRect& speck : s.specks) speck.x += 1, speck.y += 2; }},
        {"a speck comes", [](Stage& s) { s.specks.push_back(FRect{static_cast<float>(s.specks.size()), 9, 2, 2}); }},
        {"a speck goes", [](Stage& s) { s.specks.erase(s.specks.begin() + 3); }},
        {"a speck goes and every other moves",
         [](Stage& s) {
             // The last speck goes, so the others keep their places in the list while their
             // rectangles change.
             s.specks.pop_back();
             // Speck 0 starts in row 0, so it is half outside after the first step and wholly
             // outside after the second.
             for (FRect& speck : s.specks) speck.y -= 1;
         }},
    };
    // Without the background, a place that a sprite leaves has to get the clear's colour back
    // instead of the picture's.
    for (const bool backdrop : {true, false})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (backdrop ? "" : ", no background"));
        engine::SoftwareRenderer screen(32, 32);
        Stage stage{Background(), Sprite()};
        stage.backdrop = backdrop;
        // Twice, so that the background is scaled once and then copied.
        for (int i = 0; i < 2; ++i) {
            Paint(screen, stage);
            screen.Present();
        }
        for (int step = 0; step < 3; ++step) {
            // The stage and the screen live on through the steps, so each frame builds on the ones
            // before, while the target it is compared with is new each time.
            c.change(stage);
            Paint(screen, stage);
            screen.Present();
            engine::SoftwareRenderer alone(32, 32);
            Paint(alone, Copy(stage));
            alone.Present();
            EXPECT_EQ(Pixels(screen), Pixels(alone)) << "step " << step;
        }
    }
}

// A picture whose pixels change between two of its copies in one frame keeps the first copy's
// pixels in the first place.
TEST(SoftwareRendererFrames, ACopyKeepsThePixelsItWasDrawnWith) {
    // Four pixels wide, room for two copies of the 2 by 1 picture side by side.
    engine::SoftwareRenderer screen(4, 1);
    auto picture = engine::Texture::Create(2, 1);
    picture->SetPixel(0, 0, kRed);
    picture->SetPixel(1, 0, kRed);
    picture->Commit();
    screen.DrawTexture(*picture, Rect{0, 0, 2, 1}, FRect{0, 0, 2, 1});
    // Written after the first draw and before the frame is presented, so a renderer that puts the
    // copy off must not read the picture afresh later.
    picture->SetPixel(0, 0, kBlue);
    picture->Commit();
    screen.DrawTexture(*picture, Rect{0, 0, 2, 1}, FRect{2, 0, 2, 1});
    screen.Present();
    EXPECT_EQ(screen.ReadPixel(0, 0), kRed);
    // Only the left pixel of the picture turned blue, so the second copy, starting at column 2, is
    // blue and then red.
    EXPECT_EQ(screen.ReadPixel(2, 0), kBlue);
    EXPECT_EQ(screen.ReadPixel(3, 0), kRed);
}

// After a resize the target is new: a frame like the last one is drawn on it all the same.
TEST(SoftwareRendererFrames, AResizedTargetIsDrawnAgain) {
    engine::SoftwareRenderer screen(16, 16);
    const Scene scene{Quad()};
    Paint(screen, scene);
    screen.Present();
    const auto before = Pixels(screen);
    // The size stays the same, so a comparison of sizes or of the two frames alone would find
    // nothing to draw.
    screen.Resize(16, 16);
    Paint(screen, scene);
    screen.Present();
    EXPECT_EQ(Pixels(screen), before);
}

TEST_F(SoftwareRendererTest, ClipLimitsDrawingAndEmptyClipDrawsNothing) {
    // Two by two pixels, 4, 4 to 5, 5; 6, 6 and 3, 4 are its neighbours just outside.
    const Rect clip{4, 4, 2, 2};
    screen.SetClip(&clip);
    screen.FillRect(FRect{0, 0, 16, 16}, Color{255, 0, 0, 255});
    EXPECT_EQ(screen.ReadPixel(4, 4), kRed);
    EXPECT_EQ(screen.ReadPixel(6, 6), kBlack);
    EXPECT_EQ(screen.ReadPixel(3, 4), kBlack);
    // A clip without area lets nothing through. It is not the same as nullptr, which lifts the
    // clip and lets the last fill reach 15, 15.
    const Rect empty{0, 0, 0, 0};
    screen.SetClip(&empty);
    screen.FillRect(FRect{0, 0, 16, 16}, Color{0, 0, 255, 255});
    EXPECT_EQ(screen.ReadPixel(0, 0), kBlack);
    screen.SetClip(nullptr);
    screen.FillRect(FRect{0, 0, 16, 16}, Color{0, 0, 255, 255});
    EXPECT_EQ(screen.ReadPixel(15, 15), kBlue);
}

TEST_F(SoftwareRendererTest, TextureOutlivesItsRendererAndMovesToAnother) {
    auto quad = Quad();
    {
        // The inner block destroys this renderer while the picture lives on, so whatever the
        // picture kept from it must not be used by the next draw.
        engine::SoftwareRenderer first(4, 4);
        first.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2});
        EXPECT_EQ(first.ReadPixel(1, 0), kGreen);
    }
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2});
    EXPECT_EQ(screen.ReadPixel(1, 1), kWhite);
    // A resize replaces the target under a picture that was already drawn on it; the picture has
    // to draw correctly again.
    screen.Resize(8, 8);
    EXPECT_EQ(screen.Width(), 8);
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2});
    EXPECT_EQ(screen.ReadPixel(0, 1), kBlue);
}

TEST_F(SoftwareRendererTest, PictureReleasedOnAnotherThreadIsFreedByTheDrawingThread) {
    for (int round = 0; round < 3; ++round) {
        auto quad = Quad();
        screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2});
        // The pointer is moved, not copied, so the last reference goes away on the other thread; a
        // copy left here would let this thread release the picture. The join makes sure that has
        // happened before Present runs.
        std::thread([picture = std::move(quad)]() mutable { picture.reset(); }).join();
        screen.Present();
    }
    // After three such releases, a new picture still draws with its own pixels.
    auto quad = Quad();
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2}, engine::FlipHorizontal);
    EXPECT_EQ(screen.ReadPixel(0, 0), kGreen);
}

TEST_F(SoftwareRendererTest, DrawsWhiteTextTinted) {
    // No file is at this path, yet Open returns a usable font, so the test does not depend on
    // installed fonts.
    auto font = engine::Font::Open("/nonexistent/font.ttf", 14);
    ASSERT_NE(font, nullptr);  // the fallback face
    screen.Resize(64, 32);
    // The clear from SetUp went to the 16 by 16 target, so the resized one needs its own before
    // black can be relied on.
    screen.Clear(Color{0, 0, 0, 255});
    screen.DrawText(*font, "HH", 0, 0, Color{255, 0, 0, 255});
    int redPixels = 0, otherColour = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint32_t p = screen.ReadPixel(x, y);
            // Exactly kRed are the pixels a letter covers fully; its softened edges are darker red
            // and are not counted.
            if (p == kRed) ++redPixels;
            // Shifts by 8 and 16 bring out blue and green. Red text on black can have neither, so
            // a trace of them means the tint was not applied to the white letters.
            if (((p >> 8) & 0xFF) != 0 || ((p >> 16) & 0xFF) != 0) ++otherColour;
        }
    }
    EXPECT_GT(redPixels, 10);
    EXPECT_EQ(otherColour, 0);
}

TEST(Font, MeasuresAndRendersPlainWhiteText) {
    auto font = engine::Font::Open("/nonexistent/font.ttf", 18);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Size(), 18);
    int narrow = 0, wide = 0, height = 0;
    font->Measure("i", narrow, height);
    // Width and height come back through the references, so this call overwrites the height of the
    // first. The accented text also has to be read as UTF-8.
    font->Measure("Trăng sáng", wide, height);
    EXPECT_GT(wide, narrow);
    EXPECT_GT(height, 0);
    EXPECT_GE(font->LineHeight(), height - 2);
    auto text = font->Render("Trăng sáng");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Width(), wide);
    bool opaqueWhite = false;
    for (uint32_t p : text->Pixels()) {
        // The shift drops alpha and leaves red, green and blue, which must be white even where a
        // pixel is fully transparent.
        EXPECT_EQ(p >> 8, 0xFFFFFFu) << "text pixels are white, only alpha varies";
        if (p == kWhite) opaqueWhite = true;
    }
    EXPECT_TRUE(opaqueWhite);
    // Empty text has no picture: the result is null, which a caller has to expect.
    EXPECT_EQ(font->Render(""), nullptr);
}

// Peak memory of the process so far, in kilobytes.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in kilobytes. It is a high mark that never falls, so a difference of two
    // readings shows only growth beyond the earlier peak.
    return usage.ru_maxrss;
}

TEST(Font, TextTooWideForATextureIsRefusedWithoutDrawingIt) {
    auto font = engine::Font::Open("/nonexistent/font.ttf", 40);
    ASSERT_NE(font, nullptr);
    // As long as the longest string the server can send: over a million pixels wide, which
    // the font library would draw into a surface of some 200 MB before the texture refused it.
    const std::string text(32767, 'W');
    int width = 0, height = 0;
    font->Measure(text, width, height);
    // Makes sure the text really is too wide; otherwise the null below would say nothing about the
    // limit.
    ASSERT_GT(width, engine::Texture::kMaxSide);
    // Read after Measure, so that memory used for measuring is not charged to Render.
    const long before = PeakKilobytes();
    EXPECT_EQ(font->Render(text), nullptr);
    // The limit is 50 MB in kilobytes, well below the surface that a full drawing would need.
    EXPECT_LT(PeakKilobytes() - before, 50L * 1024);
    // A text that fits still renders.
    EXPECT_NE(font->Render(std::string(100, 'W')), nullptr);
}

TEST(Texture, PixelAccessIsBoundsChecked) {
    auto texture = engine::Texture::Create(3, 2);
    EXPECT_EQ(texture->Pixels().size(), 6u);
    texture->SetPixel(2, 1, kRed);
    // Writes outside the picture are dropped without an exception, and reads outside give 0.
    texture->SetPixel(3, 0, kRed);
    texture->SetPixel(-1, 0, kRed);
    EXPECT_EQ(texture->GetPixel(2, 1), kRed);
    EXPECT_EQ(texture->GetPixel(3, 0), 0u);
    EXPECT_EQ(texture->GetPixel(0, 2), 0u);
    const uint64_t before = texture->Revision();
    texture->Commit();
    // Exactly one step for each commit; the writes before it are not counted.
    EXPECT_EQ(texture->Revision(), before + 1);
    EXPECT_THROW(engine::Texture::Create(-1, 4), std::invalid_argument);
    // The sides multiply to 10,000,000,000, more than 32 bits hold, so the refusal must not rest
    // on a product that has wrapped round.
    EXPECT_THROW(engine::Texture::Create(100000, 100000), std::invalid_argument);
}

TEST(RecordingRenderer, LogsEveryPrimitiveInOrder) {
    engine::RecordingRenderer recorder(320, 240);
    auto quad = Quad();
    auto font = engine::Font::Open("/nonexistent/font.ttf", 12);
    ASSERT_NE(font, nullptr);
    const Rect clip{1, 2, 30, 40};

    recorder.Clear(Color{1, 2, 3, 255});
    recorder.SetClip(&clip);
    // The arguments are nearly all different numbers, so two fields stored the wrong way round
    // show up in the checks below.
    recorder.DrawTexture(*quad, Rect{0, 1, 2, 1}, FRect{5, 6, 7, 8}, engine::FlipVertical, 45, 3, 4,
                         Color{9, 8, 7, 6});
    recorder.FillRect(FRect{1, 1, 2, 2}, Color{10, 20, 30, 40});
    recorder.SetClip(nullptr);
    recorder.DrawText(*font, "xin chào", 11, 12, Color{50, 60, 70, 80});
    recorder.Present();

    const auto& draws = recorder.Draws();
    // Seven calls give seven entries, since setting and lifting the clip and presenting are logged
    // as well. An assertion, because the checks below index into the list.
    ASSERT_EQ(draws.size(), 7u);
    using engine::DrawKind;
    const DrawKind order[] = {DrawKind::Clear, DrawKind::Clip, DrawKind::Texture, DrawKind::Fill,
                              DrawKind::Clip,  DrawKind::Text, DrawKind::Present};
    for (size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i].kind, order[i]) << i;

    // The extra brackets keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(draws[0].color, (Color{1, 2, 3, 255}));
    EXPECT_TRUE(draws[1].clipped);
    EXPECT_EQ(draws[1].clip, clip);

    const auto& texture = draws[2];
    EXPECT_EQ(texture.textureWidth, 2);
    EXPECT_EQ(texture.textureHeight, 2);
    EXPECT_EQ(texture.src, (Rect{0, 1, 2, 1}));
    EXPECT_EQ(texture.dst, (FRect{5, 6, 7, 8}));
    EXPECT_EQ(texture.flip, engine::FlipVertical);
    EXPECT_EQ(texture.angle, 45);
    EXPECT_EQ(texture.pivotX, 3);
    EXPECT_EQ(texture.pivotY, 4);
    EXPECT_EQ(texture.color, (Color{9, 8, 7, 6}));
    // A drawing also carries the clip in force when it was made, so it can be checked without
    // going back to the clip entry. The text, drawn after the clip was lifted, has none.
    EXPECT_TRUE(texture.clipped);
    EXPECT_EQ(texture.clip, clip);

    EXPECT_EQ(draws[3].dst, (FRect{1, 1, 2, 2}));
    EXPECT_EQ(draws[3].color, (Color{10, 20, 30, 40}));
    EXPECT_FALSE(draws[4].clipped);
    EXPECT_EQ(draws[5].text, "xin chào");
    EXPECT_EQ(draws[5].fontSize, 12);
    EXPECT_EQ(draws[5].dst.x, 11);
    EXPECT_FALSE(draws[5].clipped);
    EXPECT_EQ(recorder.Width(), 320);
    EXPECT_EQ(recorder.Height(), 240);
}

TEST(Renderer, CurrentIsWhatWasSet) {
    engine::RecordingRenderer recorder{320, 240};
    engine::Renderer::SetCurrent(&recorder);
    EXPECT_EQ(engine::Renderer::Current(), &recorder);
    // The current renderer is a plain pointer to a local object here, so it has to be cleared
    // before the recorder goes out of scope.
    engine::Renderer::SetCurrent(nullptr);
    EXPECT_EQ(engine::Renderer::Current(), nullptr);
}

}  // namespace
