/*
 * Does the stateless arithmetic of scrolling, and paints a bar whose thumb is scaled from the
 * content to the track.
 */
#include "Models/PanelScroll.h"

#include <cstdint>

#include "GraphicCustoms/MyGraphics.h"

int PanelScroll::EaseToward(int value, int target) {
    const int64_t gap = static_cast<int64_t>(target) - value;
    if (gap == 0) return value;
    const int64_t magnitude = gap < 0 ? -gap : gap;
    // Halving alone would stall at a gap of 1. From 0 toward 10 the ticks give 5, 7, 8, 9, 10.
    const int64_t step = magnitude > 1 ? magnitude / 2 : 1;
    return static_cast<int>(value + (gap < 0 ? -step : step));
}

int PanelScroll::ClampScroll(int target, int limit) {
    if (target < 0) target = 0;
    if (target > limit) target = limit;
    return target;
}

void PanelScroll::PaintScroll(MyGraphics& g, int x, int y, int w, int h, int hMax, int hView, int yView) {
    g.Reset();
    g.SetColor(0xFFFFFF);
    g.FillRect(x, y, w, h, 2);
    g.SetColor(0x3AD2F8);
    // The callers draw a bar only for content taller than the view; a zero height shows no thumb.
    if (hMax <= 0) return;
    // With h 100, hView 200, hMax 400 and yView 100 the thumb is 50 long, 25 down the track.
    const int64_t thumb = static_cast<int64_t>(h) * hView / hMax;
    int64_t offset = static_cast<int64_t>(h) * yView / hMax;
    if (offset < 0) offset = 0;
    if (offset + thumb > h) offset = h - thumb;
    g.FillRect(x - 1, y + static_cast<int>(offset), w + 2, static_cast<int>(thumb), 2);
}
