#pragma once
// UTF-16 text <-> UTF-8 bytes, the encoding of every string on the wire, in records and in the log.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class Utf8 {
public:
    // Lone surrogates become U+FFFD.
    static std::string Encode(std::u16string_view text);
    // Malformed sequences become U+FFFD, one per maximal invalid subsequence.
    static std::u16string Decode(std::string_view bytes);
    static std::u16string Decode(std::span<const int8_t> bytes);
    // Number of UTF-8 bytes Encode would produce.
    static size_t EncodedLength(std::u16string_view text);
};
