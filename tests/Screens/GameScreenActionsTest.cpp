// The game screen's actions as one table, one row per action id (and rows of their own for
// missing objects and stale focus): what each row arranges, the object it performs with, then the
// request queued on the capturing session (the Service call that builds it and its bytes written
// out), the wait box, the notice, the panel type shown and the menu opened. Then the menus' rows, the auto and exit questions, the map chat and the NPC menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Commands/CmdMenu.h"
#include "Dialogs/ChatTextField.h"
#include "Displays/Menu.h"
#include "Effects/EffectTime.h"
#include "Effects/EffectTimeTemplate.h"
#include "Entites/Monster.h"
#include "GameScreenFixture.h"
#include "InputCustoms/TextField.h"
#include "Items/Item.h"
#include "Items/ItemOption.h"
#include "Items/ItemOptionTemplate.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Models/InfoItem.h"
#include "Models/TabPanel.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Skills/Skill.h"
#include "TableFill.h"
#include "RecordingBrowser.h"
#include "SentRequests.h"

namespace {

using testsupport::Capture;
using testsupport::ExpectedRequest;
using testsupport::Requests;

// With usesLeft below zero, the default, the item has no options; zero or more adds one option
// that holds the count. So BagItem(92, 0, 0) is a spent item and BagItem(92, 4, 3) sits at index 4
// with three uses left.
std::shared_ptr<Item> BagItem(int templateId, int indexUI, int usesLeft = -1) {
    auto item = std::make_shared<Item>();
    item->template_ = std::make_shared<ItemTemplate>();
    item->template_->id = templateId;
    // The name ends in the last digit of the id: 92 % 10 is 2, which gives "Bùa 2". Template 12
    // gets the same name, so the rows that hold 12 or 92 differ by template id and not by name.
    item->template_->name = u"Bùa " + std::u16string(1, static_cast<char16_t>(u'0' + templateId % 10));
    item->indexUI = indexUI;
    item->quantity = 1;
    // Zero has to pass this test: a spent item carries an option with the value 0, which is a
    // different case from an item with no option.
    if (usesLeft >= 0) {
        auto option = std::make_shared<ItemOptionTemplate>();
        option->id = 24;
        item->options.emplace_back(option, usesLeft);
    }
    return item;
}

// Fresh() also builds the own character with this, under id 1. The focused players here use id 40,
// so a request that carried the wrong player's id would show in its bytes.
std::shared_ptr<Player> Other(int id, const std::u16string& name) {
    auto p = std::make_shared<Player>();
    p->id = id;
    p->name = name;
    return p;
}

// A menu row as the test compares it: caption, action id, whether the game screen listens.
struct Row {
    std::u16string caption;
    int action;
    // True by default, so an expected row names it only where some other object listens, as the
    // message row does.
    bool toScreen = true;
    // The defaulted comparison covers all three members, so a wrong caption, action id or listener
    // makes the menus unequal, and comparing two Rows also checks their order and number.
    bool operator==(const Row&) const = default;
};
using Rows = std::vector<Row>;

// Fixture that brings the game screen to one known state and reads back what an action changed.
// SetUp() saves two selection flags that Fresh() later restores with the rest of the state; the
// reading methods return plain values that compare directly with the expected tables.
class ActionsTest : public GameScreenFixture {
public:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Both flags are static and one row overwrites them. They must be saved before Fresh()
        // runs, because Fresh() writes the saved values back and would otherwise store the
        // members' initial false.
        selectPlayer = Player::isSelectPlayer;
        selectEnemy = Player::isSelectEnemy;
        Fresh();
    }
    void TearDown() override {
        // The menu and the dialog are reached through statics and a singleton, not through this
        // fixture, so they are closed here before the base class takes its world down.
        GameCanvas::menu->Close();
        DisplayManager::instance().dialog->Close();
        GameScreenFixture::TearDown();
    }
    // A calm world for each row: no panel, menu, dialog, wait box, notice or request.
    void Fresh() {
        auto& s = screen();
        // Replacing the whole character drops whatever a row put on the old one: level, focus,
        // bag, clan, skill, effects and death. Anything a row needs on the own character must
        // therefore be set after Fresh().
        Player::me = Other(1, u"Tôi");
        Player::me->hp = 100;
        s.isAutoFindMob = s.isAutoPlay = false;
        s.auto_ = 0;
        s.cmdDie->isShow = false;
        s.chatTxtField->Close();
        s.players.clear();
        // The skills sit on the screen's key slots and not on the character, so they outlive the
        // replacement above and need clearing of their own.
        for (const auto& key : s.keySkills) key->skill.reset();
        Player::isSelectPlayer = selectPlayer;
        Player::isSelectEnemy = selectEnemy;
        panel().Close();
        panel().SetType(0);
        // Written last, so that the panel counts as hidden whatever the two calls before it leave
        // behind, and PanelShown() starts from -1.
        panel().isShow = false;
        GameCanvas::menu->Close();
        // Emptied by hand as well, so MenuRow() cannot hand out a command that belongs to an
        // earlier row.
        GameCanvas::menu->commands.clear();
        DisplayManager::instance().dialog->Close();
        // The rows that leave the game switch to the login screen; without this the next row would
        // start there.
        ScreenManager::instance->currentScreen = &screen();
        InfoDlg::Hide();
        InfoDlg::isShow = false;
        // LastNotice() reads the end of this list, so a notice left over from the row before would
        // be taken for the new one.
        InfoMe::infoWait.clear();
        session->Close();
    }

