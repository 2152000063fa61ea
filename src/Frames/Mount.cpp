#include "Frames/Mount.h"

#include <cstdlib>

#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"

namespace {

struct View {
    int cmx = 0;
    int cmy = 0;
    int width = 0;
};

// The camera and the screen width the mount enters from and leaves to.
View CurrentView() {
    View view;
    if (ScreenManager::instance) {
        view.width = ScreenManager::instance->w;
        if (ScreenManager::instance->gameScreen) {
            view.cmx = ScreenManager::instance->gameScreen->cmx;
            view.cmy = ScreenManager::instance->gameScreen->cmy;
        }
    }
    return view;
}

// The character's height above the ground under it.
int HeightAboveGround(const Player& player) { return player.ySd - player.y; }

}  // namespace

void Mount::PaintLayer(MyGraphics& g, int layer) const {
    if (!template_ || template_->layer != layer || !(isStart || isEnd)) return;
    template_->Paint(g, x, y, dir);
}

void Mount::PaintBehind(MyGraphics& g) const { PaintLayer(g, 0); }

void Mount::PaintFront(MyGraphics& g) const { PaintLayer(g, 1); }

void Mount::Start(Player& player) {
    const int h = HeightAboveGround(player);
    if (h <= 60) playerX = player.x;
    if (disX < 300) {
        disX = std::abs(playerX - player.x);
        if (disX < 210) return;
    }
    if (h <= 90 || isStart || isEnd) return;
    const View view = CurrentView();
    dir = player.dir;
    speed = 50;
    if (dir < 0)
        x = view.cmx + view.width + 50;
    else if (dir == 1)
        x = view.cmx - 100;
    y = player.y;
    isShow = false;
    isStart = true;
    isEnd = false;
}

void Mount::End(Player& player) {
    if (HeightAboveGround(player) > 71 || isEnd) return;
    isShow = false;
    disX = 0;
    isStart = false;
    isEnd = true;
}

void Mount::Update(Player& player) {
    if (isStart && !isShow) {
        y = player.y;
        if (dir == 1 && player.x - x >= speed) {
            x += speed;
        } else if (dir == -1 && x - player.x >= speed) {
            x -= speed;
        } else {
            x = player.x;
            isEnd = false;
            isShow = true;
        }
        return;
    }
    if (!isStart && !isShow) {
        const View view = CurrentView();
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
    const int h = HeightAboveGround(player);
    if (player.IsDead() || h < 24 || player.IsWallBottom(24) || player.status == PlayerStatus::STAND) End(player);
    dir = player.dir;
    x = player.x;
    y = player.y;
}
