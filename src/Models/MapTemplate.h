#pragma once
// One map as the server describes it: name, planet, tile grid, background layers and colours,
// and the picture of the whole map. Also the record of the panel's travel destinations, which
// fill only the name and the planet.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Commands/ShownMap.h"

class Image;

class MapTemplate : public ShownMap {
public:
    int id = 0;
    int type = 0;
    int planetId = 0;
    std::u16string name;
    int row = 0;
    int column = 0;
    // Tile text: row × column decimal digits, row by row from the top.
    std::u16string data;
    // The tiles parsed from data, [row][column + 1]; the extra last column is open.
    std::vector<std::vector<int>> datas;
    // The three background layer image ids, far to near.
    std::vector<int> imgsBgr;
    // Four colours (red, green, blue, 0..255): the sky, then the bands under layers 0 to 2.
    std::array<std::array<int, 3>, 4> colorsBgr{};
    std::shared_ptr<Image> imgBgr;
    int bgrId = 0;

    // "Trái đất", "Velnari", "Kotran" or "Kì bí".
    std::u16string GetPlanetName() const;
    // What a travel row reads.
    const std::u16string& ShownMapName() const override { return name; }
    std::u16string ShownPlanetName() const override { return GetPlanetName(); }
    // Fills datas from data; throws std::invalid_argument (nothing allocated) unless row and
    // column are at least 1 and data holds row × column decimal digits.
    void ParseTiles();
};
