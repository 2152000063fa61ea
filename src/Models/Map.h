#pragma once
// The one current map: its identity, its tile grid of 72-pixel tiles, its exits and background,
// and the collision questions everything that moves asks. Static state only; main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render.h"

class EffectMap;
class Image;
class MapTemplate;
class MyGraphics;
class MyReader;
class Waypoint;

class Map {
public:
    static int mapId;
    static int type;
    static int planetId;
    static int areaId;
    // Tile side in pixels.
    static constexpr int size = 72;
    static int column;
    static int row;
    // Pixels: the tile size times the columns and rows (kept where the effects read it).
    static int& width;
    static int& height;
    // Tiles of the current map, [row][column + 1]; empty before the first map.
    static std::vector<std::vector<int>> maps;
    static std::vector<std::shared_ptr<Waypoint>> waypoints;
    static std::vector<std::shared_ptr<Image>> imgMaps;
    // The shadow drawn under entities.
    static std::shared_ptr<Image> bong;
    static std::u16string data;
    static std::u16string name;
    // Background layer images by image id; an image that failed to load is kept as null.
    static std::map<int, std::shared_ptr<Image>> imgBgrs;
    static std::shared_ptr<MapTemplate> template_;
    static int cmxMini;
    static int cmyMini;
    // Templates by map id received since the last login.
    static std::map<int, std::shared_ptr<MapTemplate>> mapTemplates;
    // Animated decor of the current map.
    static std::vector<std::shared_ptr<EffectMap>> backGrounds;
    static constexpr std::array<int, 4> SHOCK_X{9, -9, 9, -9};
    static constexpr std::array<int, 4> SHOCK_Y{9, -9, -9, 9};
    static int64_t updateTime;

    // Start-up: the shadow picture and an empty list of exits.
    static void Init();
    // The map part of the map information: the map id and, for a map not yet held, its template
    // (bgrId, name, row, column, tile text, three layer ids, twelve colour components). Makes it
    // the current map. A damaged template throws and nothing is stored or changed.
    static void LoadMap(MyReader& reader);
    // The exits of the map information: an 8-bit count, then x, y (16-bit), type (8-bit), name.
    static void ReadWaypoints(MyReader& reader);
    // Rebuilds the decor of the current map (with the decor and weather).
    static void LoadBgr();

    static bool IsWall(int px, int py);
    // Whether any pixel of the rectangle from (left, top) to (right, bottom), both included, is
    // a wall: the same answer as IsWall over each of its pixels, found tile by tile. False for
    // an empty rectangle.
    static bool IsWallInRect(int left, int top, int right, int bottom);
    // Top pixel row of the first solid tile under x from tile row 1 down; 6480 when none.
    static int GetYSd(int x);
    static int GetTileXofPixel(int px) { return px - px % size; }
    static int GetTileYofPixel(int py) { return py - py % size; }
    // An arena map.
    static bool IsVoDaiMap() { return mapId == 22 || mapId == 25; }
    // Background, map picture, decor, the free effects and the veil; leaves the context
    // untranslated and unclipped.
    static void paint(MyGraphics& g);

    // Tests: no map, no templates, no pictures.
    static void ResetForTests();

private:
    // cover: where the opaque map picture will be drawn over them (empty when it is not
    // opaque); bands and layer pictures wholly under it are not drawn.
    static void PaintBackground(MyGraphics& g, int w, int h, int cmx, int cmy, const engine::Rect& cover);
    static void PaintLayer(MyGraphics& g, int layer, int startX, int y, int w, const engine::Rect& cover);
    static void FillBand(MyGraphics& g, int colourRow, int x, int y, int w, int h, const engine::Rect& cover);
};
