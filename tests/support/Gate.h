#pragma once
// A gate at which one thread stops until the test lets it through, or until a time-out passes
// (so that a fault shows as a slow test, never as a hung one).
#include <chrono>
#include <condition_variable>
#include <mutex>

class Gate {
public:
    explicit Gate(std::chrono::milliseconds timeOut = std::chrono::seconds(3)) : timeOut_(timeOut) {}

    // The stopping thread: waits at the gate.
    void Hold() {
        std::unique_lock guard(mutex_);
        held_ = true;
        changed_.notify_all();
        changed_.wait_for(guard, timeOut_, [&] { return released_; });
    }
    // The test: true once a thread waits at the gate (within the time-out).
    bool WaitUntilHeld() {
        std::unique_lock guard(mutex_);
        return changed_.wait_for(guard, timeOut_, [&] { return held_; });
    }
    void Release() {
        std::lock_guard guard(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    const std::chrono::milliseconds timeOut_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
};
