/*
 * Turns each drawing call into a RecordedDraw appended to draws_ in call order. Every entry begins
 * in Start, which stamps its kind and the clip in force; the calling method then fills in what its
 * kind needs, and the other fields keep their defaults.
 */
#include "Engine/RecordingRenderer.h"

namespace engine {

RecordedDraw RecordingRenderer::Start(DrawKind kind) const {
    RecordedDraw draw;
    draw.kind = kind;
    draw.clipped = clipped_;
    draw.clip = clip_;
    return draw;
}

void RecordingRenderer::DrawTexture(Texture& texture, const Rect& src, const FRect& dst, int flip, double angle,
                                    float pivotX, float pivotY, Color tint) {
    RecordedDraw draw = Start(DrawKind::Texture);
    // Copied, because the pointer below does not keep the picture alive and the size stays
    // readable without it.
    draw.textureWidth = texture.Width();
    draw.textureHeight = texture.Height();
    draw.texture = &texture;
    draw.src = src;
    draw.dst = dst;
    draw.flip = flip;
    draw.angle = angle;
    draw.pivotX = pivotX;
    draw.pivotY = pivotY;
    draw.color = tint;
    draws_.push_back(draw);
}

void RecordingRenderer::FillRect(const FRect& rect, Color color) {
    RecordedDraw draw = Start(DrawKind::Fill);
    draw.dst = rect;
    draw.color = color;
    draws_.push_back(draw);
}

void RecordingRenderer::SetClip(const Rect* clip) {
    // The clip state changes before Start runs, so the Clip entry carries the new clip; a removal
    // is recorded as unclipped with an empty rectangle.
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : Rect{};
    draws_.push_back(Start(DrawKind::Clip));
}

void RecordingRenderer::DrawText(const Font& font, const std::string& utf8, float x, float y, Color color) {
    RecordedDraw draw = Start(DrawKind::Text);
    draw.dst = FRect{x, y, 0, 0};
    draw.color = color;
    draw.text = utf8;
    draw.fontSize = font.Size();
    draws_.push_back(draw);
}

void RecordingRenderer::Clear(Color color) {
    RecordedDraw draw = Start(DrawKind::Clear);
    draw.color = color;
    draws_.push_back(draw);
}

void RecordingRenderer::Present() { draws_.push_back(Start(DrawKind::Present)); }

}  // namespace engine
