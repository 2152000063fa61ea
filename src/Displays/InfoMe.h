#pragma once
// The notice line: short system notices that slide in near the bottom of the screen.
#include <string>

class MyGraphics;

class InfoMe {
public:
    static void addInfo(const std::u16string& text, int type);
    static void update();
    static void Paint(MyGraphics& g);
    static bool isEmpty();
};
