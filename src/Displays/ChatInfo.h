#pragma once
// The speech bubble over a character or an NPC: one text at a time, each for a time that grows
// with its length, the next queued text following. It is the bubble its owner knows
// (`ChatBubble`).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Entites/ChatBubble.h"

class Image;
class MyGraphics;

class ChatInfo : public ChatBubble {
public:
    // More queued texts than this drop the oldest one waiting behind the shown one.
    static constexpr size_t MAX_QUEUED = 10;
    static constexpr int MIN_TICKS = 200;

    ChatInfo();
    void AddChatInfo(const std::u16string& text) override;
    void Update() override;
    // (x, y): the point above the owner's head; dir 1 faces right, -1 left.
    void Paint(MyGraphics& g, int x, int y, int dir) override;

    static std::shared_ptr<Image> imgGoc;
    static void LoadImages();
    static void ResetForTests();

    int limitTime = 100;
    int tick = 0;
    std::u16string content;
    std::deque<std::u16string> contents;
    int sayWidth = 400;
    // content wrapped into lines; empty while nothing is shown.
    std::vector<std::u16string> says;
    int w = 0, h = 0;

private:
    void Show(const std::u16string& text);
    static bool imagesLoaded;
};
