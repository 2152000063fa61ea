#pragma once
// The requests a fresh connection must have answered before the login screen takes input: the
// version list of the data tables and each stale table. One request is asked at most three times
// on one connection: once, then again after its reply failed to read or did not come in time;
// after the third the connection is given up. The second collector reports the replies, the
// main thread's tick asks again and gives up. Every call takes one lock, alone.
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

class ReplyWatch {
public:
    // Slots 0 to 10 are the data tables by their index; this one is the version list.
    static constexpr int VERSION_LIST = 11;
    static constexpr int SLOTS = 12;
    // How many times one request is asked on one connection.
    static constexpr int MAX_ASKS = 3;

    // Forgets every request: a new road on a connection, or the end of one.
    void Reset();
    // The slot's request went out at `now` (milliseconds).
    void Asked(int slot, int64_t now);
    // Its reply read whole.
    void Answered(int slot);
    // Its reply did not read (counts only while the reply is awaited).
    void Failed(int slot);

    struct Due {
        std::vector<int> askAgain;  // slots to ask for again now
        bool giveUp = false;        // a slot failed or timed out with no ask left
    };
    // The slots whose reply failed, or did not come within timeoutMs of its asking.
    Due Take(int64_t now, int64_t timeoutMs) const;
    // Whether some reply is still awaited.
    bool Waiting() const;

private:
    struct Slot {
        int asks = 0;
        int64_t askedAt = 0;
        bool waiting = false;
        bool failed = false;
    };
    Slot& At(int slot);

    mutable std::mutex lock_;
    std::array<Slot, SLOTS> slots_{};
};
