/*
 * Fills, saves, loads and resets the data tables through their owning managers, picked by table
 * number, and turns a saved record into the body a server would send. A number from 0 to 10
 * selects the same table in RecordName, Fill, Save, Load and ResetOwner, so the five lists must
 * stay in step. ServerBody chains the steps: fill under a temporary data folder, amend, save, read
 * the record back, reset the owner, convert. The managers and Rms::persistentDataPath are
 * process-wide, so filling, loading and resetting change what other code in the process sees.
 */
#include "TableFixtures.h"

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "IOs/Rms.h"
#include "Items/ItemManager.h"
#include "Models/LevelManager.h"
#include "Skills/SkillManager.h"

namespace tablefixtures {

namespace {

// Builds the part that medals, mounts and bags have in common. T needs id, icons and delay; the
// callers set the remaining fields, such as dx or dxFly, themselves.
template <class T>
std::shared_ptr<T> Look(int id, std::vector<int> icons, int delay) {
    auto look = std::make_shared<T>();
    look->id = id;
    look->icons = std::move(icons);
    look->delay = delay;
    return look;
}

// Each of the four flags has the opposite value in the second entry, id 595 does not fit in one
// byte, and -1 covers a negative field.
void FillItems(int version) {
    OrderedTable<ItemTemplate> t;
    t.Add(0, std::make_shared<ItemTemplate>(
                               ItemTemplate{0, u"Áo vải thô", 0, 1, u"Giáp cơ bản", 2100, true, 2, false, true, false}));
    t.Add(595, std::make_shared<ItemTemplate>(
                   ItemTemplate{595, u"Bánh bao", 6, -1, u"Hồi phục", 2200, false, 0, true, false, true}));
    ItemManager::instance().SetItemTemplates(version, std::move(t));
}

void FillItemOptions(int version) {
    OrderedTable<ItemOptionTemplate> t;
    t.Add(0, std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{0, u"Tấn công +#", 0}));
    t.Add(47, std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{47, u"Giáp +#%", 2}));
    ItemManager::instance().SetItemOptionTemplates(version, std::move(t));
}

// The second entry has a negative id and an empty icon list and follows a larger id, so a reader
// can rely neither on the sign, nor on a filled list, nor on ascending ids.
void FillNpcs(int version) {
    OrderedTable<NpcTemplate> t;
    t.Add(5, std::make_shared<NpcTemplate>(NpcTemplate{5, u"Ông Ba Làng", {7100, 7101}, 7102, 40, 70, 0, -3}));
    t.Add(-2, std::make_shared<NpcTemplate>(NpcTemplate{-2, u"Cô Lan", {}, 7200, 30, 60, 2, 0}));
    NpcManager::instance().SetNpcTemplates(version, std::move(t));
}

void FillEffects(int version) {
    EffectManager::Tables m;
    auto ring = std::make_shared<EffectImage>(10, -3, 12, 80, std::vector<int>{501, 502, 503});
    // An image without icons, under an id that needs more than one byte.
    auto spark = std::make_shared<EffectImage>(300, 0, 0, 120, std::vector<int>{});
    m.effectImages.Add(ring->id, ring);
    m.effectImages.Add(spark->id, spark);
    auto stun = std::make_shared<EffectTimeTemplate>();
    stun->id = 1;
    stun->iconId = 4100;
    // The templates point at the same objects that go into effectImages, so an image named by a
    // template is also in the bundle.
    stun->effectImage = ring;
    stun->isStun = true;
    auto blind = std::make_shared<EffectTimeTemplate>();
    blind->id = EffectTimeTemplate::ID_BLIND;
    blind->effectImage = spark;
    blind->isClearWhenDie = true;
    m.effectTemplates.Add(stun->id, stun);
    m.effectTemplates.Add(blind->id, blind);
    EffectManager::instance().SetEffects(version, std::move(m));
}

void FillMonsters(int version) {
    MonsterManager::Tables m;
    auto dart = std::make_shared<MonsterDartTemplate>();
    dart->id = 2;
    dart->isMeteorite = true;
    // The three lists have one, two and three icons, so parts read in the wrong order do not
    // compare equal.
    dart->light = DartTemplateInfo{{3100}, 0, -10, 40};
    dart->bullet = DartTemplateInfo{{3101, 3102}, 6, -20, 30};
    dart->explode = DartTemplateInfo{{3103, 3104, 3105}, 0, 0, 50};
    m.monsterDartTemplates.Add(dart->id, dart);
    auto wolf = std::make_shared<MonsterTemplate>();
    wolf->id = 1;
    wolf->name = u"Khủng long";
    wolf->rangeMove = 120;
    wolf->speed = 3;
    wolf->type = 1;
    wolf->iconsMove = {3000, 3001, 3002};
    wolf->iconInjure = 3003;
    wolf->iconAttack = 3004;
    wolf->dart = dart;
    wolf->w = 60;
    wolf->h = 45;
    wolf->dx = -4;
    wolf->dy = 2;
    m.monsterTemplates.Add(wolf->id, wolf);
    // Sets only id, name, type and dart; the other fields keep their defaults. Both monsters share
    // one dart object.
    auto bird = std::make_shared<MonsterTemplate>();
    bird->id = 300;
    bird->name = u"Chim";
    bird->type = 2;
    bird->dart = dart;
    m.monsterTemplates.Add(bird->id, bird);
    MonsterManager::instance().SetMonsterTemplates(version, std::move(m));
}

