/*
 * Turns text rows into the current tile map, held in Map's static fields; BuildFloor only writes
 * such rows and passes them to Build, so both take one path.
 */
#include "TileMap.h"

#include <stdexcept>

#include "Models/Map.h"

namespace testmap {

namespace {
int TileOf(char c) {
    if (c == '.') return 0;
    if (c == '#') return 1;
    // '7' - '0' is 7, so the digit is the tile type itself.
    if (c >= '0' && c <= '9') return c - '0';
    throw std::invalid_argument(std::string("unknown tile '") + c + "'");
}
}  // namespace

void Build(const std::vector<std::string>& rows) {
    Map::row = static_cast<int>(rows.size());
    Map::column = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    Map::width = Map::size * Map::column;
    Map::height = Map::size * Map::row;
    // One spare column on the right, as the map reader leaves it.
    Map::maps.assign(rows.size(), std::vector<int>(static_cast<size_t>(Map::column) + 1, 0));
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != rows[0].size()) throw std::invalid_argument("tile rows of different lengths");
        for (size_t c = 0; c < rows[r].size(); ++c) Map::maps[r][c] = TileOf(rows[r][c]);
    }
}

void BuildFloor(int columns, int rows, int floorRow) {
    std::vector<std::string> text;
    // BuildFloor(4, 3, 2) gives "....", "....", "####"; a floorRow of rows or more gives no floor.
    for (int r = 0; r < rows; ++r) text.emplace_back(static_cast<size_t>(columns), r >= floorRow ? '#' : '.');
    Build(text);
}

}  // namespace testmap
