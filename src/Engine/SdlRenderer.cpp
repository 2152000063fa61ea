#include "Engine/SdlRenderer.h"

#include <SDL.h>

#include <functional>
#include <string>

#include "Engine/Log.h"

namespace engine {

// The renderer's side of its uploads: textures whose pictures were released, possibly on
// another thread, wait here until the drawing thread frees them.
struct SdlRenderer::Owner {
    std::mutex lock;
    std::vector<SDL_Texture*> released;
};

namespace {

// One picture's texture in one renderer.
struct TextureUpload {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<void> owner;
    void* ownerId = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
    // The picture scaled once for a stretched copy, and the size and pixels it was made of.
    SDL_Texture* stretched = nullptr;
    int stretchedW = 0, stretchedH = 0;
    uint64_t stretchedRevision = 0;
    // The size it was last drawn stretched to (a second draw at it makes the scaled copy).
    int lastW = 0, lastH = 0;
    uint64_t lastRevision = ~0ull;
    std::function<void(SDL_Texture*)> release;
    ~TextureUpload() {
        if (texture && release) release(texture);
        if (stretched && release) release(stretched);
    }
};

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        Log::Error(std::string("no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> result(new SdlRenderer());
    result->Attach(renderer);
    return result;
}

SdlRenderer::~SdlRenderer() { Attach(nullptr); }

void SdlRenderer::FreeReleased() {
    if (!owner_) return;
    std::vector<SDL_Texture*> released;
    {
        std::lock_guard<std::mutex> guard(owner_->lock);
        released.swap(owner_->released);
    }
    for (SDL_Texture* texture : released) SDL_DestroyTexture(texture);
}

void SdlRenderer::Attach(SDL_Renderer* renderer) {
    owner_.reset();  // uploads of the old renderer now leave their textures to SDL
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = renderer;
    clipEmpty_ = false;
    clip_.reset();
    pendingClear_.reset();
    scalesOnce_ = false;
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
        scalesOnce_ = (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    if (renderer_) {
        owner_ = std::make_shared<Owner>();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

void* SdlRenderer::Upload(Texture& texture) {
    auto* upload = static_cast<TextureUpload*>(texture.backendData.get());
    const bool mine = upload && upload->ownerId == owner_.get() && !upload->owner.expired();
    if (mine && texture.backendRevision == texture.Revision()) return upload->texture;
    if (!mine || upload->width != texture.Width() || upload->height != texture.Height()) {
        auto fresh = std::make_shared<struct TextureUpload>();
        fresh->owner = owner_;
        fresh->ownerId = owner_.get();
        std::weak_ptr<Owner> weakOwner = owner_;
        fresh->release = [weakOwner](SDL_Texture* handle) {
            // A renderer that is gone has freed its textures itself.
            if (auto owner = weakOwner.lock()) {
                std::lock_guard<std::mutex> guard(owner->lock);
                owner->released.push_back(handle);
            }
        };
        fresh->width = texture.Width();
        fresh->height = texture.Height();
        fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                           texture.Width(), texture.Height());
        if (!fresh->texture) {
            Log::Warning("texture " + std::to_string(texture.Width()) + "x" + std::to_string(texture.Height()) +
                         " cannot be uploaded: " + SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeNearest);
        }
        upload = fresh.get();
        texture.backendData = fresh;
    }
    // Marked current even on failure, so a picture that cannot upload is not retried (and
    // logged) on every frame; a Commit tries again.
    texture.backendRevision = texture.Revision();
    if (!upload->texture) return nullptr;
    if (SDL_UpdateTexture(upload->texture, nullptr, texture.Pixels().data(), texture.Width() * 4) != 0) {
        Log::Warning(std::string("texture update failed: ") + SDL_GetError());
    }
    // A picture without transparent pixels is copied as it is rather than blended.
    upload->opaque = texture.Opaque();
    return upload->texture;
}

void SdlRenderer::DrawTexture(Texture& texture, const Rect& src, const FRect& dst, int flip, double angle,
                              float pivotX, float pivotY, Color tint) {
    if (!renderer_ || clipEmpty_ || texture.Width() == 0 || texture.Height() == 0) return;
    if (src.w <= 0 || src.h <= 0 || tint.a == 0) return;
    if (texture.Width() == 1 && texture.Height() == 1 && angle == 0) {
        // A one-pixel picture stretched over a rectangle is a fill: the renderer's own fill
        // instead of a scaled copy, which the software renderer blends pixel by pixel.
        const uint32_t pixel = texture.GetPixel(0, 0);
        const auto channel = [](uint32_t value, uint8_t mod) {
            return static_cast<uint8_t>((value & 0xFFu) * mod / 255u);
        };
        FillRect(dst, Color{channel(pixel >> 24, tint.r), channel(pixel >> 16, tint.g), channel(pixel >> 8, tint.b),
                            channel(pixel, tint.a)});
        return;
    }
    auto* handle = static_cast<SDL_Texture*>(Upload(texture));
    if (!handle) return;
    const auto* upload = static_cast<const TextureUpload*>(texture.backendData.get());
    const bool wholePicture = src.x == 0 && src.y == 0 && src.w == texture.Width() && src.h == texture.Height();
    ClearUnlessCovered(upload->opaque && tint == Color{} && wholePicture && angle == 0 && CoversTarget(dst));
    SDL_SetTextureBlendMode(handle, upload->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    const SDL_Rect source{src.x, src.y, src.w, src.h};
    const SDL_FRect target{dst.x, dst.y, dst.w, dst.h};
    int sdlFlip = SDL_FLIP_NONE;
    if (flip & FlipHorizontal) sdlFlip |= SDL_FLIP_HORIZONTAL;
    if (flip & FlipVertical) sdlFlip |= SDL_FLIP_VERTICAL;
    // A plain copy where no turn or mirror applies: the software renderer's transformed copy
    // makes a surface for every draw.
    if (angle == 0 && sdlFlip == SDL_FLIP_NONE) {
        // A stretched background: scaled once, then copied as it is. Only where nothing of it is
        // clipped, so that the scaling is the one a direct copy would make.
        const bool stretchedOpaque = upload->opaque && tint == Color{} && wholePicture &&
                                     (dst.w != static_cast<float>(src.w) || dst.h != static_cast<float>(src.h));
        if (scalesOnce_ && stretchedOpaque && InsideTarget(dst)) {
            auto* scaled = static_cast<SDL_Texture*>(Stretched(texture.backendData.get(), texture.Revision(),
                                                               static_cast<int>(dst.w), static_cast<int>(dst.h)));
            if (scaled) {
                SDL_RenderCopyF(renderer_, scaled, nullptr, &target);
                return;
            }
        }
        SDL_RenderCopyF(renderer_, handle, &source, &target);
        return;
    }
    const SDL_FPoint pivot{pivotX, pivotY};
    SDL_RenderCopyExF(renderer_, handle, &source, &target, angle, &pivot, static_cast<SDL_RendererFlip>(sdlFlip));
}

void SdlRenderer::FillRect(const FRect& rect, Color color) {
    if (!renderer_ || clipEmpty_ || color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
    ClearUnlessCovered(color.a == 255 && CoversTarget(rect));
    // An opaque fill replaces what is there: no blending needed.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect area{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &area);
}

void SdlRenderer::SetClip(const Rect* clip) {
    if (!renderer_) return;
    if (!clip) {
        clipEmpty_ = false;
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle differently between backends; an empty clip simply
    // draws nothing here.
    clip_ = *clip;
    clipEmpty_ = clip->w <= 0 || clip->h <= 0;
    if (clipEmpty_) return;
    const SDL_Rect area{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &area);
}

void SdlRenderer::DrawText(const Font& font, const std::string& utf8, float x, float y, Color color) {
    if (!renderer_ || clipEmpty_) return;
    std::shared_ptr<Texture> text = font.Render(utf8);
    if (!text) return;
    DrawTexture(*text, Rect{0, 0, text->Width(), text->Height()},
                FRect{x, y, static_cast<float>(text->Width()), static_cast<float>(text->Height())}, FlipNone, 0, 0, 0,
                color);
}

void SdlRenderer::Clear(Color color) {
    if (!renderer_) return;
    // Clearing covers the whole target whatever the clip; it is done when the next drawing
    // shows whether anything of it would be seen.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipEmpty_ = false;
    clip_.reset();
    pendingClear_ = color;
}

void SdlRenderer::ClearUnlessCovered(bool covers) const {
    if (!pendingClear_) return;
    const Color color = *pendingClear_;
    pendingClear_.reset();
    if (covers) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // The whole target, whatever the clip.
    SDL_RenderClear(renderer_);
}

bool SdlRenderer::CoversTarget(const FRect& r) const {
    // Whole pixels only: a fractional edge might leave a row or column to the clear.
    const auto whole = [](float v) { return v == static_cast<float>(static_cast<int>(v)); };
    if (!whole(r.x) || !whole(r.y) || !whole(r.w) || !whole(r.h)) return false;
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    if (r.x > 0 || r.y > 0 || r.x + r.w < w || r.y + r.h < h) return false;
    return !clip_ || (clip_->x <= 0 && clip_->y <= 0 && clip_->x + clip_->w >= Width() && clip_->y + clip_->h >= Height());
}

uint32_t SdlRenderer::TargetFormat() const {
    SDL_Window* window = renderer_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    return window ? SDL_GetWindowPixelFormat(window) : 0;
}

bool SdlRenderer::InsideTarget(const FRect& r) const {
    const auto whole = [](float v) { return v == static_cast<float>(static_cast<int>(v)); };
    if (!whole(r.x) || !whole(r.y) || !whole(r.w) || !whole(r.h) || r.w <= 0 || r.h <= 0) return false;
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y), w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    if (x < 0 || y < 0 || x + w > Width() || y + h > Height()) return false;
    return !clip_ || (x >= clip_->x && y >= clip_->y && x + w <= clip_->x + clip_->w && y + h <= clip_->y + clip_->h);
}

void* SdlRenderer::Stretched(void* uploadData, uint64_t revision, int w, int h) {
    auto* upload = static_cast<TextureUpload*>(uploadData);
    if (!upload || w > Texture::kMaxSide || h > Texture::kMaxSide) return nullptr;
    if (upload->stretched && upload->stretchedW == w && upload->stretchedH == h && upload->stretchedRevision == revision)
        return upload->stretched;
    const bool again = upload->lastW == w && upload->lastH == h && upload->lastRevision == revision;
    upload->lastW = w;
    upload->lastH = h;
    upload->lastRevision = revision;
    if (!again) return nullptr;
    if (upload->stretched) {
        if (upload->release) upload->release(upload->stretched);
        upload->stretched = nullptr;
    }
    // Only where the picture, the scaled copy and the target share one pixel format: then the
    // renderer scales the same way into either, and the copy is a plain one.
    Uint32 format = 0;
    if (SDL_QueryTexture(upload->texture, &format, nullptr, nullptr, nullptr) != 0 || format != TargetFormat())
        return nullptr;
    SDL_Texture* scaled = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scaled) return nullptr;
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_NONE);
    if (SDL_SetRenderTarget(renderer_, scaled) != 0) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    const bool drawn = SDL_RenderCopy(renderer_, upload->texture, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    // Back on the target, its clip as it was.
    if (clip_ && !clipEmpty_) {
        const SDL_Rect area{clip_->x, clip_->y, clip_->w, clip_->h};
        SDL_RenderSetClipRect(renderer_, &area);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (!drawn) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    upload->stretched = scaled;
    upload->stretchedW = w;
    upload->stretchedH = h;
    upload->stretchedRevision = revision;
    return scaled;
}

void SdlRenderer::Present() {
    if (!renderer_) return;
    ClearUnlessCovered(false);
    SDL_RenderPresent(renderer_);
    FreeReleased();
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

std::shared_ptr<Texture> SdlRenderer::ReadFrame() const {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0 ||
        w > Texture::kMaxSide || h > Texture::kMaxSide)
        return nullptr;
    ClearUnlessCovered(false);
    auto frame = Texture::Create(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, frame->MutablePixels().data(), w * 4) != 0)
        return nullptr;
    return frame;
}

}  // namespace engine
