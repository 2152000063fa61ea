// The panel's actions as one table, one row per action id (and rows of their own for stale
// indexes and missing objects): what each row arranges, the object it performs with, then the
// request queued on the capturing session (the Service call that builds it and its bytes written
// out), the wait box, the notice and what else changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Commands/CmdAchievement.h"
#include "Commands/CmdArea.h"
#include "Commands/CmdClanMember.h"
#include "Commands/CmdFlag.h"
#include "Commands/CmdFriend.h"
#include "Commands/CmdGift.h"
#include "Commands/CmdMap.h"
#include "Commands/CmdMenu.h"
#include "Commands/CmdMessage.h"
#include "Commands/CmdPlayerMessage.h"
#include "Commands/CmdPotential.h"
#include "Commands/CmdSkill.h"
#include "Commands/CmdTeam.h"
#include "Commands/CmdTeamMember.h"
#include "Commands/CmdTop.h"
#include "Commands/ItemPanel.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/ClientInput.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Displays/Menu.h"
#include "Entites/Player.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/Rms.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Models/InfoItem.h"
#include "Models/Map.h"
#include "Models/MovePoint.h"
#include "Sounds/SoundManager.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Models/Team.h"
#include "PanelFixture.h"
#include "SentRequests.h"
#include "Skills/Skill.h"
#include "Tasks/Task.h"

namespace {

using testsupport::Requests;
using Entries = std::vector<std::pair<std::u16string, int>>;

using testsupport::Capture;
using testsupport::ExpectedRequest;

// The slot (indexUI) and the id are separate on purpose: bag and equipment actions send the slot,
// while the shop and market actions send the id. With the defaults an item is a single piece of
// type 0.
std::shared_ptr<Item> MakeItem(int indexUI, int type = 0, int quantity = 1, int id = 0) {
    auto item = std::make_shared<Item>();
    // An item gets its template here, whereas MakeSkill writes straight into skill->template_ and
    // so relies on a new Skill already having one.
    item->template_ = std::make_shared<ItemTemplate>();
    item->template_->type = type;
    item->template_->name = u"Vật";
    item->indexUI = indexUI;
    item->quantity = quantity;
    item->id = id;
    return item;
}

// Some ids matter to the rows below: 1 is the own character made by Fresh, 0 is the sender of a
// server notice, and -1 is used for the disciple.
std::shared_ptr<Player> MakePlayer(int id, const std::u16string& name) {
    auto p = std::make_shared<Player>();
    p->id = id;
    p->name = name;
    return p;
}

// The level and the proactive flag decide whether a skill may go on a key: level 0 stands for a
// skill not learnt and a false flag for a passive one. The key slot rows vary one of them at a
// time.
std::shared_ptr<Skill> MakeSkill(int id, int level, bool proactive, int maxLevel = 7) {
    auto skill = std::make_shared<Skill>();
    skill->template_->id = id;
    skill->template_->isProactive = proactive;
    skill->template_->maxLevel = maxLevel;
    skill->level = level;
    return skill;
}

// A null item gives a cell that exists but is empty. That case differs from an index past the
// grid: the empty cell can still be selected, the missing one cannot.
std::shared_ptr<ItemPanel> Cell(const std::shared_ptr<Item>& item) {
    auto cell = std::make_shared<ItemPanel>();
    cell->item = item;
    return cell;
}

template <class Row>
std::shared_ptr<Row> MakeRow() {
    // The row comes back default-constructed, so a test fills in just the fields its action reads.
    // Left as it is, a friend row has no character, which is a case of its own below.
    return std::make_shared<Row>();
}

// The members are public because the table's rows are plain functions outside the class that
// receive the fixture as T& and read its panel, session and menu.
class PanelActionsTest : public PanelFixture {
public:
    void SetUp() override {
        PanelFixture::SetUp();
        Fresh();
    }
    void TearDown() override {
        // The sound manager, the menu and the area id are static and would outlive this fixture,
        // so they are put back before the base class takes down the rest.
        SoundManager::ResetForTests();
        GameCanvas::menu.reset();
        Map::areaId = 0;
        PanelFixture::TearDown();
    }
    // A new panel, game screen, menu and own character for each row; the pictures stay.
    void Fresh() {
        // The statics are cleared first so that the character, its task and the other values set
        // below are the ones the row starts with.
        Player::ResetStatics();
        panel = InstallPanel();
        ScreenManager::instance->gameScreen = std::make_shared<GameScreen>(ScreenManager::instance);
        GameCanvas::menu = std::make_shared<Menu>();
        // The dialog belongs to a singleton, so a question opened by the previous row would still
        // be showing here if it were not closed.
        DisplayManager::instance().dialog->Close();
        GraphicManager::instance().isLowGraphic = false;
        Player::me = MakePlayer(1, u"Tôi");
        // The character needs some hp, because with 0 the spaceship action is refused with a
        // notice. The row for that case sets it to 0 itself.
        Player::me->hp = 100;
        Player::me->task = std::make_shared<Task>();
        Player::me->task->id = 5;
        Map::areaId = 9;
        SoundManager::Create();
        // Closing the session drops whatever the set-up above queued, so a row begins with nothing
        // recorded.
        session->Close();
    }

    // What the given Service calls queue, built on a session of their own.
    Requests Built(const std::function<void()>& calls) {
        // Service writes to one static session, so the reference call is given a scratch one. The
        // panel's session therefore holds nothing but what the action under test queues.
        auto scratch = std::make_shared<Session>(nullptr);
        Service::session = scratch;
        calls();
        // The fixture's session has to be back in place before the caller performs the action, or
        // the action's request would land in the scratch session and the row would see none.
        Service::session = session;
        return Capture(*scratch);
    }

    // A hidden menu gives an empty list whatever commands it still holds, so comparing against a
    // filled list also proves that the menu is showing.
    Entries MenuEntries() const {
        Entries out;
        if (GameCanvas::menu->isShow)
            for (const auto& c : GameCanvas::menu->commands) out.emplace_back(c->caption, c->actionId);
        return out;
    }
    // An empty string stands for no notice at all, which matches the default of Case::notice. When
    // several notices wait, the newest is the one compared.
    static std::u16string LastNotice() { return InfoMe::infoWait.empty() ? u"" : InfoMe::infoWait.back()->info; }
    // The access is bounds-checked: a menu with too few entries throws and fails the test instead
    // of reading past the end.
    std::shared_ptr<Command> MenuEntry(size_t i) const { return GameCanvas::menu->commands.at(i); }

