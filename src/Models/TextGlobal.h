#pragma once
// The world-chat banner of the game screen: each queued message shows for five seconds near the
// top with its sender's avatar and name; a message too long for the banner then scrolls through.
#include <cstdint>
#include <deque>
#include <memory>

class BannerLine;
class Image;
class MyGraphics;

class TextGlobal {
public:
    // Longest queue; the oldest message goes first when more arrive.
    static constexpr size_t MAX_QUEUE = 20;
    static constexpr int64_t SHOW_MILLIS = 5000;
    static constexpr int SCROLL_STEP = 4;

    // Centred on a screen that wide.
    explicit TextGlobal(int screenWidth);
    // Queues a message, dropping the oldest beyond MAX_QUEUE.
    void AddInfo(std::shared_ptr<BannerLine> row);
    void update();
    void Paint(MyGraphics& g);

    static std::shared_ptr<Image> imgBgr;
    static void LoadImages();
    static void ResetForTests();

    int x = 0, y = 0;
    int w = 0, h = 0;
    std::deque<std::shared_ptr<BannerLine>> infos;
    int xText = 0;
    int64_t last = 0;

private:
    void DropBeyondLimit();
    void NextMessage();
    static bool imagesLoaded;
};
