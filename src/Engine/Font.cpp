/*
 * Opens a font at a size clamped to 1 to 512 pixels, trying the requested file first and the
 * fallback face second.
 */
#include <algorithm>

#include "Engine/Log.h"
#include "Engine/Render.h"
#include "Engine/TtfFont.h"

namespace engine {

namespace {
constexpr const char* kFallbackFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kMaxPixelSize = 512;
}  // namespace

std::shared_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    // An empty path asks for the fallback face itself.
    if (!path.empty()) {
        if (auto font = TtfFont::OpenFile(path, size)) return font;
        Log::Warning("font " + path + " does not open; using " + kFallbackFace);
    }
    // Reached with an empty path or after the requested file failed; callers get null only when
    // this fails too.
    if (auto font = TtfFont::OpenFile(kFallbackFace, size)) return font;
    Log::Error(std::string("fallback font ") + kFallbackFace + " does not open either");
    return nullptr;
}

}  // namespace engine
