/*
 * Draws filled rectangles, text and image regions on the current engine::Renderer, shifted by a
 * running translation and cut to an optional clip. Translate, SetClip and SetColor just store
 * state, so they must come before the draws they are meant to affect. Fills turn the stored colour
 * into a one-texel texture, shared through a static table, and stretch it in FillOnScreen. The
 * region calls end in DrawRegionAt, which handles anchor, flip, turn and regions that reach past
 * the texture, while drawString places text from its measured width. Without a current renderer
 * nothing is drawn.
 */
#include "GraphicCustoms/MyGraphics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"

// Static, so a colour first filled through one MyGraphics is reused by the others. ColorTexture
// builds the keys and cache() decides what stays.
std::unordered_map<std::string, std::shared_ptr<engine::Texture>> MyGraphics::cachedTextures;

namespace {

// Plain std::to_chars gives the shortest text that reads back as the same float, so two different
// channel values can't end up with the same cache key. It writes no terminating zero, which is why
// the string is built from the pointer range.
std::string Decimal(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// One decimal number, spaces around it allowed; false for anything else.
bool ParseNumber(const std::u16string& text, float& value) {
    // std::from_chars reads plain chars, so the text is narrowed first; a character above 0x7F
    // ends the attempt instead of being cut down to some other character.
    std::string ascii;
    for (char16_t c : text) {
        if (c > 0x7F) return false;
        ascii.push_back(static_cast<char>(c));
    }
    const size_t first = ascii.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const size_t last = ascii.find_last_not_of(" \t");
    const char* begin = ascii.data() + first;
    const char* end = ascii.data() + last + 1;
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
    if (*begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    // Requiring the parse to stop exactly at end rejects trailing text such as "12px", and
    // isfinite rejects "inf" and "nan", which from_chars would accept. value may already have been
    // written when this returns false, so callers must not use it then.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// With no renderer the area counts as unlimited, so the size test in cache() passes. The width is
// widened before multiplying so that the product is computed in 64 bits.
int64_t CanvasArea() {
    const engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(renderer->Width()) * renderer->Height();
}

// Clips the backend to the context's clip for the lifetime of one draw.
class ClipScope {
public:
    // A null clip makes the whole object a no-op. The destructor removes the clip and does not
    // bring back an earlier one, so two active scopes must not be nested on one renderer.
    ClipScope(engine::Renderer& renderer, const engine::Rect* clip) : renderer_(renderer), on_(clip != nullptr) {
        if (on_) renderer_.SetClip(clip);
    }
    ~ClipScope() {
        if (on_) renderer_.SetClip(nullptr);
    }
    // A copy would lift the clip when it died, while the first scope was still drawing.
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    engine::Renderer& renderer_;
    bool on_;
};

}  // namespace

// The colour is left as it was. The old clip numbers also stay, but they are ignored while isClip
// is false.
void MyGraphics::Reset() {
    isClip = false;
    isTranslate = false;
    translateX = 0;
    translateY = 0;
}

void MyGraphics::Translate(int tx, int ty) {
    translateX += tx;
    translateY += ty;
    // Worked out from the sums, not from the arguments, so Translate(5, 0) followed by
    // Translate(-5, 0) returns to the untranslated state.
    isTranslate = translateX != 0 || translateY != 0;
}

// Replaces the previous clip; the two are not intersected. The translation of this moment is saved
// with it, so a further shift moves the drawing but not the clip: after Translate(10, 0),
// SetClip(0, 0, 50, 50) and Translate(5, 0), the clip starts at screen x 10 while a fill at 0
// lands at 15.
void MyGraphics::SetClip(int x, int y, int w, int h) {
    clipX = x;
    clipY = y;
    clipW = w;
    clipH = h;
    isClip = true;
    clipTX = translateX;
    clipTY = translateY;
}

int MyGraphics::getImageWidth(const std::shared_ptr<Image>& image) { return Image::getImageWidth(image); }
int MyGraphics::getImageHeight(const std::shared_ptr<Image>& image) { return Image::getImageHeight(image); }

void MyGraphics::CreateLineMaterial() { lineMaterial = true; }

engine::Rect MyGraphics::ClipOnScreen() const {
    if (isTranslate) return engine::Rect{clipX + clipTX, clipY + clipTY, clipW, clipH};
    return engine::Rect{clipX, clipY, clipW, clipH};
}

void MyGraphics::SetColor(int rgb) { SetColor(MyColor::FromRgb(rgb)); }

void MyGraphics::SetColor(int rgb, float alpha) { SetColor(MyColor::FromRgb(rgb), alpha); }

void MyGraphics::SetColor(float red, float green, float blue) { SetColor(red, green, blue, 1.0f); }

// Colour channels are on a scale of 256 but alpha is already a fraction: (128, 64, 0, 1) is stored
// as 0.5, 0.25, 0 and 1. The MyColor overloads copy their channels without this division, so the
// two scales must not be mixed.
void MyGraphics::SetColor(float red, float green, float blue, float alpha) {
    r = red / 256.0f;
    g = green / 256.0f;
    b = blue / 256.0f;
    a = alpha;
}

void MyGraphics::SetColor(const MyColor& colour) {
    r = colour.r;
    g = colour.g;
    b = colour.b;
    a = colour.a;
}

void MyGraphics::SetColor(const MyColor& colour, float alpha) { SetColor(MyColor{colour.r, colour.g, colour.b, alpha}); }

// Reads "red,green,blue" on the same scale as the float overload. Malformed text selects opaque
// black instead of keeping the previous colour.
void MyGraphics::SetColor(const std::u16string& rgb) {
    float parts[3] = {0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = rgb.find(u',', start);
        // The first two numbers must be followed by a comma; the third may run to the end of the
        // text. If another comma follows the third, the rest is ignored, so "10,20,30,40" gives
        // 10, 20 and 30. A trailing comma as in "1,2," leaves an empty third part, which fails to
        // parse.
        if (comma == std::u16string::npos && i < 2) {
            SetColor(0.0f, 0.0f, 0.0f);
            return;
        }
        const std::u16string part = rgb.substr(start, comma == std::u16string::npos ? std::u16string::npos : comma - start);
        if (!ParseNumber(part, parts[i])) {
            SetColor(0.0f, 0.0f, 0.0f);
            return;
        }
        start = comma == std::u16string::npos ? rgb.size() : comma + 1;
    }
    SetColor(parts[0], parts[1], parts[2]);
}

// ---- Fills ------------------------------------------------------------------------------

std::shared_ptr<engine::Texture> MyGraphics::ColorTexture() {
    // The key holds the one-by-one size and the four channels. The commas keep neighbouring
    // numbers from running together into the same text.
    const std::string key = "fr" + std::to_string(1) + std::to_string(1) + Decimal(r) + "," + Decimal(g) + "," +
                            Decimal(b) + "," + Decimal(a);
    if (auto found = cachedTextures.find(key); found != cachedTextures.end()) return found->second;
    auto texture = engine::Texture::Create(1, 1);
    texture->SetPixel(0, 0, GetColor().ToPixel());
    texture->Commit();
    // cache() may decline to keep the texture; the local shared_ptr still keeps it alive for the
    // caller.
    cache(key, texture);
    return texture;
}

void MyGraphics::cache(const std::string& key, const std::shared_ptr<engine::Texture>& texture) {
    // Emptying the table drops the only references, which frees the textures.
    if (cachedTextures.size() > kFillCacheLimit) cachedTextures.clear();
    // Textures as large as the canvas or larger are not kept. The limit above is tested before
    // inserting and with a strict comparison, so the table can hold kFillCacheLimit + 1 entries
    // before it is emptied as a whole; colours still in use are then rebuilt on their next fill.
    if (texture && static_cast<int64_t>(texture->Width()) * texture->Height() < CanvasArea()) {
        cachedTextures[key] = texture;
    }
}

// Takes screen coordinates: callers add the translation first, because only the clip is applied
// here.
void MyGraphics::FillOnScreen(float x, float y, float w, float h, const std::shared_ptr<engine::Texture>& texture) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer || w <= 0 || h <= 0) return;
    // A fill is cut to the clip by rectangle arithmetic: stretching one texel across only part
    // of a rectangle is left to no backend.
    if (isClip) {
        const engine::Rect clip = ClipOnScreen();
        // Intersects the fill with the clip by its edges. A fill at (0, 0) of 15 by 15 under a
        // clip at (10, 10) of 20 by 20 becomes (10, 10) of 5 by 5. Rectangles that merely touch
        // have right equal to left and are dropped.
        const float left = std::max(x, static_cast<float>(clip.x));
        const float top = std::max(y, static_cast<float>(clip.y));
        const float right = std::min(x + w, static_cast<float>(clip.x) + static_cast<float>(clip.w));
        const float bottom = std::min(y + h, static_cast<float>(clip.y) + static_cast<float>(clip.h));
        if (right <= left || bottom <= top) return;
        x = left;
        y = top;
        w = right - left;
        h = bottom - top;
    }
    renderer->DrawTexture(*texture, engine::Rect{0, 0, 1, 1}, engine::FRect{x, y, w, h});
}

// Negative sizes leave before a texture is made; a zero size gets through and is dropped by
// FillOnScreen.
void MyGraphics::FillRect(int x, int y, int w, int h) {
    if (w < 0 || h < 0) return;
    auto texture = ColorTexture();
    if (isTranslate) {
        x += translateX;
        y += translateY;
    }
    FillOnScreen(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), texture);
}

