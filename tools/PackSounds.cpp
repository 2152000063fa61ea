#include "PackSounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pack {

namespace {

constexpr float kPi = 3.14159265358979f;

enum class Kind { Blip, Hit, Whoosh, Chime, Zap, Boom };

struct Recipe {
    Kind kind;
    float from;     // pitch at the start, Hz
    float to;       // pitch at the end, Hz
    float seconds;  // length
};

// One recipe per slot, in slot order: pick-up, step, punches and kicks, flight, panel, bean,
// the three charge-ups, explosions, healing, the ship, the gong, the buttons and the dialog.
constexpr std::array<Recipe, kSoundSlots> kRecipes{{
    {Kind::Chime, 880, 1320, 0.20f},  // 0 pick up an item
    {Kind::Blip, 220, 180, 0.06f},    // 1 a step
    {Kind::Hit, 180, 90, 0.16f},      // 2 medium punch
    {Kind::Hit, 140, 70, 0.20f},      // 3 medium kick
    {Kind::Whoosh, 300, 900, 0.35f},  // 4 take off
    {Kind::Blip, 520, 780, 0.12f},    // 5 panel opens
    {Kind::Hit, 260, 160, 0.10f},     // 6 low punch
    {Kind::Hit, 200, 120, 0.13f},     // 7 low kick
    {Kind::Blip, 700, 700, 0.05f},    // 8 panel click
    {Kind::Chime, 520, 780, 0.30f},   // 9 eat a bean
    {Kind::Zap, 300, 1200, 0.45f},    // 10 charge of the first race
    {Kind::Zap, 200, 900, 0.50f},     // 11 charge of the second race
    {Kind::Boom, 120, 40, 0.45f},     // 12 explosion
    {Kind::Zap, 400, 1500, 0.40f},    // 13 charge of the third race
    {Kind::Chime, 660, 990, 0.40f},   // 14 health rises
    {Kind::Zap, 900, 300, 0.35f},     // 15 beam
    {Kind::Chime, 392, 784, 0.60f},   // 16 revival
    {Kind::Boom, 90, 25, 0.80f},      // 17 big explosion
    {Kind::Zap, 1400, 500, 0.30f},    // 18 laser
    {Kind::Boom, 600, 200, 0.55f},    // 19 firework
    {Kind::Whoosh, 150, 420, 0.70f},  // 20 airship
    {Kind::Zap, 150, 600, 0.70f},     // 21 energy gathering
    {Kind::Chime, 196, 196, 0.90f},   // 22 gong
    {Kind::Blip, 600, 400, 0.07f},    // 23 close button
    {Kind::Blip, 800, 1000, 0.05f},   // 24 button click
    {Kind::Blip, 440, 660, 0.14f},    // 25 dialog opens
    {Kind::Hit, 110, 60, 0.30f},      // 26 monster charge
}};

// A small fixed-seed generator, so the noise is the same on every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    uint32_t state_;
};

std::vector<int16_t> ToSamples(const std::vector<float>& wave) {
    float peak = 0;
    for (float v : wave) peak = std::max(peak, std::fabs(v));
    const float gain = peak > 0 ? 0.8f / peak : 0;
    std::vector<int16_t> out(wave.size());
    for (size_t i = 0; i < wave.size(); ++i) out[i] = static_cast<int16_t>(std::lround(wave[i] * gain * 32767));
    return out;
}

}  // namespace

std::vector<int16_t> EffectClip(int slot) {
    const Recipe& r = kRecipes.at(static_cast<size_t>(slot));
    const int n = static_cast<int>(r.seconds * kSampleRate);
    std::vector<float> wave(static_cast<size_t>(n));
    Noise noise(static_cast<uint32_t>(slot) + 1);
    float phase = 0, low = 0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / n;
        const float pitch = r.from * std::pow(r.to / r.from, t);
        phase += 2 * kPi * pitch / kSampleRate;
        const float attack = std::min(1.0f, i / (0.004f * kSampleRate));
        float v = 0;
        switch (r.kind) {
            case Kind::Blip: v = std::sin(phase) * (1 - t); break;
            case Kind::Chime:
                v = (std::sin(phase) + 0.5f * std::sin(2 * phase) + 0.25f * std::sin(3 * phase)) *
                    std::exp(-4 * t);
                break;
            case Kind::Zap: v = (std::sin(phase) > 0 ? 0.6f : -0.6f) * (1 - t) * (0.5f + 0.5f * std::sin(30 * t)); break;
            case Kind::Hit:
                low += 0.25f * (noise.Next() - low);
                v = (0.7f * low + 0.6f * std::sin(phase)) * std::exp(-9 * t);
                break;
            case Kind::Whoosh:
                low += 0.08f * (noise.Next() - low);
                v = low * std::sin(kPi * t) + 0.15f * std::sin(phase) * std::sin(kPi * t);
                break;
            case Kind::Boom:
                low += 0.12f * (noise.Next() - low);
                v = (low + 0.5f * std::sin(phase)) * std::exp(-5 * t);
                break;
        }
        // Every clip fades out over its last 10 ms, so it never ends on a click.
        const float release = std::min(1.0f, (n - i) / (0.01f * kSampleRate));
        wave[static_cast<size_t>(i)] = v * attack * release;
    }
    return ToSamples(wave);
}

std::vector<int16_t> TuneClip() {
    // A pentatonic phrase over a soft drone, two beats per second.
    constexpr std::array<int, 16> kSteps{0, 2, 4, 7, 9, 7, 4, 2, 0, 4, 7, 12, 9, 7, 4, 2};
    constexpr float kBase = 261.63f;  // C4
    constexpr int kBeat = kSampleRate / 2;
    const int n = kBeat * static_cast<int>(kSteps.size());
    std::vector<float> wave(static_cast<size_t>(n));
    float melody = 0, drone = 0;
    for (int i = 0; i < n; ++i) {
        const int step = i / kBeat;
        const float inBeat = static_cast<float>(i % kBeat) / kBeat;
        melody += 2 * kPi * kBase * std::pow(2.0f, kSteps[static_cast<size_t>(step)] / 12.0f) / kSampleRate;
        drone += 2 * kPi * (kBase / 2) / kSampleRate;
        const float note = std::sin(melody) * std::exp(-3 * inBeat) * std::min(1.0f, inBeat * 200);
        const float edge = std::min(1.0f, std::min(i, n - i) / (0.05f * kSampleRate));
        wave[static_cast<size_t>(i)] = (0.6f * note + 0.2f * std::sin(drone)) * edge;
    }
    return ToSamples(wave);
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(sampleRate));
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace pack
