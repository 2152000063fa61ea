/*
 * Rewrites the end of a typed text by one lookup: GetText takes the last two characters, finds
 * them in a rule table built on first use, and swaps in the result. A pair without a rule leaves
 * the text as it is, and only lower-case letters have rules.
 */
#include "InputCustoms/Vietnamese.h"

#include <cstdint>
#include <unordered_map>

namespace {

// The rule table, keyed by the two-character ending packed into 32 bits.
class Rules {
public:
    Rules() {
        // Base vowels and their tones: sắc (s), huyền (f), hỏi (r), ngã (x), nặng (j).
        static const char16_t vowels[12] = {u'a', u'ă', u'â', u'e', u'ê', u'i', u'o', u'ô', u'ơ', u'u', u'ư', u'y'};
        static const char16_t toned[12][5] = {
            {u'á', u'à', u'ả', u'ã', u'ạ'}, {u'ắ', u'ằ', u'ẳ', u'ẵ', u'ặ'}, {u'ấ', u'ầ', u'ẩ', u'ẫ', u'ậ'},
            {u'é', u'è', u'ẻ', u'ẽ', u'ẹ'}, {u'ế', u'ề', u'ể', u'ễ', u'ệ'}, {u'í', u'ì', u'ỉ', u'ĩ', u'ị'},
            {u'ó', u'ò', u'ỏ', u'õ', u'ọ'}, {u'ố', u'ồ', u'ổ', u'ỗ', u'ộ'}, {u'ớ', u'ờ', u'ở', u'ỡ', u'ợ'},
            {u'ú', u'ù', u'ủ', u'ũ', u'ụ'}, {u'ứ', u'ừ', u'ử', u'ữ', u'ự'}, {u'ý', u'ỳ', u'ỷ', u'ỹ', u'ỵ'}};
        static const char16_t keys[5] = {u's', u'f', u'r', u'x', u'j'};
        for (int v = 0; v < 12; ++v) {
            for (int k = 0; k < 5; ++k) {
                // A tone key must directly follow its vowel: "as" gives "á", while "ans" ends in
                // "ns" and stays.
                Add(vowels[v], keys[k], std::u16string(1, toned[v][k]));
                // The same tone key again restores the plain vowel and keeps the key: "ás" becomes
                // "as". A different tone key after a toned vowel has no rule, so "áf" stays.
                Add(toned[v][k], keys[k], std::u16string{vowels[v], keys[k]});
            }
        }
        // Letter changes and their undo.
        Add(u'a', u'a', u"â");
        // The result "aa" is itself a rule's ending, so a second GetText on it would give "â"
        // again. Call it once per typed key.
        Add(u'â', u'a', u"aa");
        Add(u'e', u'e', u"ê");
        Add(u'ê', u'e', u"ee");
        Add(u'o', u'o', u"ô");
        Add(u'ô', u'o', u"oo");
        Add(u'a', u'w', u"ă");
        Add(u'ă', u'w', u"aw");
        Add(u'o', u'w', u"ơ");
        Add(u'ơ', u'w', u"ow");
        Add(u'u', u'w', u"ư");
        Add(u'ư', u'w', u"uu");
        Add(u'd', u'd', u"đ");
        Add(u'đ', u'd', u"dd");
    }

    const std::u16string* Find(char16_t first, char16_t second) const {
        auto it = table_.find(Key(first, second));
        return it == table_.end() ? nullptr : &it->second;
    }

    size_t Size() const { return table_.size(); }

private:
    static uint32_t Key(char16_t first, char16_t second) {
        // The cast comes before the shift so that all 16 bits of the first character are kept: 'a'
        // and 's' pack to 0x00610073.
        return (static_cast<uint32_t>(first) << 16) | static_cast<uint32_t>(second);
    }
    void Add(char16_t first, char16_t second, std::u16string replacement) {
        table_.emplace(Key(first, second), std::move(replacement));
    }

    std::unordered_map<uint32_t, std::u16string> table_;
};

const Rules& TheRules() {
    static const Rules rules;
    return rules;
}

}  // namespace

std::u16string Vietnamese::GetText(const std::u16string& text) {
    if (text.size() < 2) return text;
    const size_t n = text.size();
    const std::u16string* replacement = TheRules().Find(text[n - 2], text[n - 1]);
    if (!replacement) return text;
    return text.substr(0, n - 2) + *replacement;
}
