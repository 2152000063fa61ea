/*
 * Builds outgoing frames in one buffer and decodes the length of the server's long frames.
 */
#include "Networks/MessageFrame.h"

#include <stdexcept>
#include <string>

#include "Networks/SessionKey.h"

std::vector<uint8_t> MessageFrame::Encode(int8_t command, std::span<const int8_t> payload, SessionKey* key) {
    if (payload.size() > static_cast<size_t>(MAX_PAYLOAD))
        throw std::length_error("payload of " + std::to_string(payload.size()) + " bytes does not fit a frame");
    std::vector<uint8_t> frame;
    frame.reserve(3 + payload.size());
    size_t n = payload.size();
    frame.push_back(static_cast<uint8_t>(command));
    // High byte first: 300 bytes give 1, then 44.
    frame.push_back(static_cast<uint8_t>(n >> 8));
    frame.push_back(static_cast<uint8_t>(n & 0xFF));
    for (int8_t b : payload) frame.push_back(static_cast<uint8_t>(b));
    // Runs over the finished frame, so the command and length are mixed too, in wire order.
    if (key)
        for (auto& b : frame) b = key->WriteKey(b);
    return frame;
}

int MessageFrame::LongLength(uint8_t b0, uint8_t b1, uint8_t b2) {
    // Bytes 172, 129, 128 give 44 + 256 * 1 + 0 = 300.
    return (b0 ^ 128) + 256 * (b1 ^ 128) + 65536 * (b2 ^ 128);
}
