// The character-details messages: VIEW_PLAYER, DISCIPLE and PET, each read to its end and applied,
// each cut short at every byte failing inside the dispatcher's guard with nothing changed, and the
// sub-commands that need a disciple or a pet failing without one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "Entites/MonsterPet.h"
#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "Frames/FrameTemplate.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Skills/Skill.h"
#include "Skills/SkillTemplate.h"
#include "TableFixtures.h"
#include "WireBuilder.h"
#include "WorldMessages.h"

namespace {

// Kept as int for comparing and logging; a command is cast to int8_t only where a received message
// is built from it.
constexpr int VIEW_PLAYER = -50, DISCIPLE = -26, PET = -16;
// Templates of the table fixtures.
constexpr int kShirt = 0, kBean = 595;       // items
constexpr int kAttack = 0, kArmour = 47;     // item options
constexpr int kWolf = 1;                     // monster
// kLookFrame is the frame that world's sheet writer puts in the look, so a check can compare
// against it without the case writing it.
constexpr int kLookFrame = world::kSheetLookFrame, kMount = 12, kBack = 20;

using wire::Builder;

using world::SheetFromName;
using world::Worn;
using world::WornList;

// A skill record: the template, then the skill's own state.
void SkillRecord(Builder& w, int id, bool proactive, int level) {
    // Each list is preceded by its count byte, and a list of lists by both counts: in the dx line,
    // 1 and then 2 announce one row holding the two shorts 100 and 110. The bytes must follow the
    // reader's order exactly, since nothing in the record names a field.
    w.b(id).b(1).u(u"Chưởng lửa").b(1).u(u"Chưởng").b(1).boolean(proactive);
    w.b(1).s(1234);                      // icons
    w.b(1).b(2).s(100).s(110);           // dx
    w.b(1).b(1).s(50);                   // dy
    w.s(10).b(7).b(3);                   // level required, max level, max upgrade
    w.b(2).i(100).i(200);                // mastery points per upgrade
    w.b(1).b(1).i(1500);                 // cool-down
    w.b(0);                              // KI cost kind
    w.b(1).b(1).i(30);                   // KI cost
    w.b(1).b(5).u(u"Sát thương #%").b(1).s(120).b(0);
    // The skill's own state starts here. The int 55 comes back as the skill's point, which the
    // check in Cases() relies on.
    w.b(level).b(0).i(55).b(10);
    // The time is on the wire only for a learned, active skill. Writing it for the others would
    // shift the following record by eight bytes, or leave eight unread after the last one.
    if (level > 0 && proactive) w.l(1'800'000'000'000LL);
}

// Flattens a player into one string, so that "nothing changed" becomes a single string comparison.
// Skills enter only by their number and worn items only by template, and a field that is not
// printed here can change without State() showing it. A field newly carried by one of these
// messages therefore has to be added.
std::string Describe(const Player* p) {
    if (!p) return "none";
    std::ostringstream s;
    // A missing frame or item prints as -1, which keeps it apart from template 0. Mount and bag
    // print as 0 or 1 directly before the medal: a mount, no bag and medal 3 give "103".
    s << p->id << '|' << Utf8::Encode(p->name) << '|' << p->gender << '|' << p->power << '|' << p->potential << '|'
      << p->level << '|' << (p->head ? p->head->template_->id : -1) << '|' << (p->body ? p->body->template_->id : -1)
      << '|' << (p->mount != nullptr) << (p->bag != nullptr) << p->medal << '|' << p->maxHp << ',' << p->maxMp << ','
      << p->hp << ',' << p->mp << ',' << p->speed << ',' << p->pointPk << ',' << p->pointActivity << ','
      << p->countBarrack << '|' << Utf8::Encode(p->dodge + p->critical + p->reduceDamage + p->bloodsucking +
                                                 p->manaSucking + p->strikeBack)
      << '|' << p->maxDamage << '|' << p->baseDamage << ',' << p->baseHp << ',' << p->baseMp << ','
      << p->baseConstitution << ',' << p->potentialUpDamage << ',' << p->potentialUpHp << ',' << p->potentialUpMp
      << ',' << p->potentialUpConstitution << '|' << p->skills.size() << '|' << p->stamina << '/' << p->maxStamina
      << '|' << Utf8::Encode(p->statusDisciple) << '|' << (p->clan ? Utf8::Encode(p->clan->name) : "-") << '|';
    // One entry for each slot, empty ones included, so an item that moves to another slot changes
    // the text: an empty slot followed by kShirt prints "-1,0,".
    for (const auto& item : p->itemsBody) s << (item ? item->template_->id : -1) << ',';
    return s.str();
}

// The pet's counterpart, with the same "none" for null. Options and worn items are given by their
// number alone.
std::string Describe(const MonsterPet* p) {
    if (!p) return "none";
    std::ostringstream s;
    s << p->id << '|' << p->template_->id << '|' << p->options.size() << '|' << p->itemsBody.size() << '|'
      << p->stamina << '/' << p->maxStamina << '|' << p->hp << '/' << p->maxHp << '|' << p->damage << '|' << p->exp
      << '/' << p->maxExp;
    return s.str();
}

// Dereferences without a check, which is why SetUp asserts that the panel exists before it calls
// Fresh().
Panel& ThePanel() { return *ScreenManager::instance->panel; }

class ControllerViewTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // The messages name items, options, monsters and frames by template id, so the tables have
        // to be filled before Fresh() builds a pet from kWolf or a test dispatches anything.
        for (int table = 0; table <= 10; ++table) tablefixtures::Fill(table, 1);
        ASSERT_NE(ScreenManager::instance->panel, nullptr);
        Fresh();
    }
    void TearDown() override {
        // Both are static and would otherwise outlive the fixture and reach the next test.
        Player::disciple.reset();
        Player::pet.reset();
        ControllerFixture::TearDown();
    }

    // An own disciple and pet to update, and a closed panel on the bag.
    void Fresh() {
        // Makes new objects on each call, and State() prints their addresses, so a "before" text
        // is only comparable when it is taken after the last Fresh().
        Player::disciple = std::make_shared<Player>();
        Player::disciple->id = 9;
        Player::disciple->name = u"Đệ";
        Player::pet = std::make_shared<MonsterPet>(kWolf);
        Player::pet->id = 31;
        Panel& p = ThePanel();
        // Showing nobody drops the viewers and menus left by the previous case. isShow and type
        // are set afterwards, so that they end up closed and 0 whatever this call does to them.
        p.ShowViewPlayer(nullptr, {}, nullptr);
        p.isShow = false;
        p.type = 0;
    }

    // Everything these messages may change, as text.
    static std::string State() {
        // Addresses are printed beside the contents, so replacing the disciple, the pet or a
        // viewer by an equal copy also counts as a change.
        const Panel& p = ThePanel();
        std::ostringstream s;
        s << "disciple " << Describe(Player::disciple.get()) << " @" << Player::disciple.get() << "\npet "
          << Describe(Player::pet.get()) << " @" << Player::pet.get() << "\npanel " << p.isShow << ' ' << p.type
          << " menu " << p.PlayerMenu().get() << " pet " << p.PetMenu().get() << " viewers";
        for (const auto& v : p.Viewers()) s << ' ' << v.get();
        return s.str();
    }

    // Dispatches and tells whether the guard logged a failure.
    bool Failed(int command, std::vector<int8_t> payload) {
        // The payload is moved into Dispatch, so the lambda is good for one run only. A false
        // result means that no logged line contains "failed", not that the log stayed empty.
        const auto lines = LogLines([&] { Dispatch(command, std::move(payload)); });
        for (const auto& line : lines)
            if (line.find("failed") != std::string::npos) return true;
        return false;
    }
};

