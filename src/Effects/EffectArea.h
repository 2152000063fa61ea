#pragma once
// The current map's size in pixels as the effects over it see it. The map keeps its size here
// (`Map::width` and `Map::height` name these two), so that an effect knows when it has drifted
// off the map without reaching up for the map. Main thread only, as the map.
struct EffectArea {
    static inline int width = 0;
    static inline int height = 0;
};
