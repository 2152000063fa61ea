#pragma once
// UTF-16 ↔ UTF-8 at the font boundary (the engine's fonts take UTF-8).
#include <string>

class Utf16 {
public:
    // Unpaired surrogates become U+FFFD.
    static std::string ToUtf8(const std::u16string& text);
    static std::u16string FromUtf8(const std::string& text);
};