// One message and its expected effect. write appends the payload without the command byte, and
// check runs after the message was applied to the state that Fresh() leaves. The tests on short
// copies and on a missing owner reuse write alone.
struct Case {
    const char* what;
    int command;
    std::function<void(Builder&)> write;
    std::function<void(ControllerViewTest&)> check;
};

// The cases are independent, as each user calls Fresh() before dispatching one. Adding a disciple
// or pet sub-command that has fields also changes the 9 + 4 expected by the test for a missing
// owner.
std::vector<Case> Cases() {
    return {
        {"a viewed player without a disciple or a pet", VIEW_PLAYER,
         [](Builder& w) {
             w.i(501);
             // Ten slots, the fourth empty: the rest keep their positions.
             std::vector<Worn> worn(10, Worn{kBean, 3});
             // Slot 0 carries two options, so the reader has to step over a nested list before it
             // reaches slot 1.
             worn[0] = {kShirt, 1, {{kAttack, 40}, {kArmour, 7}}};
             // Template -1 marks an empty slot. It still counts as one of the ten, which is why
             // slot 4 is expected to keep indexUI 4.
             worn[3] = {-1};
             SheetFromName(w, u"Ngộ Không", 1, worn, u"");
             // The 1 stands where a disciple's id would be and means that no disciple's sheet
             // follows; the -1 stands in the place of the pet's template and means no pet.
             w.i(1).s(-1);
         },
         [](ControllerViewTest&) {
             Panel& p = ThePanel();
             // An ASSERT leaves only this lambda, so after a failure the loop over the cases still
             // goes on. It has to come before the access to Viewers()[0].
             ASSERT_EQ(p.Viewers().size(), 1u);
             const Player& v = *p.Viewers()[0];
             EXPECT_EQ(p.PlayerMenu(), p.Viewers()[0]);
             EXPECT_EQ(p.PetMenu(), nullptr);
             EXPECT_TRUE(p.isShow);
             EXPECT_EQ(p.type, PanelType::ViewPlayer);
             ASSERT_EQ(p.tabs.size(), 2u);
             EXPECT_EQ(p.tabs[0], TabPanel::tabViewPlayer);
             EXPECT_EQ(p.tabs[1], TabPanel::tabPet);
             EXPECT_EQ(v.id, 501);
             EXPECT_EQ(v.name, u"Ngộ Không");
             EXPECT_EQ(v.gender, 1);
             // The case itself writes only the id, name, gender, items and clan. This and the
             // other numbers and texts are the fixed values of SheetFromName, so a change there
             // has to be repeated here.
             EXPECT_EQ(v.power, 123456789);
             EXPECT_EQ(v.level, 2);
             ASSERT_NE(v.body, nullptr);
             EXPECT_EQ(v.body->template_->id, kLookFrame);
             EXPECT_EQ(v.maxHp, 5000);
             EXPECT_EQ(v.mp, 2500);
             EXPECT_EQ(v.speed, 9);
             EXPECT_EQ(v.pointPk, 3);
             EXPECT_EQ(v.pointActivity, 120);
             EXPECT_EQ(v.countBarrack, 4);
             EXPECT_EQ(v.dodge, u"5%");
             EXPECT_EQ(v.strikeBack, u"4%");
             EXPECT_EQ(v.maxDamage, 777);
             // The clan's name is kept even when empty: the sheet shows it, not "Chưa có".
             ASSERT_NE(v.clan, nullptr);
             EXPECT_EQ(v.clan->name, u"");
             ASSERT_EQ(v.itemsBody.size(), 10u);
             EXPECT_EQ(v.itemsBody[3], nullptr);
             ASSERT_NE(v.itemsBody[0], nullptr);
             EXPECT_EQ(v.itemsBody[0]->options.size(), 2u);
             EXPECT_EQ(v.itemsBody[0]->options[1].param, 7);
             EXPECT_EQ(v.itemsBody[4]->indexUI, 4);
             EXPECT_EQ(v.itemsBody[4]->quantity, 3);
         }},
        {"a viewed player with a disciple and a pet", VIEW_PLAYER,
         [](Builder& w) {
             w.i(502);
             SheetFromName(w, u"Chủ", 0, {{kShirt}}, u"Rồng Đỏ");
             // The disciple's id is the marker; its sheet starts at the name.
             w.i(4242);
             // The same sheet as the owner's, used a second time. Its first slot is empty, and the
             // expected size of 2 shows that the slot is kept in the list.
             SheetFromName(w, u"Đệ tử nhỏ", 2, {{-1}, {kBean, 2}}, u"");
             // The callback ignores the list's values, so both entries are written as the same
             // option, kAttack with 15; the check needs just their number, 2.
             w.s(kWolf).bList(std::vector<int>{19, 67}, [](Builder& b, int) { b.s(kAttack).i(15); });
             WornList(w, {{kShirt}});
             // The maximum comes before the current value for stamina (80, then 60) and hit points
             // (9000, then 8000), but experience is sent the other way round: 12 of 100.
             w.s(80).s(60).l(9000).l(8000).l(450).i(12).i(100);
         },
         [](ControllerViewTest&) {
             Panel& p = ThePanel();
             ASSERT_EQ(p.Viewers().size(), 2u);
             EXPECT_EQ(p.Viewers()[1]->id, 4242);
             EXPECT_EQ(p.Viewers()[1]->name, u"Đệ tử nhỏ");
             EXPECT_EQ(p.Viewers()[1]->itemsBody.size(), 2u);
             EXPECT_EQ(p.Viewers()[0]->clan->name, u"Rồng Đỏ");
             EXPECT_EQ(p.PlayerMenu(), p.Viewers()[0]);
             // With a disciple its tab is put between the player's and the pet's, giving three
             // tabs instead of two.
             ASSERT_EQ(p.tabs.size(), 3u);
             EXPECT_EQ(p.tabs[1]->name, u"Đệ tử");
             EXPECT_EQ(p.tabs[1]->type, 21);
             EXPECT_EQ(p.tabs[2], TabPanel::tabPet);
             ASSERT_NE(p.PetMenu(), nullptr);
             const MonsterPet& pet = *p.PetMenu();
             EXPECT_EQ(pet.template_->id, kWolf);
             EXPECT_EQ(pet.options.size(), 2u);
             EXPECT_EQ(pet.itemsBody.size(), 1u);
             EXPECT_EQ(pet.maxStamina, 80);
             EXPECT_EQ(pet.stamina, 60);
             EXPECT_EQ(pet.maxHp, 9000);
             EXPECT_EQ(pet.hp, 8000);
             EXPECT_EQ(pet.damage, 450);
             EXPECT_EQ(pet.exp, 12);
             EXPECT_EQ(pet.maxExp, 100);
             // The own pet is another one.
             EXPECT_NE(p.PetMenu(), Player::pet);
         }},
        {"a new disciple", DISCIPLE, [](Builder& w) { w.b(0).boolean(true).i(77).u(u"Bé Na").b(1); },
         [](ControllerViewTest&) {
             // Fresh() gave the disciple id 9 and another name, so 77 and the new name can only
             // come from the message.
             ASSERT_NE(Player::disciple, nullptr);
             EXPECT_EQ(Player::disciple->id, 77);
             EXPECT_EQ(Player::disciple->name, u"Bé Na");
             EXPECT_EQ(Player::disciple->gender, 1);
         }},
        {"no disciple", DISCIPLE, [](Builder& w) { w.b(0).boolean(false); },
         [](ControllerViewTest&) { EXPECT_EQ(Player::disciple, nullptr); }},
        {"the disciple's base stats", DISCIPLE,
         [](Builder& w) { w.b(1).s(10).s(20).s(30).s(40).l(100).l(200).l(300).l(400); },
         [](ControllerViewTest&) {
             const Player& d = *Player::disciple;
             EXPECT_EQ(d.baseDamage + d.baseHp + d.baseMp, 60);
             EXPECT_EQ(d.baseConstitution, 40);
             EXPECT_EQ(d.potentialUpDamage, 100);
             EXPECT_EQ(d.potentialUpConstitution, 400);
         }},
        {"the disciple's skills", DISCIPLE,
         [](Builder& w) {
             // The first 2 is the sub-command, the second the number of skill records.
             w.b(2).b(2);
             SkillRecord(w, 3, false, 0);  // passive, not learned: no time
             SkillRecord(w, 4, true, 1);   // active and learned: its time follows
         },
         [](ControllerViewTest&) {
             const auto& skills = Player::disciple->skills;
             ASSERT_EQ(skills.size(), 2u);
             EXPECT_EQ(skills[0]->template_->id, 3);
             // No time was sent for this skill, so the value has to stay 0 and must not be taken
             // from the bytes of the next record.
             EXPECT_EQ(skills[0]->timeCanUse, 0);
             EXPECT_EQ(skills[1]->template_->name[0], u"Chưởng lửa");
             EXPECT_EQ(skills[1]->point, 55);
             EXPECT_EQ(skills[1]->timeCanUse, 1'800'000'000'000LL);
         }},
        {"the disciple's power", DISCIPLE, [](Builder& w) { w.b(3).l(999999).l(4321).s(1); },
         [](ControllerViewTest&) {
             EXPECT_EQ(Player::disciple->power, 999999);
             EXPECT_EQ(Player::disciple->potential, 4321);
             EXPECT_EQ(Player::disciple->level, 1);
         }},
        {"the disciple's combat sheet", DISCIPLE,
         [](Builder& w) {
             // Both maxima come first and then both current values: 100 and 200, then 50 and 60.
             w.b(4).l(100).l(200).l(50).l(60).b(7);
             w.u(u"1").u(u"2").u(u"3").u(u"4").u(u"5").u(u"6").l(88);
         },
         [](ControllerViewTest&) {
             const Player& d = *Player::disciple;
             EXPECT_EQ(d.maxHp, 100);
             EXPECT_EQ(d.mp, 60);
             EXPECT_EQ(d.speed, 7);
             // Each text is a different digit, so joining them in the expected order proves all
             // six fields at once: swapping two of them would change "123456".
             EXPECT_EQ(d.dodge + d.critical + d.reduceDamage + d.bloodsucking + d.manaSucking + d.strikeBack,
                       u"123456");
             EXPECT_EQ(d.maxDamage, 88);
         }},
        {"the disciple's worn items", DISCIPLE, [](Builder& w) { w.b(5); WornList(w, {{-1}, {kShirt, 1, {{kArmour, 3}}}}); },
         [](ControllerViewTest&) {
             // indexUI follows the slot and not the number of items read so far: the shirt is the
             // first real item but sits in slot 1.
             const auto& worn = Player::disciple->itemsBody;
             ASSERT_EQ(worn.size(), 2u);
             EXPECT_EQ(worn[0], nullptr);
             EXPECT_EQ(worn[1]->indexUI, 1);
         }},
        {"the disciple's look", DISCIPLE, [](Builder& w) { w.b(6).s(kLookFrame).s(7).s(kMount).s(kBack).s(3); },
         [](ControllerViewTest&) {
             const Player& d = *Player::disciple;
             EXPECT_EQ(d.head->template_->id, kLookFrame);
             EXPECT_EQ(d.body->template_->id, 7);
             EXPECT_NE(d.mount, nullptr);
             EXPECT_NE(d.bag, nullptr);
             EXPECT_EQ(d.medal, 3);
         }},
        {"the disciple's status", DISCIPLE, [](Builder& w) { w.b(7).u(u"Đang theo sư phụ"); },
         [](ControllerViewTest&) { EXPECT_EQ(Player::disciple->statusDisciple, u"Đang theo sư phụ"); }},
        {"the disciple's name", DISCIPLE, [](Builder& w) { w.b(8).u(u"Tên mới"); },
         [](ControllerViewTest&) { EXPECT_EQ(Player::disciple->name, u"Tên mới"); }},
        {"the disciple's stamina, before its maximum", DISCIPLE, [](Builder& w) { w.b(9).s(30).s(90); },
         [](ControllerViewTest&) {
             // Here the current value is sent first, unlike in the pet's stamina message; sharing
             // one reader between the two would swap 30 and 90.
             EXPECT_EQ(Player::disciple->stamina, 30);
             EXPECT_EQ(Player::disciple->maxStamina, 90);
         }},
        {"a disciple sub-command with no fields", DISCIPLE, [](Builder& w) { w.b(10); },
         [](ControllerViewTest&) { EXPECT_EQ(Player::disciple->id, 9); }},
        {"a new pet", PET, [](Builder& w) { w.b(0).boolean(true).s(kWolf).i(66).b(1).s(kArmour).i(5); },
         [](ControllerViewTest&) {
             // On the wire the pet's template precedes its id, and a count byte of 1 precedes the
             // single option.
             ASSERT_NE(Player::pet, nullptr);
             EXPECT_EQ(Player::pet->id, 66);
             ASSERT_EQ(Player::pet->options.size(), 1u);
             EXPECT_EQ(Player::pet->options[0]->param, 5);
         }},
        {"no pet", PET, [](Builder& w) { w.b(0).boolean(false); },
         [](ControllerViewTest&) { EXPECT_EQ(Player::pet, nullptr); }},
        {"the pet's worn items", PET, [](Builder& w) { w.b(1); WornList(w, {{kBean, 4}, {-1}, {kShirt}}); },
         [](ControllerViewTest&) {
             // The empty slot in the middle is kept as null, so the shirt stays third.
             ASSERT_EQ(Player::pet->itemsBody.size(), 3u);
             EXPECT_EQ(Player::pet->itemsBody[0]->quantity, 4);
             EXPECT_EQ(Player::pet->itemsBody[1], nullptr);
         }},
        {"the pet's stamina, maximum first", PET, [](Builder& w) { w.b(2).s(90).s(30); },
         [](ControllerViewTest&) {
             EXPECT_EQ(Player::pet->maxStamina, 90);
             EXPECT_EQ(Player::pet->stamina, 30);
         }},
        {"the pet's hit points and damage", PET, [](Builder& w) { w.b(3).l(1000).l(900).l(75); },
         [](ControllerViewTest&) {
             EXPECT_EQ(Player::pet->maxHp, 1000);
             EXPECT_EQ(Player::pet->hp, 900);
             EXPECT_EQ(Player::pet->damage, 75);
         }},
        {"the pet's experience", PET, [](Builder& w) { w.b(4).i(40).i(400); },
         [](ControllerViewTest&) {
             EXPECT_EQ(Player::pet->exp, 40);
             EXPECT_EQ(Player::pet->maxExp, 400);
         }},
        {"a pet sub-command with no fields", PET, [](Builder& w) { w.b(5); },
         [](ControllerViewTest&) { EXPECT_EQ(Player::pet->id, 31); }},
    };
}

