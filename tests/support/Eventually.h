#pragma once
// Waits, polling, until a condition holds or the time runs out: how tests wait for another thread
// or process.
#include <chrono>
#include <thread>

template <class Pred>
bool Eventually(Pred done, int timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
