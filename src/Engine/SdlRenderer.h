#pragma once
// Drawing through an SDL renderer: a window's or a software one over a memory surface.
// Textures are uploaded on their first draw and again when their pixels were committed.
// Two shortcuts keep an idle frame cheap on a software renderer without changing a pixel: a clear
// is done only when the drawing that follows it does not cover the whole target with opaque
// pixels (a frame that paints a full-screen background would otherwise fill every pixel twice),
// and an opaque picture stretched to the same size frame after frame is scaled once and then
// copied unscaled.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Engine/Render.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // Draws into the window; null when no renderer can be made for it.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void DrawTexture(Texture& texture, const Rect& src, const FRect& dst, int flip = FlipNone, double angle = 0,
                     float pivotX = 0, float pivotY = 0, Color tint = Color{}) override;
    void FillRect(const FRect& rect, Color color) override;
    void SetClip(const Rect* clip) override;
    void DrawText(const Font& font, const std::string& utf8, float x, float y, Color color) override;
    void Clear(Color color) override;
    void Present() override;
    int Width() const override;
    int Height() const override;
    // The pixels drawn so far this frame (before Present); null when they cannot be read.
    std::shared_ptr<Texture> ReadFrame() const;

protected:
    SdlRenderer() = default;
    // Takes ownership of the renderer (destroys the one held before).
    void Attach(SDL_Renderer* renderer);
    SDL_Renderer* Handle() const { return renderer_; }
    // The SDL pixel format of what the renderer draws into; 0 when it is not known.
    virtual uint32_t TargetFormat() const;
    // Does the clear asked for, unless the drawing about to happen covers the whole target with
    // opaque pixels (then nothing of the clear would show).
    void ClearUnlessCovered(bool covers) const;

private:
    struct Owner;
    // The backend texture of this renderer for the picture, uploaded when out of date; null
    // when it cannot be made.
    void* Upload(Texture& texture);
    // True when the rectangle covers the whole target and no clip hides any of it.
    bool CoversTarget(const FRect& rect) const;
    // True when the rectangle is in whole pixels and lies inside the target and the clip.
    bool InsideTarget(const FRect& rect) const;
    // The upload's picture scaled to w x h, made the second time in a row that it is drawn at
    // that size and kept while its pixels stay; null to draw it scaled directly.
    void* Stretched(void* upload, uint64_t revision, int w, int h);

    SDL_Renderer* renderer_ = nullptr;
    // Uploads hold a weak reference, so that they never free a texture of a renderer that
    // is already gone (SDL frees those itself).
    std::shared_ptr<Owner> owner_;
    bool clipEmpty_ = false;
    std::optional<Rect> clip_;
    mutable std::optional<Color> pendingClear_;
    // The renderer draws in software and can draw into textures.
    bool scalesOnce_ = false;
    // Frees the textures of pictures released since the last call (on the drawing thread).
    void FreeReleased();
};

}  // namespace engine
