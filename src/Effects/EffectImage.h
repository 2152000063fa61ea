#pragma once
// A frame set: server icon ids played with a fixed delay, and the offset timed states draw at.
#include <cstdint>
#include <vector>

class EffectImage {
public:
    int id = 0;
    int dx = 0;
    int dy = 0;
    int64_t delay = 0;
    std::vector<int> icons;

    EffectImage() = default;
    EffectImage(int id, int dx, int dy, int64_t delay, std::vector<int> icons)
        : id(id), dx(dx), dy(dy), delay(delay), icons(std::move(icons)) {}

    bool operator==(const EffectImage&) const = default;
};
