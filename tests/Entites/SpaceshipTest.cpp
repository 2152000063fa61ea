/*
 * Flies arrival and departure capsules update by update and checks where the capsule, its
 * character and the shared flags stand at given ticks. A test launches a ship into the screen's
 * list, drives Update by hand and stops on a visible change: the hole flag, the height or the
 * ship's absence from that list. Painting is checked through the recorder, which tells pictures
 * apart by width. Some results are static fields of Spaceship, Player and Controller, so the
 * moment at which a test sets or reads them matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Controllers/Controller.h"
#include "Entites/PlayerStatus.h"
#include "Entites/Spaceship.h"
#include "WorldObjectFixture.h"

namespace {

// These widths must differ from each other and from the exhaust icons' 10 to 13 and 20 to 23, or a
// lookup by width would mix pictures up.
constexpr int kClosed = 60, kOpen = 61, kVipClosed = 70, kVipOpen = 71, kHole = 80;

class SpaceshipTest : public WorldObjectFixture {
protected:
    void SetUp() override {
        WorldObjectFixture::SetUp();
        // Twenty tiles wide; the floor's top is y = 720.
        SetFloorMap(20, 12, 10);
        // Runs before the assignments below, so that the test pictures replace whatever it puts
        // into the same fields.
        Spaceship::LoadImages();
        Spaceship::imagesSpaceship = {Picture(kClosed, 90), Picture(kOpen, 90)};
        Spaceship::imagesSpaceshipVip = {Picture(kVipClosed, 90), Picture(kVipOpen, 90)};
        Spaceship::imageHole = Picture(kHole, 30);
        for (int column = 0; column < 4; ++column) {
            // The width encodes row and column: a painted width of 20 is row 1, column 0.
            SetIcon(Spaceship::iconsFire[0][column], 10 + column, 10);
            SetIcon(Spaceship::iconsFire[1][column], 20 + column, 10);
        }
        Player::me->x = 300;
        Player::me->y = 5;
        // Both flags are static and outlive a test, so they are cleared here and again in
        // TearDown.
        Controller::isStopReadMessage = false;
        Player::isChangingMap = false;
    }
    void TearDown() override {
        Controller::isStopReadMessage = false;
        Player::isChangingMap = false;
        WorldObjectFixture::TearDown();
    }

    std::shared_ptr<Spaceship> Launch(const std::shared_ptr<Player>& player, int type) {
        // An arriving character starts on board; a departing one boards later, through Update.
        if (type == Spaceship::TYPE_ARRIVAL) player->isSpaceship = true;
        auto ship = std::make_shared<Spaceship>(player, type);
        // The screen's list and the test share ownership, so the ship can still be inspected after
        // it has left the list.
        screen().spaceships.push_back(ship);
        return ship;
    }

    std::shared_ptr<Player> Other(int id, int x, int y) {
        // The character is not put into screen().players; the arrival test depends on that to see
        // it join.
        auto other = std::make_shared<Player>();
        other->id = id;
        other->x = x;
        other->y = y;
        other->hp = 100;
        return other;
    }

    // Updates the capsule until it has touched the ground; the number of updates it took.
    static int UntilLanded(Spaceship& ship) {
        int n = 0;
        // The limit of 500 keeps a capsule that sets no hole from hanging the test; the assertions
        // after the call then fail instead.
        while (!ship.isPaintHole && n < 500) {
            ship.Update();
            ++n;
        }
        return n;
    }

    bool Removed(const std::shared_ptr<Spaceship>& ship) {
        for (const auto& s : screen().spaceships)
            if (s == ship) return false;
        return true;
    }
};

TEST_F(SpaceshipTest, ArrivalFallsFasterLandsShakesOnceReleasesAndRises) {
    auto ship = Launch(Player::me, Spaceship::TYPE_ARRIVAL);
    EXPECT_EQ(ship->y, 5);
    EXPECT_EQ(ship->y2, 720);
    std::vector<int> ys;
    for (int i = 0; i < 3; ++i) {
        ship->Update();
        ys.push_back(ship->y);
    }
    // The steps are 7, 9 and 11, so the fall gains 2 per update: 5 + 7 = 12, 12 + 9 = 21, 21 + 11
    // = 32.
    EXPECT_EQ(ys, (std::vector<int>{12, 21, 32}));
    EXPECT_EQ(Player::me->x, 300);
    // The passenger is carried 30 above the capsule's line: 32 - 30 = 2 here, and 720 - 30 = 690
    // on landing.
    EXPECT_EQ(Player::me->y, 2);
    EXPECT_EQ(Player::me->status, PlayerStatus::FALL);

    UntilLanded(*ship);
    EXPECT_EQ(ship->y, 720);
    EXPECT_EQ(Spaceship::tShock, 10);
    EXPECT_FALSE(Player::me->isSpaceship);
    EXPECT_EQ(Player::me->x, 300);
    EXPECT_EQ(Player::me->y, 690);

    // Landed tick 1 is done; the door opens on the 11th, the capsule rises on the 62nd.
    Spaceship::tShock = 0;
    int landedTick = 1;
    int doorOpens = 0;
    // Leaving 720 is the sign of the rise, so the loop ends with landedTick holding the first
    // rising update.
    while (ship->y == 720 && landedTick < 200) {
        ship->Update();
        ++landedTick;
        // Cleared before each paint, so a width found afterwards belongs to this tick and not to
        // an earlier one.
        recorder.ClearRecord();
        ship->Paint(g);
        if (!doorOpens && !PicturesOfWidth(kOpen).empty()) doorOpens = landedTick;
    }
    EXPECT_EQ(doorOpens, 11);
    EXPECT_EQ(landedTick, 62);
    // The field was zeroed after the landing, so a second shake would show here as a non-zero
    // value.
    EXPECT_EQ(Spaceship::tShock, 0);
    // The record holds just the paint of tick 62, which shows the door closed again for the rise.
    EXPECT_FALSE(PicturesOfWidth(kClosed).empty());
}

TEST_F(SpaceshipTest, AnotherCharacterJoinsTheMapOnceWhenItsCapsuleLands) {
    auto other = Other(2, 500, 5);
    auto ship = Launch(other, Spaceship::TYPE_ARRIVAL);
    UntilLanded(*ship);
    EXPECT_FALSE(other->isSpaceship);
    EXPECT_EQ(other->y, 690);
    // Further updates on the ground would add the character again if joining were repeated on each
    // landed tick.
    for (int i = 0; i < 5; ++i) ship->Update();
    ASSERT_EQ(screen().players.size(), 1u);
    EXPECT_EQ(screen().players[0], other);
}

TEST_F(SpaceshipTest, HoleIsPaintedFromTheLandingUntilTheCapsuleIsGone) {
    auto ship = Launch(Player::me, Spaceship::TYPE_ARRIVAL);
    ship->PaintHole(g);
    EXPECT_TRUE(PicturesOfWidth(kHole).empty());
    UntilLanded(*ship);
    ship->PaintHole(g);
    ASSERT_EQ(PicturesOfWidth(kHole).size(), 1u);
    // The hole's lower edge lies 30 below the floor line of 720.
    EXPECT_EQ(PicturesOfWidth(kHole)[0].dst.y + PicturesOfWidth(kHole)[0].dst.h, 750);
}

TEST_F(SpaceshipTest, DepartureBoardsItsCharacterCarriesItOffAndRemovesItself) {
    struct Case {
        const char* what;
        bool dead;
    };
    for (const Case& c : std::vector<Case>{{"alive", false}, {"dead", true}}) {
        screen().spaceships.clear();
        auto other = Other(2, 500, 720);
        other->status = PlayerStatus::STAND;
        if (c.dead) other->hp = 0;
        screen().players = {other};
        Player::me->playerFocus = other;
        Player::isManualFocus = true;
        auto ship = Launch(other, Spaceship::TYPE_DEPARTURE);
        // Touching the ground does not end the descent phase, so isDown is waited for separately
        // before boarding ticks are counted.
        UntilLanded(*ship);
        while (ship->isDown) ship->Update();
        // Boarding ticks 1 to 12: the character hops unless dead; then it is on board.
        for (int t = 1; t <= 13; ++t) {
            ship->Update();
            // The character is still outside after tick 12 and on board after tick 13.
            EXPECT_EQ(other->isSpaceship, t > 12) << c.what << " tick " << t;
        }
        EXPECT_EQ(other->status, c.dead ? PlayerStatus::STAND : PlayerStatus::JUMP) << c.what;
        EXPECT_EQ(other->vy, c.dead ? 0 : -3) << c.what;
        EXPECT_EQ(other->x, 500);
        int ticks = 0;
        // The test for equality needs the climb to stop at exactly -80; a capsule that passed it
        // would run into the limit of 500.
        while (ship->y != -80 && ticks < 500) {
            ship->Update();
            ++ticks;
        }
        EXPECT_TRUE(screen().players.empty()) << c.what;
        EXPECT_EQ(Player::me->playerFocus, nullptr) << c.what;
        EXPECT_FALSE(Player::isManualFocus);
        // Starts at 1 to count the update that reached -80, so 81 means the ship leaves the list
        // 80 updates later.
        int above = 1;
        while (!Removed(ship) && above < 200) {
            ship->Update();
            ++above;
        }
        EXPECT_EQ(above, 81) << c.what;
    }
}

TEST_F(SpaceshipTest, OwnDepartureResumesMessagesAndWaitsForTheNextMapOnceAboveTheTop) {
    Player::me->y = 720;
    Controller::isStopReadMessage = true;
    auto ship = Launch(Player::me, Spaceship::TYPE_DEPARTURE);
    int ticks = 0;
    while (ship->y > -80 && ticks < 500) {
        // Checked before each update, so neither flag may change until the update that brings the
        // capsule to -80.
        EXPECT_TRUE(Controller::isStopReadMessage);
        EXPECT_FALSE(Player::isChangingMap);
        ship->Update();
        ++ticks;
    }
    EXPECT_FALSE(Controller::isStopReadMessage);
    EXPECT_TRUE(Player::isChangingMap);
    EXPECT_TRUE(Player::me->isSpaceship);
}

TEST_F(SpaceshipTest, LevelChoosesPicturesAndExhaustRow) {
    struct Case {
        int level;
        int closed;
        int fireBase;  // -1: no exhaust
    };
    // Level 0 has the plain picture; 1, 5 and -2 share the other one, but of these just level 1
    // has an exhaust.
    for (const Case& c : std::vector<Case>{{0, kClosed, 10}, {1, kVipClosed, 20}, {5, kVipClosed, -1}, {-2, kVipClosed, -1}}) {
        screen().spaceships.clear();
        auto other = Other(3, 600, 5);
        other->spaceship = c.level;
        auto ship = Launch(other, Spaceship::TYPE_ARRIVAL);
        EXPECT_EQ(ship->imageSpaceship->GetWidth(), c.closed) << c.level;
        // A fixed global tick gives each case the same animation step; the expected widths 10 and
        // 20 are column 0 of their rows.
        GameCanvas::gameTick = 1;
        ship->Update();
        recorder.ClearRecord();
        ship->Paint(g);
        ASSERT_FALSE(Pictures().empty());
        EXPECT_EQ(Pictures()[0].textureWidth, c.closed);
        if (c.fireBase < 0) {
            EXPECT_EQ(Pictures().size(), 1u) << c.level;
        } else {
            ASSERT_EQ(Pictures().size(), 2u) << c.level;
            EXPECT_EQ(Pictures()[1].textureWidth, c.fireBase) << c.level;
            EXPECT_EQ(Pictures()[1].angle, 180.0) << c.level;
        }
    }
}

TEST_F(SpaceshipTest, WithoutGroundBelowTheCapsuleSetsDownOnItsLineAndLetsItsCharacterOut) {
    // The floor row 40 lies past the last of 40 rows, numbered 0 to 39, so no tile stops the fall.
    // The landing line is then 5 + 1800 = 1805, which is 25 tiles of 72 below the start.
    SetFloorMap(20, 40, 40);
    auto other = Other(4, 300, 5);
    auto ship = Launch(other, Spaceship::TYPE_ARRIVAL);
    EXPECT_EQ(ship->y2, 1805);
    int ticks = 0;
    // UntilLanded cannot serve here: no hole appears without ground, so the release of the
    // character marks the landing.
    while (other->isSpaceship && ticks < 500) {
        ship->Update();
        ++ticks;
    }
    EXPECT_FALSE(other->isSpaceship);
    EXPECT_EQ(ship->y, 1805);
    EXPECT_FALSE(ship->isPaintHole);
    // The counter runs on from the first loop, so 1000 limits both loops together.
    while (!Removed(ship) && ticks < 1000) {
        ship->Update();
        ++ticks;
    }
    EXPECT_TRUE(Removed(ship));
}

}  // namespace
