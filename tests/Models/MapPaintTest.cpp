#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Effects/EffectLoop.h"
#include "Effects/EffectManager.h"
#include "Effects/EffectMap.h"
#include "Engine/Clock.h"
#include "Engine/RecordingRenderer.h"
#include "Engine/SoftwareRenderer.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/Map.h"
#include "Models/MapTemplate.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "TableFill.h"
#include "FrameFixture.h"

namespace {

std::string Describe(const engine::RecordedDraw& d) {
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    // Fills are drawn as a stretched one-pixel picture of their colour.
    if (d.kind == engine::DrawKind::Fill || (d.kind == engine::DrawKind::Texture && d.textureWidth == 1))
        return "fill " + n(d.dst.x) + "," + n(d.dst.y) + " " + n(d.dst.w) + "x" + n(d.dst.h);
    if (d.kind == engine::DrawKind::Texture)
        return "image " + std::to_string(d.textureWidth) + " at " + n(d.dst.x) + "," + n(d.dst.y);
    return "other";
}

// The map with three layers of distinct widths, a 2000-pixel map picture, one decor item and a
// free effect, seen by a camera at (400, 100) on a 1336 × 768 screen.
class MapPaintTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::Renderer::SetCurrent(&backend);
        Player::isLoadingMap = false;
        Spaceship::tShock = 0;
        GameCanvas::w = 1336;
        GameCanvas::h = 768;
        ScreenManager& manager = ScreenManager::Instance();
        manager.gameScreen = std::make_shared<GameScreen>(&manager);
        screen = manager.gameScreen.get();
        screen->cmx = 400;
        screen->cmy = 100;

        auto t = std::make_shared<MapTemplate>();
        t->imgsBgr = {1, 2, 3};
        t->colorsBgr = {{{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {90, 90, 90}}};
        t->imgBgr = Image::createImage(2000, 900);
        Map::template_ = t;
        Map::imgBgrs[1] = Image::createImage(500, 100);
        Map::imgBgrs[2] = Image::createImage(600, 80);
        Map::imgBgrs[3] = Image::createImage(700, 60);
        Map::width = 3000;
        Map::height = 1000;
        GraphicManager::instance().images[377] = Image::createImage(30, 40);
        GraphicManager::instance().images[900] = Image::createImage(20, 20);
        auto decor = std::make_shared<EffectMap>();
        decor->x = 1000;
        decor->y = 500;
        decor->icons = {377, 377, 377};
        Map::backGrounds.push_back(decor);
        fill::EffectImage(17, std::make_shared<EffectImage>(17, 0, 0, 50, std::vector<int>{900}));
        screen->effects.push_back(EffectLoop::At(17, 1, 700, 300, StaticObj::VCENTER_HCENTER, 0));
    }
    void TearDown() override {
        engine::Renderer::SetCurrent(nullptr);
        FrameFixture::TearDown();
    }
    std::vector<std::string> Painted() {
        backend.ClearRecord();
        Map::paint(g);
        std::vector<std::string> out;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Fill || d.kind == engine::DrawKind::Texture) out.push_back(Describe(d));
        return out;
    }

    engine::RecordingRenderer backend{1336, 768};
    MyGraphics g;
    GameScreen* screen = nullptr;
};

TEST_F(MapPaintTest, BackgroundLayersMapPictureDecorAndEffectsInOrder) {
    EXPECT_EQ(Painted(), (std::vector<std::string>{
                             "fill 0,0 1336x768",
                             // layer 0, fixed to the screen, bottom at 612
                             "image 500 at 0,512", "image 500 at 500,512", "image 500 at 1000,512",
                             "fill 0,612 1336x153",
                             // layer 1 from -(400 >> 2), bottom at 768 - 25
                             "image 600 at -100,663", "image 600 at 500,663", "image 600 at 1100,663",
                             "fill 0,743 1336x25",
                             // layer 2 from -(400 >> 1), bottom at 153 + 743: below the screen, no band
                             "image 700 at -200,836", "image 700 at 500,836", "image 700 at 1200,836",
                             "image 2000 at -400,-100",
                             // world coordinates from here: the decor's foot and the effect's centre
                             "image 30 at 585,360",
                             "image 20 at 290,190",
                         }));
    EXPECT_EQ(g.getTranslateX(), 0);
    EXPECT_EQ(g.getTranslateY(), 0);
    EXPECT_FALSE(g.isClip);
}

