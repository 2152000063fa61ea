/*
 * Checks how typed keys become Vietnamese letters by passing text to Vietnamese::GetText and
 * comparing the result. The first test calls it after every key on its own last result, so each
 * conversion feeds the next; the others hand it a ready text.
 */
#include <gtest/gtest.h>

#include <string>

#include "InputCustoms/Vietnamese.h"

namespace {

// Types the keys one at a time, rewriting after each, as the text field does.
std::u16string Type(const std::u16string& keys) {
    std::u16string text;
    // The result replaces the text, so the next key meets the converted letter: "aas" goes through
    // "a" and "â" to "ấ", while "aaa" turns "â" back into "aa".
    for (char16_t key : keys) text = Vietnamese::GetText(text + key);
    return text;
}

TEST(VietnameseTest, KeySequencesGiveTheirVietnameseText) {
    // A tone key acts on the letter right before it: "toasn" gives "toán", but in "toans" the s
    // follows n and stays a letter.
    struct Case {
        std::u16string keys;
        std::u16string expected;
    } const cases[] = {
        {u"aa", u"â"},         {u"aas", u"ấ"},       {u"aaa", u"aa"},      {u"as", u"á"},
        {u"ass", u"as"},       {u"af", u"à"},        {u"ar", u"ả"},        {u"ax", u"ã"},
        {u"aj", u"ạ"},         {u"ee", u"ê"},        {u"eej", u"ệ"},       {u"oo", u"ô"},
        {u"oof", u"ồ"},        {u"aw", u"ă"},        {u"awx", u"ẵ"},       {u"awxx", u"ăx"},
        {u"ow", u"ơ"},         {u"owr", u"ở"},       {u"uw", u"ư"},        {u"uww", u"uu"},
        {u"uwj", u"ự"},        {u"dd", u"đ"},        {u"ddd", u"dd"},      {u"ys", u"ý"},
        {u"is", u"í"},         {u"toas", u"toá"},    {u"toasn", u"toán"},  {u"toans", u"toans"},
        {u"vieejt", u"việt"},  {u"nam", u"nam"},     {u"ddoong", u"đông"}, {u"x", u"x"},
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(Type(c.keys), c.expected) << std::string(c.keys.begin(), c.keys.end());
}

TEST(VietnameseTest, OnlyTheEndingIsLookedAtAndUpperCaseIsLeftAlone) {
    struct Case {
        std::u16string text;
        std::u16string expected;
    } const cases[] = {
        {u"a", u"a"},         {u"AA", u"AA"},       {u"As", u"As"},     {u"DD", u"DD"},
        {u"Ha", u"Ha"},       {u"HAa", u"HAa"},     {u"ẵx", u"ăx"},     {u"ưw", u"uu"},
        {u"xin chaof", u"xin chaò"},                {u"toan" u"s", u"toans"},
    };
    for (const Case& c : cases) EXPECT_EQ(Vietnamese::GetText(c.text), c.expected);
}

TEST(VietnameseTest, EveryToneOfEveryVowelIsUndoneByItsKey) {
    const std::u16string vowels = u"aăâeêioôơuưy";
    const std::u16string keys = u"sfrxj";
    for (char16_t v : vowels) {
        for (char16_t k : keys) {
            const std::u16string toned = Vietnamese::GetText(std::u16string{v, k});
            ASSERT_EQ(toned.size(), 1u);
            EXPECT_NE(toned[0], v);
            // The tone key typed again takes the tone off and stays as a letter: "á" and s give
            // "as".
            EXPECT_EQ(Vietnamese::GetText(toned + k), (std::u16string{v, k}));
        }
    }
}

}  // namespace
