// The game screen's tick: its order over the map's objects, its early returns, the bars' easing,
// the camera, the question button, the death button, the exits' labels, and leaving on a lost
// connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dialogs/ChatTextField.h"
#include "Displays/Menu.h"
#include "Effects/Effect.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/Npc.h"
#include "Models/Map.h"
#include "Models/Waypoint.h"
#include "GameScreenFixture.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Skills/Skill.h"

namespace {

// Runs GameScreen's tick in the entered test world and checks what it changes and in which order.
// For the order and the early returns, LogEverything swaps the map's objects for subclasses whose
// Update only writes a name through Note. Note appends to the list gLog points at, which is the
// fixture's own log between SetUp and TearDown; otherwise it is null and nothing is written. The
// other tests keep the fixture's objects, set a few fields and call Update, UpdateWorld or
// UpdateCamera.
std::vector<std::string>* gLog = nullptr;

void Note(const std::string& what) {
    if (gLog) gLog->push_back(what);
}

class LoggedPlayer : public Player {
public:
    explicit LoggedPlayer(std::string name) : name_(std::move(name)) {}
    void Update() override { Note(name_); }

private:
    std::string name_;
};
class LoggedMonster : public Monster {
public:
    LoggedMonster() : Monster(1) {}
    void Update() override { Note("monster"); }
};
class LoggedNpc : public Npc {
public:
    void Update() override { Note("npc"); }
};
class LoggedItem : public ItemMap {
public:
    void Update() override { Note("item"); }
};
class LoggedEffect : public Effect {
public:
    void Paint(MyGraphics&) override {}
    void Update() override { Note("effect"); }
    // Never clear, so the screen keeps the effect in its list.
    bool IsClear() override { return false; }
};

class TickTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        EnterWorld();
        gLog = &log;
    }
    void TearDown() override {
        // Must not outlive the log it points to, which is a member of this fixture.
        gLog = nullptr;
        GameScreenFixture::TearDown();
    }
    // A world of logged objects, the own character among them.
    void LogEverything() {
        GameScreen& s = screen();
        auto me = std::make_shared<LoggedPlayer>("me");
        me->x = 400;
        me->y = world::kTestFloorY;
        me->maxHp = me->hp = 100;
        // The own character is reached through Player::me and is not in the players list, so it is
        // logged once.
        Player::me = me;
        s.players = {std::make_shared<LoggedPlayer>("player")};
        s.monsters = {std::make_shared<LoggedMonster>()};
        s.npcs = {std::make_shared<LoggedNpc>()};
        s.itemMaps = {std::make_shared<LoggedItem>()};
        s.effects = {std::make_shared<LoggedEffect>()};
    }
    std::vector<std::string> log;
};

TEST_F(TickTest, TheTickUpdatesTheMapInItsOrder) {
    LogEverything();
    screen().Update();
    EXPECT_EQ(log, (std::vector<std::string>{"me", "player", "monster", "npc", "item", "effect"}));
}