    Panel& panel() { return *ScreenManager::instance->panel; }

    // What the given Service calls queue, built on a session of their own.
    Requests Built(const std::function<void()>& calls) {
        auto scratch = std::make_shared<Session>(nullptr);
        scratch->isConnected = true;
        Service::session = scratch;
        calls();
        // Must happen before the action is performed, since the test captures its requests from
        // the fixture's session and not from the scratch one.
        Service::session = session;
        return Capture(*scratch);
    }

    // A hidden menu gives an empty list even if commands are still stored in it, so an expected
    // empty menu means that none is open.
    Rows MenuRows() const {
        Rows out;
        if (!GameCanvas::menu->isShow) return out;
        for (const auto& c : GameCanvas::menu->commands)
            out.push_back({c->caption, c->actionId, c->actionListener == ScreenManager::instance->gameScreen.get()});
        return out;
    }
    // Uses at(), which throws for a row that does not exist instead of reading past the end.
    std::shared_ptr<CmdMenu> MenuRow(size_t i) const { return GameCanvas::menu->commands.at(i); }
    // Takes the newest entry of the waiting notices, or an empty string when there is none;
    // earlier entries are not compared.
    static std::u16string LastNotice() { return InfoMe::infoWait.empty() ? u"" : InfoMe::infoWait.back()->info; }
    // The panel's type while it is shown, else -1.
    int PanelShown() { return panel().isShow ? panel().type : -1; }

    using GameScreenFixture::DialogShown;
    using GameScreenFixture::screen;
    using GameScreenFixture::session;
    // The flags as they were before the first Fresh(). Row 20 changes the statics, and the next
    // Fresh() puts these back.
    bool selectPlayer = false, selectEnemy = false;
};

using T = ActionsTest;

// One row of the action table. The members are filled in order, so a row stops at the last one it
// needs and the defaults then assert the absence of the rest: no request, no wait box, no notice,
// no panel and no menu.
struct Case {
    int id;
    const char* what;
    // Runs after Fresh() and before the action. The returned object is what Perform() receives,
    // such as an id, a player or nothing.
    std::function<ActionObject(T&)> arrange;       // sets the world up, returns the object
    // Holds a Service call and the literal bytes. The test compares the two with each other and
    // then compares the bytes with what the action queued, so a row without a request also asserts
    // that nothing went out.
    ExpectedRequest expected = nullptr;        // the Service call the action makes and its bytes, or none
    // True needs both a shown box and its lock; a box that is shown without locking counts as
    // false.
    bool wait = false;                         // the wait box shows
    std::u16string notice = {};                // the last notice line, empty for none
    int panelType = -1;                        // the panel's type shown, -1 for a hidden panel
    Rows menu = {};                            // the menu opened, empty for none
    // Runs last, after the comparisons shared by the rows, and is skipped when null.
    std::function<void(T&)> check = nullptr;   // anything else the row changes
};

// Performs with a default object that carries no id. Rows that need an id use it to show that its
// absence does nothing.
ActionObject None(T&) { return {}; }
// The value is captured by copy because the returned function is called long after this one has
// returned.
std::function<ActionObject(T&)> Boxed(int value) {
    return [=](T&) { return ActionObject(value); };
}
// The level and the focus are set inside the lambda, not while the table is built: Fresh()
// installs a new own character before the row runs, and earlier settings would be lost with the
// old one.
std::function<ActionObject(T&)> Focused(int level) {
    return [=](T&) {
        Player::me->level = level;
        Player::me->playerFocus = Other(40, u"Gió");
        return ActionObject();
    };
}
// The bag holds these items.
std::function<ActionObject(T&)> Bag(std::vector<std::shared_ptr<Item>> bag, ActionObject p = {}) {
    // The vector is copied into the lambda, but its items stay shared. A null entry stands for an
    // empty bag slot, which the searches have to step over.
    return [=](T&) {
        Player::me->itemsBag = bag;
        return p;
    };
}

