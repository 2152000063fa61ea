// The own character's hunt helpers on the test map: the monster choice by level status with and
// without the server's training permission, the bean's cool-down, and the item search and
// pick-up distances, with a set clock.
#include <gtest/gtest.h>

#include "Commands/CmdBean.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "GameScreenFixture.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/MovePoint.h"

namespace {

// Checks how GameScreen chooses a monster, eats a bean, and searches for and picks up items,
// calling those methods directly instead of running ticks. SetUp enters the test world, empties
// its monsters and items and stands the own character at x 1000 on the test floor, so the x values
// in the tables are read against 1000. AddMonster and AddItem then place what a case needs.
// Requests returns what the session has queued from base on, which leaves out the messages sent
// while entering the world.
class TargetTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        EnterWorld();
        screen().monsters.clear();
        screen().itemMaps.clear();
        Player::me->x = 1000;
        Player::me->y = world::kTestFloorY;
        base = session->PendingSends().size();
    }
    template <class T = Monster>
    std::shared_ptr<T> AddMonster(int id, int x, int levelStatus, bool dead = false) {
        auto m = std::make_shared<T>(1);
        m->id = id;
        m->x = x;
        m->y = world::kTestFloorY;
        m->hp = m->maxHp = dead ? 0 : 100;
        m->levelStatus = levelStatus;
        screen().monsters.push_back(m);
        return m;
    }
    std::shared_ptr<ItemMap> AddItem(int id, int x, int owner, int y = world::kTestFloorY) {
        auto item = std::make_shared<ItemMap>();
        item->id = id;
        item->x = x;
        item->y = y;
        item->playerId = owner;
        screen().itemMaps.push_back(item);
        return item;
    }
    // Turns each queued message into a row: its command id, then its payload bytes as signed
    // numbers. A row {-88, 0, 2} is id -88 with the bytes 0 and 2.
    std::vector<std::vector<int>> Requests() const {
        // Only those queued since the world was entered.
        std::vector<std::vector<int>> out;
        const auto sent = session->PendingSends();
        for (size_t i = base; i < sent.size(); ++i) {
            std::vector<int> row{sent[i]->id};
            for (int8_t b : sent[i]->GetData()) row.push_back(b);
            out.push_back(row);
        }
        return out;
    }
    size_t base = 0;
};

TEST_F(TargetTest, TheHuntChoosesByLevelStatusAndPermission) {
    struct Case {
        const char* what;
        bool canAutoPlay, elites, bosses;
        int expected;  // -1: none
    };
    const Case cases[] = {
        {"plain hunt: the nearest ordinary monster", false, false, false, 11},
        {"elites allowed: the nearer elite", false, true, false, 12},
        {"bosses allowed without permission: nearest of the allowed", false, false, true, 11},
        {"permission with bosses: the first boss, though far", true, false, true, 13},
        {"permission with elites and bosses: the boss first", true, true, true, 13},
        {"permission, nothing special allowed: the nearest", true, false, false, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen().monsters.clear();
        // The pet at distance 0, the dead monster at 1 and the one of status 3 at 2 lie nearer
        // than any expected answer, so a search that let one of them through would return its id.
        // Of the others, the elite is 30 away, the ordinary one 50 and the boss 900.
        AddMonster<MonsterPet>(10, 1000, 0);
        AddMonster(14, 1001, 0, true);
        AddMonster(11, 1050, 0);
        AddMonster(12, 1030, 1);
        AddMonster(13, 1900, 2);
        AddMonster(15, 1002, 3);
        screen().isCanAutoPlay = c.canAutoPlay;
        screen().isAttackTinhAnh = c.elites;
        screen().isAttackThuLinh = c.bosses;
        const auto chosen = screen().FindMonster();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->id, c.expected);
    }
    screen().monsters.clear();
    // The last case left elites and bosses off, so even an elite at distance 0 has to give no
    // monster.
    AddMonster(16, 1000, 1);
    EXPECT_FALSE(screen().FindMonster()) << "an elite while elites are not allowed";
}