// The 10 goes to the border width, which the full overload ignores. The radii follow in the order
// top left, top right, bottom left, bottom right.
void MyGraphics::FillRect(int x, int y, int w, int h, int radius) { FillRect(x, y, w, h, 10, radius, radius, radius, radius); }

void MyGraphics::FillRect(int x, int y, int w, int h, int topLeftRadius, int topRightRadius, int bottomLeftRadius,
                          int bottomRightRadius) {
    FillRect(x, y, w, h, 10, topLeftRadius, topRightRadius, bottomLeftRadius, bottomRightRadius);
}

namespace {

// How far a corner of the given radius pulls row `fromEdge` (0 = the outermost row) inwards.
int CornerInset(int radius, int fromEdge) {
    // Rows at or beyond the radius are not pulled in. The callers rely on this when two corners of
    // one band have different radii and the loop runs to the larger one.
    if (radius <= 0 || fromEdge >= radius) return 0;
    // Measures the circle at the middle of the row, hence the 0.5. For radius 4, row 0 has dy 3.5
    // and dx about 1.94, so the inset rounds to 2; rows 1, 2 and 3 give 1, 0 and 0.
    const double dy = radius - fromEdge - 0.5;
    const double dx = std::sqrt(std::max(0.0, static_cast<double>(radius) * radius - dy * dy));
    return static_cast<int>(std::lround(radius - dx));
}

}  // namespace

