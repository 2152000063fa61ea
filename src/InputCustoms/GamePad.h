#pragma once
// The touch joystick of the game screen: dragging the knob sets the own character's
// four movement flags by the direction of the drag, in eight sectors.
#include <memory>

class Image;
class MyGraphics;

class GamePad {
public:
    GamePad();

    void paint(MyGraphics& g);
    void PointerClicked(int px, int py);
    void PointerReleased(int px, int py);
    void PointerMove(int px, int py);
    void update() {}
    // Where the centre rests between drags.
    int HomeX() const { return width / 2 + 125; }
    int HomeY() const;
    void GoHome();

    int x = 0, y = 0;
    int width = 0, height = 0;
    int xMove = 0, yMove = 0;
    int deltaX = 0, deltaY = 0;
    int delta = 0;
    int angle = 0;
    bool isPointerClicked = false;

    static std::shared_ptr<Image> imgBgr;
    static std::shared_ptr<Image> imgMove;
    static constexpr int max = 50;
    // Loads the two pictures (once).
    static void LoadImages();
};
