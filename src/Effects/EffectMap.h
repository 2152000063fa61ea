#pragma once
// An animated decoration standing on the map: frames of server icons drawn bottom-centred.
#include <vector>

class EffectMap {
public:
    int x = 0;
    int y = 0;
    int index = 0;
    std::vector<int> icons;
};
