/*
 * Opens font faces and turns UTF-8 strings into sizes and textures. OpenFile starts the font
 * library on first need and hands out an object that owns the native face until its destructor
 * closes it. Render measures the text, has the library draw it, then converts the result and
 * copies it into a new texture; a failure on the way gives null.
 */
#include "Engine/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <mutex>
#include <string>

#include "Engine/Log.h"
#include "Engine/Surface.h"

namespace engine {

namespace {
std::mutex& FontLock() {
    // A plain mutex does not nest, so a method holding it must not call another locking one, such
    // as Measure from Render.
    static std::mutex lock;
    return lock;
}
}  // namespace

std::shared_ptr<TtfFont> TtfFont::OpenFile(const std::string& path, int pixelSize) {
    std::lock_guard<std::mutex> guard(FontLock());
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("font library does not start: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) return nullptr;
    return std::shared_ptr<TtfFont>(new TtfFont(font, pixelSize));
}

TtfFont::~TtfFont() {
    std::lock_guard<std::mutex> guard(FontLock());
    TTF_CloseFont(font_);
}

int TtfFont::LineHeight() const {
    std::lock_guard<std::mutex> guard(FontLock());
    return TTF_FontLineSkip(font_);
}

void TtfFont::Measure(const std::string& utf8, int& width, int& height) const {
    std::lock_guard<std::mutex> guard(FontLock());
    width = 0;
    // Empty text, and text the library cannot size, keep width 0 and the face's height.
    height = TTF_FontHeight(font_);
    if (utf8.empty()) return;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, utf8.c_str(), &w, &h) == 0) {
        width = w;
        height = h;
    }
}

std::shared_ptr<Texture> TtfFont::Render(const std::string& utf8) const {
    if (utf8.empty()) return nullptr;
    // Declared outside the locked block so that conversion and copying run without the lock.
    Surface text;
    {
        std::lock_guard<std::mutex> guard(FontLock());
        // A text too wide for a texture is refused before the font library draws it into a
        // surface of its full size (a long text from the server would cost hundreds of
        // megabytes on every draw).
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font_, utf8.c_str(), &w, &h) != 0 || w > Texture::kMaxSide || h > Texture::kMaxSide) {
            Log::Debug("text too large to render: " + std::to_string(utf8.size()) + " bytes");
            return nullptr;
        }
        text.reset(TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    }
    if (!text) {
        Log::Debug(std::string("text does not render: ") + TTF_GetError());
        return nullptr;
    }
    // Texture::Opaque reads alpha from the low byte, which is where RGBA8888 keeps it.
    Surface rgba(SDL_ConvertSurfaceFormat(text.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    text.reset();
    if (!rgba) return nullptr;
    std::shared_ptr<Texture> texture;
    try {
        texture = Texture::Create(rgba->w, rgba->h);
        auto& pixels = texture->MutablePixels();
        const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            // The surface's pitch may exceed width * 4, so rows are copied singly: 3 pixels take
            // 12 bytes, yet with a pitch of 16 row 2 starts at byte 32.
            std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w], rows + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        }
        texture->Commit();
    } catch (const std::exception& e) {
        Log::Warning(std::string("text too large to render: ") + e.what());
        texture.reset();
    }
    return texture;
}

}  // namespace engine
