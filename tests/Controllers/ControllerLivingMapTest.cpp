// The living map's messages: entities entering, leaving and moving, and the combat that the server
// decides. Each well-formed message is read to its end and changes what a player sees of what it
// names; its truncated copies fail inside the dispatcher's guard, logged, and change nothing; a
// message about an entity not on the map changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "Commons/PlayerText.h"
#include "Commons/Utf8.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectLoop.h"
#include "Entites/BigMonster.h"
#include "Frames/Bag.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Entites/Spaceship.h"
#include "GameScreenFixture.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Models/MovePoint.h"
#include "Screens/GameScreen.h"
#include "TableFill.h"
#include "TableFixtures.h"

namespace {

// Sends the living map's commands through the dispatcher and checks the entities, effects, fly
// texts and locks they leave behind. One table of rows feeds two tests: whole messages are judged
// by the row's own check, truncated ones by comparing text snapshots of the world taken before and
// after. A row may first bring the world into a special state, so the fixture is rebuilt before it
// to keep one row from leaking into the next. The remaining tests cover unknown ids, focus on
// replaced entities, the ends of the coin and diamond ranges, and repeated arrivals.
constexpr int kMe = 1001;
constexpr int kOther = 2002;
constexpr int kMob = 71;
constexpr int kItem = 9001;
constexpr int kNpc = 5;

// Standard output streams do not print UTF-16 strings as text, so names, states and fly texts are
// turned into UTF-8 before they go into a snapshot line or a failure message.
std::string Narrow(const std::u16string& text) { return Utf8::Encode(text); }

// The members are public because the rows' checks and prepare steps are lambdas and free functions
// outside the class that receive the fixture by reference. Test bodies also call TearDown and
// SetUp themselves between rows, so SetUp has to rebuild all the state that a row may touch.
class LivingMapTest : public GameScreenFixture {
public:
    using WorldObjectFixture::screen;
    void SetUp() override {
        GameScreenFixture::SetUp();
        // The vanish effect's frames, so that a leaving entity's effect can be seen.
        fill::EffectImage(kVanishImage, std::make_shared<EffectImage>(kVanishImage, 0, 0, 50, std::vector<int>{900}));
        // The map item's icon, 30 high.
        SetIcon(2100, 20, 30);
        EnterWorld();
        // He starts with no name, clan, bag or focus, and several rows depend on it: a kept player
        // still has the empty name, and a bag given to the own character must not appear on him.
        // His 500 of 500 hit points are the base of the damage rows.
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
    // The lookup is repeated at each call, so after a replacement it yields the new object and
    // after a removal null. Keep the result in a variable when the old object is the one to
    // compare with.
    std::shared_ptr<Monster> Mob(int id = kMob) { return screen().FindMonsterInMap(id); }
    static bool FlyTextShown(const std::u16string& text) {
        // A slot whose state is -1 is free and its string does not count, so the state is tested
        // before the text.
        for (int i = 0; i < GameScreen::kFlyTextSlots; ++i)
            if (GameScreen::flyTextState[i] != -1 && GameScreen::flyTextString[i] == text) return true;
        return false;
    }
    // The one fly text started with that text: its font and where it starts.
    static void ExpectFlyText(const std::u16string& text, const std::shared_ptr<MyFont>& font, int x, int y) {
        // The loop runs over all slots and counts, so a text started twice fails just as a missing
        // one does. Screen y grows downwards, which is why a negative dy means rising.
        int found = 0;
        for (int i = 0; i < GameScreen::kFlyTextSlots; ++i) {
            if (GameScreen::flyTextState[i] == -1 || GameScreen::flyTextString[i] != text) continue;
            ++found;
            EXPECT_EQ(GameScreen::flyTextColor[i], font) << Narrow(text);
            EXPECT_EQ(GameScreen::flyTextX[i], x) << Narrow(text);
            EXPECT_EQ(GameScreen::flyTextY[i], y) << Narrow(text);
            EXPECT_LT(GameScreen::flyTextDy[i], 0) << Narrow(text) << " rises";
        }
        EXPECT_EQ(found, 1) << Narrow(text);
    }
    static int FlyTextCount() {
        int n = 0;
        // Each comparison adds 0 or 1, so the sum is the number of slots in use.
        for (int i = 0; i < GameScreen::kFlyTextSlots; ++i) n += GameScreen::flyTextState[i] != -1;
        return n;
    }
    // The vanish effects played on the map.
    std::vector<std::shared_ptr<EffectLoop>> Vanishes() {
        // The screen keeps effects of several kinds in one list. The cast drops those that are not
        // loops, and the image is checked for null before its id is compared with the vanish
        // image.
        std::vector<std::shared_ptr<EffectLoop>> out;
        for (const auto& effect : screen().effects)
            if (auto loop = std::dynamic_pointer_cast<EffectLoop>(effect);
                loop && loop->effectImage && loop->effectImage->id == kVanishImage)
                out.push_back(loop);
        return out;
    }
    // Exactly one vanish effect, played once at that point with that anchor.
    void ExpectOneVanishAt(int x, int y, int anchor) {
        const auto vanishes = Vanishes();
        // This ASSERT ends the helper alone, keeping the reads of element 0 below from running on
        // an empty list. The calling row continues and may report further failures of its own.
        ASSERT_EQ(vanishes.size(), 1u);
        EXPECT_EQ(vanishes[0]->x, x);
        EXPECT_EQ(vanishes[0]->y, y);
        EXPECT_EQ(vanishes[0]->anchor, anchor);
        EXPECT_EQ(vanishes[0]->countLoop, 1);
        // The effect has no entity attached: it belongs to a point of the map, because the entity
        // it stands for has already been taken off.
        EXPECT_EQ(vanishes[0]->entity, nullptr);
    }

    // What the player can see of the map, line by line: the entities with their places, facing,
    // hit points, states and targets; the effects and fly texts; the HUD's buttons, the wait box
    // and the input locks.
    std::vector<std::string> World() {
        std::vector<std::string> lines;
        // Pointers are written as the id they lead to, or "-" for null. A focus gained or lost
        // therefore changes the line, while a focus moved to a new object with the same id does
        // not; the focus test compares the pointers for that.
        auto id = [](const auto& entity) { return entity ? std::to_string(entity->id) : std::string("-"); };
        // The part common to players, monsters, pets and the disciple. Effects appear as a count,
        // so an added effect changes the line.
        auto entity = [&](const std::string& kind, const Entity& e) {
            std::ostringstream out;
            out << kind << ' ' << e.id << " at " << e.x << ',' << e.y << " dir " << e.dir << " hp " << e.hp << '/'
                << e.maxHp << " mp " << e.mp << " shown " << e.hpShow << ' ' << Narrow(e.status) << " die " << e.isDie
                << " lock " << e.isLockMove << " effects " << e.effects.size();
            return out.str();
        };
        auto person = [&](const std::string& kind, const Player& p) {
            std::ostringstream out;
            // Head and body are recorded as present or absent, and the three focuses as ids. The
            // walk target is printed apart from the position, since a move message sets the target
            // and leaves x and y alone at first.
            out << entity(kind, p) << " name " << Narrow(p.name) << " pk " << p.typePk << " flag " << p.typeFlag
                << " level " << p.level << " medal " << p.medal << " head " << (p.head != nullptr) << " body "
                << (p.body != nullptr) << " bag " << id(p.bag) << " focus " << id(p.monsterFocus) << '/'
                << id(p.playerFocus) << '/' << id(p.itemFocus) << " kill " << p.killId << " charge " << p.isCharge
                << " dying at " << p.xDie << ',' << p.yDie << " hurt " << int{p.timeInjure} << " walk "
                << (p.currentMovePoint ? std::to_string(p.currentMovePoint->xEnd) + "," +
                                             std::to_string(p.currentMovePoint->yEnd)
                                       : std::string("-"));
            return out.str();
        };
        const Player& me = *Player::me;
        // Coins and diamonds are added to the own character's line alone, as the pick-up messages
        // change them there.
        lines.push_back(person("me", me) + " xu " + std::to_string(me.xu) + " diamond " + std::to_string(me.diamond));
        for (const auto& p : screen().players) lines.push_back(person("player", *p));
        for (const auto& m : screen().monsters) {
            std::ostringstream out;
            out << entity("monster", *m) << " levelStatus " << m->levelStatus << " targets " << m->targets.size();
            // A pet also has a place it is heading for and a speed. PET_MOVE changes exactly
            // these, so without them a half-applied move would not show in the snapshot.
            if (const auto pet = std::dynamic_pointer_cast<MonsterPet>(m))
                out << " to " << pet->xTo << ',' << pet->yTo << " speed " << pet->speed;
            lines.push_back(out.str());
        }
        // The own pet and disciple are held outside the map's lists and can share an id with an
        // entity there, so they get lines of their own.
        if (Player::pet) lines.push_back(entity("own pet", *Player::pet));
        if (Player::disciple) lines.push_back(entity("own disciple", *Player::disciple));
        for (const auto& n : screen().npcs)
            lines.push_back("npc " + id(n->template_) + " at " + std::to_string(n->x) + "," + std::to_string(n->y));
        for (const auto& i : screen().itemMaps)
            lines.push_back("item " + std::to_string(i->id) + " at " + std::to_string(i->x) + "," +
                            std::to_string(i->y) + " to " + std::to_string(i->xEnd) + "," + std::to_string(i->yEnd));
        // A player arriving by ship is not among the map's players yet. His whole person line is
        // written from the ship, so changes to him are noticed there as well.
        for (const auto& ship : screen().spaceships)
            lines.push_back(ship->player ? person("in a spaceship", *ship->player) : "an empty spaceship");
        lines.push_back("effects " + std::to_string(screen().effects.size()));
        for (int i = 0; i < GameScreen::kFlyTextSlots; ++i)
            if (GameScreen::flyTextState[i] != -1) lines.push_back("fly text " + Narrow(GameScreen::flyTextString[i]));
        // These flags are not part of any entity. Some are static, such as the key lock and the
        // wait box, and a message can change them without moving anything on the map.
        std::ostringstream flags;
        flags << "death button " << screen().cmdDie->isShow << " question button " << screen().cmdQues->isShow
              << " skills " << screen().isPaintSkill << " box " << InfoDlg::isShow << ' ' << Narrow(InfoDlg::title)
              << " keys locked " << Player::isLockKey << " changing map " << Player::isChangingMap << " manual focus "
              << Player::isManualFocus << " reading stopped " << Controller::isStopReadMessage << " lock ticks "
              << screen().lockTick;
        lines.push_back(flags.str());
        return lines;
    }

    // The lines of what the player sees that a call changed: gone ones with "-", new ones with "+".
    template <class F>
    std::string ChangesBy(F call) {
        // Lines are matched by their full text and not by position. If the other player drops from
        // 500 to 450 hit points, his old line comes out with "-" and his new one with "+". An
        // empty result means that no line appeared or disappeared.
        const auto before = World();
        call();
        const auto after = World();
        std::string changes;
        for (const auto& line : before)
            if (std::find(after.begin(), after.end(), line) == after.end()) changes += "- " + line + "\n";
        for (const auto& line : after)
            if (std::find(before.begin(), before.end(), line) == before.end()) changes += "+ " + line + "\n";
        return changes;
    }

    static constexpr int kVanishImage = 17;
    std::shared_ptr<Player> other;
};

using W = wire::Builder;
using T = LivingMapTest;

// One message of the table with its expected effect. The payload is built together with the row,
// before the fixture is reset for it, so it may use constants but no live object. check and
// prepare get the fixture as an argument for the same reason: they must look at the world that
// exists when they run.
struct Row {
    const char* what;
    int8_t command;
    std::vector<int8_t> payload;
    std::function<void(T&)> check;
    // The state the message meets, beyond the test map with the other player at x 500.
    std::function<void(T&)> prepare = {};
};

// The test map's monster 71 stands at x 1200 on the floor (y 432), 45 high; its NPC at x 700; the
// own character at x 400, the other player at x 500, both 96 high.
constexpr int kMobX = 1200;
// 432 - 45 = 387, the height at which the monster's damage texts start. For the players 432 - 96 =
// 336.
constexpr int kMobTop = world::kTestFloorY - 45;
constexpr int kPlayerTop = world::kTestFloorY - 96;

// Leaves the own character waiting for a map change. The position message must undo all three
// settings when it names the own character and none of them when it names somebody else.
void LockedInAWait(T&) {
    Player::isChangingMap = Player::isLockKey = true;
    InfoDlg::ShowWait();
}

// Sets directly the flags that a revival has to undo, without going through a death message. The
// row for the own character expects each of them reversed; the row for the other player expects
// the own character to stay dead.
void Dead(T& t) {
    Player::me->isDie = true;
    Player::me->isLockMove = true;
    Player::isLockKey = true;
    t.screen().cmdDie->isShow = true;
    t.screen().isPaintSkill = false;
}

// Gives the attacker both kinds of focus at once, so a row can tell a message that clears them
// from one that leaves them alone.
void WithFocuses(T& t) {
    t.other->monsterFocus = t.Mob();
    t.other->playerFocus = Player::me;
}

// The map item as coins or diamonds.
void ItemOfType(T& t, int type) {
    // The template is copied before its type changes. Writing to the original would change it for
    // everything else that holds the same object.
    auto item = std::make_shared<ItemTemplate>(*t.screen().itemMaps.front()->template_);
    item->type = type;
    t.screen().itemMaps.front()->template_ = item;
}

// Adds an idle pet whose destination is its own position. Its speed 5 and status INJURE differ
// from the 6 and MOVE that the pet's move row expects, so those values can come from the message
// alone.
std::shared_ptr<MonsterPet> PetInMap(T& t) {
    auto pet = std::make_shared<MonsterPet>(1);
    pet->id = 81;
    pet->x = pet->xTo = 300;
    pet->y = pet->yTo = world::kTestFloorY;
    pet->speed = 5;
    pet->status = MonsterStatus::INJURE;
    t.screen().monsters.push_back(pet);
    return pet;
}

// SOLO between two others needs an opponent who is neither the own character nor the usual other
// player. Id 3003 is the one that row's payload names.
std::shared_ptr<Player> ThirdPlayer(T& t) {
    auto third = std::make_shared<Player>();
    third->id = 3003;
    third->x = 800;
    third->y = world::kTestFloorY;
    t.screen().players.push_back(third);
    return third;
}

// Builds the table anew for each test that asks. Rows with the same command differ in the payload
// or in the prepared state, and for a variant that reads fewer fields the payload ends where that
// variant stops.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    // Entities.
    rows.push_back({"ADD_MONSTER a pet", -120, W().b(2).s(1).i(81).s(4).b(1).s(300).s(432).l(90).l(60).b(0).Bytes(),
                    [](T& t) {
                        const auto pet = std::dynamic_pointer_cast<MonsterPet>(t.Mob(81));
                        ASSERT_TRUE(pet);
                        EXPECT_EQ(pet->x, 300);
                        // The message carries 90 and then 60, the maximum and the current hit
                        // points. The shown value starts at the current 60, so a newcomer's bar
                        // does not begin full and then drain.
                        EXPECT_EQ(pet->hpShow, 60);
                        EXPECT_EQ(pet->dir, 1);
                    }});
    rows.push_back({"ADD_MONSTER plain, even id", -120, W().b(0).s(1).i(82).s(4).b(1).s(300).s(432).l(90).l(60).b(0).Bytes(),
                    [](T& t) {
                        ASSERT_TRUE(t.Mob(82));
                        // The facing depends on the id: the odd 81 of the row above faces right,
                        // 1, and the even 82 faces left, -1.
                        EXPECT_EQ(t.Mob(82)->dir, -1);
                    }});
    rows.push_back({"ADD_MONSTER repeated replaces", -120,
                    W().b(0).s(1).i(kMob).s(4).b(1).s(300).s(432).l(90).l(60).b(0).Bytes(), [](T& t) {
                        // The test map already holds monster 71 at x 1200. One entry with that id,
                        // standing at the 300 sent, proves that the new monster took the old one's
                        // place and was not added beside it.
                        EXPECT_EQ(std::count_if(t.screen().monsters.begin(), t.screen().monsters.end(),
                                                [](const auto& m) { return m && m->id == kMob; }),
                                  1);
                        EXPECT_EQ(t.Mob()->x, 300);
                    }});
    // 45 / 2 is an integer division, 22, so the effect plays at y 432 - 22 = 410.
    rows.push_back({"REMOVE_MONSTER", -119, W().i(kMob).Bytes(), [](T& t) {
                        EXPECT_FALSE(t.Mob());
                        // At its middle height, centred both ways.
                        t.ExpectOneVanishAt(kMobX, world::kTestFloorY - 45 / 2, StaticObj::VCENTER_HCENTER);
                    }});
    rows.push_back({"INFO_PLAYER on the floor", -117, world::OtherPlayerInfo(3003, u"$#Sói", 432, {-1, 1}),
                    [](T& t) {
                        const auto p = t.screen().FindPlayerInMap(3003);
                        ASSERT_TRUE(p);
                        // Both marks at the front of "$#Sói" are stripped. "$" makes him a
                        // disciple and "#" a boss, and what remains is the name.
                        EXPECT_EQ(p->name, u"Sói");
                        EXPECT_TRUE(p->isDisciple);
                        EXPECT_TRUE(p->isBoss);
                        ASSERT_TRUE(p->clan);
                        EXPECT_EQ(p->clan->name, u"Mây Xanh");
                        EXPECT_EQ(p->effects.size(), 1u);
                        EXPECT_EQ(p->levelEquip, 3);
                    }});
    rows.push_back({"INFO_PLAYER arriving", -117, world::OtherPlayerInfo(3004, u"#$Gấu", 10), [](T& t) {
                        // The message is the same as for a player on the floor, but its y of 10 is
                        // far above 432. Such a player comes down in a spaceship and is not found
                        // on the map until he lands.
                        EXPECT_FALSE(t.screen().FindPlayerInMap(3004));
                        ASSERT_FALSE(t.screen().spaceships.empty());
                        const auto& p = t.screen().spaceships.back()->player;
                        // "$" is looked for before "#". In "#$Gấu" the first character is not "$",
                        // so he is no disciple; "#" is then removed, and the "$" behind it stays
                        // as part of the name.
                        EXPECT_EQ(p->name, u"$Gấu");
                        EXPECT_TRUE(p->isBoss);
                        EXPECT_FALSE(p->isDisciple);
                    }});
    rows.push_back({"INFO_PLAYER for a player already there keeps him", -117, world::OtherPlayerInfo(kOther, u"Lại", 432),
                    [](T& t) {
                        EXPECT_EQ(std::count_if(t.screen().players.begin(), t.screen().players.end(),
                                                [](const auto& p) { return p->id == kOther; }),
                                  1);
                        // For a player standing on the map, a message that places him on the floor
                        // brings nothing new: the object stays and the name sent is ignored.
                        // Pointers held elsewhere, such as a focus, therefore remain valid.
                        EXPECT_TRUE(t.screen().FindPlayerInMap(kOther) == t.other) << "the same object";
                        EXPECT_EQ(t.other->name, u"");
                        EXPECT_TRUE(t.screen().spaceships.empty());
                    }});
    rows.push_back({"INFO_PLAYER arriving for a player already there replaces him", -117,
                    world::OtherPlayerInfo(kOther, u"Lại", 10), [](T& t) {
                        // High above the floor the same id is treated as a new arrival. He leaves
                        // the map's list and lives on in the ship alone, so the player never
                        // exists in both places at once.
                        EXPECT_FALSE(t.screen().FindPlayerInMap(kOther));
                        ASSERT_EQ(t.screen().spaceships.size(), 1u);
                        EXPECT_EQ(t.screen().spaceships.back()->player->name, u"Lại");
                    }});
    rows.push_back({"PLAYER_INFO", -54, W().i(3005).u(u"Bóng").s(-1).s(-1).s(200).s(432).l(50).l(40).b(3).s(-1).s(9).b(1).s(1).l(700).Bytes(),
                    [](T& t) {
                        const auto p = t.screen().FindPlayerInMap(3005);
                        ASSERT_TRUE(p);
                        EXPECT_EQ(p->typePk, 3);
                        EXPECT_EQ(p->level, 9);
                        EXPECT_EQ(p->effects.size(), 1u);
                    }});
    rows.push_back({"REMOVE_PLAYER", -116, W().i(kOther).Bytes(), [](T& t) {
                        // The player is gone from the list, but a vanish effect remains at his x
                        // of 500 and at 432 - 20 = 412, anchored by its bottom centre.
                        EXPECT_FALSE(t.screen().FindPlayerInMap(kOther));
                        t.ExpectOneVanishAt(500, world::kTestFloorY - 20, StaticObj::BOTTOM_HCENTER);
                    }});
    rows.push_back({"PLAYER_MOVE", -114, W().i(kOther).s(640).s(420).Bytes(), [](T& t) {
                        // A short way is walked from where the player stands.
                        ASSERT_TRUE(t.other->currentMovePoint);
                        EXPECT_EQ(t.other->currentMovePoint->xEnd, 640);
                        EXPECT_EQ(t.other->currentMovePoint->yEnd, 420);
                        EXPECT_EQ(t.other->x, 500);
                        EXPECT_FALSE(Player::me->currentMovePoint);
                    }});
    rows.push_back({"SET_POSITION_PLAYER own", -28, W().i(kMe).s(333).s(222).Bytes(),
                    [](T&) {
                        // The position is applied at once, without a walk, and ends the wait
                        // prepared for this row: the keys are free, the map change is over and the
                        // box is closed.
                        EXPECT_EQ(Player::me->x, 333);
                        EXPECT_EQ(Player::me->y, 222);
                        EXPECT_FALSE(Player::isLockKey);
                        EXPECT_FALSE(Player::isChangingMap);
                        EXPECT_FALSE(InfoDlg::isShow);
                    },
                    LockedInAWait});
    rows.push_back({"SET_POSITION_PLAYER other", -28, W().i(kOther).s(111).s(99).Bytes(),
                    [](T& t) {
                        EXPECT_EQ(t.other->x, 111);
                        EXPECT_EQ(t.other->y, 99);
                        EXPECT_EQ(Player::me->x, 400);
                        // Only the own character's arrival ends the wait.
                        EXPECT_TRUE(Player::isLockKey);
                        EXPECT_TRUE(Player::isChangingMap);
                        EXPECT_TRUE(InfoDlg::IsLock());
                    },
                    LockedInAWait});
    rows.push_back({"PLAYER_LOOK", -83, W().i(kOther).s(-1).s(-1).s(-1).s(-1).s(12).Bytes(),
                    [](T& t) { EXPECT_EQ(t.other->medal, 12); }});
    rows.push_back({"PLAYER_LEVEL", -60, W().i(kOther).s(17).Bytes(), [](T& t) { EXPECT_EQ(t.other->level, 17); }});
    rows.push_back({"UPDATE_CLAN_PART own", -32, W().i(kMe).s(21).Bytes(),
                    [](T& t) {
                        // The prepare step fills a data table first, so that the bag with id 21
                        // can be found. The other player's bag must stay empty, which shows that
                        // the id in the message chose the owner.
                        ASSERT_TRUE(Player::me->bag);
                        EXPECT_EQ(Player::me->bag->id, 21);
                        EXPECT_FALSE(t.other->bag);
                    },
                    [](T&) { tablefixtures::Fill(9, 1); }});
    rows.push_back({"UPDATE_CLAN_PART other", -32, W().i(kOther).s(20).Bytes(),
                    [](T& t) {
                        ASSERT_TRUE(t.other->bag);
                        EXPECT_EQ(t.other->bag->id, 20);
                        EXPECT_FALSE(Player::me->bag);
                    },
                    [](T&) { tablefixtures::Fill(9, 1); }});
    rows.push_back({"PLAYER_EFFECT_TIME", -94, W().i(kOther).s(1).l(3000).Bytes(),
                    [](T& t) { EXPECT_EQ(t.other->effects.size(), 1u); }});
    rows.push_back({"SPACESHIP_LEAVE own", -73, W().i(kMe).Bytes(),
                    [](T& t) {
                        // The own departure raises the flag that stops message reading and sets
                        // lockTick to 500, as the map is about to be left. The wait box opened by
                        // the prepare step is closed as well.
                        EXPECT_TRUE(Controller::isStopReadMessage);
                        EXPECT_EQ(t.screen().lockTick, 500);
                        ASSERT_FALSE(t.screen().spaceships.empty());
                        EXPECT_EQ(t.screen().spaceships.back()->player, Player::me);
                        EXPECT_FALSE(InfoDlg::isShow);
                    },
                    [](T&) { InfoDlg::ShowWait(); }});
    rows.push_back({"SPACESHIP_LEAVE other", -73, W().i(kOther).Bytes(), [](T& t) {
                        ASSERT_FALSE(t.screen().spaceships.empty());
                        EXPECT_EQ(t.screen().spaceships.back()->player, t.other);
                    }});
    rows.push_back({"ADD_NPC replaces", -48, W().b(kNpc).s(250).s(432).Bytes(), [](T& t) {
                        // The NPC list still has one entry: id 5 moved from x 700 to 250 by
                        // replacing the old object, and not by adding a second.
                        EXPECT_EQ(t.screen().npcs.size(), 1u);
                        EXPECT_EQ(t.screen().FindNpcInMap(kNpc)->x, 250);
                        // The old one vanishes where it stood.
                        t.ExpectOneVanishAt(700, world::kTestFloorY - 20, StaticObj::BOTTOM_HCENTER);
                    }});
    rows.push_back({"ADD_NPC new", -48, W().b(-2).s(250).s(432).Bytes(), [](T& t) {
                        EXPECT_EQ(t.screen().npcs.size(), 2u);
                        // NPC ids may be negative. The -2 has to survive as a signed value; read
                        // as unsigned it would become 254 and this lookup would find nothing.
                        ASSERT_TRUE(t.screen().FindNpcInMap(-2));
                        EXPECT_EQ(t.screen().FindNpcInMap(-2)->y, 432);
                        EXPECT_TRUE(t.Vanishes().empty());
                    }});
    rows.push_back({"REMOVE_NPC", -47, W().b(kNpc).Bytes(), [](T& t) {
                        EXPECT_TRUE(t.screen().npcs.empty());
                        t.ExpectOneVanishAt(700, world::kTestFloorY - 20, StaticObj::BOTTOM_HCENTER);
                    }});
    rows.push_back({"ADD_ITEM_MAP", -81, W().i(9100).s(0).s(420).s(432).i(kMe).Bytes(), [](T& t) {
                        ASSERT_EQ(t.screen().itemMaps.size(), 2u);
                        EXPECT_EQ(t.screen().itemMaps.back()->playerId, kMe);
                        EXPECT_EQ(t.screen().itemMaps.back()->xEnd, 420);
                    }});
    rows.push_back({"ADD_ITEM_MAP repeated replaces", -81, W().i(kItem).s(0).s(420).s(432).i(kMe).Bytes(), [](T& t) {
                        // Item 9001 is already on the map, so the list must stay at one entry, now
                        // heading for the 420 sent.
                        ASSERT_EQ(t.screen().itemMaps.size(), 1u);
                        EXPECT_EQ(t.screen().itemMaps.front()->xEnd, 420);
                    }});
    rows.push_back({"REMOVE_ITEM_MAP", -80, W().i(kItem).Bytes(), [](T& t) {
                        // An item removed by the server simply disappears. Monsters, players and
                        // NPCs leave a vanish effect, items do not.
                        EXPECT_TRUE(t.screen().itemMaps.empty());
                        EXPECT_TRUE(t.Vanishes().empty());
                    }});
    // The item flies to the own character's middle: 96 high, the item 30 high.
    rows.push_back({"PICK_ITEM", -79, W().i(kItem).i(5).Bytes(),
                    [](T& t) {
                        EXPECT_FALSE(Player::me->itemFocus);
                        // Picking up sets the item's flight target and leaves the item in the
                        // list. Its y is 432 - (48 - 30) / 2 = 423, where 48 is half of the
                        // character's 96.
                        EXPECT_EQ(t.screen().itemMaps.front()->xEnd, 400);
                        EXPECT_EQ(t.screen().itemMaps.front()->yEnd, world::kTestFloorY - (48 - 30) / 2);
                        // Neither coins nor diamonds: nothing is added, nothing flies up.
                        EXPECT_EQ(Player::me->xu, 9500);
                        EXPECT_EQ(Player::me->diamond, 7);
                        EXPECT_EQ(T::FlyTextCount(), 0);
                    },
                    [](T& t) { Player::me->itemFocus = t.screen().itemMaps.front(); }});
    rows.push_back({"PICK_ITEM coins", -79, W().i(kItem).i(5).Bytes(),
                    [](T&) {
                        // The item's template type decides which purse grows. Coins go from 9500
                        // to 9505 with the diamonds untouched, and the yellow text starts 20 above
                        // the character's top, at 336 - 20 = 316.
                        EXPECT_EQ(Player::me->xu, 9505);
                        EXPECT_EQ(Player::me->diamond, 7);
                        T::ExpectFlyText(u"+5", MyFont::text_fly_yellow, 400, kPlayerTop - 20);
                    },
                    [](T& t) { ItemOfType(t, Item::TYPE_YEN); }});
    rows.push_back({"PICK_ITEM diamonds", -79, W().i(kItem).i(5).Bytes(),
                    [](T&) {
                        // The same payload with a diamond template: 7 + 5 = 12, coins unchanged,
                        // and a blue text at the same place.
                        EXPECT_EQ(Player::me->diamond, 12);
                        EXPECT_EQ(Player::me->xu, 9500);
                        T::ExpectFlyText(u"+5", MyFont::text_fly_blue, 400, kPlayerTop - 20);
                    },
                    [](T& t) { ItemOfType(t, Item::TYPE_DIAMOND); }});
    rows.push_back({"OTHER_PICK_ITEM", -77, W().i(kOther).i(kItem).Bytes(), [](T& t) {
                        // The item flies to whoever the message names, here the other player at x
                        // 500. The height is the same 423, as both characters are 96 high.
                        EXPECT_EQ(t.screen().itemMaps.front()->xEnd, t.other->x);
                        EXPECT_EQ(t.screen().itemMaps.front()->yEnd, world::kTestFloorY - (48 - 30) / 2);
                    }});
    // Combat.
    rows.push_back({"PLAYER_ATTACK a monster", -107, W().i(kOther).b(1).i(kMob).s(36).Bytes(),
                    [](T& t) {
                        // An attacker has one target at a time, so taking the monster drops the
                        // player focus. The prepare step set that focus and the wrong facing,
                        // which means both results must come from the message.
                        EXPECT_EQ(t.other->monsterFocus, t.Mob());
                        EXPECT_FALSE(t.other->playerFocus);
                        // The monster is to the right.
                        EXPECT_EQ(t.other->dir, 1);
                    },
                    [](T& t) {
                        t.other->playerFocus = Player::me;
                        t.other->dir = -1;
                    }});
    rows.push_back({"PLAYER_ATTACK the own character", -107, W().i(kOther).b(0).i(kMe).s(36).Bytes(),
                    [](T& t) {
                        EXPECT_EQ(t.other->playerFocus, Player::me);
                        EXPECT_FALSE(t.other->monsterFocus);
                        // The own character is to the left.
                        EXPECT_EQ(t.other->dir, -1);
                    },
                    [](T& t) { t.other->monsterFocus = t.Mob(); }});
    rows.push_back({"PLAYER_ATTACK with no target", -107, W().i(kOther).b(-1).s(36).Bytes(),
                    [](T& t) {
                        // Kind -1 carries no target id, so the last field follows the kind
                        // directly. It clears both focuses that were set beforehand.
                        EXPECT_FALSE(t.other->monsterFocus);
                        EXPECT_FALSE(t.other->playerFocus);
                    },
                    WithFocuses});
    rows.push_back({"PLAYER_ATTACK kind 2 has no target", -107, W().i(kOther).b(2).s(36).Bytes(),
                    [](T& t) {
                        // Kind 2 has no target id on the wire either, but unlike -1 it leaves the
                        // attacker's focuses as they were. Treating the two kinds alike would lose
                        // his target here.
                        EXPECT_EQ(t.other->monsterFocus, t.Mob());
                        EXPECT_EQ(t.other->playerFocus, Player::me);
                    },
                    WithFocuses});
    rows.push_back({"MONSTER_HP hit", -106, W().i(kMob).l(30).l(150).boolean(true).Bytes(), [](T& t) {
                        // The message brings the damage, 30, and then the hit points left, 150.
                        // The value is taken from the wire, and the monster's 180 before the hit
                        // agrees with it. The flag at the end is true, which gives the yellow
                        // font.
                        EXPECT_EQ(t.Mob()->hp, 150);
                        EXPECT_TRUE(T::FlyTextShown(u"-30"));
                        T::ExpectFlyText(u"-30", MyFont::text_fly_yellow, kMobX, kMobTop);
                    }});
    rows.push_back({"MONSTER_HP miss", -106, W().i(kMob).l(0).Bytes(), [](T& t) {
                        // A damage of 0 ends the message: neither hit points nor flag follow. The
                        // handler must not read on, and the monster keeps its 180.
                        EXPECT_EQ(t.Mob()->hp, 180);
                        EXPECT_TRUE(T::FlyTextShown(PlayerText::miss));
                        T::ExpectFlyText(PlayerText::miss, MyFont::text_fly_white, kMobX, kMobTop);
                    }});
    rows.push_back({"MONSTER_REVIVE", -105, W().i(kMob).b(2).l(700).Bytes(),
                    [](T& t) {
                        // The single 700 in the message sets the maximum, the current and the
                        // shown hit points, so the revived monster's bar is full from the start.
                        EXPECT_EQ(t.Mob()->maxHp, 700);
                        EXPECT_EQ(t.Mob()->hp, 700);
                        EXPECT_EQ(t.Mob()->hpShow, 700);
                        EXPECT_EQ(t.Mob()->levelStatus, 2);
                        EXPECT_EQ(t.Mob()->status, MonsterStatus::MOVE);
                        EXPECT_FALSE(t.Mob()->isDie);
                        // Back at its first point.
                        EXPECT_EQ(t.Mob()->x, 1170);
                        EXPECT_EQ(t.Mob()->y, world::kTestFloorY);
                    },
                    [](T& t) {
                        // The monster is killed and moved to 900 first. Without this, the return
                        // to x 1170 and the cleared death flag would have nothing to undo.
                        t.Mob()->StartDie();
                        t.Mob()->x = 900;
                    }});
    rows.push_back({"MONSTER_HIT", -104, W().b(kMob).i(kOther).s(36).l(120).l(60).boolean(false).Bytes(),
                    [](T& t) {
                        // Here the hit points left, 120, come before the damage, 60, the reverse
                        // of MONSTER_HP. The numbers agree with the monster's 180: 180 - 60 = 120.
                        // Swapping the two reads would show a text of -120.
                        EXPECT_EQ(t.Mob()->hp, 120);
                        EXPECT_EQ(t.other->monsterFocus, t.Mob());
                        EXPECT_FALSE(t.other->playerFocus);
                        EXPECT_TRUE(T::FlyTextShown(u"-60"));
                        T::ExpectFlyText(u"-60", MyFont::text_fly_red, kMobX, kMobTop);
                        // Each faces the other: the player to the right, the monster to the left.
                        EXPECT_EQ(t.other->dir, 1);
                        EXPECT_EQ(t.Mob()->dir, -1);
                    },
                    [](T& t) {
                        t.other->dir = -1;
                        t.other->playerFocus = Player::me;
                    }});
    // With a damage of 0 the flag is absent, as in MONSTER_HP, although the hit points are still
    // sent because they come first.
    rows.push_back({"MONSTER_HIT miss", -104, W().b(kMob).i(kOther).s(36).l(120).l(0).Bytes(),
                    [](T&) { T::ExpectFlyText(PlayerText::miss, MyFont::text_fly_white, kMobX, kMobTop); }});
    rows.push_back({"MONSTER_ATTACK the own character", -101, W().i(kMob).b(0).i(kMe).l(25).Bytes(), [](T& t) {
                        // A target is kept as a pair of player and damage, so the 25 travels with
                        // the attack.
                        ASSERT_EQ(t.Mob()->targets.size(), 1u);
                        EXPECT_EQ(t.Mob()->targets[0].first, Player::me);
                        EXPECT_EQ(t.Mob()->targets[0].second, 25);
                    }});
    // No entity has the id 4040, so the attack is read to its end and the monster gets no target.
    // An entry without an entity must never reach the list.
    rows.push_back({"MONSTER_ATTACK a missing monster", -101, W().i(kMob).b(1).i(4040).l(25).Bytes(),
                    [](T& t) { EXPECT_TRUE(t.Mob()->targets.empty()); }});
    rows.push_back({"MONSTER_DIE", -100, W().i(kMob).l(180).boolean(true).Bytes(), [](T& t) {
                        EXPECT_TRUE(t.Mob()->IsDead());
                        T::ExpectFlyText(u"-180", MyFont::text_fly_yellow, kMobX, kMobTop);
                    }});
    rows.push_back({"MONSTER_EFFECT", -99, W().i(kMob).s(1).l(2000).Bytes(),
                    [](T& t) { EXPECT_EQ(t.Mob()->effects.size(), 1u); }});
    rows.push_back({"ME_DIE", -98, W().s(410).s(420).Bytes(), [](T&) {
                        EXPECT_TRUE(Player::me->isDie);
                        EXPECT_EQ(Player::me->hp, 0);
                        // The place of death comes from the message, 410 and 420, and is stored
                        // apart from the character's position.
                        EXPECT_EQ(Player::me->xDie, 410);
                        EXPECT_EQ(Player::me->yDie, 420);
                    }});
    rows.push_back({"REVIVE own", -96, W().i(kMe).s(410).s(400).l(99).l(88).Bytes(),
                    [](T& t) {
                        // The fields are the position, then hit points 99 and then mp 88. The
                        // status becomes FALL even though the revival point is given, so the
                        // character comes down from y 400 to the floor.
                        EXPECT_EQ(Player::me->x, 410);
                        EXPECT_EQ(Player::me->y, 400);
                        EXPECT_EQ(Player::me->hp, 99);
                        EXPECT_EQ(Player::me->mp, 88);
                        EXPECT_FALSE(Player::me->isDie);
                        EXPECT_EQ(Player::me->status, PlayerStatus::FALL);
                        // Back to play: no death button, keys and movement free, the skills shown.
                        EXPECT_FALSE(t.screen().cmdDie->isShow);
                        EXPECT_FALSE(Player::isLockKey);
                        EXPECT_FALSE(Player::me->isLockMove);
                        EXPECT_TRUE(t.screen().isPaintSkill);
                    },
                    Dead});
    rows.push_back({"REVIVE other", -96, W().i(kOther).s(610).s(400).l(99).l(88).Bytes(),
                    [](T& t) {
                        EXPECT_EQ(t.other->x, 610);
                        EXPECT_EQ(t.other->hp, 99);
                        EXPECT_EQ(t.other->mp, 88);
                        EXPECT_EQ(t.other->status, PlayerStatus::FALL);
                        // The own character stays dead.
                        EXPECT_TRUE(t.screen().cmdDie->isShow);
                        EXPECT_TRUE(Player::isLockKey);
                        EXPECT_TRUE(Player::me->isDie);
                    },
                    [](T& t) {
                        // Both are dead before the message. This shows that reviving the other
                        // player does not also lift the own character's death button and key lock.
                        Dead(t);
                        t.other->StartDie(500, 432);
                    }});
    rows.push_back({"PLAYER_HP other", -95, W().i(kOther).l(900).l(450).Bytes(), [](T& t) {
                        EXPECT_EQ(t.other->maxHp, 900);
                        EXPECT_EQ(t.other->hp, 450);
                    }});
    rows.push_back({"PLAYER_HP of the own disciple", -95, W().i(kOther).l(900).l(450).Bytes(),
                    [](T&) {
                        // The maximum comes before the current value. The disciple has the same id
                        // as the player on the map, and the message must reach the object held in
                        // Player::disciple too.
                        EXPECT_EQ(Player::disciple->maxHp, 900);
                        EXPECT_EQ(Player::disciple->hp, 450);
                    },
                    [](T&) {
                        Player::disciple = std::make_shared<Player>();
                        Player::disciple->id = kOther;
                    }});
    rows.push_back({"MONSTER_SKILL", -70, W().b(kMob).i(kOther).s(36).Bytes(),
                    [](T& t) {
                        EXPECT_EQ(t.other->monsterFocus, t.Mob());
                        EXPECT_FALSE(t.other->playerFocus);
                        EXPECT_EQ(t.other->dir, 1);
                    },
                    [](T& t) {
                        t.other->dir = -1;
                        t.other->playerFocus = Player::me;
                    }});
    // With monster -1 the message ends there. The check is empty because what matters is that
    // nothing is left unread and that a cut copy fails.
    rows.push_back({"MONSTER_SKILL no monster", -70, W().b(-1).Bytes(), [](T&) {}});
    // A damage of 0 or less is a miss; the server's -5 goes to the hit points as it stands.
    rows.push_back({"PLAYER_INJURE negative", -69, W().i(kOther).l(-5).Bytes(), [](T& t) {
                        // 500 - (-5) = 505, which is above his maximum of 500. No flag follows a
                        // miss, and timeInjure stays 0, so he does not flinch.
                        EXPECT_EQ(t.other->hp, 505);
                        EXPECT_EQ(t.other->timeInjure, 0);
                        T::ExpectFlyText(PlayerText::miss, MyFont::text_fly_white, 500, kPlayerTop);
                    }});
    rows.push_back({"PLAYER_INJURE", -69, W().i(kMe).l(40).boolean(true).Bytes(), [](T&) {
                        // The own character enters the map with 450, so 450 - 40 = 410. The true
                        // flag picks the yellow font; the hit below has the same damage with false
                        // and shows red.
                        EXPECT_EQ(Player::me->hp, 410);
                        T::ExpectFlyText(u"-40", MyFont::text_fly_yellow, 400, kPlayerTop);
                    }});
    rows.push_back({"PLAYER_HIT_BY", -68, W().i(kMe).i(kOther).s(36).l(40).boolean(false).Bytes(),
                    [](T& t) {
                        // The victim's id comes first and the attacker's second. The attacker at x
                        // 500 turns left towards the own character at 400 and gives up the monster
                        // focus set beforehand.
                        EXPECT_EQ(t.other->playerFocus, Player::me);
                        EXPECT_FALSE(t.other->monsterFocus);
                        EXPECT_EQ(t.other->dir, -1);
                        EXPECT_EQ(Player::me->hp, 410);
                        T::ExpectFlyText(u"-40", MyFont::text_fly_red, 400, kPlayerTop);
                    },
                    [](T& t) { t.other->monsterFocus = t.Mob(); }});
    rows.push_back({"CHARGE_END", -67, W().i(kOther).Bytes(), [](T& t) { EXPECT_FALSE(t.other->isCharge); },
                    [](T& t) { t.other->isCharge = true; }});
    rows.push_back({"SOLO with the own character", -66, W().i(kMe).i(kOther).Bytes(),
                    [](T& t) {
                        // Both fighters get typePk 1, but killId and focus are set on the own
                        // character, pointing at the opponent. The next row swaps the two ids and
                        // expects the same result, so the order of the names must not matter.
                        EXPECT_EQ(t.other->typePk, 1);
                        EXPECT_EQ(Player::me->typePk, 1);
                        EXPECT_EQ(Player::me->killId, kOther);
                        EXPECT_EQ(Player::me->playerFocus, t.other);
                        EXPECT_FALSE(t.screen().cmdQues->isShow);
                    },
                    [](T& t) { t.screen().cmdQues->isShow = true; }});
    rows.push_back({"SOLO challenged by the other", -66, W().i(kOther).i(kMe).Bytes(),
                    [](T& t) {
                        EXPECT_EQ(t.other->typePk, 1);
                        EXPECT_EQ(Player::me->typePk, 1);
                        EXPECT_EQ(Player::me->killId, kOther);
                        EXPECT_EQ(Player::me->playerFocus, t.other);
                        EXPECT_FALSE(t.screen().cmdQues->isShow);
                    },
                    [](T& t) { t.screen().cmdQues->isShow = true; }});
    rows.push_back({"SOLO between two others", -66, W().i(kOther).i(3003).Bytes(),
                    [](T& t) {
                        // A duel between strangers marks the two of them and nothing else: no
                        // opponent for the own character, and the question button stays up because
                        // it belongs to a different request.
                        EXPECT_EQ(t.other->typePk, 1);
                        EXPECT_EQ(t.screen().FindPlayerInMap(3003)->typePk, 1);
                        EXPECT_EQ(Player::me->typePk, 0);
                        EXPECT_EQ(Player::me->killId, 0);
                        EXPECT_FALSE(Player::me->playerFocus);
                        EXPECT_TRUE(t.screen().cmdQues->isShow);
                    },
                    [](T& t) {
                        ThirdPlayer(t);
                        t.screen().cmdQues->isShow = true;
                    }});
    rows.push_back({"TYPE_PK", -65, W().i(kOther).b(2).Bytes(), [](T& t) { EXPECT_EQ(t.other->typePk, 2); }});
    rows.push_back({"TYPE_PK of a player still in his spaceship", -65, W().i(3004).b(2).Bytes(),
                    [](T& t) { EXPECT_EQ(t.screen().spaceships.back()->player->typePk, 2); },
                    [](T& t) {
                        // The ship is added by hand, with the player not in the map's list. The
                        // handler therefore has to search the ships as well, or the change would
                        // be lost before he lands.
                        auto arriving = std::make_shared<Player>();
                        arriving->id = 3004;
                        arriving->y = 10;
                        arriving->isSpaceship = true;
                        t.screen().spaceships.push_back(std::make_shared<Spaceship>(arriving, 1));
                    }});
    rows.push_back({"TYPE_FLAG", -64, W().i(kOther).b(4).Bytes(), [](T& t) { EXPECT_EQ(t.other->typeFlag, 4); }});
    rows.push_back({"PLAYER_DIE", -45, W().i(kOther).s(510).s(420).Bytes(), [](T& t) {
                        // He dies at the place sent, 510 and 420, and not where he stood, 500 and
                        // 432. START_DEAD is the beginning of the death; the own character is
                        // unaffected.
                        EXPECT_EQ(t.other->hp, 0);
                        EXPECT_EQ(t.other->status, PlayerStatus::START_DEAD);
                        EXPECT_EQ(t.other->xDie, 510);
                        EXPECT_EQ(t.other->yDie, 420);
                        EXPECT_FALSE(Player::me->isDie);
                    }});
    rows.push_back({"BIG_MONSTER appears", -35, W().b(0).s(1).i(91).s(30).b(0).s(600).s(432).l(5000).l(5000).b(0).Bytes(),
                    [](T& t) { EXPECT_EQ(t.screen().FindBigMonster(), t.Mob(91)); }});
    rows.push_back({"BIG_MONSTER leaves", -35, W().b(1).i(kMob).Bytes(), [](T& t) {
                        // The leaving form removes by id and does not insist on a boss: here it
                        // takes the ordinary monster 71, with the same effect as REMOVE_MONSTER.
                        EXPECT_FALSE(t.Mob());
                        t.ExpectOneVanishAt(kMobX, world::kTestFloorY - 45 / 2, StaticObj::VCENTER_HCENTER);
                    }});
    rows.push_back({"BIG_MONSTER area attack", -35, W().b(2).b(2).i(kMe).l(10).i(4040).l(10).Bytes(),
                    [](T& t) {
                        // The player not on the map is left out.
                        const auto boss = t.screen().FindBigMonster();
                        // Two pairs of player and damage are sent, and the second names 4040. It
                        // must still be read, or its bytes would be left over, but it does not
                        // become a target.
                        ASSERT_EQ(boss->targets.size(), 1u);
                        EXPECT_EQ(boss->targets[0].first, Player::me);
                        EXPECT_EQ(boss->targets[0].second, 10);
                        EXPECT_EQ(boss->status, MonsterStatus::ATTACK);
                    },
                    [](T& t) {
                        auto boss = std::make_shared<BigMonster>(1);
                        boss->id = 91;
                        boss->x = 900;
                        boss->y = world::kTestFloorY;
                        t.screen().monsters.push_back(boss);
                    }});
    // Without a big monster on the map the attack has no one to carry it out. The target pairs are
    // still read to the end, and the ordinary monster must not take over the attack.
    rows.push_back({"BIG_MONSTER area attack without a boss", -35, W().b(2).b(1).i(kMe).l(10).Bytes(),
                    [](T& t) { EXPECT_TRUE(t.Mob()->targets.empty()); }});
    rows.push_back({"BIG_MONSTER other sub", -35, W().b(9).Bytes(), [](T&) {}});
    rows.push_back({"MONSTER_SET_HP", -15, W().i(kMob).l(1000).l(900).Bytes(), [](T& t) {
                        EXPECT_EQ(t.Mob()->maxHp, 1000);
                        EXPECT_EQ(t.Mob()->hp, 900);
                    }});
    rows.push_back({"MONSTER_SET_HP of the own pet", -15, W().i(kMob).l(1000).l(900).Bytes(),
                    [](T&) {
                        // The pet has been given the id of monster 71, and the update must reach
                        // it through Player::pet. The row below gives it id 72 and expects its 50
                        // of 60 to stay.
                        EXPECT_EQ(Player::pet->maxHp, 1000);
                        EXPECT_EQ(Player::pet->hp, 900);
                    },
                    [](T&) {
                        Player::pet = std::make_shared<MonsterPet>(1);
                        Player::pet->id = kMob;
                    }});
    rows.push_back({"MONSTER_SET_HP of another monster than the own pet", -15, W().i(kMob).l(1000).l(900).Bytes(),
                    [](T&) {
                        EXPECT_EQ(Player::pet->maxHp, 60);
                        EXPECT_EQ(Player::pet->hp, 50);
                    },
                    [](T&) {
                        Player::pet = std::make_shared<MonsterPet>(1);
                        Player::pet->id = 72;
                        Player::pet->maxHp = 60;
                        Player::pet->hp = 50;
                    }});
    rows.push_back({"PET_MOVE a pet", -17, W().i(81).s(640).s(420).b(6).Bytes(),
                    [](T& t) {
                        const auto pet = std::dynamic_pointer_cast<MonsterPet>(t.Mob(81));
                        // Only the destination and the speed are set. The pet walks there by
                        // itself, which is why the check looks at xTo and yTo and at the MOVE
                        // status.
                        EXPECT_EQ(pet->xTo, 640);
                        EXPECT_EQ(pet->yTo, 420);
                        EXPECT_EQ(pet->speed, 6);
                        EXPECT_EQ(pet->status, MonsterStatus::MOVE);
                    },
                    [](T& t) { PetInMap(t); }});
    rows.push_back({"PET_MOVE a plain monster reads no more", -17, W().i(kMob).Bytes(),
                    [](T& t) {
                        // For a monster that is not a pet the message ends after the id. INJURE,
                        // set beforehand, shows that the handler did not switch it to MOVE.
                        EXPECT_EQ(t.Mob()->x, kMobX);
                        EXPECT_EQ(t.Mob()->status, MonsterStatus::INJURE);
                    },
                    [](T& t) { t.Mob()->status = MonsterStatus::INJURE; }});
    return rows;
}

TEST_F(LivingMapTest, EveryWellFormedMessageIsReadToItsEndAndApplied) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        // gtest has already run SetUp once for this test, so the loop begins by tearing that world
        // down. The world of the last row is left for gtest's own TearDown.
        TearDown();
        SetUp();
        if (row.prepare) row.prepare(*this);
        EXPECT_EQ(Apply(row.command, row.payload), 0);
        row.check(*this);
    }
}