void FillMedals(int version) {
    OrderedTable<Medal> medals;
    auto medal = Look<Medal>(3, {7001, 7002}, 150);
    medal->dx = -2;
    medal->dy = -40;
    medals.Add(medal->id, medal);
    // The edge case beside medal 3: no icons and a delay of 0.
    medals.Add(4, Look<Medal>(4, {}, 0));
    FrameManager::instance().SetMedals(version, std::move(medals));
}

void FillLevels(int version) {
    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so the last level
    // survives only in a 64-bit field.
    LevelManager::instance().SetLevels(version, {{1, u"Tân thủ", 0}, {2, u"Tập sự", 2000}, {3, u"Chiến binh", 5000000000LL}});
}

void FillFrames(int version) {
    OrderedTable<FrameTemplate> frames;
    auto frame = std::make_shared<FrameTemplate>();
    frame->id = 500;
    frame->hpBar = 9000;
    frame->chat = 9001;
    frame->dead = {900, 901};
    frame->stand = {902, 903, 904};
    frame->run = {905, 906};
    frame->fly = 907;
    frame->jump = 908;
    frame->fall = 909;
    frame->injure = 910;
    frame->action = {{1, 911}, {2, 912}, {14, 913}};
    frame->dx = -10;
    frame->dy = 4;
    frame->width = 40;
    frame->height = 64;
    frames.Add(frame->id, frame);
    // A frame with nothing set but its id, added after the larger id 500.
    auto bare = std::make_shared<FrameTemplate>();
    bare->id = 7;
    frames.Add(bare->id, bare);
    FrameManager::instance().SetFrames(version, std::move(frames));
}

void FillMounts(int version) {
    OrderedTable<MountTemplate> mounts;
    auto mount = Look<MountTemplate>(12, {8100, 8101, 8102}, 90);
    mount->dx = 5;
    mount->dy = 20;
    mount->layer = 1;
    mounts.Add(mount->id, mount);
    FrameManager::instance().SetMounts(version, std::move(mounts));
}

void FillBags(int version) {
    OrderedTable<Bag> bags;
    auto flying = Look<Bag>(20, {6100, 6101}, 100);
    flying->dxFly = 8;
    flying->dyFly = -12;
    flying->isFly = true;
    bags.Add(flying->id, flying);
    bags.Add(21, Look<Bag>(21, {6200}, 0));
    FrameManager::instance().SetBags(version, std::move(bags));
}

void FillSkillPaints(int version) {
    SkillManager::Tables m;
    auto dart = std::make_shared<DartTemplate>();
    dart->id = 200;
    dart->isLine = true;
    dart->bullet = DartTemplateInfo{{2000, 2001, 2002}, 12, -30, 25};
    dart->explode = DartTemplateInfo{{4000}, 0, 0, 60};
    m.darts.Add(dart->id, dart);
    auto glow = std::make_shared<SkillEffectInfo>();
    glow->id = 40;
    glow->icons = {1040, 1041};
    glow->dx = -5;
    glow->dy = 7;
    m.effects.Add(glow->id, glow);
    auto paint = std::make_shared<SkillPaint>();
    paint->id = 36;
    paint->dxFly = 4;
    paint->dyFly = -9;
    auto charge = std::make_shared<SkillPaintInfo>();
    charge->timeOut = 500;
    charge->action = {11, 12};
    auto effect = std::make_shared<SkillEffect>();
    // The steps refer to the same objects that are added to the effects and darts tables, so the
    // paint's references resolve within this bundle.
    effect->effectInfo = glow;
    effect->loop = -1;
    charge->effects.push_back(effect);
    auto shot = std::make_shared<SkillPaintInfo>();
    shot->timeOut = -1;
    shot->dart = dart;
    shot->action = {13, 14};
    paint->info = {charge, shot};
    m.paints.Add(paint->id, paint);
    SkillManager::instance().SetPaints(version, std::move(m));
}

// Guards the array lookups of RecordName and Fill. It is also the default branch of the switches,
// where it throws, because 0 to 10 all have a case there.
void Check(int index) {
    if (index < 0 || index > 10) throw std::out_of_range("no data table " + std::to_string(index));
}

}  // namespace

