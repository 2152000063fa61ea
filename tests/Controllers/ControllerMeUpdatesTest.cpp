// The own character's partial updates (INFO_ME sub-commands 1 to 57): each read to its end and
// applied, each cut short failing inside the own-character guard, and the bag and box moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Commands/CmdAchievement.h"
#include "Commands/CmdFriend.h"
#include "Commands/CmdMap.h"
#include "Commands/CmdSkill.h"
#include "Commands/CmdTeam.h"
#include "Commands/CmdTeamMember.h"
#include "ControllerFixture.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/InfoMe.h"
#include "Effects/EffectTime.h"
#include "Engine/Clock.h"
#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "Commons/Utils.h"
#include "Items/Item.h"
#include "Commons/Utf8.h"
#include "Items/ItemManager.h"
#include "Models/InfoItem.h"
#include "Models/MapTemplate.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Commands/CmdMini.h"
#include "Models/Team.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Skills/Skill.h"
#include "Skills/SkillTemplate.h"
#include "TableFixtures.h"
#include "Tasks/Task.h"
#include "Tasks/TaskDaily.h"
#include "Notices.h"
#include "WireBuilder.h"

namespace {

// Drives the partial updates of the own character through the real dispatcher and checks the
// character, the screen and the panel afterwards. The table from Cases serves two tests: one sends
// each payload whole to a newly built character, the other sends its shortened copies and expects
// a logged failure. Fresh builds the state that the expected numbers count on, and since much of
// it is static, it must run before a case that needs a known start. Run reports unread bytes and
// failure lines from the log. The later tests write their own payloads for slot moves, growth
// limits, the detail pop-up and sequences of messages.
constexpr int8_t INFO_ME = -109;
constexpr int kShirt = 0;   // item template of the fixtures
constexpr int kBean = 595;  // item template of the fixtures
constexpr int kAttack = 0;  // item option template of the fixtures
constexpr int kArmour = 47;
constexpr int kStun = 1;  // timed effect template of the fixtures
// The instant the clock is pinned to, so end times can be compared exactly, such as kNow + 60000
// for a renewed effect.
constexpr int64_t kNow = 1'800'000'000'000;

// Holds references, not owners. Fresh replaces both the character and the panel, so a World taken
// before a call to Fresh must not be used after it.
struct World {
    Player& me;
    GameScreen& screen;
    Panel& panel;
};

// The template is looked up in ItemManager, so the tables must be filled before this is called.
// The slot passed in has to match the position the item is put at, because the move test compares
// indexUI with the position.
std::shared_ptr<Item> MakeItem(int templateId, int quantity, int slot) {
    auto item = std::make_shared<Item>();
    item->template_ = ItemManager::instance().GetItemTemplate(templateId);
    item->quantity = quantity;
    item->indexUI = slot;
    return item;
}

// Gives each skill a template of its own instead of a shared one, so a test can rename it without
// touching the tables.
std::shared_ptr<Skill> MakeSkill(int templateId, int level) {
    auto skill = std::make_shared<Skill>();
    skill->template_ = std::make_shared<SkillTemplate>();
    skill->template_->id = templateId;
    skill->level = level;
    return skill;
}

// An item record: template, quantity, options.
void ItemRecord(wire::Builder& w, int templateId, int quantity, std::vector<std::pair<int, int>> options = {}) {
    // The option count is one byte and precedes the id and value pairs. An empty slot does not use
    // this record: it is written as the template id -1 alone.
    w.s(templateId).i(quantity).b(static_cast<int>(options.size()));
    for (auto [id, param] : options) w.s(id).i(param);
}

using testenv::Notices;

// Looks for an exact match among all notices, so other notices raised by the same message do no
// harm.
bool Noticed(const std::u16string& text) {
    for (const auto& t : Notices())
        if (t == text) return true;
    return false;
}

// The fly texts in use, in slot order.
std::vector<std::u16string> FlyTexts() {
    // A slot whose state is -1 is free and is skipped, so the result can be shorter than the slot
    // range and its positions need not be slot numbers.
    std::vector<std::u16string> texts;
    for (int i = 0; i < GameScreen::kFlyTextSlots; ++i)
        if (GameScreen::flyTextState[i] != -1) texts.push_back(GameScreen::flyTextString[i]);
    return texts;
}

class ControllerMeUpdatesTest : public ControllerFixture {
protected:
    // The base must come first, as Fresh already uses ScreenManager::instance. Table tests call
    // Fresh again for each case without repeating the base set-up.
    void SetUp() override {
        ControllerFixture::SetUp();
        Fresh();
    }

    // The own character, the panel and the screen's overlays as every case starts from.
    void Fresh() {
        // The clock is pinned before anything timed is built.
        engine::Clock::Set(kNow);
        // A new panel drops the rows, type and visibility that an earlier case left behind.
        ScreenManager::instance->panel = std::make_shared<Panel>(ScreenManager::instance);
        Screen().flyTexts.clear();
        Screen().isCanAutoPlay = false;
        // Keys locked, map changing and the wait dialog up: the position and revival cases can
        // then show that their message releases them.
        Player::isLockKey = true;
        Player::isChangingMap = true;
        InfoDlg::ShowWait();
        // Must come before the items below, since MakeItem looks their templates up.
        for (int table = 0; table <= 10; ++table) tablefixtures::Fill(table, 1);
        GameScreen::ResetStatics();
        InfoMe::ResetForTests();
        // Replaces the character as a whole, so references to the former one end here.
        Player::me = std::make_shared<Player>();
        Player& me = *Player::me;
        me.id = 77;
        me.x = 400;
        me.y = 300;
        me.h = 96;
        // Two filled and two empty slots: slot 1 with five beans and the empty slots 2 and 3 are
        // the starting point of the bag cases.
        me.itemsBag = {MakeItem(kShirt, 1, 0), MakeItem(kBean, 5, 1), nullptr, nullptr};
        me.itemsBox = {MakeItem(kBean, 9, 0), nullptr, MakeItem(kShirt, 1, 2)};
        // Eight empty slots, enough for the case that fills slot 6 by itself.
        me.itemsBody = std::vector<std::shared_ptr<Item>>(8);
        // Skill 5 is owned at level 0, which differs from an id that is missing altogether, such
        // as 33 or 40. Cases that turn on learned skills use this difference.
        me.skills = {MakeSkill(2, 3), MakeSkill(5, 0), MakeSkill(9, 2)};
        // The effect is given a pointer to its character, so it has to be made for this new one.
        // It is the single effect that the start, end and renew cases count from.
        me.effects.push_back(std::make_shared<EffectTime>(&me, kStun, 5000));
        me.task = std::make_shared<Task>();
        // Three steps leave room for the step-done case to reach index 1.
        me.task->subTasks.resize(3);
        // Dead and unable to move, so that the revival case has something to undo.
        me.isDie = true;
        me.isLockMove = true;
        // New key slots hold no skill, so a binding left from an earlier case cannot satisfy a
        // check.
        for (auto& key : Screen().keySkills) key = std::make_shared<CmdSkill>();
    }

    void TearDown() override {
        // The upgrade tab's name is shared by the whole run.
        TabPanel::tabUpgrade->name = upgradeName;
        // The character is static and would outlive the test, so it is released while the
        // fixture's surroundings still exist.
        Player::me.reset();
        // The clock is shared as well; left pinned, it would stand still for the tests that run
        // later.
        engine::Clock::UseRealTime();
        ControllerFixture::TearDown();
    }

