// The panel open on an empty bag, painted whole on the headless software backend through the
// canvas, checked at its frame, tabs and close button, and written as a PNG beside the build
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Commands/CmdMessage.h"
#include "Commands/CmdSetting.h"
#include "Engine/PictureEncoder.h"
#include "Engine/SoftwareRenderer.h"
#include "Entites/Player.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"

namespace {

using namespace panelpics;

// The software screen's pixels written as a PNG under the build's frames folder.
void WriteFrame(engine::SoftwareRenderer& screen, const char* name) {
    engine::Texture frame(1336, 768);
    for (int py = 0; py < 768; ++py)
        for (int px = 0; px < 1336; ++px) frame.SetPixel(px, py, screen.ReadPixel(px, py));
    const std::vector<uint8_t> png = engine::PictureEncoder::EncodePng(frame);
    ASSERT_FALSE(png.empty());
    const std::filesystem::path folder = GAME_FRAME_DIR;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_TRUE(out.good());
}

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

// The world chat with a line of another player, a server notice and an own line, and the
// settings tab, each painted whole headless and written beside the build.
TEST_F(PanelFixture, TheWorldChatAndTheSettingsTab) {
    engine::SoftwareRenderer screen(1336, 768);
    engine::Renderer::SetCurrent(&screen);
    WritePicture("MainImages/Panels/input_chat", 600, 60, 0xE8E8E8FFu);
    WriteButton("MainImages/Panels/btn_small", 130, 60, 0x3A8A5AFFu);
    WriteButton("MainImages/Panels/btn_on", 70, 36, 0x40C040FFu);
    WriteButton("MainImages/Panels/btn_off", 70, 36, 0x707070FFu);
    auto panel = InstallPanel();
    ScreenManager::instance->gameScreen = std::make_shared<GameScreen>(ScreenManager::instance);
    Player::me = std::make_shared<Player>();
    Player::me->id = 100;
    auto other = std::make_shared<Player>();
    other->id = 7;
    other->name = u"Gió";
    auto server = std::make_shared<Player>();
    server->name = CmdMessage::kServerName;
    panel->AddChatGlobal(std::make_shared<CmdMessage>(
        panel.get(), PanelAction::ChatMessageRow, other, u"Có ai đi săn rồng ở đảo phía đông không? Mang theo hạt sen nhé!"));
    panel->AddChatGlobal(
        std::make_shared<CmdMessage>(panel.get(), PanelAction::ChatMessageRow, server, u"Máy chủ bảo trì lúc 12 giờ"));
    panel->AddChatGlobal(std::make_shared<CmdMessage>(panel.get(), PanelAction::ChatMessageRow, Player::me, u"Tôi đi cùng!"));
    panel->SetType(PanelType::ChatGlobal);
    panel->Show();
    MyGraphics canvas;
    screen.Clear({10, 12, 16, 255});
    GameCanvas::Paint(canvas);
    // The frame, and the own bubble's cyan edge at the list's right.
    const int x = (1336 - kFrameW) / 2, y = (768 - kFrameH) / 2;
    EXPECT_EQ(screen.ReadPixel(x + 10, y + 10), 0x2B3A55FFu);
    const auto& own = *panel->CmdChatGlobals()[2];
    EXPECT_NE(screen.ReadPixel(own.x + own.w / 2, own.y), 0x2B3A55FFu) << "the own bubble";
    WriteFrame(screen, "panel_world_chat.png");

    panel->SetType(PanelType::Setting);
    screen.Clear({10, 12, 16, 255});
    GameCanvas::Paint(canvas);
    const auto& first = *panel->cmdSettings[0];
    EXPECT_EQ(screen.ReadPixel(first.x + 3, first.y + 3), 0x34465FFFu) << "the first settings row";
    WriteFrame(screen, "panel_settings.png");
    ScreenManager::instance->gameScreen.reset();
    Player::me.reset();
    engine::Renderer::SetCurrent(&backend);
}

}  // namespace
