// A new account end to end: the real client headless against the scripted game server on
// 127.0.0.1 logs in, is answered with character creation, a name typed on that screen leaves as
// one creation request with the chosen hero, and the server's answer (the new character and its
// map) puts it on the game screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "Engine/Clock.h"
#include "Engine/Render.h"
#include "Engine/Resources.h"
#include "PngFile.h"
#include "TestEnv.h"
#include "Commands/Command.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "IOs/MyReader.h"
#include "Dialogs/InfoDlg.h"
#include "InputCustoms/TextField.h"
#include "Models/Map.h"
#include "Networks/ServerManager.h"
#include "Screens/CreatePlayerScreen.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "WorldMessages.h"

namespace {

// The creation screen's field and buttons take their size from their pictures: a resource folder
// of plain pictures of the right sizes.
class CreatePlayerRoadTest : public ClientFixture {
protected:
    void SetUp() override {
        const char* old = std::getenv("GAME_RESOURCE_DIR");
        savedResources = old ? old : "";
        const std::pair<const char*, std::pair<int, int>> pictures[] = {
            {"input_name_player", {360, 64}}, {"btn_confirm_name", {100, 64}}, {"btn_select_player", {200, 60}},
            {"btn_return", {90, 70}},         {"img_soil", {300, 60}},
        };
        for (const auto& [name, size] : pictures) {
            auto picture = engine::Texture::Create(size.first, size.second);
            testenv::WritePng(*picture, resources.path() + "/MainImages/CreatePlayers/" + name + ".png");
        }
        setenv("GAME_RESOURCE_DIR", resources.path().c_str(), 1);
        engine::Resources::Reset();
        ClientFixture::SetUp();
    }
    void TearDown() override {
        ClientFixture::TearDown();
        setenv("GAME_RESOURCE_DIR", savedResources.c_str(), 1);
        engine::Resources::Reset();
    }

    testenv::TempDir resources;
    std::string savedResources;
};

// Taps closer together than the canvas's debounce are dropped; the fixture's clock is set.
void Pause() { engine::Clock::Advance(100); }

int Count(const testserver::ScriptedServer& game, int command) {
    int count = 0;
    for (const auto& frame : game.Received()) count += frame.command == command;
    return count;
}

constexpr int8_t kCreatePlayer = -122;
constexpr int8_t kFinishLoadMap = -115;

TEST_F(CreatePlayerRoadTest, ANewAccountCreatesItsCharacterByTypedNameAndEntersTheMap) {
    // The server answers the creation with the new character, named as typed, on the test map.
    world::CharacterData created = world::TestCharacter();
    created.name = u"nguyễn";
    created.gender = 2;
    server.EnterWorldOn(kCreatePlayer, created, world::TestMap());
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    PressKeys({9});
    PressKeys(Keys("may02"));
    PressKeys({9});
    PressKeys(Keys("matkhau9"));
    PressKeys({13});

    // The server's answer to the login opens character creation.
    ScreenManager* screens = ScreenManager::instance;
    ASSERT_TRUE(RunUntil([&] {
        return screens->createPlayerScreen &&
               screens->currentScreen == static_cast<MyScreen*>(screens->createPlayerScreen.get());
    }));
    CreatePlayerScreen& creation = *screens->createPlayerScreen;
    EXPECT_FALSE(Player::isLoadingMap);

    // Pick the third hero and type a name into the field, as a player does.
    Command& hero = *creation.cmdNames[2];
    Pause();
    GameCanvas::PointerClicked(hero.x + 5, hero.y + 5);
    Pause();
    GameCanvas::PointerReleased(hero.x + 5, hero.y + 5);
    EXPECT_EQ(creation.indexSelect, 2);
    Pause();
    GameCanvas::PointerClicked(creation.textField->x + 5, creation.textField->y + 5);
    Pause();
    GameCanvas::PointerReleased(creation.textField->x + 5, creation.textField->y + 5);
    ASSERT_TRUE(creation.textField->isFocus);
    // Telex typing: "ee" and "x" make the Vietnamese letter.
    PressKeys(Keys("nguyeexn"));
    EXPECT_EQ(creation.textField->GetText(), u"nguyễn");
    PressKeys({13});

    ASSERT_TRUE(RunUntil([&] { return Count(game, kCreatePlayer) == 1; }));
    for (const auto& frame : game.Received()) {
        if (frame.command != kCreatePlayer) continue;
        MyReader fields(frame.payload);
        EXPECT_EQ(fields.ReadUTF(), u"nguyễn");
        EXPECT_EQ(fields.ReadSByte(), 2);
        EXPECT_EQ(fields.Available(), 0);
    }

    // The new character and its map: the game screen, loaded, with the wait box gone.
    ASSERT_TRUE(RunUntil([&] {
        return screens->currentScreen == static_cast<MyScreen*>(screens->gameScreen.get()) && !Player::isLoadingMap;
    }));
    ASSERT_TRUE(RunUntil([&] { return Count(game, kFinishLoadMap) == 1; }));
    RunUntil([] { return false; }, 200);  // room for a second request of either, which must not come
    EXPECT_EQ(Count(game, kCreatePlayer), 1);
    EXPECT_EQ(Count(game, kFinishLoadMap), 1);
    ASSERT_TRUE(Player::me);
    EXPECT_EQ(Player::me->name, u"nguyễn");
    EXPECT_EQ(Player::me->gender, 2);
    EXPECT_EQ(Map::mapId, 21);
    EXPECT_EQ(screens->gameScreen->monsters.size(), 2u);
    // The map's name box goes after its 30 ticks, however slowly they come.
    EXPECT_TRUE(RunUntil([] { return !InfoDlg::isShow; }));
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
