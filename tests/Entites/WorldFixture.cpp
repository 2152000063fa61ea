#include "WorldFixture.h"

#include "Effects/EffectManager.h"
#include "Entites/Player.h"
#include "Frames/FrameManager.h"
#include "Models/Map.h"
#include "Models/Waypoint.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"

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

void WorldFixture::BuildMap(const std::vector<std::string>& rows) {
    Map::row = static_cast<int>(rows.size());
    Map::column = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    Map::maps.assign(static_cast<size_t>(Map::row), std::vector<int>(static_cast<size_t>(Map::column) + 1, 0));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) Map::maps[r][c] = rows[r][c] == '#' ? 1 : 0;
    Map::width = Map::size * Map::column;
    Map::height = Map::size * Map::row;
}

GameScreen& WorldFixture::Screen() { return *ScreenManager::instance->gameScreen; }
