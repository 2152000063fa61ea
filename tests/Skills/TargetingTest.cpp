/*
 * Checks how the own character gets, keeps and loses its target: by the automatic search, by hand,
 * by key, and through the rule that decides whom it may attack. Each test places monsters, NPCs,
 * players and items on the screen, calls one of the character's targeting methods and compares the
 * result with the short text that Focus() builds. The search depends on static settings, the map
 * id, the game tick and the camera position, so the fixture sets all of these before each test and
 * puts the selection settings back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "Commands/Command.h"
#include "Entites/ItemMap.h"
#include "Entites/Npc.h"
#include "Skills/Skill.h"
#include "Skills/SkillName.h"

namespace {

class TargetingTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // Template 1 is a standing monster, and every monster in these tests is made from it.
        AddMonsterTemplate(1, MonsterMoveType::STAND, 0, 0, {80, 81});
        skill = std::make_shared<Skill>();
        skill->template_->id = 1;
        skill->template_->dx = {{100}};
        skill->template_->dy = {{20}};
        skill->level = 1;
        Player::me->mySkill = skill;
        Player::isSelectMonster = Player::isSelectNpc = Player::isSelectPlayer = Player::isSelectItemMap = true;
        Player::isSelectEnemy = false;
        Player::isManualFocus = false;
        Map::mapId = 5;
        // The automatic search runs on odd ticks only, so tick 1 lets the first SearchFocus call
        // act at once.
        GameCanvas::gameTick = 1;
        screen().cmx = 0;
        screen().cmy = 0;
    }
    // These settings are static and outlive the fixture, so a test that changes one would
    // otherwise affect the tests after it.
    void TearDown() override {
        Player::isSelectMonster = Player::isSelectNpc = Player::isSelectPlayer = Player::isSelectItemMap = true;
        Player::isSelectEnemy = false;
        Player::isManualFocus = false;
        CombatFixture::TearDown();
    }

    // The tests tell NPCs and items apart by their x, which is what Focus() prints for them, so
    // two of one kind need different x values.
    std::shared_ptr<Npc> AddNpc(int x, int y) {
        auto npc = std::make_shared<Npc>();
        npc->x = x;
        npc->y = y;
        screen().npcs.push_back(npc);
        return npc;
    }
    std::shared_ptr<ItemMap> AddItem(int x, int y) {
        auto item = std::make_shared<ItemMap>();
        item->x = x;
        item->y = y;
        screen().itemMaps.push_back(item);
        return item;
    }
    // What the own character targets, as a name.
    std::string Focus() const {
        const auto& me = *Player::me;
        // Every target that is set adds its own part, so comparing with "monster 3" also proves
        // that the other three targets are empty. Each part ends in a space, and the last one is
        // cut off at the end.
        std::string out;
        if (me.monsterFocus) out += "monster " + std::to_string(me.monsterFocus->id) + " ";
        if (me.npcFocus) out += "npc " + std::to_string(me.npcFocus->x) + " ";
        if (me.playerFocus) out += "player " + std::to_string(me.playerFocus->id) + " ";
        if (me.itemFocus) out += "item " + std::to_string(me.itemFocus->x) + " ";
        return out.empty() ? "none" : out.substr(0, out.size() - 1);
    }

    std::shared_ptr<Skill> skill;
};

// The own character stands at (500, 720); its skill reaches 100 by 20, so monsters and characters
// count from x 310 to 690 and y 520 to 860.
TEST_F(TargetingTest, AutomaticSearchPicksTheNearestOfEveryKind) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string expected;
    } cases[] = {
        {"a monster and an item at the same distance: the monster",
         [this] {
             // Both stand 40 pixels from x 500, one on each side, so distance alone can't decide.
             AddItem(540, 720);
             AddMonster(1, 3, 460, 720);
         },
         "monster 3"},
        {"the nearer of two monsters", [this] {
             // Monster 3 is 150 pixels away and monster 4 only 80 across and 20 up, so the one
             // added later wins.
             AddMonster(1, 3, 650, 720);
             AddMonster(1, 4, 420, 700);
         }, "monster 4"},
        {"an NPC nearer than a monster", [this] {
             // The NPC is 60 pixels across and 20 up, the monster 100 across. Both are candidates,
             // and the nearer one wins whatever its kind.
             AddMonster(1, 3, 600, 720);
             AddNpc(560, 700);
         }, "npc 560"},
        {"a monster out of reach", [this] { AddMonster(1, 3, 700, 720); }, "none"},
        {"pets are never picked", [this] { AddMonster<MonsterPet>(1, 3, 520, 720); }, "none"},
        {"an item 40 pixels off is picked", [this] { AddItem(540, 720); }, "item 540"},
        {"an item 100 pixels off is not, without an earlier item target",
         [this] { AddItem(600, 720); }, "none"},
        {"an item 100 pixels off is, once an earlier item target was lost",
         [this] {
             AddItem(600, 720);
             // The old item target at x 3000 is far from the character. The search drops it and
             // then accepts an item at 100 pixels, which the case before shows is too far without
             // such a target.
             Player::me->itemFocus = std::make_shared<ItemMap>();
             Player::me->itemFocus->x = 3000;
         },
         "item 600"},
        {"a character while characters may be chosen", [this] {
             AddPlayer(9, 560, 720);
         }, "player 9"},
        {"no character when none may be chosen",
         [this] {
             AddPlayer(9, 560, 720);
             Player::isSelectPlayer = false;
         },
         "none"},
        {"only attackable characters with the enemy setting",
         [this] {
             AddPlayer(9, 520, 720);
             // A typePk of 3 makes player 10 attackable. Player 9 is nearer, 20 pixels against
             // 100, but is passed over because the enemy setting asks for attackable characters.
             AddPlayer(10, 600, 720)->typePk = 3;
             Player::isSelectEnemy = true;
         },
         "player 10"},
        {"an enemy setting with nobody attackable picks nobody",
         [this] {
             AddPlayer(9, 520, 720);
             Player::isSelectEnemy = true;
         },
         "none"},
        {"a disciple is skipped without an earlier character target",
         [this] { AddPlayer(9, 520, 720)->isDisciple = true; }, "none"},
        {"no search on even ticks", [this] {
             AddMonster(1, 3, 520, 720);
             GameCanvas::gameTick = 2;
         }, "none"},
        {"no search while auto-play hunts", [this] {
             AddMonster(1, 3, 520, 720);
             screen().isAutoPlay = true;
             screen().isAutoFindMob = true;
         }, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is set up once for the whole table, so every case has to start from empty
        // lists, no targets and the default settings.
        screen().monsters.clear();
        screen().npcs.clear();
        screen().players.clear();
        screen().itemMaps.clear();
        screen().isAutoPlay = screen().isAutoFindMob = false;
        auto& me = *Player::me;
        me.monsterFocus.reset();
        me.npcFocus.reset();
        me.playerFocus.reset();
        me.itemFocus.reset();
        // A countdown left over from the previous case would hold back the search in this one.
        me.timeFocusToMob = 0;
        GameCanvas::gameTick = 1;
        Player::isSelectPlayer = true;
        Player::isSelectEnemy = false;
        // The setup runs after the defaults are restored, because some cases change the tick or a
        // setting themselves.
        c.setup();
        me.SearchFocus();
        EXPECT_EQ(Focus(), c.expected);
    }
}

TEST_F(TargetingTest, ADeadMonsterTargetGivesWayFiveFramesLater) {
    auto& me = *Player::me;
    // Dying monsters stay candidates: this one is farther than the live one.
    auto dead = AddMonster(1, 3, 640, 720);
    // The live monster is 60 pixels away and the dead one 140, so the live one wins as soon as a
    // new search is allowed.
    AddMonster(1, 4, 560, 720);
    me.monsterFocus = dead;
    me.timeFocusToMob = 50;
    dead->hp = 0;
    me.SearchFocus();
    // The countdown stood at 50. Finding the target dead shortens it to 5 instead of letting it
    // run out or searching at once.
    EXPECT_EQ(me.timeFocusToMob, 5);
    int frames = 0;
    // The limit of 20 frames ends the loop with a failed check, not an endless run, if the target
    // never changes.
    while (me.monsterFocus == dead && frames < 20) {
        ++GameCanvas::gameTick;
        me.SearchFocus();
        ++frames;
    }
    EXPECT_EQ(Focus(), "monster 4");
    // Five frames of countdown, then the first odd tick.
    EXPECT_EQ(frames, 6);
}

TEST_F(TargetingTest, ARunningAnimationHoldsTheCountdown) {
    auto& me = *Player::me;
    AddMonster(1, 3, 520, 720);
    // The monster is 20 pixels away and the tick is odd, so the running animation is the only
    // thing that can stop the search here.
    me.skillPaint = std::make_shared<SkillPaint>();
    me.SearchFocus();
    EXPECT_EQ(me.timeFocusToMob, 100);
    EXPECT_EQ(Focus(), "none");
}

TEST_F(TargetingTest, AHandPickedTargetStaysWhileInViewOnly) {
    auto& me = *Player::me;
    auto npc = AddNpc(1200, 720);
    AddMonster(1, 3, 520, 720);
    me.FocusManualTo(npc);
    EXPECT_TRUE(Player::isManualFocus);
    me.SearchFocus();
    // The NPC is 700 pixels away, far beyond the skill's reach, and a monster stands close by. A
    // target picked by hand ignores both as long as it stays in view.
    EXPECT_EQ(Focus(), "npc 1200");
    screen().cmx = 2000;  // the NPC is out of the view now
    // Losing the NPC clears the manual flag, and the same call searches again. Monster 3 at x 520
    // is outside this view as well, but the automatic search goes by reach and not by the camera.
    me.SearchFocus();
    EXPECT_FALSE(Player::isManualFocus);
    EXPECT_EQ(Focus(), "monster 3");
}

TEST_F(TargetingTest, KeyCyclesThroughEverythingOnScreenAndWraps) {
    auto& me = *Player::me;
    AddPlayer(9, 100, 720);
    auto item = AddItem(200, 720);
    AddMonster(1, 3, 300, 720);
    AddNpc(400, 720);
    AddMonster(1, 4, 2000, 720);  // off screen
    screen().cmdQues = std::make_shared<Command>();
    std::vector<std::string> order;
    // Four entries are on screen, so the fifth press shows the wrap back to the first. They come
    // in order of x, from 100 to 400, although each kind is kept in a list of its own.
    for (int i = 0; i < 5; ++i) {
        me.FindNextFocusByKey();
        order.push_back(Focus());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"player 9", "item 200", "monster 3", "npc 400", "player 9"}));
    EXPECT_FALSE(screen().cmdQues->isShow);
    EXPECT_TRUE(Player::isManualFocus);
    // The list holds the four entries on screen. Monster 4 at x 2000 is left out.
    EXPECT_EQ(me.focus.size(), 4u);
    // Items left out by the setting are skipped.
    Player::isSelectItemMap = false;
    // Starting from the player at x 100, the next entry would be the item at 200. With items
    // switched off, the press goes on to the monster at 300.
    me.FocusManualTo(screen().players[0]);
    me.FindNextFocusByKey();
    EXPECT_EQ(Focus(), "monster 3");
    // With nothing on screen every target is cleared.
    screen().cmx = 5000;
    // The item at x 200 lies left of the view, which now begins at 5000, so this target has to go
    // although it was set directly.
    me.itemFocus = item;
    me.FindNextFocusByKey();
    EXPECT_EQ(Focus(), "none");
    // Nothing while an animation runs.
    screen().cmx = 0;
    // The camera is back at 0 and there are entries to choose from again, so only the animation
    // keeps the targets empty.
    me.skillPaint = std::make_shared<SkillPaint>();
    me.FindNextFocusByKey();
    EXPECT_EQ(Focus(), "none");
}

TEST_F(TargetingTest, AttackRuleBetweenCharacters) {
    struct Case {
        const char* name;
        // The other character always has id 9, so a killId of 9 means a duel with that character
        // and 8 a duel with somebody else. The flag rows show that equal flags allow an attack
        // only for flag 1, that different flags allow it, and that a 0 on one side rules it out.
        int mapId, myPk, theirPk, myFlag, theirFlag, killId;
        bool dead;
        int skillId;
        bool expected;
    } cases[] = {
        {"peaceful", 5, 0, 0, 0, 0, 0, false, 1, false},
        {"duel with that character", 5, 1, 1, 0, 0, 9, false, 1, true},
        {"duel with another", 5, 1, 1, 0, 0, 8, false, 1, false},
        {"may be attacked by everybody", 0, 0, 3, 0, 0, 0, false, 1, true},
        {"fights everybody on map 5", 5, 2, 2, 0, 0, 0, false, 1, true},
        {"fights everybody on map 0", 0, 2, 2, 0, 0, 0, false, 1, false},
        {"fights everybody on map 22", 22, 0, 2, 0, 0, 0, false, 1, false},
        {"flags 1 and 1", 5, 0, 0, 1, 1, 0, false, 1, true},
        {"flags 2 and 2", 5, 0, 0, 2, 2, 0, false, 1, false},
        {"flags 2 and 3", 5, 0, 0, 2, 3, 0, false, 1, true},
        {"flag against none", 5, 0, 0, 2, 0, 0, false, 1, false},
        {"a dead character", 5, 2, 2, 0, 0, 0, true, 1, false},
        {"healing a dead character", 0, 0, 0, 0, 0, 0, true, SkillName::TRI_THUONG, true},
    };
    auto& me = *Player::me;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other character is new for each row, but the own character, its skill and the map id
        // are reused, so each row has to write all of their fields.
        auto other = std::make_shared<Player>();
        other->id = 9;
        other->hp = c.dead ? 0 : 100;
        other->typePk = c.theirPk;
        other->typeFlag = c.theirFlag;
        me.typePk = c.myPk;
        me.typeFlag = c.myFlag;
        me.killId = c.killId;
        // The skill matters for dead characters: with TRI_THUONG a dead one is a valid target,
        // with skill 1 it is not.
        skill->template_->id = c.skillId;
        Map::mapId = c.mapId;
        EXPECT_EQ(me.IsCanAttack(other), c.expected);
    }
    EXPECT_FALSE(me.IsCanAttack(nullptr));
    EXPECT_FALSE(me.IsCanAttack(Player::me));
    auto other = std::make_shared<Player>();
    other->hp = 1;
    other->typePk = 3;
    // A character with typePk 3 may be attacked in the table above, so the missing skill is what
    // makes the answer false here.
    me.mySkill.reset();
    EXPECT_FALSE(me.IsCanAttack(other));
}

TEST_F(TargetingTest, ClearFocusKeepsOneKind) {
    auto& me = *Player::me;
    // Sets all four targets at once, so that each clearFocus call starts with something to clear
    // for every kind.
    auto set = [&] {
        me.monsterFocus = AddMonster(1, 3, 0, 0);
        me.npcFocus = AddNpc(1, 0);
        me.playerFocus = AddPlayer(9, 0, 0);
        me.itemFocus = AddItem(2, 0);
    };
    // The position in this array is the index passed to clearFocus, which names the kind that
    // stays.
    const std::string kept[] = {"monster 3", "npc 1", "player 9", "item 2"};
    for (int index = 0; index < 4; ++index) {
        set();
        me.clearFocus(index);
        EXPECT_EQ(Focus(), kept[index]);
    }
    set();
    // Index 4 stands for none of the four kinds and leaves all targets as they are.
    me.clearFocus(4);
    EXPECT_EQ(Focus(), "monster 3 npc 1 player 9 item 2");
}

}  // namespace
