/*
 * Draws and measures the game's texts with fonts that pair a face of fixed size with a colour.
 * Drawing runs from DrawString or DrawStringBorder through SetTypePaint to DrawLabel, which turns
 * the align number into a position and a TextStyle. Fly fonts (type 4) add outline copies on the
 * way, and their bordered texts can be composited once into a cached picture. The ready-made
 * static fonts are null until Init has run. Faces and composited pictures live in static maps
 * without a lock, so they belong to one thread.
 */
#include "GraphicCustoms/MyFont.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Engine/Resources.h"
#include "GraphicCustoms/TextCache.h"
#include "GraphicCustoms/TextStyle.h"
#include "Commons/Utf8.h"

std::shared_ptr<MyFont> MyFont::text_big_white, MyFont::text_big_yellow, MyFont::text_big_black,
    MyFont::text_big_red, MyFont::text_big_grey, MyFont::text_big_brown, MyFont::text_big_blue,
    MyFont::text_big_green;
std::shared_ptr<MyFont> MyFont::text_white, MyFont::text_yellow, MyFont::text_black, MyFont::text_red,
    MyFont::text_grey, MyFont::text_brown, MyFont::text_blue, MyFont::text_green;
std::shared_ptr<MyFont> MyFont::text_small_white, MyFont::text_small_yellow, MyFont::text_small_black,
    MyFont::text_small_red, MyFont::text_small_grey, MyFont::text_small_brown, MyFont::text_small_blue,
    MyFont::text_small_green;
std::shared_ptr<MyFont> MyFont::text_mini_white, MyFont::text_mini_yellow, MyFont::text_mini_black,
    MyFont::text_mini_red, MyFont::text_mini_grey, MyFont::text_mini_brown, MyFont::text_mini_blue,
    MyFont::text_mini_green;
std::shared_ptr<MyFont> MyFont::text_fly_red, MyFont::text_fly_yellow, MyFont::text_fly_green,
    MyFont::text_fly_white, MyFont::text_fly_blue, MyFont::text_fly_orange, MyFont::text_fly_black;
std::shared_ptr<MyFont> MyFont::text_mini_orange, MyFont::text_orange, MyFont::text_green_2, MyFont::text_input,
    MyFont::text_input_hint;

namespace {

constexpr const char* kFontBig = "Fonts/font_normal_big";
constexpr const char* kFontNormal = "Fonts/font_normal";
constexpr const char* kFontSmall = "Fonts/font_normal_small";
constexpr const char* kFontMini = "Fonts/font_normal_mini";
constexpr const char* kFontFly = "Fonts/font_fly_text";
constexpr const char* kFontPlain = "Fonts/normal";

// Each face's own size in pixels; the mini size draws at 18.
constexpr int kMiniDrawSize = 18;
// Paths not listed, kFontNormal and kFontPlain among them, get 22.
int OwnSize(const std::string& path) {
    if (path == kFontBig) return 26;
    if (path == kFontSmall) return 20;
    if (path == kFontMini) return 18;
    if (path == kFontFly) return 24;
    return 22;
}

// Type 4 and any number outside 0 to 3 get the fly face.
const char* PathOfType(int type) {
    switch (type) {
        case 0: return kFontBig;
        case 1: return kFontNormal;
        case 2: return kFontSmall;
        case 3: return kFontMini;
        default: return kFontFly;
    }
}

// The unit is the divisor of each component. MyColor multiplies by 256, floors and clamps, so both
// units in use give the byte back: 119 / 255 becomes 119.47 and then 119, and 255 / 256 becomes
// 255.
MyColor Over(float r, float g, float b, float unit) { return MyColor{r / unit, g / unit, b / unit, 1}; }

const MyColor kWhite{1, 1, 1, 1};

// Colours of the ids of the big, normal, small and mini sizes.
std::optional<MyColor> TextColour(int id, int type) {
    switch (id) {
        case 0: return kWhite;
        case 1: return Over(255, 255, 0, 256);
        case 2: return MyColor{0, 0, 0, 1};
        case 3: return Over(255, 0, 0, 256);
        case 4: return Over(71, 71, 71, 256);
        case 5: return Over(119, 69, 6, 255);
        case 6: return Over(58, 210, 248, 255);
        case 7:
            // The mini size has no entry for id 7, so the constructor leaves text_mini_green with
            // the colour the member starts with.
            if (type == 3) return std::nullopt;
            return MyColor{0, 0.75f, 0, 1};
        default: return std::nullopt;
    }
}

std::optional<MyColor> FlyFill(int id) {
    switch (id) {
        case 0: return MyColor{1, 0, 0, 1};
        case 1: return MyColor{1, 235.0f / 255, 4.0f / 255, 1};
        case 2: return MyColor{0, 1, 0, 1};
        case 3: return MyColor{1, 1, 1, 1};
        case 4: return MyColor{0, 157.0f / 256, 212.0f / 256, 1};
        case 5: return MyColor{1, 0, 0, 1};
        case 6: return MyColor{0, 0, 0, 1};
        default: return std::nullopt;
    }
}

// The outline table has rows for ids 0 to 5 only; other ids draw without an outline.
std::optional<MyColor> FlyOutline(int id) {
    static const std::array<MyColor, 6> table = {Over(92, 0, 0, 256), Over(109, 100, 1, 256), Over(0, 30, 0, 256),
                                                 Over(0, 0, 0, 256),  Over(0, 36, 48, 256),   Over(92, 0, 0, 256)};
    if (id < 0 || id >= static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<size_t>(id)];
}

// Faces opened so far, by resource and size: the colours of one size share a face, so their
// rendered texts share the text cache and differ only in tint.
std::map<std::pair<std::string, int>, std::shared_ptr<engine::Font>>& Faces() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<engine::Font>> faces;
    return faces;
}

