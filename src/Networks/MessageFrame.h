#pragma once
// The frames on the wire. Client frames: command, 2-byte big-endian length, payload. The server's
// long frames (commands -127 and -22): command, 3 length bytes least significant first, each
// standing for (b XOR 128), payload. After the key exchange every byte is mixed with the key.
#include <cstdint>
#include <span>
#include <vector>

class SessionKey;

class MessageFrame {
public:
    static constexpr int MAX_PAYLOAD = 65535;
    // Long frames beyond this are taken as a broken connection, never allocated.
    static constexpr int MAX_LONG_PAYLOAD = 4 * 1024 * 1024;
    static constexpr int8_t CONNECT_SERVER = -128;
    static constexpr int8_t VERSION_SOURCE = -127;
    static constexpr int8_t ICON = -22;
    static constexpr int8_t UPDATE_DATA = -125;

    static bool IsLong(int8_t command) { return command == VERSION_SOURCE || command == ICON; }
    // The bytes of one client frame, mixed when key is given. Throws std::length_error when the
    // payload does not fit the 16-bit length.
    static std::vector<uint8_t> Encode(int8_t command, std::span<const int8_t> payload, SessionKey* key);
    // A long frame's length from its three unmixed length bytes.
    static int LongLength(uint8_t b0, uint8_t b1, uint8_t b2);
};