    // Initialised when the fixture object is constructed, which is before SetUp and the test body,
    // so it holds the name from before the upgrade case changes it.
    const std::u16string upgradeName = TabPanel::tabUpgrade->name;

    static GameScreen& Screen() { return *ScreenManager::instance->gameScreen; }
    // Reads the statics at the moment of the call; call it again after Fresh.
    static World TheWorld() { return World{*Player::me, Screen(), ThePanel()}; }

    // Dispatches INFO_ME with the payload; returns the bytes left unread and the log's failures.
    static int Run(const std::vector<int8_t>& payload, std::vector<std::string>* failures = nullptr) {
        // The message stays alive past the dispatch so that its reader can report what was not
        // consumed.
        auto msg = wire::Builder().raw(payload).Received(INFO_ME);
        // A handler's failure is recognised by the text it logs, not by an exception reaching the
        // test, so the log is captured around the dispatch.
        const auto lines = LogLines([&] { TheController().OnMessage(msg); });
        // Lines are appended and the vector is never cleared here, so one vector passed to several
        // runs gathers the failures of them all. Without a vector the failures are ignored.
        if (failures)
            for (const auto& line : lines)
                if (line.find("failed") != std::string::npos) failures->push_back(line);
        return msg->reader()->Available();
    }
};

// One row of the table. The fields writer adds everything after the sub-command byte, which
// Payload puts first, so the sizes compared with completeFrom include that byte. The prepare step
// runs after the common start and can override it.
struct Case {
    const char* what;
    int sub;
    std::function<void(wire::Builder&)> fields;
    std::function<void(World&)> check;
    // A cut of at least this many bytes is read without failing (a payload whose last fields may
    // be missing); -1 when every cut fails.
    int completeFrom = -1;
    // What the case needs beyond the common start.
    std::function<void(World&)> prepare = nullptr;
};

// Each check counts on the state from Fresh plus what the applying test sets on top: hp 100, mp
// 200 and a ready time of 123 on each skill.
std::vector<Case> Cases() {
    using B = wire::Builder;
    return {
        {"power grows power and potential", 1, [](B& w) { w.l(9500); },
         [](World& s) {
             // One number on the wire raises two fields, and the text shows it with a dot between
             // thousands.
             EXPECT_EQ(s.me.power, 9500);
             EXPECT_EQ(s.me.potential, 9500);
             EXPECT_EQ(FlyTexts(), std::vector<std::u16string>{u"+9.500"});
         }},
        {"power near the top saturates", 1, [](B& w) { w.l(100); },
         [](World& s) {
             // INT64_MAX - 5 plus 100 does not fit in 64 bits, so the sum stops at INT64_MAX. The
             // potential is added up separately and takes the full 100.
             EXPECT_EQ(s.me.power, INT64_MAX);
             EXPECT_EQ(s.me.potential, 100);
         },
         -1, [](World& s) { s.me.power = INT64_MAX - 5; }},
        {"hp and mp", 2, [](B& w) { w.l(1234).l(567); },
         [](World& s) {
             EXPECT_EQ(s.me.hp, 1234);
             EXPECT_EQ(s.me.mp, 567);
         }},
        {"charge ends", 3, [](B&) {}, [](World& s) { EXPECT_FALSE(s.me.isCharge); }},
        {"new task with steps", 4,
         [](B& w) {
             // Wire order: id 3, name, current step 1, progress 4, then the number of steps, 2.
             w.b(3).u(u"Tìm ngọc").b(1).i(4).b(2);
             // Each step is a name, its target amount, an NPC id and a description.
             w.u(u"Đến làng").i(0).b(5).u(u"Gặp trưởng làng");
             w.u(u"Diệt sói").i(10).b(-1).u(u"Mười con");
         },
         [](World& s) {
             ASSERT_TRUE(s.me.task);
             EXPECT_EQ(s.me.task->id, 3);
             EXPECT_EQ(s.me.task->name, u"Tìm ngọc");
             EXPECT_EQ(s.me.task->index, 1);
             EXPECT_EQ(s.me.task->param, 4);
             ASSERT_EQ(s.me.task->subTasks.size(), 2u);
             EXPECT_EQ(s.me.task->subTasks[1].name, u"Diệt sói");
             EXPECT_EQ(s.me.task->subTasks[1].param, 10);
             // The NPC id is a signed byte: -1 must not arrive as 255.
             EXPECT_EQ(s.me.task->subTasks[1].npcId, -1);
             EXPECT_EQ(s.me.task->subTasks[0].description, u"Gặp trưởng làng");
             EXPECT_EQ(s.screen.flyTexts.size(), 1u);
         }},
        {"task step done", 5, [](B&) {},
         [](World& s) {
             // The message has no fields; the client moves to the next step by itself and starts
             // its progress from 0.
             EXPECT_EQ(s.me.task->index, 1);
             EXPECT_EQ(s.me.task->param, 0);
             EXPECT_EQ(s.screen.flyTexts.size(), 1u);
         }},
        {"task progress", 6, [](B&) {}, [](World& s) { EXPECT_EQ(s.me.task->param, 1); }},
        {"potential on damage", 7, [](B& w) { w.l(40).b(0).s(120).l(3000); },
         [](World& s) {
             // The points come first, then the stat number (0 damage, 1 hp, 2 mp, 3 constitution),
             // its new base value and the figure kept in its potentialUp field.
             EXPECT_EQ(s.me.potential, 40);
             EXPECT_EQ(s.me.baseDamage, 120);
             EXPECT_EQ(s.me.potentialUpDamage, 3000);
         }},
        {"potential on hp", 7, [](B& w) { w.l(41).b(1).s(200).l(3100); },
         [](World& s) {
             EXPECT_EQ(s.me.baseHp, 200);
             EXPECT_EQ(s.me.potentialUpHp, 3100);
         }},
        {"potential on mp", 7, [](B& w) { w.l(42).b(2).s(210).l(3200); },
         [](World& s) {
             EXPECT_EQ(s.me.baseMp, 210);
             EXPECT_EQ(s.me.potentialUpMp, 3200);
         }},
        {"potential on constitution", 7, [](B& w) { w.l(43).b(3).s(220).l(3300); },
         [](World& s) {
             EXPECT_EQ(s.me.baseConstitution, 220);
             EXPECT_EQ(s.me.potentialUpConstitution, 3300);
         }},
        {"potential of an unknown stat sets only the points", 7, [](B& w) { w.l(44).b(4); },
         [](World& s) {
             // The points precede the stat number, so they are applied although 4 matches none of
             // the four stats. The payload ends there, and reading a base value would run past its
             // end.
             EXPECT_EQ(s.me.potential, 44);
             EXPECT_EQ(s.me.baseDamage, 0);
         }},
        {"skill level of a learned skill", 8, [](B& w) { w.b(0).s(6).b(5).b(4); },
         [](World& s) {
             // Op 0 carries the points left, 6, then skill 5 and its new level 4. Owning the skill
             // is enough; its level was 0 before.
             EXPECT_EQ(s.me.pointSkill, 6);
             EXPECT_EQ(s.me.GetSkillByTemplateId(5)->level, 4);
         }},
        {"skill level of an unlearned skill reads no level", 8, [](B& w) { w.b(0).s(7).b(33); },
         [](World& s) { EXPECT_EQ(s.me.pointSkill, 7); }},
        {"skill points", 8, [](B& w) { w.b(1).s(8); }, [](World& s) { EXPECT_EQ(s.me.pointSkill, 8); }},
        {"skill mastery", 8, [](B& w) { w.b(2).b(9).i(700); },
         [](World& s) { EXPECT_EQ(s.me.GetSkillByTemplateId(9)->point, 700); }},
        {"skill mastery of an unlearned skill reads nothing more", 8, [](B& w) { w.b(2).b(40); },
         [](World&) {}},
        {"skill upgrade", 8, [](B& w) { w.b(3).b(2).b(1).i(50); },
         [](World& s) {
             // Op 3 carries the skill, its upgrade step and its points, in that order.
             EXPECT_EQ(s.me.GetSkillByTemplateId(2)->upgrade, 1);
             EXPECT_EQ(s.me.GetSkillByTemplateId(2)->point, 50);
         }},
        {"skill op unknown", 8, [](B& w) { w.b(9); }, [](World&) {}},
        {"level up", 9, [](B&) {},
         [](World& s) {
             // Nothing is sent but the sub-command: the level and the skill point are counted up
             // locally.
             EXPECT_EQ(s.me.level, 1);
             EXPECT_EQ(s.me.pointSkill, 1);
             EXPECT_EQ(s.screen.flyTexts.size(), 1u);
         }},
        {"equipment list", 10,
         [](B& w) {
             // Op 0 replaces the whole list. The count 3 includes the empty slot in the middle.
             w.b(0).b(3);
             ItemRecord(w, kShirt, 1, {{kArmour, 12}});
             w.s(-1);
             ItemRecord(w, kBean, 2);
         },
         [](World& s) {
             // The list takes its length from the message, so the eight slots shrink to three.
             ASSERT_EQ(s.me.itemsBody.size(), 3u);
             ASSERT_TRUE(s.me.itemsBody[0]);
             EXPECT_EQ(s.me.itemsBody[0]->options.at(0).param, 12);
             EXPECT_EQ(s.me.itemsBody[0]->options.at(0).TemplateId(), kArmour);
             EXPECT_FALSE(s.me.itemsBody[1]);
             // The empty slot counts too: the beans are the second item but stand at index 2.
             EXPECT_EQ(s.me.itemsBody[2]->indexUI, 2);
         }},
        {"equipment slot by op", 10, [](B& w) { w.b(1).b(6).s(kShirt).i(1).b(0); },
         [](World& s) { EXPECT_EQ(s.me.itemsBody[6]->template_->id, kShirt); }},
        {"bag list", 11,
         [](B& w) {
             w.b(0).b(2);
             ItemRecord(w, kBean, 30, {{kAttack, 5}, {kArmour, 6}});
             w.s(-1);
         },
         [](World& s) {
             // The bag also takes the announced length and goes from four slots to two.
             ASSERT_EQ(s.me.itemsBag.size(), 2u);
             EXPECT_EQ(s.me.itemsBag[0]->quantity, 30);
             EXPECT_EQ(s.me.itemsBag[0]->options.size(), 2u);
             EXPECT_FALSE(s.me.itemsBag[1]);
         }},
        {"bag slot by op", 11, [](B& w) { w.b(1).b(3).s(kBean).i(2).b(0); },
         [](World& s) {
             EXPECT_EQ(s.me.itemsBag[3]->quantity, 2);
             // The index comes from the slot byte, 3, as the record itself carries no position.
             EXPECT_EQ(s.me.itemsBag[3]->indexUI, 3);
         }},
        {"bag quantity by op", 11, [](B& w) { w.b(2).b(1).i(44); },
         [](World& s) { EXPECT_EQ(s.me.itemsBag[1]->quantity, 44); }},
        {"box list", 12, [](B& w) { w.b(0).b(1).s(kShirt).i(1).b(0); },
         [](World& s) { ASSERT_EQ(s.me.itemsBox.size(), 1u); }},
        {"box op 1 reads nothing and leaves the box", 12, [](B& w) { w.b(1); },
         [](World& s) {
             // For equipment and the bag, op 1 fills a slot; for the box it does nothing, so the
             // three slots and the nine beans must remain.
             EXPECT_EQ(s.me.itemsBox.size(), 3u);
             EXPECT_EQ(s.me.itemsBox[0]->quantity, 9);
         }},
        {"timed effect ended", 13, [](B& w) { w.s(kStun); }, [](World& s) { EXPECT_TRUE(s.me.effects.empty()); }},
        {"timed effect not held", 13, [](B& w) { w.s(99); }, [](World& s) { EXPECT_EQ(s.me.effects.size(), 1u); }},
        {"key skill", 14, [](B& w) { w.b(9).b(4); },
         [](World& s) { EXPECT_EQ(s.screen.keySkills[4]->skill, s.me.GetSkillByTemplateId(9)); }},
        {"key skill not learned empties the slot", 14, [](B& w) { w.b(60).b(0); },
         [](World& s) { EXPECT_FALSE(s.screen.keySkills[0]->skill); }},
        {"look", 15, [](B& w) { w.s(7).s(500).s(12).s(20).s(4); },
         [](World& s) {
             // The first four ids are turned into objects, so only their presence is checked; the
             // last one is kept as a number.
             ASSERT_TRUE(s.me.head);
             ASSERT_TRUE(s.me.body);
             EXPECT_TRUE(s.me.mount);
             EXPECT_TRUE(s.me.bag);
             EXPECT_EQ(s.me.medal, 4);
         }},
        {"position", 16, [](B& w) { w.s(640).s(288); },
         [](World& s) {
             EXPECT_EQ(s.me.x, 640);
             EXPECT_EQ(s.me.y, 288);
             // Arriving at a position also ends the wait: Fresh raised both flags and the dialog's
             // lock.
             EXPECT_FALSE(Player::isLockKey);
             EXPECT_FALSE(Player::isChangingMap);
             EXPECT_FALSE(InfoDlg::isLock);
         }},
        {"bag quantity", 17, [](B& w) { w.b(0).i(3); }, [](World& s) { EXPECT_EQ(s.me.itemsBag[0]->quantity, 3); }},
        {"bag slot emptied", 18, [](B& w) { w.b(1).s(-1); }, [](World& s) { EXPECT_FALSE(s.me.itemsBag[1]); }},
        {"box quantity", 19, [](B& w) { w.b(2).i(8); }, [](World& s) { EXPECT_EQ(s.me.itemsBox[2]->quantity, 8); }},
        {"box slot", 20, [](B& w) { w.b(1).s(kBean).i(4).b(1).s(kAttack).i(9); },
         [](World& s) {
             // Slot 1 of the box was empty, so the item and its single option come entirely from
             // this message.
             EXPECT_EQ(s.me.itemsBox[1]->quantity, 4);
             EXPECT_EQ(s.me.itemsBox[1]->options.at(0).param, 9);
         }},
        {"equipment slot", 21, [](B& w) { w.b(0).s(kShirt).i(1).b(0); },
         [](World& s) { EXPECT_EQ(s.me.itemsBody[0]->template_->id, kShirt); }},
        {"stats", 22,
         [](B& w) {
             // Both maxima come before the current values: maxHp, maxMp, hp, mp, then speed as a
             // byte. The percentages travel as ready texts, and the six differ from each other so
             // that a swapped pair would show.
             w.l(1000).l(900).l(800).l(700).b(9).u(u"5%").u(u"6%").u(u"7%").u(u"8%").u(u"9%").u(u"10%").l(4321);
         },
         [](World& s) {
             EXPECT_EQ(s.me.maxHp, 1000);
             EXPECT_EQ(s.me.maxMp, 900);
             EXPECT_EQ(s.me.hp, 800);
             EXPECT_EQ(s.me.mp, 700);
             EXPECT_EQ(s.me.speed, 9);
             EXPECT_EQ(s.me.dodge, u"5%");
             EXPECT_EQ(s.me.critical, u"6%");
             EXPECT_EQ(s.me.reduceDamage, u"7%");
             EXPECT_EQ(s.me.bloodsucking, u"8%");
             EXPECT_EQ(s.me.manaSucking, u"9%");
             EXPECT_EQ(s.me.strikeBack, u"10%");
             EXPECT_EQ(s.me.maxDamage, 4321);
         }},
        {"max damage", 23, [](B& w) { w.l(5555); }, [](World& s) { EXPECT_EQ(s.me.maxDamage, 5555); }},
        {"xu", 24, [](B& w) { w.l(9'000'000'000LL); }, [](World& s) { EXPECT_EQ(s.me.xu, 9'000'000'000LL); }},
        {"diamonds", 25, [](B& w) { w.i(321); }, [](World& s) { EXPECT_EQ(s.me.diamond, 321); }},
        {"bag move", 26, [](B& w) { w.b(1).b(3); },
         [](World& s) {
             // Slot 3 was empty, so the move leaves slot 1 empty and the beans take over the index
             // 3.
             EXPECT_FALSE(s.me.itemsBag[1]);
             EXPECT_EQ(s.me.itemsBag[3]->indexUI, 3);
         }},
        {"friends", 27,
         [](B& w) {
             // Op 0 and the row count; each row is id, name, gender, power and the online flag.
             w.b(0).b(2);
             w.i(11).u(u"Hòa").b(1).l(5000).boolean(true);
             w.i(12).u(u"Lan").b(2).l(6000).boolean(false);
         },
         [](World& s) {
             ASSERT_EQ(s.panel.Friends().size(), 2u);
             // The panel keeps rows as general commands, so the cast also checks that the right
             // kind was made.
             auto row = std::dynamic_pointer_cast<CmdFriend>(s.panel.Friends()[1]);
             ASSERT_TRUE(row);
             EXPECT_EQ(row->player->id, 12);
             EXPECT_EQ(row->player->name, u"Lan");
             EXPECT_EQ(row->player->gender, 2);
             EXPECT_EQ(row->player->power, 6000);
             EXPECT_FALSE(row->isOnline);
             EXPECT_EQ(row->actionId, PanelAction::FriendRow);
             // The row carries its own position in the list, which has to be renumbered when a row
             // above it is removed.
             EXPECT_EQ(std::get<int>(row->_object), 1);
             EXPECT_EQ(s.panel.type, PanelType::Friend);
             EXPECT_TRUE(s.panel.isShow);
         }},
        {"friends unknown op", 27, [](B& w) { w.b(5); },
         [](World& s) { EXPECT_FALSE(s.panel.isShow); }},
        {"enemies", 28, [](B& w) { w.b(0).b(1).i(13).u(u"Tùng").b(0).l(1).boolean(true); },
         [](World& s) {
             // Same record layout as a friend; the row's action and the panel type tell the two
             // lists apart.
             ASSERT_EQ(s.panel.Enemys().size(), 1u);
             EXPECT_EQ(s.panel.Enemys()[0]->actionId, PanelAction::EnemyRow);
             EXPECT_EQ(s.panel.type, PanelType::Enemy);
         }},
        {"timed effect started", 29, [](B& w) { w.s(kStun).l(3000); },
         [](World& s) {
             // Another effect of the same template is added behind the one already held and is not
             // merged with it. Sub-command 53 is the one that renews.
             ASSERT_EQ(s.me.effects.size(), 2u);
             EXPECT_EQ(std::dynamic_pointer_cast<EffectTime>(s.me.effects[1])->time, 3000);
         }},
        {"revived", 30, [](B&) {},
         [](World& s) {
             EXPECT_FALSE(s.me.isDie);
             EXPECT_FALSE(s.me.isLockMove);
             EXPECT_FALSE(Player::isLockKey);
             // Revival takes one diamond off the local count: from none held, the result is -1.
             EXPECT_EQ(s.me.diamond, -1);
         }},
        {"team made", 31,
         [](B& w) {
             // Op 0, the team's status and the member count; each member is id, name, power,
             // gender and description. Here power precedes gender, the reverse of the friend rows.
             w.b(0).b(1).b(2);
             w.i(77).u(u"Tôi").l(100).b(0).u(u"Trưởng nhóm");
             w.i(78).u(u"Bạn").l(200).b(1).u(u"Thành viên");
         },
         [](World& s) {
             ASSERT_TRUE(s.me.team);
             EXPECT_EQ(s.me.team->status, 1);
             ASSERT_EQ(s.me.team->members.size(), 2u);
             EXPECT_EQ(s.me.team->members[1]->player->name, u"Bạn");
             EXPECT_EQ(s.me.team->members[1]->description, u"Thành viên");
             EXPECT_EQ(s.me.team->members[1]->actionId, PanelAction::TeamMemberRow);
         }},
        {"team member without a team reads nothing more", 31, [](B& w) { w.b(1); },
         [](World& s) { EXPECT_FALSE(s.me.team); }},
        {"team left by the own id", 31, [](B& w) { w.b(2).i(77); }, [](World& s) { EXPECT_FALSE(s.me.team); }},
        {"teams looking for members", 31, [](B& w) { w.b(6).b(1).i(900).i(15).u(u"Minh").b(1).l(10).boolean(true).b(3); },
         [](World& s) {
             // The row is built from team id 900, the leader's id, name, gender, power and online
             // flag, and the number of members.
             ASSERT_EQ(s.panel.Teams().size(), 1u);
             auto row = std::dynamic_pointer_cast<CmdTeam>(s.panel.Teams()[0]);
             ASSERT_TRUE(row);
             EXPECT_EQ(row->teamId, 900);
             EXPECT_EQ(row->name, u"Tổ đội Minh");
             // The sent 3 is set against a fixed limit of six members.
             EXPECT_EQ(row->description, u"Thành viên: 3/6");
             EXPECT_TRUE(row->isOnline);
             EXPECT_EQ(row->actionId, PanelAction::TeamRow);
         }},
        {"PK type", 32, [](B& w) { w.b(3); }, [](World& s) { EXPECT_EQ(s.me.typePk, 3); }},
        {"flag", 33, [](B& w) { w.b(2); }, [](World& s) { EXPECT_EQ(s.me.typeFlag, 2); }},
        {"PK points", 34, [](B& w) { w.b(15); }, [](World& s) { EXPECT_EQ(s.me.pointPk, 15); }},
        {"travel destinations", 35,
         [](B& w) { w.b(2).u(u"Làng Mây").b(0).boolean(false).u(u"Đồi Gió").b(1).boolean(true); },
         [](World& s) {
             // Each destination is a name, a planet and a flag.
             ASSERT_EQ(s.panel.MapsSpaceship().size(), 2u);
             auto row = std::dynamic_pointer_cast<CmdMap>(s.panel.MapsSpaceship()[1]);
             ASSERT_TRUE(row);
             EXPECT_EQ(row->index, 1);
             EXPECT_EQ(row->mapTemplate->name, u"Đồi Gió");
             EXPECT_EQ(row->mapTemplate->planetId, 1);
             // The flag stands on the second record, so the last destination becomes that row's
             // index, 1.
             EXPECT_EQ(s.panel.LastDestination(), 1);
             EXPECT_EQ(s.panel.type, PanelType::MapSpaceship);
             EXPECT_TRUE(s.panel.isShow);
         }},
        {"auto-play allowed", 36, [](B& w) { w.boolean(true); },
         [](World& s) {
             EXPECT_TRUE(s.screen.isCanAutoPlay);
             // The switch is announced as well, with a different text for on and off.
             EXPECT_TRUE(Noticed(u"Đã bật Tự động luyện tập"));
         }},
        {"auto-play refused", 36, [](B& w) { w.boolean(false); },
         [](World& s) {
             EXPECT_FALSE(s.screen.isCanAutoPlay);
             EXPECT_TRUE(Noticed(u"Đã tắt Tự động luyện tập"));
         }},
        {"upgrade panel opened", 37, [](B& w) { w.b(2).u(u"Nâng cấp").u(u"Đập").b(1).b(2).u(u"Dòng 1").u(u"Dòng 2"); },
         [](World& s) {
             // This tab is static, so the new name would leak into later tests if TearDown did not
             // restore it. All fields after the panel type may be missing, hence completeFrom is
             // 2: the sub-command byte and the type byte.
             EXPECT_EQ(TabPanel::tabUpgrade->name, u"Nâng cấp");
             EXPECT_EQ(s.panel.CmdUpgrade()->caption, u"Đập");
             EXPECT_EQ(s.panel.TypeUpgrade(), 1);
             EXPECT_EQ(s.panel.InfosUpgrade(), (std::vector<std::u16string>{u"Dòng 1", u"Dòng 2"}));
             EXPECT_EQ(s.panel.type, PanelType::Upgrade);
             EXPECT_TRUE(s.panel.isShow);
         },
         2},
        {"panel closed", 37, [](B& w) { w.b(-1); }, [](World& s) { EXPECT_FALSE(s.panel.isShow); }},
        {"other panel opened", 37, [](B& w) { w.b(4); },
         [](World& s) {
             // Opening another panel needs its type alone, with no fields behind it.
             EXPECT_EQ(s.panel.type, PanelType::Task);
             EXPECT_TRUE(s.panel.isShow);
         }},
        {"a panel type the panel does not have opens nothing", 37, [](B& w) { w.b(Panel::kTypeCount); },
         [](World& s) { EXPECT_FALSE(s.panel.isShow); }},
        {"a negative panel type opens nothing", 37, [](B& w) { w.b(-2); },
         [](World& s) { EXPECT_FALSE(s.panel.isShow); }},
        {"box move", 38, [](B& w) { w.b(0).b(1); },
         [](World& s) {
             // Index 0 onto the empty index 1: the nine beans leave their old slot and none are
             // lost.
             EXPECT_FALSE(s.me.itemsBox[0]);
             EXPECT_EQ(s.me.itemsBox[1]->quantity, 9);
         }},
        {"potential reset", 39, [](B& w) { w.l(90).s(1).s(2).s(3).s(4).l(5).l(6).l(7).l(8); },
         [](World& s) {
             // After the points come four base values as shorts and four potentialUp values as
             // longs, both in the order damage, hp, mp, constitution. The nine values differ, so a
             // swapped pair would show.
             EXPECT_EQ(s.me.potential, 90);
             EXPECT_EQ(s.me.baseDamage, 1);
             EXPECT_EQ(s.me.baseHp, 2);
             EXPECT_EQ(s.me.baseMp, 3);
             EXPECT_EQ(s.me.baseConstitution, 4);
             EXPECT_EQ(s.me.potentialUpDamage, 5);
             EXPECT_EQ(s.me.potentialUpHp, 6);
             EXPECT_EQ(s.me.potentialUpMp, 7);
             EXPECT_EQ(s.me.potentialUpConstitution, 8);
             EXPECT_TRUE(Noticed(u"Điểm tiềm năng đã được đặt lại."));
         }},
        {"skill points reset", 40, [](B& w) { w.s(12); },
         [](World& s) {
             EXPECT_EQ(s.me.pointSkill, 12);
             // The first skill falls from 3 to 1 and not to 0; the others end at 0.
             EXPECT_EQ(s.me.skills[0]->level, 1);
             EXPECT_EQ(s.me.skills[1]->level, 0);
             EXPECT_EQ(s.me.skills[2]->level, 0);
             EXPECT_TRUE(Noticed(u"Điểm kỹ năng đã được đặt lại."));
         }},
        {"two gains", 41, [](B& w) { w.l(1500).l(2500); },
         [](World& s) {
             EXPECT_EQ(FlyTexts(), (std::vector<std::u16string>{u"+1.500", u"+2.500"}));
             // Each further text stands 10 higher: with y 300 and h 96, the second one is at 300 -
             // 96 - 20 = 184.
             EXPECT_EQ(GameScreen::flyTextY[1], s.me.y - s.me.h - 20);
         }},
        {"second gain alone", 41, [](B& w) { w.l(0).l(70); },
         [](World& s) {
             // A gain of 0 makes no text and takes no place, so the 70 lands in slot 0 at the
             // first height, 300 - 96 - 10 = 194.
             EXPECT_EQ(FlyTexts(), std::vector<std::u16string>{u"+70"});
             EXPECT_EQ(GameScreen::flyTextY[0], s.me.y - s.me.h - 10);
         }},
        {"bag grown", 42, [](B&) {}, [](World& s) { EXPECT_EQ(s.me.itemsBag.size(), 12u); }},
        {"box grown", 43, [](B&) {}, [](World& s) { EXPECT_EQ(s.me.itemsBox.size(), 11u); }},
        {"daily progress", 44, [](B& w) { w.i(3); },
         [](World& s) { EXPECT_EQ(s.me.taskDaily->param, 3); }, -1,
         [](World& s) { s.me.taskDaily = std::make_shared<TaskDaily>(); }},
        {"daily progress without a daily task", 44, [](B& w) { w.i(3); },
         [](World& s) { EXPECT_FALSE(s.me.taskDaily); }},
        {"daily task", 45, [](B& w) { w.b(1).u(u"Săn thỏ").u(u"Hai mươi con").i(20).i(2); },
         [](World& s) {
             ASSERT_TRUE(s.me.taskDaily);
             // The goal, 20, is sent before the progress, 2, while the text shows them the other
             // way round.
             EXPECT_EQ(s.me.taskDaily->ToString(), u"Săn thỏ [2/20]");
             EXPECT_EQ(s.me.taskDaily->description, u"Hai mươi con");
         }},
        {"no daily task", 45, [](B& w) { w.b(0); }, [](World& s) { EXPECT_FALSE(s.me.taskDaily); }},
        {"achievements", 46, [](B& w) { w.b(1).u(u"Leo núi").u(u"Lên đỉnh").i(10).i(5).i(3).boolean(true); },
         [](World& s) {
             ASSERT_EQ(s.panel.Achievements().size(), 1u);
             auto row = std::dynamic_pointer_cast<CmdAchievement>(s.panel.Achievements()[0]);
             ASSERT_TRUE(row);
             // The index comes from the message and not from the row's place: the only row, at
             // place 0, has index 1.
             EXPECT_EQ(row->index, 1);
             EXPECT_EQ(row->name, u"Leo núi");
             EXPECT_EQ(row->diamond, 10);
             EXPECT_EQ(row->maxParam, 5);
             EXPECT_EQ(row->param, 3);
             EXPECT_TRUE(row->isReceive);
             EXPECT_EQ(s.panel.type, PanelType::Achievement);
         }},
        {"activity points", 47, [](B& w) { w.s(300); }, [](World& s) { EXPECT_EQ(s.me.pointActivity, 300); }},
        {"barrack count", 48, [](B& w) { w.b(4); }, [](World& s) { EXPECT_EQ(s.me.countBarrack, 4); }},
        {"shop points", 49, [](B& w) { w.i(250); }, [](World& s) { EXPECT_EQ(s.panel.PointShop(), 250); }},
        {"cool-downs cleared for learned skills", 50, [](B&) {},
         [](World& s) {
             // Skill 2 has a level, so its 123 is cleared; skill 5 is at level 0 and keeps it.
             EXPECT_EQ(s.me.skills[0]->timeCanUse, 0);
             EXPECT_EQ(s.me.skills[1]->timeCanUse, 123);
         }},
        {"hp rise shown", 51, [](B& w) { w.l(1100); },
         [](World& s) {
             // The message carries the new value, not the change: 1100 from 100 shows as +1.000.
             EXPECT_EQ(s.me.hp, 1100);
             EXPECT_EQ(FlyTexts(), std::vector<std::u16string>{u"+1.000"});
         }},
        {"hp across the whole range shows the saturated change", 51, [](B& w) { w.l(INT64_MAX); },
         [](World& s) {
             // From INT64_MIN to INT64_MAX the difference exceeds 64 bits, so the shown change is
             // held at INT64_MAX while hp itself is exact.
             EXPECT_EQ(s.me.hp, INT64_MAX);
             EXPECT_EQ(FlyTexts(), std::vector<std::u16string>{u"+" + Utils::GetMoneys(INT64_MAX)});
         },
         -1, [](World& s) { s.me.hp = INT64_MIN; }},
        {"hp unchanged shows nothing", 51, [](B& w) { w.l(100); },
         [](World&) { EXPECT_TRUE(FlyTexts().empty()); }},
        {"mp fall shown", 52, [](B& w) { w.l(50); },
         [](World& s) {
             // From 200 down to 50; the sign comes from the change.
             EXPECT_EQ(s.me.mp, 50);
             EXPECT_EQ(FlyTexts(), std::vector<std::u16string>{u"-150"});
         }},
        {"timed effect renewed", 53, [](B& w) { w.s(kStun).l(60000); },
         [](World& s) {
             auto effect = std::dynamic_pointer_cast<EffectTime>(s.me.effects.at(0));
             EXPECT_EQ(effect->time, 60000);
             // The end is counted from now, not added to what remained of the earlier 5000.
             EXPECT_EQ(effect->endTime, kNow + 60000);
         }},
        {"timed effect not held ignores its duration", 53, [](B& w) { w.s(99); }, [](World&) {}},
        {"marked bag cells", 54, [](B& w) { w.b(3).boolean(true).boolean(false).boolean(true); },
         [](World& s) { EXPECT_EQ(s.panel.IsLightBag(), (std::vector<bool>{true, false, true})); }},
        {"cool-down reduction of every skill", 55, [](B& w) { w.b(20); },
         [](World& s) {
             for (const auto& skill : s.me.skills) EXPECT_EQ(skill->coolDownReduction, 20);
         }},
        {"cool-down reduction of one skill", 56, [](B& w) { w.b(9).b(15); },
         [](World& s) {
             EXPECT_EQ(s.me.GetSkillByTemplateId(9)->coolDownReduction, 15);
             // A second skill is checked to show that the reduction does not spread to the others.
             EXPECT_EQ(s.me.GetSkillByTemplateId(2)->coolDownReduction, 0);
         }},
        {"ready time of one skill", 57, [](B& w) { w.b(5).l(kNow + 900); },
         [](World& s) { EXPECT_EQ(s.me.GetSkillByTemplateId(5)->timeCanUse, kNow + 900); }},
    };
}

// Both table tests build their bytes here, so the shortened copies are cuts of exactly the payload
// that was shown to apply.
std::vector<int8_t> Payload(const Case& c) {
    wire::Builder w;
    w.b(c.sub);
    c.fields(w);
    return w.Bytes();
}

TEST_F(ControllerMeUpdatesTest, EverySubCommandIsReadToItsEndAndApplied) {
    // Size 58 lets the sub-command serve as the index; entry 0 stays unused.
    std::vector<bool> covered(58);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string("sub ") + std::to_string(c.sub) + ": " + c.what);
        Fresh();
        // Known values for the cases that show a change, such as mp 200 falling to 50.
        Player::me->mp = 200;
        Player::me->hp = 100;
        for (const auto& skill : Player::me->skills) skill->timeCanUse = 123;
        World before = TheWorld();
        // Runs last before the message, so it may override the values just set, as the hp case
        // does with INT64_MIN.
        if (c.prepare) c.prepare(before);
        std::vector<std::string> failures;
        EXPECT_EQ(Run(Payload(c), &failures), 0);
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty vector.
        EXPECT_TRUE(failures.empty()) << failures.front();
        // Taken again so that the check reads the character, screen and panel that are current
        // after the message.
        World world = TheWorld();
        c.check(world);
        covered[static_cast<size_t>(c.sub)] = true;
    }
    // Fails when a sub-command from 1 to 57 has no row in the table.
    for (int sub = 1; sub <= 57; ++sub) EXPECT_TRUE(covered[static_cast<size_t>(sub)]) << "sub " << sub;
}