void MyGraphics::FillRect(int x, int y, int w, int h, int /*wBorder*/, int topLeftRadius, int topRightRadius,
                          int bottomLeftRadius, int bottomRightRadius) {
    // The border always covers the whole rectangle, so its width never shows: the result is
    // the rectangle filled in the current colour with each corner rounded by its own radius.
    if (w < 0 || h < 0) return;
    auto texture = ColorTexture();
    if (isTranslate) {
        x += translateX;
        y += translateY;
    }
    // Holding radii to half the shorter side keeps the top and bottom bands from overlapping and
    // the two insets of a row from exceeding the width. A 20 by 10 rectangle asked for radius 8
    // gets 5.
    const int limit = std::min(w, h) / 2;
    const int tl = std::clamp(topLeftRadius, 0, limit), tr = std::clamp(topRightRadius, 0, limit);
    const int bl = std::clamp(bottomLeftRadius, 0, limit), br = std::clamp(bottomRightRadius, 0, limit);
    const int top = std::max(tl, tr);
    const int bottom = std::max(bl, br);
    // The shape is built from strips that do not overlap: single rows for the top band, one block
    // for the middle, single rows for the bottom band. That way a translucent colour is not
    // blended twice on any pixel. The middle block may have height zero, which FillOnScreen skips.
    for (int row = 0; row < top; ++row) {
        const int left = CornerInset(tl, row), right = CornerInset(tr, row);
        FillOnScreen(static_cast<float>(x + left), static_cast<float>(y + row), static_cast<float>(w - left - right),
                     1.0f, texture);
    }
    FillOnScreen(static_cast<float>(x), static_cast<float>(y + top), static_cast<float>(w),
                 static_cast<float>(h - top - bottom), texture);
    for (int row = 0; row < bottom; ++row) {
        const int left = CornerInset(bl, row), right = CornerInset(br, row);
        // Rows of the bottom band count upwards from the lower edge, so CornerInset again sees row
        // 0 as the outermost.
        FillOnScreen(static_cast<float>(x + left), static_cast<float>(y + h - 1 - row),
                     static_cast<float>(w - left - right), 1.0f, texture);
    }
}

