// The login and server-list screens painted whole by the canvas on the headless software
// backend, checked at a few telling pixels and written as PNG files beside the build for a
// person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/SoftwareRenderer.h"
#include "GraphicCustoms/TextCache.h"
#include "InputCustoms/TextField.h"
#include "PngFile.h"
#include "Screens/ServerListScreen.h"
#include "ScreenFixture.h"
#include "Games/GameReset.h"

namespace {

class ScreenSnapshotTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        TextCache::Clear();
        engine::Renderer::SetCurrent(&screen);
    }
    void TearDown() override {
        engine::Renderer::SetCurrent(nullptr);
        TextCache::Clear();
        ScreenFixture::TearDown();
    }

    static uint32_t Colour(const std::string& path) { return screentest::PictureAt(path).rgba; }

    // One whole frame as the canvas paints it.
    void PaintFrame() {
        g.Reset();
        g.SetColor(0);
        g.FillRect(0, 0, screen.Width(), screen.Height());
        GameCanvas::Paint(g);
    }

    // Pixels inside the box that differ from the colour: the ink drawn over a plain picture.
    int InkOver(uint32_t colour, int x0, int y0, int w, int h) {
        int ink = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) ink += screen.ReadPixel(x, y) != colour;
        return ink;
    }

    // Writes the frame as build/frames/<name>.png and checks that it reads back pixel for pixel.
    void Save(const std::string& name) {
        EXPECT_TRUE(testenv::WriteScreen(screen, std::filesystem::path(GAME_FRAME_DIR) / (name + ".png")));
    }

    engine::SoftwareRenderer screen{kPcW, kPcH};
};

TEST_F(ScreenSnapshotTest, LoginScreen) {
    StartScreens();
    StartServers({{u"Mây 1", "127.0.0.1", 1707}}, true);
    login->tfUser->SetText(u"may01");
    login->tfPass->SetText(u"matkhau9");
    login->SwitchToMe();

    // While tables arrive, the wait box covers the middle of the login box.
    SetTablesCurrent(false);
    PaintFrame();
    EXPECT_EQ(screen.ReadPixel(600, 320), Colour("MainImages/ScreenManagers/img_wait"));
    Save("login_screen_waiting");

    SetTablesCurrent(true);
    PaintFrame();
    // The box (top centre 30 px above its y), a field, the login button, the clear-data button.
    EXPECT_EQ(screen.ReadPixel(420, 300), Colour("MainImages/Logins/popup_login"));
    EXPECT_EQ(screen.ReadPixel(600, 320), Colour("MainImages/Logins/popup_login"));
    EXPECT_EQ(screen.ReadPixel(850, 345), Colour("MainImages/Logins/input_login"));
    EXPECT_EQ(screen.ReadPixel(465, 580), Colour("MainImages/Logins/btn_login"));
    EXPECT_EQ(screen.ReadPixel(1185, 715), Colour("MainImages/Logins/btn_clear_data"));
    // Typed name and the masked password are written into their fields; the server line
    // into its plate.
    EXPECT_GT(InkOver(Colour("MainImages/Logins/input_login"), 470, 336, 200, 66), 20);
    EXPECT_GT(InkOver(Colour("MainImages/Logins/input_login"), 470, 436, 200, 66), 20);
    EXPECT_GT(InkOver(Colour("MainImages/Logins/img_name_server"), 30, 30, 280, 36), 50);
    Save("login_screen");
}

TEST_F(ScreenSnapshotTest, ServerListScreen) {
    struct Case {
        int W, H;
        std::string name;
        int firstX, firstY;  // top-left corner of the first button
    };
    const Case cases[] = {
        {kPcW, kPcH, "server_list_screen", 308, 312},
        {kPhoneW, kPhoneH, "server_list_screen_phone", 440, 288},
    };
    for (const Case& c : cases) {
        screen.Resize(c.W, c.H);
        StartScreens(c.W, c.H);
        std::vector<Server> servers;
        for (const char16_t* name : {u"Mây 1", u"Mây 2", u"Mây 3", u"Mây mới"})
            servers.push_back({name, "127.0.0.1", 1707});
        StartServers(servers, false);
        manager->GetServerListScreen()->SwitchToMe();
        PaintFrame();
        const uint32_t button = Colour("MainImages/GameCanvas/btn_cmd");
        EXPECT_EQ(screen.ReadPixel(c.firstX + 5, c.firstY + 5), button) << c.name;
        EXPECT_EQ(screen.ReadPixel(c.firstX + 240 + 5, c.firstY + 5), button) << c.name;
        EXPECT_EQ(screen.ReadPixel(c.firstX + 5, c.firstY + 75 + 5), button) << c.name;   // second row
        EXPECT_NE(screen.ReadPixel(c.firstX + 245, c.firstY + 80), button) << c.name;     // nothing beside it
        EXPECT_GT(InkOver(button, c.firstX + 10, c.firstY + 10, 200, 45), 50) << c.name;  // the caption
        Save(c.name);
        GameReset::ResetForTests();
    }
}

}  // namespace