// Unlike the test above, this one neither calls Fresh nor prepares a case between cuts: only the
// failure and where it is caught matter, not the values left behind.
TEST_F(ControllerMeUpdatesTest, EveryCutShortCopyFailsInsideTheOwnGuard) {
    for (const Case& c : Cases()) {
        const std::vector<int8_t> whole = Payload(c);
        for (const auto& cut : wire::Truncations(whole)) {
            // For the upgrade panel, with completeFrom 2, only the cuts of 0 and 1 bytes remain to
            // be tested.
            if (c.completeFrom >= 0 && static_cast<int>(cut.size()) >= c.completeFrom) continue;
            SCOPED_TRACE(std::string("sub ") + std::to_string(c.sub) + ": " + c.what + ", " +
                         std::to_string(cut.size()) + " bytes");
            // A sub-command with no fields has only the empty cut.
            std::vector<std::string> failures;
            Run(cut, &failures);
            // Exactly one line: the failure is caught once and not reported again further out. The
            // assertion also protects the access to failures[0] below.
            ASSERT_EQ(failures.size(), 1u);
            // The text names the guard, which proves that the failure was caught there and not by
            // some outer handler.
            EXPECT_NE(failures[0].find("INFO_ME sub-command"), std::string::npos) << failures[0];
        }
    }
}

