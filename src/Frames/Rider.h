#pragma once
// The character a mount carries and a bag is worn by, as they see it: its figure on the map, its
// height over the ground under it and whether it stands or has a solid tile just below, its body's
// drawing offset, and the camera and screen width a mount flies in from and off to. The character
// (`Player`) implements it.
#include "Effects/Figure.h"

class Rider {
public:
    virtual ~Rider() = default;

    // The camera (the world pixel at the view's top-left corner) and the screen width.
    struct View {
        int cmx = 0;
        int cmy = 0;
        int width = 0;
    };

    // The rider's own figure.
    virtual Figure& RiderFigure() = 0;
    virtual const Figure& RiderFigure() const = 0;
    // From the feet line down to where its shadow lies.
    virtual int HeightAboveGround() const = 0;
    // A solid tile lies within that many pixels under the feet.
    virtual bool IsWallBottom(int bonus) = 0;
    virtual bool IsStanding() const = 0;
    // The extra offset the body is drawn with (tall bodies).
    virtual int BodyDx() const = 0;
    virtual int BodyDy() const = 0;
    // The view of the screen the rider is shown on; all zero without one.
    virtual View CameraView() const = 0;
};
