// One frame of a busy screen through the software backend: a few hundred image and region
// draws in all transforms, some clipped, and a hundred labels, with and without the text cache.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/SoftwareRenderer.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/TextCache.h"

namespace {

std::shared_ptr<Image> Sheet() {
    auto texture = engine::Texture::Create(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) texture->SetPixel(x, y, (uint32_t(x * 2) << 24) | (uint32_t(y * 2) << 16) | 0xFF);
    texture->Commit();
    auto image = std::make_shared<Image>();
    image->texture = texture;
    image->w = 128;
    image->h = 128;
    return image;
}

void DrawFrame(benchmark::State& state, bool cached) {
    engine::SoftwareRenderer backend(1336, 768);
    engine::Renderer::SetCurrent(&backend);
    MyFont::Init();
    TextCache::SetEnabled(cached);
    auto sheet = Sheet();
    MyGraphics g;
    const std::u16string labels[] = {u"Nhiệm vụ hàng ngày", u"Bang hội", u"Hành trang", u"Kỹ năng", u"Đồng đội"};
    for (auto _ : state) {
        backend.Clear(engine::Color{0, 0, 0, 255});
        g.Reset();
        for (int i = 0; i < 300; ++i) {
            if (i % 5 == 0) g.SetClip(100 + i, 50, 200, 300);
            g.drawRegion(sheet, (i * 7) % 96, (i * 11) % 96, 32, 24, i % 8, (i * 37) % 1300, (i * 53) % 740, 3);
            if (i % 5 == 0) g.isClip = false;
        }
        for (int i = 0; i < 100; ++i) {
            const auto& font = i % 2 ? MyFont::text_white : MyFont::text_yellow;
            font->DrawString(g, labels[i % 5], (i * 61) % 1200, (i * 29) % 700, i % 3);
        }
        MyFont::text_fly_red->DrawStringBorder(g, u"-12345", 600, 300, 2);
        benchmark::ClobberMemory();
    }
    engine::Renderer::SetCurrent(nullptr);
    TextCache::SetEnabled(true);
    MyFont::ResetForTests();
    MyGraphics::ResetForTests();
}

void BM_FrameWithTextCache(benchmark::State& state) { DrawFrame(state, true); }
void BM_FrameWithoutTextCache(benchmark::State& state) { DrawFrame(state, false); }

BENCHMARK(BM_FrameWithTextCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithoutTextCache)->Unit(benchmark::kMillisecond);

}  // namespace
