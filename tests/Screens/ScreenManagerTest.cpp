// The screen manager as the frame uses it: what Init builds, the pictures the panel loads for
// the item painters, and the loading animation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/PictureEncoder.h"
#include "Engine/RecordingRenderer.h"
#include "Engine/Resources.h"
#include "Entites/Player.h"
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
    // The old folder is saved before it is overwritten, and Resources is reset after the variable
    // changes so that loading starts over from the private folder.
    void SetUp() override {
        FrameFixture::SetUp();
        const char* old = std::getenv("GAME_RESOURCE_DIR");
        saved = old ? old : "";
        setenv("GAME_RESOURCE_DIR", resources.path().c_str(), 1);
        engine::Resources::Reset();
    }
    // The panel's pictures are static and would outlive the test. Holding them would also keep
    // them in use, and a picture in use is handed to the next loader of its path instead of being
    // read from the new folder.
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
        // An output stream creates the file but not its folders, so nested paths need this first.
        std::filesystem::create_directories(file.parent_path());
        const auto bytes = engine::PictureEncoder::EncodePng(*engine::Texture::Create(w, h));
        // Opening for output empties an existing file, so a second call with the same path
        // replaces the picture; the sharing test relies on that.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    testenv::TempDir resources;
    std::string saved;
};

TEST_F(ScreenManagerTest, APictureInUseIsSharedByEveryLoaderOfItsPath) {
    WritePicture("MainImages/Shared/button", 12, 7);
    auto first = GameCanvas::LoadImage("MainImages/Shared/button");
    // The same path with its extension must lead to the same object, not to a second copy.
    auto second = GameCanvas::LoadImage("MainImages/Shared/button.png");
    // Without this stop, two failed loads would compare equal as null pointers below.
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->w, 12);
    // Once nobody holds it, the next loader reads the file again.
    first.reset();
    // Both holders have to let go, since one remaining reference would keep the 12-wide picture
    // shared. The new file is 5 wide, so the width tells a fresh read from the old object.
    second.reset();
    WritePicture("MainImages/Shared/button", 5, 3);
    auto third = GameCanvas::LoadImage("MainImages/Shared/button");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->w, 5);
}

TEST_F(ScreenManagerTest, InitMakesTheSplashCurrentAndBuildsLoginGameAndPanel) {
    GameCanvas::Initialize();
    ScreenManager& manager = ScreenManager::Instance();
    // The manager exists before Init but has no current screen until then.
    EXPECT_EQ(manager.currentScreen, nullptr);
    manager.Init();
    ASSERT_NE(manager.splashScreen, nullptr);
    EXPECT_EQ(manager.currentScreen, manager.splashScreen.get());
    EXPECT_NE(manager.loginScreen, nullptr);
    EXPECT_NE(manager.gameScreen, nullptr);
    EXPECT_NE(manager.panel, nullptr);
    EXPECT_FALSE(manager.panel->isShow);
    // Init leaves the server list unbuilt; the getter creates it when asked, and two calls must
    // give the same object.
    EXPECT_EQ(manager.serverListScreen, nullptr);
    EXPECT_EQ(manager.GetServerListScreen(), manager.GetServerListScreen());
}

TEST_F(ScreenManagerTest, ThePanelLoadsThePicturesOfTheItemCellsAndRows) {
    // Each picture gets its own width, so a mixed-up path shows.
    struct Picture {
        std::string path;
        std::shared_ptr<Image>* field;
    };
    // Each entry points at a static field, not at a picture, so reading through it after Init sees
    // whatever Init stored there.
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
    // The three colours are added in turn for each index, which keeps file number and array index
    // equal: effr2 must land in element 2 of the red array.
    for (size_t i = 0; i < 4; ++i) {
        pictures.push_back({"EffectItemUpgrades/eff" + std::to_string(i), &Panel::effectItemUpgrades[i]});
        pictures.push_back({"EffectItemUpgrades/effr" + std::to_string(i), &Panel::effectRedItemUpgrades[i]});
        pictures.push_back({"EffectItemUpgrades/effy" + std::to_string(i), &Panel::effectYellowItemUpgrades[i]});
    }
    // The width is the list position plus one, as a picture needs at least one pixel. With 7
    // single pictures before them, bg0 is 8 wide and eff0, after the 5 backgrounds, is 13. The
    // files must exist before Init, which loads them.
    for (size_t i = 0; i < pictures.size(); ++i)
        WritePicture("MainImages/Panels/" + pictures[i].path, static_cast<int>(i) + 1, 2);

    GameCanvas::Initialize();
    ScreenManager::Instance().Init();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Stops at a picture that failed to load, because the next line reads through the pointer.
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
    // The recorder is a local object, so it must be taken out again before the test returns, or
    // the current renderer would point at a dead one.
    engine::Renderer::SetCurrent(&recorder);
    MyGraphics g;
    // The frame index drawn by one paint (the wait picture must come first).
    auto paintedFrame = [&] {
        recorder.ClearRecord();
        manager.PaintLoading(g);
        std::vector<int> widths;
        for (const auto& draw : recorder.Draws())
            if (draw.kind == engine::DrawKind::Texture) widths.push_back(draw.textureWidth);
        // These are EXPECT checks because the fatal ASSERT forms only work in functions returning
        // void, and this lambda returns a frame index. A wrong number of pictures gives -1, which
        // matches no frame.
        EXPECT_EQ(widths.size(), 2u);
        EXPECT_EQ(widths.empty() ? 0 : widths.front(), 99);
        return widths.size() == 2 ? widths[1] - 10 : -1;
    };
    EXPECT_EQ(paintedFrame(), 1);  // the clock is far past the start time 0
    // Exactly 25 ms is not enough. The next millisecond makes 26 since the last step, and frame 2
    // appears.
    engine::Clock::Advance(25);
    EXPECT_EQ(paintedFrame(), 1);
    engine::Clock::Advance(1);
    EXPECT_EQ(paintedFrame(), 2);
    EXPECT_EQ(paintedFrame(), 2);  // at most one step per paint
    // Starts from the last of the eight frames, so the next step has to go to 0 and not to an
    // eighth index.
    manager.tickLoading = 7;
    engine::Clock::Advance(26);
    EXPECT_EQ(paintedFrame(), 0);
    engine::Renderer::SetCurrent(nullptr);
}

