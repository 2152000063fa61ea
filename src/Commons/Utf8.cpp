/*
 * Converts by way of whole code points in both directions. Encode and EncodedLength both step
 * through the text with NextCodePoint, so the length counted is the length written, including
 * three bytes for each lone surrogate. Both Decode overloads share DecodeBytes, which checks every
 * sequence before AppendUtf16 stores it. Bad input is replaced, not reported, so a round trip of
 * malformed text does not give the original back.
 */
#include "Commons/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point from text at i (advancing i); lone surrogates give U+FFFD.
char32_t NextCodePoint(std::u16string_view text, size_t& i) {
    // The caller must make sure that i is below text.size(); there is no check here.
    char16_t unit = text[i++];
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
            char16_t low = text[i++];
            // Each half carries 10 bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
        }
        // Only the high half is consumed, so the unit after it is read on its own by the next
        // call.
        return kReplacement;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) return kReplacement;
    return unit;
}

size_t Utf8Length(char32_t cp) {
    if (cp < 0x80) return 1;
    if (cp < 0x800) return 2;
    if (cp < 0x10000) return 3;
    return 4;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(char16_t(cp));
    }
}

template <typename Byte>
std::u16string DecodeBytes(const Byte* data, size_t size) {
    std::u16string out;
    // Enough for any input, as no byte yields more than one unit: four bytes make at most a
    // surrogate pair.
    out.reserve(size);
    size_t i = 0;
    while (i < size) {
        uint8_t b0 = uint8_t(data[i]);
        if (b0 < 0x80) {
            out.push_back(char16_t(b0));
            ++i;
            continue;
        }
        size_t need;
        char32_t cp;
        uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2;
            cp = b0 & 0x0F;
            // A lower second byte would spell a value below 0x800, which belongs in two bytes.
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;  // no surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3;
            cp = b0 & 0x07;
            if (b0 == 0xF0) lo = 0x90;
            // Keeps the result at or below 0x10FFFF, the last code point.
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            out.push_back(char16_t(kReplacement));
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (size_t k = 0; k < need; ++k, ++j) {
            if (j >= size) {
                ok = false;
                break;
            }
            uint8_t b = uint8_t(data[j]);
            uint8_t min = k == 0 ? lo : 0x80;
            uint8_t max = k == 0 ? hi : 0xBF;
            if (b < min || b > max) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            out.push_back(char16_t(kReplacement));
            // j stands on the byte that did not fit, which is then read afresh: E2 82 41 gives one
            // U+FFFD and then "A".
            i = j;  // skip the valid prefix as one maximal subpart
            continue;
        }
        AppendUtf16(out, cp);
        i = j;
    }
    return out;
}

}  // namespace

std::string Utf8::Encode(std::u16string_view text) {
    std::string out;
    // Exact for ASCII; other text makes the string grow.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = NextCodePoint(text, i);
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

size_t Utf8::EncodedLength(std::u16string_view text) {
    size_t n = 0;
    size_t i = 0;
    while (i < text.size()) n += Utf8Length(NextCodePoint(text, i));
    return n;
}

std::u16string Utf8::Decode(std::string_view bytes) { return DecodeBytes(bytes.data(), bytes.size()); }

std::u16string Utf8::Decode(std::span<const int8_t> bytes) { return DecodeBytes(bytes.data(), bytes.size()); }
