// The own character's partial updates: INFO_ME's sub-commands 1 to 57, one reader per
// sub-command in one table. Each reads its fields strictly in order and applies them; a failure
// (a payload that ends early, a slot outside its list, an unknown template) ends the sub-command
// with what was applied before it kept.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Commands/CmdAchievement.h"
#include "Commands/CmdFriend.h"
#include "Commands/CmdMap.h"
#include "Commands/CmdMini.h"
#include "Commands/CmdSkill.h"
#include "Commands/CmdTeam.h"
#include "Commands/CmdTeamMember.h"
#include "Commands/IActionListener.h"
#include "Commons/Utils.h"
#include "Controllers/Controller.h"
#include "Controllers/ControllerPanel.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/InfoMe.h"
#include "Effects/EffectTime.h"
#include "Engine/Log.h"
#include "Entites/Player.h"
#include "Frames/FrameManager.h"
#include "GraphicCustoms/MyFont.h"
#include "IOs/MyReader.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Models/MapTemplate.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Models/Team.h"
#include "Networks/Message.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "Skills/Skill.h"
#include "Tasks/Task.h"
#include "Tasks/TaskDaily.h"

namespace {

// Slots one growth adds before the cap in AppendSlots: a list of 20 becomes 28 when the cap allows
// it.
constexpr int kNewSlots = 8;

// What every reader works on.
struct Update {
    // Plain references: InfoMeUpdate builds this on its stack after checking the pointers behind
    // it, so a reader may use them without null tests but must not keep the Update past its own
    // call.
    MyReader& in;
    Player& me;
    GameScreen& screen;
    Panel& panel;
};

using Apply = void (*)(Update&);

// One table row. Dispatch goes by position in the table, not by `sub`; the number is there so that
// InOrder can prove the position right at compile time. `name` is what InfoMeUpdateName hands out.
struct SubCommand {
    int sub;
    const char* name;
    Apply apply;
};

// Shows a line in the style used for received items; the team, auto-play and reset readers share
// it.
void Notice(const std::u16string& text) { InfoMe::addInfo(text, InfoMe::TYPE_RECIVE_ITEM); }

// A row made with the panel as its listener and its index in the list as its object.
template <class Row>
std::shared_ptr<Row> MakeRow(Panel& panel, int action, int index) {
    // The listener is the panel's plain address, so a row does not keep the panel alive. `_object`
    // is the row's place in the list at the time it was made.
    auto row = std::make_shared<Row>();
    row->actionListener = &panel;
    row->actionId = action;
    row->_object = index;
    return row;
}

// A fly text rising from a point over the own character.
void FlyOver(Update& u, const std::shared_ptr<MyFont>& font, const std::u16string& text, int y) {
    // The caller picks y, mostly the top of the character (y - h); x is taken from the character
    // at this moment.
    u.screen.StartFlyText(font, text, u.me.x, y, 0, -1);
}

// The slot of a list the server names; outside the list is a failure.
template <class T>
std::shared_ptr<T>& SlotOf(std::vector<std::shared_ptr<T>>& list, int slot) {
    // Throwing here ends the sub-command through InfoMeUpdate. An empty slot inside the list is no
    // failure: the reference returned then holds null, and callers that need an item test for it.
    if (slot < 0 || static_cast<size_t>(slot) >= list.size())
        throw std::out_of_range("slot " + std::to_string(slot) + " of " + std::to_string(list.size()));
    // Returned by reference so that callers can replace what the slot holds. Resizing the list
    // would leave the reference dangling.
    return list[static_cast<size_t>(slot)];
}

// An item record: s template id (-1 an empty slot, nothing more), i quantity, b n x option.
std::shared_ptr<Item> ReadItem(MyReader& in, int slot) {
    // For -1 nothing more is read, so in a list the next record starts right after this short.
    const int templateId = in.ReadShort();
    if (templateId == -1) return nullptr;
    auto item = std::make_shared<Item>();
    item->template_ = ItemManager::instance().GetItemTemplate(templateId);
    item->quantity = in.ReadInt();
    item->indexUI = slot;
    // The count is a signed byte; zero or a negative value gives an item without options.
    for (int n = in.ReadSByte(); n > 0; --n) {
        // Both fields go into locals first because C++ does not fix the order in which call
        // arguments are evaluated; reading them inside the call could swap them on the wire.
        const int optionId = in.ReadShort();
        const int param = in.ReadInt();
        item->options.emplace_back(ItemManager::instance().GetItemOptionTemplate(optionId), param);
    }
    return item;
}

// The whole list read afresh: b n x item record. Read whole before it replaces the old list.
void ReadItemList(MyReader& in, std::vector<std::shared_ptr<Item>>& list) {
    std::vector<std::shared_ptr<Item>> read;
    // A count of zero or below leaves `read` empty, and the old list is then replaced by an empty
    // one. Empty records are pushed as null, so item i stays at slot i and its indexUI matches.
    const int n = in.ReadSByte();
    for (int i = 0; i < n; ++i) read.push_back(ReadItem(in, i));
    list = std::move(read);
}

// Replaces one slot, or empties it when the record's template id is -1. The slot is checked before
// the item is read, and the assignment happens after ReadItem returns, so a record cut short
// leaves the old item in place.
void ReadSlot(MyReader& in, std::vector<std::shared_ptr<Item>>& list) {
    const int slot = in.ReadSByte();
    std::shared_ptr<Item>& target = SlotOf(list, slot);
    target = ReadItem(in, slot);
}

// Sets the quantity outright rather than adding to it. Both fields are read before the slot is
// looked at. A quantity of 0 does not empty the slot; that takes a slot record with template id
// -1.
void ReadQuantity(MyReader& in, std::vector<std::shared_ptr<Item>>& list) {
    const int slot = in.ReadSByte();
    const int quantity = in.ReadInt();
    const std::shared_ptr<Item>& item = SlotOf(list, slot);
    if (!item) throw std::runtime_error("quantity for the empty slot " + std::to_string(slot));
    item->quantity = quantity;
}

// Moves the item of one slot to another. A move onto its own slot changes nothing; a move onto a
// filled slot swaps the two, so that no item is lost.
void MoveItem(MyReader& in, std::vector<std::shared_ptr<Item>>& list) {
    const int from = in.ReadSByte();
    const int to = in.ReadSByte();
    // Both slots are resolved before the equality test, so a move from an outside slot onto itself
    // still fails instead of passing as a move that changes nothing.
    std::shared_ptr<Item>& source = SlotOf(list, from);
    std::shared_ptr<Item>& target = SlotOf(list, to);
    if (from == to) return;
    // With A in slot 2 and B in slot 5, a move 2 to 5 puts a clone of A with indexUI 5 into slot 5
    // and B itself, now with indexUI 2, into slot 2. If slot 5 was empty, slot 2 ends up null; if
    // slot 2 was empty, B simply moves there.
    std::shared_ptr<Item> moved = source ? source->Clone() : nullptr;
    // Held in its own pointer before the target is overwritten; otherwise the displaced item would
    // be gone when the source slot is filled.
    std::shared_ptr<Item> displaced = target;
    if (moved) moved->indexUI = to;
    if (displaced) displaced->indexUI = from;
    target = std::move(moved);
    source = std::move(displaced);
}

// The result can be null, so callers test it before touching the skill; KeySkill alone stores it
// as it comes.
std::shared_ptr<Skill> OwnSkill(Update& u, int templateId) { return u.me.GetSkillByTemplateId(templateId); }

// Finds the first timed effect with this template. The list also holds effects of other kinds,
// which the cast turns into null and the loop passes over. Returns null when none matches.
std::shared_ptr<EffectTime> OwnTimedEffect(Player& me, int templateId) {
    for (const auto& effect : me.effects) {
        auto timed = std::dynamic_pointer_cast<EffectTime>(effect);
        if (timed && timed->template_ && timed->template_->id == templateId) return timed;
    }
    return nullptr;
}

// ---- money, hit points, tasks ----

void Power(Update& u) {
    // One amount raises both power and potential. The sums are made in 128 bits and then clamped,
    // because a 64-bit sum near the upper limit would overflow, which is undefined for signed
    // integers. The fly text shows the amount as sent, even if the clamp cut the sum.
    const int64_t amount = u.in.ReadLong();
    u.me.power = Utils::Clamp64(static_cast<__int128>(u.me.power) + amount);
    u.me.potential = Utils::Clamp64(static_cast<__int128>(u.me.potential) + amount);
    FlyOver(u, MyFont::text_fly_green, u"+" + Utils::GetMoneys(amount), u.me.y - u.me.h);
}

// Sets both values without any fly text; HpShown and MpShown are the readers that display the
// change.
void HpMp(Update& u) {
    u.me.hp = u.in.ReadLong();
    u.me.mp = u.in.ReadLong();
}

void ChargeEnd(Update& u) { u.me.isCharge = false; }

// The task is built aside and replaces the old one once its last step is read, so a payload that
// ends early leaves the current task untouched.
void NewTask(Update& u) {
    auto task = std::make_shared<Task>();
    task->id = u.in.ReadSByte();
    task->name = u.in.ReadUTF();
    task->index = u.in.ReadSByte();
    task->param = u.in.ReadInt();
    for (int n = u.in.ReadSByte(); n > 0; --n) {
        // The step is made afresh in each round, since its contents are moved into the list at the
        // end of it.
        TaskSub step;
        step.name = u.in.ReadUTF();
        step.param = u.in.ReadInt();
        step.npcId = u.in.ReadSByte();
        step.description = u.in.ReadUTF();
        task->subTasks.push_back(std::move(step));
    }
    u.me.task = std::move(task);
    // Called after the new task is in place, so the screen finds that one on the character.
    // TaskStepDone keeps the same order.
    u.screen.completeTask();
}

void TaskStepDone(Update& u) {
    // A step can't be finished without a task, so this counts as a failure instead of being passed
    // over.
    if (!u.me.task) throw std::runtime_error("no task");
    u.me.task->StepDone();
    u.screen.completeTask();
}

// Carries no fields: each message stands for exactly one unit of progress.
void TaskProgress(Update& u) {
    if (!u.me.task) throw std::runtime_error("no task");
    u.me.task->param += 1;
}

// ---- potential and skills ----

// The skill tab's detail pop-up is open: a change of what it can show is shown there at once.
bool SkillDetailShown(const Update& u) {
    // The tests run from left to right, so `tabInfo` is known to be set before its `isShow` is
    // read.
    return u.panel.isShow && u.panel.type == TabPanel::tabSkill->type && u.panel.tabInfo && u.panel.tabInfo->isShow;
}

// The values are the new totals, not differences, so applying the same message twice gives the
// same result. The potential left comes first, then the one stat raised: 0 damage, 1 hit points, 2
// mana, 3 constitution. Another number changes the potential alone.
void PotentialRaised(Update& u) {
    u.me.potential = u.in.ReadLong();
    const int stat = u.in.ReadSByte();
    switch (stat) {
        case 0:
            u.me.baseDamage = u.in.ReadShort();
            u.me.potentialUpDamage = u.in.ReadLong();
            break;
        case 1:
            u.me.baseHp = u.in.ReadShort();
            u.me.potentialUpHp = u.in.ReadLong();
            break;
        case 2:
            u.me.baseMp = u.in.ReadShort();
            u.me.potentialUpMp = u.in.ReadLong();
            break;
        case 3:
            u.me.baseConstitution = u.in.ReadShort();
            u.me.potentialUpConstitution = u.in.ReadLong();
            break;
        default:
            break;
    }
    if (SkillDetailShown(u)) u.panel.ViewPotential(Player::me, stat);
}

// The first byte picks the layout: 0 points left and a skill's level, 1 points left, 2 a skill's
// `point`, 3 a skill's `upgrade` and `point`. For a skill the character doesn't have, the fields
// after its id stay unread and nothing of it changes.
void Skills(Update& u) {
    switch (u.in.ReadSByte()) {
        case 0: {
            u.me.pointSkill = u.in.ReadShort();
            // The points left are already applied here, so they hold even when the skill isn't
            // found. A detail pop-up that is open is refreshed with the new level.
            if (auto skill = OwnSkill(u, u.in.ReadSByte())) {
                skill->level = u.in.ReadSByte();
                if (SkillDetailShown(u)) u.panel.ViewSkill(skill);
            }
            break;
        }
        case 1:
            u.me.pointSkill = u.in.ReadShort();
            break;
        case 2:
            if (auto skill = OwnSkill(u, u.in.ReadSByte())) skill->point = u.in.ReadInt();
            break;
        case 3:
            if (auto skill = OwnSkill(u, u.in.ReadSByte())) {
                skill->upgrade = u.in.ReadSByte();
                skill->point = u.in.ReadInt();
            }
            break;
        default:
            break;
    }
}

// Carries no fields: one level and one skill point are counted here, before the screen shows the
// level-up.
void LevelUp(Update& u) {
    u.me.level += 1;
    u.me.pointSkill += 1;
    u.screen.levelup();
}

// ---- equipment, bag and box ----

// A list message: op 0 the whole list, op 1 one slot, op 2 one slot's quantity; `lastOp` is the
// highest op the list takes, higher ops do nothing.
void ListUpdate(Update& u, std::vector<std::shared_ptr<Item>>& list, int lastOp) {
    // Hidden before anything is read, so the dialog goes away even when the op is unknown or the
    // payload fails.
    InfoDlg::Hide();
    const int op = u.in.ReadSByte();
    // For the box, with `lastOp` 0, op 1 does nothing; for the equipment, with `lastOp` 1, op 2
    // does nothing.
    if (op < 0 || op > lastOp) return;
    if (op == 0) ReadItemList(u.in, list);
    if (op == 1) ReadSlot(u.in, list);
    if (op == 2) ReadQuantity(u.in, list);
}

void Equipment(Update& u) { ListUpdate(u, u.me.itemsBody, 1); }
void BagList(Update& u) { ListUpdate(u, u.me.itemsBag, 2); }
void BoxList(Update& u) { ListUpdate(u, u.me.itemsBox, 0); }

// The readers from here to BoxMove take their fields without an op byte and leave InfoDlg alone,
// unlike the list messages above.
void BagQuantity(Update& u) { ReadQuantity(u.in, u.me.itemsBag); }
void BagSlot(Update& u) { ReadSlot(u.in, u.me.itemsBag); }
void BoxQuantity(Update& u) { ReadQuantity(u.in, u.me.itemsBox); }
void BoxSlot(Update& u) { ReadSlot(u.in, u.me.itemsBox); }
void EquipmentSlot(Update& u) { ReadSlot(u.in, u.me.itemsBody); }
void BagMove(Update& u) { MoveItem(u.in, u.me.itemsBag); }
void BoxMove(Update& u) { MoveItem(u.in, u.me.itemsBox); }

// A list grows up to the largest one a request can address; past it a growth changes nothing.
void AppendSlots(std::vector<std::shared_ptr<Item>>& list, Panel& panel, const char* what) {
    // Slots count from 0, hence the + 1. If LARGEST_SLOT were 99, a list could hold 100 slots, and
    // one of 96 would grow to 100, not to 104.
    constexpr size_t kLargestList = Service::LARGEST_SLOT + 1;
    if (list.size() >= kLargestList) {
        engine::Log::Info(std::string("Controller: the ") + what + " stays at its " + std::to_string(list.size()) +
                          " slots, the most a request can address");
        return;
    }
    // The added entries are null pointers, which is how an empty slot is kept throughout these
    // lists.
    list.resize(std::min(list.size() + kNewSlots, kLargestList));
    // Reached when the list has really grown; at the limit the return above leaves the panel as it
    // is.
    panel.Close();
}
void BagGrown(Update& u) { AppendSlots(u.me.itemsBag, u.panel, "bag"); }
void BoxGrown(Update& u) { AppendSlots(u.me.itemsBox, u.panel, "box"); }

// ---- effects, key skills, look, position ----

void EffectEnded(Update& u) {
    // Walks the list itself instead of using OwnTimedEffect, because erasing needs the iterator.
    const int templateId = u.in.ReadShort();
    auto& effects = u.me.effects;
    for (auto it = effects.begin(); it != effects.end(); ++it) {
        auto timed = std::dynamic_pointer_cast<EffectTime>(*it);
        if (timed && timed->template_ && timed->template_->id == templateId) {
            // Returns at once, since the erase invalidates `it`. With two effects of one template,
            // the one added first goes and the other stays.
            effects.erase(it);
            return;
        }
    }
}

// Binds a skill to a key slot. Both the slot number and the slot's own command object must be
// valid, or the sub-command fails.
void KeySkill(Update& u) {
    const int templateId = u.in.ReadSByte();
    const int slot = u.in.ReadSByte();
    if (slot < 0 || static_cast<size_t>(slot) >= u.screen.keySkills.size())
        throw std::out_of_range("key slot " + std::to_string(slot));
    const std::shared_ptr<CmdSkill>& key = u.screen.keySkills[static_cast<size_t>(slot)];
    if (!key) throw std::runtime_error("no key slot " + std::to_string(slot));
    // The command object is kept and just its skill changes. A null from OwnSkill is stored too
    // and leaves the key without a skill.
    key->skill = OwnSkill(u, templateId);
}

void Look(Update& u) {
    FrameManager& frames = FrameManager::instance();
    u.me.head = frames.GetFrame(u.in.ReadShort());
    u.me.body = frames.GetFrame(u.in.ReadShort());
    u.me.mount = frames.GetMount(u.in.ReadShort());
    u.me.bag = frames.GetBag(u.in.ReadShort());
    u.me.medal = u.in.ReadShort();
    // Must come last, after the new parts are set, as it works on the character they were set on.
    // A payload cut before this point keeps the parts read but doesn't reach this call.
    u.me.InitBody();
}

// Places the character and then ends the map change: the flag, the key lock and the dialog are
// cleared after both coordinates are read.
void Position(Update& u) {
    u.me.x = u.in.ReadShort();
    u.me.y = u.in.ReadShort();
    Player::isChangingMap = false;
    Player::isLockKey = false;
    InfoDlg::Hide();
}

// The maxima come before the current values on the wire. Dodge, critical and the four after them
// arrive as text and are stored as text; no number is made of them here.
void Stats(Update& u) {
    u.me.maxHp = u.in.ReadLong();
    u.me.maxMp = u.in.ReadLong();
    u.me.hp = u.in.ReadLong();
    u.me.mp = u.in.ReadLong();
    u.me.speed = u.in.ReadSByte();
    u.me.dodge = u.in.ReadUTF();
    u.me.critical = u.in.ReadUTF();
    u.me.reduceDamage = u.in.ReadUTF();
    u.me.bloodsucking = u.in.ReadUTF();
    u.me.manaSucking = u.in.ReadUTF();
    u.me.strikeBack = u.in.ReadUTF();
    u.me.maxDamage = u.in.ReadLong();
}

void MaxDamage(Update& u) { u.me.maxDamage = u.in.ReadLong(); }
void Xu(Update& u) { u.me.xu = u.in.ReadLong(); }
void Diamond(Update& u) { u.me.diamond = u.in.ReadInt(); }

// ---- friends, enemies ----

// A friend or enemy list whole (0) or one person taken out of it (2); the panel opens the list.
void PeopleList(Update& u, bool enemies) {
    // Ops other than 0 and 2 do nothing. The action id is what tells a friend row from an enemy
    // row later on, as both use the same row type.
    const int op = u.in.ReadSByte();
    const int action = enemies ? PanelAction::EnemyRow : PanelAction::FriendRow;
    if (op == 0) {
        // Declared outside the two lambdas because the first fills it and the second moves it into
        // the panel. A row is pushed once its last field is read, so the list never holds a
        // half-read person.
        std::vector<std::shared_ptr<CmdFriend>> list;
        panel_msg::ReadList(
            [&] {
                for (int n = u.in.ReadSByte(), i = 0; i < n; ++i) {
                    auto row = MakeRow<CmdFriend>(u.panel, action, i);
                    row->player = std::make_shared<Player>();
                    row->player->id = u.in.ReadInt();
                    row->player->name = u.in.ReadUTF();
                    row->player->gender = u.in.ReadSByte();
                    row->player->power = u.in.ReadLong();
                    row->isOnline = u.in.ReadBool();
                    list.push_back(std::move(row));
                }
            },
            [&](Panel::Handed how) {
                if (enemies)
                    u.panel.ShowEnemies(std::move(list), how);
                else
                    u.panel.ShowFriends(std::move(list), how);
            });
    } else if (op == 2) {
        // Here a person's id, not a row index; the panel takes the person out of its own list.
        const int id = u.in.ReadInt();
        if (enemies)
            u.panel.RemoveEnemy(id);
        else
            u.panel.RemoveFriend(id);
    }
}

// Hides InfoDlg first; Enemies goes straight to the shared reader and leaves the dialog as it is.
void Friends(Update& u) {
    InfoDlg::Hide();
    PeopleList(u, false);
}

void Enemies(Update& u) { PeopleList(u, true); }

// Adds a new effect without looking for one of the same template; prolonging a running one is the
// work of EffectRenewed. The effect gets the character's plain address.
void EffectStarted(Update& u) {
    const int templateId = u.in.ReadShort();
    const int64_t duration = u.in.ReadLong();
    u.me.effects.push_back(std::make_shared<EffectTime>(&u.me, templateId, duration));
}

// Carries no fields. The character is brought back first, then the key and move locks are lifted,
// and one diamond is taken off the local count.
void Revived(Update& u) {
    u.me.LiveFromDead();
    Player::isLockKey = false;
    u.me.isLockMove = false;
    u.me.isDie = false;
    // The test keeps the subtraction from overflowing at the lowest 32-bit value.
    if (u.me.diamond > INT32_MIN) u.me.diamond -= 1;
}

// ---- team ----

std::shared_ptr<CmdTeamMember> ReadMember(Update& u, int index) {
    // Power comes before gender here, the reverse of the rows for friends, enemies and teams; the
    // reads must keep that order.
    auto row = MakeRow<CmdTeamMember>(u.panel, PanelAction::TeamMemberRow, index);
    row->player = std::make_shared<Player>();
    row->player->id = u.in.ReadInt();
    row->player->name = u.in.ReadUTF();
    row->player->power = u.in.ReadLong();
    row->player->gender = u.in.ReadSByte();
    row->description = u.in.ReadUTF();
    return row;
}

void TeamUpdate(Update& u) {
    InfoDlg::Hide();
    // Ops: 0 a whole team, 1 a member joined, 2 a member gone, 3 a new status, 6 a list of teams
    // for the panel, which leaves the own team alone. Others change nothing but still reach the
    // layout call at the end; a failure skips it.
    switch (u.in.ReadSByte()) {
        case 0: {
            auto team = std::make_shared<Team>();
            // The team is set on the character before its members are read, so a cut payload
            // leaves the new team with the members read so far. NewTask does the opposite.
            u.me.team = team;
            team->status = u.in.ReadSByte();
            for (int n = u.in.ReadSByte(), i = 0; i < n; ++i) team->members.push_back(ReadMember(u, i));
            break;
        }
        case 1:
            // The current size is the new row's index: with three members at 0 to 2, the next gets
            // 3. Without a team the fields are left unread.
            if (u.me.team) u.me.team->members.push_back(ReadMember(u, static_cast<int>(u.me.team->members.size())));
            break;
        case 2: {
            const int id = u.in.ReadInt();
            // The own id means the character is out, so the whole team is dropped rather than one
            // row.
            if (id == u.me.id) {
                u.me.team.reset();
            } else if (u.me.team) {
                auto& members = u.me.team->members;
                for (auto it = members.begin(); it != members.end(); ++it) {
                    if (*it && (*it)->player && (*it)->player->id == id) {
                        // The loop must end here, as the erase invalidates the iterator.
                        members.erase(it);
                        break;
                    }
                }
            }
            break;
        }
        case 3:
            if (u.me.team) {
                u.me.team->status = u.in.ReadSByte();
                Notice(u"Tổ đội đã được đổi sang trạng thái: " + u.me.team->GetStrStatus());
            }
            break;
        case 6: {
            std::vector<std::shared_ptr<CmdTeam>> rows;
            panel_msg::ReadList(
                [&] {
                    for (int n = u.in.ReadSByte(), i = 0; i < n; ++i) {
                        auto row = MakeRow<CmdTeam>(u.panel, PanelAction::TeamRow, i);
                        row->teamId = u.in.ReadInt();
                        row->player = std::make_shared<Player>();
                        row->player->id = u.in.ReadInt();
                        row->player->name = u.in.ReadUTF();
                        row->player->gender = u.in.ReadSByte();
                        row->player->power = u.in.ReadLong();
                        row->isOnline = u.in.ReadBool();
                        // The count is used for the description alone: 3 gives "Thành viên: 3/6".
                        const int members = u.in.ReadSByte();
                        row->name = u"Tổ đội " + row->player->name;
                        row->description = u"Thành viên: " + Utils::NumberToString(members) + u"/6";
                        rows.push_back(std::move(row));
                    }
                },
                [&](Panel::Handed) { u.panel.SetTeams(std::move(rows)); });
            break;
        }
        default:
            break;
    }
    // Whatever changed, the team tab when shown is laid out again for the new team.
    u.panel.OnTeamChanged();
}

void TypePk(Update& u) { u.me.typePk = u.in.ReadSByte(); }
void TypeFlag(Update& u) { u.me.typeFlag = u.in.ReadSByte(); }
void PointPk(Update& u) { u.me.pointPk = u.in.ReadSByte(); }

void Destinations(Update& u) {
    std::vector<std::shared_ptr<CmdMap>> rows;
    // Index of the row whose flag is set, or -1 when none is. If several rows are flagged, the
    // last one wins.
    int lastId = -1;
    panel_msg::ReadList(
        [&] {
            for (int n = u.in.ReadSByte(), i = 0; i < n; ++i) {
                auto row = MakeRow<CmdMap>(u.panel, PanelAction::MapSpaceshipRow, i);
                row->index = i;
                row->mapTemplate = std::make_shared<MapTemplate>();
                row->mapTemplate->name = u.in.ReadUTF();
                row->mapTemplate->planetId = u.in.ReadSByte();
                if (u.in.ReadBool()) lastId = i;
                rows.push_back(std::move(row));
            }
        },
        [&](Panel::Handed how) { u.panel.ShowDestinations(std::move(rows), lastId, how); });
}

void AutoPlayAllowed(Update& u) {
    u.screen.isCanAutoPlay = u.in.ReadBool();
    // The std::u16string around the first literal is needed: two plain literals are pointers here
    // and can't be joined with +.
    Notice(std::u16string(u"Đã ") + (u.screen.isCanAutoPlay ? u"bật" : u"tắt") + u" Tự động luyện tập");
}

// The server opens or closes a panel, as its panel order does.
void OpenPanel(Update& u) { panel_msg::Open(u.in, u.panel, "INFO_ME sub-command 37"); }

// All four base values come first and then the four potentialUp values, whereas PotentialRaised
// sends one base and its potentialUp as a pair. The notice follows the last read, so a cut payload
// shows none.
void PotentialReset(Update& u) {
    u.me.potential = u.in.ReadLong();
    u.me.baseDamage = u.in.ReadShort();
    u.me.baseHp = u.in.ReadShort();
    u.me.baseMp = u.in.ReadShort();
    u.me.baseConstitution = u.in.ReadShort();
    u.me.potentialUpDamage = u.in.ReadLong();
    u.me.potentialUpHp = u.in.ReadLong();
    u.me.potentialUpMp = u.in.ReadLong();
    u.me.potentialUpConstitution = u.in.ReadLong();
    Notice(u"Điểm tiềm năng đã được đặt lại.");
}

void SkillPointsReset(Update& u) {
    u.me.pointSkill = u.in.ReadShort();
    // With no skills the new points are still kept, but no notice appears.
    if (u.me.skills.empty()) return;
    for (const auto& skill : u.me.skills)
        if (skill) skill->level = 0;
    // The first skill in the list restarts at level 1 and the rest at 0: levels 5, 3, 2 become 1,
    // 0, 0.
    if (u.me.skills.front()) u.me.skills.front()->level = 1;
    Notice(u"Điểm kỹ năng đã được đặt lại.");
}

// Display alone: neither amount is added to the character. Both are read before either is shown,
// and an amount of zero or below gets no text.
void TwoGains(Update& u) {
    const int64_t first = u.in.ReadLong();
    const int64_t second = u.in.ReadLong();
    const int top = u.me.y - u.me.h;
    if (first > 0) FlyOver(u, MyFont::text_fly_red, u"+" + Utils::GetMoneys(first), top - 20);
    if (second > 0) FlyOver(u, MyFont::text_fly_blue, u"+" + Utils::GetMoneys(second), first > 0 ? top - 20 : top - 10);
}

// The field is read in any case and dropped when there is no daily task.
void DailyProgress(Update& u) {
    const int param = u.in.ReadInt();
    if (u.me.taskDaily) u.me.taskDaily->param = param;
}

void DailyTask(Update& u) {
    // Byte 0 takes the daily task away and nothing follows it. Any other value is followed by a
    // full task, which is built aside and replaces the old one when complete; the maximum precedes
    // the progress.
    if (u.in.ReadSByte() == 0) {
        u.me.taskDaily.reset();
        return;
    }
    auto daily = std::make_shared<TaskDaily>();
    daily->name = u.in.ReadUTF();
    daily->description = u.in.ReadUTF();
    daily->maxParam = u.in.ReadInt();
    daily->param = u.in.ReadInt();
    u.me.taskDaily = std::move(daily);
}

void Achievements(Update& u) {
    std::vector<std::shared_ptr<CmdAchievement>> rows;
    panel_msg::ReadList(
        [&] {
            for (int n = u.in.ReadSByte(), i = 0; i < n; ++i) {
                auto row = MakeRow<CmdAchievement>(u.panel, PanelAction::AchievementRow, i);
                // Counts from 1, while the row's `_object` set by MakeRow counts from 0; the two
                // must not be mixed up.
                row->index = i + 1;
                row->name = u.in.ReadUTF();
                row->description = u.in.ReadUTF();
                row->diamond = u.in.ReadInt();
                row->maxParam = u.in.ReadInt();
                row->param = u.in.ReadInt();
                row->isReceive = u.in.ReadBool();
                rows.push_back(std::move(row));
            }
        },
        [&](Panel::Handed how) { u.panel.ShowAchievements(std::move(rows), how); });
}

void PointActivity(Update& u) { u.me.pointActivity = u.in.ReadShort(); }
void CountBarrack(Update& u) { u.me.countBarrack = u.in.ReadSByte(); }
// The shop points are handed to the panel, unlike the two counters above, which live on the
// character.
void PointShop(Update& u) { u.panel.SetPointShop(u.in.ReadInt()); }

// Skills at level 0 are passed over and keep their time.
void CoolDownsCleared(Update& u) {
    for (const auto& skill : u.me.skills)
        if (skill && skill->level > 0) skill->timeCanUse = 0;
}

// Hit points or mana set, the change shown over the own character.
void ShowChange(Update& u, int64_t& field, const std::shared_ptr<MyFont>& font) {
    // Taken before the read overwrites the field, which is a reference into the character. An
    // unchanged value shows nothing.
    const int64_t old = field;
    field = u.in.ReadLong();
    if (field == old) return;
    const bool rise = field > old;
    // The difference is made in 128 bits, as two far-apart 64-bit values can differ by more than
    // 64 bits hold. It is taken larger minus smaller, so the sign comes from `rise`: from 100 to
    // 70 shows "-30".
    const int64_t shown = Utils::Clamp64(rise ? static_cast<__int128>(field) - old : static_cast<__int128>(old) - field);
    FlyOver(u, font, (rise ? u"+" : u"-") + Utils::GetMoneys(shown), u.me.y - u.me.h);
}

void HpShown(Update& u) { ShowChange(u, u.me.hp, MyFont::text_fly_red); }
void MpShown(Update& u) { ShowChange(u, u.me.mp, MyFont::text_fly_blue); }

// Renews a running effect but never creates one; without a match the new time stays unread.
void EffectRenewed(Update& u) {
    const auto effect = OwnTimedEffect(u.me, u.in.ReadShort());
    if (!effect) return;
    effect->time = u.in.ReadLong();
    // The end is counted from the local clock now, not from the old end, so time left over from
    // before is not added. The 128-bit sum keeps a very long time from overflowing.
    effect->endTime = Utils::Clamp64(static_cast<__int128>(Utils::CurrentTimeMillis()) + effect->time);
}

void LightBag(Update& u) {
    // The flags are gathered first and handed over together, so a cut payload leaves the panel's
    // old marks. A count of zero or below hands over an empty list.
    std::vector<bool> flags;
    for (int n = u.in.ReadSByte(); n > 0; --n) flags.push_back(u.in.ReadBool());
    u.panel.SetLightBag(std::move(flags));
}

void CoolDownReductionAll(Update& u) {
    // Read once before the loop: the message holds a single value for all skills.
    const int value = u.in.ReadSByte();
    for (const auto& skill : u.me.skills)
        if (skill) skill->coolDownReduction = value;
}

void CoolDownReductionOf(Update& u) {
    const int templateId = u.in.ReadSByte();
    const int value = u.in.ReadSByte();
    // Goes through the whole list instead of stopping at the first match, and needs the template
    // test because a skill may lack one. TimeCanUseOf works the same way.
    for (const auto& skill : u.me.skills)
        if (skill && skill->template_ && skill->template_->id == templateId) skill->coolDownReduction = value;
}

void TimeCanUseOf(Update& u) {
    const int templateId = u.in.ReadSByte();
    const int64_t time = u.in.ReadLong();
    for (const auto& skill : u.me.skills)
        if (skill && skill->template_ && skill->template_->id == templateId) skill->timeCanUse = time;
}

// Stands after the readers because it takes their addresses. A new sub-command goes at the end
// with the next number, and the count in InOrder must be raised with it.
constexpr SubCommand kUpdates[] = {
    {1, "power", &Power},
    {2, "hit points and mana", &HpMp},
    {3, "charge end", &ChargeEnd},
    {4, "new task", &NewTask},
    {5, "task step done", &TaskStepDone},
    {6, "task progress", &TaskProgress},
    {7, "potential raised", &PotentialRaised},
    {8, "skills", &Skills},
    {9, "level up", &LevelUp},
    {10, "equipment", &Equipment},
    {11, "bag", &BagList},
    {12, "box", &BoxList},
    {13, "timed effect ended", &EffectEnded},
    {14, "key skill", &KeySkill},
    {15, "look", &Look},
    {16, "position", &Position},
    {17, "bag quantity", &BagQuantity},
    {18, "bag slot", &BagSlot},
    {19, "box quantity", &BoxQuantity},
    {20, "box slot", &BoxSlot},
    {21, "equipment slot", &EquipmentSlot},
    {22, "stats", &Stats},
    {23, "max damage", &MaxDamage},
    {24, "xu", &Xu},
    {25, "diamonds", &Diamond},
    {26, "bag move", &BagMove},
    {27, "friends", &Friends},
    {28, "enemies", &Enemies},
    {29, "timed effect started", &EffectStarted},
    {30, "revived", &Revived},
    {31, "team", &TeamUpdate},
    {32, "PK type", &TypePk},
    {33, "flag", &TypeFlag},
    {34, "PK points", &PointPk},
    {35, "travel destinations", &Destinations},
    {36, "auto-play permission", &AutoPlayAllowed},
    {37, "panel opened", &OpenPanel},
    {38, "box move", &BoxMove},
    {39, "potential reset", &PotentialReset},
    {40, "skill points reset", &SkillPointsReset},
    {41, "two gains", &TwoGains},
    {42, "bag grown", &BagGrown},
    {43, "box grown", &BoxGrown},
    {44, "daily task progress", &DailyProgress},
    {45, "daily task", &DailyTask},
    {46, "achievements", &Achievements},
    {47, "activity points", &PointActivity},
    {48, "barrack count", &CountBarrack},
    {49, "shop points", &PointShop},
    {50, "cool-downs cleared", &CoolDownsCleared},
    {51, "hit points shown", &HpShown},
    {52, "mana shown", &MpShown},
    {53, "timed effect renewed", &EffectRenewed},
    {54, "marked bag cells", &LightBag},
    {55, "cool-down reduction of every skill", &CoolDownReductionAll},
    {56, "cool-down reduction of a skill", &CoolDownReductionOf},
    {57, "skill ready time", &TimeCanUseOf},
};

// The table is indexed by sub-command: entry k is sub-command k + 1.
constexpr bool InOrder() {
    // Catches a swapped, doubled or skipped row at compile time. A missing last row would pass
    // this loop, which is why the size is compared as well.
    for (size_t k = 0; k < std::size(kUpdates); ++k)
        if (kUpdates[k].sub != static_cast<int>(k) + 1) return false;
    return std::size(kUpdates) == 57;
}
static_assert(InOrder(), "INFO_ME updates listed 1 to 57 in order");

}  // namespace

// Returns false for a number outside the table, with the message untouched, so the caller can tell
// "not known" from "failed". Failures leave as exceptions, either from the checks here or from the
// reader itself.
bool Controller::InfoMeUpdate(int sub, Message& msg) {
    if (sub < 1 || sub > static_cast<int>(std::size(kUpdates))) return false;
    // Sub-command 1 is entry 0; the range test above keeps the index inside the table.
    const SubCommand& entry = kUpdates[sub - 1];
    ScreenManager* manager = screenManager;
    // Checked before the Update is built, since its references are made by dereferencing these
    // pointers.
    if (!manager || !manager->gameScreen || !manager->panel || !msg.reader())
        throw std::runtime_error("INFO_ME update without its screens");
    if (!Player::me) throw std::runtime_error("INFO_ME update without an own character");
    Update update{*msg.reader(), *Player::me, *manager->gameScreen, *manager->panel};
    entry.apply(update);
    return true;
}

// Returns null outside 1 to 57, so the caller must test it. The names are string literals and stay
// valid for the whole run.
const char* Controller::InfoMeUpdateName(int sub) {
    if (sub < 1 || sub > static_cast<int>(std::size(kUpdates))) return nullptr;
    return kUpdates[sub - 1].name;
}