// Turning auto on is expected to set both flags together. It serves as the check of several rows,
// whether the item was used, refused or missing.
void AutoIsOn(T& t) {
    EXPECT_TRUE(t.screen().isAutoPlay);
    EXPECT_TRUE(t.screen().isAutoFindMob);
}

// Captions with their action ids, in menu order. These ids are those of table rows 2, 3 and 4, so
// the menu and the actions it leads to are tested against the same numbers.
const Rows kDeathMenu = {{u"Chờ", 2}, {u"Quay về", 3}, {u"Hồi sinh (1KC)", 4}};
const Rows kOtherMenu = {{u"Nhiệm vụ", 11}, {u"Hoạt động trong game", 40}};
const Rows kOptionMenu = {{u"Tổ đội", 13}, {u"Bạn bè", 14}, {u"Kẻ thù", 15}, {u"Trạng thái PK", 16}, {u"Cài đặt", 35}};
// The message row has action id 35, which on the game screen opens the settings. Its third value
// is false because a different object listens to it, and that listener is what keeps the two
// meanings apart.
const Rows kPlayerMenuLevel1 = {{u"Xem thông tin", 25}, {u"Mời vào tổ đội", 26}, {u"Nhắn tin\nGió", 35, false},
                                {u"Kết bạn", 31}};

