/*
 * Unpacks the session key from a server reply, then XORs the traffic with it one byte at a time.
 * Reading and writing share the key bytes but keep separate cursors, so neither direction shifts
 * the other.
 */
#include "Networks/SessionKey.h"

#include <stdexcept>
#include <string>

#include "IOs/MyReader.h"

SessionKey SessionKey::FromReply(std::span<const int8_t> payload) {
    MyReader r(std::vector<int8_t>(payload.begin(), payload.end()));
    int n = r.ReadSByte();
    if (n < 1) throw std::runtime_error("key reply without key bytes (count " + std::to_string(n) + ")");
    std::vector<int8_t> key(static_cast<size_t>(n));
    r.Read(key);
    // Runs upward because each step needs the already chained byte before it: 5, 1, 2 becomes 5,
    // 4, 6.
    for (size_t i = 1; i < key.size(); ++i) key[i] = static_cast<int8_t>(key[i] ^ key[i - 1]);
    return SessionKey(std::move(key));
}

SessionKey::SessionKey(std::vector<int8_t> chainedKey) : key_(std::move(chainedKey)) {
    if (key_.empty()) throw std::runtime_error("empty session key");
}

uint8_t SessionKey::ReadKey(uint8_t b) {
    uint8_t out = b ^ static_cast<uint8_t>(key_[curR]);
    // Wraps at the end, so a three-byte key is used as 0, 1, 2, 0.
    if (++curR >= static_cast<int>(key_.size())) curR = 0;
    return out;
}

uint8_t SessionKey::WriteKey(uint8_t b) {
    uint8_t out = b ^ static_cast<uint8_t>(key_[curW]);
    if (++curW >= static_cast<int>(key_.size())) curW = 0;
    return out;
}
