#pragma once
// A text face of one size in one colour. The game draws all its text through the ready-made
// fonts below (five sizes crossed with eight colours, plus a few extra colours), built once by
// Init on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render.h"
#include "GraphicCustoms/MyColor.h"

class Image;
class MyGraphics;

class MyFont {
public:
    enum Type { TYPE_BIG = 0, TYPE_NORMAL = 1, TYPE_SMALL = 2, TYPE_MINI = 3, TYPE_FLY = 4 };

    std::shared_ptr<engine::Font> myFont;  // the face that draws and measures (the mini size at 18)
    int height = 0;
    int wO = 0;
    MyColor color{1, 1, 1, 1};
    int type = 0;
    int id = 0;

    MyFont(int id, int type);
    MyFont(const MyColor& colour, int type);
    MyFont(const MyColor& colour, const std::string& path);

    // Alignment: 0 left (x is the left edge), 1 right (x is the right edge), 2 and 3 centre.
    void DrawString(MyGraphics& g, const std::u16string& st, int x, int y, int align) const;
    // With a drop shadow in font's colour, 2 pixels lower.
    void DrawString(MyGraphics& g, const std::u16string& st, int x, int y, int align,
                    const std::shared_ptr<MyFont>& font) const;
    // Thick text: nine copies around the point (a fly font's drawn once as one picture while the
    // text cache is on).
    void DrawStringBorder(MyGraphics& g, const std::u16string& st, int x, int y, int align) const;
    void SetTypePaint(MyGraphics& g, const std::u16string& st, int x, int y, int align, const MyFont* font) const;

    int GetWidth(const std::u16string& s) const { return getWidthExactOf(s); }
    int getWidthExactOf(const std::u16string& s) const;
    int getWidthNotExactOf(const std::u16string& s) const;
    int GetHeight();
    void setHeight(int h) { height = h; }
    // Word-wraps src into lines no wider than lineWidth.
    std::vector<std::u16string> splitFontVector(const std::u16string& src, int lineWidth) const;
    std::vector<std::u16string> SplitFontArray(const std::u16string& src, int lineWidth) const;

    static MyColor SetColor(int rgb);

    // Builds the ready-made fonts (once; later calls do nothing).
    static void Init();
    // Tests: drops the ready-made fonts and the text cache.
    static void ResetForTests();

    static std::shared_ptr<MyFont> text_big_white, text_big_yellow, text_big_black, text_big_red, text_big_grey,
        text_big_brown, text_big_blue, text_big_green;
    static std::shared_ptr<MyFont> text_white, text_yellow, text_black, text_red, text_grey, text_brown, text_blue,
        text_green;
    static std::shared_ptr<MyFont> text_small_white, text_small_yellow, text_small_black, text_small_red,
        text_small_grey, text_small_brown, text_small_blue, text_small_green;
    static std::shared_ptr<MyFont> text_mini_white, text_mini_yellow, text_mini_black, text_mini_red,
        text_mini_grey, text_mini_brown, text_mini_blue, text_mini_green;
    static std::shared_ptr<MyFont> text_fly_red, text_fly_yellow, text_fly_green, text_fly_white, text_fly_blue,
        text_fly_orange, text_fly_black;
    static std::shared_ptr<MyFont> text_mini_orange, text_orange, text_green_2, text_input, text_input_hint;

    // A thick fly text composited once: the picture of its inked part, where that part lies in
    // the text's box widened by 2 on every side, and the text's own width.
    struct Thick {
        std::shared_ptr<Image> picture;
        int left = 0, top = 0;
        int textW = 0;
        bool blank = false;  // no pixel shows (a text of spaces): nothing to draw
    };

private:
    // The thick fly text's picture; null picture when it cannot be made or shows nothing.
    Thick ThickText(const std::u16string& st) const;

    void Load(const std::string& path, int drawSize);
    void DrawLabel(MyGraphics& g, const std::u16string& st, int x, int y, int align, const MyColor& colour) const;
};