// A function and not a constant, so that the tab types are read when the test body calls it, after
// SetUp(). Several rows may share an id, one for each object or state worth telling apart, and no
// row depends on the one before it.
std::vector<Case> Cases() {
    const int bag = TabPanel::tabInventory->type;
    const int chat = TabPanel::tabChatGlobal->type;
    return {
        // ---- Death. ----
        {1, "the death button opens the death menu",
         [](T& t) { t.screen().cmdDie->isShow = true; return ActionObject(); }, nullptr, false, u"", -1, kDeathMenu,
         [](T& t) { EXPECT_FALSE(t.screen().cmdDie->isShow); }},
        {2, "wait keeps the death button", None, nullptr, false, u"", -1, {},
         [](T& t) { EXPECT_TRUE(t.screen().cmdDie->isShow); }},
        {3, "return home", None, {[] { Service::returnFormDie(); }, {{-97}}}},
        {4, "revive here", None, {[] { Service::liveFormDie(); }, {{-96}}}},
        // ---- The NPC menu's answer: the NPC from the row, the row from the menu. ----
        {5, "an NPC menu row", [](T&) { GameCanvas::menu->indexSelect = 2; return ActionObject(7); },
         {[] { Service::ConfirmMenu(7, 2); }, {{-92, 7, 2}}}},
        {5, "a row without its NPC id", [](T&) { GameCanvas::menu->indexSelect = 2; return ActionObject(); }, nullptr},
        // ---- Panel tabs and menus. ----
        {6, "the bag", None, nullptr, false, u"", bag},
        {7, "the other menu", None, nullptr, false, u"", -1, kOtherMenu},
        {8, "the option menu", None, nullptr, false, u"", -1, kOptionMenu},
        {9, "the world chat", None, nullptr, false, u"", chat},
        {10, "leave the game", None, nullptr, false, u"", -1, {},
         [](T&) { EXPECT_EQ(ScreenManager::instance->currentScreen, ScreenManager::instance->loginScreen.get()); }},
        {11, "the main task", None, nullptr, false, u"", 4},
        {12, "the clan", None, {[] { Service::ClanAction(-1, -1, nullptr); }, {{-44, -1}}}, true},
        {13, "the team", None, nullptr, false, u"", TabPanel::tabTeam->type},
        {14, "the friends", None, {[] { Service::FriendActions(0, -1, u""); }, {{-75, 0}}}, true},
        {15, "the enemies", None, {[] { Service::EnemyActions(0, -1); }, {{-74, 0}}}, true},
        {16, "the PK flag", None, nullptr, false, u"", TabPanel::tabFlag->type},
        {17, "NPC 3's menu", None, {[] { Service::OpenMenu(3); }, {{-93, 3}}}},
        {18, "the map chat opens",
         [](T& t) { t.screen().chatTxtField->name = u"Khác"; return ActionObject(); }, nullptr, false, u"", -1, {},
         [](T& t) {
             // The row first renamed the field to another purpose, so finding "Chat" here shows
             // that opening the map chat sets the name again. The sending test depends on this,
             // since text goes out under that name alone.
             const ChatTextField& c = *t.screen().chatTxtField;
             EXPECT_TRUE(c.isShow);
             EXPECT_EQ(c.name, u"Chat");
             EXPECT_EQ(c.textField->name, u"chat");
             EXPECT_TRUE(c.textField->isFocus);
         }},
        {19, "the bag through the menu call", None, nullptr, false, u"", bag},
        // ---- Fighting. ----
        {20, "the next focus",
         [](T& t) {
             // Lets other players be picked and enemies not, so the one player on the map is the
             // candidate. Both flags are static; the next Fresh() restores them.
             Player::isSelectPlayer = true;
             Player::isSelectEnemy = false;
             auto other = Other(40, u"Gió");
             other->x = 300;
             other->y = 300;
             t.screen().players = {other};
             return ActionObject();
         },
         nullptr, false, u"", -1, {},
         [](T&) {
             // ASSERT ends the check when no focus was set, before the next line reads through the
             // pointer.
             ASSERT_TRUE(Player::me->playerFocus);
             EXPECT_EQ(Player::me->playerFocus->id, 40);
         }},
        {21, "a bean",
         Bag({nullptr,
              [] {
                  // Slot 0 is empty and the bean has index 1, so the request must carry 1. The
                  // template type, which BagItem() does not set, is what marks the item as a bean.
                  auto bean = BagItem(60, 1);
                  bean->template_->type = GameScreen::kBeanItemType;
                  return bean;
              }()}),
         {[] { Service::ItemAction(0, 1); }, {{-88, 0, 1}}}},
        {22, "nothing", None, nullptr},
        // The attack button arms the attack button's skill, unless the character is dead.
        {23, "attack", [](T& t) { t.screen().keySkills[0]->skill = std::make_shared<Skill>(); return ActionObject(); },
         nullptr, false, u"", -1, {},
         [](T& t) { EXPECT_EQ(Player::me->mySkill, t.screen().keySkills[0]->skill); }},
        {23, "attack while dead does nothing",
         [](T& t) {
             // The slot holds a skill, so death is the one thing that can stop it. The new
             // character from Fresh() starts without a skill, and the check wants it to stay that
             // way.
             t.screen().keySkills[0]->skill = std::make_shared<Skill>();
             Player::me->isDie = true;
             return ActionObject();
         },
         nullptr, false, u"", -1, {}, [](T&) { EXPECT_FALSE(Player::me->mySkill); }},
        // ---- The focused player's menu and its rows (the rows carry his id). ----
        {24, "the player menu", Focused(1), nullptr, false, u"", -1, kPlayerMenuLevel1,
         [](T& t) {
             // std::get throws if the row holds anything but an int, so this also checks the kind
             // of object the row carries.
             EXPECT_EQ(std::get<int>(t.MenuRow(0)->_object), 40);
             // The message row holds the player himself and not his id. The pointer form of the
             // lookup returns null on a different kind, which the next line turns into a normal
             // test failure.
             const auto* who = std::get_if<std::shared_ptr<Player>>(&t.MenuRow(2)->_object);
             ASSERT_TRUE(who);
             EXPECT_EQ((*who)->id, 40);
         }},
        {24, "no focused player, no menu", None, nullptr},
        {25, "view a player", Boxed(40), {[] { Service::RequestInfoPlayer(40); }, {{-50, 0, 0, 0, 40}}}},
        {25, "view without an id", None, nullptr},
        {26, "invite to the team", Boxed(40), {[] { Service::TeamAction(0, 40); }, {{-71, 0, 0, 0, 0, 40}}}},
        {27, "private chat", [](T&) { return ActionObject(Other(40, u"Gió")); }, nullptr, false, u"",
         TabPanel::tabChatPlayer->type},
        {27, "private chat without a player", Boxed(40), nullptr},
        {28, "trade", Boxed(40), {[] { Service::TradeAction(0, 40, -1, -1); }, {{-55, 0, 0, 0, 0, 40}}}},
        {29, "challenge", Boxed(40), {[] { Service::soloActions(40); }, {{-66, 0, 0, 0, 40}}}},
        {30, "nothing", Boxed(40), nullptr},
        {31, "befriend", Boxed(40), {[] { Service::FriendActions(1, 40, u""); }, {{-75, 1, 0, 0, 0, 40}}}},
        {32, "flag off", Boxed(1), {[] { Service::changePk(0, 0); }, {{-64, 0, 0}}}},
        {32, "a coloured flag", Boxed(3), {[] { Service::changePk(1, 2); }, {{-64, 1, 2}}}},
        {33, "nothing", Boxed(40), nullptr},
        {34, "invite to the clan", Boxed(40), {[] { Service::ClanAction(0, 40, nullptr); }, {{-44, 0, 0, 0, 0, 40}}}},
        {35, "the settings", None, nullptr, false, u"", TabPanel::tabSetting->type},
        // ---- HUD buttons. ----
        {37, "a key slot's skill becomes the own character's", [](T& t) {
             // The object is the zero-based slot index. With six slots, 5 is the last valid index,
             // and the row with 6 tests the first one beyond it.
             t.screen().keySkills[3]->skill = std::make_shared<Skill>();
             return ActionObject(3);
         },
         nullptr, false, u"", -1, {},
         [](T& t) { EXPECT_EQ(Player::me->mySkill, t.screen().keySkills[3]->skill); }},
        {37, "an empty key slot", Boxed(2), nullptr},
        {37, "a key slot past the six", Boxed(6), nullptr},
        {38, "the areas", None, {[] { Service::OpenMenu(3); }, {{-93, 3}}}, true},
        {39, "the gifts", None, {[] { Service::MissionAction(-1, -1); }, {{-23, -1}}}, true},
        {40, "the game's activities", None, {[] { Service::OpenMenu(-1); }, {{-93, -1}}}},
        {41, "the first capsule", Bag({BagItem(12, 0), nullptr, BagItem(85, 2), BagItem(84, 3)}),
         {[] { Service::ItemAction(0, 2); }, {{-88, 0, 2}}}},
        {41, "no capsule", Bag({BagItem(12, 0)}), nullptr, false, u"Không tìm thấy Capsule trong túi đồ"},
        {42, "auto off", [](T& t) { t.screen().isAutoFindMob = t.screen().isAutoPlay = true; t.screen().auto_ = 3; return ActionObject(); },
         nullptr, false, u"Đã tắt auto", -1, {},
         [](T& t) {
             // All three values were switched on by the row, so a partial reset would be noticed.
             EXPECT_FALSE(t.screen().isAutoPlay);
             EXPECT_FALSE(t.screen().isAutoFindMob);
             EXPECT_EQ(t.screen().auto_, 0);
         }},
        {42, "auto on without the item", Bag({BagItem(12, 0)}), nullptr, false, u"Đã bật auto", -1, {},
         [](T& t) {
             // The bag holds template 12 and nothing of template 92, so auto starts at once and
             // there is no question to answer.
             AutoIsOn(t);
             EXPECT_FALSE(t.DialogShown());
         }},
        {42, "auto on with a spent item", Bag({BagItem(92, 0, 0)}), nullptr, false, u"Đã bật auto", -1, {},
         [](T& t) {
             // The item is there, but its use count is 0, so it is treated like a missing one and
             // no question appears.
             AutoIsOn(t);
             EXPECT_FALSE(t.DialogShown());
         }},
        {42, "auto asks about the item", Bag({BagItem(92, 0, 0), BagItem(92, 4, 3)}), nullptr, false, u"", -1, {},
         [](T& t) {
             // Of the two items the first is spent and the second has three uses left, so the
             // question appears. Auto must stay off until it is answered.
             EXPECT_FALSE(t.screen().isAutoPlay);
             ASSERT_TRUE(t.DialogShown());
             const Dialog& d = *DisplayManager::instance().dialog;
             EXPECT_EQ(d.cmdLeft->caption, u"Có");
             EXPECT_EQ(d.cmdRight->caption, u"Không");
             EXPECT_EQ(d.cmdLeft->actionId, 43);
             // The answer travels as the object, 0 for yes and 1 for no. The rows for action 43
             // perform with the same two values.
             EXPECT_EQ(std::get<int>(d.cmdLeft->_object), 0);
             EXPECT_EQ(std::get<int>(d.cmdRight->_object), 1);
         }},
        {43, "yes uses the item the question named", Bag({BagItem(92, 0, 0), BagItem(92, 4, 3)}, 0),
         {[] { Service::ItemAction(0, 4); }, {{-88, 0, 4}}}, false, u"Đã bật auto", -1, {}, AutoIsOn},
        {43, "no still turns auto on", Bag({BagItem(92, 4, 3)}, 1), nullptr, false, u"Đã bật auto", -1, {}, AutoIsOn},
        {43, "yes while the effect runs uses nothing",
         [](T&) {
             // The answer is yes and the item has uses left, so the running effect with template
             // 14 is the one reason to use nothing. Auto still comes on.
             Player::me->itemsBag = {BagItem(92, 4, 3)};
             Player::me->effects.push_back(std::make_shared<EffectTime>(Player::me.get(), 14, 60000));
             return ActionObject(0);
         },
         nullptr, false, u"Đã bật auto", -1, {}, AutoIsOn},
        {44, "the bag button", None, nullptr, false, u"", bag},
        {45, "the clan button", None, {[] { Service::ClanAction(-1, -1, nullptr); }, {{-44, -1}}}, true},
        {46, "the message button", None, nullptr, false, u"", chat},
        {47, "the option button", None, nullptr, false, u"", -1, kOptionMenu},
        {48, "the logout button asks", Boxed(-1), nullptr, false, u"", -1, {},
         [](T& t) {
             // The object -1 asks and stays on the game screen; the next row passes 0, the value
             // of a yes, and leaves.
             ASSERT_TRUE(t.DialogShown());
             EXPECT_FALSE(DisplayManager::instance().dialog->info.empty());
             EXPECT_EQ(ScreenManager::instance->currentScreen, &t.screen());
         }},
        {48, "the question's yes leaves", Boxed(0), nullptr, false, u"", -1, {},
         [](T&) { EXPECT_EQ(ScreenManager::instance->currentScreen, ScreenManager::instance->loginScreen.get()); }},
        {49, "the task button", Boxed(-1), nullptr, false, u"", 4},
        // ---- Ids outside the table. ----
        {0, "id 0", None, nullptr},
        {50, "id 50", None, nullptr},
        {-1, "a negative id", None, nullptr},
    };
}

