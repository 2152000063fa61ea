#pragma once
// The tests' one way to build the current tile map in code, from text rows, top row first.
// Each character is one tile: '.' or '0' open, '#' solid (type 1), any other digit that type.
#include <string>
#include <vector>

namespace testmap {

// Sets the map's rows, columns, tiles and pixel size; all rows have the length of the first.
void Build(const std::vector<std::string>& rows);
// A map `columns` tiles wide and `rows` high whose rows from `floorRow` down are solid.
void BuildFloor(int columns, int rows, int floorRow);

}  // namespace testmap
