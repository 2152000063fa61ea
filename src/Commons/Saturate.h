#pragma once
// Arithmetic on the server's 64-bit numbers that stops at the nearest end of the range instead
// of wrapping (sums and products of far-off values, then narrowed for painting or storing).
#include <algorithm>
#include <cstdint>
#include <limits>

namespace saturate {

// A 128-bit intermediate, held to the 64-bit range.
constexpr int64_t To64(__int128 value) {
    if (value > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// A 64-bit value, held to the range of int.
constexpr int ToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int64_t Add(int64_t a, int64_t b) { return To64(static_cast<__int128>(a) + b); }
constexpr int64_t Sub(int64_t a, int64_t b) { return To64(static_cast<__int128>(a) - b); }
// a × b / divisor without overflow in between; divisor must not be 0.
constexpr int64_t MulDiv(int64_t a, int64_t b, int64_t divisor) {
    return To64(static_cast<__int128>(a) * b / divisor);
}

}  // namespace saturate