// Walks the table. For each row it resets the state, arranges, checks the expected bytes against
// the named Service call, performs the action and compares queue, wait box, notice, panel and menu
// before the row's own check.
TEST_F(ActionsTest, EveryIdActsOnItsObjectWithItsRequestPanelOrMenu) {
    // Registered before the rows run, because one of them creates an effect of template 14.
    fill::EffectTemplate(14, [] {
        auto t = std::make_shared<EffectTimeTemplate>();
        t->id = 14;
        return t;
    }());
    const std::vector<Case> cases = Cases();
    // Every id of the table has a row (36 opens a web page: a test of its own).
    for (int id = 1; id <= 49; ++id)
        if (id != 36) {
            EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const Case& c) { return c.id == id; })) << id;
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.id << ": " << c.what);
        T& t = *this;
        Fresh();
        // Must follow Fresh(), which would wipe the arrangement, and must come before the action
        // that uses the returned object.
        const ActionObject object = c.arrange(t);
        // Splits two kinds of failure: a changed request format fails here, while an action that
        // sends a different request fails in the comparison after Perform().
        if (c.expected.call) {
            EXPECT_EQ(t.Built(c.expected.call), c.expected.bytes) << "the named Service call writes other bytes";
        }
        // Whatever the arranging or the expected call did to the wait box is undone here, so that
        // c.wait measures Perform() alone.
        InfoDlg::Hide();
        InfoDlg::isShow = false;
        screen().Perform(c.id, object);
        // Runs for the rows without a request too, where the expected bytes are empty and anything
        // queued is a failure.
        EXPECT_EQ(Capture(*session), c.expected.bytes);
        EXPECT_EQ(InfoDlg::isShow && InfoDlg::IsLock(), c.wait);
        EXPECT_EQ(T::LastNotice(), c.notice);
        EXPECT_EQ(PanelShown(), c.panelType);
        EXPECT_EQ(MenuRows(), c.menu);
        if (c.check) c.check(t);
    }
}

