/*
 * Steps a bag's icon and, for bags that fly, runs a loop of 400 ticks followed by a pause of more
 * than 3000 ms; Paint adds the resulting offsets to the wearer's position.
 */
#include "Frames/Bag.h"

#include <cmath>

#include "Frames/Rider.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"

int Bag::GetX(int x) {
    // 0 gives 200, 50 gives 173 and 100 gives 0.
    const double square = (static_cast<double>(x * x) / -10000.0 + 1.0) * 40000.0;
    if (!(square >= 0.0)) return 0;
    return static_cast<int>(std::sqrt(square));
}

void Bag::Update(int64_t now) {
    StepFrame(now);
    if (!isFly) return;
    if (isFlying) {
        // Renewed on each flying tick, so the pause is measured from the loop's end.
        updateTimeFly = now;
        ++num;
        // Before this reset yFly has climbed to 99, dropped to -101 and come back to -1.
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

void Bag::Paint(MyGraphics& g, const Rider& rider) const {
    const int icon = CurrentIcon();
    if (icon == -1) return;
    const Figure& figure = rider.RiderFigure();
    // Flying bags circle from a point 50 behind the wearer.
    const int a = isFly ? -50 : 0;
    const int dir = figure.dir;
    const int transform = dir == 1 ? 0 : 2;
    int x, y;
    if (figure.IsFlying()) {
        x = figure.x + dir * (a + dxFly + rider.BodyDx() + xFly);
        y = figure.y + rider.BodyDy() + dyFly + dir * yFly;
    } else {
        x = figure.x + dir * (a + xFly - rider.BodyDx());
        y = figure.y + 2 * rider.BodyDy() + dir * yFly;
    }
    GraphicManager::instance().Draw(g, icon, x, y, transform, StaticObj::BOTTOM_HCENTER);
}
