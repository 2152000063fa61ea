/*
 * Pins the exact results of the Utils helpers, mostly through tables of inputs and expected values
 * that run up to the limits of the integer types. The byte-array tests feed one payload both to a
 * bare reader and to a message holding a reader, first with small fakes and then with MyReader and
 * Message. The random, clock and background-task tests touch state outside their own body, so they
 * seed it, restore it or wait for it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

#include "Commons/Utils.h"
#include "Engine/Clock.h"
#include "IOs/MyReader.h"
#include "Networks/Message.h"

namespace {

struct IntCase {
    int64_t in;
    const char16_t* text;
};

TEST(UtilsText, MoneyNumberAndShortTexts) {
    // Groups of three are counted from the right with the sign kept apart, so -999 gets no dot.
    // INT64_MIN is listed because its magnitude does not fit in int64_t and a plain negation would
    // overflow.
    const IntCase money[] = {{0, u"0"},           {999, u"999"},   {1000, u"1.000"}, {1234567, u"1.234.567"},
                             {1005, u"1.005"},    {1050, u"1.050"}, {-5, u"-5"},     {-999, u"-999"},
                             {-1000, u"-1.000"},  {-123456, u"-123.456"}, {1000000, u"1.000.000"},
                             {INT64_MAX, u"9.223.372.036.854.775.807"},
                             {INT64_MIN, u"-9.223.372.036.854.775.808"}};
    for (const auto& c : money) EXPECT_EQ(Utils::GetMoneys(c.in), c.text) << c.in;

    // Digits are cut, never rounded: 1999 gives 1K and 999999999 gives 999,9Tr. Thousands show no
    // decimal, larger units show one unless it is zero, and negative numbers are grouped in full
    // instead of shortened.
    const IntCase format[] = {{1500, u"1K"},        {1999, u"1K"},          {999999, u"999K"},
                              {1500000, u"1,5Tr"},  {1099999, u"1Tr"},      {999999999, u"999,9Tr"},
                              {2000000000, u"2Tỉ"}, {12345678901, u"12,3Tỉ"}, {999, u"999"},
                              {-5, u"-5"},          {-5000, u"-5.000"}};
    for (const auto& c : format) EXPECT_EQ(Utils::FormatNumber(c.in), c.text) << c.in;

    // Here up to two decimals are kept, also cut: 12005 is 12,00 and drops to 12K, while 12050
    // must keep its inner zero as 12,05K. Negative numbers come back plain, without grouping.
    const IntCase shortText[] = {{12340, u"12,34K"},    {12300, u"12,3K"},     {12050, u"12,05K"},
                                 {12005, u"12K"},       {1010, u"1,01K"},      {1500000, u"1,5Tr"},
                                 {1230000, u"1,23Tr"},  {1050000, u"1,05Tr"},  {1200000000, u"1,2Tỉ"},
                                 {999, u"999"},         {-5000, u"-5000"},     {1000, u"1K"},
                                 {999999, u"999,99K"},  {1009999, u"1Tr"}};
    for (const auto& c : shortText) EXPECT_EQ(Utils::NumberToString(c.in), c.text) << c.in;
}

struct AngleCase {
    int a;
    // Sine and cosine are integers scaled by 1024, so 1024 stands for 1.0 and 512 for one half.
    int sin;
    int cos;
};

TEST(UtilsTrig, SineAndCosineOfEveryAngleReadATableRow) {
    // Angles outside one turn must wrap, negative ones too: INT_MAX leaves 127 after whole turns,
    // and INT_MIN leaves -128, which is 232.
    const AngleCase cases[] = {
        {0, 0, 1024},      {30, 512, 887},     {90, 1024, 0},       {180, 0, -1024},   {270, -1024, 0},
        {-90, -1024, 0},   {360, 0, 1024},     {719, -18, 1024},    {720, 0, 1024},    {750, 512, 887},
        {-360, 0, 1024},   {-361, -18, 1024},  {-720, 0, 1024},     {3600030, 512, 887},
        {INT_MAX, 818, -616},  // 127 degrees
        {INT_MIN, -807, -630},  // 232 degrees
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::sin(c.a), c.sin) << c.a;
        EXPECT_EQ(Utils::cos(c.a), c.cos) << c.a;
    }
    // Symmetries over one whole turn, each quadrant from its own table row.
    for (int a = 0; a < 360; ++a) {
        EXPECT_EQ(Utils::sin(a), -Utils::sin(a + 180)) << a;
        EXPECT_EQ(Utils::cos(a), Utils::sin(a + 90)) << a;
        EXPECT_EQ(Utils::sin(a), Utils::sin(a - 360)) << a;
        EXPECT_EQ(Utils::sin(a), Utils::sin(a + 3600)) << a;
    }
}

TEST(UtilsTrig, TablesAtanFixangleAndAngle) {
    EXPECT_EQ(Utils::sinz[5], 89);
    EXPECT_EQ(Utils::sinz[88], 1023);
    EXPECT_EQ(Utils::sinz[89], 1024);
    EXPECT_EQ(Utils::cosz[0], 1024);
    EXPECT_EQ(Utils::tanz[89], 58254);
    // The last row holds the largest int, so any int input to atan finds a row that is not below
    // it.
    EXPECT_EQ(Utils::tanz[90], INT_MAX);

    // Input is a tangent scaled by 1024, and the result fits the first row at least as large:
    // 58254 matches row 89, 58255 passes it and gives 90. Negative input gives 0.
    const std::pair<int, int> atanCases[] = {{0, 0}, {1024, 45}, {58254, 89}, {58255, 90}, {INT_MAX, 90}, {-7, 0}};
    for (auto [in, out] : atanCases) EXPECT_EQ(Utils::atan(in), out) << in;

    const std::pair<int, int> fixCases[] = {{0, 0}, {359, 359}, {360, 0}, {-1, 359}, {-360, 0}, {400, 40}};
    for (auto [in, out] : fixCases) EXPECT_EQ(Utils::fixangle(in), out) << in;

    struct Dir {
        int dx, dy, angle;
    };
    // With dx at 0 the sign of dy decides, and a zero vector gives 270. Otherwise the quadrant
    // offsets the arctangent: (5, -1) has ratio 1024 / 5 = 204, which gives 12, and 360 - 12 =
    // 348. For (1000000, -1) the ratio cuts to 0, so the result is 360, not 0.
    const Dir dirs[] = {{0, 0, 270},  {0, 5, 90},     {0, -5, 270},  {5, 0, 0},   {-5, 0, 180},
                        {10, 10, 45}, {5, -1, 348},   {-10, 10, 135}, {-10, -10, 225}, {10, -10, 315},
                        {1000000, -1, 360}, {1000, -1, 359}, {1, INT_MAX, 90}, {-1, INT_MIN, 270}};
    for (const auto& d : dirs) EXPECT_EQ(Utils::Angle(d.dx, d.dy), d.angle) << d.dx << "," << d.dy;
}

TEST(UtilsRoots, SqrtAndDistance) {
    // Zero and negative input give 0. The root of INT64_MAX is about 3.04 billion, more than an
    // int holds, so the result stops at INT_MAX.
    const std::pair<int64_t, int> cases[] = {{1, 0},    {2, 1},    {10, 2},  {99, 9}, {100, 10},
                                             {2500, 49}, {0, 0},    {-4, 0},  {1000000, 1000},
                                             {INT_MAX, 46340}, {INT64_MAX, INT_MAX}};
    for (auto [in, out] : cases) EXPECT_EQ(Utils::sqrt(in), out) << in;

    EXPECT_EQ(Utils::distance(0, 0, 3, 4), 5);
    // The game's root of 2500 is 49, one short.
    EXPECT_EQ(Utils::distance(30, 40, 0, 0), 49);
    EXPECT_EQ(Utils::distance(-10, 7, -10, 7), 0);
    // Points at opposite ends of the int range give a large distance, not an overflow.
    EXPECT_GT(Utils::distance(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 2000000000);
}

TEST(UtilsRandom, BoundsAndEveryValue) {
    // Both bounds are inclusive. The fixed seed starts the draws from a known state before 400
    // rounds have to produce all four values.
    Utils::SeedRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(Utils::random(0, 0), 0);
        const int v = Utils::random(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_THROW(Utils::random(3, 2), std::invalid_argument);
}

TEST(UtilsClock, FollowsTheEngineClock) {
    engine::Clock::Set(1'700'000'000'123);
    EXPECT_EQ(Utils::CurrentTimeMillis(), 1'700'000'000'123);
    engine::Clock::Advance(5);
    EXPECT_EQ(Utils::CurrentTimeMillis(), 1'700'000'000'128);
    // The clock is shared by the whole process; left as set, it would give later tests this fixed
    // time.
    engine::Clock::UseRealTime();
}

TEST(UtilsBytes, CopiesKeepBitPatterns) {
    const std::vector<uint8_t> unsignedBytes = {0, 1, 127, 128, 255};
    const std::vector<int8_t> signedBytes = {0, 1, 127, -128, -1};
    EXPECT_EQ(Utils::Cast(std::span<const uint8_t>(unsignedBytes)), signedBytes);
    EXPECT_EQ(Utils::convertToSbyteArray(unsignedBytes), signedBytes);
    EXPECT_EQ(Utils::Cast(std::span<const int8_t>(signedBytes)), unsignedBytes);
    EXPECT_EQ(Utils::convertToByteArray(signedBytes), unsignedBytes);
    // Widening to 16 bits extends the sign, so -128 becomes 0xFF80 and not 0x0080.
    EXPECT_EQ(Utils::convertToCharArray(signedBytes), (std::u16string{0, 1, 127, 0xFF80, 0xFFFF}));
    EXPECT_TRUE(Utils::Cast(std::span<const int8_t>()).empty());
}

// A reader of the shape the byte-array function expects: big-endian int, single bytes, what is left.
class FakeReader {
public:
    explicit FakeReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    int ReadSByte() {
        if (pos_ >= bytes_.size()) throw std::out_of_range(" loi doc sbyte eof ");
        return static_cast<int8_t>(bytes_[pos_++]);
    }
    int ReadInt() {
        uint32_t v = 0;
        // The cast back to uint8_t drops the sign extension; without it a byte such as 0x80 would
        // set all higher bits of the result.
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(ReadSByte());
        return static_cast<int32_t>(v);
    }
    int Available() const { return static_cast<int>(bytes_.size() - pos_); }
    size_t position() const { return pos_; }

private:
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
};

struct FakeMessage {
    // Null unless a test fills it in, which is how a message without a reader is made.
    std::shared_ptr<FakeReader> dis;
};

TEST(UtilsBytes, ReadByteArrayChecksTheLengthAgainstWhatRemains) {
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        // An empty vector means a length of zero was read; nullopt means the read failed.
        std::optional<std::vector<int8_t>> expected;
    };
    const Case cases[] = {
        {"three bytes", {0, 0, 0, 3, 1, 0x80, 0xFF, 9}, std::vector<int8_t>{1, -128, -1}},
        {"empty array", {0, 0, 0, 0}, std::vector<int8_t>{}},
        {"one byte short", {0, 0, 0, 3, 1, 2}, std::nullopt},
        // A huge length from damaged data must fail before anything is allocated.
        {"huge length", {0x7F, 0xFF, 0xFF, 0xFF, 1, 2}, std::nullopt},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFE, 1, 2}, std::nullopt},
        {"length cut off", {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        FakeReader reader(c.data);
        EXPECT_EQ(Utils::readByteArray(reader), c.expected) << c.name;
        // The message gets a reader of its own, because the call above has already moved the first
        // one's position.
        FakeMessage message{std::make_shared<FakeReader>(c.data)};
        EXPECT_EQ(Utils::readByteArray(message), c.expected) << c.name;
    }
    FakeReader reader({0, 0, 0, 1, 42, 7});
    ASSERT_TRUE(Utils::readByteArray(reader).has_value());
    // Four length bytes and one data byte are consumed; the trailing 7 stays for the next read.
    EXPECT_EQ(reader.position(), 5u);

    FakeMessage noReader;
    EXPECT_EQ(Utils::readByteArray(noReader), std::nullopt);
}

TEST(UtilsBytes, ReadByteArrayServesTheRealReaderAndAReceivedMessage) {
    const std::vector<int8_t> good = {0, 0, 0, 2, 5, -6, 7};
    const std::vector<int8_t> damaged = {0x7F, -1, -1, -1, 5};
    MyReader reader(good);
    EXPECT_EQ(Utils::readByteArray(reader), (std::vector<int8_t>{5, -6}));
    EXPECT_EQ(reader.Available(), 1);
    MyReader damagedReader(damaged);
    EXPECT_EQ(Utils::readByteArray(damagedReader), std::nullopt);

    Message message(int8_t{-22}, good);
    EXPECT_EQ(Utils::readByteArray(message), (std::vector<int8_t>{5, -6}));
    Message damagedMessage(int8_t{-22}, damaged);
    EXPECT_EQ(Utils::readByteArray(damagedMessage), std::nullopt);
}

TEST(UtilsRun, RunsInTheBackgroundAndSurvivesAFailure) {
    // The task holds its own reference to the flag, so a late run still writes to live memory
    // after the test has returned.
    auto done = std::make_shared<std::atomic<int>>(0);
    // An exception that left a thread's function would end the whole process, so reaching the
    // later lines is part of the check.
    Utils::Run([] { throw std::runtime_error("task failed"); });
    Utils::Run([done] { *done = 1; });
    Utils::Run(nullptr);
    // Polls for at least two seconds in total before giving up, and stops as soon as the flag is
    // set.
    for (int i = 0; i < 1000 && done->load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(done->load(), 1);
}

}  // namespace
