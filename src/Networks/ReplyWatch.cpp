#include "Networks/ReplyWatch.h"

#include <stdexcept>
#include <string>

ReplyWatch::Slot& ReplyWatch::At(int slot) {
    if (slot < 0 || slot >= SLOTS) throw std::out_of_range("no awaited reply " + std::to_string(slot));
    return slots_[static_cast<size_t>(slot)];
}

void ReplyWatch::Reset() {
    std::lock_guard guard(lock_);
    slots_ = {};
}

void ReplyWatch::Asked(int slot, int64_t now) {
    std::lock_guard guard(lock_);
    Slot& s = At(slot);
    ++s.asks;
    s.askedAt = now;
    s.waiting = true;
    s.failed = false;
}

void ReplyWatch::Answered(int slot) {
    std::lock_guard guard(lock_);
    Slot& s = At(slot);
    s.waiting = false;
    s.failed = false;
}

void ReplyWatch::Failed(int slot) {
    std::lock_guard guard(lock_);
    // A reply nobody waits for (one the server sends unasked, in the game) changes nothing here:
    // its table stays stale, and the next connection's version list asks for it.
    Slot& s = At(slot);
    if (s.waiting) s.failed = true;
}

ReplyWatch::Due ReplyWatch::Take(int64_t now, int64_t timeoutMs) const {
    std::lock_guard guard(lock_);
    Due due;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const Slot& s = slots_[static_cast<size_t>(slot)];
        if (!s.waiting || (!s.failed && now - s.askedAt <= timeoutMs)) continue;
        if (s.asks >= MAX_ASKS) due.giveUp = true;
        else due.askAgain.push_back(slot);
    }
    return due;
}

bool ReplyWatch::Waiting() const {
    std::lock_guard guard(lock_);
    for (const Slot& s : slots_)
        if (s.waiting) return true;
    return false;
}