TEST_F(TargetTest, ABeanIsEatenAtMostOnceEveryTenSeconds) {
    auto bean = std::make_shared<Item>();
    bean->template_ = std::make_shared<ItemTemplate>();
    bean->template_->type = GameScreen::kBeanItemType;
    bean->quantity = 2;
    // The bean sits behind an empty slot and an item given no template, and DoUseBean has to get
    // past both to find it.
    Player::me->itemsBag = {nullptr, std::make_shared<Item>(), bean};
    engine::Clock::Set(50000);
    screen().cmdBean->lastTimeUseBean = 0;
    screen().DoUseBean();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0], (std::vector<int>{-88, 0, 2}));
    // 59999 - 50000 = 9999 ms since the last bean, still refused; at 60000 the full 10000 ms have
    // passed and the bean is eaten.
    engine::Clock::Set(59999);
    screen().DoUseBean();
    EXPECT_EQ(Requests().size(), 1u);
    engine::Clock::Set(60000);
    screen().DoUseBean();
    EXPECT_EQ(Requests().size(), 2u);
    Player::me->itemsBag = {nullptr};
    engine::Clock::Set(90000);
    screen().DoUseBean();
    EXPECT_EQ(Requests().size(), 2u) << "no bean in the bag";
}

TEST_F(TargetTest, TheItemSearchTakesTheNearestItemTheCharacterMayPickUp) {
    struct Case {
        const char* what;
        int x, owner;
        bool focused;
    };
    // The reach excludes its limit: 1500 - 1000 = 500 is too far, 1000 - 501 = 499 is taken. The
    // last case also covers the left side.
    const Case cases[] = {
        {"free for all, near", 1100, -1, true},
        {"the own character's", 1100, 1001, true},
        {"another player's", 1010, 2002, false},
        {"500 px away", 1500, -1, false},
        {"499 px away", 501, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen().itemMaps.clear();
        Player::me->itemFocus = nullptr;
        const auto item = AddItem(1, c.x, c.owner);
        screen().SearchItem();
        EXPECT_EQ(Player::me->itemFocus == item, c.focused);
    }
    screen().itemMaps.clear();
    Player::me->itemFocus = nullptr;
    AddItem(1, 1200, -1);
    // Added second but 100 away against 200, so taking the first item in the list would fail here.
    const auto nearer = AddItem(2, 900, -1);
    screen().SearchItem();
    EXPECT_EQ(Player::me->itemFocus, nearer);
}

TEST_F(TargetTest, PickingUpRequestsWithinFiftyPixelsElseWalks) {
    struct Case {
        int dx, dy;
        bool request;
    };
    // Each axis is measured by itself: an item at (50, 50) is about 70 pixels away in a straight
    // line and is still requested, while 51 on one axis makes the character walk.
    const Case cases[] = {{50, 50, true}, {-50, 0, true}, {51, 0, false}, {0, 51, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        screen().itemMaps.clear();
        // Cleared so that a walk started by the case before cannot satisfy this one.
        Player::me->currentMovePoint = nullptr;
        // The id is sent as four bytes, highest first, so 0x01020304 appears as 1, 2, 3, 4.
        const auto item = AddItem(0x01020304, 1000 + c.dx, -1, world::kTestFloorY - c.dy);
        Player::me->FocusManualTo(item);
        const size_t before = Requests().size();
        screen().PickItem();
        if (c.request) {
            ASSERT_EQ(Requests().size(), before + 1);
            EXPECT_EQ(Requests().back(), (std::vector<int>{-79, 1, 2, 3, 4}));
        } else {
            EXPECT_EQ(Requests().size(), before);
            ASSERT_TRUE(Player::me->currentMovePoint);
            EXPECT_EQ(Player::me->currentMovePoint->xEnd, item->x);
        }
        // The character turns toward the item in both outcomes; the walk to dx 51 has to turn it
        // back from the -1 of the case before.
        EXPECT_EQ(Player::me->dir, c.dx < 0 ? -1 : 1);
    }
}

}  // namespace