// The outline spans w + 1 by h + 1 pixels, since the right and bottom sides lie at x + w and y +
// h. drawRect(0, 0, 10, 5) reaches column 10 and row 5; the extra 1 in the last two lengths closes
// the lower right corner. The coordinates go in untranslated because FillRect adds the translation
// itself.
void MyGraphics::drawRect(int x, int y, int w, int h) {
    FillRect(x, y, w, 1);
    FillRect(x, y, 1, h);
    FillRect(x + w, y, 1, h + 1);
    FillRect(x, y + h, w + 1, 1);
}

// ---- Text -------------------------------------------------------------------------------

void MyGraphics::drawString(const std::u16string& s, int x, int y, const TextStyle& style) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer || !style.font || s.empty()) return;
    if (isTranslate) {
        x += translateX;
        y += translateY;
    }
    engine::Rect clip;
    if (isClip) {
        clip = ClipOnScreen();
        if (clip.w <= 0 || clip.h <= 0) return;
    }
    const engine::Color colour = style.color.ToEngine();
    const std::string utf8 = Utf8::Encode(s);
    std::shared_ptr<engine::Texture> texture;
    int textW = 0, textH = 0;
    if (TextCache::Enabled()) {
        // Without the cache a fully transparent text still goes to the renderer; here it leaves
        // before TextCache is asked for a texture.
        if (colour.a == 0) return;  // invisible: not worth a texture
        texture = TextCache::Get(style.font, utf8, colour);
        if (!texture) return;
        textW = texture->Width();
        textH = texture->Height();
    } else {
        // The size is needed even without a texture, because right and centre alignment depend on
        // the text width.
        style.font->Measure(utf8, textW, textH);
    }
    // The label is as wide as the screen and 100 pixels high; the alignment places the text in it.
    const int labelW = renderer->Width();
    // x is the left edge of the label, not the point the text is aligned to. With a screen 800
    // wide, a text 100 wide and x 0, right alignment starts at 700 and centre at 350; to end a
    // text at a given point the caller passes that point minus the screen width.
    int textX = x;
    if (style.alignment == TextStyle::UpperRight) {
        textX = x + labelW - textW;
    } else if (style.alignment == TextStyle::UpperCenter) {
        textX = x + (labelW - textW) / 2;
    }
    // Lives to the end of the function, so both ways of drawing below run under the clip.
    ClipScope scope(*renderer, isClip ? &clip : nullptr);
    if (texture) {
        // The cached text already has its colour: drawn untinted.
        renderer->DrawTexture(*texture, engine::Rect{0, 0, textW, textH},
                              engine::FRect{static_cast<float>(textX), static_cast<float>(y), static_cast<float>(textW),
                                            static_cast<float>(textH)});
    } else {
        renderer->DrawText(*style.font, utf8, static_cast<float>(textX), static_cast<float>(y), colour);
    }
}

// ---- Images -----------------------------------------------------------------------------

void MyGraphics::DrawImageStretched(const std::shared_ptr<Image>& image, int x, int y, int w, int h) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!image || !image->texture || !renderer || w <= 0 || h <= 0 || image->w <= 0 || image->h <= 0) return;
    if (isTranslate) {
        x += translateX;
        y += translateY;
    }
    const engine::Rect clip = ClipOnScreen();
    ClipScope scope(*renderer, isClip ? &clip : nullptr);
    // The source is the whole texture, whatever size the Image reports; image->w and image->h are
    // merely checked for being positive.
    renderer->DrawTexture(*image->texture, engine::Rect{0, 0, image->texture->Width(), image->texture->Height()},
                          engine::FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                        static_cast<float>(h)});
}

