// The character-details family: VIEW_PLAYER (another player's sheet, with that player's disciple
// and pet, opening the panel on them), DISCIPLE (the own disciple by sub-command) and PET (the own
// pet by sub-command). Every message is read whole before anything changes, so a short or damaged
// one fails inside the dispatcher's guard and leaves the world as it was.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Controllers/Controller.h"
#include "Entites/MonsterPet.h"
#include "Entites/Player.h"
#include "Frames/FrameManager.h"
#include "IOs/MyReader.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Items/ItemOption.h"
#include "Models/Clan.h"
#include "Networks/Message.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Skills/Skill.h"

namespace {

// The disciple marker of a viewed player who has none; any other value is the disciple's id.
constexpr int kNoDisciple = 1;
// The pet template id of a viewed player who has none.
constexpr int kNoPet = -1;
// The template id of an empty worn-item slot.
constexpr int kEmptySlot = -1;

// The fewest bytes one record of each list can take, for checking a count against what is left.
constexpr int kOptionBytes = 6;     // s id, i param
constexpr int kWornItemBytes = 2;   // s template id (an empty slot)
constexpr int kSkillBytes = 24;     // a skill record with every list empty

MyReader& In(Message& msg) {
    MyReader* in = msg.reader();
    if (!in) throw std::logic_error("message without a payload");
    return *in;
}

// A signed-byte count of records of at least recordBytes each; negative or more than the bytes
// left can hold fails the message.
int ReadCount(MyReader& in, int recordBytes, const char* what) {
    const int n = in.ReadSByte();
    if (n < 0 || static_cast<int64_t>(n) * recordBytes > in.Available())
        throw std::runtime_error(std::string(what) + ": count " + std::to_string(n) + " past the message");
    return n;
}

// b n × {s option template id, i param}; an unknown option id fails the message.
std::vector<ItemOption> ReadOptions(MyReader& in) {
    std::vector<ItemOption> options;
    for (int n = ReadCount(in, kOptionBytes, "options"); n > 0; --n) {
        const int id = in.ReadShort();
        const int param = in.ReadInt();
        options.emplace_back(ItemManager::instance().GetItemOptionTemplate(id), param);
    }
    return options;
}

// One worn-item slot: s template id (-1 an empty slot, nothing more), i quantity, the options.
std::shared_ptr<Item> ReadWornItem(MyReader& in, int slot) {
    const int templateId = in.ReadShort();
    if (templateId == kEmptySlot) return nullptr;
    auto item = std::make_shared<Item>();
    item->template_ = ItemManager::instance().GetItemTemplate(templateId);
    item->quantity = in.ReadInt();
    item->options = ReadOptions(in);
    item->indexUI = slot;
    return item;
}

// b n × worn item, each slot at its position in the list.
std::vector<std::shared_ptr<Item>> ReadWornItems(MyReader& in) {
    std::vector<std::shared_ptr<Item>> worn;
    const int n = ReadCount(in, kWornItemBytes, "worn items");
    for (int slot = 0; slot < n; ++slot) worn.push_back(ReadWornItem(in, slot));
    return worn;
}

// The six combat texts, shown as the server formats them.
void ReadCombatTexts(MyReader& in, Player& p) {
    p.dodge = in.ReadUTF();
    p.critical = in.ReadUTF();
    p.reduceDamage = in.ReadUTF();
    p.bloodsucking = in.ReadUTF();
    p.manaSucking = in.ReadUTF();
    p.strikeBack = in.ReadUTF();
}

// A character sheet from its name on (a viewed disciple's has no id of its own on the wire).
void ReadSheet(MyReader& in, Player& p) {
    p.name = in.ReadUTF();
    p.gender = in.ReadSByte();
    p.power = in.ReadLong();
    p.level = in.ReadShort();
    FrameManager& frames = FrameManager::instance();
    p.head = frames.GetFrame(in.ReadShort());
    p.body = frames.GetFrame(in.ReadShort());
    p.InitBody();
    p.maxHp = in.ReadLong();
    p.maxMp = in.ReadLong();
    p.hp = in.ReadLong();
    p.mp = in.ReadLong();
    p.speed = in.ReadSByte();
    p.pointPk = in.ReadSByte();
    p.pointActivity = in.ReadShort();
    p.countBarrack = in.ReadSByte();
    ReadCombatTexts(in, p);
    p.maxDamage = in.ReadLong();
    p.itemsBody = ReadWornItems(in);
    p.clan = std::make_shared<Clan>();
    p.clan->name = in.ReadUTF();
}

std::vector<std::shared_ptr<ItemOption>> SharedOptions(std::vector<ItemOption> options) {
    std::vector<std::shared_ptr<ItemOption>> shared;
    for (ItemOption& option : options) shared.push_back(std::make_shared<ItemOption>(std::move(option)));
    return shared;
}

// A viewed player's pet after its template id: options, worn items, stamina, hit points, damage
// and experience.
std::shared_ptr<MonsterPet> ReadViewedPet(MyReader& in, int templateId) {
    auto pet = std::make_shared<MonsterPet>(templateId);
    pet->options = SharedOptions(ReadOptions(in));
    pet->itemsBody = ReadWornItems(in);
    pet->maxStamina = in.ReadShort();
    pet->stamina = in.ReadShort();
    pet->maxHp = in.ReadLong();
    pet->hp = in.ReadLong();
    pet->damage = in.ReadLong();
    pet->exp = in.ReadInt();
    pet->maxExp = in.ReadInt();
    return pet;
}

Panel& ThePanel(ScreenManager* screenManager) {
    if (!screenManager || !screenManager->panel) throw std::logic_error("no panel");
    return *screenManager->panel;
}

// ---- DISCIPLE's sub-commands 1 to 9: each reads all of its fields, then applies them. ----

void DiscipleBase(MyReader& in, Player& d) {
    const int damage = in.ReadShort(), hp = in.ReadShort(), mp = in.ReadShort(), constitution = in.ReadShort();
    const int64_t upDamage = in.ReadLong(), upHp = in.ReadLong(), upMp = in.ReadLong(), upConstitution = in.ReadLong();
    d.baseDamage = damage;
    d.baseHp = hp;
    d.baseMp = mp;
    d.baseConstitution = constitution;
    d.potentialUpDamage = upDamage;
    d.potentialUpHp = upHp;
    d.potentialUpMp = upMp;
    d.potentialUpConstitution = upConstitution;
}

// The disciple's skills: the own skill record without its animation list.
void DiscipleSkills(MyReader& in, Player& d) {
    std::vector<std::shared_ptr<Skill>> skills;
    for (int n = ReadCount(in, kSkillBytes, "disciple skills"); n > 0; --n) skills.push_back(Skill::Read(in));
    d.skills = std::move(skills);
}

void DisciplePower(MyReader& in, Player& d) {
    const int64_t power = in.ReadLong(), potential = in.ReadLong();
    const int level = in.ReadShort();
    d.power = power;
    d.potential = potential;
    d.level = level;
}

void DiscipleCombat(MyReader& in, Player& d) {
    Player read;
    read.maxHp = in.ReadLong();
    read.maxMp = in.ReadLong();
    read.hp = in.ReadLong();
    read.mp = in.ReadLong();
    read.speed = in.ReadSByte();
    ReadCombatTexts(in, read);
    read.maxDamage = in.ReadLong();
    d.maxHp = read.maxHp;
    d.maxMp = read.maxMp;
    d.hp = read.hp;
    d.mp = read.mp;
    d.speed = read.speed;
    d.dodge = std::move(read.dodge);
    d.critical = std::move(read.critical);
    d.reduceDamage = std::move(read.reduceDamage);
    d.bloodsucking = std::move(read.bloodsucking);
    d.manaSucking = std::move(read.manaSucking);
    d.strikeBack = std::move(read.strikeBack);
    d.maxDamage = read.maxDamage;
}

void DiscipleWorn(MyReader& in, Player& d) { d.itemsBody = ReadWornItems(in); }

// The look: frames, mount, back item and medal (the body's size is left as it is).
void DiscipleLook(MyReader& in, Player& d) {
    const int head = in.ReadShort(), body = in.ReadShort(), mount = in.ReadShort(), bag = in.ReadShort();
    const int medal = in.ReadShort();
    FrameManager& frames = FrameManager::instance();
    d.head = frames.GetFrame(head);
    d.body = frames.GetFrame(body);
    d.mount = frames.GetMount(mount);
    d.bag = frames.GetBag(bag);
    d.medal = medal;
}

void DiscipleStatus(MyReader& in, Player& d) { d.statusDisciple = in.ReadUTF(); }

void DiscipleName(MyReader& in, Player& d) { d.name = in.ReadUTF(); }

// Stamina comes before its maximum here.
void DiscipleStamina(MyReader& in, Player& d) {
    const int stamina = in.ReadShort();
    const int maxStamina = in.ReadShort();
    d.stamina = stamina;
    d.maxStamina = maxStamina;
}

template <class Owner>
struct SubCommand {
    int sub;
    const char* name;
    void (*apply)(MyReader&, Owner&);
};

constexpr SubCommand<Player> kDiscipleSubs[] = {
    {1, "base stats", &DiscipleBase},   {2, "skills", &DiscipleSkills}, {3, "power", &DisciplePower},
    {4, "combat sheet", &DiscipleCombat}, {5, "worn items", &DiscipleWorn}, {6, "look", &DiscipleLook},
    {7, "status", &DiscipleStatus},     {8, "name", &DiscipleName},     {9, "stamina", &DiscipleStamina},
};

// ---- PET's sub-commands 1 to 4. ----

void PetWorn(MyReader& in, MonsterPet& p) { p.itemsBody = ReadWornItems(in); }

// The maximum comes first here, unlike the disciple's.
void PetStamina(MyReader& in, MonsterPet& p) {
    const int maxStamina = in.ReadShort();
    const int stamina = in.ReadShort();
    p.maxStamina = maxStamina;
    p.stamina = stamina;
}

void PetHp(MyReader& in, MonsterPet& p) {
    const int64_t maxHp = in.ReadLong(), hp = in.ReadLong(), damage = in.ReadLong();
    p.maxHp = maxHp;
    p.hp = hp;
    p.damage = damage;
}

void PetExp(MyReader& in, MonsterPet& p) {
    const int exp = in.ReadInt();
    const int maxExp = in.ReadInt();
    p.exp = exp;
    p.maxExp = maxExp;
}

constexpr SubCommand<MonsterPet> kPetSubs[] = {
    {1, "worn items", &PetWorn},
    {2, "stamina", &PetStamina},
    {3, "hit points", &PetHp},
    {4, "experience", &PetExp},
};

// Runs the entry of that sub-command on the owner; an unknown sub-command does nothing, and a known
// one without its owner fails the message.
template <class Owner, size_t N>
void ApplySub(const SubCommand<Owner> (&parts)[N], int sub, MyReader& in, const std::shared_ptr<Owner>& owner,
               const char* family) {
    for (const SubCommand<Owner>& entry : parts) {
        if (entry.sub != sub) continue;
        if (!owner)
            throw std::runtime_error(std::string(family) + " " + std::to_string(sub) + " (" + entry.name +
                                     ") without one");
        entry.apply(in, *owner);
        return;
    }
}

}  // namespace

