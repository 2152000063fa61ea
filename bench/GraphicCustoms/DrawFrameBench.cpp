// One busy frame on the software backend: several hundred image regions in all transforms,
// some clipped, two hundred text labels, fills and a thickened floating number. Drawn through
// the graphics context with the text cache warm, cold and off, and beside it the same
// primitives sent straight to the engine, with the context's cost printed as a ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Engine/SoftwareRenderer.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"

namespace {

// Times one fixed, busy frame painted two ways on a software renderer. Small index formulas decide
// where each fill, region and label goes, and both painters of Frame read them, so the two do the
// same drawing work and their times can be compared. One painter goes through MyGraphics, MyFont
// and TextCache; the other sends precomputed source and target rectangles and ready textures to
// the backend. Frame installs its backend as the current renderer for its lifetime, and the
// benchmarks differ in the state of the text cache and in which painter they run.
constexpr int kScreenW = 1336;
constexpr int kScreenH = 768;
constexpr int kRegions = 400;
constexpr int kLabels = 200;
constexpr int kFills = 60;
constexpr int kRegionW = 32;
constexpr int kRegionH = 24;

// Ten texts, and five colours below: the painters index them with i % 10 and i % 5, so changing
// either count means changing those divisors, and the label index in StraightToEngine, as well.
const std::u16string kTexts[] = {u"Nhiệm vụ hàng ngày", u"Bang hội", u"Hành trang", u"Kỹ năng", u"Đồng đội",
                                 u"Cửa hàng",           u"Bản đồ",   u"Bạn bè",     u"Tin nhắn", u"Cài đặt"};
constexpr int kColours[] = {0x203050, 0xFFD700, 0x8B0000, 0x2E8B57, 0x444444};

std::shared_ptr<Image> Sheet() {
    auto texture = engine::Texture::Create(128, 128);
    // Coordinates run to 127, so their doubles reach at most 254 and fit the byte they are shifted
    // into; each texel of the sheet gets a different value.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) texture->SetPixel(x, y, (uint32_t(x * 2) << 24) | (uint32_t(y * 2) << 16) | 0xFF);
    texture->Commit();
    auto image = std::make_shared<Image>();
    image->texture = texture;
    image->w = 128;
    image->h = 128;
    return image;
}

// What the frame draws, the same for both painters.
int RegionX0(int i) { return (i * 7) % 96; }
// Source corners stop at 95, so a 32 by 24 region ends at 127 across and 119 down at most, inside
// the 128 by 128 sheet.
int RegionY0(int i) { return (i * 11) % 96; }
int RegionX(int i) { return (i * 37) % 1300; }
int RegionY(int i) { return (i * 53) % 740; }
// Clips 80 of the 400 regions. As 5 and 8 share no factor, the clipped ones run through all eight
// transforms: i = 0, 5, 10, 15 give 0, 5, 2, 7.
bool RegionClipped(int i) { return i % 5 == 0; }
engine::Rect RegionClip(int i) { return engine::Rect{100 + i, 50, 200, 300}; }
int LabelX(int i) { return (i * 61) % 1200; }
int LabelY(int i) { return (i * 29) % 700; }
const std::shared_ptr<MyFont>& LabelFont(int i) { return i % 2 ? MyFont::text_white : MyFont::text_yellow; }
engine::Rect FillRect(int i) { return engine::Rect{(i * 83) % 1200, (i * 41) % 700, 60 + i % 40, 20 + i % 30}; }

class Frame {
public:
    Frame() : backend(kScreenW, kScreenH), sheet(Sheet()) {
        engine::Renderer::SetCurrent(&backend);
        MyFont::Init();
    }
    // This body runs before the members are destroyed, so the renderer is detached while backend
    // still exists. The text cache is switched on again because one benchmark turns it off and the
    // setting outlives the Frame.
    ~Frame() {
        engine::Renderer::SetCurrent(nullptr);
        TextCache::SetEnabled(true);
        MyFont::ResetForTests();
        MyGraphics::ResetForTests();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void ThroughContext() {
        backend.Clear(engine::Color{0, 0, 0, 255});
        g.Reset();
        for (int i = 0; i < kFills; ++i) {
            const engine::Rect r = FillRect(i);
            g.SetColor(kColours[i % 5]);
            g.FillRect(r.x, r.y, r.w, r.h);
        }
        for (int i = 0; i < kRegions; ++i) {
            if (RegionClipped(i)) {
                const engine::Rect c = RegionClip(i);
                g.SetClip(c.x, c.y, c.w, c.h);
            }
            g.drawRegion(sheet, RegionX0(i), RegionY0(i), kRegionW, kRegionH, i % 8, RegionX(i), RegionY(i),
                         MyGraphics::HCENTER | MyGraphics::VCENTER);
            // Dropped after every region, so the clip of region 5 does not also cut regions 6 to
            // 9.
            g.isClip = false;
        }
        for (int i = 0; i < kLabels; ++i) LabelFont(i)->DrawString(g, kTexts[i % 10], LabelX(i), LabelY(i), 0);
        MyFont::text_fly_red->DrawStringBorder(g, u"-12345", 600, 300, 0);
        backend.ReadPixel(0, 0);  // runs whatever the backend has queued
    }

    // The same primitives, computed by hand and sent straight to the backend.
    void StraightToEngine() {
        // Prepare appends to its lists, so it must run only once per Frame; fills being empty
        // marks the first call.
        if (fills.empty()) Prepare();
        backend.Clear(engine::Color{0, 0, 0, 255});
        for (int i = 0; i < kFills; ++i) {
            const engine::Rect r = FillRect(i);
            // A single texel of the colour is stretched over the whole rectangle.
            backend.DrawTexture(*fills[i % 5], engine::Rect{0, 0, 1, 1},
                                engine::FRect{float(r.x), float(r.y), float(r.w), float(r.h)});
        }
        // Flip and turn for each transform number, indexed by i % 8 like the transform given to
        // drawRegion; number 5, for example, is no flip and a turn of 90.
        static constexpr int flips[8] = {0, 2, 1, 3, 1, 0, 0, 2};
        static constexpr double turns[8] = {0, 0, 0, 0, 270, 90, 270, 270};
        for (int i = 0; i < kRegions; ++i) {
            const engine::Rect clip = RegionClip(i);
            if (RegionClipped(i)) backend.SetClip(&clip);
            // The target is centred on the region's point, as the HCENTER and VCENTER anchor asks,
            // and turns about its own middle. Region 1 has its point at (37, 53), so its corner is
            // (21, 41).
            const engine::FRect dst{float(RegionX(i) - kRegionW / 2), float(RegionY(i) - kRegionH / 2), kRegionW,
                                    kRegionH};
            backend.DrawTexture(*sheet->texture, engine::Rect{RegionX0(i), RegionY0(i), kRegionW, kRegionH}, dst,
                                flips[i % 8], turns[i % 8], kRegionW / 2.0f, kRegionH / 2.0f);
            if (RegionClipped(i)) backend.SetClip(nullptr);
        }
        for (int i = 0; i < kLabels; ++i) {
            // Prepare stores the ten texts for the yellow font first, then the ten for the white
            // one; label 13 is odd, so it takes entry 10 + 3.
            engine::Texture& text = *labels[(i % 2) * 10 + i % 10];
            backend.DrawTexture(text, engine::Rect{0, 0, text.Width(), text.Height()},
                                engine::FRect{float(LabelX(i) - 1), float(LabelY(i) - 5), float(text.Width()),
                                              float(text.Height())},
                                engine::FlipNone, 0, 0, 0, LabelFont(i)->color.ToEngine());
        }
        const engine::Color outline = MyColor{92 / 256.0f, 0, 0, 1}.ToEngine();
        const engine::Color fill = MyFont::text_fly_red->color.ToEngine();
        // Nine thick copies, each eight outline copies and the fill on top.
        for (int k = 0; k < 9; ++k) {
            for (int j = 0; j < 9; ++j) {
                // The last pass, j = 8, puts the fill at offset (1, 1) over the outline copies;
                // for k = 4 that is x = 598 + 1 + 1 = 600 and y = 299 + 1 + 1 = 301. The number
                // costs 81 draws in all.
                const int jx = j == 8 ? 1 : j % 3, jy = j == 8 ? 1 : j / 3;
                backend.DrawTexture(*number, engine::Rect{0, 0, number->Width(), number->Height()},
                                    engine::FRect{float(598 + k % 3 + jx), float(299 + k / 3 + jy),
                                                  float(number->Width()), float(number->Height())},
                                    engine::FlipNone, 0, 0, 0, j == 8 ? fill : outline);
            }
        }
        // Forces queued drawing to finish here, so that its cost is not counted against whichever
        // painter runs next.
        backend.ReadPixel(0, 0);
    }

    engine::SoftwareRenderer backend;
    std::shared_ptr<Image> sheet;
    MyGraphics g;

private:
    void Prepare() {
        for (int c : kColours) {
            auto texture = engine::Texture::Create(1, 1);
            texture->SetPixel(0, 0, MyColor::FromRgb(c).ToPixel());
            fills.push_back(texture);
        }
        for (int f = 0; f < 2; ++f)
            for (const auto& text : kTexts) labels.push_back(LabelFont(f)->myFont->Render(Utf8::Encode(text)));
        number = MyFont::text_fly_red->myFont->Render("-12345");
    }
    std::vector<std::shared_ptr<engine::Texture>> fills;
    std::vector<std::shared_ptr<engine::Texture>> labels;
    std::shared_ptr<engine::Texture> number;
};

void BM_FrameTextCacheWarm(benchmark::State& state) {
    Frame frame;
    // An untimed frame fills the cache before the loop starts.
    frame.ThroughContext();
    for (auto _ : state) frame.ThroughContext();
}

void BM_FrameTextCacheCold(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        // Clearing happens inside the timed loop, so its own small cost is part of the result.
        TextCache::Clear();
        frame.ThroughContext();
    }
}

void BM_FrameWithoutTextCache(benchmark::State& state) {
    Frame frame;
    TextCache::SetEnabled(false);
    for (auto _ : state) frame.ThroughContext();
}

void BM_FrameStraightToEngine(benchmark::State& state) {
    Frame frame;
    // The first call also builds the textures, which keeps Prepare out of the timing.
    frame.StraightToEngine();
    for (auto _ : state) frame.StraightToEngine();
}

// Both painters in turn, each timed on its own: the counter is the context's time over the
// engine's (at most 1.3 is the aim).
void BM_ContextOverEngine(benchmark::State& state) {
    // Both painters run once untimed, to fill the text cache and build the textures.
    Frame frame;
    frame.ThroughContext();
    frame.StraightToEngine();
    using Clock = std::chrono::steady_clock;
    Clock::duration context{}, straight{};
    for (auto _ : state) {
        const auto start = Clock::now();
        frame.ThroughContext();
        const auto middle = Clock::now();
        frame.StraightToEngine();
        context += middle - start;
        straight += Clock::now() - middle;
    }
    const double contextMs = std::chrono::duration<double, std::milli>(context).count();
    const double straightMs = std::chrono::duration<double, std::milli>(straight).count();
    // The sums cover all iterations, so kAvgIterations turns them into milliseconds per frame. The
    // ratio divides one sum by the other and needs no averaging: 600 ms over 500 ms gives 1.2.
    state.counters["context_ms"] = benchmark::Counter(contextMs, benchmark::Counter::kAvgIterations);
    state.counters["engine_ms"] = benchmark::Counter(straightMs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = straightMs > 0 ? contextMs / straightMs : 0;
}

BENCHMARK(BM_FrameTextCacheWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTextCacheCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithoutTextCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameStraightToEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContextOverEngine)->Unit(benchmark::kMillisecond);

}  // namespace