// A monster or item sent again replaces the old one under the own character's focus too.
TEST_F(LivingMapTest, AFocusedEntitySentAgainKeepsTheFocusOnTheNewOne) {
    // Holding the old monster in this variable keeps it alive, so the new one cannot be created at
    // the same address. Without that, comparing the two pointers would prove nothing.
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

// A cut message is logged by the dispatcher and changes nothing on the map: each handler reads
// its fields before it applies them.
TEST_F(LivingMapTest, TruncatedMessagesFailInsideTheGuard) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        if (row.prepare) row.prepare(*this);
        // For command -120 this reads "Controller: message -120 failed". It must match the
        // dispatcher's log text exactly, so a change of wording there has to be made here too.
        const std::string failed = "Controller: message " + std::to_string(row.command) + " failed";
        // All the cuts of a row share one world. That works because a cut is not allowed to change
        // anything; if one does, the difference is reported at that cut's size.
        for (const auto& cut : wire::Truncations(row.payload)) {
            SCOPED_TRACE(cut.size());
            testing::internal::CaptureStderr();
            EXPECT_EQ(ChangesBy([&] { Apply(row.command, cut); }), "");
            const std::string log = testing::internal::GetCapturedStderr();
            size_t failures = 0;
            // Counts how often the failure text occurs. Exactly one is required: 0 would mean that
            // the handler accepted the short message, 2 that it was reported twice.
            for (size_t at = log.find(failed); at != std::string::npos; at = log.find(failed, at + 1)) ++failures;
            EXPECT_EQ(failures, 1u) << log;
        }
    }
}

