// The living map's messages: entities entering, leaving and moving, and the combat that the server
// decides. Each well-formed message is read to its end and changes what it names; its truncated
// copies fail inside the dispatcher's guard; a message about an entity not on the map changes
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "Commons/PlayerText.h"
#include "Entites/BigMonster.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "GameScreenFixture.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Screens/GameScreen.h"

namespace {

constexpr int kMe = 1001;
constexpr int kOther = 2002;
constexpr int kMob = 71;
constexpr int kItem = 9001;
constexpr int kNpc = 5;

class LivingMapTest : public GameScreenFixture {
public:
    using WorldObjectFixture::screen;
    void SetUp() override {
        GameScreenFixture::SetUp();
        EnterWorld();
        other = std::make_shared<Player>();
        other->id = kOther;
        other->x = 500;
        other->y = world::kTestFloorY;
        other->hp = other->maxHp = 500;
        screen().players.push_back(other);
    }
    // The message through the dispatcher; the bytes its handler left unread.
    int Apply(int8_t command, const std::vector<int8_t>& payload) {
        auto message = std::make_shared<Message>(command, payload);
        controller->OnMessage(message);
        return message->reader()->Available();
    }
    std::shared_ptr<Monster> Mob(int id = kMob) { return screen().FindMonsterInMap(id); }
    static bool FlyTextShown(const std::u16string& text) {
        for (int i = 0; i < GameScreen::kFlyTextSlots; ++i)
            if (GameScreen::flyTextState[i] != -1 && GameScreen::flyTextString[i] == text) return true;
        return false;
    }
    std::shared_ptr<Player> other;
};

using W = wire::Builder;

struct Row {
    const char* what;
    int8_t command;
    std::vector<int8_t> payload;
    std::function<void(LivingMapTest&)> check;
};

std::vector<Row> Rows() {
    std::vector<Row> rows;
    // Entities.
    rows.push_back({"ADD_MONSTER a pet", -120, W().b(2).s(1).i(81).s(4).b(1).s(300).s(432).l(90).l(60).b(0).Bytes(),
                    [](LivingMapTest& t) {
                        const auto pet = std::dynamic_pointer_cast<MonsterPet>(t.Mob(81));
                        ASSERT_TRUE(pet);
                        EXPECT_EQ(pet->x, 300);
                        EXPECT_EQ(pet->hpShow, 60);
                        EXPECT_EQ(pet->dir, 1);
                    }});
    rows.push_back({"ADD_MONSTER plain, even id", -120, W().b(0).s(1).i(82).s(4).b(1).s(300).s(432).l(90).l(60).b(0).Bytes(),
                    [](LivingMapTest& t) {
                        ASSERT_TRUE(t.Mob(82));
                        EXPECT_EQ(t.Mob(82)->dir, -1);
                    }});
    rows.push_back({"ADD_MONSTER repeated replaces", -120,
                    W().b(0).s(1).i(kMob).s(4).b(1).s(300).s(432).l(90).l(60).b(0).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(std::count_if(t.screen().monsters.begin(), t.screen().monsters.end(),
                                                [](const auto& m) { return m && m->id == kMob; }),
                                  1);
                        EXPECT_EQ(t.Mob()->x, 300);
                    }});
    rows.push_back({"REMOVE_MONSTER", -119, W().i(kMob).Bytes(), [](LivingMapTest& t) { EXPECT_FALSE(t.Mob()); }});
    rows.push_back({"INFO_PLAYER on the floor", -117, world::OtherPlayerInfo(3003, u"$#Sói", 432, {-1, 1}),
                    [](LivingMapTest& t) {
                        const auto p = t.screen().FindPlayerInMap(3003);
                        ASSERT_TRUE(p);
                        EXPECT_EQ(p->name, u"Sói");
                        EXPECT_TRUE(p->isDisciple);
                        EXPECT_TRUE(p->isBoss);
                        ASSERT_TRUE(p->clan);
                        EXPECT_EQ(p->clan->name, u"Mây Xanh");
                        EXPECT_EQ(p->effects.size(), 1u);
                        EXPECT_EQ(p->levelEquip, 3);
                    }});
    rows.push_back({"INFO_PLAYER arriving", -117, world::OtherPlayerInfo(3004, u"#$Gấu", 10), [](LivingMapTest& t) {
                        EXPECT_FALSE(t.screen().FindPlayerInMap(3004));
                        ASSERT_FALSE(t.screen().spaceships.empty());
                        const auto& p = t.screen().spaceships.back()->player;
                        EXPECT_EQ(p->name, u"$Gấu");
                        EXPECT_TRUE(p->isBoss);
                        EXPECT_FALSE(p->isDisciple);
                    }});
    rows.push_back({"INFO_PLAYER repeated replaces", -117, world::OtherPlayerInfo(kOther, u"Lại", 432),
                    [](LivingMapTest& t) {
                        EXPECT_EQ(std::count_if(t.screen().players.begin(), t.screen().players.end(),
                                                [](const auto& p) { return p->id == kOther; }),
                                  1);
                        EXPECT_EQ(t.screen().FindPlayerInMap(kOther)->name, u"Lại");
                    }});
    rows.push_back({"PLAYER_INFO", -54, W().i(3005).u(u"Bóng").s(-1).s(-1).s(200).s(432).l(50).l(40).b(3).s(-1).s(9).b(1).s(1).l(700).Bytes(),
                    [](LivingMapTest& t) {
                        const auto p = t.screen().FindPlayerInMap(3005);
                        ASSERT_TRUE(p);
                        EXPECT_EQ(p->typePk, 3);
                        EXPECT_EQ(p->level, 9);
                        EXPECT_EQ(p->effects.size(), 1u);
                    }});
    rows.push_back({"REMOVE_PLAYER", -116, W().i(kOther).Bytes(),
                    [](LivingMapTest& t) { EXPECT_FALSE(t.screen().FindPlayerInMap(kOther)); }});
    rows.push_back({"PLAYER_MOVE", -114, W().i(kOther).s(640).s(432).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"SET_POSITION_PLAYER own", -28, W().i(kMe).s(333).s(222).Bytes(), [](LivingMapTest&) {
                        EXPECT_EQ(Player::me->x, 333);
                        EXPECT_EQ(Player::me->y, 222);
                        EXPECT_FALSE(Player::isLockKey);
                    }});
    rows.push_back({"SET_POSITION_PLAYER other", -28, W().i(kOther).s(111).s(99).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.other->x, 111); }});
    rows.push_back({"PLAYER_LOOK", -83, W().i(kOther).s(-1).s(-1).s(-1).s(-1).s(12).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.other->medal, 12); }});
    rows.push_back({"PLAYER_LEVEL", -60, W().i(kOther).s(17).Bytes(), [](LivingMapTest& t) { EXPECT_EQ(t.other->level, 17); }});
    rows.push_back({"UPDATE_CLAN_PART own", -32, W().i(kMe).s(-1).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"PLAYER_EFFECT_TIME", -94, W().i(kOther).s(1).l(3000).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.other->effects.size(), 1u); }});
    rows.push_back({"SPACESHIP_LEAVE own", -73, W().i(kMe).Bytes(), [](LivingMapTest& t) {
                        EXPECT_TRUE(Controller::isStopReadMessage);
                        EXPECT_EQ(t.screen().lockTick, 500);
                        ASSERT_FALSE(t.screen().spaceships.empty());
                        EXPECT_EQ(t.screen().spaceships.back()->player, Player::me);
                    }});
    rows.push_back({"SPACESHIP_LEAVE other", -73, W().i(kOther).Bytes(), [](LivingMapTest& t) {
                        ASSERT_FALSE(t.screen().spaceships.empty());
                        EXPECT_EQ(t.screen().spaceships.back()->player, t.other);
                    }});
    rows.push_back({"ADD_NPC replaces", -48, W().b(kNpc).s(250).s(432).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.screen().npcs.size(), 1u);
                        EXPECT_EQ(t.screen().FindNpcInMap(kNpc)->x, 250);
                    }});
    rows.push_back({"REMOVE_NPC", -47, W().b(kNpc).Bytes(), [](LivingMapTest& t) { EXPECT_TRUE(t.screen().npcs.empty()); }});
    rows.push_back({"ADD_ITEM_MAP", -81, W().i(9100).s(0).s(420).s(432).i(kMe).Bytes(), [](LivingMapTest& t) {
                        ASSERT_EQ(t.screen().itemMaps.size(), 2u);
                        EXPECT_EQ(t.screen().itemMaps.back()->playerId, kMe);
                        EXPECT_EQ(t.screen().itemMaps.back()->xEnd, 420);
                    }});
    rows.push_back({"ADD_ITEM_MAP repeated replaces", -81, W().i(kItem).s(0).s(420).s(432).i(kMe).Bytes(), [](LivingMapTest& t) {
                        ASSERT_EQ(t.screen().itemMaps.size(), 1u);
                        EXPECT_EQ(t.screen().itemMaps.front()->xEnd, 420);
                    }});
    rows.push_back({"REMOVE_ITEM_MAP", -80, W().i(kItem).Bytes(), [](LivingMapTest& t) { EXPECT_TRUE(t.screen().itemMaps.empty()); }});
    rows.push_back({"PICK_ITEM", -79, W().i(kItem).i(5).Bytes(), [](LivingMapTest& t) {
                        EXPECT_FALSE(Player::me->itemFocus);
                        EXPECT_EQ(t.screen().itemMaps.front()->xEnd, Player::me->x);
                    }});
    rows.push_back({"OTHER_PICK_ITEM", -77, W().i(kOther).i(kItem).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.screen().itemMaps.front()->xEnd, t.other->x); }});
    // Combat.
    rows.push_back({"PLAYER_ATTACK a monster", -107, W().i(kOther).b(1).i(kMob).s(36).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.other->monsterFocus, t.Mob());
                        EXPECT_EQ(t.other->dir, 1);
                    }});
    rows.push_back({"PLAYER_ATTACK the own character", -107, W().i(kOther).b(0).i(kMe).s(36).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.other->playerFocus, Player::me); }});
    rows.push_back({"PLAYER_ATTACK kind 2 has no target", -107, W().i(kOther).b(2).s(36).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"MONSTER_HP hit", -106, W().i(kMob).l(30).l(150).boolean(true).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.Mob()->hp, 150);
                        EXPECT_TRUE(LivingMapTest::FlyTextShown(u"-30"));
                    }});
    rows.push_back({"MONSTER_HP miss", -106, W().i(kMob).l(0).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.Mob()->hp, 180);
                        EXPECT_TRUE(LivingMapTest::FlyTextShown(PlayerText::miss));
                    }});
    rows.push_back({"MONSTER_REVIVE", -105, W().i(kMob).b(2).l(700).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.Mob()->maxHp, 700);
                        EXPECT_EQ(t.Mob()->levelStatus, 2);
                        EXPECT_EQ(t.Mob()->status, MonsterStatus::MOVE);
                    }});
    rows.push_back({"MONSTER_HIT", -104, W().b(kMob).i(kOther).s(36).l(120).l(60).boolean(false).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.Mob()->hp, 120);
                        EXPECT_EQ(t.other->monsterFocus, t.Mob());
                        EXPECT_TRUE(LivingMapTest::FlyTextShown(u"-60"));
                    }});
    rows.push_back({"MONSTER_HIT miss", -104, W().b(kMob).i(kOther).s(36).l(120).l(0).Bytes(),
                    [](LivingMapTest&) { EXPECT_TRUE(LivingMapTest::FlyTextShown(PlayerText::miss)); }});
    rows.push_back({"MONSTER_ATTACK the own character", -101, W().i(kMob).b(0).i(kMe).l(25).Bytes(), [](LivingMapTest& t) {
                        ASSERT_EQ(t.Mob()->targets.size(), 1u);
                        EXPECT_EQ(t.Mob()->targets[0].second, 25);
                    }});
    rows.push_back({"MONSTER_ATTACK a missing monster", -101, W().i(kMob).b(1).i(4040).l(25).Bytes(),
                    [](LivingMapTest& t) { EXPECT_TRUE(t.Mob()->targets.empty()); }});
    rows.push_back({"MONSTER_DIE", -100, W().i(kMob).l(180).boolean(true).Bytes(), [](LivingMapTest& t) {
                        EXPECT_TRUE(t.Mob()->IsDead());
                        EXPECT_TRUE(LivingMapTest::FlyTextShown(u"-180"));
                    }});
    rows.push_back({"MONSTER_EFFECT", -99, W().i(kMob).s(1).l(2000).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.Mob()->effects.size(), 1u); }});
    rows.push_back({"ME_DIE", -98, W().s(400).s(432).Bytes(), [](LivingMapTest&) { EXPECT_TRUE(Player::me->isDie); }});
    rows.push_back({"REVIVE own", -96, W().i(kMe).s(410).s(400).l(99).l(88).Bytes(), [](LivingMapTest&) {
                        EXPECT_EQ(Player::me->hp, 99);
                        EXPECT_EQ(Player::me->mp, 88);
                        EXPECT_FALSE(Player::me->isDie);
                    }});
    rows.push_back({"PLAYER_HP other", -95, W().i(kOther).l(900).l(450).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.other->maxHp, 900);
                        EXPECT_EQ(t.other->hp, 450);
                    }});
    rows.push_back({"MONSTER_SKILL", -70, W().b(kMob).i(kOther).s(36).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.other->monsterFocus, t.Mob()); }});
    rows.push_back({"MONSTER_SKILL no monster", -70, W().b(-1).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"PLAYER_INJURE negative", -69, W().i(kOther).l(-5).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"PLAYER_INJURE", -69, W().i(kMe).l(40).boolean(true).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"PLAYER_HIT_BY", -68, W().i(kMe).i(kOther).s(36).l(40).boolean(false).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.other->playerFocus, Player::me); }});
    rows.push_back({"CHARGE_END", -67, W().i(kOther).Bytes(), [](LivingMapTest& t) { EXPECT_FALSE(t.other->isCharge); }});
    rows.push_back({"SOLO with the own character", -66, W().i(kMe).i(kOther).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.other->typePk, 1);
                        EXPECT_EQ(Player::me->typePk, 1);
                        EXPECT_EQ(Player::me->killId, kOther);
                    }});
    rows.push_back({"TYPE_PK", -65, W().i(kOther).b(2).Bytes(), [](LivingMapTest& t) { EXPECT_EQ(t.other->typePk, 2); }});
    rows.push_back({"TYPE_FLAG", -64, W().i(kOther).b(4).Bytes(), [](LivingMapTest& t) { EXPECT_EQ(t.other->typeFlag, 4); }});
    rows.push_back({"PLAYER_DIE", -45, W().i(kOther).s(500).s(432).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"BIG_MONSTER appears", -35, W().b(0).s(1).i(91).s(30).b(0).s(600).s(432).l(5000).l(5000).b(0).Bytes(),
                    [](LivingMapTest& t) { EXPECT_EQ(t.screen().FindBigMonster(), t.Mob(91)); }});
    rows.push_back({"BIG_MONSTER leaves", -35, W().b(1).i(kMob).Bytes(), [](LivingMapTest& t) { EXPECT_FALSE(t.Mob()); }});
    rows.push_back({"BIG_MONSTER area attack", -35, W().b(2).b(2).i(kMe).l(10).i(4040).l(10).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"BIG_MONSTER other sub", -35, W().b(9).Bytes(), [](LivingMapTest&) {}});
    rows.push_back({"MONSTER_SET_HP", -15, W().i(kMob).l(1000).l(900).Bytes(), [](LivingMapTest& t) {
                        EXPECT_EQ(t.Mob()->maxHp, 1000);
                        EXPECT_EQ(t.Mob()->hp, 900);
                    }});
    rows.push_back({"PET_MOVE a plain monster reads no more", -17, W().i(kMob).Bytes(), [](LivingMapTest&) {}});
    return rows;
}

