#pragma once
// Test fixtures of the drawing code: a recording or software backend made current, a clean
// graphics context, and small pictures with a distinct colour in every pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/RecordingRenderer.h"
#include "Engine/SoftwareRenderer.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/TextCache.h"

namespace drawtest {

// An opaque colour that tells the pixel (x, y) of a small picture from all others.
inline uint32_t Marker(int x, int y) {
    return (static_cast<uint32_t>(40 + 20 * x) << 24) | (static_cast<uint32_t>(40 + 30 * y) << 16) | 0x8000u | 0xFFu;
}

// A w × h picture whose pixel (x, y) is pixel(x, y).
inline std::shared_ptr<Image> PictureOf(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
    auto texture = engine::Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel(x, y, pixel(x, y));
    texture->Commit();
    auto image = std::make_shared<Image>();
    image->texture = texture;
    image->w = w;
    image->h = h;
    return image;
}

// A w × h picture whose pixel (x, y) is Marker(x, y).
inline std::shared_ptr<Image> MarkedImage(int w, int h) { return PictureOf(w, h, Marker); }

// The picture a transform shows of a w × h source: its size and which source pixel each of
// its pixels holds.
struct Shown {
    int w, h;
    std::function<void(int, int, int&, int&)> source;  // shown (x, y) -> source (sx, sy)
};

inline Shown ShownBy(int transform, int w, int h) {
    switch (transform) {
        case 1: return {w, h, [=](int x, int y, int& sx, int& sy) { sx = x; sy = h - 1 - y; }};
        case 2: return {w, h, [=](int x, int y, int& sx, int& sy) { sx = w - 1 - x; sy = y; }};
        case 3: return {w, h, [=](int x, int y, int& sx, int& sy) { sx = w - 1 - x; sy = h - 1 - y; }};
        case 4: return {h, w, [=](int x, int y, int& sx, int& sy) { sx = y; sy = x; }};
        case 5: return {h, w, [=](int x, int y, int& sx, int& sy) { sx = y; sy = h - 1 - x; }};
        case 6: return {h, w, [=](int x, int y, int& sx, int& sy) { sx = w - 1 - y; sy = x; }};
        case 7: return {h, w, [=](int x, int y, int& sx, int& sy) { sx = w - 1 - y; sy = h - 1 - x; }};
        default: return {w, h, [=](int x, int y, int& sx, int& sy) { sx = x; sy = y; }};
    }
}

// A fresh context and caches over a backend made current for the test.
template <class Backend>
class BackendTest : public ::testing::Test {
protected:
    template <class... Args>
    explicit BackendTest(Args... args) : backend(args...) {}
    void SetUp() override {
        MyGraphics::ResetForTests();
        TextCache::Clear();
        TextCache::SetEnabled(true);
        engine::Renderer::SetCurrent(&backend);
    }
    void TearDown() override {
        engine::Renderer::SetCurrent(nullptr);
        MyGraphics::ResetForTests();
        TextCache::Clear();
        TextCache::SetEnabled(true);
    }
    Backend backend;
    MyGraphics g;
};

class RecordingTest : public BackendTest<engine::RecordingRenderer> {
protected:
    RecordingTest() : BackendTest(1336, 768) {}
    // The draws of one kind, in order.
    std::vector<engine::RecordedDraw> Draws(engine::DrawKind kind) const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& draw : backend.Draws())
            if (draw.kind == kind) out.push_back(draw);
        return out;
    }
};

class SoftwareTest : public BackendTest<engine::SoftwareRenderer> {
protected:
    SoftwareTest() : BackendTest(64, 48) {}
};

}  // namespace drawtest