TEST_F(ControllerViewTest, EachMessageIsReadToItsEndAndApplied) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        Fresh();
        Builder w;
        c.write(w);
        const auto message = w.Received(static_cast<int8_t>(c.command));
        // Calls the controller directly instead of through Dispatch, because the message is needed
        // afterwards to see how much of it was read.
        const auto lines = LogLines([&] { TheController().OnMessage(message); });
        // The streamed part is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(lines.empty()) << lines.front();
        // Bytes left over mean that the handler reads fewer or narrower fields than were written,
        // even if the values checked below happen to be right.
        EXPECT_EQ(message->reader()->Available(), 0) << "read to its end";
        c.check(*this);
    }
}

// This holds only if a handler reads its whole message before it assigns anything: a disciple
// message cut in its last field must not leave the earlier fields applied.
TEST_F(ControllerViewTest, EveryShortCopyFailsInsideTheGuardAndChangesNothing) {
    for (const Case& c : Cases()) {
        Builder w;
        c.write(w);
        for (const auto& cut : wire::Truncations(w.Bytes())) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(cut.size()) + " bytes");
            // Fresh() has to come before State(), since it replaces the objects whose addresses
            // are in the text.
            Fresh();
            const std::string before = State();
            EXPECT_TRUE(Failed(c.command, cut));
            EXPECT_EQ(State(), before);
        }
    }
}