void MyGraphics::DrawImage(const std::shared_ptr<Image>& image, int x, int y) { DrawImage(image, x, y, LEFT | TOP); }

void MyGraphics::DrawImage(const std::shared_ptr<Image>& image, int x, int y, int anchor) {
    // The pointer is tested here because image->w and image->h are read before DrawRegionAt makes
    // its own check.
    if (!image) return;
    _drawRegion(image, 0, 0, image->w, image->h, 0, x, y, anchor);
}

void MyGraphics::DrawImage(int x, int y, const std::shared_ptr<Image>& image, int transform, int anchor) {
    if (!image) return;
    _drawRegion(image, 0, 0, image->w, image->h, transform, x, y, anchor);
}

void MyGraphics::drawRegion(const std::shared_ptr<Image>& image, int x0, int y0, int w0, int h0, int transform, int x,
                            int y, int anchor) {
    _drawRegion(image, static_cast<float>(x0), static_cast<float>(y0), w0, h0, transform, x, y, anchor);
}

void MyGraphics::DrawRegionSmall(const std::shared_ptr<Image>& image, int x0, int y0, int w0, int h0, int transform,
                                 int x, int y, int anchor) {
    drawRegion(image, x0, y0, w0, h0, transform, x, y, anchor);
}

// Passes wholeAnchor as true, so the anchor offset is cut to whole pixels: centring a region 5
// wide shifts it by 2.
void MyGraphics::_drawRegion(const std::shared_ptr<Image>& image, float x0, float y0, int w, int h, int transform,
                             int x, int y, int anchor) {
    DrawRegionAt(image, x0, y0, w, h, transform, static_cast<float>(x), static_cast<float>(y), anchor, true, false, 0);
}

// Keeps fractions in both the position and the anchor offset: centring a region 5 wide shifts it
// by 2.5.
void MyGraphics::__drawRegion(const std::shared_ptr<Image>& image, int x0, int y0, int w, int h, int transform,
                              float x, float y, int anchor) {
    DrawRegionAt(image, static_cast<float>(x0), static_cast<float>(y0), w, h, transform, x, y, anchor, false, false, 0);
}

void MyGraphics::DrawRegionWithTransform(const std::shared_ptr<Image>& image, int x0, int y0, int w0, int h0,
                                         float angle, int x, int y, int anchor) {
    _drawRegionWithTransform(image, static_cast<float>(x0), static_cast<float>(y0), w0, h0, angle, x, y, anchor);
}

// With freeAngle set, the angle replaces the numbered transforms, so the 0 passed for transform is
// not looked at. The angle is in the same unit as the 90 and 270 used for those transforms.
void MyGraphics::_drawRegionWithTransform(const std::shared_ptr<Image>& image, float x0, float y0, int w, int h,
                                          float angle, int x, int y, int anchor) {
    DrawRegionAt(image, x0, y0, w, h, 0, static_cast<float>(x), static_cast<float>(y), anchor, true, true, angle);
}

namespace {

// A stretch of a region along one axis: where it lies in the region and the texels it shows.
struct Span {
    // offset and length are measured in the region, texel and texels in the texture. The two
    // lengths are equal for the inside part, while an edge part stretches a single texel.
    int offset = 0, length = 0;
    int texel = 0, texels = 0;
};

// Splits the region [start, start + length) of an axis of `size` texels into the part inside
// the texture and the parts before and after it, which show the edge texel stretched.
int SplitAxis(int64_t start, int length, int size, Span spans[3]) {
    // A start of -3, length 10 and size 5 gives end 7, so before is 3, after 2 and inside 5: the
    // first texel fills 3 pixels, the texture fills 5 and texel 4 fills the last 2. The clamps
    // keep the three parts adding up to length; a region wholly past the texture, such as start
    // 20, becomes one span of the last texel. size must be positive.
    const int64_t end = start + length;
    const int before = static_cast<int>(std::clamp<int64_t>(-start, 0, length));
    const int after = static_cast<int>(std::clamp<int64_t>(end - size, 0, length - before));
    const int inside = length - before - after;
    int count = 0;
    if (before > 0) spans[count++] = Span{0, before, 0, 1};
    if (inside > 0) spans[count++] = Span{before, inside, static_cast<int>(std::max<int64_t>(start, 0)), inside};
    if (after > 0) spans[count++] = Span{before + inside, after, size - 1, 1};
    return count;
}

// A region corner as a whole texel, held far enough inside int64 to convert safely.
int64_t WholeTexel(float corner) { return static_cast<int64_t>(std::clamp(std::floor(corner), -1e9f, 1e9f)); }

}  // namespace

