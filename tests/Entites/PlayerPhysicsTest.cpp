// Walking, jumping, falling, flying and landing on the small tile map, tick by tick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controllers/Controller.h"
#include "Controllers/GameServiceWorld.h"
#include "Effects/EffectLoop.h"
#include "Effects/EffectManager.h"
#include "Effects/EffectTime.h"
#include "Effects/EffectTimeTemplate.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Frames/Mount.h"
#include "Frames/MountTemplate.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/StaticObj.h"
#include "IOs/MyReader.h"
#include "Commons/Utf8.h"
#include "Networks/Message.h"
#include "Networks/Session.h"
#include "Services/Service.h"
#include "Models/Map.h"
#include "Models/MovePoint.h"
#include "WorldFixture.h"
#include "TableFill.h"

namespace {

// One run of the table test. The length of trace sets the number of ticks, and keys may be
// shorter: on the ticks after its end no key is held.
struct Scenario {
    const char* name;
    // True runs the fixture's own character, which obeys the keys; false makes a fresh character
    // for the run.
    bool own;
    int x, y, dir;
    std::u16string status;
    int vx;
    // Keys held on each tick: any of 'L', 'R', 'U'.
    std::vector<std::string> keys;
    // After each tick: "x,y,status".
    std::vector<std::string> trace;
};

// Joins position and status into one string, so that a failed tick shows all three values
// together.
std::string State(const Player& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + Utf8::Encode(p.status);
}

class PlayerPhysicsTest : public WorldFixture {};

TEST_F(PlayerPhysicsTest, ScenariosGiveTheirPerTickPositions) {
    // The numbers can be followed by hand. In the first fall vy grows 1, 2, 3 up to 12, which
    // gives 201, 203, 206 and, after twelve ticks, 200 + 78 = 278. Then 12 are added per tick up
    // to 350, and the next step, 362, is cut to the floor at 360. In the slide the speed drops 7,
    // 6, 5 down to 1, so the character goes from 116 to 116 + 28 = 144.
    const std::vector<Scenario> scenarios = {
        {"fall from rest speeds up by one to 12 and lands on the floor's top row",
         true, 100, 200, 1, PlayerStatus::FALL, 0, {},
         {"100,201,fall", "100,203,fall", "100,206,fall", "100,210,fall", "100,215,fall", "100,221,fall",
          "100,228,fall", "100,236,fall", "100,245,fall", "100,255,fall", "100,266,fall", "100,278,fall",
          "100,290,fall", "100,302,fall", "100,314,fall", "100,326,fall", "100,338,fall", "100,350,fall",
          "100,360,stand", "100,360,stand"}},
        {"jump facing left: up held keeps -8, release gives -6 -4 -2 0 then a fall back down",
         true, 100, 360, -1, PlayerStatus::STAND, 0, {"U", "U", "U"},
         {"98,352,jump", "96,344,jump", "94,336,jump", "92,328,jump", "90,322,jump", "88,318,jump",
          "86,316,fall", "86,317,fall", "86,319,fall", "86,322,fall", "86,326,fall", "86,331,fall",
          "86,337,fall", "86,344,fall", "86,352,fall", "86,360,stand"}},
        {"jumping under the ceiling block: the head meets it and the fall starts",
         true, 250, 360, 1, PlayerStatus::STAND, 0, {"U", "U", "U", "U", "U", "U", "U", "U", "U", "U"},
         // Rising 8 a frame with up held; the body meets the block's side and snaps left of it, the
         // head is in the block: fall with the feet on a tile line. Up held in the fall jumps, the
         // probe above turns vy to 1 and then 0: one pixel down a frame until up is released.
         {"252,352,jump", "254,344,jump", "256,336,jump", "258,328,jump", "260,320,jump", "262,312,jump",
          "255,288,fall", "255,289,fall", "255,290,fall", "255,291,fall", "255,292,fall", "255,294,fall",
          "255,297,fall", "255,301,fall", "255,306,fall", "255,312,fall"}},
        {"walking right into the wall column stops against it",
         true, 440, 360, 1, PlayerStatus::STAND, 0, {"R", "R", "R", "R", "R"},
         {"448,360,run", "456,360,run", "464,360,run", "471,360,stand", "471,360,stand"}},
        {"releasing the side key slides seven more frames, then stands",
         true, 100, 360, 1, PlayerStatus::STAND, 0, {"R", "R"},
         {"108,360,run", "116,360,run", "123,360,run", "129,360,run", "134,360,run", "138,360,run",
          "141,360,run", "143,360,run", "144,360,run", "144,360,stand"}},
        {"turning: a side key against the facing only turns",
         true, 100, 360, 1, PlayerStatus::STAND, 0, {"L", "L"},
         {"100,360,stand", "92,360,run"}},
        {"side key in a fall takes off; flying holds speed + 1, then slows by one and falls",
         true, 100, 200, 1, PlayerStatus::FALL, 0, {"R", "R", "R"},
         {"108,200,fly", "117,200,fly", "126,200,fly", "134,200,fly", "141,200,fly", "147,200,fly",
          "152,200,fly", "156,200,fly", "159,200,fly", "161,200,fly", "162,200,fly", "162,200,fall",
          "162,206,fall"}},
        {"another character keeps its speed: no friction without a move point",
         false, 100, 360, 1, PlayerStatus::RUN, 8, {},
         {"108,360,run", "116,360,run"}},
        {"the own character at the map's right band is pushed back to 50 pixels from the side",
         true, 834, 360, 1, PlayerStatus::STAND, 0, {},
         {"814,360,stand"}},
        {"near the left exit the own character walks into it and the map change stops it",
         true, 44, 360, -1, PlayerStatus::STAND, 0, {"L", "L", "L", "L", "L", "L"},
         {"36,360,run", "28,360,run", "20,360,run", "20,360,run", "20,360,run"}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // The own character is shared by the scenarios, so position, facing, status, speed and hit
        // points are all set anew below.
        auto p = s.own ? me : std::make_shared<Player>();
        p->x = s.x;
        p->y = s.y;
        p->dir = s.dir;
        p->status = s.status;
        // Hit points must be above zero, because an update at zero turns the character dead
        // instead of moving it.
        p->hp = p->maxHp = 100;
        p->vx = s.vx;
        p->vy = 0;
        // The start counts as already reported to the server, so it is not taken for a change of
        // position.
        p->xSend = p->x;
        p->ySend = p->y;
        // These flags are static, and reaching a map exit sets them. Left on, they would stop the
        // next scenario from moving.
        Player::isChangingMap = false;
        Player::isLockKey = false;
        for (size_t t = 0; t < s.trace.size(); ++t) {
            // Ticks beyond the key list hold nothing, which is how the slides and falls after a
            // release are produced.
            const std::string keys = t < s.keys.size() ? s.keys[t] : "";
            Player::isMoveLeft = keys.find('L') != std::string::npos;
            Player::isMoveRight = keys.find('R') != std::string::npos;
            Player::isMoveUp = keys.find('U') != std::string::npos;
            p->Update();
            EXPECT_EQ(State(*p), s.trace[t]) << "tick " << t + 1;
        }
        // The key flags are static as well and would steer the characters of later tests.
        Player::isMoveLeft = Player::isMoveRight = Player::isMoveUp = false;
    }
}

// The argument shifts the probe in pixels, so one position can be tested against its neighbours
// without moving the character.
TEST_F(PlayerPhysicsTest, WallProbesCountPixelsOutsideTheGridAsOpen) {
    me->x = 100;
    me->y = kFloorY;
    // Feet at kFloorY stand in the floor's top row. Shifted up by one they are in the open, and
    // one pixel higher it is the other way round: free at 0, floor at +1.
    EXPECT_TRUE(me->IsWallBottom());
    EXPECT_FALSE(me->IsWallBottom(-1));
    me->y = kFloorY - 1;
    EXPECT_FALSE(me->IsWallBottom());
    EXPECT_TRUE(me->IsWallBottom(1));
    // Far below the last row of tiles both probes must answer "no wall" and not read beyond the
    // grid.
    me->y = Map::height + 200;
    EXPECT_FALSE(me->IsWallBottom());
    EXPECT_FALSE(me->IsWallMid());
    // The body against the wall column: the shifted probe reaches one pixel beyond the box.
    me->x = 470;
    me->y = kFloorY;
    EXPECT_FALSE(me->IsWallMid());
    EXPECT_TRUE(me->IsWallMid(1));
    EXPECT_FALSE(me->IsWallMid(0) && !me->IsWallMid(1));
    // The first argument is the direction, the second the distance: one pixel to the left is free,
    // one to the right meets the wall column.
    EXPECT_TRUE(me->IsCanMove(-1, 1));
    EXPECT_FALSE(me->IsCanMove(1, 1));
}

// Covers both ways MoveTo can go: 250 pixels leave a move point to walk to and the position
// untouched, while 301 pixels place the character at the target at once.
TEST_F(PlayerPhysicsTest, MoveToWalksNearTargetsAndJumpsToFarOnes) {
    auto other = std::make_shared<Player>();
    other->x = 100;
    other->y = kFloorY;
    other->MoveTo(350, kFloorY);
    ASSERT_TRUE(other->currentMovePoint);
    EXPECT_EQ(other->currentMovePoint->xEnd, 350);
    EXPECT_EQ(other->x, 100);
    // The old point is removed, so that the check after the next call shows that a jump creates
    // none.
    other->currentMovePoint.reset();
    other->MoveTo(401, 200);
    EXPECT_FALSE(other->currentMovePoint);
    EXPECT_EQ(other->x, 401);
    EXPECT_EQ(other->y, 200);
    // The status after a jump follows from the ground at the target: open air at y 200 gives a
    // fall, the floor gives standing.
    EXPECT_EQ(other->status, PlayerStatus::FALL);
    other->MoveTo(100, kFloorY);
    EXPECT_EQ(other->status, PlayerStatus::STAND);
}

TEST_F(PlayerPhysicsTest, MovePointIsWalkedToAndArrivalSnaps) {
    auto other = std::make_shared<Player>();
    other->x = 100;
    other->y = kFloorY;
    other->hp = other->maxHp = 100;
    other->status = PlayerStatus::STAND;
    other->MoveTo(200, kFloorY);
    std::vector<int> xs;
    // The limit of 20 makes a walk that does not arrive fail instead of looping forever; this one
    // needs 12 ticks. From 188 the last 12 pixels are within the 16, so the character lands on
    // (188 + 200) / 2 = 194 and the point is dropped there.
    for (int t = 0; t < 20 && other->currentMovePoint; ++t) {
        other->Update();
        xs.push_back(other->x);
    }
    EXPECT_FALSE(other->currentMovePoint);
    // Runs at 8 a frame until within 16 pixels, then lands half way to the target.
    EXPECT_EQ(xs, (std::vector<int>{108, 116, 124, 132, 140, 148, 156, 164, 172, 180, 188, 194}));
    EXPECT_EQ(other->status, PlayerStatus::STAND);
    EXPECT_EQ(other->y, kFloorY);
}

TEST_F(PlayerPhysicsTest, TheFlightTrailComesEveryFifteenthTickAndNeverUnderAShownMount) {
    struct Case {
        int tick;
        int dir;
        bool mountShown;
        bool trail;
    };
    // Ticks 15 and 30 are multiples of 15 and bring a trail, tick 16 does not. The last case
    // repeats tick 15 with a shown mount, so the missing trail is due to the mount.
    for (const Case c : {Case{15, 1, false, true}, Case{30, -1, false, true}, Case{16, 1, false, false},
                         Case{15, 1, true, false}}) {
        SCOPED_TRACE(c.tick);
        auto other = std::make_shared<Player>();
        other->x = 300;
        other->y = 200;
        other->dir = c.dir;
        other->vx = 5 * c.dir;
        other->status = PlayerStatus::FLY;
        if (c.mountShown) {
            other->mount = std::make_shared<Mount>();
            other->mount->template_ = std::make_shared<MountTemplate>();
            // Both flags are set, so the mount counts as started and as visible.
            other->mount->isStart = other->mount->isShow = true;
        }
        // The trail is timed by the global tick, so it is set before the call and put back to 0 at
        // the end of the test.
        GameCanvas::gameTick = c.tick;
        other->UpdateFly();
        ASSERT_EQ(other->effects.size(), c.trail ? 1u : 0u);
        // Without a trail the effect list is empty and there is nothing more to look at.
        if (!c.trail) continue;
        auto trail = std::dynamic_pointer_cast<EffectLoop>(other->effects[0]);
        ASSERT_TRUE(trail && trail->effectImage);
        EXPECT_EQ(trail->effectImage->icons, (std::vector<int>{2908, 2909}));
        EXPECT_EQ(trail->effectImage->delay, 30);
        EXPECT_EQ(trail->countLoop, 1);
        // With the default box of 66 by 96 this means dx = -66 and dy = 64. The offsets are the
        // same for both directions; what changes with the facing is the transform.
        EXPECT_EQ(trail->dx, -other->w);
        EXPECT_EQ(trail->dy, 2 * other->h / 3);
        EXPECT_EQ(trail->anchor, StaticObj::VCENTER_HCENTER);
        EXPECT_EQ(trail->transform, c.dir == -1 ? 2 : 0);
    }
    GameCanvas::gameTick = 0;
}

TEST_F(PlayerPhysicsTest, LockedOwnCharacterIgnoresInputAndDropsItsMovePoint) {
    me->x = 100;
    me->y = kFloorY;
    me->status = PlayerStatus::STAND;
    // A waiting point and a held key are both present, so the lock has to hold back both sources
    // of movement.
    me->currentMovePoint = std::make_shared<MovePoint>(300, kFloorY);
    me->isLockMove = true;
    Player::isMoveRight = true;
    me->UpdateMove();
    EXPECT_EQ(me->status, PlayerStatus::STAND);
    // A stun locks it through whole updates: the point it would walk to is dropped and it stays put.
    auto stun = std::make_shared<EffectTimeTemplate>();
    stun->id = 7;
    stun->isStun = true;
    // The effect is created from the id alone, so its template is registered under that id first.
    fill::EffectTemplate(stun->id, stun);
    // The stun lasts 5000 ms, far longer than the five updates below.
    me->effects.push_back(std::make_shared<EffectTime>(me.get(), stun->id, 5000));
    for (int t = 0; t < 5; ++t) me->Update();
    EXPECT_TRUE(me->isLockMove);
    EXPECT_FALSE(me->currentMovePoint);
    EXPECT_EQ(me->x, 100);
    EXPECT_EQ(me->y, kFloorY);
    EXPECT_EQ(me->status, PlayerStatus::STAND);
    Player::isMoveRight = false;
    // The effect holds a raw pointer to the character, so it is dropped here and does not stay on
    // the fixture's player.
    me->effects.clear();
    EffectManager::ResetForTests();
}

}  // namespace

namespace {

// The positions the own character sends, read from an unconnected session's send queue.
class PositionReportTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A session without a connection keeps its messages in the send queue, where Sent can read
        // them.
        Service::session = std::make_shared<Session>(nullptr);
        Service::world = std::make_shared<GameServiceWorld>();
    }
    // The service pointers are static, so they are cleared before the world they work with is
    // taken down.
    void TearDown() override {
        Service::Reset();
        WorldFixture::TearDown();
    }
    // Reads the queue without emptying it, so a later call in the same test returns the earlier
    // reports as well.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& m : Service::session->PendingSends()) {
            // Only position messages count; others, such as a map change, may stand in the same
            // queue.
            if (m->id != -114) continue;
            MyReader reader(m->GetData());
            // The payload holds x and then y as shorts, and the reads must keep that order.
            const int x = reader.ReadShort();
            const int y = reader.ReadShort();
            out.push_back(std::to_string(x) + "," + std::to_string(y));
        }
        return out;
    }
};

