#include "Engine/SdlRenderer.h"

#include "Engine/ChangedAreas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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
    ForgetFrames();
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
    if (!renderer_ || texture.Width() == 0 || texture.Height() == 0) return;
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
    // New pixels for a picture already drawn in this frame would show in its earlier copies too:
    // what is listed so far is drawn before they are uploaded.
    if (keepsFrames_ && RewrittenInPlace(texture)) Flush();
    if (!Upload(texture)) return;
    Command command{Command::Draw, texture.backendData, texture.Revision(), src, dst, flip, angle, pivotX, pivotY, tint};
    if (keepsFrames_) {
        frame_.push_back(std::move(command));
        return;
    }
    Run(command);
}

void SdlRenderer::RunDraw(const Command& c) {
    if (clipEmpty_) return;
    auto* upload = static_cast<TextureUpload*>(c.upload.get());
    auto* handle = upload ? upload->texture : nullptr;
    if (!handle) return;
    const Rect& src = c.src;
    const FRect& dst = c.dst;
    const Color tint = c.color;
    const double angle = c.angle;
    const bool wholePicture = src.x == 0 && src.y == 0 && src.w == upload->width && src.h == upload->height;
    ClearUnlessCovered(upload->opaque && tint == Color{} && wholePicture && angle == 0 && CoversTarget(dst));
    SDL_SetTextureBlendMode(handle, upload->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    const SDL_Rect source{src.x, src.y, src.w, src.h};
    const SDL_FRect target{dst.x, dst.y, dst.w, dst.h};
    int sdlFlip = SDL_FLIP_NONE;
    if (c.flip & FlipHorizontal) sdlFlip |= SDL_FLIP_HORIZONTAL;
    if (c.flip & FlipVertical) sdlFlip |= SDL_FLIP_VERTICAL;
    // A plain copy where no turn or mirror applies: the software renderer's transformed copy
    // makes a surface for every draw.
    if (angle == 0 && sdlFlip == SDL_FLIP_NONE) {
        // A stretched background: scaled once, then copied as it is. Only where nothing of it is
        // clipped, so that the scaling is the one a direct copy would make.
        const bool stretchedOpaque = upload->opaque && tint == Color{} && wholePicture &&
                                     (dst.w != static_cast<float>(src.w) || dst.h != static_cast<float>(src.h));
        if (scalesOnce_ && stretchedOpaque && InsideTarget(dst)) {
            auto* scaled = static_cast<SDL_Texture*>(
                Stretched(upload, c.revision, static_cast<int>(dst.w), static_cast<int>(dst.h)));
            if (scaled) {
                SDL_RenderCopyF(renderer_, scaled, nullptr, &target);
                return;
            }
        }
        SDL_RenderCopyF(renderer_, handle, &source, &target);
        return;
    }
    const SDL_FPoint pivot{c.pivotX, c.pivotY};
    SDL_RenderCopyExF(renderer_, handle, &source, &target, angle, &pivot, static_cast<SDL_RendererFlip>(sdlFlip));
}

void SdlRenderer::FillRect(const FRect& rect, Color color) {
    if (!renderer_ || color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
    Command command;
    command.kind = Command::Fill;
    command.dst = rect;
    command.color = color;
    Record(std::move(command));
}

void SdlRenderer::RunFill(const FRect& rect, Color color) {
    if (clipEmpty_) return;
    ClearUnlessCovered(color.a == 255 && CoversTarget(rect));
    // An opaque fill replaces what is there: no blending needed.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect area{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &area);
}

void SdlRenderer::SetClip(const Rect* clip) {
    if (!renderer_) return;
    Command command;
    command.kind = Command::Clip;
    command.clipped = clip != nullptr;
    if (clip) command.src = *clip;
    Record(std::move(command));
}

void SdlRenderer::RunClip(const Rect* clip) {
    if (clip)
        clip_ = *clip;
    else
        clip_.reset();
    ApplyClip();
}

namespace {
// A frame that changes more of the target than this share is drawn whole.
constexpr int64_t kMostOfTheTargetPercent = 60;
constexpr auto IsEmpty = &ChangedAreas::IsEmpty;
constexpr auto Intersection = &ChangedAreas::Intersection;
}  // namespace

void SdlRenderer::Follow(const Command& c, std::optional<Rect>& clip) {
    if (c.kind == Command::Clip) clip = c.clipped ? std::optional<Rect>(c.src) : std::nullopt;
    if (c.kind == Command::Clear) clip.reset();
}

void SdlRenderer::ApplyClip() {
    // SDL treats an empty clip rectangle differently between backends; an empty clip simply
    // draws nothing here.
    std::optional<Rect> effective = clip_;
    if (area_) effective = effective ? Intersection(*effective, *area_) : *area_;
    clipEmpty_ = effective && IsEmpty(*effective);
    if (clipEmpty_) return;
    if (!effective) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect area{effective->x, effective->y, effective->w, effective->h};
    SDL_RenderSetClipRect(renderer_, &area);
}

void SdlRenderer::DrawText(const Font& font, const std::string& utf8, float x, float y, Color color) {
    if (!renderer_) return;
    std::shared_ptr<Texture> text = font.Render(utf8);
    if (!text) return;
    DrawTexture(*text, Rect{0, 0, text->Width(), text->Height()},
                FRect{x, y, static_cast<float>(text->Width()), static_cast<float>(text->Height())}, FlipNone, 0, 0, 0,
                color);
}

void SdlRenderer::Clear(Color color) {
    if (!renderer_) return;
    Command command;
    command.kind = Command::Clear;
    command.color = color;
    Record(std::move(command));
}

void SdlRenderer::RunClear(Color color) {
    // Clearing covers the whole target whatever the clip; it is done when the next drawing
    // shows whether anything of it would be seen.
    clip_.reset();
    ApplyClip();
    pendingClear_ = color;
}

void SdlRenderer::ClearUnlessCovered(bool covers) const {
    if (!pendingClear_) return;
    const Color color = *pendingClear_;
    pendingClear_.reset();
    if (covers) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (area_) {
        // Only the part drawn again: the renderer's clear ignores the clip.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const SDL_Rect area{area_->x, area_->y, area_->w, area_->h};
        SDL_RenderFillRect(renderer_, &area);
        return;
    }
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
    // Back on the target, its clip as it was (within the part being drawn again, if any).
    ApplyClip();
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

void SdlRenderer::Record(Command command) {
    if (!keepsFrames_) return Run(command);
    if (command.kind == Command::Clear && run_ != 0 && run_ == frame_.size()) {
        // A frame read back whole and never presented (a test, a benchmark): drawn already, it is
        // let go rather than kept growing, and the next one is drawn whole.
        frame_.clear();
        run_ = 0;
        shownValid_ = false;
    }
    frame_.push_back(std::move(command));
}

void SdlRenderer::Run(const Command& c) {
    switch (c.kind) {
        case Command::Draw: RunDraw(c); break;
        case Command::Fill: RunFill(c.dst, c.color); break;
        case Command::Clip: RunClip(c.clipped ? &c.src : nullptr); break;
        case Command::Clear: RunClear(c.color); break;
    }
}

void SdlRenderer::Flush() {
    if (!renderer_) return;
    for (size_t i = run_; i < frame_.size(); ++i) Run(frame_[i]);
    run_ = frame_.size();
}

Rect SdlRenderer::Reach(const Command& c, const std::optional<Rect>& clip) const {
    const Rect target{0, 0, Width(), Height()};
    Rect reach = target;
    if (c.kind == Command::Draw || c.kind == Command::Fill) {
        double x0 = c.dst.x, y0 = c.dst.y, x1 = x0 + c.dst.w, y1 = y0 + c.dst.h;
        // A pixel beyond each edge, as the renderer rounds fractional edges either way; two for a
        // turned copy, the box around its corners turned about the pivot.
        double margin = 1;
        if (c.kind == Command::Draw && c.angle != 0) {
            const double turn = c.angle * 3.14159265358979323846 / 180;
            const double cx = x0 + c.pivotX, cy = y0 + c.pivotY, cosine = std::cos(turn), sine = std::sin(turn);
            const double xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
            double left = cx, top = cy, right = cx, bottom = cy;
            for (int k = 0; k < 4; ++k) {
                const double x = cx + (xs[k] - cx) * cosine - (ys[k] - cy) * sine;
                const double y = cy + (xs[k] - cx) * sine + (ys[k] - cy) * cosine;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
            x0 = left, y0 = top, x1 = right, y1 = bottom, margin = 2;
        }
        x0 = std::floor(x0) - margin, y0 = std::floor(y0) - margin;
        x1 = std::ceil(x1) + margin, y1 = std::ceil(y1) + margin;
        const auto side = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
        reach = Intersection(target, Rect{side(x0), side(y0), side(x1) - side(x0), side(y1) - side(y0)});
    }
    return clip ? Intersection(*clip, reach) : reach;
}

bool SdlRenderer::ExactWhenClipped(const Command& c) const {
    if (c.kind != Command::Draw) return true;
    if (c.angle != 0 || c.flip != FlipNone) return false;
    const bool scaled = c.dst.w != static_cast<float>(c.src.w) || c.dst.h != static_cast<float>(c.src.h);
    if (!scaled) return true;
    // A stretched background already scaled once is copied unscaled.
    const auto* upload = static_cast<const TextureUpload*>(c.upload.get());
    return upload && upload->stretched && upload->stretchedW == static_cast<int>(c.dst.w) &&
           upload->stretchedH == static_cast<int>(c.dst.h) && upload->stretchedRevision == c.revision;
}

std::optional<ChangedAreas> SdlRenderer::Changes() const {
    if (!shownValid_ || run_ != 0) return std::nullopt;
    const size_t n = frame_.size(), m = shown_.size();
    // What both frames begin and end with is drawn alike; the drawings between differ.
    size_t prefix = 0;
    while (prefix < n && prefix < m && frame_[prefix] == shown_[prefix]) ++prefix;
    size_t suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && frame_[n - 1 - suffix] == shown_[m - 1 - suffix]) ++suffix;
    // Where each drawing of this frame reaches, under the clip in force at it: asked again and
    // again below, and by each part's pass.
    reaches_.assign(n, Rect{});
    {
        std::optional<Rect> at;
        for (size_t i = 0; i < n; ++i) {
            Follow(frame_[i], at);
            if (frame_[i].kind == Command::Draw || frame_[i].kind == Command::Fill) reaches_[i] = Reach(frame_[i], at);
        }
    }
    std::optional<Rect> clip;
    for (size_t i = 0; i < prefix; ++i) Follow(frame_[i], clip);
    ChangedAreas changes;
    // Past most of the target the frame is drawn whole: no need to look further.
    const int64_t most = int64_t{Width()} * Height() * kMostOfTheTargetPercent / 100;
    const auto add = [&](const Rect& reach) {
        changes.Add(reach);
        return changes.Pixels() <= most;
    };
    std::optional<Rect> clipBefore = clip;
    if (n == m) {
        // Side by side: a drawing that differs changes where it reaches now and where it reached.
        for (size_t i = prefix; i < n - suffix; ++i) {
            const Command& now = frame_[i];
            const Command& before = shown_[i];
            const bool drawing = now.kind == Command::Draw || now.kind == Command::Fill;
            if (now.kind != before.kind || (!drawing && !(now == before))) return std::nullopt;
            Follow(before, clipBefore);
            if (drawing && !(now == before) && (!add(reaches_[i]) || !add(Reach(before, clipBefore))))
                return std::nullopt;
        }
    } else {
        // Drawings come or go: every drawing between changes where it reaches, now or before.
        std::optional<Rect> clipNow = clip;
        for (size_t i = prefix; i < n - suffix; ++i) {
            if (frame_[i].kind == Command::Clear) return std::nullopt;
            Follow(frame_[i], clipNow);
            if ((frame_[i].kind == Command::Draw || frame_[i].kind == Command::Fill) && !add(reaches_[i]))
                return std::nullopt;
        }
        for (size_t i = prefix; i < m - suffix; ++i) {
            if (shown_[i].kind == Command::Clear) return std::nullopt;
            Follow(shown_[i], clipBefore);
            if ((shown_[i].kind == Command::Draw || shown_[i].kind == Command::Fill) && !add(Reach(shown_[i], clipBefore)))
                return std::nullopt;
        }
        // The drawings both end with must be clipped alike.
        if (clipNow != clipBefore) return std::nullopt;
    }
    // What may not be clipped to a changed part is drawn whole, which may widen that part for the
    // drawings before it: again until nothing widens it.
    for (bool widened = true; widened && !changes.Empty();) {
        widened = false;
        for (size_t i = 0; i < n; ++i) {
            const Command& c = frame_[i];
            if (c.kind != Command::Draw || ExactWhenClipped(c)) continue;
            const Rect& reach = reaches_[i];
            if (!changes.Meets(reach) || changes.Holds(reach)) continue;
            if (!add(reach)) return std::nullopt;
            widened = true;
        }
    }
    if (changes.Empty()) return std::nullopt;
    return changes;
}

void SdlRenderer::FlushChanges(const ChangedAreas& changes) {
    for (const Rect& area : changes.Rects()) {
        area_ = area;
        pendingClear_.reset();
        ApplyClip();
        for (size_t i = 0; i < frame_.size(); ++i) {
            const Command& c = frame_[i];
            // A drawing that puts nothing in the area is passed by.
            if ((c.kind == Command::Draw || c.kind == Command::Fill) && IsEmpty(Intersection(reaches_[i], area)))
                continue;
            Run(c);
        }
        // A clear that no drawing in the area has settled shows there, as in a whole frame.
        ClearUnlessCovered(false);
    }
    run_ = frame_.size();
    area_.reset();
    ApplyClip();
}

bool SdlRenderer::RewrittenInPlace(const Texture& texture) const {
    // A picture new to this renderer, or of another size, gets an upload of its own, so what is
    // listed keeps the old one.
    const auto* upload = static_cast<const TextureUpload*>(texture.backendData.get());
    return upload && upload->ownerId == owner_.get() && !upload->owner.expired() &&
           upload->width == texture.Width() && upload->height == texture.Height() &&
           texture.backendRevision != texture.Revision();
}

void SdlRenderer::ForgetFrames() {
    frame_.clear();
    shown_.clear();
    run_ = 0;
    shownValid_ = false;
}

void SdlRenderer::Present() {
    if (!renderer_) return;
    if (keepsFrames_) {
        // The target still holds the frame shown last: when this one lists the same drawing of
        // the same pixels, and nothing of it has been drawn yet, there is nothing to draw.
        const bool unchanged = shownValid_ && run_ == 0 && frame_ == shown_;
        if (!unchanged) {
            if (const std::optional<ChangedAreas> changes = Changes())
                FlushChanges(*changes);
            else
                Flush();
        }
        std::swap(frame_, shown_);
        frame_.clear();
        run_ = 0;
        shownValid_ = true;
    }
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

std::shared_ptr<Texture> SdlRenderer::ReadFrame() {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0 ||
        w > Texture::kMaxSide || h > Texture::kMaxSide)
        return nullptr;
    Flush();
    ClearUnlessCovered(false);
    auto frame = Texture::Create(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, frame->MutablePixels().data(), w * 4) != 0)
        return nullptr;
    return frame;
}

}  // namespace engine
