/*
 * Implements the toolbox on top of compile-time tables, one shared random generator and the
 * engine's clock and log. The sine table is the only one written out: cosine is its mirror image,
 * tangent is computed from both, and Angle finds a direction by searching the tangents through
 * atan. Distances go through the integer sqrt, and the short amount texts are put together by
 * ShortAmount. The generator is the state shared between calls, and random and SeedRandom both
 * hold its lock while they use it.
 */
#include "Commons/Utils.h"

#include <limits>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "Commons/Saturate.h"
#include "Engine/Clock.h"

namespace {

constexpr std::array<int16_t, 91> kSin = {
    0,    18,   36,   54,   71,   89,   107,  125,  143,  160,  178,  195,  213,  230,
    248,  265,  282,  299,  316,  333,  350,  367,  384,  400,  416,  433,  449,  465,
    481,  496,  512,  527,  543,  558,  573,  587,  602,  616,  630,  644,  658,  672,
    685,  698,  711,  724,  737,  749,  761,  773,  784,  796,  807,  818,  828,  839,
    849,  859,  868,  878,  887,  896,  904,  912,  920,  928,  935,  943,  949,  956,
    962,  968,  974,  979,  984,  989,  994,  998,  1002, 1005, 1008, 1011, 1014, 1016,
    1018, 1020, 1022, 1023, 1023, 1024, 1024};

constexpr std::array<int16_t, 91> MakeCos() {
    std::array<int16_t, 91> c{};
    // cos i = sin(90 - i), so cosine needs no numbers of its own.
    for (int i = 0; i <= 90; ++i) c[i] = kSin[90 - i];
    return c;
}

constexpr std::array<int16_t, 91> kCos = MakeCos();

constexpr std::array<int32_t, 91> MakeTan() {
    std::array<int32_t, 91> t{};
    for (int i = 0; i <= 90; ++i) {
        // The product is formed before the division, which drops the fraction: 45 degrees gives
        // 724 * 1024 / 724 = 1024. Only the cosine of 90 degrees is 0, and its maximum value ends
        // every search in atan.
        t[i] = kCos[i] == 0 ? std::numeric_limits<int32_t>::max() : (kSin[i] * 1024) / kCos[i];
    }
    return t;
}

constexpr std::array<int32_t, 91> kTan = MakeTan();

// Any angle to 0..359, so every argument reads a table row.
int NormaliseDegrees(int a) {
    // In C++ the remainder takes the sign of the dividend: -90 % 360 is -90, which the next line
    // turns into 270.
    const int r = a % 360;
    return r < 0 ? r + 360 : r;
}

// Widens char by char, so it is right for ASCII only; text with other characters needs
// Utf8::Decode.
std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::u16string Decimal(int64_t n) { return Ascii(std::to_string(n)); }

// q + optional decimals + mark, the shape shared by the short amount texts.
std::u16string ShortAmount(int64_t whole, const std::u16string& decimals, const std::u16string& mark) {
    std::u16string text = Decimal(whole);
    if (!decimals.empty()) text += u"," + decimals;
    return text + mark;
}

}  // namespace

const std::array<int16_t, 91> Utils::sinz = kSin;
const std::array<int16_t, 91> Utils::cosz = kCos;
const std::array<int32_t, 91> Utils::tanz = kTan;

int64_t Utils::CurrentTimeMillis() { return engine::Clock::NowMillis(); }

// The caller must hold GeneratorLock() for as long as it uses the reference, since a draw changes
// the generator's state.
std::mt19937& Utils::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::mutex& Utils::GeneratorLock() {
    static std::mutex lock;
    return lock;
}

int Utils::random(int start, int end) {
    if (end < start) {
        throw std::invalid_argument("Utils::random: end " + std::to_string(end) + " below start " +
                                    std::to_string(start));
    }
    std::lock_guard guard(GeneratorLock());
    // The distribution is built anew for each draw and carries nothing over, so after SeedRandom
    // the same calls give the same numbers.
    return std::uniform_int_distribution<int>(start, end)(Generator());
}

