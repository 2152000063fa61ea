#include "Frames/Bag.h"

#include <cmath>

#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"

int Bag::GetX(int x) {
    const double square = (static_cast<double>(x * x) / -10000.0 + 1.0) * 40000.0;
    if (!(square >= 0.0)) return 0;
    return static_cast<int>(std::sqrt(square));
}

void Bag::Update(int64_t now) {
    StepFrame(now);
    if (!isFly) return;
    if (isFlying) {
        updateTimeFly = now;
        ++num;
        if (num >= 400) {
            isFlying = false;
            xFly = yFly = 0;
        } else if (num >= 300) {
            ++yFly;
            xFly = 200 - GetX(yFly);
        } else if (num >= 100) {
            --yFly;
            xFly = GetX(yFly);
        } else if (num >= 1) {
            ++yFly;
            xFly = 200 - GetX(yFly);
        }
    } else if (now - updateTimeFly > 3000) {
        isFlying = true;
        xFly = yFly = num = 0;
    }
}

void Bag::Paint(MyGraphics& g, const Player& player) const {
    const int icon = CurrentIcon();
    if (icon == -1) return;
    const int a = isFly ? -50 : 0;
    const int dir = player.dir;
    const int transform = dir == 1 ? 0 : 2;
    const bool flying = player.body && player.body->template_ && player.body->icon == player.body->template_->fly;
    int x, y;
    if (flying) {
        x = player.x + dir * (a + dxFly + player.dx + xFly);
        y = player.y + player.dy + dyFly + dir * yFly;
    } else {
        x = player.x + dir * (a + xFly - player.dx);
        y = player.y + 2 * player.dy + dir * yFly;
    }
    GraphicManager::instance().Draw(g, icon, x, y, transform, StaticObj::BOTTOM_HCENTER);
}
