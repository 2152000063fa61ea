/*
 * Holds a toggle's position and its two flags, which the owner reads directly, while all instances
 * share one set of pictures.
 */
#pragma once
// A 40 × 40 toggle drawn with four pictures: unchecked, unchecked hovered, checked, checked hovered.
#include <array>
#include <memory>

class Image;
class MyGraphics;

class CheckBox {
public:
    static constexpr int SIZE = 40;

    CheckBox();
    CheckBox(int x, int y);

    void paint(MyGraphics& g);
    void pointerClicked(int px, int py);
    void pointerReleased(int, int) {}
    void pointerMove(int px, int py);

    static std::array<std::shared_ptr<Image>, 4> images;
    static void LoadImages();
    static void ResetForTests();

    int x = 0, y = 0;
    int width = SIZE, height = SIZE;
    bool isFocus = false;
    bool isCheck = false;

private:
    // Both edges count as inside: with x = 0 and width 40, px = 40 still hits.
    bool IsInside(int px, int py) const;
    static bool imagesLoaded;
};