// Shared end of the region calls: shift by translation and anchor, reject what the clip hides,
// choose flip and turn, then draw the region in pieces. wholeAnchor cuts the anchor offset to
// whole pixels, and freeAngle uses angle in place of transform.
void MyGraphics::DrawRegionAt(const std::shared_ptr<Image>& image, float x0, float y0, int w, int h, int transform,
                              float x, float y, int anchor, bool wholeAnchor, bool freeAngle, float angle) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!image || !image->texture || !renderer || w <= 0 || h <= 0) return;
    if (isTranslate) {
        x += static_cast<float>(translateX);
        y += static_cast<float>(translateY);
    }
    // The anchor bits say which point of the box lies at (x, y), so the box moves left and up by
    // half or all of its size. Without any of these four bits, (x, y) is the top left corner.
    float dx = 0, dy = 0;
    if (anchor & HCENTER) dx = -static_cast<float>(w) / 2;
    if (anchor & VCENTER) dy = -static_cast<float>(h) / 2;
    if (anchor & RIGHT) dx -= static_cast<float>(w);
    if (anchor & BOTTOM) dy -= static_cast<float>(h);
    if (wholeAnchor) {
        // std::trunc rounds toward zero, so an offset of -2.5 becomes -2, not -3.
        dx = std::trunc(dx);
        dy = std::trunc(dy);
    }
    const float left = x + dx;
    const float top = y + dy;
    // A point or a turn that is not a finite number has no place on screen.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(angle)) return;

    // The clip test uses the unturned box; a box the clip hides entirely draws nothing. What
    // remains is drawn whole under the backend's clip, so every transform shows exactly the
    // part of the turned or mirrored picture that lies inside the clip.
    engine::Rect clip;
    if (isClip) {
        clip = ClipOnScreen();
        const engine::FRect visible = intersectRect(
            engine::FRect{left, top, static_cast<float>(w), static_cast<float>(h)},
            engine::FRect{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                          static_cast<float>(clip.h)});
        // intersectRect cuts sizes to whole pixels, so an overlap of less than one pixel also
        // counts as hidden.
        if (visible.w <= 0 || visible.h <= 0) return;
    }

    int flip = engine::FlipNone;
    double turn = 0;
    if (freeAngle) {
        turn = angle;
    } else {
        // Transforms 4 to 7 turn the picture about the centre of the w by h box, and w and h are
        // not swapped: a 20 by 10 region at (0, 0) then covers x 5 to 15 and y -5 to 15. Values
        // outside 1 to 7 draw the region as it is.
        switch (transform) {
            case 1: flip = engine::FlipVertical; break;
            case 2: flip = engine::FlipHorizontal; break;
            case 3: flip = engine::FlipHorizontal | engine::FlipVertical; break;
            case 4: flip = engine::FlipHorizontal; turn = 270; break;
            case 5: turn = 90; break;
            case 6: turn = 270; break;
            case 7: flip = engine::FlipVertical; turn = 270; break;
            default: break;
        }
    }
    // Leaves the box of a turned draw in the members that UpdatePos works from. The drawing below
    // takes its centre from w and h, not from those members.
    if (freeAngle || (transform >= 4 && transform <= 7)) {
        size = Vector2{static_cast<float>(w), static_cast<float>(h)};
        relativePosition = Vector2{left, top};
        UpdatePos(HCENTER | VCENTER);
    }

    engine::Texture& texture = *image->texture;
    // SplitAxis needs at least one texel per axis, and a NaN corner would pass through the clamp
    // in WholeTexel into an integer conversion with no defined result.
    if (texture.Width() <= 0 || texture.Height() <= 0 || !std::isfinite(x0) || !std::isfinite(y0)) return;
    // A region that reaches past the texture repeats its edge texels there: each part of the
    // region is drawn on its own, placed where the flip puts it and turned about the box centre.
    Span columns[3], rows[3];
    // Up to three spans per axis, so a region overlapping the texture on all sides is drawn as
    // nine pieces; one that fits inside is a single draw.
    const int columnCount = SplitAxis(WholeTexel(x0), w, texture.Width(), columns);
    const int rowCount = SplitAxis(WholeTexel(y0), h, texture.Height(), rows);
    ClipScope scope(*renderer, isClip ? &clip : nullptr);
    for (int c = 0; c < columnCount; ++c) {
        // r is the row index here and hides the red channel member of the same name.
        for (int r = 0; r < rowCount; ++r) {
            const Span& column = columns[c];
            const Span& row = rows[r];
            // The flip flag mirrors the texels within a piece, but the piece itself must also move
            // to the opposite side. In a region 10 wide, a piece at offset 0 of length 3 goes to 7
            // when flipped horizontally.
            const int px = (flip & engine::FlipHorizontal) ? w - column.offset - column.length : column.offset;
            const int py = (flip & engine::FlipVertical) ? h - row.offset - row.length : row.offset;
            const engine::Rect src{column.texel, row.texel, column.texels, row.texels};
            const engine::FRect dst{left + static_cast<float>(px), top + static_cast<float>(py),
                                    static_cast<float>(column.length), static_cast<float>(row.length)};
            // The turning point is given relative to the piece's own corner, so subtracting px and
            // py makes the pieces turn about one common centre. For w 10 and px 7 it is -2, two
            // pixels left of the piece.
            renderer->DrawTexture(texture, src, dst, flip, turn, static_cast<float>(w) / 2 - static_cast<float>(px),
                                  static_cast<float>(h) / 2 - static_cast<float>(py));
        }
    }
}

