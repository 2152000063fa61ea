/*
 * Pairs a memory surface with the SDL renderer that draws into it; the surface must outlive that
 * renderer, which sets the order of steps here.
 */
#include "Engine/SoftwareRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
constexpr int kMaxSide = 16384;
}

SoftwareRenderer::SoftwareRenderer(int width, int height) { Resize(width, height); }

SoftwareRenderer::~SoftwareRenderer() {
    // The renderer draws into the surface: it goes first.
    Attach(nullptr);
}

void SoftwareRenderer::Resize(int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888));
    if (!surface) throw std::runtime_error(std::string("no drawing surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    // The old renderer goes here, while surface_ still holds the pixels it draws into.
    Attach(renderer);
    surface_ = std::move(surface);
    width_ = width;
    height_ = height;
    SDL_FillRect(surface_.get(), nullptr, 0);
}

uint32_t SoftwareRenderer::TargetFormat() const { return surface_ ? surface_->format->format : 0; }

uint32_t SoftwareRenderer::ReadPixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // A pending clear and SDL's queued drawing must reach the surface before its memory is read.
    ClearUnlessCovered(false);
    SDL_RenderFlush(Handle());
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t pixel = 0;
    // The packed format makes this native 32-bit value 0xRRGGBBAA on either byte order: opaque red
    // is 0xFF0000FF.
    std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
    return pixel;
}

}  // namespace engine
