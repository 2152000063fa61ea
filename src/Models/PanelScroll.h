#pragma once
// The scrolling that the panel's lists and its detail pop-up share: an offset easing toward its
// target, a target kept within its limit, and the scroll bar beside a list. The panel derives
// from it, so the operations keep their names there.
class MyGraphics;

class PanelScroll {
public:
    // A scroll bar for hView of hMax pixels seen from yView, on a track at (x, y, w, h).
    static void PaintScroll(MyGraphics& g, int x, int y, int w, int h, int hMax, int hView, int yView);
    // One tick of a scroll offset toward its target: half the distance either way, at least 1.
    static int EaseToward(int value, int target);
    // A target brought into 0 … limit once no press holds it.
    static int ClampScroll(int target, int limit);
};
