/*
 * Compares the player's texts with independent spellings of them, with the settings some are built
 * from, and with each other. Expected texts pass through Utf8::Decode, so a failure can come from
 * the decoder as well as from the text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Commons/GameSettings.h"
#include "Commons/PlayerText.h"
#include "Commons/Utf8.h"

namespace {

TEST(PlayerText, TextsMatchTheirUtf8Forms) {
    // The bytes are written as escapes, so the expectation does not depend on how this source file
    // is encoded. Some literals are split before a letter c: a hex escape takes in every hex digit
    // that follows, so the c would otherwise become part of the number.
    const std::pair<const std::u16string*, const char*> cases[] = {
        {&PlayerText::NOT_ENOUGH_MP, "Kh\xC3\xB4ng \xC4\x91\xE1\xBB\xA7 KI \xC4\x91\xE1\xBB\x83 s\xE1\xBB\xAD d\xE1\xBB\xA5ng"},
        {&PlayerText::miss, "N\xC3\xA9"},
        {&PlayerText::CANCEL, "H\xE1\xBB\xA7y"},
        {&PlayerText::OK, "OK"},
        {&PlayerText::back, "<< Tr\xE1\xBB\x9F l\xE1\xBA\xA1i"},
        {&PlayerText::maychutathoacmatsong, "M\xC3\xA1y ch\xE1\xBB\xA7 t\xE1\xBA\xAFt ho\xE1\xBA\xB7" "c m\xE1\xBA\xA5t s\xC3\xB3ng"},
        {&PlayerText::register_, "\xC4\x90\xC4\x83ng k\xC3\xBD"},
        {&PlayerText::DIES[3], "H\xE1\xBB\x93i sinh (1KC)"},
        {&PlayerText::input_slogan[1], "kh\xE1\xBA\xA9u hi\xE1\xBB\x87u (50)"},
        {&PlayerText::plsCheckAcc,
         "Ki\xE1\xBB\x83m tra ch\xC3\xADnh x\xC3\xA1" "c \xC4\x91\xE1\xBB\x83 l\xE1\xBA\xA5y l\xE1\xBA\xA1i \xC4\x91\xC6\xB0\xE1\xBB\xA3" "c "
         "t\xC3\xA0i kho\xE1\xBA\xA3n n\xE1\xBA\xBFu sau n\xC3\xA0y qu\xC3\xAAn m\xE1\xBA\xADt kh\xE1\xBA\xA9u\n"},
    };
    for (const auto& [text, utf8] : cases) EXPECT_EQ(*text, Utf8::Decode(utf8)) << utf8;
    EXPECT_EQ(PlayerText::PLAYER_DEFAULT[1], u"Morvash");
}

TEST(PlayerText, AddressTextsEndWithTheirSettings) {
    const std::u16string link = Utf8::Decode(GameSettings::LinkPassword());
    // Must stop the test on failure: the subtraction below is unsigned and would wrap for a
    // shorter text, making substr throw.
    ASSERT_GE(PlayerText::goToWebForPassword.size(), link.size());
    EXPECT_EQ(PlayerText::goToWebForPassword.substr(PlayerText::goToWebForPassword.size() - link.size()), link);
    const std::u16string mail = Utf8::Decode(GameSettings::ExampleMailFirst()) + u" ho\u1EB7c " +
                                Utf8::Decode(GameSettings::ExampleMailSecond());
    // Searched for anywhere, since only the pair of addresses and the word joining them matter
    // here.
    EXPECT_NE(PlayerText::emailInvalid.find(mail), std::u16string::npos);
}

TEST(PlayerText, InputTitlesAreDistinct) {
    const std::array<std::u16string, 2>* inputs[] = {
        &PlayerText::input_pass_inventory, &PlayerText::input_point_skill,     &PlayerText::input_xu_clan,
        &PlayerText::input_diamond_clan,   &PlayerText::input_quantity_market, &PlayerText::input_money_market,
        &PlayerText::input_point_potential, &PlayerText::input_coin_trade,     &PlayerText::input_slogan,
        &PlayerText::input_notification,   &PlayerText::input_quantity_trade,  &PlayerText::input_send_kc,
        &PlayerText::input_add_friend,     &PlayerText::input_quantity_use};
    // A repeated title collapses in the set, so its size falls below the fourteen inputs.
    std::set<std::u16string> titles;
    for (const auto* input : inputs) {
        EXPECT_FALSE((*input)[0].empty());
        titles.insert((*input)[0]);
    }
    EXPECT_EQ(titles.size(), std::size(inputs));
}

}  // namespace