// The packaged face, or the engine's stand-in face when the resource is missing, so that
// Vietnamese text always shows.
std::shared_ptr<engine::Font> OpenFace(const std::string& path, int size) {
    auto& known = Faces()[{path, size}];
    if (known) return known;
    known = engine::Resources::LoadFont(path, size);
    if (!known) {
        auto& standIn = Faces()[{std::string(), size}];
        if (!standIn) standIn = engine::Font::Open(std::string(), size);
        known = standIn;
    }
    return known;
}

int CanvasWidth() {
    const engine::Renderer* renderer = engine::Renderer::Current();
    // A width of 0 without a renderer makes the shifts for right and centre alignment in DrawLabel
    // vanish.
    return renderer ? renderer->Width() : 0;
}

bool IsBlank(char16_t c) {
    // The no-break space (0xA0) and the ideographic space (0x3000) count as blank too.
    // splitFontVector uses this to drop a last line with nothing to see.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == 0xA0 ||
           c == 0x3000;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// UTF-16 units of the character starting at index i.
size_t CharLength(const std::u16string& s, size_t i) {
    // An unpaired surrogate counts as one unit, so a scan over broken text still moves forward.
    return IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1]) ? 2 : 1;
}

// UTF-16 units of the last character of a non-empty text.
size_t LastCharLength(const std::u16string& s) {
    const size_t n = s.size();
    return n >= 2 && IsLowSurrogate(s[n - 1]) && IsHighSurrogate(s[n - 2]) ? 2 : 1;
}

}  // namespace

// The same id means different colours in the two tables: 0 is white for types 0 to 3 and red for
// type 4. An id without an entry leaves color at its initial value.
MyFont::MyFont(int colourId, int sizeType) : type(sizeType), id(colourId) {
    if (type >= 0 && type <= 3) {
        if (auto colour = TextColour(id, type)) color = *colour;
    } else if (type == 4) {
        if (auto colour = FlyFill(id)) color = *colour;
    }
    const std::string path = PathOfType(type);
    Load(path, type == 3 ? kMiniDrawSize : OwnSize(path));
}

MyFont::MyFont(const MyColor& colour, int sizeType) : color(colour), type(sizeType) {
    const std::string path = type == 1 ? kFontNormal : kFontPlain;
    // For type 3 the path is kFontPlain, for which OwnSize gives 22; the explicit size is what
    // makes text_mini_orange draw at 18.
    Load(path, type == 3 ? kMiniDrawSize : OwnSize(path));
}

