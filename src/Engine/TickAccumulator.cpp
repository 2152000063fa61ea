#include "Engine/TickAccumulator.h"

#include <cmath>

namespace engine {

TickAccumulator::TickAccumulator(double periodMillis, int maxTicksPerStep)
    : period_(periodMillis > 0 ? periodMillis : 20), maxTicks_(maxTicksPerStep > 0 ? maxTicksPerStep : 1) {}

int TickAccumulator::Advance(double elapsedMillis, double timeScale) {
    if (!(timeScale > 0) || !(elapsedMillis > 0) || !std::isfinite(elapsedMillis) || !std::isfinite(timeScale)) {
        return 0;
    }
    pending_ += elapsedMillis * timeScale;
    const double due = std::floor(pending_ / period_);
    if (due > maxTicks_) {
        // Keep the phase of the clock but forget the backlog beyond the cap.
        pending_ = std::fmod(pending_, period_);
        return maxTicks_;
    }
    pending_ -= due * period_;
    return static_cast<int>(due);
}

}  // namespace engine