TEST_F(MapPaintTest, LowGraphicsDrawsOnlyTheSkyAndTheMapPictureBehindTheDecor) {
    GraphicManager::instance().isLowGraphic = true;
    screen->effects.clear();
    EXPECT_EQ(Painted(), (std::vector<std::string>{"fill 0,0 1336x768", "image 2000 at -400,-100",
                                                   "image 30 at 585,360"}));
}

TEST_F(MapPaintTest, NothingWhileTheMapLoads) {
    Player::isLoadingMap = true;
    EXPECT_TRUE(Painted().empty());
    Player::isLoadingMap = false;
}

TEST_F(MapPaintTest, AMissingOrEmptyLayerPictureIsSkippedAndItsBandStillFilled) {
    Map::imgBgrs[1] = nullptr;
    Map::imgBgrs[2] = std::make_shared<Image>();  // no width
    screen->effects.clear();
    Map::backGrounds.clear();
    EXPECT_EQ(Painted(), (std::vector<std::string>{
                             "fill 0,0 1336x768", "fill 0,612 1336x153", "fill 0,743 1336x25",
                             "image 700 at -200,836", "image 700 at 500,836", "image 700 at 1200,836",
                             "image 2000 at -400,-100"}));
}

TEST_F(MapPaintTest, OnlyTheMapPictureShakes) {
    GraphicManager::instance().isLowGraphic = true;
    screen->effects.clear();
    Map::backGrounds.clear();
    struct Shake {
        int tShock;
        std::string picture;
    };
    for (const Shake& s : {Shake{10, "image 2000 at -391,-109"}, Shake{9, "image 2000 at -409,-109"},
                           Shake{8, "image 2000 at -391,-91"}, Shake{7, "image 2000 at -409,-91"},
                           Shake{0, "image 2000 at -400,-100"}}) {
        Spaceship::tShock = s.tShock;
        const auto painted = Painted();
        ASSERT_EQ(painted.size(), 2u);
        EXPECT_EQ(painted[1], s.picture) << s.tShock;
    }
}

TEST_F(MapPaintTest, DecorStepsEveryHundredMillisecondsAndWrapsItsFrame) {
    auto& decor = *Map::backGrounds[0];
    Map::updateTime = 1'000'000;
    Painted();
    EXPECT_EQ(decor.index, 0);
    engine::Clock::Advance(101);
    Painted();
    EXPECT_EQ(decor.index, 1);
    Painted();
    EXPECT_EQ(decor.index, 1);  // at most one step per 100 ms however often it paints
    decor.index = 5;            // past its frames
    Painted();
    EXPECT_EQ(decor.index, 0);
    decor.icons.clear();        // a decor item without frames draws nothing
    screen->effects.clear();
    const auto painted = Painted();
    EXPECT_EQ(painted.back(), "image 2000 at -400,-100");
}

TEST_F(MapPaintTest, TheDragonSceneVeilsTheWholeScreen) {
    GraphicManager::instance().isLowGraphic = true;
    screen->isShowDragon = true;
    const auto painted = Painted();
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back().substr(0, 5), "fill ");
    EXPECT_NE(painted.back().find("0,0 1336x768"), std::string::npos);
    EXPECT_EQ(g.getTranslateX(), 0);
}

