#pragma once
// What every floor of the game may know of the canvas: its size in pixels, whether it has the PC
// or the phone layout, the game tick, where the pointer last went down and up, and the pop-up
// frame's pictures with their painter. The canvas at the top of the game (`GameCanvas`, which
// derives from this) sets and advances them; everything below reads them here instead of
// reaching up for the canvas itself.
#include <array>
#include <memory>

class Image;
class MyGraphics;

class Canvas {
public:
    static inline int w = 0;
    static inline int h = 0;
    static inline bool isPC = true;
    // Advanced once per fixed tick, wrapping to 0 past 10000.
    static inline int gameTick = 0;
    static inline int PointerClickX = 0, PointerClickY = 0;
    static inline int PointerReleaseX = 0, PointerReleaseY = 0;
    // The pop-up frame's nine pieces: the middle, then corners and edges (loaded by the canvas).
    static inline std::array<std::shared_ptr<Image>, 9> imgPopups;

    // A pop-up frame over the rectangle, in whole pieces; nothing before the pieces are loaded.
    static void PaintPopup(MyGraphics& g, int x, int y, int w, int h);
};