TEST_F(LivingMapTest, MessagesAboutEntitiesNotOnTheMapChangeNothing) {
    // These payloads are complete, and most of them name the id 4040, which no entity has. The
    // checks stay empty and must not be called, since calling an empty std::function throws; the
    // loop compares the world instead.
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
        // The snapshot comes first, as it covers everything the player can see. The list sizes and
        // values after it name the usual suspects directly, among them the own typePk, which SOLO
        // with a missing opponent must not set.
        EXPECT_EQ(ChangesBy([&] { Apply(row.command, row.payload); }), "");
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
    // The starting values lie 2 from the end, so the amount cannot fit: INT64_MAX - 2 plus
    // INT32_MAX has to stop at INT64_MAX instead of wrapping round to a negative number. Diamonds
    // do the same at the 32-bit ends. In each row the other purse keeps its value.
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
        // A new template with just the type set replaces the one on the map item, as the type is
        // what selects the purse.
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
    // The victim exists, the attacker 4040 does not. The message must be read to the end and the
    // damage applied; giving up when the attacker is not found would leave the hit points too
    // high.
    EXPECT_EQ(Apply(-68, W().i(kMe).i(4040).s(36).l(40).boolean(false).Bytes()), 0);
    EXPECT_LT(Player::me->hp, before);
}

TEST_F(LivingMapTest, ARepeatedArrivalReplacesTheArrivingSpaceship) {
    Apply(-117, world::OtherPlayerInfo(3004, u"Gấu", 10));
    Apply(-117, world::OtherPlayerInfo(3004, u"Gấu", 10));
    // The player waits in a ship and not on the map, so the second arrival has to look for him
    // among the ships. Otherwise two ships would land with the same id.
    EXPECT_EQ(std::count_if(screen().spaceships.begin(), screen().spaceships.end(),
                            [](const auto& s) { return s->player && s->player->id == 3004; }),
              1);
    // Sent again on the floor, he walks the map at once and his ship is gone.
    Apply(-117, world::OtherPlayerInfo(3004, u"Gấu", 432));
    // Found on the map and in no ship: both halves matter, because a ship left behind would later
    // set down a second player 3004.
    EXPECT_TRUE(screen().FindPlayerInMap(3004));
    EXPECT_TRUE(std::none_of(screen().spaceships.begin(), screen().spaceships.end(),
                             [](const auto& s) { return s->player && s->player->id == 3004; }));
}

}  // namespace
