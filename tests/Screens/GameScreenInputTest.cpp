// The game screen's pointer and keys: each HUD button's action, the locks that refuse input, tap
// against drag, taps on the world (focus, then a second tap acts) and the keyboard shortcuts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dialogs/ChatTextField.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectLoop.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "GameScreenFixture.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/StaticObj.h"
#include "InputCustoms/TextField.h"
#include "Models/MovePoint.h"
#include "Models/TabPanel.h"
#include "Models/Waypoint.h"
#include "Screens/Panel.h"
#include "Skills/Skill.h"

namespace {

// Feeds taps and key presses to a game screen inside a world and checks what comes out: performed
// action ids, queued requests, and the state of the player and the screen. InputTest puts a
// recording listener on the buttons, so a tap on one shows as an id, while taps on the world and
// keys take their full course. Requests are counted from a mark in the queue. Several rules depend
// on the time between two presses, so tests with more than one case move the clock on or reset the
// state between them.
class Actions : public IActionListener {
public:
    void Perform(int actionId, const ActionObject& p) override {
        ids.push_back(actionId);
        objects.push_back(p);
    }
    std::vector<int> ids;
    std::vector<ActionObject> objects;
};

class InputTest : public GameScreenFixture {
protected:
    // The order matters: the world is entered first, then one tick lays out the buttons, as Centre
    // needs their final places. The listeners are replaced last.
    void SetUp() override {
        GameScreenFixture::SetUp();
        EnterWorld();
        screen().Update();
        // The attack marker's frames (the table fixtures hold the walk-to marker, 10).
        EffectManager& looks = EffectManager::instance();
        // The frames are added to a local Tables, which is then set back under the version number
        // already held. ASecondTapActsOnWhatTheFirstFocused counts this marker on the monster.
        EffectManager::Tables tables = looks.Effects();
        tables.effectImages.Add(11, std::make_shared<EffectImage>(11, 0, 0, 80, std::vector<int>{601}));
        looks.SetEffects(looks.VersionEffect(), std::move(tables));
        for (Command* b : Buttons()) b->actionListener = &actions;
    }
    // Includes the buttons that start hidden, cmdDie and cmdQues, so that their actions are
    // recorded as well once a test shows them.
    std::vector<Command*> Buttons() {
        GameScreen& s = screen();
        std::vector<Command*> all = {s.cmdChat.get(),   s.cmdArea.get(),    s.cmdGift.get(),   s.cmdAuto.get(),
                                     s.cmdCapsule.get(), s.cmdBag.get(),    s.cmdClan.get(),   s.cmdMess.get(),
                                     s.cmdOption.get(), s.cmdLogout.get(),  s.cmdTask.get(),   s.cmdChangeFocus.get(),
                                     s.cmdBean.get(),   s.cmdAttack.get(),  s.cmdDie.get(),    s.cmdQues.get()};
        for (auto& slot : s.keySkills) all.push_back(slot.get());
        return all;
    }
    // The centre of a button in screen pixels.
    static std::pair<int, int> Centre(const Command& b) {
        // With this anchor x and y already are the centre; otherwise they are the top left corner,
        // so a 60x50 button at (100, 20) is tapped at (130, 45).
        if (b.anchor == StaticObj::VCENTER_HCENTER) return {b.x, b.y};
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    void TapButton(const Command& b) {
        const auto [x, y] = Centre(b);
        Tap(x, y);
    }
    // A tap on the world at a map point.
    void TapMap(int mapX, int mapY) { Tap(mapX - screen().cmx, mapY - screen().cmy); }
    // How many requests of that command were queued since the mark.
    int Sent(int command) const {
        const auto all = SentCommands();
        int n = 0;
        for (size_t i = mark; i < all.size(); ++i) n += all[i] == command;
        return n;
    }
    void Mark() { mark = SentCommands().size(); }
    // Starts at 0, so a test that never calls Mark counts every request since the fixture was set
    // up.
    size_t mark = 0;
    Actions actions;
};

TEST_F(InputTest, EachHudButtonPerformsItsAction) {
    GameScreen& s = screen();
    struct Case {
        const char* what;
        // The return type is spelled out so that each lambda hands back the button itself as a
        // Command&; left to deduction it would return a copy.
        std::function<Command&()> button;
        int action;
        // -1 can't stand for "none" here, because logout and task carry it as their real object.
        int object;  // -2: none
    };
    const std::vector<Case> cases = {
        {"chat", [&]() -> Command& { return *s.cmdChat; }, 18, -2},
        {"change focus", [&]() -> Command& { return *s.cmdChangeFocus; }, 20, -2},
        {"bean", [&]() -> Command& { return *s.cmdBean; }, 21, -2},
        {"attack", [&]() -> Command& { return *s.cmdAttack; }, 23, -2},
        {"skill 1", [&]() -> Command& { return *s.keySkills[1]; }, 37, 1},
        {"skill 5", [&]() -> Command& { return *s.keySkills[5]; }, 37, 5},
        {"area", [&]() -> Command& { return *s.cmdArea; }, 38, -2},
        {"gift", [&]() -> Command& { return *s.cmdGift; }, 39, -2},
        {"capsule", [&]() -> Command& { return *s.cmdCapsule; }, 41, -2},
        {"auto", [&]() -> Command& { return *s.cmdAuto; }, 42, -2},
        {"bag", [&]() -> Command& { return *s.cmdBag; }, 44, -2},
        {"clan", [&]() -> Command& { return *s.cmdClan; }, 45, -2},
        {"messages", [&]() -> Command& { return *s.cmdMess; }, 46, -2},
        {"options", [&]() -> Command& { return *s.cmdOption; }, 47, -2},
        {"logout", [&]() -> Command& { return *s.cmdLogout; }, 48, -1},
        {"task", [&]() -> Command& { return *s.cmdTask; }, 49, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        actions.ids.clear();
        actions.objects.clear();
        TapButton(c.button());
        // An assertion that ends the test, since objects[0] is read next and exists only if an
        // action was performed. It also requires that one tap performs its action once.
        ASSERT_EQ(actions.ids, std::vector<int>{c.action});
        if (c.object == -2)
            EXPECT_TRUE(std::holds_alternative<std::monostate>(actions.objects[0]));
        else
            EXPECT_EQ(std::get<int>(actions.objects[0]), c.object);
    }
    // Slot 0 stands behind the attack button and has none of its own; the death button is hidden.
    actions.ids.clear();
    TapButton(*s.keySkills[0]);
    TapButton(*s.cmdDie);
    EXPECT_TRUE(actions.ids.empty());
    s.cmdDie->isShow = true;
    // The same tap as before, now with the button shown, so visibility alone makes the difference.
    TapButton(*s.cmdDie);
    EXPECT_EQ(actions.ids, std::vector<int>{1});
}

TEST_F(InputTest, TheLocksRefuseTheCombatButtonsAndTheWorldButNotTheMenus) {
    struct Case {
        const char* what;
        void (*lock)();
    };
    // Each entry sets a single lock, and the loop lifts all four afterwards, so every case shows
    // that its lock is enough by itself.
    const std::vector<Case> cases = {
        {"map change", [] { Player::isLockKey = true; }},
        {"own lock", [] { Player::me->isLockMove = true; }},
        {"wait box", [] { InfoDlg::ShowWait(); }},
        {"stopped reading", [] { Controller::isStopReadMessage = true; }},
    };
    GameScreen& s = screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.lock();
        actions.ids.clear();
        for (const Command* b : {static_cast<Command*>(s.cmdBag.get()), static_cast<Command*>(s.cmdChat.get()),
                                 static_cast<Command*>(s.cmdBean.get()), s.cmdAttack.get(),
                                 static_cast<Command*>(s.keySkills[3].get())})
            TapButton(*b);
        // Only bag (44) and chat (18) come through, in the order tapped; bean, attack and the
        // skill slot are refused.
        EXPECT_EQ(actions.ids, (std::vector<int>{44, 18}));
        // A tap on a monster does not even focus it.
        Player::me->monsterFocus = nullptr;
        TapMap(s.monsters[0]->x, s.monsters[0]->y - 10);
        EXPECT_EQ(Player::me->monsterFocus, nullptr);
        Player::isLockKey = false;
        Player::me->isLockMove = false;
        InfoDlg::Hide();
        Controller::isStopReadMessage = false;
    }
}

TEST_F(InputTest, ADragIsNoTap) {
    const Command& bag = *screen().cmdBag;
    const auto [x, y] = Centre(bag);
    // A tap may travel less than 40 px. For 39 the press is at x - 19 and the release at x + 20,
    // for 40 at x - 20 and x + 20; both ends stay close to the centre, so the distance decides and
    // not the place.
    for (const int travel : {39, 40}) {
        actions.ids.clear();
        GameCanvas::PointerClickX = x - travel / 2;
        GameCanvas::PointerClickY = y;
        GameCanvas::PointerReleaseX = x - travel / 2 + travel;
        GameCanvas::PointerReleaseY = y;
        screen().PointerClicked(x - travel / 2, y);
        screen().PointerReleased(x - travel / 2 + travel, y);
        EXPECT_EQ(actions.ids.size(), travel < 40 ? 1u : 0u) << travel;
    }
}

TEST_F(InputTest, ThePortraitOpensTheBagAndTheArrowTogglesTheTaskBox) {
    Panel& panel = *ScreenManager::instance->panel;
    // The portrait's reach ends at x = 120: one pixel further right opens nothing.
    Tap(121, 120);
    EXPECT_FALSE(panel.isShow);
    Tap(120, 120);
    EXPECT_TRUE(panel.isShow);
    EXPECT_EQ(panel.type, TabPanel::tabInventory->type);
    panel.Close();
    EXPECT_FALSE(screen().isShowTaskOrther);
    Tap(60, 190);
    EXPECT_TRUE(screen().isShowTaskOrther);
    Tap(110, 240);
    EXPECT_FALSE(screen().isShowTaskOrther);
}

TEST_F(InputTest, ASecondTapActsOnWhatTheFirstFocused) {
    GameScreen& s = screen();
    const auto monster = s.monsters[0];
    struct Case {
        int64_t gap;
        int dx;
        bool attacks;
    };
    // The second tap must come less than 1000 ms after the first and less than 20 px from it. The
    // first case is just inside both limits; each of the others breaks one of them.
    for (const Case c : {Case{999, 19, true}, Case{1000, 0, false}, Case{500, 20, false}}) {
        SCOPED_TRACE(std::to_string(c.gap) + " " + std::to_string(c.dx));
        s.auto_ = 0;
        s.isAutoPlay = false;
        monster->effects.clear();
        // Forgets the last release, so that this case's first tap can't pair with the second tap
        // of the case before.
        s.lastTimePointerReleased = 0;
        TapMap(monster->x, monster->y - 10);
        EXPECT_EQ(Player::me->monsterFocus, monster);
        // The first tap only focuses; nothing starts until the second.
        EXPECT_EQ(s.auto_, 0);
        engine::Clock::Advance(c.gap);
        TapMap(monster->x + c.dx, monster->y - 10);
        EXPECT_EQ(s.auto_, c.attacks ? 10 : 0);
        EXPECT_EQ(s.isAutoPlay, c.attacks);
        EXPECT_EQ(monster->effects.size(), c.attacks ? 1u : 0u);
        engine::Clock::Advance(5000);
    }
}

// An NPC without a template has no menu: near, the double tap asks for none; far, it is walked to.
TEST_F(InputTest, ADoubleTapOnAnNpcOrItemOpensOrPicksWithinReachElseWalksThere) {
    GameScreen& s = screen();
    struct Case {
        const char* what;
        bool npc;
        int distance;
        int sent;  // the request sent, or 0 for none
        bool walks;
        bool templated = true;
    };
    // The reach is below 150 px for an NPC and below 50 for an item; at the limit itself the
    // player walks. Near targets are answered with a request, -93 for the NPC and -79 for the
    // item.
    const std::vector<Case> cases = {
        {"NPC near", true, 149, -93, false},
        {"NPC far", true, 150, 0, true},
        {"item near", false, 49, -79, false},
        {"item far", false, 50, 0, true},
        {"NPC near without a template", true, 149, 0, false, false},
        {"NPC far without a template", true, 150, 0, true, false},
    };
    // Kept because the last two cases take the template off the shared NPC; it is put back after
    // the loop.
    const std::shared_ptr<NpcTemplate> npcTemplate = s.npcs[0]->template_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mark();
        // A walk ordered by an earlier case would otherwise look like one ordered here.
        Player::me->currentMovePoint = nullptr;
        s.npcs[0]->template_ = c.templated ? npcTemplate : nullptr;
        const std::shared_ptr<Entity> target = c.npc ? std::static_pointer_cast<Entity>(s.npcs[0])
                                                     : std::static_pointer_cast<Entity>(s.itemMaps[0]);
        Player::me->x = target->x - c.distance;
        TapMap(target->x, target->y - 5);
        engine::Clock::Advance(100);
        TapMap(target->x, target->y - 5);
        EXPECT_EQ(Sent(-93), c.sent == -93 ? 1 : 0);
        EXPECT_EQ(Sent(-79), c.sent == -79 ? 1 : 0);
        if (!c.walks) {
            EXPECT_EQ(Player::me->currentMovePoint, nullptr);
        } else {
            ASSERT_TRUE(Player::me->currentMovePoint);
            EXPECT_EQ(Player::me->currentMovePoint->xEnd, target->x);
            // The walk ends 18 px below an NPC's own y, but exactly on an item's.
            EXPECT_EQ(Player::me->currentMovePoint->yEnd, target->y + (c.npc ? 18 : 0));
        }
        // Keeps the next case's first tap from counting as the second tap of this pair.
        engine::Clock::Advance(5000);
    }
    s.npcs[0]->template_ = npcTemplate;
}

TEST_F(InputTest, TheNearestFootPointWinsAndAnNpcEndsTheSearch) {
    GameScreen& s = screen();
    // With the camera at the origin, map and screen coordinates are the same numbers.
    s.cmx = s.cmy = 0;
    // Gives any kind of entity the same 60x60 size. The three monsters stand 10 px apart and
    // overlap, so a click hits more than one and the distance has to decide.
    const auto at = [](auto entity, int x, int y) {
        entity->x = x;
        entity->y = y;
        entity->w = 60;
        entity->h = 60;
        return entity;
    };
    auto first = at(std::make_shared<Monster>(1), 500, 400);
    auto second = at(std::make_shared<Monster>(1), 510, 400);
    auto tie = at(std::make_shared<Monster>(1), 490, 400);
    s.monsters = {first, second, tie};
    s.npcs.clear();
    s.itemMaps.clear();
    // Sideways the click is 8 px from the first, 2 from the second and 18 from the third; the
    // height is the same for all.
    EXPECT_EQ(s.FindClickToItem(508, 380), second);
    EXPECT_EQ(s.FindClickToItem(500, 380), first);  // first and its tie at 10 px: the earlier wins
    EXPECT_EQ(s.FindClickToItem(700, 380), nullptr);
    // An NPC hit stops the search: a nearer item or player after it is never chosen.
    auto npc = at(std::make_shared<Npc>(), 800, 400);
    auto item = at(std::make_shared<ItemMap>(), 805, 400);
    s.npcs = {npc};
    s.itemMaps = {item};
    // The item is nearer, straight below the click, while the NPC is 5 px to the side; the NPC
    // still wins because the search ends with it.
    EXPECT_EQ(s.FindClickToItem(805, 390), npc);
    // With this off NPCs are left out of the search, so the same click now reaches the item.
    Player::isSelectNpc = false;
    EXPECT_EQ(s.FindClickToItem(805, 390), item);
}

TEST_F(InputTest, Keys) {
    GameScreen& s = screen();
    struct Case {
        const char* what;
        int key;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"right", MyKeyMap::RIGHT, [&] { EXPECT_TRUE(Player::isMoveRight && !Player::isMoveLeft); }},
        {"left", MyKeyMap::LEFT, [&] { EXPECT_TRUE(Player::isMoveLeft && !Player::isMoveRight); }},
        {"up", MyKeyMap::UP, [&] { EXPECT_TRUE(Player::isMoveUp && !Player::isMoveDown); }},
        {"down", MyKeyMap::DOWN, [&] { EXPECT_TRUE(Player::isMoveDown && !Player::isMoveUp); }},
        {"M asks for the menu of NPC 3", 'm', [&] { EXPECT_EQ(Sent(-93), 1); }},
        {"A asks for the mini games", 'a', [&] { EXPECT_EQ(Sent(-29), 1); }},
        {"R opens the map chat",
         'r',
         [&] {
             EXPECT_TRUE(s.chatTxtField->isShow);
             EXPECT_EQ(s.chatTxtField->textField->name, u"chat");
         }},
        {"F1 opens the bag", MyKeyMap::F1, [&] { EXPECT_TRUE(ScreenManager::instance->panel->isShow); }},
        {"Tab focuses the next target", MyKeyMap::TAB, [&] { EXPECT_TRUE(Player::me->monsterFocus || Player::me->npcFocus || Player::me->itemFocus); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh mark for each key, so Sent counts only the requests that this key caused.
        Mark();
        // All four directions start set, so an arrow passes only if it also clears its opposite.
        Player::isMoveUp = Player::isMoveDown = Player::isMoveLeft = Player::isMoveRight = true;
        s.auto_ = 10;
        s.isAutoPlay = true;
        // The R and F1 cases open the chat field and the panel. Both are hidden again here, so
        // that the checks see them opened by the key under test.
        s.chatTxtField->isShow = false;
        ScreenManager::instance->panel->isShow = false;
        Player::me->x = 900;
        s.KeyPress(c.key);
        c.check();
    }
    // An arrow stops auto-play and walking to a point at once.
    s.auto_ = 10;
    s.isAutoPlay = true;
    // Gives the arrow a walk to cancel; without a target the null check below would prove nothing.
    Player::me->currentMovePoint = std::make_shared<MovePoint>(10, 10);
    s.KeyPress(MyKeyMap::UP);
    EXPECT_EQ(s.auto_, 0);
    EXPECT_FALSE(s.isAutoPlay);
    EXPECT_EQ(Player::me->currentMovePoint, nullptr);
}

TEST_F(InputTest, KeysRefusedByTheLocksAndTheDeathButton) {
    GameScreen& s = screen();
    struct Case {
        const char* what;
        void (*lock)();
    };
    const std::vector<Case> cases = {
        {"map change", [] { Player::isLockKey = true; }},
        {"wait box", [] { InfoDlg::ShowWait(); }},
        {"stopped reading", [] { Controller::isStopReadMessage = true; }},
        {"a dialog", [] { DisplayManager::instance().StartDialogOk(u"Thông báo"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.lock();
        // Has to be false before the key, since a flag left set would look like an accepted press.
        Player::isMoveRight = false;
        s.KeyPress(MyKeyMap::RIGHT);
        EXPECT_FALSE(Player::isMoveRight);
        Player::isLockKey = false;
        InfoDlg::Hide();
        Controller::isStopReadMessage = false;
        DisplayManager::instance().dialog->isShow = false;
    }
    // The character's own lock does not stop keys.
    Player::me->isLockMove = true;
    // The same lock does refuse the combat buttons and taps on the world, as
    // TheLocksRefuseTheCombatButtonsAndTheWorldButNotTheMenus shows.
    s.KeyPress(MyKeyMap::RIGHT);
    EXPECT_TRUE(Player::isMoveRight);
    // With the death button shown only Return works, and it performs the button.
    s.cmdDie->isShow = true;
    s.cmdDie->actionListener = &actions;
    // The character's lock is still on, but the press above got past it, so a refusal here comes
    // from the death button.
    Player::isMoveLeft = false;
    s.KeyPress(MyKeyMap::LEFT);
    EXPECT_FALSE(Player::isMoveLeft);
    s.KeyPress(MyKeyMap::RETURN);
    EXPECT_EQ(actions.ids, std::vector<int>{1});
}

TEST_F(InputTest, ReturnOnADoorAsksForTheMapChangeAndLocksKeys) {
    // The door is put on the player's own position, so Return finds the player standing in it.
    Map::waypoints.push_back(std::make_shared<Waypoint>(Player::me->x, Player::me->y, Waypoint::TYPE_MIDDLE, u"Cửa"));
    screen().KeyPress(MyKeyMap::RETURN);
    EXPECT_EQ(Sent(-113), 1);
    EXPECT_TRUE(Player::isLockKey);
    EXPECT_TRUE(Player::isChangingMap);
    EXPECT_TRUE(InfoDlg::IsLock());
    // The map change set the key lock itself, and the next arrow is refused without any further
    // step. Cleared first so that the check can tell.
    Player::isMoveRight = false;
    screen().KeyPress(MyKeyMap::RIGHT);
    EXPECT_FALSE(Player::isMoveRight);
}

TEST_F(InputTest, ReturnTwiceWithinASecondAndAHalfStartsAutoFire) {
    GameScreen& s = screen();
    // Gives Return a target to act on.
    Player::me->monsterFocus = s.monsters[0];
    s.ActionEnter();
    EXPECT_EQ(s.auto_, 0);
    EXPECT_TRUE(s.isAutoPlay);
    // One millisecond inside the limit: the first press only turned on auto-play, and the second
    // raises auto_ to 10.
    engine::Clock::Advance(1499);
    s.ActionEnter();
    EXPECT_EQ(s.auto_, 10);
    // A press while it runs stops it.
    s.ActionEnter();
    EXPECT_EQ(s.auto_, 0);
    // Exactly 1500 ms after the last press is too late to count as a second one, so auto_ stays 0.
    engine::Clock::Advance(1500);
    s.ActionEnter();
    EXPECT_EQ(s.auto_, 0);
}

}  // namespace
