#pragma once
// The per-connection key and its two cursors: every byte sent is XORed with key[curW] and every
// byte received with key[curR], each cursor advancing and wrapping on its own.
#include <cstdint>
#include <span>
#include <vector>

class SessionKey {
public:
    // Parses a key reply (a signed count n, then n bytes) and chains it: key[i] ^= key[i - 1].
    // Throws std::runtime_error for a count below 1 or a reply shorter than its count.
    static SessionKey FromReply(std::span<const int8_t> payload);
    explicit SessionKey(std::vector<int8_t> chainedKey);

    uint8_t ReadKey(uint8_t b);   // collector thread only
    uint8_t WriteKey(uint8_t b);  // sender thread only
    const std::vector<int8_t>& key() const { return key_; }

    int curR = 0;
    int curW = 0;

private:
    std::vector<int8_t> key_;
};
