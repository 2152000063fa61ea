#pragma once
// Drawing through an SDL renderer: a window's or a software one over a memory surface.
// Textures are uploaded on their first draw and again when their pixels were committed.
#include <memory>
#include <mutex>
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

private:
    struct Owner;
    // The backend texture of this renderer for the picture, uploaded when out of date; null
    // when it cannot be made.
    void* Upload(Texture& texture);

    SDL_Renderer* renderer_ = nullptr;
    // Uploads hold a weak reference, so that they never free a texture of a renderer that
    // is already gone (SDL frees those itself).
    std::shared_ptr<Owner> owner_;
    bool clipEmpty_ = false;
    // Frees the textures of pictures released since the last call (on the drawing thread).
    void FreeReleased();
};

}  // namespace engine