TEST_F(LivingMapTest, EveryWellFormedMessageIsReadToItsEndAndApplied) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        EXPECT_EQ(Apply(row.command, row.payload), 0);
        row.check(*this);
    }
}

// A monster or item sent again replaces the old one under the own character's focus too.
TEST_F(LivingMapTest, AFocusedEntitySentAgainKeepsTheFocusOnTheNewOne) {
    const auto old = Mob();
    ASSERT_TRUE(old);
    Player::me->monsterFocus = old;
    EXPECT_EQ(Apply(-120, W().b(0).s(1).i(kMob).s(4).b(1).s(300).s(432).l(90).l(60).b(0).Bytes()), 0);
    EXPECT_NE(Player::me->monsterFocus, old);
    EXPECT_EQ(Player::me->monsterFocus, Mob());

    Player::me->monsterFocus = nullptr;
    const auto item = screen().itemMaps.front();
    Player::me->itemFocus = item;
    EXPECT_EQ(Apply(-81, W().i(kItem).s(0).s(420).s(432).i(kMe).Bytes()), 0);
    ASSERT_EQ(screen().itemMaps.size(), 1u);
    EXPECT_NE(Player::me->itemFocus, item);
    EXPECT_EQ(Player::me->itemFocus, screen().itemMaps.front());
}

