// The map information: every well-formed message read to its end and the world built from it; a
// damaged one closes the session and leaves no loading cover.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Entites/BigMonster.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "GameScreenFixture.h"
#include "Models/MapTemplate.h"
#include "Models/Waypoint.h"
#include "Screens/LoginScreen.h"

namespace {

class MapInfoTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        Player::isLoadingMap = true;  // the login answer is awaited
    }
    // The map information through the dispatcher; the bytes its handler left unread.
    int Apply(const world::MapData& map) {
        auto message = std::make_shared<Message>(int8_t{-121}, world::MapInfo(map));
        controller->OnMessage(message);
        return message->reader()->Available();
    }
    int FinishLoadMaps() const {
        int n = 0;
        for (int command : SentCommands()) n += command == -115;
        return n;
    }
    bool OnGameScreen() { return ScreenManager::instance->currentScreen == &screen(); }
    bool OnLoginScreen() const {
        return ScreenManager::instance->currentScreen == ScreenManager::instance->loginScreen.get();
    }
};

TEST_F(MapInfoTest, EveryWellFormedMessageIsReadToItsEndAndEntersTheGame) {
    struct Case {
        const char* what;
        world::MapData map;
    };
    std::vector<Case> cases;
    cases.push_back({"the test map", world::TestMap()});
    auto noDragon = world::TestMap();
    noDragon.showDragon = std::nullopt;
    cases.push_back({"without the trailing flag", noDragon});
    auto empty = world::TestMap();
    empty.waypoints.clear();
    empty.npcs.clear();
    empty.monsters.clear();
    empty.items.clear();
    cases.push_back({"an empty map", empty});
    auto kinds = world::TestMap();
    kinds.monsters = {{1, 1, 5, 1, 0, 300, 432, 10, 10, 0}, {2, 300, 6, 1, 0, 400, 432, 10, 10, 1}};
    cases.push_back({"a boss and a pet", kinds});
    auto oneTile = world::TestMap();
    oneTile.rows = oneTile.columns = 1;
    oneTile.tiles = u"1";
    cases.push_back({"a map of one tile", oneTile});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        EXPECT_EQ(Apply(c.map), 0);
        EXPECT_TRUE(OnGameScreen());
        EXPECT_FALSE(Player::isLoadingMap);
        EXPECT_EQ(FinishLoadMaps(), 1);
        EXPECT_EQ(Map::mapId, c.map.mapId);
    }
}

