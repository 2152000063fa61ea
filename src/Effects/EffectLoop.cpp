/*
 * Plays a frame set a given number of times, either for a figure or at a map point. The factories
 * look the set up and return null when it is missing, so their callers must check the result.
 * Update steps tick and counts countLoop down, IsClear reports when it has run out, and Paint
 * picks the frame at tick. Whether entity is null decides how the position, anchor and transform
 * are read.
 */
#include "Effects/EffectLoop.h"

#include <mutex>
#include <set>
#include <string>

#include "Commons/Utils.h"
#include "Effects/EffectManager.h"
#include "Effects/Figure.h"
#include "Engine/Log.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"

namespace {
// The table's frame set of that id, or null with the id logged the first time it is missed.
std::shared_ptr<EffectImage> FrameSet(int id) {
    if (auto image = EffectManager::instance().FindEffectImage(id)) return image;
    // Both statics outlive the call: the set remembers every id reported so far, and the mutex
    // guards it. The table lookup above runs before this lock is taken.
    static std::mutex lock;
    static std::set<int> logged;
    std::lock_guard guard(lock);
    if (logged.insert(id).second) engine::Log::Warning("missing frame set " + std::to_string(id) + ": effect not shown");
    return nullptr;
}
}  // namespace

std::shared_ptr<EffectLoop> EffectLoop::Attached(Figure* owner, int effectImageId, int countLoop, int dx, int dy,
                                                 int anchor, int transform) {
    auto image = FrameSet(effectImageId);
    if (!image) return nullptr;
    return std::make_shared<EffectLoop>(owner, std::move(image), countLoop, dx, dy, anchor, transform);
}

std::shared_ptr<EffectLoop> EffectLoop::At(int effectImageId, int countLoop, int x, int y, int anchor, int transform) {
    auto image = FrameSet(effectImageId);
    if (!image) return nullptr;
    return std::make_shared<EffectLoop>(std::move(image), countLoop, x, y, anchor, transform);
}

// entity stays null, which is what marks the effect as free in Paint.
EffectLoop::EffectLoop(std::shared_ptr<EffectImage> image, int countLoop, int x, int y, int anchor, int transform)
    : effectImage(std::move(image)), countLoop(countLoop), x(x), y(y), anchor(anchor), transform(transform) {}

EffectLoop::EffectLoop(Figure* owner, std::shared_ptr<EffectImage> image, int countLoop, int dx, int dy, int anchor,
                       int transform)
    : effectImage(std::move(image)), countLoop(countLoop), anchor(anchor), dx(dx), dy(dy), transform(transform) {
    entity = owner;
    if (owner) {
        // The owner's position is copied once, so Update and Paint do not follow the figure if it
        // walks on; its facing, however, is read anew at each paint.
        x = owner->x;
        y = owner->y;
    }
}

void EffectLoop::Update() {
    if (countLoop < 1) return;
    // A frame set with nothing to show is done at once; otherwise it would never clear and every
    // hit would leave one more effect behind.
    if (!effectImage || effectImage->icons.empty()) {
        countLoop = 0;
        return;
    }
    const int64_t now = Utils::CurrentTimeMillis();
    // The first update only starts the clock, so the first frame gets its full delay.
    if (currentTick == 0) {
        currentTick = now;
        return;
    }
    if (now - currentTick <= effectImage->delay) return;
    currentTick = now;
    // A play ends when the last frame's delay has run out. Three frames with countLoop 2 take six
    // advances: 0, 1, 2, back to 0 with one play left, and the same again down to zero.
    if (tick + 1 >= static_cast<int>(effectImage->icons.size())) {
        tick = 0;
        --countLoop;
    } else {
        ++tick;
    }
}

bool EffectLoop::IsClear() { return countLoop <= 0; }

void EffectLoop::Paint(MyGraphics& g) {
    // A finished free effect vanishes at once, while an attached one is still drawn at frame 0
    // until it is taken off its list.
    if ((!entity && countLoop < 1) || !effectImage) return;
    const auto& icons = effectImage->icons;
    if (tick < 0 || tick >= static_cast<int>(icons.size())) return;
    const int icon = icons[static_cast<size_t>(tick)];
    if (!entity) {
        // Passed on as they are: the -1 choices and the dx, dy offset apply only to attached
        // effects.
        GraphicManager::instance().Draw(g, icon, x, y, transform, anchor);
        return;
    }
    const int dir = entity->dir;
    const int drawTransform = transform != -1 ? transform : (dir == 1 ? 0 : 2);
    const int drawAnchor = anchor != -1 ? anchor : (dir == -1 ? StaticObj::BOTTOM_LEFT : StaticObj::BOTTOM_RIGHT);
    // dx points away from the facing and dy upwards: with x 100 and dx 10 the frame is drawn at 90
    // for dir 1 and at 110 for dir -1.
    GraphicManager::instance().Draw(g, icon, x - dx * dir, y - dy, drawTransform, drawAnchor);
}
