/*
 * Checks the conversion between UTF-16 and UTF-8 in both directions, first on sound text and then
 * on damaged input, where U+FFFD takes the place of the damaged part.
 */
#include <gtest/gtest.h>

#include "GraphicCustoms/Utf16.h"

namespace {

TEST(Utf16, ConvertsBothWays) {
    struct Case {
        std::u16string utf16;
        std::string utf8;
    } const cases[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"Tiếng Việt đủ dấu", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t \xC4\x91\xE1\xBB\xA7 d\xE1\xBA\xA5u"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16::ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(Utf16::FromUtf8(c.utf8), c.utf16);
    }
}

TEST(Utf16, DamagedInputBecomesReplacementCharacters) {
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, u'\xD800') + u"a"), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16::FromUtf8("\xFF" "a"), u"\uFFFDa");
    // The two bytes begin a three-byte character, and the cut sequence as a whole gives one
    // U+FFFD, not one per byte.
    EXPECT_EQ(Utf16::FromUtf8("\xE1\xBA"), u"\uFFFD");
    EXPECT_EQ(Utf16::FromUtf8("\xED\xA0\x80"), u"\uFFFD") << "an encoded surrogate";
}

}  // namespace
