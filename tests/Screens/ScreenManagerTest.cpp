// The screen manager as the frame uses it: what Init builds, the pictures the panel loads for
// the item painters, and the loading animation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/PictureEncoder.h"
#include "Engine/RecordingRenderer.h"
#include "Engine/Resources.h"
#include "FrameFixture.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Screens/GameScreen.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Screens/SplashScreen.h"

namespace {

// The frame fixture over a private resource folder.
class ScreenManagerTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        const char* old = std::getenv("GAME_RESOURCE_DIR");
        saved = old ? old : "";
        setenv("GAME_RESOURCE_DIR", resources.path().c_str(), 1);
        engine::Resources::Reset();
    }
    void TearDown() override {
        Panel::imgBgrItem.reset();
        Panel::bgrItemUpgrades = {};
        Panel::effectItemUpgrades = Panel::effectRedItemUpgrades = Panel::effectYellowItemUpgrades = {};
        Panel::imgItemShop = Panel::imgItemShopFocus = Panel::imgItemShopClick = nullptr;
        Panel::imgItemTrade = Panel::imgItemTradeFocus = Panel::imgItemTradeClick = nullptr;
        setenv("GAME_RESOURCE_DIR", saved.c_str(), 1);
        engine::Resources::Reset();
        FrameFixture::TearDown();
    }
    // A w × h picture at path (".png" added).
    void WritePicture(const std::string& path, int w, int h) {
        const std::filesystem::path file = resources.path() + "/" + path + ".png";
        std::filesystem::create_directories(file.parent_path());
        const auto bytes = engine::PictureEncoder::EncodePng(*engine::Texture::Create(w, h));
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    testenv::TempDir resources;
    std::string saved;
};

TEST_F(ScreenManagerTest, APictureInUseIsSharedByEveryLoaderOfItsPath) {
    WritePicture("MainImages/Shared/button", 12, 7);
    auto first = GameCanvas::LoadImage("MainImages/Shared/button");
    auto second = GameCanvas::LoadImage("MainImages/Shared/button.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->w, 12);
    // Once nobody holds it, the next loader reads the file again.
    first.reset();
    second.reset();
    WritePicture("MainImages/Shared/button", 5, 3);
    auto third = GameCanvas::LoadImage("MainImages/Shared/button");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->w, 5);
}

TEST_F(ScreenManagerTest, InitMakesTheSplashCurrentAndBuildsLoginGameAndPanel) {
    GameCanvas::Initialize();
    ScreenManager& manager = ScreenManager::Instance();
    EXPECT_EQ(manager.currentScreen, nullptr);
    manager.Init();
    ASSERT_NE(manager.splashScreen, nullptr);
    EXPECT_EQ(manager.currentScreen, manager.splashScreen.get());
    EXPECT_NE(manager.loginScreen, nullptr);
    EXPECT_NE(manager.gameScreen, nullptr);
    EXPECT_NE(manager.panel, nullptr);
    EXPECT_FALSE(manager.panel->isShow);
    EXPECT_EQ(manager.serverListScreen, nullptr);
    EXPECT_EQ(manager.GetServerListScreen(), manager.GetServerListScreen());
}

TEST_F(ScreenManagerTest, ThePanelLoadsThePicturesOfTheItemCellsAndRows) {
    // Each picture gets its own width, so a mixed-up path shows.
    struct Picture {
        std::string path;
        std::shared_ptr<Image>* field;
    };
    std::vector<Picture> pictures = {
        {"img_bgr_item", &Panel::imgBgrItem},
        {"btn_item_shop", &Panel::imgItemShop},
        {"btn_item_shop_focus", &Panel::imgItemShopFocus},
        {"btn_item_shop_click", &Panel::imgItemShopClick},
        {"btn_item_trade", &Panel::imgItemTrade},
        {"btn_item_trade_focus", &Panel::imgItemTradeFocus},
        {"btn_item_trade_click", &Panel::imgItemTradeClick},
    };
    for (size_t i = 0; i < 5; ++i)
        pictures.push_back({"EffectItemUpgrades/bg" + std::to_string(i), &Panel::bgrItemUpgrades[i]});
    for (size_t i = 0; i < 4; ++i) {
        pictures.push_back({"EffectItemUpgrades/eff" + std::to_string(i), &Panel::effectItemUpgrades[i]});
        pictures.push_back({"EffectItemUpgrades/effr" + std::to_string(i), &Panel::effectRedItemUpgrades[i]});
        pictures.push_back({"EffectItemUpgrades/effy" + std::to_string(i), &Panel::effectYellowItemUpgrades[i]});
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        WritePicture("MainImages/Panels/" + pictures[i].path, static_cast<int>(i) + 1, 2);

    GameCanvas::Initialize();
    ScreenManager::Instance().Init();
    for (size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_NE(*pictures[i].field, nullptr) << pictures[i].path;
        EXPECT_EQ((*pictures[i].field)->GetWidth(), static_cast<int>(i) + 1) << pictures[i].path;
    }
}

TEST_F(ScreenManagerTest, TheLoadingFrameAdvancesAfterMoreThan25MsAndWrapsAfterTheLast) {
    GameCanvas::Initialize();
    ScreenManager& manager = ScreenManager::Instance();
    // Frame i is 10 + i pixels wide; the wait picture 99.
    for (int i = 0; i < 8; ++i)
        manager.imgLoading[static_cast<size_t>(i)] = Image::createImage(10 + i, 4);
    manager.imgWait = Image::createImage(99, 4);

    engine::RecordingRenderer recorder(1336, 768);
    engine::Renderer::SetCurrent(&recorder);
    MyGraphics g;
    // The frame index drawn by one paint (the wait picture must come first).
    auto paintedFrame = [&] {
        recorder.ClearRecord();
        manager.PaintLoading(g);
        std::vector<int> widths;
        for (const auto& draw : recorder.Draws())
            if (draw.kind == engine::DrawKind::Texture) widths.push_back(draw.textureWidth);
        EXPECT_EQ(widths.size(), 2u);
        EXPECT_EQ(widths.empty() ? 0 : widths.front(), 99);
        return widths.size() == 2 ? widths[1] - 10 : -1;
    };
    EXPECT_EQ(paintedFrame(), 1);  // the clock is far past the start time 0
    engine::Clock::Advance(25);
    EXPECT_EQ(paintedFrame(), 1);
    engine::Clock::Advance(1);
    EXPECT_EQ(paintedFrame(), 2);
    EXPECT_EQ(paintedFrame(), 2);  // at most one step per paint
    manager.tickLoading = 7;
    engine::Clock::Advance(26);
    EXPECT_EQ(paintedFrame(), 0);
    engine::Renderer::SetCurrent(nullptr);
}

TEST_F(ScreenManagerTest, SwitchingMakesTheScreenCurrent) {
    GameCanvas::Initialize();
    ScreenManager& manager = ScreenManager::Instance();
    manager.Init();
    manager.loginScreen->SwitchToMe();
    EXPECT_EQ(manager.currentScreen, manager.loginScreen.get());
    manager.splashScreen->SwitchToMe();
    EXPECT_EQ(manager.currentScreen, manager.splashScreen.get());
}

}  // namespace
