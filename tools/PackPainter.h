#pragma once
// Drawing of the resource pack's pictures straight into a texture's pixels: filled shapes with
// soft edges, gradients and outlines, all blended over what is already there. Every shape is
// a function of the pixel position alone, so the pictures come out the same on every run.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Render.h"

namespace pack {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// The pack's palette: a night-blue frame with a warm gold accent.
namespace colour {
inline constexpr Rgba Ink{16, 24, 42};
inline constexpr Rgba Frame{30, 42, 70};
inline constexpr Rgba Face{52, 82, 138};
inline constexpr Rgba FaceLight{82, 122, 190};
inline constexpr Rgba FacePressed{24, 40, 76};
inline constexpr Rgba Edge{143, 179, 232};
inline constexpr Rgba Gold{242, 193, 78};
inline constexpr Rgba GoldLight{255, 228, 150};
inline constexpr Rgba Paper{236, 240, 248};
inline constexpr Rgba Green{76, 194, 106};
inline constexpr Rgba Red{204, 76, 76};
inline constexpr Rgba Sky{120, 186, 238};
inline constexpr Rgba Cloud{250, 252, 255};
}  // namespace colour

Rgba WithAlpha(Rgba c, int alpha);
Rgba Mix(Rgba a, Rgba b, float t);

// A shape as a signed distance, negative inside and positive outside, in pixels, with the box
// outside which it certainly covers nothing (so a fill visits only the pixels of that box).
struct Shape {
    std::function<float(float x, float y)> distance;
    float left = 0, top = 0, right = 0, bottom = 0;
};

Shape RoundRect(float x, float y, float w, float h, float radius);
Shape Circle(float cx, float cy, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
// A closed polygon; the distance is that to the nearest edge.
Shape Polygon(std::vector<float> xy);
// A band of the given width along a segment, with round ends.
Shape Segment(float x0, float y0, float x1, float y1, float width);
// The outline of a shape: a band of the given width just inside its edge.
Shape Outline(Shape shape, float width);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);

class Painter {
public:
    Painter(int width, int height);
    int Width() const { return texture_->Width(); }
    int Height() const { return texture_->Height(); }
    std::shared_ptr<engine::Texture> Texture() const { return texture_; }

    // Blends the colour over every pixel the shape covers (its edge softened over one pixel).
    void Fill(const Shape& shape, Rgba colour);
    // The same with the colour of each pixel given by a function of its position.
    void Fill(const Shape& shape, const std::function<Rgba(int x, int y)>& colour);
    // A colour running from top to bottom inside the shape.
    void FillVertical(const Shape& shape, Rgba top, Rgba bottom);
    void FillRadial(const Shape& shape, float cx, float cy, float radius, Rgba inner, Rgba outer);

private:
    void Blend(int x, int y, Rgba colour, float coverage);
    std::shared_ptr<engine::Texture> texture_;
};

}  // namespace pack
