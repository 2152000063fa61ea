// Writes the seed corpus of every fuzz target with the client's own writers: valid records,
// frames and pictures, small enough to keep in the repository.
//   fuzz_make_seeds <fuzz/corpus>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Controllers/Controller.h"
#include "Engine/PictureEncoder.h"
#include "Engine/Render.h"
#include "FuzzSupport.h"
#include "Records.h"
#include "TableFixtures.h"
#include "WireBuilder.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "Models/LevelManager.h"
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
    const char16_t* names[] = {u"Sông Hồng", u"Sông Đà", u"Sao Mai"};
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

// ----- Data tables: each owner's own Save of the shared table fixtures.
// A table seed must load back whole: a new owner reads the record alone.
void ExpectLoads(const std::string& record, int version, size_t entries) {
    const auto& table = fuzz::Record(record);
    table.load();
    fuzz::Check(table.version() == version && table.size() == entries, "seed of " + record + " does not load");
}

// The fixture's table `index` under `version` as a record seed and, but for the levels (fuzzed
// through their record), as the server's data-table message: the table number, then the body.
void TableSeeds(int index, int version, const std::string& seed, const std::string& message, size_t entries) {
    tablefixtures::Fill(index, version);
    tablefixtures::Save(index);
    const std::string record = tablefixtures::RecordName(index);
    Seed(record, seed, Stored(record));
    if (!message.empty())
        Seed("table_message", message, WithMode(index, tablefixtures::RecordToBody(index, Stored(record))));
    ExpectLoads(record, version, entries);
}

void DataTableSeeds() {
    TableSeeds(6, 3, "three-levels", "", 3);
    LevelManager::instance().SetLevels(3, {});
    Seed("level", "empty", Stored("level"));
    TableSeeds(3, 4, "two-sets-two-kinds", "effects", 4);
    TableSeeds(5, 9, "two-medals", "medals", 2);
    TableSeeds(8, 9, "one-mount", "mounts", 1);
    TableSeeds(7, 9, "two-frames", "frames", 2);
    TableSeeds(9, 9, "two-bags", "bags", 2);
    TableSeeds(10, 7, "one-of-each", "skill-paints", 3);
    TableSeeds(4, 5, "two-monsters-one-dart", "monsters", 3);
    TableSeeds(0, 11, "two-items", "item-templates", 2);
    TableSeeds(1, 12, "two-options", "item-option-templates", 2);
    TableSeeds(2, 3, "two-npcs", "npc-templates", 2);
}


// The dispatcher's inputs: the route's index in the command table, then a payload. Every route
// gets a few generic payloads (each sub-command byte with the fields most messages start with);
// the own character's updates, the shop, trade and clan get whole messages as the tests build them.
void DispatchSeeds() {
    const auto routes = Controller::Routes();
    const auto indexOf = [&](int command) {
        for (size_t i = 0; i < routes.size(); ++i)
            if (routes[i].command == command) return static_cast<int>(i);
        std::fprintf(stderr, "no route for command %d\n", command);
        std::exit(1);
    };
    const auto seed = [&](int command, const std::string& name, const wire::Builder& payload) {
        Seed("dispatch", name, WithMode(indexOf(command), payload.Bytes()));
    };
    for (const auto& route : routes) {
        // Generic seeds go by command number, "cmd-121_0"; the whole messages below by their name.
        const std::string name = "cmd" + std::to_string(route.command);
        seed(route.command, name + "_empty", wire::Builder());
        for (int sub = 0; sub < 4; ++sub)
            seed(route.command, name + "_" + std::to_string(sub),
                 wire::Builder().b(sub).i(88).u(u"Tiến lên").l(5000).s(2).b(1));
    }
    for (int sub = 1; sub <= 57; ++sub)
        seed(-109, "INFO_ME_" + std::to_string(sub), wire::Builder().b(sub).b(1).i(5).s(595).l(77).u(u"Gió"));
    const auto shopItem = [](wire::Builder& b, int id, int templateId, bool market) {
        b.i(id).s(templateId).b(0).i(500).i(3).b(1).s(5).i(40);
        if (market) b.u(u"Gió").u(u"Còn 2 ngày").b(1);
    };
    wire::Builder shop;
    shop.b(0).b(2).u(u"Áo").s(2);
    shopItem(shop, 101, 1, false);
    shopItem(shop, 102, 2, false);
    shop.u(u"Quần").s(0);
    seed(-82, "SHOP_ordinary", shop);
    wire::Builder market;
    market.b(1).b(1).u(u"Đang bán").s(1);
    shopItem(market, 9, 3, true);
    seed(-82, "SHOP_market", market);
    seed(-55, "TRADE_invite", wire::Builder().b(1).i(88));
    seed(-55, "TRADE_item", wire::Builder().b(3).b(1).i(2));
    seed(-55, "TRADE_money", wire::Builder().b(5).l(5000));
    seed(-44, "CLAN_funds", wire::Builder().b(1).l(777));
    seed(-44, "CLAN_slogan", wire::Builder().b(3).u(u"Tiến lên"));
    seed(-43, "CLAN_JOIN", wire::Builder().i(88).i(4).u(u"Bão"));
    seed(-40, "UPDATE_INT", wire::Builder().i(90));
    seed(-39, "UPDATE_LONG", wire::Builder().l(45'000));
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
    DataTableSeeds();
    DispatchSeeds();
    return 0;
}
