#pragma once
// The current map: tiles, walls, layers and waypoints.
class Map {
public:
    // Start-up loading of the map data.
    static void Init();
};