TEST_F(ControllerViewTest, ADiscipleOrPetSubCommandWithoutOneFailsAndMakesNone) {
    struct Missing {
        int command;
        std::vector<int8_t> payload;
    };
    std::vector<Missing> cases;
    for (const Case& c : Cases()) {
        if (c.command == VIEW_PLAYER) continue;
        Builder w;
        c.write(w);
        // The first byte of a disciple or pet payload is its sub-command; VIEW_PLAYER has none and
        // was skipped above.
        const int sub = w.Bytes()[0];
        // Sub-command 0 makes the owner; the numbers without fields need none.
        if (sub == 0 || w.Bytes().size() == 1) continue;
        cases.push_back({c.command, w.Bytes()});
    }
    // Sub-commands 1 to 9 of the disciple and 1 to 4 of the pet. The count guards against the
    // filter dropping cases unnoticed, which would let the loop below pass without testing them.
    ASSERT_EQ(cases.size(), 9u + 4u);
    for (const Missing& m : cases) {
        SCOPED_TRACE(std::to_string(m.command) + " sub " + std::to_string(m.payload[0]));
        // Called for the panel's sake; the disciple and pet it makes are removed again straight
        // away.
        Fresh();
        Player::disciple.reset();
        Player::pet.reset();
        EXPECT_TRUE(Failed(m.command, m.payload));
        EXPECT_EQ(Player::disciple, nullptr);
        EXPECT_EQ(Player::pet, nullptr);
    }
}