    using WidgetFixture::session;
    std::shared_ptr<Panel> panel;
};

using T = PanelActionsTest;

// One row of the table. The fields after arrange have defaults that mean "nothing happens", so a
// row that stops early still asserts that no request is sent, no wait box shows and no notice
// appears.
struct Case {
    int id;
    const char* what;
    // Runs after Fresh and before the session, the wait box and the notices are cleared, so it may
    // open chats or tabs without its side effects being counted as the action's.
    std::function<ActionObject(T&)> arrange;       // sets the world up, returns the object
    // Holds the same request twice, as a Service call and as literal bytes. The test compares both
    // with each other and then the bytes with what the action queued, so a change in either the
    // action or the writer shows up.
    ExpectedRequest expected = nullptr;        // the Service call the action makes and its bytes, or none
    // True asks for a box that is both shown and locked; false fails the row if a locked box is
    // showing.
    bool wait = false;                         // the wait box shows
    std::u16string notice = u"";                   // the last notice line, empty for none
    // Runs last, after the request, the box and the notice have been compared. It may change the
    // world freely, since the next row starts from Fresh.
    std::function<void(T&)> check = nullptr;   // anything else the row changes
};

// The empty object, for actions that read none and for rows that leave out the object an action
// needs.
ActionObject None(T&) { return {}; }
std::function<ActionObject(T&)> Boxed(int value) {
    // The value is captured by copy because the function runs long after Boxed has returned; a
    // reference to the parameter would dangle.
    return [=](T&) { return ActionObject(value); };
}
std::function<ActionObject(T&)> AnItem(int index, int type = 0, int quantity = 1, int id = 0) {
    // The item is made when the row runs, not when the table is built, so an action that changes
    // it cannot affect another row.
    return [=](T&) { return ActionObject(MakeItem(index, type, quantity, id)); };
}
std::function<ActionObject(T&)> APlayer(int id, const std::u16string& name) {
    return [=](T&) { return ActionObject(MakePlayer(id, name)); };
}
// The pop-up shown before the action, and hidden after it.
std::function<ActionObject(T&)> WithPopUp(std::function<ActionObject(T&)> arrange) {
    return [=](T& t) {
        // The pop-up is put up by hand so that PopUpClosed proves something: without it the check
        // would also pass for an action that leaves the pop-up alone.
        t.panel->tabInfo->isShow = true;
        return arrange(t);
    };
}
// Means something after WithPopUp, or after an action that could have opened the pop-up itself.
void PopUpClosed(T& t) { EXPECT_FALSE(t.panel->tabInfo->isShow); }
std::function<void(T&)> OpensMenu(Entries entries) {
    // Compares captions, action ids and their order. The objects the entries carry are not part of
    // it, so rows that care about them look them up through MenuEntry.
    return [=](T& t) { EXPECT_EQ(t.MenuEntries(), entries); };
}
// The key is the name the input field carries, and the type and length limit are what the player
// may type. The pop-up must be gone as well, since the input takes its place.
std::function<void(T&)> OpensInput(std::u16string key, int type, int length) {
    return [=](T& t) {
        EXPECT_TRUE(t.panel->chatTxtField->isShow);
        EXPECT_EQ(t.panel->chatTxtField->name, key);
        EXPECT_EQ(t.panel->chatTxtField->textField->type, type);
        EXPECT_EQ(t.panel->chatTxtField->textField->maxTextLength, length);
        EXPECT_FALSE(t.panel->tabInfo->isShow);
    };
}
// Covers the menu, the pop-up and the text input. A row that could open the dialog or the
// two-field client input has to check those itself.
void NothingOpens(T& t) {
    EXPECT_FALSE(GameCanvas::menu->isShow);
    EXPECT_FALSE(t.panel->tabInfo->isShow);
    EXPECT_FALSE(t.panel->chatTxtField->isShow);
}

// Rows that share an id cover the branches of one action. None of them keeps a pointer to the
// fixture; they receive it as an argument when they run, because Fresh replaces the panel for
// every row.
std::vector<Case> Cases() {
    constexpr int kNumber = TextField::TYPE_NUMBER, kText = TextField::TYPE_NORMAL;
    return {
        // ---- Frame and tabs. ----
        {PanelAction::Close, "close", [](T& t) { t.panel->Show(); return ActionObject(); }, nullptr, false, u"",
         [](T& t) { EXPECT_FALSE(t.panel->isShow); }},
        {PanelAction::SelectTab, "tab", [](T& t) { t.panel->SetType(PanelType::PlayerInMap); return ActionObject(1); }, nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->tabIndex, 1); EXPECT_EQ(t.panel->type, PanelType::SettingFocus); }},
        {PanelAction::SelectTab, "tab past the strip", [](T& t) { t.panel->SetType(PanelType::PlayerInMap); return ActionObject(2); }, nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->type, PanelType::PlayerInMap); }},
        // ---- Bag and equipment. ----
        {PanelAction::BagCell, "bag cell of the bag",
         [](T& t) {
             // The type is set before the cells here and in the rows like it, so that the cells
             // given by the row are the ones the action finds.
             t.panel->SetType(PanelType::Inventory);
             // The first cell is empty and the second filled, so index 1 can open the pop-up only
             // if the index picks the cell.
             t.panel->items = {Cell(nullptr), Cell(MakeItem(1))};
             return ActionObject(1);
         },
         nullptr, false, u"",
         [](T& t) {
             EXPECT_EQ(t.panel->indexSelect, 1);
             ASSERT_TRUE(t.panel->tabInfo->isShow);
             // The first command of the pop-up tells which context the action chose: the same bag
             // cell offers storing here, and taking out, upgrading, selling or offering in the
             // rows that follow.
             EXPECT_EQ(t.panel->tabInfo->commands.front()->caption, u"Cất rương");
         }},
        {PanelAction::BagCell, "bag cell of the box",
         [](T& t) {
             t.panel->SetType(PanelType::Inventory);
             // With the bag hidden the same action and the same list of cells stand for the box,
             // so the first command becomes the one that takes an item out.
             t.panel->isShowBag = false;
             t.panel->items = {Cell(MakeItem(0))};
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::TakeOutOfBox); }},
        {PanelAction::BagCell, "bag cell while upgrading",
         [](T& t) {
             t.panel->SetType(PanelType::Upgrade);
             t.panel->items = {Cell(MakeItem(0))};
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::UpgradeChoose); }},
        {PanelAction::BagCell, "bag cell while shopping",
         [](T& t) {
             // The shop opens with one page that holds no goods, so the pop-up can come from the
             // bag cell and not from an article on sale.
             t.panel->OpenShop(t.panel->TypeShop(), {{u"a", {}}}, std::nullopt);
             t.panel->items = {Cell(MakeItem(0))};
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::ShopSell); }},
        {PanelAction::BagCell, "bag cell while trading",
         [](T& t) {
             t.panel->SetType(PanelType::Trade);
             t.panel->items = {Cell(MakeItem(0))};
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::TradeOffer); }},
        {PanelAction::BagCell, "empty bag cell only selects",
         [](T& t) {
             t.panel->SetType(PanelType::Inventory);
             // The cell exists, so the selection moves to 0, but there is no item to describe and
             // no pop-up opens. An index with no cell behind it leaves the selection at -1, as the
             // next row shows.
             t.panel->items = {Cell(nullptr)};
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->indexSelect, 0); NothingOpens(t); }},
        {PanelAction::BagCell, "bag cell past the grid", [](T& t) { t.panel->SetType(PanelType::Inventory); return ActionObject(4); }, nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->indexSelect, -1); NothingOpens(t); }},
        {PanelAction::BagSubTab, "box sub-tab", [](T& t) { t.panel->SetType(PanelType::Inventory); return ActionObject(1); }, nullptr, false, u"",
         [](T& t) { EXPECT_FALSE(t.panel->isShowBag); }},
        {PanelAction::BagSubTab, "bag sub-tab while the bag shows keeps the tab",
         [](T& t) {
             t.panel->SetType(PanelType::Inventory);
             // The 3 is a marker: choosing the sub-tab that is already showing must not reset the
             // selection, so it has to be still there afterwards.
             t.panel->indexSelect = 3;
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_TRUE(t.panel->isShowBag); EXPECT_EQ(t.panel->indexSelect, 3); }},
        {PanelAction::BagSubTab, "information sub-tab", [](T& t) { t.panel->SetType(PanelType::Inventory); return ActionObject(3); }, nullptr, false, u"",
         [](T& t) { EXPECT_FALSE(t.panel->isShowOutFit); }},
        {PanelAction::BodyCell, "own equipment",
         [](T& t) {
             t.panel->SetType(PanelType::Inventory);
             // The equipment list already has its slots, so the row replaces one in place. The
             // filled slot and the index passed are both 2.
             t.panel->itemsBody[2] = Cell(MakeItem(2));
             return ActionObject(2);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::UndressItem); }},
        {PanelAction::BodyCell, "viewed player's equipment",
         [](T& t) {
             // The equipment action is shared by three views and the panel type decides what it
             // offers: undressing for the own character, a plain close for a viewed player, and
             // the pet's own undress action for a pet.
             t.panel->SetType(PanelType::ViewPlayer);
             t.panel->itemsBody[0] = Cell(MakeItem(0));
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::DetailsClose); }},
        {PanelAction::BodyCell, "pet's equipment",
         [](T& t) {
             t.panel->SetType(PanelType::Pet);
             t.panel->itemsBody[0] = Cell(MakeItem(0));
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::PetUndress); }},
        {PanelAction::BodyCell, "empty equipment slot", Boxed(4), nullptr, false, u"", NothingOpens},
        {PanelAction::BodyCell, "equipment slot past the frame", Boxed(20), nullptr, false, u"", NothingOpens},
        {PanelAction::UseItem, "use", WithPopUp(AnItem(7)), {[] { Service::ItemAction(0, 7); }, {{-88, 0, 7}}}, false, u"", PopUpClosed},
        {PanelAction::UseItem, "use without an item", Boxed(7), nullptr},
        {PanelAction::ThrowItem, "throw away", WithPopUp(AnItem(7)), {[] { Service::ItemAction(3, 7); }, {{-88, 3, 7}}}, false, u"", PopUpClosed},
        {PanelAction::UndressItem, "take off", WithPopUp(AnItem(2)), {[] { Service::ItemAction(1, 2); }, {{-88, 1, 2}}}, false, u"", PopUpClosed},
        {PanelAction::PutInBox, "into the box", WithPopUp(AnItem(3)), {[] { Service::ItemAction(4, 3); }, {{-88, 4, 3}}}, false, u"", PopUpClosed},
        {PanelAction::TakeOutOfBox, "out of the box", WithPopUp(AnItem(3)), {[] { Service::ItemAction(5, 3); }, {{-88, 5, 3}}}, false, u"", PopUpClosed},
        // ---- Skills and potential. ----
        {PanelAction::SkillRow, "skill row",
         [](T& t) {
             t.panel->SetType(PanelType::Skill);
             // The row object carries the panel, the action id and its own index 0, the same index
             // the action receives below.
             t.panel->skills = {std::make_shared<CmdSkill>(t.panel.get(), PanelAction::SkillRow, 0, MakeSkill(4, 1, true))};
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->indexSelect, 0); EXPECT_TRUE(t.panel->tabInfo->isShow); }},
        {PanelAction::SkillRow, "skill row past the list", [](T& t) { t.panel->SetType(PanelType::Skill); return ActionObject(0); }, nullptr, false, u"",
         NothingOpens},
        {PanelAction::SkillUp, "add a point", [](T&) { Player::me->pointSkill = 1; return ActionObject(MakeSkill(4, 1, true)); },
         {[] { Service::upSkill(4, 1); }, {{-89, 4}}}},
        {PanelAction::SkillUp, "add a point without one", [](T&) { return ActionObject(MakeSkill(4, 1, true)); }, nullptr, false,
         u"Bạn còn thiếu 1 điểm"},
        {PanelAction::SkillAssign, "assign opens the six key slots", WithPopUp([](T&) { return ActionObject(MakeSkill(4, 1, true)); }), nullptr,
         false, u"",
         [](T& t) {
             PopUpClosed(t);
             // All six entries have the same action id and differ in their caption and in the
             // object they carry.
             EXPECT_EQ(t.MenuEntries(), (Entries{{u"Ô đánh 1", 14}, {u"Ô đánh 2", 14}, {u"Ô đánh 3", 14},
                                                 {u"Ô đánh 4", 14}, {u"Ô đánh 5", 14}, {u"Ô đánh 6", 14}}));
             // The object tells the slots apart: the entry at index 2 holds 3, so slots are
             // numbered from 1.
             EXPECT_EQ(std::get<int>(t.MenuEntry(2)->_object), 3);
         }},
        {PanelAction::SkillKeySlot, "key slot for an active learnt skill",
         WithPopUp([](T& t) {
             t.panel->SetType(PanelType::Skill);
             t.panel->skills = {std::make_shared<CmdSkill>(t.panel.get(), PanelAction::SkillRow, 0, MakeSkill(4, 2, true))};
             // The skill comes from the selected row and the object supplies just the slot. With
             // skill 4 selected and slot 3 passed, the request is SaveKeySkill(4, 3); with no row
             // selected nothing is sent.
             t.panel->indexSelect = 0;
             return ActionObject(3);
         }),
         {[] { Service::SaveKeySkill(4, 3); }, {{-86, 4, 3}}}, false, u"", PopUpClosed},
        {PanelAction::SkillKeySlot, "key slot for a passive skill",
         WithPopUp([](T& t) {
             t.panel->SetType(PanelType::Skill);
             // The same set-up as the row before except that the skill is passive. The pop-up
             // still closes, but no request goes out.
             t.panel->skills = {std::make_shared<CmdSkill>(t.panel.get(), PanelAction::SkillRow, 0, MakeSkill(4, 2, false))};
             t.panel->indexSelect = 0;
             return ActionObject(3);
         }),
         nullptr, false, u"", PopUpClosed},
        {PanelAction::SkillKeySlot, "key slot for a skill not learnt",
         WithPopUp([](T& t) {
             t.panel->SetType(PanelType::Skill);
             // Level 0 is the one difference from the accepted case: the skill is active but not
             // learnt, so it cannot be put on a key.
             t.panel->skills = {std::make_shared<CmdSkill>(t.panel.get(), PanelAction::SkillRow, 0, MakeSkill(4, 0, true))};
             t.panel->indexSelect = 0;
             return ActionObject(3);
         }),
         nullptr, false, u"", PopUpClosed},
        {PanelAction::SkillKeySlot, "key slot with no row selected", WithPopUp([](T& t) { t.panel->SetType(PanelType::Skill); return ActionObject(3); }),
         nullptr, false, u"", PopUpClosed},
        {PanelAction::SkillOk, "skill OK", WithPopUp(None), nullptr, false, u"", PopUpClosed},
        {PanelAction::PotentialButton, "own potential",
         [](T& t) {
             t.panel->SetType(PanelType::Skill);
             // Index 2 is the third of four buttons, numbered from 0. Index 4 is therefore the
             // first one past them, which the next row tries.
             return ActionObject(2);
         },
         nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->indexSelect, 2); EXPECT_EQ(t.panel->tabInfo->title, u"Trí lực"); }},
        {PanelAction::PotentialButton, "potential past the four", [](T& t) { t.panel->SetType(PanelType::Skill); return ActionObject(4); }, nullptr, false, u"",
         NothingOpens},
        {PanelAction::PotentialButton, "disciple's potential with no disciple", [](T& t) { t.panel->SetType(PanelType::Disciple); return ActionObject(0); }, nullptr,
         false, u"", NothingOpens},
        {PanelAction::PotentialUp, "own potential +1",
         [](T& t) {
             t.panel->SetType(PanelType::Skill);
             // The points equal the price, 500 against 500, so this is the lowest amount that
             // still passes the check.
             Player::me->potential = 500;
             Player::me->potentialUpHp = 500;
             return ActionObject(1);
         },
         {[] { Service::UpPotential(1, 1); }, {{-90, 1, 0, 1}}}},
        {PanelAction::PotentialUp, "own potential +1 short of points",
         [](T& t) {
             t.panel->SetType(PanelType::Skill);
             // The notice names the difference, 1500 - 100 = 1400, written with a dot between the
             // thousands. Nothing is sent.
             Player::me->potential = 100;
             // Each potential has a price field of its own: index 3 reads this one, while index 1
             // above reads potentialUpHp.
             Player::me->potentialUpConstitution = 1500;
             return ActionObject(3);
         },
         nullptr, false, u"Bạn còn thiếu 1.400 tiềm năng"},
        {PanelAction::PotentialUp, "disciple's potential +1",
         [](T& t) {
             // The disciple has to exist when the action runs; the row after this one leaves it
             // out and expects neither a request nor a notice.
             Player::disciple = MakePlayer(-1, u"Đệ tử");
             Player::disciple->potential = 10;
             Player::disciple->potentialUpDamage = 10;
             // The panel type decides whose points are spent. On the disciple's tab the same
             // action id goes through Service::UpPotentialDisciple, and 10 points against a price
             // of 10 are just enough.
             t.panel->SetType(PanelType::Disciple);
             return ActionObject(0);
         },
         {[] { Service::UpPotentialDisciple(0, 1); }, {{-26, 3, 0, 0, 1}}}},
        {PanelAction::PotentialUp, "disciple's potential +1 after the disciple left", [](T& t) { t.panel->SetType(PanelType::Disciple); return ActionObject(0); },
         nullptr},
        {PanelAction::PotentialUp, "potential +1 past the four", [](T& t) { t.panel->SetType(PanelType::Skill); return ActionObject(4); }, nullptr},
        {PanelAction::PotentialUpMany, "add many", WithPopUp(Boxed(0)), nullptr, false, u"", OpensInput(u"Nhập điểm tiềm năng", kNumber, 4)},
        // ---- Upgrade. ----
        {PanelAction::UpgradeCell, "upgrade cell", [](T& t) { t.panel->itemUpgrade->item = MakeItem(0); return ActionObject(); }, nullptr, false,
         u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::UpgradeTakeOut); }},
        {PanelAction::UpgradeCell, "empty upgrade cell", None, nullptr, false, u"", NothingOpens},
        {PanelAction::NextUpgradeCell, "next-level cell", [](T& t) { t.panel->itemNextUpgrade->item = MakeItem(0); return ActionObject(); }, nullptr,
         false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::UpgradeTakeOut); }},
        {PanelAction::Upgrade, "mode 2", [](T& t) { t.panel->SetUpgradeType(2); t.panel->indexsUpgrade = {3, 4}; return ActionObject(); },
         {[] {
              // Service takes the chosen slots by pointer, so the list needs a name and has to
              // live until the call returns.
              const std::vector<int> chosen = {3, 4};
              Service::Upgrade(&chosen);
          },
          {{-37, 2, 3, 4}}},
         true},
        {PanelAction::Upgrade, "mode 2 without materials waits for nothing", [](T& t) { t.panel->SetUpgradeType(2); return ActionObject(); },
         nullptr, false},
        {PanelAction::Upgrade, "mode 1", [](T& t) { t.panel->SetUpgradeType(1); t.panel->indexsUpgrade = {5}; return ActionObject(); },
         {[] {
              // Mode 1 has a Service call of its own, StoneUpgrade, where modes 0 and 2 use the
              // two forms of Upgrade.
              const std::vector<int> chosen = {5};
              Service::StoneUpgrade(&chosen);
          },
          {{-37, 1, 5}}},
         true},
        {PanelAction::Upgrade, "mode 1 without stones", [](T& t) { t.panel->SetUpgradeType(1); return ActionObject(); }, nullptr, false,
         u"Vui lòng chọn đá cường hóa"},
        {PanelAction::Upgrade, "mode 0",
         [](T& t) {
             // Mode 0 needs both an item of equipment and at least one material. The rows below
             // take one of them away at a time and get a different notice for each.
             t.panel->SetUpgradeType(0);
             t.panel->itemUpgrade->item = MakeItem(2, 6);
             t.panel->indexsUpgrade = {8};
             return ActionObject();
         },
         {[] {
              const std::vector<int> chosen = {8};
              // The item is made anew with the slot and type arranged above, since this function
              // runs without access to the fixture.
              Service::Upgrade(MakeItem(2, 6), &chosen);
          },
          {{-37, 2, 2, 8}}},
         true},
        {PanelAction::Upgrade, "mode 0 without an item", None, nullptr, false, u"Vui lòng chọn vật phẩm"},
        {PanelAction::Upgrade, "mode 0 without materials",
         [](T& t) {
             // A new panel starts in mode 0, so the mode is not set here. The item is present and
             // the material list empty, which makes the missing stones the one reason for refusal.
             t.panel->itemUpgrade->item = MakeItem(2, 6);
             return ActionObject();
         },
         nullptr, false, u"Vui lòng chọn đá nâng cấp"},
        {PanelAction::Upgrade, "mode 0 on no equipment",
         [](T& t) {
             // Type 18 is the kind accepted as a stone elsewhere in this table and does not count
             // as equipment. A material is chosen as well, so the notice can only be about the
             // item.
             t.panel->itemUpgrade->item = MakeItem(2, 18);
             t.panel->indexsUpgrade = {8};
             return ActionObject();
         },
         nullptr, false, u"Vui lòng chọn vật phẩm"},
        {PanelAction::Upgrade, "another mode", [](T& t) { t.panel->SetUpgradeType(3); t.panel->indexsUpgrade = {1}; return ActionObject(); },
         nullptr},
        {PanelAction::UpgradeTakeOut, "take the item out", WithPopUp([](T& t) { t.panel->indexUpgrade = 4; return ActionObject(MakeItem(4)); }),
         nullptr, false, u"", [](T& t) { PopUpClosed(t); EXPECT_EQ(t.panel->indexUpgrade, -1); }},
        {PanelAction::UpgradeMaterialCell, "material cell",
         [](T& t) {
             // The cell at index 0 holds the item of slot 6. The action looks the cell up by
             // position, not by slot, so 0 is the index to pass.
             t.panel->itemsUpgrade = {Cell(MakeItem(6))};
             return ActionObject(0);
         },
         nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->indexSelect, 0); EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::UpgradeMaterialTakeOut); }},
        {PanelAction::UpgradeMaterialCell, "material cell past the list", Boxed(0), nullptr, false, u"", NothingOpens},
        {PanelAction::UpgradeMaterialTakeOut, "take a material out", WithPopUp([](T& t) { t.panel->indexsUpgrade = {3, 6, 9}; return ActionObject(MakeItem(6)); }),
         nullptr, false, u"", [](T& t) { PopUpClosed(t); EXPECT_EQ(t.panel->indexsUpgrade, (std::vector<int>{3, 9})); }},
        {PanelAction::UpgradeChoose, "choose equipment in mode 0", WithPopUp(AnItem(4, 3)), nullptr, false, u"",
         [](T& t) { PopUpClosed(t); EXPECT_EQ(t.panel->indexUpgrade, 4); EXPECT_TRUE(t.panel->indexsUpgrade.empty()); }},
        {PanelAction::UpgradeChoose, "choose a stone in mode 0", AnItem(4, 18), nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->indexsUpgrade, (std::vector<int>{4})); }},
        // The choice is held to the 24 cells modes 0 and 1 show.
        {PanelAction::UpgradeChoose, "the 24th material",
         [](T& t) {
             // Slots 0 to 22 fill 23 places. The new item has slot 30, which is not among them, so
             // the duplicate check stays out of the way and the list grows to 24.
             for (int i = 0; i < 23; ++i) t.panel->indexsUpgrade.push_back(i);
             return ActionObject(MakeItem(30, 18));
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->indexsUpgrade.size(), 24u); }},
        {PanelAction::UpgradeChoose, "the 25th material",
         [](T& t) {
             // One more than in the row above: 24 places are taken, so slot 30 is refused with the
             // notice about the limit and the list keeps its size.
             for (int i = 0; i < 24; ++i) t.panel->indexsUpgrade.push_back(i);
             return ActionObject(MakeItem(30, 18));
         },
         nullptr, false, u"Chỉ được chọn tối đa 24 vật phẩm",
         [](T& t) { EXPECT_EQ(t.panel->indexsUpgrade.size(), 24u); }},
        {PanelAction::UpgradeChoose, "the 25th stone in mode 1",
         [](T& t) {
             // Mode 1 has the same limit of 24 as mode 0. The item is of type 18, so it passes
             // that mode's rule on kinds and the limit is what refuses it.
             t.panel->SetUpgradeType(1);
             for (int i = 0; i < 24; ++i) t.panel->indexsUpgrade.push_back(i);
             return ActionObject(MakeItem(30, 18));
         },
         nullptr, false, u"Chỉ được chọn tối đa 24 vật phẩm",
         [](T& t) { EXPECT_EQ(t.panel->indexsUpgrade.size(), 24u); }},
        {PanelAction::UpgradeChoose, "a material chosen twice", [](T& t) { t.panel->indexsUpgrade = {4}; return ActionObject(MakeItem(4, 18)); },
         nullptr, false, u"Vật phẩm đã được chọn"},
        {PanelAction::UpgradeChoose, "no stone in mode 1", [](T& t) { t.panel->SetUpgradeType(1); return ActionObject(MakeItem(4, 3)); }, nullptr,
         false, u"Chỉ được chọn Đá cường hóa"},
        {PanelAction::UpgradeChoose, "the 37th item in mode 2",
         [](T& t) {
             // Mode 2 allows 36. Slots 0 to 35 fill it and the new item has slot 40, so the
             // refusal comes from the count and not from a duplicate.
             t.panel->SetUpgradeType(2);
             for (int i = 0; i < 36; ++i) t.panel->indexsUpgrade.push_back(i);
             return ActionObject(MakeItem(40, 3));
         },
         nullptr, false, u"Chỉ được chọn tối đa 36 vật phẩm"},
        // ---- Shop and market. ----
        {PanelAction::ShopCell, "shop cell",
         [](T& t) {
             // Page "a" has one article and page "b" two, so index 1 exists on the second page
             // alone. The pop-up opens only if the action takes the page from tabIndex.
             t.panel->OpenShop(t.panel->TypeShop(), {{u"a", {MakeItem(0)}}, {u"b", {MakeItem(0), MakeItem(1)}}}, std::nullopt);
             t.panel->tabIndex = 1;
             return ActionObject(1);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::ShopBuy); }},
        {PanelAction::ShopCell, "shop cell past the page",
         [](T& t) {
             // The page holds a single article, at index 0, so index 1 is the first one past its
             // end.
             t.panel->OpenShop(t.panel->TypeShop(), {{u"a", {MakeItem(0)}}}, std::nullopt);
             return ActionObject(1);
         },
         nullptr, false, u"", NothingOpens},
        {PanelAction::ShopCell, "shop cell on the bag tab",
         [](T& t) {
             t.panel->OpenShop(t.panel->TypeShop(), {{u"a", {MakeItem(0)}}}, std::nullopt);
             // There is one page, at tab 0, so tab 1 is the bag's. Index 0 would be valid on the
             // page, yet nothing may open, because no page belongs to this tab.
             t.panel->tabIndex = 1;
             return ActionObject(0);
         },
         nullptr, false, u"", NothingOpens},
        {PanelAction::MarketBuy, "market buy", WithPopUp(AnItem(0, 0, 1, 77)), {[] { Service::ConsignmentAction(1, -1, 77, -1, -1); }, {{-41, 1, 0, 0, 0, 77}}}, true,
         u"", PopUpClosed},
        {PanelAction::MarketCollect, "market take back", WithPopUp(AnItem(0, 0, 1, 78)), {[] { Service::ConsignmentAction(2, -1, 78, -1, -1); }, {{-41, 2, 0, 0, 0, 78}}},
         true, u"", PopUpClosed},
        {PanelAction::ShopBuy, "shop buy", WithPopUp([](T& t) { t.panel->tabIndex = 1; return ActionObject(MakeItem(0, 0, 1, 79)); }),
         {[] { Service::BuyItem(1, 79); }, {{-78, 1, 0, 0, 0, 79}}}, true, u"", PopUpClosed},
        {PanelAction::ShopSell, "shop sell", WithPopUp(AnItem(5)), {[] { Service::ItemAction(6, 5); }, {{-88, 6, 5}}}, true, u"", PopUpClosed},
        {PanelAction::ShopSell, "shop sell of a slot past 127 waits for nothing", WithPopUp(AnItem(128)), nullptr, false,
         u"Không thể thao tác với ô đồ này", PopUpClosed},
        {PanelAction::MarketSell, "market sale of a stack", WithPopUp(AnItem(5, 0, 3)), nullptr, false, u"",
         [](T& t) {
             PopUpClosed(t);
             // These two are asserted because the lines below index into the fields, which would
             // read past the end if the form had not been filled.
             ASSERT_TRUE(t.panel->clientInput->isShow);
             EXPECT_EQ(t.panel->clientInput->name, u"Đăng bán");
             // A stack needs a price and an amount. The next row sells a single item, where the
             // amount is known, and expects the price field alone.
             ASSERT_EQ(t.panel->clientInput->textFields.size(), 2u);
             EXPECT_EQ(t.panel->clientInput->textFields[0]->name, u"Giá bán (xu)");
             EXPECT_EQ(t.panel->clientInput->textFields[1]->name, u"Số lượng");
             EXPECT_EQ(t.panel->clientInput->textFields[1]->type, TextField::TYPE_NUMBER);
         }},
        {PanelAction::MarketSell, "market sale of one", AnItem(5), nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->clientInput->textFields.size(), 1u); }},
        // ---- Places and people. ----
        {PanelAction::AreaRow, "area", [](T& t) { t.panel->ShowAreas({MakeRow<CmdArea>(), MakeRow<CmdArea>()}); return ActionObject(1); },
         {[] { Service::RequestChangeArea(1); }, {{-84, 1}}}, true},
        {PanelAction::AreaRow, "area past the list", Boxed(1), nullptr},
        {PanelAction::FriendRow, "friend",
         [](T& t) {
             auto row = MakeRow<CmdFriend>();
             row->player = MakePlayer(40, u"Bạn");
             // The first row has no character, so a menu that names "Bạn" proves that the index 1
             // was used.
             t.panel->ShowFriends({MakeRow<CmdFriend>(), row});
             return ActionObject(1);
         },
         nullptr, false, u"",
         [](T& t) {
             EXPECT_EQ(t.panel->indexSelect, 1);
             EXPECT_EQ(t.MenuEntries(), (Entries{{u"Xem thông tin", 72}, {u"Nhắn tin\nBạn", 35},
                                                 {u"Dịch chuyển đến\nBạn", 87}, {u"Xóa\nBạn", 36}}));
             // The entries carry different kinds of object because their actions read different
             // ones: viewing takes the id, while deleting takes the character itself and does
             // nothing with a bare number.
             EXPECT_EQ(std::get<int>(t.MenuEntry(0)->_object), 40);
             EXPECT_EQ(std::get<std::shared_ptr<Player>>(t.MenuEntry(3)->_object)->id, 40);
         }},
        {PanelAction::FriendRow, "friend row without its character", [](T& t) { t.panel->ShowFriends({MakeRow<CmdFriend>()}); return ActionObject(0); },
         nullptr, false, u"", NothingOpens},
        {PanelAction::FriendRow, "friend past the list", Boxed(0), nullptr, false, u"", NothingOpens},
        {PanelAction::EnemyRow, "enemy",
         [](T& t) {
             // Enemies are listed with the same row type as friends; the list they are shown in
             // decides which menu the row opens.
             auto row = MakeRow<CmdFriend>();
             row->player = MakePlayer(41, u"Thù");
             t.panel->ShowEnemies({row});
             return ActionObject(0);
         },
         nullptr, false, u"",
         OpensMenu({{u"Xem thông tin", 72}, {u"Trả thù", 82}, {u"Xóa", 37}})},
        {PanelAction::EnemyRow, "enemy past the list", Boxed(-1), nullptr, false, u"", NothingOpens},
        {PanelAction::MessagePlayer, "message entry", APlayer(42, u"Khách"), nullptr, false, u"",
         [](T& t) {
             // The panel was closed before the action, so it has to open itself, change to the
             // private chat, add the partner and select it.
             EXPECT_TRUE(t.panel->isShow);
             EXPECT_EQ(t.panel->type, PanelType::ChatPlayer);
             ASSERT_EQ(t.panel->cmdChatPlayers.size(), 1u);
             EXPECT_EQ(t.panel->cmdChatPlayers[0]->player->id, 42);
             EXPECT_EQ(t.panel->indexSelect, 0);
         }},
        {PanelAction::FriendRemove, "delete a friend", APlayer(40, u"Bạn"), {[] { Service::FriendActions(2, 40, u""); }, {{-75, 2, 0, 0, 0, 40}}}, true},
        {PanelAction::FriendRemove, "delete without a character", Boxed(40), nullptr, false},
        {PanelAction::EnemyRemove, "delete an enemy", APlayer(41, u"Thù"), {[] { Service::EnemyActions(2, 41); }, {{-74, 2, 0, 0, 0, 41}}}, true},
        {PanelAction::TopRow, "ranking",
         [](T& t) {
             auto row = MakeRow<CmdTop>();
             row->player = MakePlayer(43, u"Nhất");
             t.panel->ShowTops({row});
             return ActionObject(0);
         },
         nullptr, false, u"", OpensMenu({{u"Xem thông tin", 72}, {u"Nhắn tin\nNhất", 35}})},
        {PanelAction::TopRow, "ranking past the list", Boxed(0), nullptr, false, u"", NothingOpens},
        {PanelAction::MapSpaceshipRow, "destination",
         [](T& t) {
             // Three rows are listed and the last is chosen. The request carries the position in
             // the list, so the rows can stay empty.
             t.panel->ShowDestinations({MakeRow<CmdMap>(), MakeRow<CmdMap>(), MakeRow<CmdMap>()}, -1);
             return ActionObject(2);
         },
         {[] { Service::RequestMapSpaceship(2); }, {{-59, 2}}}, true, u"", [](T& t) { EXPECT_FALSE(t.panel->isShow); }},
        {PanelAction::MapSpaceshipRow, "destination while exhausted waits for nothing",
         [](T& t) {
             // The destination itself is valid, so the hp of 0 is the one reason for the refusal.
             // No wait box may show, since no answer would come to close it.
             Player::me->hp = 0;
             t.panel->ShowDestinations({MakeRow<CmdMap>()}, -1);
             return ActionObject(0);
         },
         nullptr, false, u"Không thể thực hiện khi đang kiệt sức"},
        {PanelAction::MapSpaceshipRow, "destination past the list", Boxed(0), nullptr},
        {PanelAction::AchievementRow, "achievement reached",
         [](T& t) {
             auto row = MakeRow<CmdAchievement>();
             // Progress equal to the goal counts as reached, 5 of 5. The row sits at index 1,
             // after an unfilled one, because the request carries the position.
             row->param = row->maxParam = 5;
             t.panel->ShowAchievements({MakeRow<CmdAchievement>(), row});
             return ActionObject(1);
         },
         {[] { Service::RequestAchievement(1); }, {{-49, 1}}}, true, u"", [](T& t) { EXPECT_FALSE(t.panel->isShow); }},
        {PanelAction::AchievementRow, "achievement not reached",
         [](T& t) {
             auto row = MakeRow<CmdAchievement>();
             // One short of the goal, 4 of 5: the row is selected but no reward is asked for and
             // the panel stays quiet.
             row->param = 4;
             row->maxParam = 5;
             t.panel->ShowAchievements({row});
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->indexSelect, 0); }},
        {PanelAction::AchievementRow, "achievement already received",
         [](T& t) {
             auto row = MakeRow<CmdAchievement>();
             // A reward already received is not asked for a second time.
             row->isReceive = true;
             t.panel->ShowAchievements({row});
             return ActionObject(0);
         },
         nullptr},
        // ---- Team. ----
        {PanelAction::TeamRow, "team found",
         [](T& t) {
             auto row = MakeRow<CmdTeam>();
             row->player = MakePlayer(44, u"Đội");
             // The team id belongs to the request for joining. The menu opened here is built from
             // the character, whose name appears in two of its captions.
             row->teamId = 12;
             t.panel->SetTeams({row});
             return ActionObject(0);
         },
         nullptr, false, u"", OpensMenu({{u"Xem thông tin", 72}, {u"Nhắn tin\nĐội", 35}, {u"Xin vào\nĐội", 44}})},
        {PanelAction::TeamFind, "find teams", None, {[] { Service::TeamAction(6, -1); }, {{-71, 6}}}, true},
        {PanelAction::TeamCreate, "create a team", None, {[] { Service::TeamAction(0, -1); }, {{-71, 0, -1, -1, -1, -1}}}, true},
        {PanelAction::TeamJoin, "ask to join",
         [](T& t) {
             auto row = MakeRow<CmdTeam>();
             // The action receives the position 0 but the request carries 12, so the id has to be
             // looked up in the list. When the list has been emptied there is nothing to look up
             // and nothing is sent.
             row->teamId = 12;
             t.panel->SetTeams({row});
             return ActionObject(0);
         },
         {[] { Service::TeamAction(7, 12); }, {{-71, 7, 0, 0, 0, 12}}}},
        {PanelAction::TeamJoin, "ask to join after the list was emptied", [](T& t) { t.panel->SetType(PanelType::Team); return ActionObject(0); }, nullptr},
        {PanelAction::TeamMemberRow, "leader on a member",
         [](T&) {
             Player::me->team = std::make_shared<Team>();
             // The first member is the leader. The own character has id 1 and stands first, so the
             // menu for the other member also offers handing over and expelling.
             Player::me->team->members = {std::make_shared<CmdTeamMember>(MakePlayer(1, u"Tôi")),
                                          std::make_shared<CmdTeamMember>(MakePlayer(45, u"Thành"))};
             return ActionObject(1);
         },
         nullptr, false, u"",
         OpensMenu({{u"Xem thông tin", 72}, {u"Nhắn tin\nThành", 35}, {u"Nhường chức", 49}, {u"Khai trừ", 50}})},
        {PanelAction::TeamMemberRow, "leader on the own row",
         [](T&) {
             Player::me->team = std::make_shared<Team>();
             // The own row opens no menu, not even for the leader.
             Player::me->team->members = {std::make_shared<CmdTeamMember>(MakePlayer(1, u"Tôi"))};
             return ActionObject(0);
         },
         nullptr, false, u"", NothingOpens},
        {PanelAction::TeamMemberRow, "member on another member",
         [](T&) {
             Player::me->team = std::make_shared<Team>();
             // Here the own character comes second and so is no leader: the menu keeps viewing and
             // messaging and drops the two leader entries.
             Player::me->team->members = {std::make_shared<CmdTeamMember>(MakePlayer(46, u"Trưởng")),
                                          std::make_shared<CmdTeamMember>(MakePlayer(1, u"Tôi"))};
             return ActionObject(0);
         },
         nullptr, false, u"", OpensMenu({{u"Xem thông tin", 72}, {u"Nhắn tin\nTrưởng", 35}})},
        {PanelAction::TeamMemberRow, "member on the own row",
         [](T&) {
             Player::me->team = std::make_shared<Team>();
             Player::me->team->members = {std::make_shared<CmdTeamMember>(MakePlayer(46, u"Trưởng")),
                                          std::make_shared<CmdTeamMember>(MakePlayer(1, u"Tôi"))};
             // Index 1 is the own character this time, which again opens nothing.
             return ActionObject(1);
         },
         nullptr, false, u"", NothingOpens},
        {PanelAction::TeamMemberRow, "member row without a team", Boxed(0), nullptr, false, u"", NothingOpens},
        {PanelAction::TeamLeave, "leave the team", None, {[] { Service::TeamAction(2, -1); }, {{-71, 2}}}, true},
        {PanelAction::TeamChangeState, "team status", None, {[] { Service::TeamAction(3, -1); }, {{-71, 3}}}, true},
        {PanelAction::TeamRefresh, "refresh", None, {[] { Service::TeamAction(8, -1); }, {{-71, 8}}}, true},
        {PanelAction::TeamPromote, "hand over", APlayer(45, u"Thành"), {[] { Service::TeamAction(5, 45); }, {{-71, 5, 0, 0, 0, 45}}}, true},
        {PanelAction::TeamKick, "expel", APlayer(45, u"Thành"), {[] { Service::TeamAction(4, 45); }, {{-71, 4, 0, 0, 0, 45}}}, true},
        // ---- Chat. ----
        {PanelAction::SendChat, "world chat",
         [](T& t) {
             // Two diamonds are the least the world chat accepts, so this is the boundary case
             // that still sends.
             Player::me->diamond = 2;
             t.panel->SetType(PanelType::ChatGlobal);  // the world tab routes the input
             t.panel->textChat->SetText(u"chào");
             return ActionObject();
         },
         {[] { Service::ChatGlobal(u"chào"); }, {{-111, 0, 5, 99, 104, -61, -96, 111}}}, false, u"", [](T& t) { EXPECT_EQ(t.panel->textChat->GetText(), u""); }},
        {PanelAction::SendChat, "world chat without the diamonds clears the text",
         [](T& t) {
             // One diamond is one too few. The text is cleared although nothing was sent, unlike
             // the clan and team chats below, which keep the text when they refuse.
             Player::me->diamond = 1;
             t.panel->SetType(PanelType::ChatGlobal);  // the world tab routes the input
             t.panel->textChat->SetText(u"chào");
             return ActionObject();
         },
         nullptr, false, u"Cần ít nhất 2 kim cương để chat thế giới",
         [](T& t) { EXPECT_EQ(t.panel->textChat->GetText(), u""); }},
        {PanelAction::SendChat, "clan chat without a clan keeps the text",
         [](T& t) {
             t.panel->SetType(PanelType::ChatClan);
             // The text has to survive the refusal, so it can still be sent once the character has
             // a clan.
             t.panel->textChat->SetText(u"bang");
             return ActionObject();
         },
         nullptr, false, u"Hiện tại bạn chưa có bang hội", [](T& t) { EXPECT_EQ(t.panel->textChat->GetText(), u"bang"); }},
        {PanelAction::SendChat, "clan chat",
         [](T& t) {
             // A default-made clan is enough: the action asks whether there is one and reads
             // nothing from it that the row would need to fill in.
             Player::me->clan = std::make_shared<Clan>();
             t.panel->SetType(PanelType::ChatClan);
             t.panel->textChat->SetText(u"bang");
             return ActionObject();
         },
         {[] { Service::ChatClan(u"bang"); }, {{-63, 0, 4, 98, 97, 110, 103}}}},
        {PanelAction::SendChat, "team chat without a team keeps the text",
         [](T& t) {
             t.panel->SetType(PanelType::ChatTeam);
             // Works like the clan chat: without a team the notice appears, nothing is sent and
             // the text stays.
             t.panel->textChat->SetText(u"đội");
             return ActionObject();
         },
         nullptr, false, u"Hiện tại bạn chưa có tổ đội", [](T& t) { EXPECT_EQ(t.panel->textChat->GetText(), u"đội"); }},
        {PanelAction::SendChat, "private chat",
         [](T& t) {
             // Opening the chat adds the partner and selects it, which is where the action finds
             // the receiver's id 47.
             t.panel->OpenChat(MakePlayer(47, u"Riêng"));
             t.panel->textChat->SetText(u"nhỏ");
             return ActionObject();
         },
         {[] { Service::chatPlayer(u"nhỏ", 47); }, {{-61, 0, 0, 0, 47, 0, 5, 110, 104, -31, -69, -113}}}, false, u"",
         [](T& t) {
             // The own message is added to the partner's list at once, without waiting for the
             // server to send it back.
             ASSERT_EQ(t.panel->cmdChatPlayers[0]->messages.size(), 1u);
             EXPECT_EQ(t.panel->cmdChatPlayers[0]->messages[0]->message, u"nhỏ");
             EXPECT_EQ(t.panel->textChat->GetText(), u"");
         }},
        {PanelAction::SendChat, "private chat without a partner clears",
         [](T& t) {
             // The private tab is open with no partner in the strip. There is nobody to send to,
             // so the text is dropped without a request or a notice.
             t.panel->SetType(PanelType::ChatPlayer);
             t.panel->textChat->SetText(u"ai");
             return ActionObject();
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->textChat->GetText(), u""); }},
        {PanelAction::SendChat, "empty text", None, nullptr},
        {PanelAction::ChatMessageRow, "another's message", APlayer(48, u"Người"), nullptr, false, u"",
         OpensMenu({{u"Xem thông tin", 72}, {u"Nhắn tin\nNgười", 35}})},
        {PanelAction::ChatMessageRow, "own message", [](T&) { return ActionObject(Player::me); }, nullptr, false, u"", NothingOpens},
        {PanelAction::ChatMessageRow, "server notice", APlayer(0, u"Thông báo Server"), nullptr, false, u"", NothingOpens},
        {PanelAction::ChatPartnerRow, "partner",
         [](T& t) {
             t.panel->OpenChat(MakePlayer(47, u"Riêng"));
             // The second partner makes choosing index 0 a real choice between two.
             t.panel->OpenChat(MakePlayer(49, u"Khác"));
             return ActionObject(0);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->indexSelect, 0); }},
        {PanelAction::ChatPartnerRow, "partner past the strip", [](T& t) { t.panel->indexSelect = -1; return ActionObject(3); }, nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->indexSelect, -1); }},
        // ---- Trade. ----
        {PanelAction::TradePlayerCell, "partner's offer", [](T& t) { t.panel->SetPartnerOffer({MakeItem(0)}, 0); return ActionObject(0); }, nullptr,
         false, u"", [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::DetailsClose); }},
        {PanelAction::TradePlayerCell, "partner's offer past the list", Boxed(0), nullptr, false, u"", NothingOpens},
        {PanelAction::TradeOwnCell, "own offer", [](T& t) { t.panel->AddTradeItem(MakeItem(0)); return ActionObject(0); }, nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::TradeTakeOut); }},
        {PanelAction::TradeOwnCell, "own offer past the list", Boxed(1), nullptr, false, u"", NothingOpens},
        {PanelAction::TradeOffer, "offer a single item", WithPopUp(AnItem(6)), {[] { Service::TradeAction(3, -1, 6, 1); }, {{-55, 3, 6, 0, 0, 0, 1}}}, false, u"",
         [](T& t) { PopUpClosed(t); EXPECT_EQ(t.panel->indexSelect, 6); }},
        {PanelAction::TradeOffer, "offer a stack", AnItem(6, 0, 5), nullptr, false, u"",
         OpensInput(u"Nhập số lượng giao dịch", kNumber, 9)},
        {PanelAction::TradeOffer, "offer a 13th item",
         [](T& t) {
             // Slots 0 to 11 fill the twelve places, and slot 20 is not among them, so the refusal
             // comes from the limit and not from the check for duplicates.
             for (int i = 0; i < 12; ++i) t.panel->AddTradeItem(MakeItem(i));
             return ActionObject(MakeItem(20));
         },
         nullptr, false, u"Chỉ được giao dịch tối đa 12 vật phẩm"},
        {PanelAction::TradeOffer, "offer twice", [](T& t) { t.panel->AddTradeItem(MakeItem(6)); return ActionObject(MakeItem(6)); }, nullptr,
         false, u"Vật phẩm đã được chọn"},
        {PanelAction::TradeTakeOut, "take an offer back", WithPopUp(AnItem(6)), {[] { Service::TradeAction(4, -1, 6, -1); }, {{-55, 4, 6}}}, false, u"",
         PopUpClosed},
        {PanelAction::DetailsClose, "close", WithPopUp(AnItem(6)), nullptr, false, u"", PopUpClosed},
        {PanelAction::TradeLock, "lock", None, {[] { Service::TradeAction(6, -1, -1, -1); }, {{-55, 6}}}, false, u"",
         [](T& t) { EXPECT_FALSE(t.panel->isAccept); }},
        {PanelAction::TradeLock, "accept once both locked", [](T& t) { t.panel->LockTrade(); t.panel->SetPartnerOffer({}, 0); return ActionObject(); },
         {[] { Service::TradeAction(6, -1, -1, -1); }, {{-55, 6}}}, false, u"", [](T& t) { EXPECT_TRUE(t.panel->isAccept); }},
        {PanelAction::TradeLock, "only the own side locked: no acceptance yet", [](T& t) { t.panel->LockTrade(); return ActionObject(); },
         {[] { Service::TradeAction(6, -1, -1, -1); }, {{-55, 6}}}, false, u"", [](T& t) { EXPECT_FALSE(t.panel->isAccept); }},
        {PanelAction::TradeLock, "only the partner locked: no acceptance yet", [](T& t) { t.panel->SetPartnerOffer({}, 0); return ActionObject(); },
         {[] { Service::TradeAction(6, -1, -1, -1); }, {{-55, 6}}}, false, u"", [](T& t) { EXPECT_FALSE(t.panel->isAccept); }},
        {PanelAction::TradeAddCoin, "coins", None, nullptr, false, u"", OpensInput(u"Nhập xu giao dịch", kNumber, 10)},
        // ---- Clan. ----
        {PanelAction::ClanLeave, "leave question", None, nullptr, false, u"",
         [](T&) {
             const Dialog& dialog = *DisplayManager::instance().dialog;
             // Asserted, since the checks below read the dialog's commands.
             ASSERT_TRUE(dialog.isShow);
             EXPECT_EQ(dialog.cmdLeft->caption, u"Có");
             // This command carries the action that leaves the clan. The question itself sends
             // nothing, which the row asserts by naming no request.
             EXPECT_EQ(dialog.cmdLeft->actionId, 65);
             EXPECT_EQ(dialog.cmdRight->caption, u"Không");
             // "Không" hides the question.
             dialog.cmdRight->PerformAction();
             EXPECT_FALSE(dialog.isShow);
         }},
        {PanelAction::ClanContribute, "contribute", None, nullptr, false, u"", OpensMenu({{u"Xu", 66}})},
        {PanelAction::ClanSlogan, "slogan", None, nullptr, false, u"", OpensInput(u"Khẩu hiệu", kText, 50)},
        {PanelAction::ClanNotification, "notice", None, nullptr, false, u"", OpensInput(u"Thông báo", kText, 200)},
        {PanelAction::ClanLeaveConfirm, "leave",
         [](T&) {
             // Any dialog will do here; it is opened so that the check can prove that the
             // confirmation closes it.
             DisplayManager::instance().StartDialogOk(u"?");
             return ActionObject();
         },
         {[] { Service::ClanAction(8, -1, nullptr); }, {{-44, 8}}}, false, u"",
         [](T&) { EXPECT_FALSE(DisplayManager::instance().dialog->isShow); }},
        {PanelAction::ClanContributeCoin, "coin contribution", None, nullptr, false, u"", OpensInput(u"Đóng góp xu", kNumber, 9)},
        {PanelAction::ClanContributeDiamond, "diamond contribution", None, nullptr, false, u"", OpensInput(u"Đóng góp kim cương", kNumber, 9)},
        {PanelAction::ClanMemberRow, "leader on a deputy",
         [](T&) {
             Player::me->clan = std::make_shared<Clan>();
             auto leader = MakeRow<CmdClanMember>();
             // The own character has id 1, which makes it the clan's leader in this row and the
             // next; the leader's menu has entries that the plain member's lacks.
             leader->playerId = 1;
             auto deputy = MakeRow<CmdClanMember>();
             deputy->playerId = 50;
             deputy->name = u"Phó";
             // The role picks the middle entry of the menu: role 1, a deputy, can be demoted,
             // while role 2 in the next row can be promoted.
             deputy->roleId = 1;
             Player::me->clan->members = {leader, deputy};
             return ActionObject(1);
         },
         nullptr, false, u"",
         [](T& t) {
             EXPECT_EQ(t.MenuEntries(), (Entries{{u"Xem thông tin", 72}, {u"Nhắn tin\nPhó", 35}, {u"Bãi nhiệm", 71},
                                                 {u"Nhường chức", 76}, {u"Khai trừ", 69}}));
             // The clan row holds an id and a name rather than a character, yet the message entry
             // needs a character, so the entry has to carry one with the row's id.
             EXPECT_EQ(std::get<std::shared_ptr<Player>>(t.MenuEntry(1)->_object)->id, 50);
             // The entry that changes the role carries the bare id, as its action reads a number.
             EXPECT_EQ(std::get<int>(t.MenuEntry(2)->_object), 50);
         }},
        {PanelAction::ClanMemberRow, "leader on a member",
         [](T&) {
             Player::me->clan = std::make_shared<Clan>();
             auto leader = MakeRow<CmdClanMember>();
             leader->playerId = 1;
             auto member = MakeRow<CmdClanMember>();
             member->playerId = 51;
             member->name = u"Viên";
             member->roleId = 2;
             Player::me->clan->members = {leader, member};
             return ActionObject(1);
         },
         nullptr, false, u"",
         OpensMenu({{u"Xem thông tin", 72}, {u"Nhắn tin\nViên", 35}, {u"Phong phó bang", 70}, {u"Nhường chức", 76},
                    {u"Khai trừ", 69}})},
        {PanelAction::ClanMemberRow, "member on the leader",
         [](T&) {
             Player::me->clan = std::make_shared<Clan>();
             auto leader = MakeRow<CmdClanMember>();
             // The leader is somebody else, so the own character gets only viewing and messaging,
             // with no entry that changes a role or removes anyone.
             leader->playerId = 52;
             leader->name = u"Chủ";
             Player::me->clan->members = {leader};
             return ActionObject(0);
         },
         nullptr, false, u"", OpensMenu({{u"Xem thông tin", 72}, {u"Nhắn tin\nChủ", 35}})},
        {PanelAction::ClanMemberRow, "member row without a clan", Boxed(0), nullptr, false, u"", NothingOpens},
        {PanelAction::ClanKick, "expel from the clan", [](T& t) { t.panel->Show(); return ActionObject(50); },
         {[] { Service::ClanAction(7, 50, nullptr); }, {{-44, 7, 0, 0, 0, 50}}}, false, u"", [](T& t) { EXPECT_FALSE(t.panel->isShow); }},
        {PanelAction::ClanPromoteDeputy, "promote", Boxed(51), {[] { Service::ClanAction(5, 51, nullptr); }, {{-44, 5, 0, 0, 0, 51}}}},
        {PanelAction::ClanDemote, "demote", Boxed(50), {[] { Service::ClanAction(6, 50, nullptr); }, {{-44, 6, 0, 0, 0, 50}}}},
        {PanelAction::ViewPlayer, "view", Boxed(53), {[] { Service::RequestInfoPlayer(53); }, {{-50, 0, 0, 0, 53}}}},
        {PanelAction::ViewPlayer, "view without an id", None, nullptr},
        // ---- Settings, flags and the rest. ----
        {PanelAction::SettingRow, "sound", Boxed(0), nullptr, false, u"",
         [](T&) { EXPECT_FALSE(SoundManager::instance->isPlay); EXPECT_EQ(Rms::LoadInt("isPlaySound"), 0); }},
        {PanelAction::SettingRow, "low graphics", Boxed(1), nullptr, false, u"",
         [](T&) { EXPECT_TRUE(GraphicManager::instance().isLowGraphic); EXPECT_EQ(Rms::LoadInt("isLowGraphic"), 1); }},
        {PanelAction::SettingRow, "spin", Boxed(2), nullptr, false, u"",
         [](T&) { EXPECT_FALSE(ScreenManager::instance->gameScreen->isShowSpin); }},
        {PanelAction::SettingRow, "mark", Boxed(3), {[] { Service::SetShowMark(); }, {{-21}}}, true},
        {PanelAction::SettingRow, "power effect", Boxed(4), nullptr, false, u"",
         [](T&) { EXPECT_FALSE(ScreenManager::instance->gameScreen->isShowEffectPower); }},
        {PanelAction::SettingRow, "lock", Boxed(5), {[] { Service::LockAction(); }, {{-42}}}, true},
        {PanelAction::SettingRow, "find monsters", Boxed(6), nullptr, false, u"",
         [](T&) { EXPECT_TRUE(ScreenManager::instance->gameScreen->isAutoFindMob); }},
        {PanelAction::SettingRow, "save area", Boxed(7), {[] { Service::SaveArea(); }, {{-20}}}, true},
        {PanelAction::SettingRow, "pick up", Boxed(8), nullptr, false, u"",
         [](T&) { EXPECT_TRUE(ScreenManager::instance->gameScreen->isAutoPick); }},
        {PanelAction::SettingRow, "elites", Boxed(9), nullptr, false, u"",
         [](T&) { EXPECT_TRUE(ScreenManager::instance->gameScreen->isAttackTinhAnh); }},
        {PanelAction::SettingRow, "chiefs", Boxed(10), nullptr, false, u"",
         [](T&) { EXPECT_TRUE(ScreenManager::instance->gameScreen->isAttackThuLinh); }},
        {PanelAction::SettingRow, "auto login", Boxed(11), nullptr, false, u"",
         [](T&) { EXPECT_TRUE(ScreenManager::instance->gameScreen->isAutoLogin); }},
        {PanelAction::SettingRow, "no such setting", Boxed(12), nullptr},
        {PanelAction::FlagRow, "flag row 0",
         [](T& t) {
             // All ten entries share one object, because only the length of the list counts. Row 0
             // sends type 0 with flag -1; a later row sends type 1 with its index less one, so row
             // 2 gives 1 and row 9 gives 8. Row 10 is past the end.
             t.panel->cmdFlags.assign(10, std::make_shared<CmdFlag>(nullptr, 0, 0));
             // The panel is opened so that its closing can be seen.
             t.panel->Show();
             return ActionObject(0);
         },
         {[] { Service::changePk(0, -1); }, {{-64, 0, -1}}}, false, u"", [](T& t) { EXPECT_FALSE(t.panel->isShow); }},
        {PanelAction::FlagRow, "flag row 2", [](T& t) { t.panel->cmdFlags.assign(10, std::make_shared<CmdFlag>(nullptr, 0, 0)); return ActionObject(2); },
         {[] { Service::changePk(1, 1); }, {{-64, 1, 1}}}},
        {PanelAction::FlagRow, "flag row 9", [](T& t) { t.panel->cmdFlags.assign(10, std::make_shared<CmdFlag>(nullptr, 0, 0)); return ActionObject(9); },
         {[] { Service::changePk(1, 8); }, {{-64, 1, 8}}}},
        {PanelAction::FlagRow, "flag past the list", [](T& t) { t.panel->cmdFlags.assign(10, std::make_shared<CmdFlag>(nullptr, 0, 0)); return ActionObject(10); },
         nullptr},
        {PanelAction::MiniGameRow, "mini game", Boxed(54), {[] { Service::MiniGame(1, 54); }, {{-29, 1, 0, 0, 0, 54}}}},
        {PanelAction::ClanHandOver, "hand the clan over", Boxed(51), {[] { Service::ClanAction(9, 51, nullptr); }, {{-44, 9, 0, 0, 0, 51}}}},
        {PanelAction::DiscipleSubTab, "disciple skills",
         [](T& t) {
             // The disciple's tab needs a disciple to show. The check then asks that the sub-tab
             // changes while the panel type stays the same.
             Player::disciple = MakePlayer(-1, u"Đệ tử");
             t.panel->SetType(PanelType::Disciple);
             return ActionObject(1);
         },
         nullptr, false, u"", [](T& t) { EXPECT_EQ(t.panel->indexTabDisciple, 1); EXPECT_EQ(t.panel->type, PanelType::Disciple); }},
        {PanelAction::DiscipleSubTab, "disciple status", Boxed(2), {[] { Service::DiscipleStatus(); }, {{-26, 7}}}, true},
        {PanelAction::DiscipleSubTab, "no such disciple tab", Boxed(3), nullptr},
        {PanelAction::DiscipleUndress, "take off the disciple", WithPopUp(AnItem(1)), {[] { Service::ItemAction(7, 1); }, {{-88, 7, 1}}}, false, u"", PopUpClosed},
        {PanelAction::DiscipleWear, "for the disciple", WithPopUp(AnItem(1)), {[] { Service::ItemAction(8, 1); }, {{-88, 8, 1}}}, false, u"", PopUpClosed},
        {PanelAction::RewardReceive, "receive", WithPopUp(AnItem(2)), {[] { Service::Reward(2); }, {{-24, 2}}}, true, u"", PopUpClosed},
        {PanelAction::RewardCell, "reward cell", [](T& t) { t.panel->ShowRewards({MakeItem(0)}); return ActionObject(0); }, nullptr, false, u"",
         [](T& t) { EXPECT_EQ(t.panel->tabInfo->commands.front()->actionId, PanelAction::RewardReceive); }},
        {PanelAction::RewardCell, "reward past the list", Boxed(0), nullptr, false, u"", NothingOpens},
        {PanelAction::EnemyRevenge, "revenge", Boxed(41), {[] { Service::EnemyActions(3, 41); }, {{-74, 3, 0, 0, 0, 41}}}},
        {PanelAction::GiftRow, "gift", [](T& t) { t.panel->ShowGifts(2, {MakeRow<CmdGift>(), MakeRow<CmdGift>()}); return ActionObject(1); },
         {[] { Service::MissionAction(2, 1); }, {{-23, 2, 1}}}, true},
        {PanelAction::GiftRow, "gift past the list", Boxed(0), nullptr, false},
        {PanelAction::FriendAdd, "add a friend", None, nullptr, false, u"", OpensInput(u"Thêm bạn", kText, 10)},
        {PanelAction::PlayerInMapRow, "walk to a player",
         [](T& t) {
             auto other = MakePlayer(55, u"Xa");
             other->x = 300;
             other->y = 400;
             // The object is the character's id and not a row number, so the action has to find 55
             // among the players on the game screen. An unknown id leaves the panel open and sets
             // no destination.
             ScreenManager::instance->gameScreen->players = {other};
             t.panel->Show();
             return ActionObject(55);
         },
         nullptr, false, u"",
         [](T& t) {
             EXPECT_FALSE(t.panel->isShow);
             // Both pointers are asserted before they are read, because an action that found
             // nobody leaves the destination unset.
             ASSERT_TRUE(Player::me->currentMovePoint);
             EXPECT_EQ(Player::me->currentMovePoint->xEnd, 300);
             EXPECT_EQ(Player::me->currentMovePoint->yEnd, 400);
             ASSERT_TRUE(Player::me->playerFocus);
             EXPECT_EQ(Player::me->playerFocus->id, 55);
         }},
        {PanelAction::PlayerInMapRow, "walk to a player not on the map", [](T& t) { t.panel->Show(); return ActionObject(56); }, nullptr, false, u"",
         [](T& t) { EXPECT_TRUE(t.panel->isShow); EXPECT_FALSE(Player::me->currentMovePoint); }},
        {PanelAction::SettingFocusRow, "item targets flip", Boxed(0), nullptr},
        {PanelAction::SettingFocusRow, "enemy targets flip", Boxed(4), nullptr},
        {PanelAction::TeleportToFriend, "teleport", Boxed(40), {[] { Service::TeleportToPlayer(40); }, {{-19, 0, 0, 0, 40}}}},
        {PanelAction::PetWear, "for the pet", WithPopUp(AnItem(1)), {[] { Service::ItemAction(9, 1); }, {{-88, 9, 1}}}, false, u"", PopUpClosed},
        {PanelAction::PetUndress, "take off the pet", WithPopUp(AnItem(1)), {[] { Service::ItemAction(10, 1); }, {{-88, 10, 1}}}, false, u"", PopUpClosed},
        {PanelAction::UseMany, "use many", WithPopUp(AnItem(1, 0, 5)), nullptr, false, u"", OpensInput(u"Số lượng sử dụng", kText, 10)},
        // ---- Ids outside the table. ----
        {0, "id 0", None, nullptr, false, u"", NothingOpens},
        {91, "id 91", None, nullptr, false, u"", NothingOpens},
        {-3, "a negative id", None, nullptr, false, u"", NothingOpens},
    };
}