MyFont::MyFont(const MyColor& colour, const std::string& path) : color(colour), type(4), id(0) {
    Load(path, OwnSize(path));
}

void MyFont::Load(const std::string& path, int drawSize) {
    // Text is measured with the face it is drawn with, so widths match what shows.
    myFont = OpenFace(path, drawSize);
    // Without any face, widths fall back to a fixed width per character.
    wO = drawSize / 2;
    // A face of size 22 starts with a fallback of 11 pixels per character, replaced by the
    // measured width of "o" when there is one.
    if (myFont) {
        int w = 0, h = 0;
        myFont->Measure("o", w, h);
        if (w > 0) wO = w;
    }
}

// ---- Drawing ----------------------------------------------------------------------------

void MyFont::DrawString(MyGraphics& g, const std::u16string& st, int x, int y, int align) const {
    SetTypePaint(g, st, x, y, align, nullptr);
}

void MyFont::DrawString(MyGraphics& g, const std::u16string& st, int x, int y, int align,
                        const std::shared_ptr<MyFont>& font) const {
    // The copy 2 pixels lower goes first so that this font's text lies over it. With a null font
    // the lower copy takes this font's own colour.
    SetTypePaint(g, st, x, y + 2, align, font.get());
    SetTypePaint(g, st, x, y, align, nullptr);
}

namespace {
// The unshifted copy comes last, so it ends up on top of the shifted ones.
constexpr int kThickOffsets[9][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}, {0, 0}};
constexpr int kOutlineAround[8][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
// Thick fly texts composited once: font id and text -> the picture of all their copies.
constexpr size_t kMaxThickTexts = 512;
std::unordered_map<std::string, MyFont::Thick>& ThickTexts() {
    static std::unordered_map<std::string, MyFont::Thick> pictures;
    return pictures;
}

// The part of the picture holding its pixels that are not fully transparent, as its own picture,
// with where it lay: drawing it draws the same pixels as the whole picture, blending fewer. Null
// picture when nothing is inked.
MyFont::Thick Inked(const engine::Texture& whole) {
    // The box starts inside out. Each inked pixel widens it, and right still at -1 afterwards
    // means there was none.
    int left = whole.Width(), top = whole.Height(), right = -1, bottom = -1;
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x)
            if (whole.GetPixel(x, y) & 0xFFu) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    MyFont::Thick inked;
    if (right < 0) return inked;
    inked.picture = Image::createImage(right - left + 1, bottom - top + 1);
    if (!inked.picture) return inked;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) inked.picture->texture->SetPixel(x - left, y - top, whole.GetPixel(x, y));
    inked.picture->texture->Commit();
    inked.left = left;
    inked.top = top;
    return inked;
}

// Lays the white glyphs at (ox, oy) of the picture in the colour, over what is there.
void Over(engine::Texture& out, const engine::Texture& glyphs, int ox, int oy, const engine::Color& c) {
    for (int y = 0; y < glyphs.Height(); ++y)
        for (int x = 0; x < glyphs.Width(); ++x) {
            // The glyph's alpha is scaled by the colour's, so a half-covered edge pixel in an
            // opaque colour blends at about 0.5.
            const float sa = static_cast<float>(glyphs.GetPixel(x, y) & 0xFFu) / 255.0f * (c.a / 255.0f);
            // Skipping uncovered pixels also keeps oa above zero for the division in mix.
            if (sa <= 0) continue;
            const uint32_t d = out.GetPixel(ox + x, oy + y);
            const float da = static_cast<float>(d & 0xFFu) / 255.0f;
            // Source-over blending with colours not premultiplied by alpha. With sa and da both
            // 0.5, oa is 0.75, and a channel of 255 over 0 becomes 127.5 / 0.75 = 170.
            const float oa = sa + da * (1 - sa);
            const auto mix = [&](int shift, uint8_t s) {
                const float dc = static_cast<float>((d >> shift) & 0xFFu);
                return static_cast<uint32_t>((s * sa + dc * da * (1 - sa)) / oa + 0.5f);
            };
            out.SetPixel(ox + x, oy + y,
                         (mix(24, c.r) << 24) | (mix(16, c.g) << 16) | (mix(8, c.b) << 8) |
                             static_cast<uint32_t>(oa * 255.0f + 0.5f));
        }
}
}  // namespace

