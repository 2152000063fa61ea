#pragma once
// Rendered text kept between frames: a bounded least-recently-used table of text textures, one
// per face, colour and text, whose pixels already have the label's colour, so that drawing one is
// a plain blended copy with no tint (a tinted copy costs the software backend several times as
// much a pixel).
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Render.h"

class TextCache {
public:
    static constexpr size_t kMaxEntries = 1024;
    static constexpr size_t kMaxPixels = size_t{16} << 20;

    // The texture of the text in the face and colour, rendered on a miss: every pixel has the
    // colour, its alpha the glyph's coverage scaled by the colour's alpha. Null for empty text or
    // a failed render.
    static std::shared_ptr<engine::Texture> Get(const std::shared_ptr<engine::Font>& font, const std::string& utf8,
                                                engine::Color colour = engine::Color{});
    static void SetEnabled(bool enabled);
    static bool Enabled() { return enabled; }
    static void Clear();
    static size_t Size() { return entries.size(); }
    static size_t Pixels() { return pixels; }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<engine::Font> font;  // keeps the face alive, so its address stays unique
        std::shared_ptr<engine::Texture> texture;
    };
    static void EvictOverBudget();

    static bool enabled;
    static size_t pixels;
    static std::list<Entry> entries;  // most recently used first
    static std::unordered_map<std::string, std::list<Entry>::iterator> index;
};