// For each row the order is fixed: fresh world, arrange, clear the traces, build the reference
// request, clear again, perform, compare. Moving a step would let one stage's requests or notices
// count for another.
TEST_F(PanelActionsTest, EveryIdActsOnItsObjectWithItsChecksAndRequest) {
    // The table is built once and reused for both loops, first to see that no id was forgotten and
    // then to run the rows.
    const std::vector<Case> cases = Cases();
    // Every id of the table has at least one row.
    for (int id = 1; id <= 90; ++id)
        EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const Case& c) { return c.id == id; })) << id;
    for (const Case& c : cases) {
        // Many rows share an id, so the trace adds the row's own words to each failure.
        SCOPED_TRACE(testing::Message() << "action " << c.id << ": " << c.what);
        T& t = *this;
        // The panel is replaced here, so rows reach it through t and nothing from the previous row
        // can be used any more.
        Fresh();
        // Saved after Fresh and before the row is arranged, so that these are the values the row
        // is compared with and that are put back at the end.
        const bool selectItem = Player::isSelectItemMap, selectEnemy = Player::isSelectEnemy;
        const ActionObject object = c.arrange(t);
        // Arranging may itself queue requests (opening a chat); only the action's count.
        t.session->Close();
        InfoDlg::Hide();
        // The flag is cleared as well as Hide being called, so that the box counts as gone from
        // this moment on.
        InfoDlg::isShow = false;
        // Arranging may leave notices behind, and LastNotice reads the newest one, so the list has
        // to be empty before the action.
        InfoMe::infoWait.clear();
        if (c.expected.call) {
            // This is the first half of the proof: the Service call named in the row writes the
            // bytes listed there. Rows that name no call skip it.
            EXPECT_EQ(t.Built(c.expected.call), c.expected.bytes) << "the named Service call writes other bytes";
        }
        // Building it may have shown the wait box or spaced the next area change.
        InfoDlg::Hide();
        InfoDlg::isShow = false;
        // The area row calls the same Service function twice, once for the reference and once
        // through the action. With the time left as it was, the second call could be held back and
        // the action would seem to send nothing.
        Service::lastTimeChangeZone = 0;
        t.panel->Perform(c.id, object);
        // The second half: the action queued the same bytes and nothing besides. For a row without
        // a request the expected bytes are empty, so any request at all fails it.
        EXPECT_EQ(Capture(*t.session), c.expected.bytes);
        // Shown and locked have to hold together, because a wait box that does not lock is not
        // what these rows ask for.
        EXPECT_EQ(InfoDlg::isShow && InfoDlg::isLock, c.wait);
        EXPECT_EQ(T::LastNotice(), c.notice);
        if (c.check) c.check(t);
        // The target flags are class-wide: each row leaves them as it found them.
        if (c.id == 86) { EXPECT_TRUE(Player::isSelectItemMap != selectItem || Player::isSelectEnemy != selectEnemy); }
        Player::isSelectItemMap = selectItem;
        Player::isSelectEnemy = selectEnemy;
    }
}


