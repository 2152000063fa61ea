#include "GraphicCustoms/MyColor.h"

#include <algorithm>
#include <cmath>

namespace {

uint8_t ToByte(float component) {
    const float scaled = std::floor(component * 256.0f);
    // A component that is not a number (a fade computed over a zero span) shows as 0.
    if (std::isnan(scaled)) return 0;
    return static_cast<uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

engine::Color MyColor::ToEngine() const { return engine::Color{ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

uint32_t MyColor::ToPixel() const {
    const engine::Color c = ToEngine();
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
}

MyColor MyColor::FromRgb(int rgb) {
    return MyColor{static_cast<float>((rgb >> 16) & 0xFF) / 256.0f, static_cast<float>((rgb >> 8) & 0xFF) / 256.0f,
                   static_cast<float>(rgb & 0xFF) / 256.0f, 1.0f};
}
