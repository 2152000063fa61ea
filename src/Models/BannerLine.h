#pragma once
// One line of the world-chat banner as the banner reads it: its text, its sender's name and the
// sender's chat avatar. The chat rows answer it, so the banner queues the very rows the panel's
// chat list holds without knowing the rows or the players behind them.
#include <string>

class BannerLine {
public:
    virtual ~BannerLine() = default;
    virtual const std::u16string& Text() const = 0;
    // Null for a line without a sender.
    virtual const std::u16string* SenderName() const = 0;
    // The icon of the sender's chat avatar, GraphicManager::NO_ICON when the line shows none.
    virtual int SenderAvatar() const = 0;
};