void Utils::SeedRandom(uint64_t seed) {
    std::lock_guard guard(GeneratorLock());
    Generator().seed(static_cast<std::mt19937::result_type>(seed));
}

// Folds the angle into the table's 0 to 90 degrees and sets the sign by quadrant: 200 gives
// -kSin[20] = -350.
int Utils::sin(int a) {
    const int i = NormaliseDegrees(a);
    if (i < 90) return kSin[i];
    if (i < 180) return kSin[180 - i];
    if (i < 270) return -kSin[i - 180];
    return -kSin[360 - i];
}

int Utils::cos(int a) {
    const int i = NormaliseDegrees(a);
    if (i < 90) return kCos[i];
    if (i < 180) return -kCos[180 - i];
    if (i < 270) return -kCos[i - 180];
    return kCos[360 - i];
}

// Corrects by one turn only: 725 becomes 365. Use it after small steps; sin and cos take any angle
// as it is.
int Utils::fixangle(int angle) {
    if (angle >= 360) return angle - 360;
    if (angle < 0) return angle + 360;
    return angle;
}

int Utils::atan(int a) {
    for (int k = 0; k <= 90; ++k) {
        // The tangents never fall as k grows, so the first match is the smallest. Values between
        // two rows go to the higher degree: 19 lies above the 18 of row 1 and gives 2. Zero and
        // negative values give 0.
        if (kTan[k] >= a) return k;
    }
    return 90;
}

int Utils::Angle(int dx, int dy) {
    if (dx == 0) return dy > 0 ? 90 : 270;
    // 64-bit so that long vectors cannot overflow the scaled tangent.
    int64_t a = static_cast<int64_t>(dy) * 1024 / dx;
    // atan covers one quadrant, so it gets the size alone and the signs of dx and dy then choose
    // the quadrant: (-3, 3) gives 1024, hence 45, and 180 - 45 = 135.
    if (a < 0) a = -a;
    // Held to the int range before narrowing, as a steep vector such as (1, 10000000) gives more
    // than an int can hold.
    const int b = atan(static_cast<int>(std::min<int64_t>(a, std::numeric_limits<int32_t>::max())));
    if (dx < 0) return dy >= 0 ? 180 - b : 180 + b;
    return dy >= 0 ? b : 360 - b;
}

int Utils::sqrt(int64_t a) {
    if (a <= 0) return 0;
    // (a + 1) / 2 and a / (2b), written so that no step can overflow.
    int64_t b = a / 2 + a % 2;
    int64_t r = 0;
    while (true) {
        // Each round takes the mean of b and a / b with both halves rounded down. For 100, b runs
        // 50, 26, 14, 10 and the result is 10; for 16 it runs 8, 5, 3 and the result is 3.
        r = a / b / 2 + b / 2;
        const int64_t diff = b > r ? b - r : r - b;
        // A difference of 1 must also end the loop, since rounding could keep r swinging between
        // two neighbours.
        if (diff <= 1 || r == 0) break;
        b = r;
    }
    return static_cast<int>(std::min<int64_t>(r, std::numeric_limits<int32_t>::max()));
}

int Utils::distance(int x1, int y1, int x2, int y2) {
    // Widened before subtracting, because the gap between two ints can exceed an int. It stays
    // below 2^32, so its square fits in 64 unsigned bits.
    const uint64_t dx = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(x1) - x2));
    const uint64_t dy = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(y1) - y2));
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    const uint64_t dx2 = dx * dx;
    const uint64_t dy2 = dy * dy;
    // Far-apart points saturate instead of overflowing.
    const uint64_t sum = (dx2 > limit || dy2 > limit - dx2) ? limit : dx2 + dy2;
    return sqrt(static_cast<int64_t>(sum));
}

