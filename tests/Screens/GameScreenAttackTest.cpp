// The own character's attack on the test map (floor top at y 432, 72-pixel tiles) with a set clock
// and a seeded random source: the attack rule's ranges at monsters, NPCs and players, the NPC
// menu's delay, the locks, choosing a skill, the hunt's steps and its skill choice, and the bytes
// of the move, use-skill, menu, pick-up and bean requests that go out.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "Commands/CmdSkill.h"
#include "Commons/Utils.h"
#include "Dialogs/ChatTextField.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterMoveType.h"
#include "Entites/MonsterTemplate.h"
#include "Entites/Npc.h"
#include "GameScreenFixture.h"
#include "Commons/MyKeyMap.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Map.h"
#include "Models/MovePoint.h"
#include "Skills/Skill.h"
#include "Skills/SkillName.h"
#include "Skills/SkillPaint.h"
#include "Skills/SkillTemplate.h"

namespace {

using W = wire::Builder;
constexpr int kFloor = world::kTestFloorY;
// 1010 / 72 is 14 with 2 pixels over, so he stands close to the left edge of column 14 and even a
// short step to the left ends in column 13. The case with the gap relies on this.
constexpr int kMeX = 1010;  // in tile column 14
// Two different non-zero bytes, so a swapped byte order in a request would be noticed.
constexpr int kMobId = 0x0102;

// The few template values the attack rule and the hunt read.
struct SkillStats {
    int id = 2;
    // With these defaults a target is in reach up to 200 px across and 100 px in height. The rows
    // place their targets around these limits.
    int reachX = 200, reachY = 100;
    // SetUp() gives him 200 KI, so the default is affordable and 201 is the smallest cost that is
    // not.
    int cost = 10;
    int coolDown = 500;
    // 1 marks a skill that is used alone, without a target; 0 is one that needs a target.
    int type = 0;
    // With 1 the cost is a percentage of the maximum KI instead of a plain amount.
    int typeMana = 0;
    bool proactive = true;
};

// Each table gets a single value and the skill gets level 1, so there is exactly one entry to look
// up. A test that clears a table afterwards makes a skill with no value for its level.
std::shared_ptr<Skill> MakeSkill(const SkillStats& stats) {
    auto skill = std::make_shared<Skill>();
    // The skill brings its own template object, so changing it here does not touch other skills.
    SkillTemplate& t = *skill->template_;
    t.id = stats.id;
    t.type = stats.type;
    t.typeMana = stats.typeMana;
    t.isProactive = stats.proactive;
    t.dx = {{stats.reachX}};
    t.dy = {{stats.reachY}};
    t.manaUse = {{stats.cost}};
    t.coolDown = {{stats.coolDown}};
    skill->level = 1;
    return skill;
}

// Fixture with an emptied test map, a fixed clock and a fixed random seed, where the own character
// stands on the floor with a usable skill. The tests add targets, trigger the attack and compare
// Sends(), WalkTarget() and his position. Table tests call TearDown() and SetUp() between rows to
// start over.
class AttackTest : public GameScreenFixture {
public:
    using WorldObjectFixture::screen;
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Comes first because entering the world fills the lists and the own character that the
        // following lines clear and overwrite.
        EnterWorld();
        engine::Clock::Set(1'000'000);
        // Walking up to an NPC or a peaceful player ends at a random distance; the seed makes each
        // run draw the same numbers.
        Utils::SeedRandom(11);
        screen().monsters.clear();
        screen().npcs.clear();
        screen().players.clear();
        screen().itemMaps.clear();
        for (const auto& slot : screen().keySkills) slot->skill = nullptr;
        Player& me = *Player::me;
        me.x = kMeX;
        me.y = kFloor;
        // Current and maximum KI differ on purpose: a percentage cost is taken from 300 but has to
        // be paid out of 200.
        me.mp = 200;
        me.maxMp = 300;
        me.currentMovePoint = nullptr;
        me.mySkill = MakeSkill({});
        // Taken last, so that the requests caused by entering the world lie before it and Sends()
        // leaves them out.
        base = session->PendingSends().size();
    }

    // The monster goes to the end of the list, so monsters[0] is the first one added. Its hp is
    // above zero, and a test kills it by setting hp to 0.
    std::shared_ptr<Monster> AddMonster(int x, int y, int moveType = MonsterMoveType::RUN, int id = kMobId) {
        auto m = std::make_shared<Monster>(1);
        m->template_ = std::make_shared<MonsterTemplate>();
        m->template_->type = moveType;
        m->id = id;
        m->x = x;
        m->y = y;
        m->hp = m->maxHp = 100;
        screen().monsters.push_back(m);
        return m;
    }
    std::shared_ptr<Player> AddPlayer(int x, int y, bool attackable) {
        auto p = std::make_shared<Player>();
        p->id = 0x0A0B;
        p->x = x;
        p->y = y;
        // The height counts for the action button, which is placed above the player's head.
        p->h = 60;
        p->hp = p->maxHp = 100;
        // The tests use 3 for a player who may be attacked and 0 for a peaceful one.
        p->typePk = attackable ? 3 : 0;
        screen().players.push_back(p);
        return p;
    }
    // Opens the floor under one tile column.
    static void Hole(int column) {
        // Clears the column in every row of the map, so nothing further down can serve as ground
        // either.
        for (auto& row : Map::maps) row[static_cast<size_t>(column)] = 0;
    }

