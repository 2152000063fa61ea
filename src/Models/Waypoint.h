#pragma once
// An exit of the map: its trigger box and its name label.
#include <string>

class MyGraphics;

class Waypoint {
public:
    // Exit types: at the left edge, at the right edge, in the middle (entered by the action key).
    static constexpr int TYPE_LEFT = 0;
    static constexpr int TYPE_RIGHT = 1;
    static constexpr int TYPE_MIDDLE = 2;

    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::u16string name;
    bool isShow = false;
    int type = 0;

    Waypoint() = default;
    Waypoint(int x, int y, int type, std::u16string name);

    // Shows the label while the point (the own character's position, from the caller) is near.
    void update(int px, int py);
    void paint(MyGraphics& g) const;
};
