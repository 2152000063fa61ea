#pragma once
// The client's one drawing context: current colour, an accumulated translation and one clip
// rectangle over the engine's renderer. Every painter draws images, regions, fills and text
// through it.
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Render.h"
#include "GraphicCustoms/MyColor.h"
#include "GraphicCustoms/TextStyle.h"

class Image;

struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

class MyGraphics {
public:
    // Anchor bits; an anchor is their OR, 0 meaning top-left.
    static constexpr int HCENTER = 1;
    static constexpr int VCENTER = 2;
    static constexpr int LEFT = 4;
    static constexpr int RIGHT = 8;
    static constexpr int TOP = 16;
    static constexpr int BOTTOM = 32;

    // The fill cache: one 1 × 1 texture per colour key, emptied whole past this many entries.
    static constexpr size_t kFillCacheLimit = 400;
    static std::unordered_map<std::string, std::shared_ptr<engine::Texture>> cachedTextures;

    float r = 0, g = 0, b = 0, a = 0;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    bool isClip = false;
    bool isTranslate = true;
    int translateX = 0, translateY = 0;
    int clipTX = 0, clipTY = 0;
    // Scratch of the turned draws: the last box turned and its turning point.
    Vector2 pos, pivot, size{128, 128}, relativePosition;
    engine::FRect rect;
    bool lineMaterial = false;

    MyGraphics() = default;

    // State.
    void Reset();
    void Translate(int tx, int ty);
    int getTranslateX() const { return translateX; }
    int getTranslateY() const { return translateY; }
    void SetClip(int x, int y, int w, int h);
    static int getImageWidth(const std::shared_ptr<Image>& image);
    static int getImageHeight(const std::shared_ptr<Image>& image);
    // Kept for the start-up sequence; the engine needs no separate line material.
    void CreateLineMaterial();

    // Colour.
    void SetColor(int rgb);
    void SetColor(int rgb, float alpha);
    void SetColor(float red, float green, float blue);
    void SetColor(float red, float green, float blue, float alpha);
    void SetColor(const MyColor& colour);
    void SetColor(const MyColor& colour, float alpha);
    // "r,g,b" with each 0..255; anything unreadable gives opaque black.
    void SetColor(const std::u16string& rgb);
    MyColor GetColor() const { return MyColor{r, g, b, a}; }

    // Fills and outlines in the current colour.
    void FillRect(int x, int y, int w, int h);
    void FillRect(int x, int y, int w, int h, int radius);
    void FillRect(int x, int y, int w, int h, int topLeftRadius, int topRightRadius, int bottomLeftRadius,
                  int bottomRightRadius);
    void FillRect(int x, int y, int w, int h, int wBorder, int topLeftRadius, int topRightRadius,
                  int bottomLeftRadius, int bottomRightRadius);
    void drawRect(int x, int y, int w, int h);
    // One text label at (x, y) in a label as wide as the screen and 100 pixels high.
    void drawString(const std::u16string& s, int x, int y, const TextStyle& style);
    static void cache(const std::string& key, const std::shared_ptr<engine::Texture>& texture);

    // Images and regions, placed by anchor, with transforms 0..7.
    void DrawImage(const std::shared_ptr<Image>& image, int x, int y);
    void DrawImage(const std::shared_ptr<Image>& image, int x, int y, int anchor);
    void DrawImage(int x, int y, const std::shared_ptr<Image>& image, int transform, int anchor);
    void drawRegion(const std::shared_ptr<Image>& image, int x0, int y0, int w0, int h0, int transform, int x, int y,
                    int anchor);
    void DrawRegionSmall(const std::shared_ptr<Image>& image, int x0, int y0, int w0, int h0, int transform, int x,
                         int y, int anchor);
    void _drawRegion(const std::shared_ptr<Image>& image, float x0, float y0, int w, int h, int transform, int x,
                     int y, int anchor);
    void __drawRegion(const std::shared_ptr<Image>& image, int x0, int y0, int w, int h, int transform, float x,
                      float y, int anchor);
    void DrawRegionWithTransform(const std::shared_ptr<Image>& image, int x0, int y0, int w0, int h0, float angle,
                                 int x, int y, int anchor);
    void _drawRegionWithTransform(const std::shared_ptr<Image>& image, float x0, float y0, int w, int h,
                                  float angle, int x, int y, int anchor);
    void drawImageSimple(const std::shared_ptr<Image>& image, int x, int y);
    // The whole image stretched over the rectangle (x, y, w, h), under the clip.
    void DrawImageStretched(const std::shared_ptr<Image>& image, int x, int y, int w, int h);
    // Overlap of two rectangles; a width or height <= 0 means none.
    static engine::FRect intersectRect(const engine::FRect& r1, const engine::FRect& r2);
    void UpdatePos(int anchor);

    // The clip rectangle on screen, as the draws apply it.
    engine::Rect ClipOnScreen() const;

    // Tests: forget the fill cache.
    static void ResetForTests();

private:
    std::shared_ptr<engine::Texture> ColorTexture();
    void FillOnScreen(float x, float y, float w, float h, const std::shared_ptr<engine::Texture>& texture);
    // The region draw behind every image draw; wholeAnchor truncates the anchor offsets.
    void DrawRegionAt(const std::shared_ptr<Image>& image, float x0, float y0, int w, int h, int transform, float x,
                      float y, int anchor, bool wholeAnchor, bool freeAngle, float angle);
};
