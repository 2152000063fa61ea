#pragma once
// Drawing into memory, without a display: SDL's software renderer over a surface whose
// pixels can be read back. Serves headless runs and the tests.
#include <cstdint>

#include "Engine/SdlRenderer.h"
#include "Engine/Surface.h"

namespace engine {

class SoftwareRenderer : public SdlRenderer {
public:
    // A surface of the given size (at least 1 × 1), cleared to transparent black.
    SoftwareRenderer(int width, int height);
    ~SoftwareRenderer() override;

    // The pixel as 0xRRGGBBAA after everything drawn so far; 0 outside the surface.
    uint32_t ReadPixel(int x, int y);
    // A new surface of the new size; what was drawn is gone.
    void Resize(int width, int height);
    int Width() const override { return width_; }
    int Height() const override { return height_; }

protected:
    uint32_t TargetFormat() const override;

private:
    Surface surface_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
