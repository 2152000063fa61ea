#pragma once
// What the session's icon service needs of the graphics side: the image version naming the icon
// cache records, and the place that turns served icon bytes into images.
#include <cstdint>
#include <vector>

class IconStore {
public:
    virtual ~IconStore() = default;
    virtual int VersionImage() = 0;
    // Takes the bytes of an icon; false when data for the id is already there.
    virtual bool AddIconData(int iconId, std::vector<int8_t> bytes) = 0;
};
