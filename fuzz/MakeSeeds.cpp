// Writes the seed corpus of every fuzz target with the client's own writers: valid records,
// frames and pictures, small enough to keep in the repository.
//   fuzz_make_seeds <fuzz/corpus>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/PictureEncoder.h"
#include "Engine/Render.h"
#include "FuzzSupport.h"
#include "Records.h"
#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "Games/GameCanvas.h"
#include "Items/ItemManager.h"
#include "Skills/SkillManager.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "Networks/MessageFrame.h"
#include "Networks/SessionKey.h"

namespace {

namespace fs = std::filesystem;

fs::path gCorpus;

template <class Bytes>
void Seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    fs::create_directories(gCorpus / target);
    std::ofstream out(gCorpus / target / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<int8_t> Stored(const std::string& name) { return Rms::Load(name).value_or(std::vector<int8_t>{}); }

std::vector<int8_t> WithMode(int mode, std::vector<int8_t> rest) {
    rest.insert(rest.begin(), static_cast<int8_t>(mode));
    return rest;
}

template <class Bytes>
std::vector<int8_t> AsSigned(const Bytes& bytes) {
    return std::vector<int8_t>(bytes.begin(), bytes.end());
}

std::shared_ptr<engine::Texture> Picture(int w, int h) {
    auto t = engine::Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, 0x10203000u + static_cast<uint32_t>((x * 40 + y * 90) & 0xFF));
    return t;
}

// ----- MyReader: each step is an operation byte (low 4 bits) with its size (high 4 bits), then data.
void ReaderSeeds() {
    MyWriter w;
    w.writeByte(0x00); w.writeByte(-5);           // ReadSByte
    w.writeByte(0x01); w.writeByte(200);          // ReadUnsignedByte
    w.writeByte(0x02); w.WriteShort(-2);          // ReadShort
    w.writeByte(0x03); w.WriteShort(65534);       // ReadUnsignedShort
    w.writeByte(0x04); w.WriteInt(-123456789);    // ReadInt
    w.writeByte(0x05); w.WriteLong(1234567890123456789LL);  // ReadLong
    w.writeByte(0x06); w.writeByte(128);          // ReadBool
    w.writeByte(0x07); w.WriteUTF(u"Xin chào é");  // ReadUTF
    w.writeByte(0x38); w.writeByte(1); w.writeByte(2); w.writeByte(3);  // Read(array of 3)
    w.writeByte(0x49);                            // Read(array, 1, 3)
    w.writeByte(4); w.writeByte(5); w.writeByte(6);
    w.writeByte(0x2A); w.writeByte(7); w.writeByte(8);  // ReadFully(2)
    w.writeByte(0x0B);                            // Mark
    w.writeByte(0x02); w.WriteShort(7);
    w.writeByte(0x0C);                            // Reset
    w.writeByte(0x0D);                            // Available
    Seed("reader", "every-operation", w.GetData());

    MyWriter empty;
    empty.writeByte(0x07); empty.WriteUTF(u"");
    Seed("reader", "empty-string", empty.GetData());

    MyWriter eof;
    eof.writeByte(0x05); eof.WriteInt(1);  // a long with only four bytes left
    Seed("reader", "long-past-the-end", eof.GetData());
}

// ----- The session's receive path: the key reply, then frames mixed with the key.
std::vector<uint8_t> LongFrame(int8_t command, const std::vector<int8_t>& payload, SessionKey& key) {
    std::vector<uint8_t> frame;
    size_t n = payload.size();
    frame.push_back(static_cast<uint8_t>(command));
    frame.push_back(static_cast<uint8_t>((n & 0xFF) ^ 128));
    frame.push_back(static_cast<uint8_t>(((n >> 8) & 0xFF) ^ 128));
    frame.push_back(static_cast<uint8_t>(((n >> 16) & 0xFF) ^ 128));
    for (int8_t b : payload) frame.push_back(static_cast<uint8_t>(b));
    for (auto& b : frame) b = key.WriteKey(b);
    return frame;
}

void Append(std::vector<uint8_t>& stream, const std::vector<uint8_t>& frame) {
    stream.insert(stream.end(), frame.begin(), frame.end());
}

void SessionSeeds() {
    const std::vector<int8_t> keyBytes = {7, -13, 42, 99, -128, 5};
    MyWriter reply;
    reply.writeByte(static_cast<int>(keyBytes.size()));
    for (int8_t b : keyBytes) reply.writeByte(b);
    auto replyPayload = reply.GetData();
    auto keyReply = MessageFrame::Encode(MessageFrame::CONNECT_SERVER, replyPayload, nullptr);
    Seed("session_receive", "key-reply", keyReply);

    SessionKey key = SessionKey::FromReply(replyPayload);
    std::vector<uint8_t> stream = keyReply;
    MyWriter version;
    version.WriteUTF(u"0.7.8");
    Append(stream, LongFrame(MessageFrame::VERSION_SOURCE, version.GetData(), key));
    MyWriter data;
    data.writeByte(6);
    data.writeByte(3);
    data.WriteShort(1);
    data.WriteUTF(u"Cấp 1");
    Append(stream, MessageFrame::Encode(MessageFrame::UPDATE_DATA, data.GetData(), &key));
    Append(stream, MessageFrame::Encode(-29, {}, &key));  // a message without payload
    MyWriter chat;
    chat.WriteInt(77);
    chat.WriteUTF(u"chào bạn");
    Append(stream, MessageFrame::Encode(44, chat.GetData(), &key));
    Seed("session_receive", "key-then-frames", stream);

    std::vector<uint8_t> icon = keyReply;
    SessionKey iconKey = SessionKey::FromReply(replyPayload);
    MyWriter iconPayload;
    iconPayload.WriteInt(12);
    auto png = engine::PictureEncoder::EncodePng(*Picture(2, 2));
    iconPayload.WriteInt(static_cast<int>(png.size()));
    iconPayload.write(AsSigned(png));
    Append(icon, LongFrame(MessageFrame::ICON, iconPayload.GetData(), iconKey));
    Seed("session_receive", "key-then-icon", icon);

    MyWriter plain;
    plain.WriteUTF(u"before the key");
    Seed("session_receive", "frame-before-key", MessageFrame::Encode(-26, plain.GetData(), nullptr));
}

// ----- The server list body.
void ServerListSeeds() {
    MyWriter three;
    three.writeByte(3);
    const char16_t* names[] = {u"1 sao", u"2 sao", u"Vũ trụ"};
    for (int i = 0; i < 3; ++i) {
        three.WriteUTF(names[i]);
        three.WriteUTF(u"game" + std::u16string(1, static_cast<char16_t>(u'1' + i)) + u".example.org");
        three.WriteShort(1707 + i);
    }
    Seed("server_list", "three-servers", three.GetData());
    MyWriter none;
    none.writeByte(0);
    Seed("server_list", "no-servers", none.GetData());
}

// ----- Pictures.
void ImageSeeds() {
    Seed("image", "png-3x2", engine::PictureEncoder::EncodePng(*Picture(3, 2)));
    Seed("image", "png-1x1", engine::PictureEncoder::EncodePng(*Picture(1, 1)));
    Seed("image", "jpeg-8x8", engine::PictureEncoder::EncodeJpeg(*Picture(8, 8), 50));
}

// ----- The icon cache's stored form (mode byte 0) and icon bytes (mode byte 1).
void IconSeeds() {
    auto png = AsSigned(engine::PictureEncoder::EncodePng(*Picture(2, 3)));
    Rms::SaveIcon(7, 1234, png);
    Seed("icon_cache", "stored-icon", WithMode(0, Stored(Rms::IconRecordName(7, 1234))));
    Rms::SaveIcon(7, 1234, std::vector<int8_t>{});
    Seed("icon_cache", "stored-empty-icon", WithMode(0, Stored(Rms::IconRecordName(7, 1234))));
    Seed("icon_cache", "icon-bytes", WithMode(1, png));
}

// ----- The password record (mode byte 0) and typed passwords (mode byte 1).
void PasswordSeeds() {
    Rms::SaveString(Rms::PASSWORD_RECORD, u"mật khẩu 123");
    Seed("password", "sealed", WithMode(0, Stored(Rms::PASSWORD_RECORD)));
    Rms::SaveString(Rms::PASSWORD_RECORD, u"");
    Seed("password", "sealed-empty", WithMode(0, Stored(Rms::PASSWORD_RECORD)));
    std::string typed = "secret-Đồng";
    Seed("password", "typed", WithMode(1, std::vector<int8_t>(typed.begin(), typed.end())));
}

// ----- Data tables: each owner's own Save.
// A table seed must load back whole: a new owner reads the record alone.
void ExpectLoads(const std::string& record, int version, size_t entries) {
    const auto& table = fuzz::Record(record);
    table.load();
    fuzz::Check(table.version() == version && table.size() == entries, "seed of " + record + " does not load");
}

void LevelSeeds() {
    GameCanvas::versionLevel = 3;
    GameCanvas::levels = {{1, u"Tân thủ", 0}, {2, u"Tập sự", 2000}, {3, u"Chiến binh", 5000000000LL}};
    GameCanvas::SaveLevel();
    Seed("level", "three-levels", Stored("level"));
    ExpectLoads("level", 3, 3);
    GameCanvas::levels.clear();
    GameCanvas::SaveLevel();
    Seed("level", "empty", Stored("level"));
}

// The server's data-table message for table number n: the record's bytes after the number.
void MessageSeed(int number, const std::string& name, std::vector<int8_t> record) {
    Seed("table_message", name, WithMode(number, std::move(record)));
}

// Medals, mounts and bags come from the server with an 8-bit count where the record has 16 bits.
std::vector<int8_t> NarrowCount(std::vector<int8_t> record) {
    record.erase(record.begin() + 1);
    return record;
}

template <class T>
std::shared_ptr<T> Look(int id, std::vector<int> icons, int delay) {
    auto look = std::make_shared<T>();
    look->id = id;
    look->icons = std::move(icons);
    look->delay = delay;
    return look;
}

void EffectSeeds() {
    auto& m = EffectManager::instance();
    m.versionEffect = 4;
    auto ring = std::make_shared<EffectImage>(10, -3, 12, 80, std::vector<int>{501, 502, 503});
    auto spark = std::make_shared<EffectImage>(300, 0, 0, 120, std::vector<int>{});
    m.effectImages.Add(ring->id, ring);
    m.effectImages.Add(spark->id, spark);
    auto stun = std::make_shared<EffectTimeTemplate>();
    stun->id = 1;
    stun->iconId = 4100;
    stun->effectImage = ring;
    stun->isStun = true;
    auto blind = std::make_shared<EffectTimeTemplate>();
    blind->id = EffectTimeTemplate::ID_BLIND;
    blind->effectImage = spark;
    blind->isClearWhenDie = true;
    m.effectTemplates.Add(stun->id, stun);
    m.effectTemplates.Add(blind->id, blind);
    m.SaveEffect();
    Seed("effect", "two-sets-two-kinds", Stored("effect"));
    MessageSeed(3, "effects", Stored("effect"));
    ExpectLoads("effect", 4, 4);
}

void LookSeeds() {
    auto& m = FrameManager::instance();
    m.versionMedal = m.versionMount = m.versionFrame = m.versionBag = 9;

    auto medal = Look<Medal>(3, {7001, 7002}, 150);
    medal->dx = -2;
    medal->dy = -40;
    m.medals.Add(medal->id, medal);
    m.medals.Add(4, Look<Medal>(4, {}, 0));
    m.SaveMedal();
    Seed("medal", "two-medals", Stored("medal"));
    MessageSeed(5, "medals", NarrowCount(Stored("medal")));

    auto mount = Look<MountTemplate>(12, {8100, 8101, 8102}, 90);
    mount->dx = 5;
    mount->dy = 20;
    mount->layer = 1;
    m.mounts.Add(mount->id, mount);
    m.SaveMount();
    Seed("mount", "one-mount", Stored("mount"));
    MessageSeed(8, "mounts", NarrowCount(Stored("mount")));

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
    m.frames.Add(frame->id, frame);
    auto bare = std::make_shared<FrameTemplate>();
    bare->id = 7;
    m.frames.Add(bare->id, bare);
    m.SaveFrame();
    Seed("frame", "two-frames", Stored("frame"));
    MessageSeed(7, "frames", Stored("frame"));

    auto flying = Look<Bag>(20, {6100, 6101}, 100);
    flying->dxFly = 8;
    flying->dyFly = -12;
    flying->isFly = true;
    m.bags.Add(flying->id, flying);
    m.bags.Add(21, Look<Bag>(21, {6200}, 0));
    m.SaveBag();
    Seed("bag", "two-bags", Stored("bag"));
    MessageSeed(9, "bags", NarrowCount(Stored("bag")));
    ExpectLoads("medal", 9, 2);
    ExpectLoads("mount", 9, 1);
    ExpectLoads("frame", 9, 2);
    ExpectLoads("bag", 9, 2);
}

void SkillPaintSeeds() {
    auto& m = SkillManager::instance();
    m.versionSkillPaint = 7;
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
    effect->effectInfo = glow;
    effect->loop = -1;
    charge->effects.push_back(effect);
    auto shot = std::make_shared<SkillPaintInfo>();
    shot->timeOut = -1;
    shot->dart = dart;
    shot->action = {13, 14};
    paint->info = {charge, shot};
    m.paints.Add(paint->id, paint);
    m.SavePaint();
    Seed("skill_paint", "one-of-each", Stored(SkillManager::RECORD_NAME));
    MessageSeed(10, "skill-paints", Stored(SkillManager::RECORD_NAME));
    ExpectLoads("skill_paint", 7, 3);
}

void MonsterSeeds() {
    auto& m = MonsterManager::instance();
    m.versionMonster = 5;
    auto dart = std::make_shared<MonsterDartTemplate>();
    dart->id = 2;
    dart->isMeteorite = true;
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
    auto bird = std::make_shared<MonsterTemplate>();
    bird->id = 300;
    bird->name = u"Chim";
    bird->type = 2;
    bird->dart = dart;
    m.monsterTemplates.Add(bird->id, bird);
    m.SaveMonsterTemplate();
    Seed("monster", "two-monsters-one-dart", Stored(MonsterManager::RECORD_NAME));
    MessageSeed(4, "monsters", Stored(MonsterManager::RECORD_NAME));
    ExpectLoads("monster", 5, 3);
}

void ItemSeeds() {
    auto& m = ItemManager::instance();
    m.versionItemTemplate = 11;
    auto armour = std::make_shared<ItemTemplate>(
        ItemTemplate{0, u"Áo vải thô", 0, 1, u"Giáp cơ bản", 2100, true, 2, false, true, false});
    auto bean = std::make_shared<ItemTemplate>(
        ItemTemplate{595, u"Đậu thần", 6, -1, u"Hồi phục", 2200, false, 0, true, false, true});
    m.itemTemplates.Add(armour->id, armour);
    m.itemTemplates.Add(bean->id, bean);
    m.SaveItemTemplate();
    Seed("item_template", "two-items", Stored(ItemManager::ITEM_TEMPLATE_RECORD));
    MessageSeed(0, "item-templates", Stored(ItemManager::ITEM_TEMPLATE_RECORD));

    m.versionItemOptionTemplate = 12;
    m.itemOptionTemplates.Add(0, std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{0, u"Tấn công +#", 0}));
    m.itemOptionTemplates.Add(47, std::make_shared<ItemOptionTemplate>(ItemOptionTemplate{47, u"Giáp +#%", 2}));
    m.SaveItemOptionTemplate();
    Seed("item_option_template", "two-options", Stored(ItemManager::ITEM_OPTION_TEMPLATE_RECORD));
    MessageSeed(1, "item-option-templates", Stored(ItemManager::ITEM_OPTION_TEMPLATE_RECORD));
    ExpectLoads("item_template", 11, 2);
    ExpectLoads("item_option_template", 12, 2);
}

void NpcSeeds() {
    auto& m = NpcManager::instance();
    m.versionNpcTemplate = 3;
    m.npcTemplates.Add(5, std::make_shared<NpcTemplate>(NpcTemplate{5, u"Ông Gôhan", {7100, 7101}, 7102, 40, 70, 0, -3}));
    m.npcTemplates.Add(-2, std::make_shared<NpcTemplate>(NpcTemplate{-2, u"Bunma", {}, 7200, 30, 60, 2, 0}));
    m.SaveNpcTemplate();
    Seed("npc_template", "two-npcs", Stored(NpcManager::NPC_TEMPLATE_RECORD));
    MessageSeed(2, "npc-templates", Stored(NpcManager::NPC_TEMPLATE_RECORD));
    ExpectLoads("npc_template", 3, 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    gCorpus = argv[1];
    fuzz::Setup();
    ReaderSeeds();
    SessionSeeds();
    ServerListSeeds();
    ImageSeeds();
    IconSeeds();
    PasswordSeeds();
    LevelSeeds();
    EffectSeeds();
    LookSeeds();
    SkillPaintSeeds();
    MonsterSeeds();
    ItemSeeds();
    NpcSeeds();
    return 0;
}
