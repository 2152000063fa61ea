// The character's status machine, death and revival, body size, levels and small operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <mutex>

#include "Controllers/GameServiceWorld.h"
#include "Effects/EffectManager.h"
#include "Effects/EffectTime.h"
#include "Engine/Clock.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Frames/Frame.h"
#include "Frames/FrameTemplate.h"
#include "Items/Item.h"
#include "Models/LevelManager.h"
#include "Models/Map.h"
#include "Models/Waypoint.h"
#include "Dialogs/InfoDlg.h"
#include "Networks/Message.h"
#include "Networks/Session.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "WorldFixture.h"
#include "TableFill.h"

namespace {

// Tests of single operations on a character. Many call one step method directly, which lets them
// set the counters by hand and follow the result tick by tick.
class PlayerStatusTest : public WorldFixture {
protected:
    // Gives head and body different injure values, so a test can tell which template an icon came
    // from. The two stand icons and two dead icons are the frames between which the breathing
    // alternates.
    static std::shared_ptr<Frame> FrameWith(int injure, int height = 96) {
        auto t = std::make_shared<FrameTemplate>();
        t->injure = injure;
        t->stand = {10, 11};
        t->dead = {20, 21};
        t->height = height;
        auto f = std::make_shared<Frame>();
        f->template_ = t;
        return f;
    }
    // Replaces the level table by one with the given power thresholds; a level's id is its
    // position in the list.
    static void SetLevels(const std::vector<int64_t>& powers) {
        std::vector<Level> levels;
        for (size_t i = 0; i < powers.size(); ++i) levels.push_back(Level{static_cast<int>(i), u"", powers[i]});
        LevelManager::instance().SetLevels(1, levels);
    }
};

TEST_F(PlayerStatusTest, ConstructionGivesAFallingCharacterOfTheDefaultBox) {
    Player p;
    EXPECT_EQ(p.status, PlayerStatus::FALL);
    EXPECT_EQ(p.speed, 8);
    EXPECT_EQ(p.w, 66);
    EXPECT_EQ(p.h, 96);
    EXPECT_EQ(p.dir, 1);
    EXPECT_EQ(p.gender, -1);
    EXPECT_TRUE(p.isCanFly);
    EXPECT_TRUE(p.chatInfo);
    EXPECT_TRUE(Player::isSelectMonster && Player::isSelectNpc && Player::isSelectPlayer && Player::isSelectItemMap);
    EXPECT_FALSE(Player::isSelectEnemy);
    // The paint tests show icon 74 for typeFlag 3, which is entry 2 here: the flag value counts
    // from 1. A value of 9 would be entry 8, one past the last of the eight.
    EXPECT_EQ(Player::imgsFlag, (std::array<int, 8>{805, 73, 74, 75, 76, 802, 803, 804}));
}

TEST_F(PlayerStatusTest, SetStatusResetsCountersOnlyOnAChange) {
    Player p;
    // A new character is falling, so this first call is a change; the counters are filled only
    // afterwards.
    p.SetStatus(PlayerStatus::STAND);
    p.frameTick = 7;
    p.frameIndex = 3;
    // Setting the same status again must not restart a running animation. The change to RUN below
    // sets both counters to 0, so the new animation begins at its start.
    p.SetStatus(PlayerStatus::STAND);
    EXPECT_EQ(p.frameTick, 7);
    EXPECT_EQ(p.frameIndex, 3);
    p.SetStatus(PlayerStatus::RUN);
    EXPECT_EQ(p.frameTick, 0);
    EXPECT_EQ(p.frameIndex, 0);
}

TEST_F(PlayerStatusTest, InitBodyChoosesTheBoxByTheBodyHeight) {
    struct Case {
        int height;
        int w, h, dx, dy;
    };
    // The limit is a body height of 150: at 150 the box becomes 90 by 150 with an offset of 10,
    // -10, and at 149 it stays 66 by 96 without one.
    for (const Case c : {Case{150, 90, 150, 10, -10}, Case{149, 66, 96, 0, 0}}) {
        Player p;
        p.body = FrameWith(1, c.height);
        p.InitBody();
        EXPECT_EQ(p.w, c.w) << c.height;
        EXPECT_EQ(p.h, c.h) << c.height;
        EXPECT_EQ(p.dx, c.dx) << c.height;
        EXPECT_EQ(p.dy, c.dy) << c.height;
    }
    Player bare;
    // The width is spoiled first, so that 66 afterwards shows that InitBody sets the default box
    // even without a body.
    bare.w = 1;
    bare.InitBody();
    EXPECT_EQ(bare.w, 66);
}

TEST_F(PlayerStatusTest, AnotherCharacterAtZeroHitPointsDiesWhereItStands) {
    auto other = std::make_shared<Player>();
    other->x = 300;
    other->y = kFloorY;
    other->status = PlayerStatus::STAND;
    other->hp = 0;
    // One update is enough: another character goes straight to DEAD, without the START_DEAD flight
    // that the own character makes below.
    other->Update();
    EXPECT_EQ(other->status, PlayerStatus::DEAD);
    EXPECT_EQ(other->x, 300);
    EXPECT_EQ(other->y, kFloorY);
}

TEST_F(PlayerStatusTest, TheOwnDyingCharacterTravelsToTheServersPoint) {
    me->x = 100;
    me->y = kFloorY;
    me->hp = 50;
    // Hit points drop to 0 and movement is locked at once, while the status leads through
    // UpdateStartDead to the point given by the server.
    me->StartDie(200, kFloorY);
    EXPECT_EQ(me->status, PlayerStatus::START_DEAD);
    EXPECT_EQ(me->hp, 0);
    EXPECT_TRUE(me->isLockMove);
    // Jumps up 9, 8, ... pixels while drifting a quarter of the way each frame.
    me->UpdateStartDead();
    // A quarter of the 100 pixels to the target is 25, so x is 125.
    EXPECT_EQ(me->x, 125);
    EXPECT_EQ(me->y, kFloorY - 9);
    me->UpdateStartDead();
    // After 9 pixels in the first frame come 8 in the second, 17 in total.
    EXPECT_EQ(me->y, kFloorY - 17);
    // The limit of 40 frames makes a flight that does not end show up as a failed status check. At
    // the end the character must stand exactly on the server's point.
    for (int i = 0; i < 40 && me->status != PlayerStatus::DEAD; ++i) me->UpdateStartDead();
    EXPECT_EQ(me->status, PlayerStatus::DEAD);
    EXPECT_EQ(me->x, 200);
    EXPECT_EQ(me->y, kFloorY);
    // The maxima are set first because revival fills hp and mp from them. The character comes back
    // falling and finds the ground by itself.
    me->maxHp = 500;
    me->maxMp = 70;
    me->LiveFromDead();
    EXPECT_EQ(me->hp, 500);
    EXPECT_EQ(me->mp, 70);
    EXPECT_EQ(me->status, PlayerStatus::FALL);
}

TEST_F(PlayerStatusTest, StandingAndDeadBreatheThroughTheirTwoFrames) {
    Player p;
    p.head = FrameWith(1);
    p.body = FrameWith(2);
    p.status = PlayerStatus::STAND;
    std::vector<int> icons;
    for (int i = 0; i < 32; ++i) {
        p.UpdateStand();
        icons.push_back(p.body->icon);
    }
    // frameTick 1..30 then 0, 1: index 1 while frameTick mod 15 > 4.
    std::vector<int> expected;
    for (int t = 1; t <= 32; ++t) {
        // The tick after 30 is 0 again, so t = 31 gives 0 and t = 32 gives 1. Ticks 5 to 14 show
        // icon 11, tick 15 has remainder 0 and shows 10, and from 20 to 29 it is 11 again.
        const int tick = t <= 30 ? t : t - 31;
        expected.push_back(tick % 15 > 4 ? 11 : 10);
    }
    EXPECT_EQ(icons, expected);
    // The update first raises the tick to 5, the first value with remainder above 4, so the second
    // dead icon, 21, appears.
    p.frameTick = 4;
    p.UpdateDead();
    EXPECT_EQ(p.head->icon, 21);
}

TEST_F(PlayerStatusTest, APoseShowsOnTheHeadAndTheBodyAndAMissingOneKeepsTheIcon) {
    // Head icons are the body's minus 100; each frame starts at icon 5 (head) or 105 (body).
    auto frame = [](int base) {
        auto t = std::make_shared<FrameTemplate>();
        t->jump = base + 1;
        t->fly = base + 2;
        t->run = {base + 10, base + 11, base + 12};
        // Attack poses are looked up by key and not by position: 7 is present, 8 is missing.
        t->action = {{7, base + 70}};
        auto f = std::make_shared<Frame>();
        f->template_ = t;
        f->icon = base + 5;
        return f;
    };
    struct Case {
        const char* name;
        std::function<void(Player&)> show;
        int head, body;
    };
    // A pose is named by a pointer to a template member, so one call reads the matching icon from
    // the head's and from the body's own template. Run index 2 gives 0 + 12 and 100 + 12; index 3
    // is past the three entries and leaves 5 and 105.
    const Case cases[] = {
        {"single pose", [](Player& p) { p.ShowPose(&FrameTemplate::jump); }, 1, 101},
        {"another single pose", [](Player& p) { p.ShowPose(&FrameTemplate::fly); }, 2, 102},
        {"list pose in range", [](Player& p) { p.ShowPose(&FrameTemplate::run, 2); }, 12, 112},
        {"list too short", [](Player& p) { p.ShowPose(&FrameTemplate::run, 3); }, 5, 105},
        {"negative index", [](Player& p) { p.ShowPose(&FrameTemplate::run, -1); }, 5, 105},
        {"attack pose", [](Player& p) { p.ShowActionPose(7); }, 70, 170},
        {"missing attack pose", [](Player& p) { p.ShowActionPose(8); }, 5, 105},
    };
    for (const Case& c : cases) {
        // A new player for each case, so that icons 5 and 105 can only mean that nothing was
        // changed.
        Player p;
        p.head = frame(0);
        p.body = frame(100);
        c.show(p);
        EXPECT_EQ(p.head->icon, c.head) << c.name;
        EXPECT_EQ(p.body->icon, c.body) << c.name;
    }
    // A frame without its template keeps its icon; a missing frame is skipped.
    Player p;
    p.head = std::make_shared<Frame>();
    p.head->icon = 9;
    p.ShowPose(&FrameTemplate::jump);
    EXPECT_EQ(p.head->icon, 9);
    EXPECT_EQ(p.body, nullptr);
}

TEST_F(PlayerStatusTest, BlindCharacterShowsInjureFramesAndKeepsItsHurtCountdown) {
    auto blind = std::make_shared<EffectTimeTemplate>();
    blind->id = EffectTimeTemplate::ID_BLIND;
    fill::EffectTemplate(blind->id, blind);
    auto other = std::make_shared<Player>();
    // Above zero, or the update would end in death instead of the injure frames.
    other->hp = 10;
    other->x = 100;
    other->y = kFloorY;
    other->status = PlayerStatus::STAND;
    other->head = FrameWith(41);
    other->body = FrameWith(42);
    // The countdown must stand still while the character is blind, so it is still 5 after the
    // first update.
    other->timeInjure = 5;
    other->effects.push_back(std::make_shared<EffectTime>(other.get(), blind->id, 10'000));
    other->Update();
    EXPECT_TRUE(other->isBlind);
    EXPECT_EQ(other->timeInjure, 5);
    EXPECT_EQ(other->head->icon, 41);
    EXPECT_EQ(other->body->icon, 42);
    // Once the state has run out it leaves on the following update and the countdown goes on.
    engine::Clock::Advance(10'001);
    other->Update();
    EXPECT_EQ(other->timeInjure, 5);
    other->Update();
    EXPECT_FALSE(other->isBlind);
    EXPECT_EQ(other->timeInjure, 4);
}

TEST_F(PlayerStatusTest, WaypointsOfTheMiddleKindNeverStartAMapChange) {
    Service::session = std::make_shared<Session>(nullptr);
    Service::world = std::make_shared<GameServiceWorld>();
    Map::waypoints.clear();
    // The waypoint lies exactly where the character stands. GetWaypoint finds it, yet the update
    // neither starts a map change nor queues a message, because of its kind.
    Map::waypoints.push_back(std::make_shared<Waypoint>(300, kFloorY, Waypoint::TYPE_MIDDLE, u"mid"));
    me->x = 300;
    me->y = kFloorY;
    me->status = PlayerStatus::STAND;
    me->Update();
    EXPECT_FALSE(Player::isChangingMap);
    ASSERT_TRUE(me->GetWaypoint());

    EXPECT_TRUE(Service::session->PendingSends().empty());

    Map::waypoints.clear();
    Map::waypoints.push_back(std::make_shared<Waypoint>(300, kFloorY, Waypoint::TYPE_RIGHT, u"right"));
    // Makes the current position differ from the one last sent, so a position report is due before
    // the map change.
    me->xSend = me->ySend = 0;
    // Several updates on the same exit show that the change is requested once and not again on
    // each tick.
    for (int t = 0; t < 5; ++t) me->Update();
    EXPECT_TRUE(Player::isChangingMap);
    EXPECT_TRUE(Player::isLockKey);
    EXPECT_TRUE(InfoDlg::isShow);
    // The position, then the map change, each once however long the change takes.
    std::vector<int> commands;
    for (const auto& m : Service::session->PendingSends()) commands.push_back(m->id);
    // The order matters: the position, -114, stands in the queue before the map change, -113.
    EXPECT_EQ(commands, (std::vector<int>{-114, -113}));
    me->isSpaceship = true;
    EXPECT_FALSE(me->GetWaypoint());
    // This fixture has no teardown of its own, so the static service and the dialog are put back
    // by hand.
    Service::Reset();
    InfoDlg::Hide();
}

TEST_F(PlayerStatusTest, GetLevelFindsTheBandOfAPower) {
    struct Case {
        std::vector<int64_t> thresholds;
        int64_t power;
        int level;
    };
    // The level is the last index whose threshold is not above the power: 100 already reaches
    // level 1, 299 is still below 300. A power under the first threshold and an empty table both
    // give 0.
    const std::vector<Case> cases = {
        {{0, 100, 300}, 99, 0}, {{0, 100, 300}, 100, 1}, {{0, 100, 300}, 299, 1},
        {{0, 100, 300}, 5000, 2}, {{10, 100}, 5, 0}, {{}, 5, 0},
    };
    for (const Case& c : cases) {
        SetLevels(c.thresholds);
        EXPECT_EQ(Player::GetLevel(c.power), c.level) << c.power;
    }
}

TEST_F(PlayerStatusTest, PercentTextHasNoPercentSignAndGuardsTheLastLevel) {
    struct Case {
        std::vector<int64_t> thresholds;
        int level;
        int64_t power;
        std::u16string text;
    };
    // The share of the way from the level's threshold to the next one: 100 of 300 is 33.33, and 1
    // of 8 is 12.5 without closing zeros. The last level, a level of -1 and a band of width 0 have
    // nothing to divide by and give 0.00. In the cases at the ends of 64 bits the plain difference
    // of the values does not fit into a signed 64-bit number.
    const std::vector<Case> cases = {
        {{0, 300}, 0, 100, u"33.33"}, {{0, 300}, 0, 150, u"50"},     {{0, 300}, 0, 1, u"0.33"},
        {{0, 300}, 1, 400, u"0.00"},  {{0}, 0, 10, u"0.00"},         {{0, 300}, -1, 10, u"0.00"},
        {{0, 0, 5}, 0, 0, u"0.00"},   {{0, 8}, 0, 1, u"12.5"},
        // Thresholds and powers at the ends of 64 bits.
        {{INT64_MIN, INT64_MAX}, 0, INT64_MAX, u"100"}, {{1, INT64_MAX}, 0, INT64_MIN, u"-100"},
    };
    for (const Case& c : cases) {
        SetLevels(c.thresholds);
        me->level = c.level;
        me->power = c.power;
        EXPECT_EQ(me->GetStrPercentLevel(), c.text) << c.level << " " << c.power;
    }
}

TEST_F(PlayerStatusTest, BagIsFullOnlyWithoutAnEmptySlot) {
    Player p;
    // A bag with no slots at all has no empty one either, so it counts as full. A null entry is
    // what makes room.
    EXPECT_TRUE(p.IsBagFull());
    p.itemsBag = {std::make_shared<Item>(), std::make_shared<Item>()};
    EXPECT_TRUE(p.IsBagFull());
    p.itemsBag.push_back(nullptr);
    EXPECT_FALSE(p.IsBagFull());
}

TEST_F(PlayerStatusTest, FusionLocksInputUntilItCompletes) {
    me->SetFusion(3);
    EXPECT_TRUE(me->isFusion);
    EXPECT_TRUE(Player::isLockKey);
    EXPECT_EQ(me->tFusion, 0);
    me->FusionComplete();
    EXPECT_FALSE(me->isFusion);
    EXPECT_FALSE(Player::isLockKey);
    // Only the own character's fusion may lock the keys, as the lock is static and belongs to the
    // player at this machine.
    auto other = std::make_shared<Player>();
    other->SetFusion(1);
    EXPECT_FALSE(Player::isLockKey);
}

TEST_F(PlayerStatusTest, TheOwnCharactersFusionClosesThePanel) {
    ScreenManager& screens = *ScreenManager::instance;
    screens.panel = std::make_shared<Panel>(&screens);
    screens.panel->isShow = true;
    auto other = std::make_shared<Player>();
    // The fusion of another character must leave the open panel alone; the same call on the own
    // character then closes it.
    other->SetFusion(1);
    EXPECT_TRUE(screens.panel->isShow);
    me->SetFusion(3);
    EXPECT_FALSE(screens.panel->isShow);
}

}  // namespace