TEST_F(ControllerMeUpdatesTest, OtherSubCommandsReadNothingAndChangeNothing) {
    // 58 is the first value past the known range; the negative ones check that a signed byte is
    // not taken for a known sub-command.
    for (int sub : {58, 90, 127, -1, -128}) {
        SCOPED_TRACE(sub);
        std::vector<std::string> failures;
        // Only the sub-command byte is consumed, so the 8 bytes of the long are left.
        EXPECT_EQ(Run(wire::Builder().b(sub).l(5).Bytes(), &failures), 8);
        EXPECT_TRUE(failures.empty());
    }
    // The unread long holds 5, which would appear here if one of these values were treated like
    // sub-command 1.
    EXPECT_EQ(Player::me->power, 0);
}

TEST_F(ControllerMeUpdatesTest, BadSlotsAndTemplatesFailAndKeepWhatCameBefore) {
    struct Bad {
        const char* what;
        std::vector<int8_t> payload;
    };
    // The slots lie just outside what Fresh made: bag 0 to 3, keys 0 to 5. The ids 4444 are absent
    // from the filled tables.
    const Bad cases[] = {
        {"bag slot past the bag", wire::Builder().b(17).b(4).i(3).Bytes()},
        {"negative box slot", wire::Builder().b(20).b(-1).s(-1).Bytes()},
        {"quantity of an empty slot", wire::Builder().b(17).b(2).i(3).Bytes()},
        {"move past the bag", wire::Builder().b(26).b(0).b(9).Bytes()},
        {"unknown item template", wire::Builder().b(18).b(2).s(4444).i(1).b(0).Bytes()},
        {"unknown option template", wire::Builder().b(18).b(2).s(kBean).i(1).b(1).s(4444).i(1).Bytes()},
        {"key slot past the six", wire::Builder().b(14).b(2).b(6).Bytes()},
        {"unknown timed effect", wire::Builder().b(29).s(4444).l(1).Bytes()},
    };
    // Fresh is not called between the cases, so the bag checks also prove that no earlier case
    // changed these slots.
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> failures;
        Run(c.payload, &failures);
        EXPECT_EQ(failures.size(), 1u);
        EXPECT_EQ(Player::me->itemsBag.size(), 4u);
        EXPECT_EQ(Player::me->itemsBag[0]->template_->id, kShirt);
        EXPECT_EQ(Player::me->itemsBag[1]->quantity, 5);
    }
    // A list that fails part-way keeps the old list whole.
    std::vector<std::string> failures;
    // The list announces two slots, the first valid with seven beans, the second of an unknown
    // template. The bag must keep its four slots, so the handler may not fill the live list as it
    // reads.
    Run(wire::Builder().b(11).b(0).b(2).s(kBean).i(7).b(0).s(4444).Bytes(), &failures);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(Player::me->itemsBag.size(), 4u);
}