TEST_F(ScreenManagerTest, SwitchingMakesTheScreenCurrent) {
    GameCanvas::Initialize();
    ScreenManager& manager = ScreenManager::Instance();
    manager.Init();
    // The splash is current after Init, so going to the login first makes both switches real
    // changes.
    manager.loginScreen->SwitchToMe();
    EXPECT_EQ(manager.currentScreen, manager.loginScreen.get());
    manager.splashScreen->SwitchToMe();
    EXPECT_EQ(manager.currentScreen, manager.splashScreen.get());
}

// The cloud bands as an endless counter would place them: the copies that reach the screen.
std::vector<std::pair<int, int>> VisibleBands(int64_t counter, int screenWidth) {
    std::vector<std::pair<int, int>> bands;  // (band width, x)
    // The lower band moves one pixel for every 8 counts and the other one for every 16, half as
    // fast. At count 11520 the first lower copy is at -1440, just out of sight, and is left out;
    // the next stands at 0. Lower copies are listed before the others, so comparing with the drawn
    // list also checks the paint order.
    for (int64_t x = -(counter >> 3); x < screenWidth; x += 1440)
        if (x > -1440 && x + 1440 > 0) bands.emplace_back(1440, static_cast<int>(x));
    for (int64_t x = -(counter >> 4); x < screenWidth; x += 872)
        if (x >= -872 && x + 872 > 0) bands.emplace_back(872, static_cast<int>(x));
    return bands;
}

TEST_F(ScreenManagerTest, TheCloudsScrollForEverWithoutTheCounterGrowing) {
    GameCanvas::Initialize();
    ScreenManager& manager = ScreenManager::Instance();
    // The sizes and pictures are set by hand because Init is not called here.
    manager.w = 3000;  // wider than the lower band: two copies side by side
    manager.imgMay = Image::createImage(1440, 50);
    manager.imgMay1 = Image::createImage(872, 30);
    manager.imgBgr = Image::createImage(4, 4);
    engine::RecordingRenderer recorder(3000, 768);
    engine::Renderer::SetCurrent(&recorder);
    MyGraphics g;
    // Where the picture stands after many paints: around the wrap and long past it.
    const int64_t period = 1255680;
    // The lower band repeats after 1440 * 8 = 11520 counts and the other after 872 * 16 = 13952.
    // Their least common multiple is 1255680, or 109 and 90 repeats, so wrapping there moves
    // neither band. Start 11510 reaches the lower band's own repeat on the first paint, and period
    // - 20 reaches the full wrap on the second. The last start is beyond 32 bits, hence int64_t.
    for (int64_t start : {int64_t{0}, int64_t{11510}, period - 20, 7 * period - 10, int64_t{300000} * period + 4000}) {
        SCOPED_TRACE(start);
        // The manager gets only the remainder, 4000 for the last start, while the expected bands
        // are computed from the full count.
        manager.cmxBgr = static_cast<int>(start % period);
        for (int paint = 1; paint <= 3; ++paint) {
            recorder.ClearRecord();
            manager.PaintBackground(g);
            std::vector<std::pair<int, int>> drawn;
            // The 4-wide sky is skipped, and so are copies lying wholly left of the screen, which
            // the expected list leaves out too.
            for (const auto& draw : recorder.Draws())
                if (draw.kind == engine::DrawKind::Texture && draw.textureWidth != 4 && draw.dst.x + draw.dst.w > 0)
                    drawn.emplace_back(draw.textureWidth, static_cast<int>(draw.dst.x));
            // The count grows by 10 per paint and before drawing, so the first paint already shows
            // start + 10.
            EXPECT_EQ(drawn, VisibleBands(start + 10 * paint, manager.w)) << "paint " << paint;
            EXPECT_GE(manager.cmxBgr, 0);
            EXPECT_LT(manager.cmxBgr, period);
        }
    }
    // Guards the test itself: at count 0 the lower copies stand at 0, 1440 and 2880, so a
    // 3000-wide screen really exercises copies side by side.
    int lower = 0;
    for (const auto& band : VisibleBands(0, manager.w)) lower += band.first == 1440;
    EXPECT_GE(lower, 2);

    // While a map loads nothing is drawn, not even the sky.
    Player::isLoadingMap = true;
    // The record still holds the last cloud paint and has to be emptied before checking that
    // nothing was drawn.
    recorder.ClearRecord();
    manager.PaintBackground(g);
    EXPECT_TRUE(recorder.Draws().empty());
    // The flag is static, so it is lowered again for whatever runs next.
    Player::isLoadingMap = false;
    engine::Renderer::SetCurrent(nullptr);
}

}  // namespace