TEST_F(ControllerViewTest, AnUnknownTemplateEndsTheViewWithThePanelUnopened) {
    struct Unknown {
        const char* what;
        std::function<void(Builder&)> write;
    };
    // Ids from 4000 up are used as unknown ones. In the option case the item itself is known, so
    // the lookup of the option is what has to fail.
    const std::vector<Unknown> cases = {
        {"item", [](Builder& w) { w.i(1); SheetFromName(w, u"A", 0, {{4000}}, u""); w.i(1).s(-1); }},
        {"option", [](Builder& w) { w.i(1); SheetFromName(w, u"A", 0, {{kShirt, 1, {{4001, 1}}}}, u""); w.i(1).s(-1); }},
        {"pet", [](Builder& w) { w.i(1); SheetFromName(w, u"A", 0, {}, u""); w.i(1).s(4002).b(0).b(0); }},
    };
    for (const Unknown& u : cases) {
        SCOPED_TRACE(u.what);
        Fresh();
        Builder w;
        u.write(w);
        const std::string before = State();
        EXPECT_TRUE(Failed(VIEW_PLAYER, w.Bytes()));
        EXPECT_EQ(State(), before);
    }
    // Frames are the exception: an unknown one shows nothing.
    Fresh();
    Builder w;
    // Written by hand because SheetFromName puts in a known look frame; 4003 and 4004 are the
    // frames here.
    w.i(1).u(u"A").b(0).l(1).s(0).s(4003).s(4004);
    w.l(1).l(1).l(1).l(1).b(1).b(0).s(0).b(0).u(u"").u(u"").u(u"").u(u"").u(u"").u(u"").l(1).b(0).u(u"");
    w.i(1).s(-1);
    // The view opens although the frames are unknown, and the head simply stays null, so code that
    // shows a viewer has to allow for that.
    EXPECT_FALSE(Failed(VIEW_PLAYER, w.Bytes()));
    ASSERT_EQ(ThePanel().Viewers().size(), 1u);
    EXPECT_EQ(ThePanel().Viewers()[0]->head, nullptr);
    EXPECT_TRUE(ThePanel().isShow);
}

TEST_F(ControllerViewTest, DamagedCountsFailBeforeSizingAnything) {
    struct Damaged {
        const char* what;
        int command;
        std::vector<int8_t> payload;
    };
    // Each payload announces more than it holds. In the last one 0 is the sub-command and 1 says
    // that a pet follows; 0, kWolf is its template as a big-endian short, 0, 0, 0, 9 its id, and
    // 120 the number of options, with only two bytes left for them.
    const std::vector<Damaged> cases = {
        {"negative worn count", DISCIPLE, {5, -3}},
        {"worn count past the end", DISCIPLE, {5, 100, 0, 0}},
        {"skill count past the end", DISCIPLE, {2, 50, 1, 2, 3}},
        {"option count past the end", PET, {0, 1, 0, kWolf, 0, 0, 0, 9, 120, 0, 0}},
    };
    for (const Damaged& d : cases) {
        SCOPED_TRACE(d.what);
        Fresh();
        const std::string before = State();
        EXPECT_TRUE(Failed(d.command, d.payload));
        EXPECT_EQ(State(), before);
    }
}

}  // namespace