// An opaque map picture hides the sky, the bands and the layer pictures under it: those wholly
// under it are not drawn, those it leaves partly bare still are, and the frame's pixels are the
// ones drawing everything gives.
TEST_F(MapPaintTest, WhatTheOpaqueMapPictureHidesIsNotDrawn) {
    screen->effects.clear();
    Map::backGrounds.clear();
    const auto opaque = [](int w, int h, uint32_t rgba) {
        auto image = Image::createImage(w, h);
        for (uint32_t& pixel : image->texture->MutablePixels()) pixel = rgba;
        image->texture->Commit();
        return image;
    };
    Map::template_->imgBgr = opaque(2000, 900, 0x6B4A2BFFu);
    Map::imgBgrs[1] = opaque(500, 100, 0x305030FFu);
    Map::imgBgrs[2] = opaque(600, 80, 0x406040FFu);
    Map::imgBgrs[3] = opaque(700, 60, 0x507050FFu);
    struct Case {
        int cmx, cmy;
        std::vector<std::string> painted;
    };
    const Case cases[] = {
        // The picture covers the screen: one picture of layer 1 reaches past its right edge
        // and layer 2 below its bottom (off the screen).
        {400, 100,
         {"image 600 at 1100,663", "image 700 at -200,836", "image 700 at 500,836", "image 700 at 1200,836", "image 2000 at -400,-100"}},
        // Its right edge at 1000: the sky and every band reach past it; of layers 0 and 1 only
        // the pictures that reach past it are drawn.
        {1000, 100,
         {"fill 0,0 1336x768", "image 500 at 1000,512", "fill 0,612 1336x153", "image 600 at 950,663",
          "fill 0,743 1336x25", "image 700 at -500,836", "image 700 at 200,836", "image 700 at 900,836",
          "image 2000 at -1000,-100"}},
        // Its bottom at 700: band 1 and the layers below it show.
        {400, 200,
         {"fill 0,0 1336x768", "fill 0,612 1336x153", "image 600 at -100,638", "image 600 at 500,638",
          "image 600 at 1100,638", "fill 0,718 1336x50", "image 700 at -200,811", "image 700 at 500,811",
          "image 700 at 1200,811", "image 2000 at -400,-200"}},
    };
    for (const Case& c : cases) {
        screen->cmx = c.cmx;
        screen->cmy = c.cmy;
        EXPECT_EQ(Painted(), c.painted) << c.cmx << "," << c.cmy;
    }
    // The same frame as with a picture that has a transparent pixel (off screen), which hides
    // nothing.
    for (const Case& c : cases) {
        screen->cmx = c.cmx;
        screen->cmy = c.cmy;
        const auto frame = [this] {
            engine::SoftwareRenderer pixels(1336, 768);
            engine::Renderer::SetCurrent(&pixels);
            Map::paint(g);
            std::vector<uint32_t> out;
            for (int y = 0; y < 768; y += 3)
                for (int x = 0; x < 1336; x += 3) out.push_back(pixels.ReadPixel(x, y));
            engine::Renderer::SetCurrent(&backend);
            return out;
        };
        const std::vector<uint32_t> skipping = frame();
        Map::template_->imgBgr->texture->SetPixel(1999, 899, 0x6B4A2B00u);
        Map::template_->imgBgr->texture->Commit();
        EXPECT_EQ(frame(), skipping) << c.cmx << "," << c.cmy;
        Map::template_->imgBgr->texture->SetPixel(1999, 899, 0x6B4A2BFFu);
        Map::template_->imgBgr->texture->Commit();
    }
}

// The sky and the bands under the layers take the server's colours (0..255 components): with
// no layer pictures, the sky over the top four fifths and band 1 below it.
TEST_F(MapPaintTest, SkyAndBandsAreDrawnInTheServersColours) {
    engine::SoftwareRenderer pixels(1336, 768);
    engine::Renderer::SetCurrent(&pixels);
    Map::imgBgrs.clear();
    Map::template_->imgBgr.reset();
    screen->effects.clear();
    Map::backGrounds.clear();
    screen->cmy = 0;
    Map::paint(g);
    // Each channel within one step of the server's value.
    auto near = [&](int x, int y, int r, int g2, int b) {
        const uint32_t p = pixels.ReadPixel(x, y);
        return std::abs(static_cast<int>(p >> 24) - r) <= 1 && std::abs(static_cast<int>((p >> 16) & 0xFF) - g2) <= 1 &&
               std::abs(static_cast<int>((p >> 8) & 0xFF) - b) <= 1;
    };
    EXPECT_TRUE(near(10, 10, 200, 0, 0)) << std::hex << pixels.ReadPixel(10, 10);
    EXPECT_TRUE(near(10, 700, 0, 200, 0)) << std::hex << pixels.ReadPixel(10, 700);  // band 1 from 612 down
    engine::Renderer::SetCurrent(&backend);
}

}  // namespace
