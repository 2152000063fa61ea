#pragma once
// Turns real elapsed time, scaled by the time scale, into a count of fixed ticks that are due.
// A stall does not run a flood of ticks: at most maxTicksPerStep come due at once and the
// rest of the backlog is dropped.

namespace engine {

class TickAccumulator {
public:
    explicit TickAccumulator(double periodMillis = 20, int maxTicksPerStep = 5);
    // Adds elapsedMillis × timeScale to the backlog and returns how many ticks to run now.
    // A time scale of 0 (or less) adds nothing; negative or non-finite times add nothing.
    int Advance(double elapsedMillis, double timeScale);
    double PendingMillis() const { return pending_; }
    void Reset() { pending_ = 0; }

private:
    double period_;
    int maxTicks_;
    double pending_ = 0;
};

}  // namespace engine
