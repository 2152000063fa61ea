// The game screen after entering the test world, painted on the headless software backend with
// pictures made here: the map with its floor, the own character, the NPC, the monsters, the item
// and the HUD. The frame is written as a PNG beside the build for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/PictureEncoder.h"
#include "Engine/SoftwareRenderer.h"
#include "Frames/Frame.h"
#include "Frames/FrameTemplate.h"
#include "GameScreenFixture.h"
#include "GraphicCustoms/TextCache.h"
#include "Models/MapTemplate.h"

namespace {

constexpr uint32_t kSky = 0x78B4F0FFu, kFloor = 0x6B4A2BFFu, kGrass = 0x3FA34DFFu, kBody = 0xE0B040FFu, kBar = 0x202830FFu;

// A picture of one colour with a darker one-pixel border.
std::shared_ptr<Image> Solid(int w, int h, uint32_t rgba) {
    auto image = Image::createImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->texture->SetPixel(x, y, (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? (rgba & 0x7F7F7FFFu) : rgba);
    image->texture->Commit();
    return image;
}

// The map's picture from its tile grid: solid tiles earth with a grass top, open tiles sky.
std::shared_ptr<Image> MapPicture() {
    auto image = Image::createImage(Map::width, Map::height);
    engine::Texture* texture = image->texture.get();
    for (int y = 0; y < Map::height; ++y)
        for (int x = 0; x < Map::width; ++x) {
            if (!Map::IsWall(x, y))
                texture->SetPixel(x, y, kSky);
            else
                texture->SetPixel(x, y, Map::IsWall(x, y - 8) ? kFloor : kGrass);
        }
    texture->Commit();
    return image;
}

class GameScreenSnapshot : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        TextCache::SetEnabled(true);
        MyGraphics::ResetForTests();
        engine::Renderer::SetCurrent(&soft);
    }
    void TearDown() override {
        engine::Renderer::SetCurrent(&recorder);
        MyGraphics::ResetForTests();
        GameScreenFixture::TearDown();
    }
    engine::SoftwareRenderer soft{1336, 768};
};

TEST_F(GameScreenSnapshot, TheWorldWithItsHud) {
    EnterWorld();
    GameScreen& s = screen();
    Map::template_->imgBgr = MapPicture();
    // The own character's body, the NPC, the monsters' and the item's icons.
    auto body = std::make_shared<Frame>();
    body->template_ = std::make_shared<FrameTemplate>();
    body->icon = 9100;
    Player::me->body = body;
    Player::me->medal = -1;
    GraphicManager& icons = GraphicManager::instance();
    icons.images[9100] = Solid(50, 90, kBody);
    icons.images[7100] = icons.images[7101] = Solid(40, 70, 0x8050C0FFu);
    for (int id = 3000; id <= 3004; ++id) icons.images[id] = Solid(60, 45, 0xC03030FFu);
    icons.images[2100] = Solid(30, 30, 0x30C0C0FFu);
    // The HUD's pictures.
    s.imgBar = Solid(380, 110, kBar);
    s.imgBarHp = Solid(220, 14, 0xD03030FFu);
    s.imgBarMp = Solid(200, 14, 0x3050D0FFu);
    for (Command* b : {static_cast<Command*>(s.cmdChat.get()), s.cmdArea.get(), s.cmdGift.get(), s.cmdBag.get(),
                       s.cmdClan.get(), static_cast<Command*>(s.cmdMess.get()), static_cast<Command*>(s.cmdOption.get()),
                       static_cast<Command*>(s.cmdLogout.get()), static_cast<Command*>(s.cmdTask.get()),
                       static_cast<Command*>(s.cmdBean.get()), s.cmdAttack.get(),
                       static_cast<Command*>(s.cmdChangeFocus.get()), static_cast<Command*>(s.cmdCapsule.get())})
        b->image = b->imageFocus = b->imageClick = Solid(b->w, b->h, 0x4070A0FFu);
    CmdSkill::imgBgr = Solid(90, 90, 0x505050FFu);
    for (int i = 0; i < 60; ++i) s.Update();
    s.Paint(g);

    // The HUD bar at the top left, the character on the floor, earth under it.
    EXPECT_EQ(soft.ReadPixel(200, 100), kBar);
    const int meX = Player::me->x - s.cmx, meY = Player::me->y - s.cmy;
    EXPECT_EQ(soft.ReadPixel(meX, meY - 40), kBody);
    EXPECT_EQ(soft.ReadPixel(meX, meY + 40), kFloor);

    engine::Texture frame(1336, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1336; ++x) frame.SetPixel(x, y, soft.ReadPixel(x, y));
    const std::vector<uint8_t> png = engine::PictureEncoder::EncodePng(frame);
    ASSERT_FALSE(png.empty());
    const std::filesystem::path folder = GAME_FRAME_DIR;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "game_screen.png", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_TRUE(out.good());
}

}  // namespace
