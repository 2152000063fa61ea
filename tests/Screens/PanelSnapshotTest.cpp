// The panel open on an empty bag, painted whole on the headless software backend through the
// canvas, checked at its frame, tabs and close button, and written as a PNG beside the build
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/PictureEncoder.h"
#include "Engine/SoftwareRenderer.h"
#include "Entites/Player.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "Screens/ScreenManager.h"

namespace {

using namespace panelpics;

TEST_F(PanelFixture, ThePanelOpenOnAnEmptyBag) {
    engine::SoftwareRenderer screen(1336, 768);
    engine::Renderer::SetCurrent(&screen);
    screen.Clear({10, 12, 16, 255});
    auto panel = InstallPanel();
    Player::me = std::make_shared<Player>();
    Player::me->itemsBag.assign(20, nullptr);
    panel->SetType(TabPanel::tabInventory->type);
    panel->Show();
    MyGraphics canvas;
    GameCanvas::Paint(canvas);

    const int x = (1336 - kFrameW) / 2, y = (768 - kFrameH) / 2;
    EXPECT_EQ(screen.ReadPixel(x + kFrameW / 2, y + kFrameH / 2), 0x2B3A55FFu) << "the frame, centred";
    EXPECT_EQ(screen.ReadPixel(x - 1, y + kFrameH / 2), 0x0A0C10FFu) << "nothing left of it";
    // The selected bag tab stands first on the strip, above the frame's top edge.
    EXPECT_EQ(screen.ReadPixel(x + 22, y - kTitleSelectH + 7), 0xD08A2EFFu);
    EXPECT_EQ(screen.ReadPixel(x + 20 + kTitleW + 3, y - kTitleH + 7), 0x41507AFFu);
    EXPECT_EQ(screen.ReadPixel(x + kFrameW + 12, y + 12), 0xB03030FFu) << "the close button";

    engine::Texture frame(1336, 768);
    for (int py = 0; py < 768; ++py)
        for (int px = 0; px < 1336; ++px) frame.SetPixel(px, py, screen.ReadPixel(px, py));
    const std::vector<uint8_t> png = engine::PictureEncoder::EncodePng(frame);
    ASSERT_FALSE(png.empty());
    const std::filesystem::path folder = GAME_FRAME_DIR;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "panel_empty_bag.png", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_TRUE(out.good());
    engine::Renderer::SetCurrent(&backend);
}

}  // namespace
