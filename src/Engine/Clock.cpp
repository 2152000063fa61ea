/*
 * Gives milliseconds from the system clock, or from a held value after Set or Advance, until
 * UseRealTime switches back.
 */
#include "Engine/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
std::atomic<bool> frozen{false};
std::atomic<int64_t> frozenAt{0};
}  // namespace

int64_t Clock::NowMillis() {
    if (frozen.load()) return frozenAt.load();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::Set(int64_t millis) {
    frozenAt = millis;
    frozen = true;
}

void Clock::Advance(int64_t millis) {
    // A running clock is first held at the present moment.
    if (!frozen.load()) Set(NowMillis());
    frozenAt += millis;
}

void Clock::UseRealTime() { frozen = false; }

}  // namespace engine
