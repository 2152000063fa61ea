#pragma once
// What medals, mount templates and bags share: an id and server icons stepped by the clock, one
// frame further when more than the delay has passed, back to the first after the last. A look
// without icons stays on frame 0 and draws nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

class IconAnimation {
public:
    virtual ~IconAnimation() = default;

    int id = 0;
    std::vector<int> icons;
    int delay = 0;
    int64_t updateTime = 0;
    int tick = 0;

    void StepFrame(int64_t now) {
        if (now - updateTime <= delay) return;
        const size_t count = icons.size();
        tick = (count == 0 || tick < 0 || static_cast<size_t>(tick) + 1 >= count) ? 0 : tick + 1;
        updateTime = now;
    }
    // The icon shown now, or -1 (nothing drawn) when tick is not inside the list.
    int CurrentIcon() const {
        return tick >= 0 && static_cast<size_t>(tick) < icons.size() ? icons[static_cast<size_t>(tick)] : -1;
    }
};