MyFont::Thick MyFont::ThickText(const std::u16string& st) const {
    const std::string utf8 = Utf8::Encode(st);
    // The id selects fill and outline, so one text in two fly colours is kept as two pictures.
    const std::string key = std::to_string(id) + ":" + utf8;
    auto& pictures = ThickTexts();
    if (auto found = pictures.find(key); found != pictures.end()) return found->second;
    const std::shared_ptr<engine::Texture> glyphs = TextCache::Get(myFont, utf8);
    // Nothing is stored on this path, so the next draw of the text tries again.
    if (!glyphs) return {};
    // A copy moves at most 2 pixels each way, 1 for thickness and 1 for outline. From the base (2,
    // 2) the offsets run from 0 to 4, which the 4 extra pixels hold; Over does no bounds check of
    // its own.
    auto picture = Image::createImage(glyphs->Width() + 4, glyphs->Height() + 4);
    if (!picture) return {};
    const std::optional<MyColor> outline = FlyOutline(id);
    const engine::Color fill = FlyFill(id).value_or(color).ToEngine();
    // The copies in the order they would be drawn, each at its offset from (2, 2).
    for (const auto& thick : kThickOffsets) {
        // The outline is laid inside the loop, so a later copy's outline covers an earlier copy's
        // fill, just as when the copies are drawn one by one.
        if (outline)
            for (const auto& around : kOutlineAround)
                Over(*picture->texture, *glyphs, 2 + thick[0] + around[0], 2 + thick[1] + around[1], outline->ToEngine());
        Over(*picture->texture, *glyphs, 2 + thick[0], 2 + thick[1], fill);
    }
    Thick thick = Inked(*picture->texture);
    // Marks a text that was composited but has no visible pixel, so DrawStringBorder can return
    // without drawing its copies.
    thick.blank = !thick.picture;
    thick.textW = glyphs->Width();
    // At 512 texts the whole map is emptied; texts still on screen are rebuilt on their next draw.
    if (pictures.size() >= kMaxThickTexts) pictures.clear();
    pictures[key] = thick;
    return thick;
}

void MyFont::DrawStringBorder(MyGraphics& g, const std::u16string& st, int x, int y, int align) const {
    // A thick fly text is 81 copies of its label: with the text cache on, they are drawn once
    // into one picture, which is drawn where the middle copy's label would stand.
    if (type == 4 && TextCache::Enabled() && !st.empty()) {
        const Thick thick = ThickText(st);
        if (thick.blank) return;
        if (thick.picture) {
            const int textW = thick.textW;
            // Labels are laid out as wide as the canvas, so the text's left edge is worked out
            // from that. With a canvas of 800, a text of 100, x = 400 and align 2, left is 400 - 1
            // - 400 + 350 = 349; align 1 gives 299.
            const int labelW = CanvasWidth();
            int left = x - 1;
            if (align == 1)
                left = x - 1 - labelW + (labelW - textW);
            else if (align == 2 || align == 3)
                left = x - 1 - labelW / 2 + (labelW - textW) / 2;
            else if (align != 0)
                left = 0;
            // Subtracting 2 undoes the picture's margin, and the stored left and top put the
            // trimmed part back in place. As in DrawLabel, an align outside 0 to 3 ignores x and
            // y.
            g.DrawImage(thick.picture, left - 2 + thick.left, (align >= 0 && align <= 3 ? y : 0) - 2 + thick.top,
                        MyGraphics::TOP | MyGraphics::LEFT);
            return;
        }
    }
    // Nine passes through SetTypePaint. A fly font with an outline draws 9 labels in each pass, 81
    // in all; other types draw one, which only thickens the text.
    for (const auto& offset : kThickOffsets) SetTypePaint(g, st, x + offset[0], y + offset[1], align, nullptr);
}