TEST_F(LivingMapTest, TruncatedMessagesFailInsideTheGuard) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        for (const auto& cut : wire::Truncations(row.payload)) Apply(row.command, cut);
    }
    SUCCEED();
}

TEST_F(LivingMapTest, MessagesAboutEntitiesNotOnTheMapChangeNothing) {
    const Row rows[] = {
        {"REMOVE_MONSTER", -119, W().i(4040).Bytes(), {}},
        {"REMOVE_PLAYER", -116, W().i(4040).Bytes(), {}},
        {"PLAYER_LEVEL", -60, W().i(4040).s(3).Bytes(), {}},
        {"MONSTER_HP", -106, W().i(4040).l(5).l(1).boolean(false).Bytes(), {}},
        {"MONSTER_DIE", -100, W().i(4040).l(5).boolean(false).Bytes(), {}},
        {"PLAYER_INJURE", -69, W().i(4040).l(5).boolean(false).Bytes(), {}},
        {"SOLO with a missing opponent", -66, W().i(kMe).i(4040).Bytes(), {}},
        {"REMOVE_NPC", -47, W().b(99).Bytes(), {}},
        {"PICK_ITEM", -79, W().i(4040).i(100).Bytes(), {}},
        {"TYPE_PK", -65, W().i(4040).b(1).Bytes(), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        const auto xu = Player::me->xu;
        const auto hp = Player::me->hp;
        Apply(row.command, row.payload);
        EXPECT_EQ(screen().monsters.size(), 2u);
        EXPECT_EQ(screen().players.size(), 1u);
        EXPECT_EQ(screen().npcs.size(), 1u);
        EXPECT_EQ(screen().itemMaps.size(), 1u);
        EXPECT_EQ(Player::me->xu, xu);
        EXPECT_EQ(Player::me->hp, hp);
        EXPECT_EQ(Player::me->typePk, 0);
        EXPECT_EQ(other->typePk, 0);
    }
}

// Coins and diamonds picked up add to the own character's and stop at the ends of their ranges.
TEST_F(LivingMapTest, PickedCoinsAndDiamondsAddUpAndStopAtTheEnds) {
    struct Case {
        const char* what;
        int type;
        int64_t xu;
        int diamond;
        int amount;
        int64_t xuAfter;
        int diamondAfter;
    };
    const Case cases[] = {
        {"coins", Item::TYPE_YEN, 1000, 7, 5, 1005, 7},
        {"coins past the largest amount", Item::TYPE_YEN, INT64_MAX - 2, 7, INT32_MAX, INT64_MAX, 7},
        {"coins taken below the smallest", Item::TYPE_YEN, INT64_MIN + 2, 7, INT32_MIN, INT64_MIN, 7},
        {"diamonds", Item::TYPE_DIAMOND, 1000, 7, 5, 1000, 12},
        {"diamonds past the largest amount", Item::TYPE_DIAMOND, 1000, INT32_MAX - 2, INT32_MAX, 1000, INT32_MAX},
        {"diamonds taken below the smallest", Item::TYPE_DIAMOND, 1000, INT32_MIN + 2, INT32_MIN, 1000, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto coin = std::make_shared<ItemTemplate>();
        coin->type = c.type;
        screen().itemMaps.front()->template_ = coin;
        Player::me->xu = c.xu;
        Player::me->diamond = c.diamond;
        EXPECT_EQ(Apply(-79, W().i(kItem).i(c.amount).Bytes()), 0);
        EXPECT_EQ(Player::me->xu, c.xuAfter);
        EXPECT_EQ(Player::me->diamond, c.diamondAfter);
    }
}

TEST_F(LivingMapTest, TheVictimTakesItsDamageWhenItsAttackerHasLeft) {
    const int64_t before = Player::me->hp;
    EXPECT_EQ(Apply(-68, W().i(kMe).i(4040).s(36).l(40).boolean(false).Bytes()), 0);
    EXPECT_LT(Player::me->hp, before);
}

TEST_F(LivingMapTest, ARepeatedArrivalReplacesTheArrivingSpaceship) {
    Apply(-117, world::OtherPlayerInfo(3004, u"Gấu", 10));
    Apply(-117, world::OtherPlayerInfo(3004, u"Gấu", 10));
    EXPECT_EQ(std::count_if(screen().spaceships.begin(), screen().spaceships.end(),
                            [](const auto& s) { return s->player && s->player->id == 3004; }),
              1);
}

}  // namespace
