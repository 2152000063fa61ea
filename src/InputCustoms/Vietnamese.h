#pragma once
// Telex typing for the PC keyboard: rewrites the last two characters of a text into the
// Vietnamese letter or tone they stand for ("aa" → "â", "as" → "á", "dd" → "đ"), and back
// again when the same key is typed twice.
#include <string>

class Vietnamese {
public:
    // The text with its two-character ending replaced by the rule's result, or the text as it is.
    static std::u16string GetText(const std::u16string& text);
};