// Bag (26) and box (38) moves: a move onto its own slot changes nothing, a move onto a filled
// slot swaps the two, and no move loses an item.
TEST_F(ControllerMeUpdatesTest, MovesWithinTheBagAndTheBoxKeepEveryItem) {
    // Quantities identify the items, which works because they differ within each list: 1 and 5 in
    // the bag, 9 and 1 in the box. Moving 0 onto 1 turns {1, 5, 0, 0} into {5, 1, 0, 0}. An empty
    // source swaps as well: 2 onto 0 gives {0, 5, 1, 0}.
    struct Move {
        int sub;
        int from, to;
        // Each slot after the move: the quantity of its item, 0 for empty.
        std::vector<int> after;
    };
    // Before: bag {shirt 1, bean 5, -, -}; box {bean 9, -, shirt 1}.
    const Move moves[] = {
        {26, 1, 1, {1, 5, 0, 0}}, {26, 0, 0, {1, 5, 0, 0}}, {26, 2, 2, {1, 5, 0, 0}}, {26, 1, 2, {1, 0, 5, 0}},
        {26, 0, 1, {5, 1, 0, 0}}, {26, 2, 0, {0, 5, 1, 0}}, {38, 0, 0, {9, 0, 1}},    {38, 0, 2, {1, 0, 9}},
        {38, 0, 1, {0, 9, 1}},    {38, 1, 2, {9, 1, 0}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.sub) + ": " + std::to_string(m.from) + " -> " + std::to_string(m.to));
        // Each move is written against the starting lists, so the previous one must not carry
        // over.
        Fresh();
        std::vector<std::string> failures;
        EXPECT_EQ(Run(wire::Builder().b(m.sub).b(m.from).b(m.to).Bytes(), &failures), 0);
        EXPECT_TRUE(failures.empty());
        const auto& list = m.sub == 26 ? Player::me->itemsBag : Player::me->itemsBox;
        ASSERT_EQ(list.size(), m.after.size());
        for (size_t slot = 0; slot < list.size(); ++slot) {
            // An empty slot counts as 0, a quantity none of the items has.
            EXPECT_EQ(list[slot] ? list[slot]->quantity : 0, m.after[slot]) << "slot " << slot;
            if (list[slot]) {
                // After a swap both items need their new position, or a later request would name
                // the wrong slot.
                EXPECT_EQ(list[slot]->indexUI, static_cast<int>(slot)) << "slot " << slot;
            }
        }
    }
}