void Controller::ViewPlayer(Message& msg) {
    MyReader& in = In(msg);
    auto player = std::make_shared<Player>();
    player->id = in.ReadInt();
    ReadSheet(in, *player);
    std::vector<std::shared_ptr<Player>> viewers{player};
    if (const int marker = in.ReadInt(); marker != kNoDisciple) {
        auto disciple = std::make_shared<Player>();
        disciple->id = marker;
        ReadSheet(in, *disciple);
        viewers.push_back(std::move(disciple));
    }
    std::shared_ptr<MonsterPet> pet;
    if (const int petTemplate = in.ReadShort(); petTemplate != kNoPet) pet = ReadViewedPet(in, petTemplate);

    Panel& panel = ThePanel(screenManager);
    panel.ShowViewPlayer(std::move(player), std::move(viewers), std::move(pet));
}

void Controller::Disciple(Message& msg) {
    MyReader& in = In(msg);
    const int sub = in.ReadSByte();
    if (sub != 0) return ApplySub(kDiscipleSubs, sub, in, Player::disciple, "DISCIPLE");
    if (!in.ReadBool()) {
        Player::disciple.reset();
        return;
    }
    auto disciple = std::make_shared<Player>();
    disciple->id = in.ReadInt();
    disciple->name = in.ReadUTF();
    disciple->gender = in.ReadSByte();
    Player::disciple = std::move(disciple);
}

void Controller::Pet(Message& msg) {
    MyReader& in = In(msg);
    const int sub = in.ReadSByte();
    if (sub != 0) return ApplySub(kPetSubs, sub, in, Player::pet, "PET");
    if (!in.ReadBool()) {
        Player::pet.reset();
        return;
    }
    const int templateId = in.ReadShort();
    const int id = in.ReadInt();
    std::vector<ItemOption> options = ReadOptions(in);
    auto pet = std::make_shared<MonsterPet>(templateId);
    pet->id = id;
    for (auto& option : SharedOptions(std::move(options))) pet->options.push_back(std::move(option));
    Player::pet = std::move(pet);
}