std::string RecordName(int index) {
    // The position is the table number: names[7] is "frame".
    static const char* const names[] = {ItemManager::ITEM_TEMPLATE_RECORD,
                                        ItemManager::ITEM_OPTION_TEMPLATE_RECORD,
                                        NpcManager::NPC_TEMPLATE_RECORD,
                                        "effect",
                                        MonsterManager::RECORD_NAME,
                                        "medal",
                                        "level",
                                        "frame",
                                        "mount",
                                        "bag",
                                        SkillManager::RECORD_NAME};
    Check(index);
    return names[index];
}

void Fill(int index, int version) {
    using FillTable = void (*)(int);
    // In the same order as names: Fill(6, 7) calls FillLevels(7).
    static const FillTable fills[] = {FillItems,  FillItemOptions, FillNpcs,  FillEffects, FillMonsters,   FillMedals,
                                      FillLevels, FillFrames,      FillMounts, FillBags,   FillSkillPaints};
    Check(index);
    fills[index](version);
}

void Save(int index) {
    switch (index) {
        case 0: ItemManager::instance().SaveItemTemplate(); return;
        case 1: ItemManager::instance().SaveItemOptionTemplate(); return;
        case 2: NpcManager::instance().SaveNpcTemplate(); return;
        case 3: EffectManager::instance().SaveEffect(); return;
        case 4: MonsterManager::instance().SaveMonsterTemplate(); return;
        case 5: FrameManager::instance().SaveMedal(); return;
        case 6: LevelManager::instance().SaveLevel(); return;
        case 7: FrameManager::instance().SaveFrame(); return;
        case 8: FrameManager::instance().SaveMount(); return;
        case 9: FrameManager::instance().SaveBag(); return;
        case 10: SkillManager::instance().SavePaint(); return;
        default: Check(index);
    }
}

void Load(int index) {
    // Without the reset, entries still in memory could pass for loaded ones. It clears the owner's
    // other tables too: loading 5 also drops frames, mounts and bags.
    ResetOwner(index);
    switch (index) {
        case 0: ItemManager::instance().LoadItemTemplate(); return;
        case 1: ItemManager::instance().LoadItemOptionTemplate(); return;
        case 2: NpcManager::instance().Init(); return;
        case 3: EffectManager::instance().LoadEffect(); return;
        case 4: MonsterManager::instance().Init(); return;
        case 5: FrameManager::instance().LoadMedal(); return;
        case 6: LevelManager::instance().LoadLevel(); return;
        case 7: FrameManager::instance().LoadFrame(); return;
        case 8: FrameManager::instance().LoadMount(); return;
        case 9: FrameManager::instance().LoadBag(); return;
        case 10: SkillManager::instance().Init(); return;
        default: Check(index);
    }
}

std::vector<int8_t> RecordToBody(int index, std::vector<int8_t> record) {
    // Byte 0 is the version and bytes 1 and 2 are the count, high byte first, so dropping byte 1
    // leaves an 8-bit count: 7, 0, 2 becomes 7, 2. This holds while the count fits in 8 bits. A
    // record too short to hold a count is returned as it is.
    if ((index == 5 || index == 8 || index == 9) && record.size() >= 3) record.erase(record.begin() + 1);
    return record;
}

// Managers are reset whole, so 0 and 1 share a branch, as do 5, 7, 8 and 9.
void ResetOwner(int index) {
    switch (index) {
        case 0:
        case 1: ItemManager::ResetForTests(); return;
        case 2: NpcManager::ResetForTests(); return;
        case 3: EffectManager::ResetForTests(); return;
        case 4: MonsterManager::ResetForTests(); return;
        case 6: LevelManager::ResetForTests(); return;
        case 5:
        case 7:
        case 8:
        case 9: FrameManager::ResetForTests(); return;
        case 10: SkillManager::ResetForTests(); return;
        default: Check(index);
    }
}

std::vector<int8_t> ServerBody(int index, int version, const std::function<void()>& amend) {
    namespace fs = std::filesystem;
    std::random_device random;
    // The random number keeps test processes that run at the same time out of each other's folder.
    const fs::path scratch = fs::temp_directory_path() / ("may-table-" + std::to_string(random()));
    fs::create_directories(scratch);
    const std::string kept = Rms::persistentDataPath;
    Rms::persistentDataPath = scratch.string();
    Fill(index, version);
    if (amend) amend();
    // The fill has already saved the table; this second save brings in entries that amend changed
    // in place.
    Save(index);
    // Read while the path still points at the scratch folder, which is removed a few lines further
    // down.
    auto record = Rms::Load(RecordName(index));
    Rms::persistentDataPath = kept;
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    ResetOwner(index);
    // Checked after the clean-up, so that a missing record still leaves the path restored and the
    // owner empty.
    if (!record) throw std::runtime_error("table " + std::to_string(index) + " was not saved");
    return RecordToBody(index, std::move(*record));
}

}  // namespace tablefixtures
