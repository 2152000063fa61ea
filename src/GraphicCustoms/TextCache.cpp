/*
 * Serves coloured text textures from a list ordered by last use, with a map from key to list node
 * for the lookup. A hit moves its node to the front; a miss renders the text, colours it, stores
 * it and then evicts from the back until the limits hold. The list, the map and the pixel total
 * describe the same entries and must change together. They take no lock here, so calls must not
 * overlap across threads.
 */
#include "GraphicCustoms/TextCache.h"

#include <cstdint>

bool TextCache::enabled = true;
size_t TextCache::pixels = 0;
std::list<TextCache::Entry> TextCache::entries;
std::unordered_map<std::string, std::list<TextCache::Entry>::iterator> TextCache::index;

namespace {

// The newline ends the address digits and the colour is always four raw bytes, so text of any
// content cannot blur into the fields before it.
std::string KeyOf(const engine::Font* font, engine::Color colour, const std::string& utf8) {
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(font));
    key.push_back('\n');
    for (uint8_t channel : {colour.r, colour.g, colour.b, colour.a}) key.push_back(static_cast<char>(channel));
    key += utf8;
    return key;
}

// Gives the white glyphs the colour: the colour's own channels and the coverage scaled by its
// alpha, as a tinted draw of the white glyphs takes them.
void Colour(engine::Texture& glyphs, engine::Color colour) {
    if (colour == engine::Color{}) return;
    const uint32_t rgb = (uint32_t{colour.r} << 24) | (uint32_t{colour.g} << 16) | (uint32_t{colour.b} << 8);
    // Alpha is the low byte. Coverage 128 with colour alpha 128 gives 128 * 128 / 255 = 64.
    for (uint32_t& pixel : glyphs.MutablePixels()) pixel = rgb | ((pixel & 0xFFu) * colour.a / 255u);
    glyphs.Commit();
}

size_t AreaOf(const engine::Texture& texture) {
    return static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height());
}

}  // namespace

std::shared_ptr<engine::Texture> TextCache::Get(const std::shared_ptr<engine::Font>& font, const std::string& utf8,
                                                engine::Color colour) {
    if (!font || utf8.empty()) return nullptr;
    if (!enabled) {
        std::shared_ptr<engine::Texture> texture = font->Render(utf8);
        if (texture) Colour(*texture, colour);
        return texture;
    }
    const std::string key = KeyOf(font.get(), colour, utf8);
    if (auto found = index.find(key); found != index.end()) {
        // Splicing relinks the node without copying it, so the iterator held in the index stays
        // valid.
        entries.splice(entries.begin(), entries, found->second);
        return found->second->texture;
    }
    std::shared_ptr<engine::Texture> texture = font->Render(utf8);
    // A failed render is not stored, so the next call tries again.
    if (!texture) return nullptr;
    Colour(*texture, colour);
    entries.push_front(Entry{key, font, texture});
    index[key] = entries.begin();
    pixels += AreaOf(*texture);
    EvictOverBudget();
    return texture;
}

void TextCache::EvictOverBudget() {
    // The newest entry always stays, even when it alone passes the pixel budget.
    while (entries.size() > 1 && (entries.size() > kMaxEntries || pixels > kMaxPixels)) {
        Entry& last = entries.back();
        pixels -= AreaOf(*last.texture);
        // The key lives in the entry, so the index is erased before the entry is popped.
        index.erase(last.key);
        entries.pop_back();
    }
}

void TextCache::SetEnabled(bool on) {
    enabled = on;
    if (!on) Clear();
}

void TextCache::Clear() {
    index.clear();
    entries.clear();
    pixels = 0;
}
