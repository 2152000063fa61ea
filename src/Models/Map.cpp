#include "Models/Map.h"

void Map::Init() {}