// The skill tab's detail pop-up, while open, shows the stat just raised or the skill whose level
// just changed; on another tab, with the panel or the pop-up closed, it is left as it was.
TEST_F(ControllerMeUpdatesTest, TheOpenSkillDetailShowsTheRaisedStatOrSkillLevel) {
    // One message against one state of the panel. The message itself always applies without
    // failure; only whether the pop-up is redrawn depends on the shown panel, the tab and the
    // pop-up.
    struct Refresh {
        const char* what;
        std::vector<int8_t> payload;
        bool panelShown;
        int tab;
        bool popUpShown;
        // The pop-up's title and one of its lines afterwards; an empty title: left as it was.
        std::u16string title, line;
    };
    using B = wire::Builder;
    // Taken from the tabs themselves, so the table does not depend on their numbers.
    const int skills = TabPanel::tabSkill->type, bag = TabPanel::tabInventory->type;
    const Refresh cases[] = {
        {"damage raised", B().b(7).l(40).b(0).s(120).l(3000).Bytes(), true, skills, true, u"Sức mạnh",
         u"Điểm hiện tại: 120"},
        {"hp raised", B().b(7).l(41).b(1).s(200).l(3100).Bytes(), true, skills, true, u"Thể lực", u"Điểm hiện tại: 200"},
        {"mp raised", B().b(7).l(42).b(2).s(210).l(3200).Bytes(), true, skills, true, u"Trí lực", u"Điểm hiện tại: 210"},
        {"constitution raised", B().b(7).l(43).b(3).s(22).l(3300).Bytes(), true, skills, true, u"Thân pháp",
         u"Điểm hiện tại: 22"},
        {"points of no stat", B().b(7).l(44).b(4).Bytes(), true, skills, true, u"", u""},
        {"stat with the pop-up closed", B().b(7).l(40).b(0).s(120).l(3000).Bytes(), true, skills, false, u"", u""},
        {"stat on the bag tab", B().b(7).l(40).b(0).s(120).l(3000).Bytes(), true, bag, true, u"", u""},
        {"stat with the panel closed", B().b(7).l(40).b(0).s(120).l(3000).Bytes(), false, skills, true, u"", u""},
        {"level of a learned skill", B().b(8).b(0).s(6).b(5).b(4).Bytes(), true, skills, true, u"Đấm",
         u"Cấp hiện tại: 4"},
        {"level of an unlearned skill", B().b(8).b(0).s(7).b(33).Bytes(), true, skills, true, u"", u""},
        {"level with the pop-up closed", B().b(8).b(0).s(6).b(5).b(4).Bytes(), true, skills, false, u"", u""},
        {"skill points only", B().b(8).b(1).s(8).Bytes(), true, skills, true, u"", u""},
    };
    for (const Refresh& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Safe to rename because MakeSkill gave this skill its own template. The name becomes the
        // expected title, and the new level 4 stays below the maximum of 7.
        const auto punch = Player::me->GetSkillByTemplateId(5);
        punch->template_->name = {u"Đấm"};
        punch->template_->maxLevel = 7;
        Panel& panel = ThePanel();
        panel.SetType(c.tab);
        // Set directly, so that the closed-panel case still has the skill tab selected and differs
        // in visibility alone.
        panel.isShow = c.panelShown;
        // Recognisable old content: if the title still reads this afterwards, the pop-up was not
        // redrawn.
        panel.tabInfo->ShowInfo(u"Cũ", u"n0cũ", -1, 0, 0, {});
        // Set after ShowInfo, so that the closed cases have content but are not visible.
        panel.tabInfo->isShow = c.popUpShown;
        std::vector<std::string> failures;
        EXPECT_EQ(Run(c.payload, &failures), 0);
        EXPECT_TRUE(failures.empty());
        const TabInfo& popUp = *panel.tabInfo;
        // The message must neither open a closed pop-up nor close an open one.
        EXPECT_EQ(popUp.isShow, c.popUpShown);
        if (c.title.empty()) {
            EXPECT_EQ(popUp.title, u"Cũ");
            continue;
        }
        EXPECT_EQ(popUp.title, c.title);
        bool shown = false;
        // The expected text may be part of any line, so the check does not depend on the layout of
        // the others.
        for (const auto& line : popUp.says) shown = shown || line.find(c.line) != std::u16string::npos;
        // Encoded as UTF-8 so that the missing line is readable in the failure output.
        EXPECT_TRUE(shown) << Utf8::Encode(c.line);
    }
}

