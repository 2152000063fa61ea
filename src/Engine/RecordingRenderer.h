#pragma once
// A backend that draws nothing and remembers every primitive in order, so tests can check
// what a painter asked for.
#include <string>
#include <vector>

#include "Engine/Render.h"

namespace engine {

enum class DrawKind { Texture, Fill, Text, Clip, Clear, Present };

struct RecordedDraw {
    DrawKind kind = DrawKind::Texture;
    int textureWidth = 0;   // Texture: the picture's size
    int textureHeight = 0;
    Rect src;               // Texture: the source rectangle
    FRect dst;              // Texture, Fill: the target; Text: x, y
    int flip = FlipNone;
    double angle = 0;
    float pivotX = 0;
    float pivotY = 0;
    Color color;            // Texture: the tint; Fill, Text, Clear: the colour
    const Texture* texture = nullptr;  // Texture: the picture drawn (to be read only while it lives)
    bool clipped = false;   // a clip was in force (for Clip: the clip was set, not removed)
    Rect clip;              // the clip in force
    std::string text;       // Text: the text
    int fontSize = 0;       // Text: the font's size
};

class RecordingRenderer : public Renderer {
public:
    RecordingRenderer(int width, int height) : width_(width), height_(height) {}

    void DrawTexture(Texture& texture, const Rect& src, const FRect& dst, int flip = FlipNone, double angle = 0,
                     float pivotX = 0, float pivotY = 0, Color tint = Color{}) override;
    void FillRect(const FRect& rect, Color color) override;
    void SetClip(const Rect* clip) override;
    void DrawText(const Font& font, const std::string& utf8, float x, float y, Color color) override;
    void Clear(Color color) override;
    void Present() override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    const std::vector<RecordedDraw>& Draws() const { return draws_; }
    void ClearRecord() { draws_.clear(); }

private:
    RecordedDraw Start(DrawKind kind) const;

    int width_;
    int height_;
    bool clipped_ = false;
    Rect clip_;
    std::vector<RecordedDraw> draws_;
};

}  // namespace engine
