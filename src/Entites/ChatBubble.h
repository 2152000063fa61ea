#pragma once
// The speech bubble a character or an NPC owns, as its owner sees it: texts handed to it, a step
// with each update of the owner, and painting at the point above the owner's head. The bubble
// itself is a widget drawn by the screens' side (`ChatInfo`, which derives from this), which
// makes one for each owner (`WorldScreens::MakeChatBubble`).
#include <string>

class MyGraphics;

class ChatBubble {
public:
    virtual ~ChatBubble() = default;

    virtual void AddChatInfo(const std::u16string& text) = 0;
    virtual void Update() = 0;
    // (x, y): the point above the owner's head; dir 1 faces right, -1 left.
    virtual void Paint(MyGraphics& g, int x, int y, int dir) = 0;
};