TEST_F(ControllerMeUpdatesTest, RowsRemovedByIdAreRenumbered) {
    std::vector<std::string> failures;
    Run(wire::Builder()
            .b(27).b(0).b(3)
            .i(1).u(u"An").b(0).l(1).boolean(true)
            .i(2).u(u"Bình").b(0).l(1).boolean(true)
            .i(3).u(u"Chi").b(0).l(1).boolean(true)
            .Bytes(),
        &failures);
    // The list message opened the panel; hiding it lets the last check prove that a removal opens
    // it again.
    ThePanel().isShow = false;
    // Op 2 removes by player id, not by row: id 2 is the middle row.
    Run(wire::Builder().b(27).b(2).i(2).Bytes(), &failures);
    EXPECT_TRUE(failures.empty());
    auto& rows = ThePanel().Friends();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<CmdFriend>(rows[1])->player->name, u"Chi");
    // Chi moved up from row 2 to row 1, and the number stored in the row has to follow.
    EXPECT_EQ(std::get<int>(rows[1]->_object), 1);
    EXPECT_TRUE(ThePanel().isShow);
}

TEST_F(ControllerMeUpdatesTest, TeamMembersJoinLeaveAndChangeMode) {
    std::vector<std::string> failures;
    // A team with the own id 77 as its only member. Op 1 reads a member only when a team exists,
    // so this message must come first.
    Run(wire::Builder().b(31).b(0).b(0).b(1).i(77).u(u"Tôi").l(1).b(0).u(u"").Bytes(), &failures);
    Run(wire::Builder().b(31).b(1).i(80).u(u"Khoa").l(2).b(1).u(u"Mới").Bytes(), &failures);
    ASSERT_EQ(Player::me->team->members.size(), 2u);
    // The newcomer is appended behind the own character and gets row 1.
    EXPECT_EQ(std::get<int>(Player::me->team->members[1]->_object), 1);
    // Op 3 changes the mode; 2 is the one announced as automatic approval.
    Run(wire::Builder().b(31).b(3).b(2).Bytes(), &failures);
    EXPECT_TRUE(Noticed(u"Tổ đội đã được đổi sang trạng thái: Tự động duyệt"));
    // 80 is another member's id, so one row goes and the team stays. The own id 77 would end the
    // team instead.
    Run(wire::Builder().b(31).b(2).i(80).Bytes(), &failures);
    ASSERT_EQ(Player::me->team->members.size(), 1u);
    // The vector gathered the failures of all four messages.
    EXPECT_TRUE(failures.empty());
}

