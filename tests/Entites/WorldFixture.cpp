/*
 * Sets up the world that tests share: the map first, then its exit, a new game screen and a new
 * own character. The character is held both by the fixture and by Player::me, so a change through
 * either is seen by both.
 */
#include "WorldFixture.h"

#include "Effects/EffectManager.h"
#include "Entites/Player.h"
#include "Frames/FrameManager.h"
#include "Models/Map.h"
#include "Models/Waypoint.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "TileMap.h"

void WorldFixture::SetUp() {
    FrameFixture::SetUp();
    BuildMap({
        "............",
        "............",
        "...#........",
        ".......#....",
        ".......#....",
        "############",
    });
    Map::waypoints.push_back(std::make_shared<Waypoint>(0, kFloorY, Waypoint::TYPE_LEFT, u"exit"));
    ScreenManager& manager = ScreenManager::Instance();
    manager.gameScreen = std::make_shared<GameScreen>(&manager);
    me = std::make_shared<Player>();
    Player::me = me;
}

void WorldFixture::TearDown() {
    me.reset();
    FrameFixture::TearDown();
}

void WorldFixture::BuildMap(const std::vector<std::string>& rows) { testmap::Build(rows); }

// Dereferences the manager's pointers unchecked, so call it after SetUp.
GameScreen& WorldFixture::Screen() { return *ScreenManager::instance->gameScreen; }
