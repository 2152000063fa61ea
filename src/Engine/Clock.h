#pragma once
// Wall-clock milliseconds since 1970 UTC, which tests can set and step.
#include <cstdint>

namespace engine {

class Clock {
public:
    static int64_t NowMillis();
    // Freeze the clock at a given time (tests); Advance moves a frozen clock.
    static void Set(int64_t millis);
    static void Advance(int64_t millis);
    // Back to the real clock.
    static void UseRealTime();
};

}  // namespace engine