// Ignores both the translation and the clip: x and y are screen coordinates. It copies image->w by
// image->h texels from the texture's top left corner without scaling.
void MyGraphics::drawImageSimple(const std::shared_ptr<Image>& image, int x, int y) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!image || !image->texture || !renderer || image->w <= 0 || image->h <= 0) return;
    renderer->DrawTexture(*image->texture, engine::Rect{0, 0, image->w, image->h},
                          engine::FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(image->w),
                                        static_cast<float>(image->h)});
}

// Rectangles that do not meet give a zero or negative size instead of an error, so callers must
// test for that: spans 0 to 10 and 15 to 20 give width -5. Sizes are held at -30000 or above and
// cut to whole numbers, while the corner keeps its fraction.
engine::FRect MyGraphics::intersectRect(const engine::FRect& r1, const engine::FRect& r2) {
    const float left = std::max(r1.x, r2.x);
    const float right = std::min(r1.x + r1.w, r2.x + r2.w);
    const float top = std::max(r1.y, r2.y);
    const float bottom = std::min(r1.y + r1.h, r2.y + r2.h);
    const float width = std::trunc(std::max(right - left, -30000.0f));
    const float height = std::trunc(std::max(bottom - top, -30000.0f));
    return engine::FRect{left, top, width, height};
}

// base is the anchor point inside the box, with the centre bits taking precedence over RIGHT and
// BOTTOM. Subtracting base again makes rect start at relativePosition whatever the anchor. For
// size 20 by 10 at (100, 50) with both centre bits, pos is (110, 55), rect starts at (100, 50) and
// pivot is (110, 55).
void MyGraphics::UpdatePos(int anchor) {
    Vector2 base;
    if (anchor & HCENTER) base.x = size.x / 2;
    else if (anchor & RIGHT) base.x = size.x;
    if (anchor & VCENTER) base.y = size.y / 2;
    else if (anchor & BOTTOM) base.y = size.y;
    pos = Vector2{base.x + relativePosition.x, base.y + relativePosition.y};
    rect = engine::FRect{pos.x - base.x, pos.y - base.y, size.x, size.y};
    pivot = Vector2{rect.x + rect.w / 2, rect.y + rect.h / 2};
}

// The table is static, so this empties it for every MyGraphics at once; TextCache is not touched.
void MyGraphics::ResetForTests() { cachedTextures.clear(); }