std::u16string Utils::GetMoneys(int64_t m) {
    // A negative amount is its size with a minus sign, so no amount ever shows as an empty text.
    uint64_t rest = m < 0 ? 0 - static_cast<uint64_t>(m) : static_cast<uint64_t>(m);
    std::u16string text;
    while (rest >= 1000) {
        const std::string group = std::to_string(rest % 1000);
        // Inner groups are padded to three digits, so 1005 reads "1.005" and not "1.5".
        text = u"." + Ascii(std::string(3 - group.size(), '0') + group) + text;
        rest /= 1000;
    }
    return (m < 0 ? u"-" : u"") + Ascii(std::to_string(rest)) + text;
}

std::u16string Utils::FormatNumber(int64_t n) {
    // Negative amounts also leave here, so they are written out in full and never shortened.
    if (n < 1000) return GetMoneys(n);
    if (n < 1000000) return ShortAmount(n / 1000, u"", u"K");
    const bool billions = n >= 1000000000;
    const int64_t unit = billions ? 1000000000 : 1000000;
    const int64_t tenth = unit / 10;
    const int64_t rest = n % unit;
    // Digits are cut off, not rounded: 1,590,000 gives "1,5Tr", and 1,050,000 gives "1Tr" because
    // its rest is below one tenth.
    return ShortAmount(n / unit, rest >= tenth ? Decimal(rest / tenth) : u"", billions ? u"Tỉ" : u"Tr");
}

std::u16string Utils::NumberToString(int64_t n) {
    if (n < 1000) return Decimal(n);
    int64_t unit = 1000;
    std::u16string mark = u"K";
    if (n >= 1000000000) {
        unit = 1000000000;
        mark = u"Tỉ";
    } else if (n >= 1000000) {
        unit = 1000000;
        mark = u"Tr";
    }
    const int64_t q = n / unit;
    const int64_t r = n % unit;
    const int64_t t = unit / 10;
    const int64_t h = unit / 100;
    std::u16string decimals;
    if (r >= t) {
        const int64_t c = r / h;
        // c holds two decimals, and a closing zero is dropped: 12,340 gives "12,34K" while 12,500
        // gives "12,5K".
        decimals = c % 10 == 0 ? Decimal(r / t) : Decimal(c);
    } else if (r >= h) {
        // The zero keeps the hundredths in place: 1,050 gives "1,05K". A rest below one hundredth
        // shows no decimals.
        decimals = u"0" + Decimal(r / h);
    }
    return ShortAmount(q, decimals, mark);
}

std::vector<int8_t> Utils::Cast(std::span<const uint8_t> bytes) {
    std::vector<int8_t> out(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<int8_t>(bytes[i]);
    return out;
}

std::vector<uint8_t> Utils::Cast(std::span<const int8_t> bytes) {
    std::vector<uint8_t> out(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<uint8_t>(bytes[i]);
    return out;
}

std::vector<int8_t> Utils::convertToSbyteArray(std::span<const uint8_t> bytes) { return Cast(bytes); }

std::vector<uint8_t> Utils::convertToByteArray(std::span<const int8_t> bytes) { return Cast(bytes); }

std::u16string Utils::convertToCharArray(std::span<const int8_t> bytes) {
    std::u16string out(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<char16_t>(static_cast<int16_t>(bytes[i]));
    return out;
}

// The thread is detached, so nobody can wait for it or learn its result. Whatever the action
// captures by reference or pointer must outlive it.
void Utils::Run(std::function<void()> action) {
    std::thread([action = std::move(action)] {
        // A background task that fails ends, saying why.
        try {
            if (action) action();
        } catch (const std::exception& e) {
            // An exception that left the thread's function would end the whole program through
            // std::terminate.
            engine::Log::Error(std::string("background task failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("background task failed");
        }
    }).detach();
}

int64_t Utils::Clamp64(__int128 value) { return saturate::To64(value); }
