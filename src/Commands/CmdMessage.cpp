/*
 * Lays a chat message out once, in the constructor, and only places it when painting. The
 * constructor wraps the text and sizes both the bubble (wScroll, hScroll) and the row (w, h),
 * differently for the own character and for other senders. Paint sets xScroll and yScroll before
 * calling PaintBubble and PaintLines, which draw from them. The heights measured and the offsets
 * painted rest on the same fonts and kLineGap, so they must change together.
 */
#include "Commands/CmdMessage.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Commands/PanelRow.h"
#include "Engine/Log.h"
#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "Frames/FrameTemplate.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"

const std::u16string CmdMessage::kServerName = u"Thông báo Server";

namespace {
// A missing font measures as 0 here and in WidthOf, so a row can still be built without fonts.
int HeightOf(const std::shared_ptr<MyFont>& font) { return font ? font->GetHeight() : 0; }
int WidthOf(const std::shared_ptr<MyFont>& font, const std::u16string& text) { return font ? font->GetWidth(text) : 0; }
// Room the avatar takes left of another sender's bubble.
int AvatarWidth() { return Image::getImageWidth(PanelRow::imgGender[3]); }

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The reentrant form fills the caller's own struct instead of the buffer that std::localtime
    // shares.
    localtime_r(&now, &local);
    return local;
}
}  // namespace

CmdMessage::CmdMessage(IActionListener* listener, int action, std::shared_ptr<Player> sender, std::u16string text)
    : player(std::move(sender)), message(std::move(text)) {
    actionListener = listener;
    actionId = action;
    isShow = true;
    anchor = StaticObj::TOP_LEFT;
    createTime = LocalNow();
    wScroll = kBubbleWidth;
    if (IsBlank(message)) throw std::invalid_argument("chat message with no text to show");
    const auto& white = MyFont::text_white;
    // Wraps at 400 - 20 = 380 pixels; without a font the whole message stays one line.
    subMessage = white ? white->SplitFontArray(message, wScroll - kTextPadding) : std::vector<std::u16string>{message};
    if (subMessage.empty()) throw std::invalid_argument("chat message with no text to show");
    int widest = 0;
    for (const auto& line : subMessage) widest = std::max(widest, WidthOf(white, line));
    // Shrinks the bubble to its widest line: 150 pixels of text give a bubble of 170.
    wScroll = widest + kTextPadding;
    const int lines = static_cast<int>(subMessage.size());
    const int lineH = HeightOf(white) + kLineGap;
    if (player && Player::me && player->id == Player::me->id) {
        w = wScroll;
        // One gap above the lines and one after each: three lines of a font 20 high give 3 * 27 +
        // 7 = 88.
        hScroll = h = lines * lineH + kLineGap;
    } else {
        const int nameW = player ? WidthOf(MyFont::text_green, player->name) : 0;
        // A sender's name wider than the text widens the bubble, so the name does not run out of
        // it.
        if (nameW > widest) wScroll = nameW + kTextPadding;
        hScroll = h = HeightOf(MyFont::text_green) + lines * lineH + kLineGap;
        // The same avatar width and 10-pixel gap that Paint puts before the bubble.
        w = AvatarWidth() + wScroll + 10;
    }
    isServer = player && player->name == kServerName;
    _object = player;
}

bool CmdMessage::IsBlank(const std::u16string& text) {
    return text.find_first_not_of(u" \t\r\n") == std::u16string::npos;
}

bool CmdMessage::IsOwn() const { return !isServer && player && Player::me && player->id == Player::me->id; }

std::u16string CmdMessage::TimeText() const {
    const auto two = [](int n) {
        // Pads to two digits, so 9:05 reads "09:05".
        return std::u16string{static_cast<char16_t>(u'0' + n / 10 % 10), static_cast<char16_t>(u'0' + n % 10)};
    };
    return two(createTime.tm_hour) + u":" + two(createTime.tm_min);
}

const std::u16string* CmdMessage::SenderName() const { return player ? &player->name : nullptr; }

int CmdMessage::SenderAvatar() const {
    // Each link of the head chain may be null and is checked before the chat icon is read.
    if (!player || player->id == 0 || !player->head || !player->head->template_) return GraphicManager::NO_ICON;
    return player->head->template_->chat;
}

void CmdMessage::PaintBubble(MyGraphics& g) const {
    g.SetColor(84.0f / 256, 238.0f / 256, 255.0f / 256, 0.7f);
    // The darker rectangle below is inset by 2 pixels on each side, which leaves this one showing
    // as a rim.
    g.FillRect(xScroll, yScroll, wScroll, hScroll, 8);
    g.SetColor(0x000000, 0.7f);
    g.FillRect(xScroll + 2, yScroll + 2, wScroll - 4, hScroll - 4, 6);
}

void CmdMessage::PaintLines(MyGraphics& g, int top) const {
    const auto& white = MyFont::text_white;
    if (!white) return;
    const int lineH = white->GetHeight() + kLineGap;
    for (size_t i = 0; i < subMessage.size(); ++i)
        white->DrawString(g, subMessage[i], xScroll + 10, top + static_cast<int>(i) * lineH, 0);
}

void CmdMessage::Paint(MyGraphics& g) {
    try {
        // Thrown to the catch below: a row without a sender draws nothing and logs an error at
        // each paint, while the exception stays inside this row.
        if (!player) throw std::logic_error("no sender");
        if (IsOwn()) {
            xScroll = x;
            yScroll = y;
            PaintBubble(g);
            PaintLines(g, yScroll + kLineGap);
            // The time is placed outside the bubble, 5 pixels before its left edge here and 5 past
            // its right edge for other senders; w does not count it.
            if (MyFont::text_mini_white) MyFont::text_mini_white->DrawString(g, TimeText(), xScroll - 5, y + 5, 1);
            return;
        }
        if (player->id == 0) {
            g.DrawImage(PanelRow::imgGender[3], x, y);
        } else if (player->head && player->head->template_ && player->head->template_->chat != -1) {
            GraphicManager::instance().Draw(g, player->head->template_->chat, x, y, 0, StaticObj::TOP_LEFT);
        }
        // Indented even when no avatar was drawn, so the bubbles of other senders share one left
        // edge.
        xScroll = x + AvatarWidth() + 10;
        yScroll = y;
        PaintBubble(g);
        if (MyFont::text_green) MyFont::text_green->DrawString(g, player->name, xScroll + 10, yScroll + kLineGap, 0);
        // The text starts below the name, whose height the constructor added to hScroll.
        PaintLines(g, yScroll + HeightOf(MyFont::text_green) + kLineGap);
        if (MyFont::text_mini_white)
            MyFont::text_mini_white->DrawString(g, TimeText(), xScroll + wScroll + 5, y + 5, 0);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("chat row: paint failed: ") + e.what());
    }
}
