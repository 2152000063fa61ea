// The remembered password. The first input byte chooses what the rest is:
//  even: the sealed record as a damaged disk may leave it; it reads as missing or as some text;
//  odd:  a password typed as UTF-8, stored sealed and read back unchanged, never stored readable.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "IOs/Rms.h"
#include "Commons/Utf8.h"

FUZZ_TARGET(password) {
    fuzz::Setup();
    if (size == 0) return 0;
    auto rest = fuzz::Signed(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        Rms::Save(Rms::PASSWORD_RECORD, rest);
        auto text = Rms::LoadString(Rms::PASSWORD_RECORD);
        fuzz::Check(!text || Utf8::EncodedLength(*text) <= rest.size(), "a password longer than its record");
    } else {
        std::u16string typed = Utf8::Decode(rest);
        Rms::SaveString(Rms::PASSWORD_RECORD, typed);
        auto text = Rms::LoadString(Rms::PASSWORD_RECORD);
        fuzz::Check(text.has_value() && *text == typed, "a stored password reads back differently");
        auto stored = Rms::Load(Rms::PASSWORD_RECORD);
        fuzz::Check(stored.has_value(), "the password record is missing");
        std::string plain = Utf8::Encode(typed);
        // Searched past the record's fixed three-byte tag ("PW", 1): a password that begins like
        // the tag is not one stored readable.
        if (plain.size() >= 4 && stored->size() >= 3) {
            const std::string sealed(stored->begin() + 3, stored->end());
            fuzz::Check(sealed.find(plain) == std::string::npos, "the password is stored readable");
        }
    }
    return 0;
}