// The rows of the focused player's menu over the own level and clan role.
TEST_F(ActionsTest, ThePlayerMenuFollowsTheOwnLevelAndClanRole) {
    struct MenuCase {
        const char* what;
        // The tested limits are 5 for the challenge row, action 29, and 10 for the trade row,
        // action 28, with the level just below each as the counterexample.
        int level;
        // The rows use 0 for the leader, 1 for the deputy and 2 for an elder; the first two get
        // the invitation, action 34.
        int role;          // the own clan role, -1 without a clan
        bool otherInClan;  // the focused player belongs to a clan
        // Order counts as well as content: the invitation stands between 26 and 35, and trade
        // comes before challenge.
        std::vector<int> actions;
    };
    const std::vector<MenuCase> cases = {
        {"level 1, no clan", 1, -1, false, {25, 26, 35, 31}},
        {"level 4 cannot challenge", 4, -1, false, {25, 26, 35, 31}},
        {"level 5 challenges", 5, -1, false, {25, 26, 35, 29, 31}},
        {"level 9 cannot trade", 9, -1, false, {25, 26, 35, 29, 31}},
        {"level 10 trades", 10, -1, false, {25, 26, 35, 28, 29, 31}},
        {"the leader invites a player without a clan", 10, 0, false, {25, 26, 34, 35, 28, 29, 31}},
        {"the deputy invites too", 1, 1, false, {25, 26, 34, 35, 31}},
        {"an elder does not invite", 1, 2, false, {25, 26, 35, 31}},
        {"nobody invites a player of a clan", 1, 0, true, {25, 26, 35, 31}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Player::me->level = c.level;
        // Role 0 is a real role, the leader, so -1 is the value that means no clan and leaves the
        // pointer empty.
        if (c.role >= 0) {
            Player::me->clan = std::make_shared<Clan>();
            Player::me->clan->roleId = c.role;
        }
        auto other = Other(40, u"Gió");
        if (c.otherInClan) other->clan = std::make_shared<Clan>();
        Player::me->playerFocus = other;
        screen().Perform(GameScreen::ACTION_QUES, {});
        std::vector<int> actions;
        for (const Row& r : MenuRows()) actions.push_back(r.action);
        EXPECT_EQ(actions, c.actions);
        // Every row but the message row carries the focused player's id.
        for (const auto& row : GameCanvas::menu->commands)
            if (row->actionId != 35) {
                EXPECT_EQ(std::get<int>(row->_object), 40);
            }
    }
}

// A row chosen after its player left the map still acts on his id; the message row holds the
// player himself, so nothing dangles.
TEST_F(ActionsTest, APlayerMenuRowOutlivesThePlayer) {
    auto other = Other(40, u"Gió");
    screen().players = {other};
    Player::me->playerFocus = other;
    screen().ShowMenuPlayer();
    // ASSERT guards the later use of rows 0 and 2.
    ASSERT_EQ(GameCanvas::menu->commands.size(), 4u);
    // The list, the focus and the test's own pointer are dropped one after the other. Of the
    // owners set up here, what remains is the object stored in the message row.
    screen().players.clear();
    Player::me->playerFocus.reset();
    other.reset();
    MenuRow(0)->PerformAction();
    // The id 40 goes out as four bytes, although no player with that id is left on the map.
    EXPECT_EQ(Capture(*session), (Requests{{-50, 0, 0, 0, 40}}));
    // Works because the row shares ownership of the player; a lookup by id would find nobody now.
    MenuRow(2)->PerformAction();
    EXPECT_EQ(PanelShown(), TabPanel::tabChatPlayer->type);
}

TEST_F(ActionsTest, TheExitQuestionLeavesOnYesAndOnlyClosesOnNo) {
    screen().Perform(GameScreen::ACTION_LOGOUT, -1);
    // A reference to the one shared dialog, so it also serves the second round, after the question
    // has been closed and asked again.
    const auto& dialog = DisplayManager::instance().dialog;
    ASSERT_TRUE(DialogShown());
    std::u16string text;
    // The dialog stores its text as separate lines. Joining them with single spaces makes the
    // comparison independent of where the text was broken.
    for (const auto& line : dialog->info) text += (text.empty() ? u"" : u" ") + line;
    EXPECT_EQ(text, u"Bạn có chắc chắn muốn thoát game không?");
    EXPECT_FALSE(dialog->cmdCenter);
    ASSERT_TRUE(dialog->cmdLeft && dialog->cmdRight);
    EXPECT_EQ(dialog->cmdLeft->caption, u"Có");
    EXPECT_EQ(dialog->cmdRight->caption, u"Không");
    // Saying no has to close the question, keep the game screen and send nothing.
    dialog->cmdRight->PerformAction();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(ScreenManager::instance->currentScreen, &screen());
    EXPECT_TRUE(Capture(*session).empty());

    // Asked a second time because the no above closed the dialog.
    screen().Perform(GameScreen::ACTION_LOGOUT, -1);
    dialog->cmdLeft->PerformAction();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(ScreenManager::instance->currentScreen, ScreenManager::instance->loginScreen.get());
}

// The map chat's Ok: sent (cut to 200 characters) and closed when it is the map chat; an entry of
// another purpose stays open; an empty entry just closes.
TEST_F(ActionsTest, TheMapChatSendsOnlyItsOwnNonEmptyText) {
    struct ChatCase {
        const char* what;
        std::u16string name;
        std::u16string typed;
        Requests sent;  // the map chat request's bytes, or none
        bool staysOpen;
    };
    const std::u16string longText(250, u'a');
    // The first 200 characters: the count 200 (0, 0xC8), then 200 times 'a'.
    std::vector<int> cut = {-112, 0, -56};
    // An 'a' takes one byte in UTF-8, so 200 characters are 200 bytes, and the request is the
    // command, two count bytes and the text: 203 values.
    cut.insert(cut.end(), 200, 'a');
    // The count in front of the text is in bytes, not characters: "xin chào" has 8 characters, but
    // its à takes the two bytes -61 and -96, which makes 9.
    const std::vector<ChatCase> cases = {
        {"the map chat", u"Chat", u"xin chào", {{-112, 0, 9, 'x', 'i', 'n', ' ', 'c', 'h', -61, -96, 'o'}}, false},
        {"a long line", u"Chat", longText, {cut}, false},
        {"another purpose", u"Khác", u"xin chào", {}, true},
        {"an empty entry", u"Chat", u"", {}, false},
    };
    for (const ChatCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        screen().Perform(GameScreen::ACTION_CHAT, {});
        ChatTextField& chat = *screen().chatTxtField;
        // Has to follow the chat action, which sets the name to "Chat" and would overwrite the
        // other purpose.
        chat.name = c.name;
        chat.textField->SetText(c.typed);
        chat.Perform(ChatTextField::ACTION_OK, {});
        EXPECT_EQ(Capture(*session), c.sent);
        EXPECT_EQ(chat.isShow, c.staysOpen);
        if (!c.sent.empty()) {
            // Service cuts the line; what goes out is at most 200 characters.
            auto sent = Sent();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_LE(sent[0].ReadUTF().size(), Service::CHAT_LIMIT);
        }
    }
}

// The server's NPC menu: one row per text answering with the NPC's template id, the NPC's avatar
// as icon; without the NPC on the map the rows answer the general menu 9.
TEST_F(ActionsTest, TheNpcMenuAnswersWithTheNpcAndTheChosenRow) {
    // Fills the map, so a real NPC with its template and avatar is available. The next line makes
    // sure of it before front() is used.
    EnterWorld();
    ASSERT_FALSE(screen().npcs.empty());
    const auto npc = screen().npcs.front();
    const int templateId = npc->template_->id;
    struct NpcCase {
        const char* what;
        std::shared_ptr<Npc> npc;
        int answeredId;
        int icon;
    };
    for (const NpcCase& c : {NpcCase{"the NPC", npc, templateId, npc->template_->avatar}, NpcCase{"no NPC", nullptr, 9, 0}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        screen().CreateMenu(u"Bà Hạt", {u"Mua", u"Bán", u"Thôi"}, c.npc);
        ASSERT_TRUE(GameCanvas::menu->isShow);
        EXPECT_EQ(GameCanvas::menu->title, u"Bà Hạt");
        EXPECT_EQ(GameCanvas::menu->iconId, c.icon);
        // All three rows share action 5, so the action id cannot tell which was chosen; that comes
        // from the menu's selected index.
        EXPECT_EQ(MenuRows(), (Rows{{u"Mua", 5}, {u"Bán", 5}, {u"Thôi", 5}}));
        // Performing the command directly skips the menu's own selection, so the index is set by
        // hand. It is the last byte of the answer.
        GameCanvas::menu->indexSelect = 1;
        MenuRow(1)->PerformAction();
        // The NPC's template id and the row, a signed byte each.
        EXPECT_EQ(Capture(*session), (Requests{{-92, static_cast<int8_t>(c.answeredId), 1}}));
    }
}

TEST_F(ActionsTest, TheFindersReturnTheFirstMatchOrNothing) {
    EnterWorld();
    GameScreen& s = screen();
    ASSERT_FALSE(s.npcs.empty());
    // Two NPCs of one template: the first in the list.
    auto twin = std::make_shared<Npc>(*s.npcs.front());
    // The copy has the same template id but is a different object, so comparing pointers shows
    // whether the first of the two was returned.
    s.npcs.push_back(twin);
    const int npcTemplate = s.npcs.front()->template_->id;
    EXPECT_EQ(s.FindNpcInMap(npcTemplate), s.npcs.front());
    EXPECT_EQ(s.FindNpcInMap(npcTemplate + 1000), nullptr);
    auto a = Other(50, u"A"), b = Other(51, u"B");
    s.players = {a, b};
    EXPECT_EQ(s.FindPlayerInMap(51), b);
    // The own character is not in the list of other players, so looking for his id finds nothing.
    EXPECT_EQ(s.FindPlayerInMap(Player::me->id), nullptr);
    ASSERT_FALSE(s.monsters.empty());
    EXPECT_EQ(s.FindMonsterInMap(s.monsters.back()->id), s.monsters.back());
    EXPECT_EQ(s.FindMonsterInMap(-999), nullptr);
}

// The top-up link is a setting and opens in the browser.
TEST_F(ActionsTest, TheTopUpActionOpensTheTopUpPage) {
    const RecordingBrowser browser;
    // The final 1 replaces a value the environment may already hold, so the test does not depend
    // on the machine it runs on.
    setenv("GAME_LINK_TOPUP", "https://may.example/nap", 1);
    screen().Perform(36, {});
    // Removed before the check, so the setting is gone for later tests even when the comparison
    // fails.
    unsetenv("GAME_LINK_TOPUP");
    EXPECT_EQ(browser.Opened(true), "https://may.example/nap");
}

}  // namespace