// The team tab's buttons follow the own team: find and create without one; leave, change mode
// and refresh for its leader.
TEST_F(ControllerMeUpdatesTest, TheTeamTabShownIsLaidOutAgainForTheNewTeam) {
    Panel& panel = ThePanel();
    panel.SetType(TabPanel::tabTeam->type);
    // The tab must be both selected and shown, since the buttons are laid out again only for a
    // visible team tab.
    panel.Show();
    // Reads the buttons anew on each call, because a message may replace them.
    const auto captions = [&] {
        std::vector<std::u16string> texts;
        for (const auto& button : panel.cmdTeams) texts.push_back(button->caption);
        return texts;
    };
    // The starting point without a team; without it, the return to these two buttons at the end
    // would prove little.
    ASSERT_EQ(captions(), (std::vector<std::u16string>{u"Tìm", u"Tạo"}));
    std::vector<std::string> failures;
    // The first member has the own id, which gives the tab the leader's three buttons.
    Run(wire::Builder().b(31).b(0).b(0).b(1).i(77).u(u"Tôi").l(1).b(0).u(u"").Bytes(), &failures);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(captions(), (std::vector<std::u16string>{u"Rời", u"Đổi trạng thái", u"Làm mới"}));
    // Leaving by the own id drops the team, and the tab must go back by itself.
    Run(wire::Builder().b(31).b(2).i(77).Bytes(), &failures);
    EXPECT_EQ(captions(), (std::vector<std::u16string>{u"Tìm", u"Tạo"}));
    // Shown on another tab, nothing is laid out.
    panel.SetType(TabPanel::tabFriend->type);
    // Emptied by hand, so a single button afterwards would reveal a layout made for a hidden tab.
    panel.cmdTeams.clear();
    // A team with no members is enough here, as only the absence of a layout is checked.
    Run(wire::Builder().b(31).b(0).b(0).b(0).Bytes(), &failures);
    EXPECT_TRUE(panel.cmdTeams.empty());
}

TEST_F(ControllerMeUpdatesTest, BagGrowsByEightEachTime) {
    // Two messages in a row: 4 becomes 12, then 20, so the step is a fixed eight and not a
    // doubling.
    Run(wire::Builder().b(42).Bytes());
    Run(wire::Builder().b(42).Bytes());
    EXPECT_EQ(Player::me->itemsBag.size(), 4u + 16u);
}

// Growth stops at the largest bag or box a request can address (slots 0 to 127), and the items
// already there stay.
TEST_F(ControllerMeUpdatesTest, TheBagAndTheBoxGrowNoFurtherThanARequestCanAddress) {
    struct Case {
        int sub;
        size_t start;
        int messages;
        size_t after;
    };
    // 120 reaches the limit exactly, 125 stops at 128 instead of 133, and forty messages from 4
    // would otherwise give 324. A list already longer, 200, is neither grown nor cut back.
    const Case cases[] = {
        {42, 120, 1, 128}, {42, 125, 1, 128}, {42, 4, 40, 128}, {43, 4, 40, 128}, {43, 128, 1, 128}, {42, 200, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sub " + std::to_string(c.sub) + " from " + std::to_string(c.start));
        Fresh();
        // Bound after Fresh, which replaces the character that owns the list.
        auto& list = c.sub == 42 ? Player::me->itemsBag : Player::me->itemsBox;
        const auto first = list[0];
        // The starting sizes exceed the fixture's own, so this only adds empty slots and keeps the
        // item in slot 0.
        list.resize(c.start);
        for (int i = 0; i < c.messages; ++i) EXPECT_EQ(Run(wire::Builder().b(c.sub).Bytes()), 0);
        EXPECT_EQ(list.size(), c.after);
        // Compares the pointers: the very same item must still be there, not an equal copy.
        EXPECT_EQ(list[0], first);
    }
}

}  // namespace
