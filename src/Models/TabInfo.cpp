/*
 * Runs a pop-up that shows a titled, scrolling text with action buttons. ShowInfo fills it and
 * lays out the buttons and the text area; Paint then wraps the lines, and so is the one that knows
 * the true scroll limit. Input handlers mostly move the target offset cmyTo or record the pointer,
 * and Update eases the painted offset cmy toward that target. The box's place is fixed in the
 * constructor from the size of its background picture.
 */
#include "Models/TabInfo.h"

#include <algorithm>
#include <array>

#include "Commands/Command.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/PanelScroll.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> TabInfo::imgStarUse;

namespace {
const std::string kDir = "MainImages/Panels/TabInfos/";

// A font that is not loaded counts as height 0, so layout still works without it.
int HeightOf(const std::shared_ptr<MyFont>& font) { return font ? font->GetHeight() : 0; }

// Splits at every '|', empty lines kept.
std::vector<std::u16string> SplitLines(const std::u16string& info) {
    // "n0A||n1B" gives "n0A", "" and "n1B"; an empty text gives one empty line, so the result is
    // never empty.
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (;;) {
        const size_t bar = info.find(u'|', start);
        lines.push_back(info.substr(start, bar == std::u16string::npos ? std::u16string::npos : bar - start));
        if (bar == std::u16string::npos) return lines;
        start = bar + 1;
    }
}
}  // namespace

TabInfo::TabInfo() {
    cmdClose = std::make_shared<Command>(kDir + "btn_close", kDir + "btn_close_focus", kDir + "btn_close_click",
                                         this, ACTION_CLOSE);
    imgBgr = PictureCache::Load(kDir + "img_tab_info_item");
    imgStar = PictureCache::Load(kDir + "img_star");
    imgStarUse = PictureCache::Load(kDir + "img_star_use");
    // The picture must be loaded by now: the box takes its size, and everything placed later
    // builds on x, y, w and h.
    w = Image::getImageWidth(imgBgr);
    h = Image::getImageHeight(imgBgr);
    x = (Canvas::w - w) / 2;
    y = (Canvas::h - h) / 2 - 30;
    cmdClose->x = x + w - cmdClose->w - 15;
    cmdClose->y = y + 15;
}

void TabInfo::ShowInfo(const std::u16string& newTitle, const std::u16string& info, int newIconId, int newStar,
                       int newStarUse, const std::vector<std::shared_ptr<Command>>& newCommands) {
    title = newTitle;
    iconId = newIconId;
    star = newStar;
    star_use = newStarUse;
    commands.clear();
    // Nulls are dropped here because the paint and pointer loops call each button unchecked.
    for (const auto& c : newCommands)
        if (c) commands.push_back(c);
    for (size_t i = 0; i < commands.size(); ++i) {
        Command& c = *commands[i];
        // Counts leftward from the right edge. With buttons 80 wide the first starts at x + w - 95
        // and the second at x + w - 185. Each step uses the button's own width, so the gaps are an
        // even 10 only when the widths match.
        c.x = x + w - 15 - c.w - static_cast<int>(i) * (c.w + 10);
        c.y = y + h - 15 - c.h;
    }
    says = SplitLines(info);
    xScroll = x + 20;
    yScroll = y + 60;
    wScroll = w - 40;
    hScroll = h - 120;
    // Both offsets go back to the top, or the new text would open where the last one was left.
    cmyTo = cmy = 0;
    isShow = true;
    // A first estimate; every paint replaces it with the wrapped text's height.
    cmyLim = std::max(0, static_cast<int>(says.size()) * HeightOf(MyFont::text_white) - hScroll + (star != 0 ? 30 : 0));
}

void TabInfo::Perform(int idAction, const ActionObject&) {
    if (idAction == ACTION_CLOSE) Close();
}

std::shared_ptr<MyFont> TabInfo::GetFont(const std::u16string& id) {
    if (id.size() < 2) return MyFont::text_white;
    using Fonts = std::array<const std::shared_ptr<MyFont>*, 8>;
    // The tables hold the addresses of the font variables, not the fonts, so a font loaded after
    // the first call is still found. Their order is the colour digit's meaning and must be the
    // same in all three.
    static const Fonts normal = {&MyFont::text_white, &MyFont::text_yellow, &MyFont::text_black, &MyFont::text_red,
                                 &MyFont::text_grey,  &MyFont::text_brown,  &MyFont::text_blue,  &MyFont::text_green};
    static const Fonts mini = {&MyFont::text_mini_white, &MyFont::text_mini_yellow, &MyFont::text_mini_black,
                               &MyFont::text_mini_red,   &MyFont::text_mini_grey,   &MyFont::text_mini_brown,
                               &MyFont::text_mini_blue,  &MyFont::text_mini_green};
    static const Fonts big = {&MyFont::text_big_white, &MyFont::text_big_yellow, &MyFont::text_big_black,
                              &MyFont::text_big_red,   &MyFont::text_big_grey,   &MyFont::text_big_brown,
                              &MyFont::text_big_blue,  &MyFont::text_big_green};
    const Fonts* size = id[0] == u'n' ? &normal : id[0] == u'm' ? &mini : id[0] == u'b' ? &big : nullptr;
    const int colour = id[1] - u'0';
    // A character below '0' gives a negative colour, so both ends are tested before indexing.
    if (!size || colour < 0 || colour > 7) return MyFont::text_white;
    return *(*size)[colour];
}

