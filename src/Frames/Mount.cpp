/*
 * Moves a mount through four states held in isStart, isEnd and isShow: parked off screen, flying
 * in, ridden and flying out. Start and End switch the state, Update does the moving, and the mount
 * is painted only while isStart or isEnd is set.
 */
#include "Frames/Mount.h"

#include <cstdlib>

#include "Frames/Rider.h"

void Mount::PaintLayer(MyGraphics& g, int layer) const {
    if (!template_ || template_->layer != layer || !(isStart || isEnd)) return;
    template_->Paint(g, x, y, dir);
}

void Mount::PaintBehind(MyGraphics& g) const { PaintLayer(g, 0); }

void Mount::PaintFront(MyGraphics& g) const { PaintLayer(g, 1); }

void Mount::Start(Rider& rider) {
    const Figure& figure = rider.RiderFigure();
    const int h = rider.HeightAboveGround();
    // playerX is where the rider was last low. The mount needs 210 of sideways travel from there;
    // once disX reaches 300 it is no longer measured until End clears it.
    if (h <= 60) playerX = figure.x;
    if (disX < 300) {
        disX = std::abs(playerX - figure.x);
        if (disX < 210) return;
    }
    if (h <= 90 || isStart || isEnd) return;
    const Rider::View view = rider.CameraView();
    dir = figure.dir;
    speed = 50;
    if (dir < 0)
        x = view.cmx + view.width + 50;
    else if (dir == 1)
        x = view.cmx - 100;
    y = figure.y;
    isShow = false;
    isStart = true;
    isEnd = false;
}

void Mount::End(Rider& rider) {
    // Above 71 the request is ignored, so Update repeats it each tick while its conditions hold.
    if (rider.HeightAboveGround() > 71 || isEnd) return;
    isShow = false;
    disX = 0;
    isStart = false;
    isEnd = true;
}

void Mount::Update(Rider& rider) {
    Figure& figure = rider.RiderFigure();
    if (isStart && !isShow) {
        y = figure.y;
        // Closes in by 50 a tick; a smaller gap snaps onto the rider.
        if (dir == 1 && figure.x - x >= speed) {
            x += speed;
        } else if (dir == -1 && x - figure.x >= speed) {
            x -= speed;
        } else {
            x = figure.x;
            isEnd = false;
            isShow = true;
        }
        return;
    }
    if (!isStart && !isShow) {
        const Rider::View view = rider.CameraView();
        if (!isEnd) {
            x = view.cmx - 100;
            y = view.cmy - 100;
        } else if (dir == -1 && x > view.cmx - 100) {
            x -= 60;
        } else if (dir == 1 && x < view.cmx + view.width + 50) {
            x += 60;
        } else {
            isStart = isEnd = isShow = false;
        }
        return;
    }
    const int h = rider.HeightAboveGround();
    if (figure.IsDead() || h < 24 || rider.IsWallBottom(24) || rider.IsStanding()) End(rider);
    dir = figure.dir;
    x = figure.x;
    y = figure.y;
}
