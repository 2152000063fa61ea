/*
 * Turns a drag into movement flags on Player. A press within the knob-sized box around the centre
 * arms the pad, and moves do nothing until then. Each move places the knob, limited to a radius,
 * and picks a direction from the drag's angle. Release clears the flags and recentres the knob.
 */
#include "InputCustoms/GamePad.h"

#include <cmath>
#include <cstdlib>

#include "Commands/ScreenView.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> GamePad::imgBgr;
std::shared_ptr<Image> GamePad::imgMove;

void GamePad::LoadImages() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    imgBgr = PictureCache::Load("MainImages/GamePads/img_move");
    imgMove = PictureCache::Load("MainImages/GamePads/img_move_1");
}

GamePad::GamePad() {
    LoadImages();
    if (imgMove) {
        width = imgMove->GetWidth();
        height = imgMove->GetHeight();
    }
    // HomeX and HomeY depend on the size, so this must follow the width and height set above.
    GoHome();
}

int GamePad::HomeY() const { return Canvas::h - height / 2 - 100; }

void GamePad::GoHome() {
    x = HomeX();
    y = HomeY();
    xMove = x;
    yMove = y;
}

void GamePad::paint(MyGraphics& g) {
    g.DrawImage(imgBgr, x, y, MyGraphics::HCENTER | MyGraphics::VCENTER);
    g.DrawImage(imgMove, xMove, yMove, MyGraphics::HCENTER | MyGraphics::VCENTER);
}

void GamePad::PointerClicked(int px, int py) {
    isPointerClicked = x - width / 2 <= px && px <= x + width / 2 && y - height / 2 <= py && py <= y + height / 2;
}

void GamePad::PointerMove(int px, int py) {
    if (!isPointerClicked) return;
    if (ScreenView* screens = ScreenView::Current()) screens->StopAutoPlay();
    deltaX = px - x;
    deltaY = py - y;
    // Within 4 pixels on both axes the knob and the flags keep their last state.
    if (std::abs(deltaX) <= 4 && std::abs(deltaY) <= 4) return;
    // The squares are summed in 64 bits, as they could overflow an int.
    const int64_t squared = int64_t{deltaX} * deltaX + int64_t{deltaY} * deltaY;
    delta = static_cast<int>(std::sqrt(static_cast<double>(squared)));
    if (delta > max) {
        // Scales the drag back to radius max, multiplying before the integer division to keep
        // precision: a drag of (60, 80) has delta 100, so the knob sits at (+30, +40).
        xMove = x + max * deltaX / delta;
        yMove = y + deltaY * max / delta;
    } else {
        xMove = px;
        yMove = py;
    }
    angle = Utils::Angle(deltaX, deltaY);
    struct Sector {
        int from, to;
        bool up, down, left, right;
    };
    // Whole degrees with y growing downwards, so 90 is down; right needs two rows because it spans
    // the wrap from 360 to 0.
    static constexpr Sector sectors[] = {
        {340, 360, false, false, false, true}, {0, 20, false, false, false, true},
        {21, 69, false, true, false, true},    {70, 110, false, true, false, false},
        {111, 159, false, true, true, false},  {160, 200, false, false, true, false},
        {201, 249, true, false, true, false},  {250, 290, true, false, false, false},
        {291, 339, true, false, false, true},
    };
    for (const Sector& s : sectors) {
        if (angle >= s.from && angle <= s.to) {
            Player::isMoveUp = s.up;
            Player::isMoveDown = s.down;
            Player::isMoveLeft = s.left;
            Player::isMoveRight = s.right;
            break;
        }
    }
}

void GamePad::PointerReleased(int, int) {
    // A release whose press missed the pad leaves the movement flags alone.
    if (isPointerClicked) {
        Player::isMoveUp = Player::isMoveDown = Player::isMoveLeft = Player::isMoveRight = false;
    }
    isPointerClicked = false;
    xMove = x;
    yMove = y;
}
