#pragma once
// An animated item worn on a character's back; some bags fly around the character in a loop.
// Shared by everybody who wears it, so they all show the same frame and flight offset.
#include <cstdint>

#include "Frames/IconAnimation.h"

class MyGraphics;
class Rider;

class Bag : public IconAnimation {
public:
    // Offset used while the character flies.
    int dxFly = 0;
    int dyFly = 0;
    // This bag flies around the character.
    bool isFly = false;
    int64_t updateTimeFly = 0;
    int xFly = 0;
    int yFly = 0;
    bool isFlying = false;
    int num = 0;

    void Update(int64_t now);
    void Paint(MyGraphics& g, const Rider& rider) const;
    // The flight curve: the whole part of √(40000 − 4x²), 0 where that is not defined.
    static int GetX(int x);
};