// A control whose object is of another kind than its action reads does nothing at all: no request
// goes, and the pop-up, the panel and its tab stay as they were.
TEST_F(PanelActionsTest, AControlOfAnotherKindThanItsActionReadsDoesNothing) {
    // The object is given directly and not through a function, since these cases need nothing from
    // the fixture to build it.
    struct WrongKind {
        int id;
        const char* what;
        ActionObject object;
    };
    // In several cases the object carries a number the action could have used, such as the
    // character with id 53 given to the view action. An action that skipped the check on the kind
    // would therefore be caught.
    const std::vector<WrongKind> cases = {
        {PanelAction::ViewPlayer, "a player for an id", MakePlayer(53, u"Khách")},
        {PanelAction::ClanKick, "an item for an id", MakeItem(50)},
        {PanelAction::SkillKeySlot, "a skill for a key slot", MakeSkill(4, 2, true)},
        {PanelAction::SelectTab, "a player for a tab", MakePlayer(1, u"Khách")},
        {PanelAction::MarketBuy, "a number for an item", 7},
        {PanelAction::UseItem, "a player for an item", MakePlayer(7, u"Khách")},
        {PanelAction::SkillUp, "an item for a skill", MakeItem(4)},
        {PanelAction::MessagePlayer, "an id for a player", 42},
        {PanelAction::TeamKick, "a skill for a member", MakeSkill(40, 1, true)},
    };
    for (const WrongKind& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // With a point to spend, the skill action would pass its own check, so the wrong kind of
        // object is what stops it.
        Player::me->pointSkill = 1;
        panel->SetType(PanelType::Skill);
        panel->Show();
        // A learnt, active and selected skill gives the key slot action everything except a slot
        // number, so that action too is held back by the object alone.
        panel->skills = {std::make_shared<CmdSkill>(panel.get(), PanelAction::SkillRow, 0, MakeSkill(4, 2, true))};
        panel->indexSelect = 0;
        // Put up by hand because most of these actions close the pop-up when they succeed; it must
        // still be showing afterwards.
        panel->tabInfo->isShow = true;
        // Read after SetType, so it is the tab the panel really had before the action.
        const int tab = panel->tabIndex;
        // Setting the panel up may queue requests of its own, and the check for an empty session
        // below must not see them.
        session->Close();
        panel->Perform(c.id, c.object);
        EXPECT_TRUE(Capture(*session).empty());
        EXPECT_TRUE(panel->isShow);
        EXPECT_EQ(panel->type, PanelType::Skill);
        EXPECT_EQ(panel->tabIndex, tab);
        EXPECT_TRUE(panel->tabInfo->isShow);
        EXPECT_FALSE(GameCanvas::menu->isShow);
        // A refusal is silent as well: an object of the wrong kind gives no notice, unlike a
        // failed check on points or places.
        EXPECT_EQ(T::LastNotice(), u"");
    }
}

}  // namespace
