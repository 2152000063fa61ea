#pragma once
// What a travel row reads of the map it leads to: the map's template answers it.
#include <string>

#include "Commands/Shown.h"

class MapTemplate;

class ShownMap {
public:
    virtual ~ShownMap() = default;
    virtual const std::u16string& ShownMapName() const = 0;
    virtual std::u16string ShownPlanetName() const = 0;
};