TEST_F(MapInfoTest, TheTestMapIsBuiltAsSent) {
    Player::isLockKey = Player::isChangingMap = Player::isMoveLeft = true;
    Player::me->isLockMove = true;
    Player::me->monsterFocus = std::make_shared<Monster>(1);
    // Died on the old map, its death button up.
    Player::me->isDie = true;
    screen().cmdDie->isShow = true;
    screen().auto_ = 10;
    screen().isAutoPlay = true;
    screen().isPaintSkill = false;
    screen().players.push_back(std::make_shared<Player>());
    Apply(world::TestMap());
    // The grid: 8 rows of 30 tiles and an open extra column; the floor from row 6.
    ASSERT_EQ(Map::maps.size(), 8u);
    EXPECT_EQ(Map::maps[5], std::vector<int>(31, 0));
    std::vector<int> floor(30, 1);
    floor.push_back(0);
    EXPECT_EQ(Map::maps[6], floor);
    EXPECT_EQ(Map::width, 30 * 72);
    EXPECT_EQ(Map::height, 8 * 72);
    EXPECT_EQ(Map::name, u"Đồi Mây");
    EXPECT_EQ(Map::areaId, 3);
    ASSERT_EQ(Map::waypoints.size(), 1u);
    EXPECT_EQ(Map::waypoints[0]->type, Waypoint::TYPE_RIGHT);
    // The own character stands where sent, its position taken as reported.
    EXPECT_EQ(Player::me->x, 400);
    EXPECT_EQ(Player::me->y, world::kTestFloorY);
    EXPECT_EQ(Player::me->xSend, 400);
    EXPECT_EQ(Player::me->ySend, world::kTestFloorY);
    EXPECT_EQ(Player::me->monsterFocus, nullptr);
    EXPECT_FALSE(Player::me->isSpaceship);
    // Alive on the new map, with no death button.
    EXPECT_FALSE(Player::me->isDie);
    EXPECT_FALSE(screen().cmdDie->isShow);
    // The old map's characters left; the new map's objects came.
    EXPECT_TRUE(screen().players.empty());
    ASSERT_EQ(screen().npcs.size(), 1u);
    EXPECT_EQ(screen().npcs[0]->template_->id, 5);
    EXPECT_EQ(screen().npcs[0]->w, 40);
    ASSERT_EQ(screen().monsters.size(), 2u);
    // Monsters of the message stand a pixel apart from their first point: x + 30 - i.
    EXPECT_EQ(screen().monsters[0]->x, 1170 + 30);
    EXPECT_EQ(screen().monsters[1]->x, 1470 + 30 - 1);
    EXPECT_EQ(screen().monsters[0]->dir, 1);   // odd id
    EXPECT_EQ(screen().monsters[1]->dir, -1);  // even id
    EXPECT_EQ(screen().monsters[0]->hpShow, 180);
    ASSERT_EQ(screen().itemMaps.size(), 1u);
    EXPECT_EQ(screen().itemMaps[0]->id, 9001);
    EXPECT_EQ(screen().itemMaps[0]->xEnd, 900);
    // Input, auto-play and the HUD are back.
    EXPECT_FALSE(Player::isLockKey || Player::isChangingMap || Player::isMoveLeft || Player::me->isLockMove);
    EXPECT_EQ(screen().auto_, 0);
    EXPECT_FALSE(screen().isAutoPlay);
    EXPECT_TRUE(screen().isPaintSkill);
    // The camera jumped to its target; the name and area show for 30 ticks.
    EXPECT_EQ(screen().cmx, screen().cmxTo);
    EXPECT_EQ(screen().cmx, 30);
    // A map lower than the screen: the camera's bottom bound wins.
    EXPECT_EQ(screen().cmy, 8 * 72 - 768);
    EXPECT_TRUE(InfoDlg::isShow);
    EXPECT_EQ(InfoDlg::title, u"Đồi Mây");
    EXPECT_EQ(InfoDlg::subtitle, std::optional<std::u16string>(u"Khu vực: 3"));
    EXPECT_EQ(InfoDlg::delay, 30);
}

TEST_F(MapInfoTest, MonsterKindsAndTheArrivalCapsule) {
    struct Case {
        int y;
        bool capsule;
    };
    for (const Case c : {Case{10, true}, Case{11, false}}) {
        SCOPED_TRACE(c.y);
        TearDown();
        SetUp();
        auto map = world::TestMap();
        map.y = c.y;
        map.monsters = {{1, 1, 5, 1, 0, 300, 432, 10, 10, 0}, {2, 300, 6, 1, 0, 400, 432, 10, 10, 1},
                        {7, 1, 8, 1, 0, 500, 432, 10, 10, 0}};
        Apply(map);
        EXPECT_EQ(Player::me->isSpaceship, c.capsule);
        EXPECT_EQ(screen().spaceships.size(), c.capsule ? 1u : 0u);
        ASSERT_EQ(screen().monsters.size(), 3u);
        EXPECT_TRUE(std::dynamic_pointer_cast<BigMonster>(screen().monsters[0]));
        EXPECT_TRUE(std::dynamic_pointer_cast<MonsterPet>(screen().monsters[1]));
        EXPECT_FALSE(std::dynamic_pointer_cast<BigMonster>(screen().monsters[2]) ||
                     std::dynamic_pointer_cast<MonsterPet>(screen().monsters[2]));
        // A status other than 0 is a dead monster; it still stands at its first point.
        EXPECT_EQ(screen().monsters[1]->status, MonsterStatus::DEAD);
        EXPECT_EQ(screen().monsters[1]->x, 400 + 30 - 1);
    }
}

