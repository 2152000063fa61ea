/*
 * Sends UTF-16 texts through encoding and back, compares the predicted length with the bytes made,
 * and expects U+FFFD for malformed input.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Commons/Utf8.h"

namespace {

TEST(Utf8, RoundTripsAndReplacesBadInput) {
    const std::vector<std::u16string> texts = {u"", u"abc", u"Tiếng Việt có dấu", u"\U0001F600x"};
    for (const auto& t : texts) {
        EXPECT_EQ(Utf8::Decode(Utf8::Encode(t)), t);
        EXPECT_EQ(Utf8::EncodedLength(t), Utf8::Encode(t).size());
    }
    EXPECT_EQ(Utf8::Encode(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");  // lone surrogate
    EXPECT_EQ(Utf8::Decode(std::string_view("\xE1\xBB")), u"\uFFFD");            // cut sequence
    // Each of these three bytes is replaced on its own, whereas the cut sequence above gives one
    // U+FFFD for both bytes.
    EXPECT_EQ(Utf8::Decode(std::string_view("\xED\xA0\x80")), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
    EXPECT_EQ(Utf8::Decode(std::string_view("\xC0\xAF")), u"\uFFFD\uFFFD");       // overlong
}

}  // namespace
