/*
 * Checks the binary format that MyWriter and DataOutputStream produce and MyReader and
 * DataInputStream take apart. A table of cases compares written bytes with literal ones and feeds
 * those literals to a reader; further tests cover running out of bytes, bad strings, buffer growth
 * and array slices. The last tests load streams from packaged files, where a worker thread posts a
 * request and stays blocked until the main thread calls DataInputStream::update(). They change
 * GAME_RESOURCE_DIR for the whole process, so they put the old value back and reset
 * engine::Resources at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <stdexcept>
#include <string>
#include <vector>

#include "IOs/DataInputStream.h"
#include "IOs/DataOutputStream.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Engine/Resources.h"
#include "TestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Bytes = std::vector<int>;

std::vector<int8_t> ToSigned(const Bytes& bytes) {
    std::vector<int8_t> out;
    for (int b : bytes) out.push_back(static_cast<int8_t>(b));
    return out;
}

// The mask undoes the sign extension: int8_t -1 becomes 255, the way the expected bytes are
// written.
Bytes ToInts(const std::vector<int8_t>& bytes) {
    Bytes out;
    for (int8_t b : bytes) out.push_back(b & 0xFF);
    return out;
}

struct Case {
    const char* name;
    std::function<void(MyWriter&)> write;
    Bytes bytes;
    // Reads the value back and checks it; empty when the primitive has no matching read.
    std::function<void(MyReader&)> check;
};

const std::u16string kVietnamese = u"Không thể kết nối";

// Numbers go out high byte first, and values too wide lose their upper bits: 70000 is 0x11170,
// whose low 16 bits 0x1170 are the bytes 17 and 112, or 4464. WriteUTF puts a two-byte length in
// front that counts UTF-8 bytes, not characters: the Vietnamese text has 17 characters but 24
// bytes. writeString instead stores one byte per UTF-16 unit, so é is the single byte 0xE9 there.
// An absent array writes nothing even with a count of 2.
std::vector<Case> Cases() {
    return {
        {"sbyte -1", [](MyWriter& w) { w.writeSByte(int8_t(-1)); }, {255},
         [](MyReader& r) { EXPECT_EQ(r.ReadSByte(), -1); }},
        {"WriteSByte keeps low 8 bits", [](MyWriter& w) { w.WriteSByte(300); }, {44},
         [](MyReader& r) { EXPECT_EQ(r.ReadSByte(), 44); }},
        {"sbyte -128", [](MyWriter& w) { w.writeByte(-128); }, {128},
         [](MyReader& r) { EXPECT_EQ(r.ReadUnsignedByte(), 128); }},
        {"unsigned byte 255", [](MyWriter& w) { w.writeUnsignedByte(255); }, {255},
         [](MyReader& r) { EXPECT_EQ(r.ReadUnsignedByte(), 255); }},
        {"bool true", [](MyWriter& w) { w.writeBoolean(true); }, {1},
         [](MyReader& r) { EXPECT_TRUE(r.ReadBool()); }},
        {"bool false", [](MyWriter& w) { w.WriteBool(false); }, {0},
         [](MyReader& r) { EXPECT_FALSE(r.ReadBoolean()); }},
        {"short -2", [](MyWriter& w) { w.writeShort(-2); }, {255, 254},
         [](MyReader& r) { EXPECT_EQ(r.ReadShort(), -2); }},
        {"WriteShort keeps low 16 bits", [](MyWriter& w) { w.WriteShort(70000); }, {17, 112},
         [](MyReader& r) { EXPECT_EQ(r.ReadShort(), 4464); }},
        {"short min", [](MyWriter& w) { w.WriteShort(-32768); }, {128, 0},
         [](MyReader& r) { EXPECT_EQ(r.ReadShort(), -32768); }},
        {"unsigned short 65534", [](MyWriter& w) { w.writeUnsignedShort(65534); }, {255, 254},
         [](MyReader& r) { EXPECT_EQ(r.ReadUnsignedShort(), 65534); }},
        {"int", [](MyWriter& w) { w.WriteInt(0x01020304); }, {1, 2, 3, 4},
         [](MyReader& r) { EXPECT_EQ(r.ReadInt(), 0x01020304); }},
        {"int min", [](MyWriter& w) { w.WriteInt(INT32_MIN); }, {128, 0, 0, 0},
         [](MyReader& r) { EXPECT_EQ(r.ReadInt(), INT32_MIN); }},
        {"int -1", [](MyWriter& w) { w.WriteInt(-1); }, {255, 255, 255, 255},
         [](MyReader& r) { EXPECT_EQ(r.ReadInt(), -1); }},
        {"long", [](MyWriter& w) { w.WriteLong(0x0102030405060708LL); }, {1, 2, 3, 4, 5, 6, 7, 8},
         [](MyReader& r) { EXPECT_EQ(r.ReadLong(), 0x0102030405060708LL); }},
        {"long max", [](MyWriter& w) { w.WriteLong(INT64_MAX); }, {127, 255, 255, 255, 255, 255, 255, 255},
         [](MyReader& r) { EXPECT_EQ(r.ReadLong(), INT64_MAX); }},
        {"long min", [](MyWriter& w) { w.WriteLong(INT64_MIN); }, {128, 0, 0, 0, 0, 0, 0, 0},
         [](MyReader& r) { EXPECT_EQ(r.ReadLong(), INT64_MIN); }},
        {"empty string", [](MyWriter& w) { w.WriteUTF(u""); }, {0, 0},
         [](MyReader& r) { EXPECT_EQ(r.ReadUTF(), u""); }},
        {"string e acute", [](MyWriter& w) { w.WriteUTF(u"é"); }, {0, 2, 195, 169},
         [](MyReader& r) { EXPECT_EQ(r.ReadUTF(), u"é"); }},
        {"Vietnamese string", [](MyWriter& w) { w.WriteUTF(kVietnamese); },
         {0, 24, 'K', 'h', 0xC3, 0xB4, 'n', 'g', ' ', 't', 'h', 0xE1, 0xBB, 0x83, ' ', 'k', 0xE1, 0xBA, 0xBF, 't',
          ' ', 'n', 0xE1, 0xBB, 0x91, 'i'},
         [](MyReader& r) { EXPECT_EQ(r.ReadString(), kVietnamese); }},
        {"string outside the BMP", [](MyWriter& w) { w.WriteUTF(u"\U0001F600"); }, {0, 4, 0xF0, 0x9F, 0x98, 0x80},
         [](MyReader& r) { EXPECT_EQ(r.ReadStringUTF(), u"\U0001F600"); }},
        {"writeChar drops the high byte", [](MyWriter& w) { w.writeChar(u'\u1EA1'); }, {0, 0xA1}, nullptr},
        {"writeString one byte per unit", [](MyWriter& w) { w.writeString(u"aé"); }, {0, 2, 'a', 0xE9}, nullptr},
        {"byte array", [](MyWriter& w) { w.write(std::vector<int8_t>{1, -1, 0}); }, {1, 255, 0}, nullptr},
        {"array slice", [](MyWriter& w) { w.write(std::vector<int8_t>{1, 2, 3, 4}, 1, 2); }, {2, 3}, nullptr},
        {"slice with count 0", [](MyWriter& w) { w.write(std::vector<int8_t>{1, 2}, 0, 0); }, {}, nullptr},
        {"slice of an absent array", [](MyWriter& w) { w.write(std::span<const int8_t>(), 0, 2); }, {}, nullptr},
    };
}

TEST(ReaderWriter, PrimitivesAreByteExact) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        MyWriter w;
        c.write(w);
        EXPECT_EQ(ToInts(w.GetData()), c.bytes);
        if (c.check) {
            // The reader gets the literal bytes, not the writer's output, so an error made the
            // same way on both sides can't cancel out.
            MyReader r(ToSigned(c.bytes));
            c.check(r);
            EXPECT_EQ(r.Available(), 0);
        }
    }
}

// The byte is tested as a signed value: 128 is read as -128 and 255 as -1, and neither is above
// zero.
TEST(ReaderWriter, BooleanReadsOnlyPositiveBytesAsTrue) {
    const std::vector<std::pair<int, bool>> table = {{0, false}, {1, true}, {2, true}, {127, true},
                                                     {128, false}, {255, false}};
    for (auto [byte, expected] : table) {
        MyReader r(ToSigned({byte}));
        EXPECT_EQ(r.ReadBool(), expected) << byte;
    }
}

TEST(ReaderWriter, ReadsPastTheEndFail) {
    MyReader r(ToSigned({7}));
    EXPECT_EQ(r.ReadSByte(), 7);
    EXPECT_EQ(r.Read(), -1);  // the one read that never fails
    try {
        r.ReadSByte();
        FAIL() << "no failure";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), " loi doc sbyte eof ");
    }
    EXPECT_EQ(r.posRead, 1);

    MyReader shortInt(ToSigned({1, 2, 3}));
    EXPECT_THROW(shortInt.ReadInt(), std::out_of_range);
    MyReader shortLong(ToSigned({1}));
    EXPECT_THROW(shortLong.ReadLong(), std::out_of_range);
    MyReader shortShort(ToSigned({1}));
    EXPECT_THROW(shortShort.ReadShort(), std::out_of_range);
}

// The length is a signed 16-bit number, so FF FF means -1 and is refused.
TEST(ReaderWriter, BadStringsFail) {
    MyReader negative(ToSigned({0xFF, 0xFF, 'a'}));
    EXPECT_THROW(negative.ReadUTF(), std::out_of_range);
    MyReader truncated(ToSigned({0, 5, 'a', 'b'}));
    EXPECT_THROW(truncated.ReadUTF(), std::out_of_range);
    // A failed string isn't rolled back: the two length bytes and both letters are consumed when
    // it throws, so the reader can't simply retry.
    EXPECT_EQ(truncated.posRead, 4);
    // Malformed UTF-8 decodes to replacement characters, not a failure.
    MyReader malformed(ToSigned({0, 3, 'a', 0xC3, 'b'}));
    // 0xC3 opens a two-byte character, but b can't continue it, so only 0xC3 is replaced and b is
    // kept.
    EXPECT_EQ(malformed.ReadUTF(), u"a\uFFFDb");
}

// The limit of 32767 is the largest positive value of the signed length that ReadUTF reads, and it
// applies to the encoded size: 11000 characters of three bytes each are too long though their
// count is well below it.
TEST(ReaderWriter, OverlongStringIsRefused) {
    MyWriter w;
    EXPECT_NO_THROW(w.WriteUTF(std::u16string(32767, u'a')));
    EXPECT_THROW(w.WriteUTF(std::u16string(32768, u'a')), std::length_error);
    EXPECT_THROW(w.WriteUTF(std::u16string(11000, u'\u1EA1')), std::length_error);  // 33,000 UTF-8 bytes
}

// ReadFully and Read differ when bytes run short: ReadFully returns without filling anything or
// moving, so its caller has to notice, while Read throws.
TEST(ReaderWriter, ArrayReads) {
    MyReader r(ToSigned({1, 2, 3}));
    std::vector<int8_t> four(4, 9);
    r.ReadFully(four);  // too few left: untouched
    EXPECT_EQ(four, std::vector<int8_t>(4, 9));
    EXPECT_EQ(r.posRead, 0);
    std::vector<int8_t> two(2);
    r.ReadFully(two);
    EXPECT_EQ(two, (std::vector<int8_t>{1, 2}));
    std::vector<int8_t> more(2);
    EXPECT_THROW(r.Read(std::span<int8_t>(more)), std::out_of_range);  // a short payload fails
    EXPECT_EQ(r.Read(std::span<int8_t>()), 0);

    MyReader slice(ToSigned({5, 6}));
    std::vector<int8_t> target(4, 0);
    EXPECT_EQ(slice.Read(target, 1, 2), 2);
    EXPECT_EQ(target, (std::vector<int8_t>{0, 5, 6, 0}));
    EXPECT_EQ(slice.Read(target, 0, 0), 0);
    EXPECT_EQ(slice.Read(std::span<int8_t>(), 0, 2), 0);  // an absent array
    EXPECT_EQ(slice.posRead, 2);
    // Both limits are crossed: no input is left, and 3 + 2 = 5 passes the end of the four-element
    // target.
    EXPECT_THROW(slice.Read(target, 3, 2), std::out_of_range);

    MyReader marked(ToSigned({1, 2}));
    marked.Mark(0);
    marked.ReadSByte();
    marked.Reset();
    EXPECT_EQ(marked.ReadSByte(), 1);
}

// lenght is the size of the buffer, not of the data; GetData returns just the written part. When a
// write doesn't fit, the buffer grows by that write plus 1024: one byte past 2048 gives 2048 + 1 +
// 1024 = 3073.
TEST(ReaderWriter, WriterGrowth) {
    MyWriter empty;
    EXPECT_TRUE(empty.GetData().empty());
    EXPECT_EQ(empty.lenght, 2048);

    MyWriter w;
    for (int i = 0; i < 2049; ++i) w.writeByte(i);
    EXPECT_EQ(w.lenght, 3073);
    auto data = w.GetData();
    ASSERT_EQ(data.size(), 2049u);
    EXPECT_EQ(data[2048], static_cast<int8_t>(2048));

    MyWriter big;  // one value larger than the whole buffer
    big.write(std::vector<int8_t>(5000, 1));
    EXPECT_EQ(big.lenght, 2048 + 5000 + 1024);
    EXPECT_EQ(big.GetData().size(), 5000u);
}

TEST(ReaderWriter, Streams) {
    DataOutputStream out;
    out.writeByte(-3);
    out.writeBoolean(true);
    out.writeShort(-2);
    out.writeInt(123456);
    out.writeUTF(u"Đ");
    // The bytes carry no type marks, so the reads must follow the order of the writes.
    DataInputStream in(out.toByteArray());
    EXPECT_EQ(in.readByte(), -3);
    EXPECT_TRUE(in.readBoolean());
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readInt(), 123456);
    EXPECT_EQ(in.readUTF(), u"Đ");
    EXPECT_EQ(in.available(), 0);
    EXPECT_THROW(in.read(), std::out_of_range);  // fails at the end, unlike MyReader::Read()
    std::vector<int8_t> buf(2);
    EXPECT_THROW(in.read(buf, 0, 2), std::logic_error);
    EXPECT_EQ(DataInputStream::getResourceAsStream("no/such/file.bin"), nullptr);
}

TEST(ReaderWriter, StreamOverPackagedData) {
    testenv::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/data");
    // The length of 4 is given because the data starts with a zero byte, at which a plain literal
    // would end. The content is what WriteUTF makes of hi: length 2, then two letters.
    std::ofstream(dir.path() + "/data/table.bytes", std::ios::binary) << std::string("\x00\x02hi", 4);
    const char* old = std::getenv("GAME_RESOURCE_DIR");
    // The value is copied because setenv may invalidate the pointer from getenv; old itself is
    // later used only to tell whether the variable was set.
    std::string saved = old ? old : "";
    setenv("GAME_RESOURCE_DIR", dir.path().c_str(), 1);
    engine::Resources::Reset();
    auto stream = DataInputStream::getResourceAsStream("data/table");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->readUTF(), u"hi");
    EXPECT_EQ(DataInputStream::getResourceAsStream("../outside"), nullptr);
    // From a worker thread, carried out by the main thread's update.
    std::shared_ptr<DataInputStream> fromWorker;
    // The worker blocks inside this call until update() has run, so the join has to come after
    // update().
    std::thread worker([&] { fromWorker = DataInputStream::_getResourceAsStream("data/table"); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // update() serves a request that is already waiting; running it too early would leave the
    // worker blocked.
    while (!DataInputStream::HandOffWaiting() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    DataInputStream::update();
    worker.join();
    ASSERT_NE(fromWorker, nullptr);
    EXPECT_EQ(fromWorker->readUTF(), u"hi");
    if (old) setenv("GAME_RESOURCE_DIR", saved.c_str(), 1); else unsetenv("GAME_RESOURCE_DIR");
    engine::Resources::Reset();
}

// Several workers asking at once: each gets the stream of the file it named, none is lost to
// another's request, while the main thread serves one request per tick.
TEST(ReaderWriter, StreamHandOffGivesEachWorkerItsOwnFile) {
    testenv::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/data");
    constexpr int kWorkers = 4;
    for (int i = 0; i < kWorkers; ++i) {
        MyWriter w;
        // Each file holds its own index, so a worker handed the wrong stream reads a different
        // number.
        w.WriteInt(i);
        auto bytes = w.GetData();
        std::ofstream(dir.path() + "/data/part" + std::to_string(i) + ".bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const char* old = std::getenv("GAME_RESOURCE_DIR");
    std::string saved = old ? old : "";
    setenv("GAME_RESOURCE_DIR", dir.path().c_str(), 1);
    engine::Resources::Reset();
    std::vector<int> got(kWorkers, -1);
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i) {
        workers.emplace_back([&, i] {
            auto stream = DataInputStream::_getResourceAsStream("data/part" + std::to_string(i));
            // Each thread writes just its own element of got, so no lock is needed, and join comes
            // before the results are read.
            if (stream) got[i] = stream->readInt();
            finished.fetch_add(1);
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A single update() answers one request, so it is called repeatedly until all four workers
    // have finished.
    while (finished.load() < kWorkers && std::chrono::steady_clock::now() < deadline) {
        DataInputStream::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto& w : workers) w.join();
    for (int i = 0; i < kWorkers; ++i) EXPECT_EQ(got[i], i) << "worker " << i;
    // A missing file answers at once with no stream.
    std::shared_ptr<DataInputStream> missing = std::make_shared<DataInputStream>(std::vector<int8_t>{});
    std::thread asker([&] { missing = DataInputStream::_getResourceAsStream("data/none"); });
    while (!DataInputStream::HandOffWaiting() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    DataInputStream::update();
    asker.join();
    // missing starts with a real stream, so null here can only come from the worker's answer.
    EXPECT_EQ(missing, nullptr);
    if (old) setenv("GAME_RESOURCE_DIR", saved.c_str(), 1); else unsetenv("GAME_RESOURCE_DIR");
    engine::Resources::Reset();
}

}  // namespace