TEST_F(PositionReportTest, ALandingAndAStopAreReportedOnceAndAirTravelByItsSteps) {
    me->x = 100;
    me->y = 200;
    // The start is marked as sent, so the first report can come only from the landing.
    me->xSend = 100;
    me->ySend = 200;
    // The fall from 200 to 360 takes 19 ticks. The remaining ones are spent standing and must not
    // repeat the report.
    for (int t = 0; t < 25; ++t) me->Update();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"100,360"}));

    // Walking right for a while: the start, the stop, and a report every 70 pixels on the way.
    Player::isMoveRight = true;
    // Twelve ticks at 8 pixels lead from 100 to 196, and the slide after the release adds 28,
    // which gives 224. The ninth tick reaches 172, the first place at least 70 pixels from the
    // last report. From there to 224 it is 52, too short for another travel report, so the last
    // entry is the stop.
    for (int t = 0; t < 12; ++t) me->Update();
    Player::isMoveRight = false;
    for (int t = 0; t < 12; ++t) me->Update();
    // The run starts where the landing was reported; 72 pixels on, the travel report; then the stop.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"100,360", "172,360", "224,360"}));
}

TEST_F(PositionReportTest, APositionGoesOnlyWhenItChangedAndNothingHoldsItBack) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool sent;
    };
    // Every case starts from a position that differs from the one last sent and changes one thing.
    // One changed coordinate is enough for a report, and y must be above 0: at 0 nothing goes out,
    // at 1 it does.
    const Case cases[] = {
        {"a new position", [] {}, true},
        {"the position last sent", [this] { me->xSend = me->x; me->ySend = me->y; }, false},
        {"only x changed", [this] { me->ySend = me->y; }, true},
        {"inside a capsule", [this] { me->isSpaceship = true; }, false},
        {"at the top edge", [this] { me->y = 0; }, false},
        {"above the map", [this] { me->y = -5; }, false},
        {"one pixel below the top", [this] { me->y = 1; }, true},
        {"while messages wait", [] { Controller::isStopReadMessage = true; }, false},
        {"while changing map", [] { Player::isChangingMap = true; }, false},
        {"without an own character", [] { Player::me.reset(); }, false},
    };
    for (const Case& c : cases) {
        // Closing empties the send queue, so that Sent shows the reports of the current case
        // alone.
        Service::session->Close();
        // The last case clears the static pointer; the fixture's own pointer still holds the
        // character and restores it.
        Player::me = me;
        me->x = 150;
        me->y = 300;
        me->xSend = 10;
        me->ySend = 20;
        // Runs after the defaults, so that a case can override them.
        c.arrange();
        // Copied after the arrangement and before the calls, because a successful report changes
        // xSend and ySend.
        const int x = me->x, y = me->y, xSend = me->xSend, ySend = me->ySend;
        Service::PlayerMove();
        Service::PlayerMove();  // the same position again: at most one report
        const auto sent = Sent();
        if (c.sent) {
            EXPECT_EQ(sent, std::vector<std::string>{std::to_string(x) + "," + std::to_string(y)}) << c.name;
            EXPECT_EQ(me->xSend, x) << c.name;
            EXPECT_EQ(me->ySend, y) << c.name;
        } else {
            EXPECT_TRUE(sent.empty()) << c.name;
            // A report that was held back must leave the last sent position alone; otherwise the
            // server would miss the move once the obstacle is gone.
            EXPECT_EQ(me->xSend, xSend) << c.name;
            EXPECT_EQ(me->ySend, ySend) << c.name;
        }
        // The flags are put back after the checks, since the next case expects a character that is
        // free to report.
        me->isSpaceship = false;
        Controller::isStopReadMessage = false;
        Player::isChangingMap = false;
    }
    Player::me = me;
}

TEST_F(PositionReportTest, NothingIsSentWhileChangingMap) {
    me->x = 100;
    me->y = 200;
    // The same 25 ticks as in the landing test, so the character does land, and the flag alone
    // keeps the report away.
    Player::isChangingMap = true;
    for (int t = 0; t < 25; ++t) me->Update();
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
