/*
 * Plays queued texts one after another in a speech bubble. The front of contents is the text on
 * screen and stays queued until its time is up; Show wraps it into says and sizes the bubble,
 * Update moves the queue on, and Paint draws from says alone.
 */
#include "Displays/ChatInfo.h"

#include <algorithm>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> ChatInfo::imgGoc;
bool ChatInfo::imagesLoaded = false;

void ChatInfo::LoadImages() {
    if (imagesLoaded) return;
    // Set before loading, so a picture that fails to load is not tried again for each new bubble.
    imagesLoaded = true;
    imgGoc = PictureCache::Load("imgGoc.png");
}

void ChatInfo::ResetForTests() {
    imagesLoaded = false;
    imgGoc.reset();
}

ChatInfo::ChatInfo() { LoadImages(); }

void ChatInfo::AddChatInfo(const std::u16string& text) {
    // The first text is the one on screen: drop the oldest one waiting behind it instead.
    if (contents.size() > MAX_QUEUED) contents.erase(contents.begin() + 1);
    contents.push_back(text);
    // Just a text that finds the queue empty is shown at once; the others wait for Update. The
    // queue peaks at eleven, the shown text and ten behind it.
    if (contents.size() == 1) Show(text);
}

void ChatInfo::Show(const std::u16string& text) {
    content = text;
    const std::shared_ptr<MyFont>& font = MyFont::text_black;
    sayWidth = 350;
    says = font ? font->SplitFontArray(content, sayWidth) : std::vector<std::u16string>{content};
    w = 370;
    // A single line shrinks the bubble to fit: a text 100 wide gives the minimum of 200, and one
    // 300 wide gives 340. Several lines keep 370, the wrap width plus 20.
    if (says.size() == 1 && font) w = std::max(200, font->GetWidth(says[0]) + 40);
    const int fh = font ? font->GetHeight() : 0;
    h = std::max(80, static_cast<int>(says.size()) * (fh + 5) + 15);
    // One tick for each UTF-16 unit, but at least MIN_TICKS: 50 units stay for 200 ticks, 250
    // units for 250.
    limitTime = std::max(MIN_TICKS, static_cast<int>(content.size()));
}

void ChatInfo::Update() {
    ++tick;
    if (tick >= limitTime) {
        // Show leaves tick alone, so it is reset here to give the next text its full time.
        tick = 0;
        if (!contents.empty()) contents.pop_front();
        if (!contents.empty()) Show(contents.front());
    }
    if (contents.empty()) {
        // Empty says is what tells Paint to draw nothing. Holding tick at zero while idle gives a
        // text added later its whole time.
        says.clear();
        tick = 0;
    }
}

void ChatInfo::Paint(MyGraphics& g, int x, int y, int dir) {
    if (says.empty()) return;
    const int left = x - w / 2 - 1;
    const int top = y - h - 40;
    g.SetColor(0x000000);
    // The black shape lies under a white one inset by 2 on each side, which leaves a black border.
    g.FillRect(left, top, w, h, 16);
    g.SetColor(0xFFFFFF);
    g.FillRect(left + 2, top + 2, w - 4, h - 4, 14);
    // The picture hangs 20 to the left of x for dir 1 and 20 to the right for -1. It starts at y -
    // 42, 2 above the bubble's lower edge, and so covers the border there.
    g.DrawImage(x - 20 * dir, y - 42, imgGoc, dir == 1 ? 0 : 2, MyGraphics::HCENTER | MyGraphics::TOP);
    const std::shared_ptr<MyFont>& font = MyFont::text_black;
    if (!font) return;
    const int fh = font->GetHeight();
    const int n = static_cast<int>(says.size());
    // Equals top plus half the free height; the + 5 drops the gap after the last line. One line of
    // 20 in a bubble 80 high starts at top + 30 and leaves 30 below.
    int lineY = y + (h - n * (fh + 5) + 5) / 2 - 40 - h;
    for (const std::u16string& line : says) {
        font->DrawString(g, line, x, lineY, 2);
        lineY += fh + 5;
    }
}
