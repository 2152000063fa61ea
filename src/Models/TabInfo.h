#pragma once
// The panel's detail pop-up: a centred box with an optional icon, a title, an optional star row,
// a scrolling text of coloured lines and a row of action buttons along its bottom edge. The text
// is lines split at '|', each led by a two-character code that picks its font (size letter n, m
// or b; colour digit 0-7).
#include <memory>
#include <string>
#include <vector>

#include "Commands/IActionListener.h"

class Command;
class Image;
class MyFont;
class MyGraphics;

class TabInfo : public IActionListener {
public:
    static constexpr int ACTION_CLOSE = 1;

    TabInfo();

    void ShowInfo(const std::u16string& title, const std::u16string& info, int iconId, int star, int star_use,
                  const std::vector<std::shared_ptr<Command>>& commands);
    void Close() { isShow = false; }
    void Perform(int idAction, const ActionObject& p) override;

    // The font of a line code (the first two characters of id); any other code is white.
    static std::shared_ptr<MyFont> GetFont(const std::u16string& id);
    // A line's font and text; a line too short to hold its code is empty text in white.
    struct Line {
        std::shared_ptr<MyFont> font;
        std::u16string text;
    };
    static Line ParseLine(const std::u16string& line);

    void Update();
    void Paint(MyGraphics& g);
    void KeyPress(int keyCode);
    void PointerClicked(int px, int py);
    void PointerReleased(int px, int py);
    void PointerMove(int px, int py);
    void PointerScroll(int a);

    bool isShow = false;
    int x = 0, y = 0, w = 0, h = 0;
    int xScroll = 0, yScroll = 0, wScroll = 0, hScroll = 0;
    int cmy = 0, cmyTo = 0, cmyLim = 0;
    bool isPointerDownInScroll = false;
    int xPointerDown = 0, yPointerDown = 0;
    int pointerX = 0, pointerY = 0;
    std::vector<std::u16string> says;
    std::u16string title;
    // Rightmost first; each keeps its own listener and action.
    std::vector<std::shared_ptr<Command>> commands;
    int iconId = -1;
    std::shared_ptr<Command> cmdClose;
    int star = 0;
    int star_use = 0;
    std::shared_ptr<Image> imgBgr, imgStar;
    static std::shared_ptr<Image> imgStarUse;
};
