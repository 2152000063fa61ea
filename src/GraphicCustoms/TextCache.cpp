#include "GraphicCustoms/TextCache.h"

#include <cstdint>

bool TextCache::enabled = true;
size_t TextCache::pixels = 0;
std::list<TextCache::Entry> TextCache::entries;
std::unordered_map<std::string, std::list<TextCache::Entry>::iterator> TextCache::index;

namespace {

std::string KeyOf(const engine::Font* font, const std::string& utf8) {
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(font));
    key.push_back('\n');
    key += utf8;
    return key;
}

size_t AreaOf(const engine::Texture& texture) {
    return static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height());
}

}  // namespace

std::shared_ptr<engine::Texture> TextCache::Get(const std::shared_ptr<engine::Font>& font, const std::string& utf8) {
    if (!font || utf8.empty()) return nullptr;
    if (!enabled) return font->Render(utf8);
    const std::string key = KeyOf(font.get(), utf8);
    if (auto found = index.find(key); found != index.end()) {
        entries.splice(entries.begin(), entries, found->second);
        return found->second->texture;
    }
    std::shared_ptr<engine::Texture> texture = font->Render(utf8);
    if (!texture) return nullptr;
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
