#pragma once
// A colour as four components from 0 to 1, the form the graphics context and fonts keep.
#include "Engine/Render.h"

struct MyColor {
    float r = 0, g = 0, b = 0, a = 1;

    bool operator==(const MyColor&) const = default;
    // The 8-bit colour handed to the engine. Components come in as byte / 256, so each
    // scales back by 256 (clamped), which returns the byte they were made from.
    engine::Color ToEngine() const;
    // The engine colour as a texture pixel, 0xRRGGBBAA.
    uint32_t ToPixel() const;
    // Components from 0xRRGGBB, each byte / 256, alpha 1.
    static MyColor FromRgb(int rgb);
};
