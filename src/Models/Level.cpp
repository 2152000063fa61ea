/*
 * Turns level rows into an array of starting powers, then uses that array to find a power's level
 * and its progress toward the next. OfPower and PercentToNext rely on index k being level k, which
 * Thresholds establishes.
 */
#include "Models/Level.h"

#include <cmath>
#include <cstdio>

#include "Commons/Utf8.h"

namespace {

// "0.##": at most two decimals, rounded half away from zero, no trailing zeros.
std::u16string FormatPercent(double p) {
    // Works in whole hundredths: 12.5 becomes 1250, split into 12 and 50, and the trailing zero is
    // dropped to give "12.5". For 5.05 the padding keeps the zero in "05".
    const double scaled = std::round(p * 100.0);
    const bool negative = scaled < 0;
    const long long hundredths = static_cast<long long>(std::fabs(scaled));
    std::string text = std::to_string(hundredths / 100);
    const long long frac = hundredths % 100;
    if (frac != 0) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02lld", frac);
        std::string digits = buf;
        if (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    // The sign is added last because the whole part of -0.5 is 0 and would lose it.
    if (negative && hundredths != 0) text = "-" + text;
    return Utf8::Decode(text);
}

}  // namespace

std::vector<int64_t> Level::Thresholds(const std::vector<Level>& levels) {
    std::vector<int64_t> powers(levels.size(), 0);
    std::vector<bool> seen(levels.size(), false);
    for (const Level& level : levels) {
        // As many distinct in-range ids as there are slots means that no slot is left unfilled.
        if (level.id < 0 || static_cast<size_t>(level.id) >= levels.size() || seen[static_cast<size_t>(level.id)])
            return {};
        seen[static_cast<size_t>(level.id)] = true;
        powers[static_cast<size_t>(level.id)] = level.power;
    }
    return powers;
}

int Level::OfPower(const std::vector<int64_t>& thresholds, int64_t power) {
    const int count = static_cast<int>(thresholds.size());
    for (int k = 0; k < count; ++k) {
        // With thresholds 0, 100, 300, a power of 150 passes k = 0 and stops at k = 1; 300 or more
        // gives 2.
        if (power < thresholds[static_cast<size_t>(k)]) continue;
        if (k < count - 1 && power < thresholds[static_cast<size_t>(k) + 1]) return k;
        if (k == count - 1) return k;
    }
    return 0;
}

std::u16string Level::PercentToNext(const std::vector<int64_t>& thresholds, int level, int64_t power) {
    const int count = static_cast<int>(thresholds.size());
    if (level >= count - 1 || level < 0) return u"0.00";
    // Differences of server numbers are taken in 128 bits: 64-bit ones may overflow.
    const __int128 from = thresholds[static_cast<size_t>(level)];
    const __int128 span = thresholds[static_cast<size_t>(level) + 1] - from;
    if (span == 0) return u"0.00";
    // From 100 to 300, a power of 150 gives 50 * 100 / 200, shown as "25". The result is not
    // clamped to 0..100.
    const float p = static_cast<float>(power - from) * 100.0f / static_cast<float>(span);
    return FormatPercent(p);
}