TEST_F(TickTest, EarlyReturnsStopTheTick) {
    struct Case {
        const char* what;
        void (*set)(Session&);
        bool loggedOut;
    };
    const std::vector<Case> cases = {
        {"a map loading", [](Session&) { Player::isLoadingMap = true; }, false},
        {"the connection lost", [](Session& link) { link.isConnected = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh world, because the flag set by the one before would stop the
        // tick again. The framework's own SetUp is undone in the first round, and its TearDown
        // takes down the world of the last.
        TearDown();
        SetUp();
        LogEverything();
        screen().lockTick = 3;
        c.set(*session);
        screen().Update();
        EXPECT_TRUE(log.empty());
        // Both returns come before the lock counter, which would otherwise have dropped to 2.
        EXPECT_EQ(screen().lockTick, 3);
        EXPECT_EQ(ScreenManager::instance->currentScreen == ScreenManager::instance->loginScreen.get(), c.loggedOut);
    }
}

TEST_F(TickTest, ALostConnectionReturnsToLoginWithTheDialogAndEmptiesTheQueues) {
    // Panel, menu, banner messages and notices are all filled first, so that the checks below show
    // them being closed and emptied by the tick.
    ScreenManager::instance->panel->isShow = true;
    GameCanvas::menu->isShow = true;
    GameScreen::chatvips = {u"tin nhắn"};
    InfoMe::addInfo(u"một dòng", InfoMe::TYPE_ERROR);
    session->isConnected = false;
    screen().Update();
    EXPECT_EQ(ScreenManager::instance->currentScreen, ScreenManager::instance->loginScreen.get());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DisplayManager::instance().dialog->info, std::vector<std::u16string>{u"Máy chủ tắt hoặc mất sóng"});
    EXPECT_FALSE(ScreenManager::instance->panel->isShow);
    EXPECT_FALSE(GameCanvas::menu->isShow);
    EXPECT_TRUE(GameScreen::chatvips.empty());
    EXPECT_TRUE(InfoMe::infoWait.empty());
    // The world stays until the next map information.
    EXPECT_EQ(screen().monsters.size(), 2u);
}

TEST_F(TickTest, TheShownBarsSlideToTheRealValues) {
    Player::me->maxHp = 2000;
    Player::me->hp = 0;
    screen().hp = 1000;
    std::vector<int64_t> shown;
    for (int i = 0; i < 11; ++i) {
        screen().Update();
        shown.push_back(screen().hp);
    }
    // Each tick moves by half the gap, cut to a whole number: from 125 it moves 62 and leaves 63.
    // At 1 that half would be 0, so the last step has to move a full 1 to arrive.
    EXPECT_EQ(shown, (std::vector<int64_t>{500, 250, 125, 63, 32, 16, 8, 4, 2, 1, 0}));
    // Rising the same way, to the value itself.
    Player::me->hp = 1000;
    shown.clear();
    for (int i = 0; i < 4; ++i) {
        screen().Update();
        shown.push_back(screen().hp);
    }
    // The climb starts from the 0 reached above. The cut shows again in the last step: the gap of
    // 125 gives 62, and 875 + 62 = 937.
    EXPECT_EQ(shown, (std::vector<int64_t>{500, 750, 875, 937}));
    for (int i = 0; i < 20; ++i) screen().Update();
    EXPECT_EQ(screen().hp, 1000);
    // A shown value above a lowered maximum drops to it first.
    Player::me->maxMp = 40;
    Player::me->mp = 40;
    screen().mp = 100;
    screen().Update();
    // Easing alone would give 100 - 30 = 70; the cap at the maximum comes first and gives 40 at
    // once.
    EXPECT_EQ(screen().mp, 40);
}

TEST_F(TickTest, TheCameraEasesAQuarterOfTheWayCarryingTheFraction) {
    GameScreen& s = screen();
    Player::me->isSpaceship = true;  // the camera keeps its target
    struct Case {
        int gap;
        std::vector<int> moves;
    };
    // From a gap of 100 the first move is 25. The remaining 75 give 18.75, so it moves 18 and
    // carries three quarters; the remaining 57 give 14.25, which with the carry makes 15.
    for (const Case& c : {Case{100, {25, 18, 15}}, Case{1, {0, 0, 0, 1}}}) {
        SCOPED_TRACE(c.gap);
        s.cmx = 500;
        s.cmdx = 0;
        s.cmxTo = 500 + c.gap;
        // The vertical gap is closed so that only x has a way to go.
        s.cmy = s.cmyTo;
        std::vector<int> moves;
        for (size_t i = 0; i < c.moves.size(); ++i) {
            const int before = s.cmx;
            s.UpdateCamera();
            moves.push_back(s.cmx - before);
        }
        EXPECT_EQ(moves, c.moves);
    }
}

TEST_F(TickTest, AutoHuntKeepsAutoPlayOnEveryTick) {
    GameScreen& s = screen();
    s.isAutoFindMob = true;
    for (int i = 0; i < 3; ++i) {
        // Both values are undone before each tick, so the hunt has to set them again each time and
        // not only when it is switched on.
        s.isAutoPlay = false;
        s.auto_ = 0;
        s.Update();
        EXPECT_TRUE(s.isAutoPlay);
        // auto_ also counts down during ticks, hence a lower bound and not an exact value.
        EXPECT_GE(s.auto_, 9);
    }
}

TEST_F(TickTest, AutoFireCountsDownToOneAndStaysThere) {
    GameScreen& s = screen();
    s.auto_ = 10;
    // Far more ticks than the nine steps from 10 to 1, to show that the count rests at 1 and does
    // not run on to 0.
    for (int tick = 1; tick <= 30; ++tick) {
        GameCanvas::gameTick = tick;
        s.Update();
    }
    EXPECT_EQ(s.auto_, 1);
    // An unusable current skill on a firing tick ends the tick's world part there.
    auto skill = std::make_shared<Skill>();
    skill->isPaintCanNotUse = true;
    Player::me->mySkill = skill;
    // auto_ is still 1, so firing is on. Tick 35 fires, meets the unusable skill and returns
    // false; tick 36 does not fire, and the same skill no longer matters.
    GameCanvas::gameTick = 35;
    EXPECT_FALSE(s.UpdateWorld());
    GameCanvas::gameTick = 36;
    EXPECT_TRUE(s.UpdateWorld());
}

TEST_F(TickTest, TheQuestionButtonFollowsAFocusedPlayerAndHidesWithoutOne) {
    GameScreen& s = screen();
    auto other = std::make_shared<Player>();
    other->x = 800;
    other->y = 400;
    other->h = 96;
    s.players = {other};
    Player::me->playerFocus = other;
    s.cmdQues->isShow = true;
    s.Update();
    EXPECT_EQ(s.cmdQues->x, 800);
    // The button hangs above the head: up from the player's y of 400 by the height of 96, then by
    // the button's own height and a gap of 50.
    EXPECT_EQ(s.cmdQues->y, 400 - 96 - s.cmdQues->h - 50);
    Player::me->playerFocus = nullptr;
    s.Update();
    EXPECT_FALSE(s.cmdQues->isShow);
}

TEST_F(TickTest, TheDeathButtonShowsForADeadCharacterUnlessAMenuIsOpen) {
    GameScreen& s = screen();
    Player::me->hp = 0;
    // The character is dead in both halves, so the open menu alone holds the button back, and the
    // first tick after it closes shows it.
    GameCanvas::menu->isShow = true;
    s.Update();
    EXPECT_FALSE(s.cmdDie->isShow);
    GameCanvas::menu->isShow = false;
    s.Update();
    EXPECT_TRUE(s.cmdDie->isShow);
}

TEST_F(TickTest, AnExitsLabelShowsWhileTheOwnCharacterStandsNearIt) {
    GameScreen& s = screen();
    // A right-edge exit at x 2000: its label from x 1690, shown from 200 pixels before it.
    Map::waypoints = {std::make_shared<Waypoint>(2000, world::kTestFloorY, Waypoint::TYPE_RIGHT, u"Cửa")};
    // The label shows from 1690 - 200 = 1490 on, so 1600 is near enough and 400 is not. The second
    // check also shows that the flag is taken back when the character moves away.
    Player::me->x = 1600;
    s.UpdateWorld();
    EXPECT_TRUE(Map::waypoints[0]->isShow);
    Player::me->x = 400;
    s.UpdateWorld();
    EXPECT_FALSE(Map::waypoints[0]->isShow);
    // The exits are static, so this one is removed for the tests that follow.
    Map::waypoints.clear();
}

}  // namespace