void MyFont::SetTypePaint(MyGraphics& g, const std::u16string& st, int x, int y, int align, const MyFont* font) const {
    // Every text sits one pixel left of its point. The colour is chosen per call; the font's own
    // colour never changes.
    MyColor colour = color;
    if (type == 4) {
        // The eight outline labels are drawn before the fill so that the fill stays on top.
        if (auto outline = FlyOutline(id)) {
            static constexpr int around[8][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
            for (const auto& offset : around) DrawLabel(g, st, x - 1 + offset[0], y + offset[1], align, *outline);
        }
        if (auto fill = FlyFill(id)) colour = *fill;
    } else if (font) {
        // Only the other font's colour is used; the face and size stay this font's. Fly fonts
        // never get here, so they ignore the second font.
        colour = font->color;
    }
    DrawLabel(g, st, x - 1, y, align, colour);
}

void MyFont::DrawLabel(MyGraphics& g, const std::u16string& st, int x, int y, int align, const MyColor& colour) const {
    TextStyle style;
    style.font = myFont;
    style.color = colour;
    // Types 0 to 3 are lifted by 5 pixels and fly texts are not, which is why DrawStringBorder
    // uses y unchanged for its picture.
    if (type >= 0 && type <= 3) y -= 5;
    const int canvasW = CanvasWidth();
    switch (align) {
        case 0:
            style.alignment = TextStyle::UpperLeft;
            break;
        case 1:
            style.alignment = TextStyle::UpperRight;
            // The label is as wide as the canvas, so this puts its right edge at x: with a canvas
            // of 800 and x = 500 it spans -300 to 500.
            x -= canvasW;
            break;
        case 2:
        case 3:
            style.alignment = TextStyle::UpperCenter;
            // Puts the label's middle at x: with a canvas of 800 and x = 500 it spans 100 to 900.
            x -= canvasW / 2;
            break;
        default:
            style.alignment = TextStyle::UpperLeft;
            // An unknown align loses its position and draws at 0, 0.
            x = 0;
            y = 0;
            break;
    }
    g.drawString(st, x, y, style);
}

// ---- Measuring --------------------------------------------------------------------------

int MyFont::getWidthExactOf(const std::u16string& s) const {
    if (s.empty()) return 0;
    if (myFont) {
        // The -1 shows whether Measure gave an answer; if w is still negative, the fixed-width
        // estimate below is used.
        int w = -1, h = 0;
        myFont->Measure(Utf8::Encode(s), w, h);
        if (w >= 0) return w;
    }
    return getWidthNotExactOf(s);
}

// Counts UTF-16 units, so a character stored as a surrogate pair counts twice: 5 units with wO =
// 11 give 55.
int MyFont::getWidthNotExactOf(const std::u16string& s) const { return static_cast<int>(s.size()) * wO; }

int MyFont::GetHeight() {
    // Measured on the first call and kept afterwards; without a usable measurement the height is
    // 24.
    if (height > 0) return height;
    int h = 0;
    if (myFont) {
        int w = 0;
        myFont->Measure("Ag", w, h);
    }
    height = h > 0 ? h : 24;
    return height;
}

std::vector<std::u16string> MyFont::splitFontVector(const std::u16string& src, int lineWidth) const {
    // Characters are added to current until it measures wider than lineWidth. The line is then cut
    // back, and i returns to the first character that belongs to the next line.
    std::vector<std::u16string> lines;
    std::u16string current;
    size_t start = 0;  // index in src of current's first unit
    size_t i = 0;
    while (i < src.size()) {
        const char16_t c = src[i];
        // A line feed (10) or a backspace (8) ends the line and is dropped. Two in a row give an
        // empty line.
        if (c == 10 || c == 8) {
            lines.push_back(current);
            current.clear();
            start = ++i;
            continue;
        }
        const size_t length = CharLength(src, i);
        current.append(src, i, length);
        i += length;
        if (getWidthExactOf(current) <= lineWidth) continue;
        const size_t space = current.rfind(u' ');
        if (space != std::u16string::npos) {
            lines.push_back(current.substr(0, space));
            // Resumes after the space, which goes on neither line. If "aa bb" overflows at its
            // last letter with start = 0, the space is at 2, "aa" is stored and i becomes 3, so
            // "bb" is read again.
            i = start + space + 1;
        } else if (current.size() > LastCharLength(current)) {
            // Without a space the last character is taken back and starts the next line. A
            // surrogate pair moves as a whole, so it is never split across lines.
            const size_t last = LastCharLength(current);
            lines.push_back(current.substr(0, current.size() - last));
            i -= last;
        } else {
            // One character wider than the whole line: it goes on a line of its own.
            lines.push_back(current);
        }
        // Whichever way the line was cut, start has to follow i, because the space branch computes
        // its position in src from start.
        current.clear();
        start = i;
    }
    // The rest becomes a line only if it holds something other than blanks, so an empty text gives
    // no lines.
    for (char16_t unit : current) {
        if (!IsBlank(unit)) {
            lines.push_back(current);
            break;
        }
    }
    return lines;
}

std::vector<std::u16string> MyFont::SplitFontArray(const std::u16string& src, int lineWidth) const {
    return splitFontVector(src, lineWidth);
}

MyColor MyFont::SetColor(int rgb) { return MyColor::FromRgb(rgb); }

// ---- Ready-made fonts -------------------------------------------------------------------

void MyFont::Init() {
    // text_white stands for the whole set: once it exists, further calls do nothing and fonts
    // already in use stay in place.
    if (text_white) return;
    auto make = [](int id, int type) { return std::make_shared<MyFont>(id, type); };
    // The row is the type and the column the id, so the order must match PathOfType and
    // TextColour: sized[2][3] is text_small_red, made with type 2 and id 3.
    std::shared_ptr<MyFont>* sized[4][8] = {
        {&text_big_white, &text_big_yellow, &text_big_black, &text_big_red, &text_big_grey, &text_big_brown,
         &text_big_blue, &text_big_green},
        {&text_white, &text_yellow, &text_black, &text_red, &text_grey, &text_brown, &text_blue, &text_green},
        {&text_small_white, &text_small_yellow, &text_small_black, &text_small_red, &text_small_grey,
         &text_small_brown, &text_small_blue, &text_small_green},
        {&text_mini_white, &text_mini_yellow, &text_mini_black, &text_mini_red, &text_mini_grey, &text_mini_brown,
         &text_mini_blue, &text_mini_green}};
    for (int type = 0; type < 4; ++type) {
        for (int id = 0; id < 8; ++id) *sized[type][id] = make(id, type);
    }
    // Listed in the order of the ids in FlyFill.
    std::shared_ptr<MyFont>* fly[7] = {&text_fly_red,  &text_fly_yellow, &text_fly_green, &text_fly_white,
                                       &text_fly_blue, &text_fly_orange, &text_fly_black};
    for (int id = 0; id < 7; ++id) *fly[id] = make(id, 4);
    // These colours have no id in the tables, so they go through the constructor that takes a
    // colour.
    text_mini_orange = std::make_shared<MyFont>(Over(223, 116, 20, 255), 3);
    text_orange = std::make_shared<MyFont>(Over(223, 116, 20, 255), 1);
    text_green_2 = std::make_shared<MyFont>(Over(132, 199, 41, 256), 1);
    text_input = std::make_shared<MyFont>(Over(49, 140, 194, 255), 1);
    text_input_hint = std::make_shared<MyFont>(Over(129, 159, 177, 255), 1);
}

void MyFont::ResetForTests() {
    // The caches are emptied along with the fonts, so the next Init opens its faces anew instead
    // of finding the old ones. Resetting text_white is what lets Init run again.
    TextCache::Clear();
    ThickTexts().clear();
    Faces().clear();
    for (auto* field :
         {&text_big_white, &text_big_yellow, &text_big_black, &text_big_red, &text_big_grey, &text_big_brown,
          &text_big_blue, &text_big_green, &text_white, &text_yellow, &text_black, &text_red, &text_grey,
          &text_brown, &text_blue, &text_green, &text_small_white, &text_small_yellow, &text_small_black,
          &text_small_red, &text_small_grey, &text_small_brown, &text_small_blue, &text_small_green,
          &text_mini_white, &text_mini_yellow, &text_mini_black, &text_mini_red, &text_mini_grey,
          &text_mini_brown, &text_mini_blue, &text_mini_green, &text_fly_red, &text_fly_yellow, &text_fly_green,
          &text_fly_white, &text_fly_blue, &text_fly_orange, &text_fly_black, &text_mini_orange, &text_orange,
          &text_green_2, &text_input, &text_input_hint}) {
        field->reset();
    }
}
