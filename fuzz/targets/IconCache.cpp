// The icon cache's stored form. The first input byte chooses what the rest is:
//  even: a stored icon record as a damaged disk may leave it, read back by the icon service;
//  odd:  icon bytes as the server sends them, stored and read back unchanged.
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "IOs/Rms.h"

namespace {
constexpr int kVersion = 7;
constexpr int kIconId = 1234;
}  // namespace

FUZZ_TARGET(icon_cache) {
    fuzz::Setup();
    if (size == 0) return 0;
    auto rest = fuzz::Signed(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        Rms::Save(Rms::IconRecordName(kVersion, kIconId), rest);
        auto icon = Rms::LoadIcon(kVersion, kIconId);
        fuzz::Check(!icon || icon->size() <= rest.size(), "an icon larger than its record");
        // Under another image version the same record never reads.
        Rms::Save(Rms::IconRecordName(kVersion + 1, kIconId), rest);
        if (icon && !icon->empty())
            fuzz::Check(Rms::LoadIcon(kVersion + 1, kIconId) != icon, "an icon read under another image version");
    } else {
        Rms::SaveIcon(kVersion, kIconId, rest);
        auto icon = Rms::LoadIcon(kVersion, kIconId);
        fuzz::Check(icon.has_value() && *icon == rest, "a stored icon reads back differently");
    }
    return 0;
}