    // The requests sent since SetUp: command and payload.
    std::vector<std::pair<int, std::vector<int8_t>>> Sends() const {
        std::vector<std::pair<int, std::vector<int8_t>>> out;
        // Reading does not empty the queue. Repeated calls return a growing list, which is why
        // tests can compare its size before and after a step.
        const auto sent = session->PendingSends();
        for (size_t i = base; i < sent.size(); ++i) out.emplace_back(sent[i]->id, sent[i]->GetData());
        return out;
    }
    static std::pair<int, std::vector<int8_t>> Move(int x, int y) { return {-114, W().s(x).s(y).Bytes()}; }
    // The middle byte tells the kind of target, 1 for a monster and 0 for a player, followed by
    // its id. Skills used alone send the skill id with nothing behind it and do not go through
    // this helper.
    static std::pair<int, std::vector<int8_t>> UseSkill(int skillId, bool monster, int targetId) {
        return {-72, W().b(skillId).b(monster ? 1 : 0).i(targetId).Bytes()};
    }
    // Empty when no walk was started, so that standing still can be compared directly with an
    // expected empty value.
    std::optional<std::pair<int, int>> WalkTarget() const {
        const auto& point = Player::me->currentMovePoint;
        if (!point) return std::nullopt;
        return std::make_pair(point->xEnd, point->yEnd);
    }

    // The number of requests already queued when SetUp() ended; Sends() starts reading here.
    size_t base = 0;
};

