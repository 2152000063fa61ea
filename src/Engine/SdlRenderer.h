#pragma once
// Drawing through an SDL renderer: a window's or a software one over a memory surface.
// Textures are uploaded on their first draw and again when their pixels were committed.
// Two shortcuts keep an idle frame cheap on a software renderer without changing a pixel: a clear
// is done only when the drawing that follows it does not cover the whole target with opaque
// pixels (a frame that paints a full-screen background would otherwise fill every pixel twice),
// and an opaque picture stretched to the same size frame after frame is scaled once and then
// copied unscaled. A renderer that keeps its frames (the software one over a memory surface)
// lists each frame's drawing and draws it at Present, or at a read-back; a frame that lists the
// same drawing of the same pixels as the one shown last is not drawn again, as the target still
// holds it, and a frame that differs from it in a few drawings is drawn again only over the parts
// of the target those drawings touch (clipped there, every pixel comes out as a whole redraw
// would draw it: a drawing whose pixels could depend on the clip, a scaled, turned or mirrored
// copy, widens that part to the whole of itself).
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Engine/ChangedAreas.h"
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
    std::shared_ptr<Texture> ReadFrame();

protected:
    SdlRenderer() = default;
    // Takes ownership of the renderer (destroys the one held before); the frame shown is forgotten.
    void Attach(SDL_Renderer* renderer);
    // Lists the drawing until Present instead of drawing at once (for a target that keeps its
    // pixels from one frame to the next).
    void KeepFrames() { keepsFrames_ = true; }
    // Draws what is listed of this frame so far, so that the target's pixels can be read.
    void Flush();
    SDL_Renderer* Handle() const { return renderer_; }
    // The SDL pixel format of what the renderer draws into; 0 when it is not known.
    virtual uint32_t TargetFormat() const;
    // Does the clear asked for, unless the drawing about to happen covers the whole target with
    // opaque pixels (then nothing of the clear would show).
    void ClearUnlessCovered(bool covers) const;

private:
    struct Owner;
    // One drawing primitive of a frame. A picture is known by its upload, which the command keeps
    // alive, and the revision of its pixels.
    struct Command {
        enum Kind { Draw, Fill, Clip, Clear } kind = Fill;
        std::shared_ptr<void> upload;
        uint64_t revision = 0;
        Rect src;  // the clip rectangle for Clip
        FRect dst;
        int flip = FlipNone;
        double angle = 0;
        float pivotX = 0, pivotY = 0;
        Color color;
        bool clipped = false;
        bool operator==(const Command&) const = default;
    };
    void Record(Command command);
    void Run(const Command& command);
    void RunDraw(const Command& command);
    void RunFill(const FRect& rect, Color color);
    void RunClip(const Rect* clip);
    void RunClear(Color color);
    // True when uploading the picture rewrites the pixels that drawings already listed use.
    bool RewrittenInPlace(const Texture& texture) const;
    void ForgetFrames();
    // The clip in force after the command, from the one before it.
    static void Follow(const Command& command, std::optional<Rect>& clip);
    // Where on the target a drawing can put pixels, in whole pixels and inside the target; under
    // the clip given. Empty when it puts none.
    Rect Reach(const Command& command, const std::optional<Rect>& clip) const;
    // True when a drawing clipped to a part of its reach puts exactly the pixels there that it puts
    // unclipped.
    bool ExactWhenClipped(const Command& command) const;
    // The parts of the target this frame's drawing changes against the frame shown; none when
    // the whole frame is to be drawn (its clips or clears differ, or most of it changes).
    std::optional<ChangedAreas> Changes() const;
    // Draws this frame's list over each part only: the rest of the target keeps the frame shown.
    void FlushChanges(const ChangedAreas& changes);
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
    // While a frame is drawn over a part of the target only: that part, within every clip.
    std::optional<Rect> area_;
    // Sets the renderer's own clip: the frame's clip (none for the whole target) within area_.
    void ApplyClip();
    mutable std::optional<Color> pendingClear_;
    // The renderer draws in software and can draw into textures.
    bool scalesOnce_ = false;
    // Frees the textures of pictures released since the last call (on the drawing thread).
    void FreeReleased();
    bool keepsFrames_ = false;
    // This frame's drawing, of which the first run_ commands are drawn already, and the drawing
    // of the frame the target shows (valid once a frame was presented since the last Attach).
    std::vector<Command> frame_;
    std::vector<Command> shown_;
    size_t run_ = 0;
    // Where each drawing of frame_ reaches, found by Changes for FlushChanges.
    mutable std::vector<Rect> reaches_;
    bool shownValid_ = false;
};

}  // namespace engine
