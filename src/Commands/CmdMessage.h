#pragma once
// One chat message as a bubble: the sender, the text wrapped at the bubble's width and measured
// once when the row is made, and the clock time it arrived. The panel's chat lists and the
// world-chat banner share the same rows.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Models/BannerLine.h"

class Player;

class CmdMessage : public Command, public BannerLine {
public:
    static constexpr int kBubbleWidth = 400;
    static constexpr int kTextPadding = 20;
    static constexpr int kLineGap = 7;
    // The sender name of server notices.
    static const std::u16string kServerName;

    // Measures the bubble. A text that wraps to no lines (empty or blanks only) cannot be shown
    // and fails.
    CmdMessage(IActionListener* listener, int action, std::shared_ptr<Player> player, std::u16string message);

    void Paint(MyGraphics& g) override;

    // A text with nothing to show: empty or blanks only.
    static bool IsBlank(const std::u16string& text);
    // The row stands at the right of its list: the own character's line that is no notice.
    bool IsOwn() const;
    // "HH:mm" of the time the row was made.
    std::u16string TimeText() const;

    // The world-chat banner's reading: the text, the sender's name, and the sender's chat avatar
    // (none for the server as sender, id 0, nor for a sender without a head frame).
    const std::u16string& Text() const override { return message; }
    const std::u16string* SenderName() const override;
    int SenderAvatar() const override;

    std::shared_ptr<Player> player;
    std::u16string message;
    std::vector<std::u16string> subMessage;
    std::tm createTime{};
    int xScroll = 0, yScroll = 0, wScroll = 0, hScroll = 0;
    bool isServer = false;

private:
    void PaintBubble(MyGraphics& g) const;
    void PaintLines(MyGraphics& g, int top) const;
};