TEST_F(AttackTest, TheRuleAtAMonsterWalksStepsOrFiresByDistance) {
    struct Case {
        const char* what;
        int mobX, mobY;
        int moveType = MonsterMoveType::RUN;
        SkillStats skill{};
        // Equal to the floor by default; 300 puts him in the air, where the step back is taken
        // without ground below.
        int meY = kFloor;
        // The tile column to open, or -1 for a closed floor.
        int hole = -1;
        bool fires;
        // Where the walk should aim, empty when he should not start walking.
        std::optional<std::pair<int, int>> walk = {};
        // The x he is put on before firing. It may equal his old x and still be set, because the
        // position request is expected in that case too.
        std::optional<int> stepTo = {};
    };
    // With a reach of 200, a walk aims 200 - 60 = 140 px from the monster: one at 1300 gives 1160,
    // one at 700 gives 840. A monster at 1040 is 30 px away, so he steps to 1040 - 60 = 980. In
    // the gap case the step would go to 1050 - 60 = 990, which lies in the opened column 13, so he
    // stays where he is.
    const Case cases[] = {
        {.what = "61 px away on the ground: fires at once", .mobX = kMeX + 61, .mobY = kFloor, .fires = true},
        {.what = "60 px away: steps back to 60 px on his side and fires", .mobX = kMeX + 60, .mobY = kFloor,
         .fires = true, .stepTo = kMeX},
        {.what = "30 px right: steps to 60 px left of it", .mobX = kMeX + 30, .mobY = kFloor, .fires = true,
         .stepTo = kMeX - 30},
        {.what = "30 px left: steps to 60 px right of it", .mobX = kMeX - 30, .mobY = kFloor, .fires = true,
         .stepTo = kMeX + 30},
        {.what = "too close over a gap beyond: fires where he stands", .mobX = kMeX + 40, .mobY = kFloor, .hole = 13,
         .fires = true},
        {.what = "too close in the air: steps", .mobX = kMeX + 30, .mobY = 300, .meY = 300, .fires = true,
         .stepTo = kMeX - 30},
        {.what = "61 px in the air: fires", .mobX = kMeX + 61, .mobY = 300, .meY = 300, .fires = true},
        {.what = "out of reach right: walks to 60 px inside the reach", .mobX = kMeX + 290, .mobY = kFloor,
         .fires = false, .walk = std::make_pair(kMeX + 290 - 140, kFloor)},
        {.what = "out of reach left: walks to 60 px inside the reach", .mobX = kMeX - 310, .mobY = kFloor,
         .fires = false, .walk = std::make_pair(kMeX - 310 + 140, kFloor)},
        {.what = "out of reach only in height: walks under it", .mobX = kMeX + 90, .mobY = kFloor - 132,
         .fires = false, .walk = std::make_pair(kMeX + 90, kFloor - 132)},
        {.what = "a flyer 40 px above, 10 px away: one pixel on, towards its height", .mobX = kMeX + 10,
         .mobY = kFloor - 40, .moveType = MonsterMoveType::FLY, .fires = false,
         .walk = std::make_pair(kMeX + 1, kFloor - 40)},
        {.what = "a walker 40 px above, 10 px away: steps and fires", .mobX = kMeX + 10, .mobY = kFloor - 40,
         .fires = true, .stepTo = kMeX - 50},
        {.what = "the energy skill fires though close", .mobX = kMeX + 10, .mobY = kFloor,
         .skill = {.id = SkillName::TAI_TAO_NANG_LUONG}, .fires = true},
        {.what = "the healing skill never at a monster", .mobX = kMeX + 61, .mobY = kFloor,
         .skill = {.id = SkillName::TRI_THUONG}, .fires = false},
        {.what = "short of KI", .mobX = kMeX + 61, .mobY = kFloor, .skill = {.cost = 201}, .fires = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand to give the row a new world. The framework's own calls surround the whole
        // loop, so each extra TearDown() is paired with a SetUp().
        TearDown();
        SetUp();
        // Done after SetUp(), which enters the world again.
        if (c.hole >= 0) Hole(c.hole);
        Player::me->y = c.meY;
        Player::me->mySkill = MakeSkill(c.skill);
        const auto m = AddMonster(c.mobX, c.mobY, c.moveType);
        Player::me->FocusManualTo(m);
        screen().DoFire();
        // The order matters: the new position is reported before the skill, so the skill goes out
        // from the place he stepped to.
        std::vector<std::pair<int, std::vector<int8_t>>> expected;
        if (c.stepTo) expected.push_back(Move(*c.stepTo, c.meY));
        if (c.fires) expected.push_back(UseSkill(c.skill.id, true, kMobId));
        EXPECT_EQ(Sends(), expected);
        EXPECT_EQ(WalkTarget(), c.walk);
        // A walk only sets a target at this point; his x changes within DoFire() when he steps.
        EXPECT_EQ(Player::me->x, c.stepTo.value_or(kMeX));
        // He faces it, or after a step faces it from where he landed.
        EXPECT_EQ(Player::me->dir, Player::me->x < m->x ? 1 : -1);
    }
}

TEST_F(AttackTest, TheRuleRefusesWhileLockedOrHeldAndPicksUpAFocusedItem) {
    struct Case {
        const char* what;
        std::function<void(AttackTest&)> set;
    };
    // The monster stands 61 px away with a usable skill, a situation that fires in the test
    // before. So the one change a row makes is what causes the refusal. The row where the monster
    // leaves the map must stay last, since the check after the loop reads its result.
    const Case cases[] = {
        {"chat field open", [](AttackTest& t) { t.screen().chatTxtField->isShow = true; }},
        {"wait box", [](AttackTest&) { InfoDlg::ShowWait(); }},
        {"map change lock", [](AttackTest&) { Player::isLockKey = true; }},
        {"blind", [](AttackTest&) { Player::me->isBlind = true; }},
        {"chocolate", [](AttackTest&) { Player::me->isChocolate = true; }},
        {"bound by an amulet", [](AttackTest&) { Player::me->isBindByAmulet = true; }},
        {"a skill animation runs", [](AttackTest&) { Player::me->skillPaint = std::make_shared<SkillPaint>(); }},
        {"no skill", [](AttackTest&) { Player::me->mySkill = nullptr; }},
        {"a skill without reach for its level", [](AttackTest&) { Player::me->mySkill->template_->dx.clear(); }},
        {"a skill without a KI cost for its level", [](AttackTest&) { Player::me->mySkill->template_->manaUse.clear(); }},
        {"a skill without a cool-down for its level", [](AttackTest&) { Player::me->mySkill->template_->coolDown.clear(); }},
        {"the monster is dead", [](AttackTest& t) { t.screen().monsters[0]->hp = 0; }},
        {"the monster left the map", [](AttackTest& t) { t.screen().monsters.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Player::me->FocusManualTo(AddMonster(kMeX + 61, kFloor));
        c.set(*this);
        // Asked separately from DoFire(), so the rule's answer and the button's effect are both
        // covered.
        EXPECT_FALSE(screen().IsAttack());
        screen().DoFire();
        EXPECT_TRUE(Sends().empty());
        EXPECT_FALSE(Player::me->currentMovePoint);
        // This flag is static and the chat field is closed by hand too, so neither lock carries
        // over into the next row or the item check after the loop.
        Player::isLockKey = false;
        screen().chatTxtField->isShow = false;
    }
    EXPECT_FALSE(Player::me->monsterFocus) << "a monster gone from the map is no longer the target";

    // A focused item is picked up rather than fired at.
    auto item = std::make_shared<ItemMap>();
    item->id = 0x01020304;
    item->x = kMeX + 20;
    item->y = kFloor;
    item->playerId = -1;
    screen().itemMaps.push_back(item);
    Player::me->FocusManualTo(item);
    // The rule itself sends the pick-up request and still answers false, because there is nothing
    // to fire at.
    EXPECT_FALSE(screen().IsAttack());
    ASSERT_EQ(Sends().size(), 1u);
    EXPECT_EQ(Sends()[0], std::make_pair(-79, W().i(0x01020304).Bytes()));
}

TEST_F(AttackTest, ASkillUsedAloneFiresWithoutATarget) {
    struct Case {
        const char* what;
        int skillId;
        // Three states: no player focused, a peaceful one, or one who may be attacked.
        std::optional<bool> playerAttackable;  // none: no player focused
        bool fires;
        // Changes the skill's template after it is built, to take away one table. Null leaves the
        // skill whole.
        void (*damage)(SkillTemplate&) = nullptr;  // a damaged table
    };
    // An aura fires whatever is focused, while the blast is refused when the focused player is
    // peaceful. Both still need a KI cost or cool-down entry for their level.
    const Case cases[] = {
        {"an aura without a target", 4, std::nullopt, true},
        {"an aura with a peaceful player focused", 4, false, true},
        {"the blast with nobody focused", SkillName::Vespera, std::nullopt, true},
        {"the blast at a player who may be attacked", SkillName::Vespera, true, true},
        {"the blast at a peaceful player", SkillName::Vespera, false, false},
        {"an aura without a KI cost", 4, std::nullopt, false, [](SkillTemplate& t) { t.manaUse.clear(); }},
        {"an aura without a cool-down", 4, std::nullopt, false, [](SkillTemplate& t) { t.coolDown.clear(); }},
        {"the blast without a cool-down", SkillName::Vespera, true, false,
         [](SkillTemplate& t) { t.coolDown.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Player::me->mySkill = MakeSkill({.id = c.skillId, .type = 1});
        if (c.damage) c.damage(*Player::me->mySkill->template_);
        // 500 px is far beyond the reach of 200, yet he neither walks nor is refused for it:
        // distance does not count for a skill used alone.
        if (c.playerAttackable) Player::me->FocusManualTo(AddPlayer(kMeX + 500, kFloor, *c.playerAttackable));
        screen().DoFire();
        std::vector<std::pair<int, std::vector<int8_t>>> expected;
        if (c.fires) expected.push_back({-72, W().b(c.skillId).Bytes()});
        EXPECT_EQ(Sends(), expected);
        EXPECT_FALSE(Player::me->currentMovePoint);
    }
}

TEST_F(AttackTest, AnNpcNearByOpensItsMenuOnceInFiftyTicksAndAFarOneIsWalkedTo) {
    auto npc = std::make_shared<Npc>();
    npc->template_ = std::make_shared<NpcTemplate>();
    npc->template_->id = 5;
    // One pixel inside the limit; the second half of the test shows that 200 px already leads to a
    // walk.
    npc->x = kMeX + 199;
    npc->y = kFloor;
    screen().npcs.push_back(npc);
    Player::me->FocusManualTo(npc);
    // False, although the call does its work: it turns the NPC, shows the wait box, starts the
    // delay and sends both requests.
    EXPECT_FALSE(screen().IsAttack());
    EXPECT_EQ(npc->dir, -1) << "the NPC turns to the own character";
    EXPECT_TRUE(InfoDlg::IsLock());
    EXPECT_EQ(screen().tMenuDelay, 50);
    const auto menu = std::make_pair(-93, W().b(5).Bytes());
    // His position goes out before the menu request.
    EXPECT_EQ(Sends(), (std::vector{Move(kMeX, kFloor), menu}));

    // Pressed again while the delay runs (the wait box answered meanwhile): no second request.
    for (int tick = 0; tick < 49; ++tick) {
        // An open wait box would block the attack rule by itself. Hiding it each time leaves the
        // delay as the reason for silence. After 49 updates the counter has gone from 50 to 1, so
        // it is still running.
        InfoDlg::Hide();
        screen().Update();
        screen().DoFire();
    }
    EXPECT_EQ(Sends().size(), 2u);
    InfoDlg::Hide();
    // The 50th update ends the delay, and the next press sends a request again.
    screen().Update();
    screen().DoFire();
    ASSERT_EQ(Sends().size(), 3u) << "the delay over, the menu is asked for again";
    EXPECT_EQ(Sends()[2], menu);

    // 200 px away: walks to 20 to 39 px from it on his side, 18 px below its feet.
    struct Case {
        int npcX;
        // The side of the NPC he should stop on: -1 for its left, 1 for its right.
        int side;
    };
    for (const Case& c : {Case{Player::me->x + 200, -1}, Case{Player::me->x - 250, 1}}) {
        SCOPED_TRACE(c.npcX);
        InfoDlg::Hide();
        // Drops the walk from the case before, so a target found below was set by this call.
        Player::me->currentMovePoint = nullptr;
        npc->x = c.npcX;
        const size_t before = Sends().size();
        EXPECT_FALSE(screen().IsAttack());
        EXPECT_EQ(Sends().size(), before);
        ASSERT_TRUE(WalkTarget());
        // Multiplying by the side makes the distance positive on both sides. For an NPC at 1210
        // and a target of 1185 it is -25 * -1 = 25.
        const int offset = (WalkTarget()->first - c.npcX) * c.side;
        // The stop is random within 20 to 39 px, so the test checks the range and not one value.
        EXPECT_GE(offset, 20);
        EXPECT_LE(offset, 39);
        EXPECT_EQ(WalkTarget()->second, kFloor + 18);
        EXPECT_EQ(npc->dir, Player::me->x < npc->x ? -1 : 1);
    }
}

TEST_F(AttackTest, TheRuleAtAPlayerShowsThePeacefulOnesButtonOrFightsAtItsRange) {
    struct Case {
        const char* what;
        int dx, dy;
        bool attackable;
        bool disciple = false;
        bool boss = false;
        SkillStats skill{};
        // Whether the action button of a peaceful player appears; it takes the place of a request.
        bool ques = false;
        // For walks with a random stopping distance, checked as a range; walkX is for those with
        // one exact target.
        bool walksNear = false;
        std::optional<int> walkX = {};
        bool fires = false;
        std::optional<int> stepTo = {};
    };
    // The button needs less than 60 px across and less than 40 px in height, so 59 and 39 pass
    // while 60 or 40 lead to a walk. In a fight, a reach up to 150 keeps 60 px of distance and one
    // from 151 keeps 100: a player at 950 then puts him at 950 + 100 = 1050.
    const Case cases[] = {
        {.what = "peaceful, 59 px away and 39 px above: his action button", .dx = 59, .dy = -39,
         .attackable = false, .ques = true},
        {.what = "peaceful, 60 px away: walks to him", .dx = 60, .dy = 0, .attackable = false, .walksNear = true},
        {.what = "peaceful, 40 px above: walks to him", .dx = 10, .dy = -40, .attackable = false,
         .walksNear = true},
        {.what = "a peaceful disciple next to him: walks", .dx = 10, .dy = 0, .attackable = false,
         .disciple = true, .walksNear = true},
        {.what = "a peaceful boss next to him: walks", .dx = 10, .dy = 0, .attackable = false, .boss = true,
         .walksNear = true},
        {.what = "attackable, short skill, 61 px: fires", .dx = 61, .dy = 0, .attackable = true,
         .skill = {.reachX = 150}, .fires = true},
        {.what = "attackable, short skill, 30 px: steps to 60 px", .dx = 30, .dy = 0, .attackable = true,
         .skill = {.reachX = 150}, .fires = true, .stepTo = kMeX - 30},
        {.what = "attackable, long skill, 100 px: steps to 100 px", .dx = 100, .dy = 0, .attackable = true,
         .skill = {.reachX = 151}, .fires = true, .stepTo = kMeX},
        {.what = "attackable, long skill, 60 px left: steps to 100 px", .dx = -60, .dy = 0, .attackable = true,
         .skill = {.reachX = 151}, .fires = true, .stepTo = kMeX + 40},
        {.what = "attackable, long skill, 101 px: fires", .dx = 101, .dy = 0, .attackable = true,
         .skill = {.reachX = 151}, .fires = true},
        {.what = "attackable, out of reach: walks to 60 px inside it", .dx = 300, .dy = 0, .attackable = true,
         .walkX = kMeX + 300 - 140},
        {.what = "attackable, the blast skill as a target skill: fires though close", .dx = 10, .dy = 0,
         .attackable = true, .skill = {.id = SkillName::Vespera}, .fires = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Player::me->mySkill = MakeSkill(c.skill);
        const auto p = AddPlayer(kMeX + c.dx, kFloor + c.dy, c.attackable);
        p->isDisciple = c.disciple;
        p->isBoss = c.boss;
        Player::me->FocusManualTo(p);
        screen().DoFire();
        std::vector<std::pair<int, std::vector<int8_t>>> expected;
        // The rows that expect a step have a height difference of 0, so the floor is his y as well
        // as the target's.
        if (c.stepTo) expected.push_back(Move(*c.stepTo, kFloor));
        if (c.fires) expected.push_back(UseSkill(c.skill.id, false, p->id));
        // For a peaceful player the list is empty: neither the button nor the walk sends anything.
        EXPECT_EQ(Sends(), expected);
        EXPECT_EQ(screen().cmdQues->isShow, c.ques);
        if (c.ques) {
            EXPECT_EQ(screen().cmdQues->x, p->x);
            // Measured up from the feet: the player's height of 60, then the button's own height,
            // then a gap of 50.
            EXPECT_EQ(screen().cmdQues->y, p->y - p->h - screen().cmdQues->h - 50);
        }
        if (c.walksNear) {
            ASSERT_TRUE(WalkTarget());
            // He stops on the side he comes from. With the player on his left the target lies to
            // the right of the player, so the difference is already positive; otherwise the sign
            // is turned.
            const int offset = (WalkTarget()->first - p->x) * (p->x < kMeX ? 1 : -1);
            EXPECT_GE(offset, 20);
            EXPECT_LE(offset, 39);
            // The walk aims at the player's own y, unlike the walk to an NPC, which aims 18 px
            // lower.
            EXPECT_EQ(WalkTarget()->second, p->y);
        } else if (c.walkX) {
            EXPECT_EQ(WalkTarget(), std::make_pair(*c.walkX, p->y));
        } else {
            EXPECT_FALSE(WalkTarget());
        }
        EXPECT_EQ(Player::me->dir, Player::me->x < p->x ? 1 : -1);
    }
}

TEST_F(AttackTest, ChoosingASkillMakesItCurrentAndUsesIt) {
    struct Case {
        const char* what;
        std::function<void(AttackTest&)> set;
        SkillStats skill{};
        // Kept apart from fires because the two can differ: with a dead monster or no focus the
        // skill becomes current but is not used, while blindness or a running animation stops
        // both.
        bool becomesCurrent;
        bool fires;
    };
    const Case cases[] = {
        {"at the focused monster", [](AttackTest&) {}, {.id = 3}, true, true},
        {"one used alone, whatever the focus", [](AttackTest&) {}, {.id = 4, .type = 1}, true, true},
        {"blind", [](AttackTest&) { Player::me->isBlind = true; }, {.id = 3}, false, false},
        {"a skill animation runs", [](AttackTest&) { Player::me->skillPaint = std::make_shared<SkillPaint>(); },
         {.id = 3}, false, false},
        {"the focused monster is dead", [](AttackTest& t) { t.screen().monsters[0]->hp = 0; }, {.id = 3}, true,
         false},
        {"nothing focused", [](AttackTest&) { Player::me->monsterFocus = nullptr; }, {.id = 3}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Kept so that a refused choice can be shown to leave the very same skill object in place.
        const auto before = Player::me->mySkill;
        // Left of him: he turns round to it.
        Player::me->dir = 1;
        Player::me->FocusManualTo(AddMonster(kMeX - 61, kFloor));
        // Runs after the monster was added and focused, so a row can kill it or drop the focus.
        c.set(*this);
        const auto skill = MakeSkill(c.skill);
        screen().DoSelectSkill(skill);
        EXPECT_EQ(Player::me->mySkill, c.becomesCurrent ? skill : before);
        std::vector<std::pair<int, std::vector<int8_t>>> expected;
        if (c.fires && c.skill.type == 1) expected.push_back({-72, W().b(c.skill.id).Bytes()});
        if (c.fires && c.skill.type != 1) expected.push_back(UseSkill(c.skill.id, true, kMobId));
        EXPECT_EQ(Sends(), expected);
        if (c.fires && c.skill.type != 1) {
            // He was set to face right with the monster on his left, so -1 shows that he turned
            // before using the skill.
            EXPECT_EQ(Player::me->dir, -1);
        }
    }
    // Continues in the state of the last row, where the chosen skill had become current; a null
    // choice must not clear it.
    screen().DoSelectSkill(nullptr);
    EXPECT_TRUE(Player::me->mySkill) << "no skill changes nothing";
}

TEST_F(AttackTest, TheKeysAndTheTickDriveTheAttack) {
    struct Case {
        const char* what;
        std::function<void(AttackTest&)> act;
        bool fires;
    };
    // The tick numbers pick the moment: 10 is a multiple of ten for the hunt and 15 a multiple of
    // five for auto-fire, while 16 is neither. Key 1 belongs to slot 0, so key 2 means slot 1,
    // which SetUp() left empty.
    const Case cases[] = {
        {"key 1 uses the skill of slot 0", [](AttackTest& t) { t.screen().KeyPress('1'); }, true},
        {"key 2 with an empty slot does nothing", [](AttackTest& t) { t.screen().KeyPress('2'); }, false},
        {"Return fires the attack button's skill", [](AttackTest& t) { t.screen().KeyPress(MyKeyMap::RETURN); }, true},
        {"the auto button's hunt on a tenth tick",
         [](AttackTest& t) {
             t.screen().isAutoFindMob = true;
             GameCanvas::gameTick = 10;
             t.screen().Update();
         },
         true},
        {"auto-fire on a fifth tick", [](AttackTest& t) {
             t.screen().auto_ = 3;
             GameCanvas::gameTick = 15;
             t.screen().Update();
         },
         true},
        {"auto-fire waits for other ticks", [](AttackTest& t) {
             t.screen().auto_ = 3;
             GameCanvas::gameTick = 16;
             t.screen().Update();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The slot and the own character share one skill object, so the keys, the attack button
        // and the ticks all lead to the same request.
        screen().keySkills[0]->skill = Player::me->mySkill = MakeSkill({.id = 3});
        Player::me->FocusManualTo(AddMonster(kMeX + 61, kFloor));
        c.act(*this);
        // The tick also reports the position the test gave him; only the skill's use counts here.
        std::vector<std::pair<int, std::vector<int8_t>>> uses, expected;
        for (const auto& sent : Sends())
            if (sent.first == -72) uses.push_back(sent);
        if (c.fires) expected.push_back(UseSkill(3, true, kMobId));
        EXPECT_EQ(uses, expected);
    }
}

TEST_F(AttackTest, TheHuntUsesTheReadyAttackWithTheLongestCoolDown) {
    struct Case {
        const char* what;
        // The position in the list is the key slot; an empty entry leaves that slot without a
        // skill.
        std::vector<std::optional<SkillStats>> slots;
        std::optional<int> chosen;  // template id
    };
    // The skills that must not be chosen carry the longest cool-down, 9000, so they would win if
    // they were not left out. With a percentage cost, 300 * 66 / 100 = 198 can be paid out of 200
    // KI, while 67 gives 201 and cannot.
    const Case cases[] = {
        {"healing in slot 1 is never chosen; of the attacks the longer cool-down",
         {SkillStats{.id = 2, .coolDown = 500}, SkillStats{.id = SkillName::TRI_THUONG, .coolDown = 9000},
          SkillStats{.id = 3, .coolDown = 800}},
         3},
        {"equal cool-downs: the first slot kept", {SkillStats{.id = 2, .coolDown = 800}, SkillStats{.id = 3, .coolDown = 800}}, 2},
        {"an empty slot is skipped", {std::nullopt, SkillStats{.id = 3}}, 3},
        {"template 14 and a passive one are never chosen",
         {SkillStats{.id = 14, .coolDown = 9000}, SkillStats{.id = 5, .coolDown = 9000, .proactive = false},
          SkillStats{.id = 2}},
         2},
        {"one costing more KI than he has is left out", {SkillStats{.id = 3, .cost = 201, .coolDown = 9000}, SkillStats{.id = 2}}, 2},
        {"a share of the maximum KI: 66% of 300 is 198, within 200",
         {SkillStats{.id = 2}, SkillStats{.id = 3, .cost = 66, .coolDown = 900, .typeMana = 1}},
         3},
        {"a share of the maximum KI: 67% of 300 is 201, too much",
         {SkillStats{.id = 2}, SkillStats{.id = 3, .cost = 67, .coolDown = 900, .typeMana = 1}},
         2},
        {"nothing usable", {SkillStats{.id = SkillName::TRI_THUONG}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        screen().isAutoFindMob = true;
        for (size_t i = 0; i < c.slots.size(); ++i)
            if (c.slots[i]) screen().keySkills[i]->skill = MakeSkill(*c.slots[i]);
        Player::me->FocusManualTo(AddMonster(kMeX + 61, kFloor));
        const auto before = Player::me->mySkill;
        screen().AutoPlay();
        // He still holds the usable skill from SetUp(). That nothing is sent shows the hunt
        // chooses from the key slots and does not fall back on the current skill.
        if (!c.chosen) {
            EXPECT_EQ(Player::me->mySkill, before);
            EXPECT_TRUE(Sends().empty());
            continue;
        }
        ASSERT_TRUE(Player::me->mySkill);
        EXPECT_EQ(Player::me->mySkill->template_->id, *c.chosen);
        ASSERT_FALSE(Sends().empty());
        // At 61 px no step back is needed, so the first request is the skill itself.
        EXPECT_EQ(Sends()[0], UseSkill(*c.chosen, true, kMobId));
    }
    // A slot cooling down is left out.
    screen().keySkills[0]->skill = MakeSkill({.id = 3, .coolDown = 9000});
    // Marks the slot as cooling down. Without it, its cool-down of 9000 would beat the 500 of the
    // second slot.
    screen().keySkills[0]->skill->isPaintCanNotUse = true;
    screen().keySkills[1]->skill = MakeSkill({.id = 2});
    // A running animation refuses the attack by itself, so it is cleared to keep the slots as the
    // sole reason for the result.
    Player::me->skillPaint = nullptr;
    screen().AutoPlay();
    EXPECT_EQ(Player::me->mySkill->template_->id, 2);
    // So is one whose cool-down table has no value for its level.
    screen().keySkills[0]->skill->isPaintCanNotUse = false;
    // The cooling mark was just taken off, so the missing table is now what rules the slot out.
    screen().keySkills[0]->skill->template_->coolDown.clear();
    // A new id in the second slot, so the result 5 proves a new choice; with id 2 again, the old
    // current skill could pass for it.
    screen().keySkills[1]->skill = MakeSkill({.id = 5});
    screen().AutoPlay();
    EXPECT_EQ(Player::me->mySkill->template_->id, 5);
}

TEST_F(AttackTest, TheHuntTargetsApproachesAndEatsABeanWhenLow) {
    // Declared outside the table because several rows put it in the bag; their lambdas capture it
    // by reference and run while it still exists.
    const auto bean = std::make_shared<Item>();
    bean->template_ = std::make_shared<ItemTemplate>();
    bean->template_->type = GameScreen::kBeanItemType;
    bean->quantity = 1;
    struct Case {
        const char* what;
        // Runs after the common setup: tick 40, the hunt on, a skill in slot 0 and monster 71 at x
        // 1600. A row changes only what it is about.
        std::function<void(AttackTest&)> set;
        std::function<void(AttackTest&)> check;
    };
    const Case cases[] = {
        {"neither permission nor the auto button: nothing",
         [](AttackTest& t) { t.screen().isAutoFindMob = false; },
         [](AttackTest& t) {
             EXPECT_FALSE(Player::me->monsterFocus);
             EXPECT_TRUE(t.Sends().empty());
         }},
        {"every monster dead: nothing",
         [](AttackTest& t) { t.screen().monsters[0]->hp = 0; },
         [](AttackTest&) { EXPECT_FALSE(Player::me->monsterFocus); }},
        {"walking: the nearest monster is focused and walked to",
         [](AttackTest&) {},
         [](AttackTest& t) {
             EXPECT_EQ(Player::me->monsterFocus, t.screen().monsters[0]);
             // 590 px away, the hunt walks to the monster's own position, not to a point 60 px
             // inside the reach as the attack rule does.
             EXPECT_EQ(t.WalkTarget(), std::make_pair(1600, kFloor));
             EXPECT_TRUE(t.Sends().empty());
         }},
        {"with permission: put on the monster, reported, and fired at",
         [](AttackTest& t) { t.screen().isCanAutoPlay = true; },
         [](AttackTest& t) {
             // On it, then the attack rule's step back to 60 px before the skill goes out.
             EXPECT_EQ(t.Sends(), (std::vector{AttackTest::Move(1600, kFloor), AttackTest::Move(1540, kFloor),
                                               AttackTest::UseSkill(2, true, 71)}));
             // He was put on the monster at 1600 and stepped back 60 px from there.
             EXPECT_EQ(Player::me->x, 1540);
         }},
        {"other targets are dropped for the monster",
         [](AttackTest& t) { Player::me->FocusManualTo(t.AddPlayer(kMeX + 20, kFloor, true)); },
         [](AttackTest& t) {
             EXPECT_FALSE(Player::me->playerFocus);
             EXPECT_EQ(Player::me->monsterFocus, t.screen().monsters[0]);
         }},
        {"a dead focus gives way to a live one",
         [](AttackTest& t) {
             // The dead monster stands 10 px away and the live one 590 px, so being near does not
             // make up for being dead.
             Player::me->FocusManualTo(t.AddMonster(kMeX + 10, kFloor, MonsterMoveType::RUN, 72));
             t.screen().monsters.back()->hp = 0;
         },
         [](AttackTest& t) { EXPECT_EQ(Player::me->monsterFocus, t.screen().monsters[0]); }},
        {"a far focus gives way to a nearer monster",
         [](AttackTest& t) {
             // 300 px away against 590 px for monster 71, which is focused first and has to give
             // way.
             t.AddMonster(kMeX + 300, kFloor, MonsterMoveType::RUN, 72);
             Player::me->FocusManualTo(t.screen().monsters[0]);
         },
         [](AttackTest& t) {
             EXPECT_EQ(Player::me->monsterFocus->id, 72);
             EXPECT_EQ(t.WalkTarget(), std::make_pair(kMeX + 300, kFloor));
         }},
        {"a wall ahead: the walk aims past it, on the ground there",
         [](AttackTest&) {
             // A pillar in column 15 from row 3, right of him; he faces right.
             for (int r = 3; r < 6; ++r) Map::maps[static_cast<size_t>(r)][15] = 1;
             // The aim is his x plus his width plus 20: 1070 + 30 + 20 = 1120. That is inside
             // column 15, from 1080 to 1151, where the pillar begins at row 3, so the ground there
             // is at 3 * 72 = 216.
             Player::me->w = 30;
             Player::me->x = 1070;
             Player::me->dir = 1;
         },
         [](AttackTest& t) { EXPECT_EQ(t.WalkTarget(), std::make_pair(1070 + 30 + 20, 216)); }},
        {"picking on: a near item is focused and walked to before any monster",
         [](AttackTest& t) {
             t.screen().isAutoPick = true;
             auto item = std::make_shared<ItemMap>();
             item->x = kMeX + 100;
             item->y = kFloor;
             // With the item 100 px away, picking has priority: no monster is focused in the same
             // call.
             item->playerId = -1;
             t.screen().itemMaps.push_back(item);
         },
         [](AttackTest& t) {
             EXPECT_TRUE(Player::me->itemFocus);
             EXPECT_FALSE(Player::me->monsterFocus);
             EXPECT_EQ(t.WalkTarget(), std::make_pair(kMeX + 100, kFloor));
         }},
        {"HP at a fifth on a 20th tick: a bean",
         [&](AttackTest& t) {
             // Exactly a fifth still counts as low, and tick 40 is a multiple of 20, so both
             // conditions are met.
             Player::me->hp = Player::me->maxHp / 5;
             Player::me->itemsBag = {nullptr, bean};
             GameScreen::hpPoint = 1;
             // Far back compared with the set clock, so the wait since the last bean is over and
             // cannot be what decides the row.
             t.screen().cmdBean->lastTimeUseBean = 0;
         },
         [](AttackTest& t) {
             ASSERT_FALSE(t.Sends().empty());
             // The last byte, 1, is the bean's place in the bag, behind the empty slot 0.
             EXPECT_EQ(t.Sends()[0], std::make_pair(-88, W().b(0).b(1).Bytes()));
         }},
        {"HP one above a fifth: no bean",
         [&](AttackTest& t) {
             // One point more than the row before, with everything else equal, so the limit itself
             // is tested.
             Player::me->hp = Player::me->maxHp / 5 + 1;
             Player::me->itemsBag = {nullptr, bean};
             GameScreen::hpPoint = 1;
             t.screen().cmdBean->lastTimeUseBean = 0;
         },
         [](AttackTest& t) { EXPECT_TRUE(t.Sends().empty()); }},
        {"KI at a fifth but not a 20th tick: no bean",
         [&](AttackTest& t) {
             Player::me->mp = Player::me->maxMp / 5;
             Player::me->itemsBag = {nullptr, bean};
             GameScreen::hpPoint = 1;
             t.screen().cmdBean->lastTimeUseBean = 0;
             // 30 is a multiple of ten but not of twenty. KI is low enough, so the tick alone
             // holds the bean back.
             GameCanvas::gameTick = 30;
         },
         [](AttackTest& t) { EXPECT_TRUE(t.Sends().empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Set after SetUp() and before the row's own change, so that a row can choose another
        // tick.
        GameCanvas::gameTick = 40;
        screen().isAutoFindMob = true;
        screen().keySkills[0]->skill = MakeSkill({});
        // The test map's monster 71, far right.
        AddMonster(1600, kFloor, MonsterMoveType::RUN, 71);
        c.set(*this);
        screen().AutoPlay();
        c.check(*this);
        // This value is static and SetUp() does not touch it, so it is put back before the next
        // row.
        GameScreen::hpPoint = 0;
    }
}

TEST_F(AttackTest, TheGroundUnderAColumnIsFoundInStepsOf24) {
    // A block in row 1 of column 2 and a gap in column 5.
    Map::maps[1][2] = 1;
    Hole(5);
    // The floor top at 432 is reached from a column that holds neither block nor gap.
    EXPECT_EQ(GameScreen::GetYSd(10), 432);
    // x 149 lies in column 2, where the block in row 1 has its top at 1 * 72, so the first ground
    // from above is returned and not the floor below it.
    EXPECT_EQ(GameScreen::GetYSd(2 * 72 + 5), 72);
    // A column without ground still gives a number and no failure: the search ends at 2210.
    EXPECT_EQ(GameScreen::GetYSd(5 * 72 + 5), 2210);
}

TEST_F(AttackTest, AMonsterRemovedWhileFocusedIsNoLongerAttacked) {
    const auto m = AddMonster(kMeX + 61, kFloor);
    Player::me->FocusManualTo(m);
    // The hunt is on and a usable skill is in the slot, so if the removed monster were still a
    // target, one of the calls below would fire at it or walk to it.
    screen().isAutoFindMob = true;
    screen().keySkills[0]->skill = MakeSkill({});
    // The removal arrives as a message from the server with the monster's id, while the own
    // character still has it focused.
    Dispatch(-119, W().i(kMobId).Bytes());
    ASSERT_TRUE(screen().monsters.empty());
    // The hunt, the attack button and the choice of a skill are three separate ways into the
    // attack. All of them are tried after the removal, and together they must send nothing and
    // start no walk.
    screen().AutoPlay();
    screen().DoFire();
    screen().DoSelectSkill(screen().keySkills[0]->skill);
    EXPECT_FALSE(Player::me->monsterFocus);
    EXPECT_TRUE(Sends().empty());
    EXPECT_FALSE(Player::me->currentMovePoint);
}

}  // namespace
