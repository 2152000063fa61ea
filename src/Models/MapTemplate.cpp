/*
 * Turns a map's raw fields into usable ones: the planet number into a shown name, and the tile
 * text into a grid.
 */
#include "Models/MapTemplate.h"

#include <stdexcept>
#include <string>

std::u16string MapTemplate::GetPlanetName() const {
    switch (planetId) {
        case 0: return u"Trái đất";
        case 1: return u"Velnari";
        case 2: return u"Kotran";
        default: return u"Kì bí";
    }
}

void MapTemplate::ParseTiles() {
    // Tested before the casts below, where a negative size would become a huge count.
    if (row < 1 || column < 1)
        throw std::invalid_argument("map grid " + std::to_string(row) + " x " + std::to_string(column));
    const size_t tiles = static_cast<size_t>(row) * static_cast<size_t>(column);
    if (data.size() < tiles)
        throw std::invalid_argument("tile text of " + std::to_string(data.size()) + " characters for " +
                                    std::to_string(tiles) + " tiles");
    for (size_t i = 0; i < tiles; ++i)
        if (data[i] < u'0' || data[i] > u'9') throw std::invalid_argument("tile text holds a non-digit");
    // With row 2, column 3 and data "012345" the grid becomes {0,1,2,0} and {3,4,5,0}.
    std::vector<std::vector<int>> grid(static_cast<size_t>(row), std::vector<int>(static_cast<size_t>(column) + 1, 0));
    size_t next = 0;
    for (auto& line : grid)
        for (int c = 0; c < column; ++c) line[static_cast<size_t>(c)] = data[next++] - u'0';
    // Replaced last, so a throw above leaves the earlier grid as it was.
    datas = std::move(grid);
}