// "b3Hello" gives the big red font and "Hello". An unknown code is still cut off the text, which
// then shows in white.
TabInfo::Line TabInfo::ParseLine(const std::u16string& line) {
    if (line.size() < 2) return {MyFont::text_white, std::u16string()};
    return {GetFont(line.substr(0, 2)), line.substr(2)};
}

void TabInfo::Update() {
    if (isPointerDownInScroll) {
        if (yPointerDown != pointerY) {
            // Moving yPointerDown along makes each tick add just the new movement: pressed at 200
            // with the pointer now at 190, the target grows by 10 and the next tick measures from
            // 190.
            cmyTo += yPointerDown - pointerY;
            yPointerDown = pointerY;
        }
    } else {
        // Clamped only without a press, so a drag may pull past either end and the text eases back
        // once released.
        cmyTo = PanelScroll::ClampScroll(cmyTo, cmyLim);
    }
    cmy = PanelScroll::EaseToward(cmy, cmyTo);
}

void TabInfo::Paint(MyGraphics& g) {
    if (!isShow) return;
    g.DrawImage(imgBgr, x, y);
    cmdClose->Paint(g);
    int titleX = x + 40;
    if (iconId != -1) {
        GraphicManager::instance().Draw(g, iconId, x + 40, y + 40, 0.0f, StaticObj::VCENTER_HCENTER);
        titleX = x + 70;
    }
    if (MyFont::text_big_green) MyFont::text_big_green->DrawString(g, title, titleX, y + 20, 0);
    for (const auto& c : commands) c->Paint(g);

    g.SetClip(xScroll, yScroll, wScroll, hScroll);
    g.Translate(0, -cmy);
    const int lineH = HeightOf(MyFont::text_white);
    // Starts a line early because the loop below adds lineH before drawing each part.
    int b = yScroll - HeightOf(MyFont::text_black) + 5;
    if (star > 0) {
        const int starW = Image::getImageWidth(imgStarUse);
        for (int i = 0; i < star; ++i)
            g.DrawImage(i < star_use ? imgStarUse : imgStar, xScroll + 20 + i * (starW + 10),
                        b + HeightOf(MyFont::text_black));
        b += Image::getImageHeight(imgStarUse) + 5;
    }
    for (const std::u16string& say : says) {
        const Line line = ParseLine(say);
        if (!line.font) continue;
        // An empty line still takes its place.
        std::vector<std::u16string> parts = line.font->SplitFontArray(line.text, wScroll - 20);
        if (parts.empty()) parts.emplace_back();
        for (const std::u16string& part : parts) {
            b += lineH;
            line.font->DrawString(g, part, xScroll + 20, b, 0);
        }
    }
    // b is the top of the last line, without the scroll offset. If it lies 285 below yScroll, with
    // lineH 20 and hScroll 200, the limit is 105.
    cmyLim = std::max(0, b + lineH - yScroll - hScroll);
    g.Reset();
    if (cmyLim > 0)
        PanelScroll::PaintScroll(g, xScroll + wScroll + 5, yScroll + 20, 1, hScroll - 40, cmyLim + hScroll, hScroll, cmy);
}

void TabInfo::KeyPress(int keyCode) {
    if (keyCode == MyKeyMap::F2) {
        Close();
    } else if (keyCode == MyKeyMap::F1 && !commands.empty()) {
        // The leftmost button, the last one passed.
        const std::shared_ptr<Command> held = commands.back();
        // The local pointer keeps the command alive should its action refill the list through
        // ShowInfo.
        held->PerformAction();
    }
}

void TabInfo::PointerClicked(int px, int py) {
    // A press outside the box, or exactly on its edge, closes the pop-up.
    if (!(x < px && px < x + w && y < py && py < y + h)) {
        Close();
        return;
    }
    // Buttons come first, so a press that one of them takes does not start a drag.
    if (cmdClose->PointerClicked(px, py)) return;
    for (const auto& c : commands)
        if (c->PointerClicked(px, py)) return;
    if (xScroll <= px && px <= xScroll + wScroll && yScroll <= py && py <= yScroll + hScroll)
        isPointerDownInScroll = true;
    xPointerDown = px;
    yPointerDown = py;
}

void TabInfo::PointerReleased(int px, int py) {
    // Cleared before the buttons are asked, since one that takes the release returns early and the
    // drag would go on.
    isPointerDownInScroll = false;
    if (cmdClose->PointerReleased(px, py)) return;
    // A button's action may replace the list (a pop-up opened from it); walk a copy.
    const auto held = commands;
    for (const auto& c : held)
        if (c->PointerReleased(px, py)) return;
}

void TabInfo::PointerMove(int px, int py) {
    // Stored before the early returns, as Update reads pointerY while dragging.
    pointerX = px;
    pointerY = py;
    if (cmdClose->PointerMove(px, py)) return;
    for (const auto& c : commands)
        if (c->PointerMove(px, py)) return;
}

void TabInfo::PointerScroll(int a) {
    // Positive a scrolls up, 20 pixels a step. From 50 with a limit of 105, a = -3 asks for 110
    // and gets 105. Text that fits does not move.
    if (a != 0 && cmyLim != 0) cmyTo = std::max(0, std::min(cmyLim, cmyTo - 20 * a));
}