TEST_F(MapInfoTest, AMapVisitedAgainComesWithoutItsTemplate) {
    Apply(world::TestMap());
    auto again = world::TestMap();
    again.withTemplate = false;
    again.area = 5;
    again.showDragon = true;
    EXPECT_EQ(Apply(again), 0);
    EXPECT_EQ(Map::areaId, 5);
    EXPECT_EQ(Map::name, u"Đồi Mây");
    EXPECT_EQ(Map::maps.size(), 8u);
    EXPECT_TRUE(screen().isShowDragon);
    // Without the trailing flag the dragon's state stays.
    again.showDragon = std::nullopt;
    Apply(again);
    EXPECT_TRUE(screen().isShowDragon);
    EXPECT_EQ(FinishLoadMaps(), 3);
}

TEST_F(MapInfoTest, EveryTruncatedCopyClosesTheSessionAndLeavesNoCover) {
    const auto full = world::MapInfo(world::TestMap());
    auto cached = world::TestMap();
    cached.withTemplate = false;
    // Where the template's fields end: a cut before it keeps no template.
    const size_t templateEnd = 2 + full.size() - world::MapInfo(cached).size();
    // The trailing flag may be missing: only cuts before it are damaged.
    for (const auto& cut : wire::Truncations(full)) {
        if (cut.size() == full.size() - 1) continue;
        SCOPED_TRACE(cut.size());
        TearDown();
        SetUp();
        Dispatch(-121, cut);
        EXPECT_FALSE(Player::isLoadingMap);
        EXPECT_TRUE(OnLoginScreen());
        EXPECT_TRUE(DialogShown());
        EXPECT_EQ(FinishLoadMaps(), 0);
        // A template that failed part-way is not kept.
        if (cut.size() < templateEnd) { EXPECT_FALSE(Map::mapTemplates.contains(21)); }
    }
}

TEST_F(MapInfoTest, TheGridIsCheckedBeforeAnythingIsMade) {
    struct Case {
        const char* what;
        int rows, columns;
        std::u16string tiles;
    };
    const std::vector<Case> cases = {
        {"no rows", 0, 30, u"0"},
        {"no columns", 8, 0, u"0"},
        {"negative size", -1, -1, u""},
        {"a huge grid with a short text", 32767, 32767, u"0101"},
        {"a text short by one tile", 2, 2, u"010"},
        {"a tile that is not a digit", 1, 3, u"0a1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto map = world::TestMap();
        map.rows = c.rows;
        map.columns = c.columns;
        map.tiles = c.tiles;
        Apply(map);
        EXPECT_FALSE(Map::mapTemplates.contains(map.mapId));
        EXPECT_FALSE(Player::isLoadingMap);
        EXPECT_TRUE(OnLoginScreen());
        EXPECT_TRUE(DialogShown());
    }
}

TEST_F(MapInfoTest, AnUnknownTemplateFailsTheMapToo) {
    struct Case {
        const char* what;
        void (*change)(world::MapData&);
    };
    const std::vector<Case> cases = {
        {"NPC", [](world::MapData& m) { m.npcs[0].templateId = 99; }},
        {"monster", [](world::MapData& m) { m.monsters[1].templateId = 999; }},
        {"item", [](world::MapData& m) { m.items[0].templateId = 77; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto map = world::TestMap();
        c.change(map);
        Apply(map);
        EXPECT_FALSE(Player::isLoadingMap);
        EXPECT_TRUE(OnLoginScreen());
        EXPECT_EQ(FinishLoadMaps(), 0);
    }
}

}  // namespace
