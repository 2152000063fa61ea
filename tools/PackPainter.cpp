/*
 * Paints antialiased shapes into a texture. A Shape is a function giving the distance in pixels to
 * its edge, negative inside, together with a bounding box. Outline, Union and Subtract wrap copies
 * of their inputs' functions, so shapes nest freely. Fill walks the box, turns each distance into
 * coverage, asks for the pixel's colour and hands both to Blend; the gradient fills differ only in
 * the colour function they pass.
 */
#include "PackPainter.h"

#include <algorithm>
#include <cmath>

namespace pack {

Rgba WithAlpha(Rgba c, int alpha) {
    // Clamped before the cast, so 300 becomes 255 instead of wrapping to 44.
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    return c;
}

Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lround(p + (q - p) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Shape RoundRect(float x, float y, float w, float h, float radius) {
    // Limiting the radius to half the shorter side keeps hx and hy from going negative: a 10 by 4
    // box with radius 5 gets radius 2.
    radius = std::min({radius, w / 2, h / 2});
    const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    return {[=](float px, float py) {
                const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
                const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                // The root measures points outside the inner box and the min term those within it;
                // one of them is always zero.
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            x, y, x + w, y + h};
}

Shape Circle(float cx, float cy, float radius) {
    return {[=](float px, float py) { return std::hypot(px - cx, py - cy) - radius; }, cx - radius, cy - radius,
            cx + radius, cy + radius};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    const float r = std::min(rx, ry);
    return {[=](float px, float py) {
                const float nx = (px - cx) / rx, ny = (py - cy) / ry;
                // Exact only for a circle. Elsewhere it is an estimate that is still zero on the
                // outline: with radii 34 and 24, one pixel beyond the long end gives about 0.7.
                return (std::sqrt(nx * nx + ny * ny) - 1.0f) * r;
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

namespace {
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float length2 = dx * dx + dy * dy;
    // A segment of no length takes t = 0 and acts as a point, avoiding a division by zero.
    float t = length2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}
}  // namespace

Shape Polygon(std::vector<float> xy) {
    Shape shape;
    shape.left = shape.top = 1e9f;
    shape.right = shape.bottom = -1e9f;
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        shape.left = std::min(shape.left, xy[i]);
        shape.right = std::max(shape.right, xy[i]);
        shape.top = std::min(shape.top, xy[i + 1]);
        shape.bottom = std::max(shape.bottom, xy[i + 1]);
    }
    // The bounds must be computed before this, since xy is moved away here.
    shape.distance = [xy = std::move(xy)](float px, float py) {
        const size_t n = xy.size() / 2;
        float nearest = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, which closes the polygon.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            // Each edge crossed to the right of the point flips inside, so concave outlines work
            // in either winding. Horizontal edges fail the first test and never reach the
            // division.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            nearest = std::min(nearest, SegmentDistance(px, py, xi, yi, xj, yj));
        }
        return inside ? -nearest : nearest;
    };
    return shape;
}

Shape Segment(float x0, float y0, float x1, float y1, float width) {
    const float r = width / 2;
    return {[=](float px, float py) { return SegmentDistance(px, py, x0, y0, x1, y1) - r; },
            std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r};
}

Shape Outline(Shape shape, float width) {
    auto inner = shape.distance;
    shape.distance = [inner, width](float px, float py) {
        const float d = inner(px, py);
        // Keeps the band from the edge to width inwards, so the box still fits. With width 6, d =
        // -2 stays inside at -2, while d = -10 becomes 4, outside.
        return std::max(d, -width - d);
    };
    return shape;
}

Shape Union(Shape a, Shape b) {
    return {[da = a.distance, db = b.distance](float px, float py) { return std::min(da(px, py), db(px, py)); },
            std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Shape Subtract(Shape a, Shape b) {
    return {[da = a.distance, db = b.distance](float px, float py) { return std::max(da(px, py), -db(px, py)); },
            a.left, a.top, a.right, a.bottom};
}

Painter::Painter(int width, int height) : texture_(engine::Texture::Create(width, height)) {}

void Painter::Blend(int x, int y, Rgba c, float coverage) {
    const float a = c.a / 255.0f * coverage;
    if (a <= 0) return;
    const uint32_t old = texture_->GetPixel(x, y);
    const float oa = (old & 0xFF) / 255.0f;
    // Never below a, which is positive here, so the division by na cannot meet zero.
    const float na = a + oa * (1 - a);
    auto channel = [&](int shift, uint8_t value) {
        // Stored colours are not premultiplied, so the old one is weighted by its own alpha.
        // Half-covered white over opaque black gives 128 with alpha 255.
        const float under = ((old >> shift) & 0xFF) * oa * (1 - a);
        return static_cast<uint32_t>(std::lround((value * a + under) / na)) & 0xFF;
    };
    const uint32_t out = channel(24, c.r) << 24 | channel(16, c.g) << 16 | channel(8, c.b) << 8 |
                         (static_cast<uint32_t>(std::lround(na * 255)) & 0xFF);
    texture_->SetPixel(x, y, out);
}

void Painter::Fill(const Shape& shape, const std::function<Rgba(int, int)>& colour) {
    // Clipping to the texture lets shapes overhang it; one wholly outside gives an empty range. x1
    // and y1 are exclusive.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.top)) - 1);
    const int x1 = std::min(Width(), static_cast<int>(std::ceil(shape.right)) + 1);
    const int y1 = std::min(Height(), static_cast<int>(std::ceil(shape.bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Sampled at the pixel's centre; a pixel the edge crosses is covered in part.
            const float d = shape.distance(x + 0.5f, y + 0.5f);
            // A one-pixel ramp: full at d = -0.5, half on the edge, nothing from 0.5 outwards.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, colour(x, y), coverage);
        }
    }
}

void Painter::Fill(const Shape& shape, Rgba colour) {
    Fill(shape, [colour](int, int) { return colour; });
}

void Painter::FillVertical(const Shape& shape, Rgba top, Rgba bottom) {
    // At least 1, so a flat shape does not divide by zero. From top 10 to bottom 30, row 10 gets t
    // = 0.025 and row 29 gets 0.975.
    const float span = std::max(1.0f, shape.bottom - shape.top);
    Fill(shape, [&](int, int y) { return Mix(top, bottom, (y + 0.5f - shape.top) / span); });
}

void Painter::FillRadial(const Shape& shape, float cx, float cy, float radius, Rgba inner, Rgba outer) {
    // Beyond radius, Mix clamps t to 1 and the outer colour continues unchanged.
    Fill(shape, [&](int x, int y) { return Mix(inner, outer, std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius); });
}

}  // namespace pack
