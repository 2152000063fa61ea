#pragma once
// The notice line: short system notices slide into a dark box in the lower part of the screen,
// rest, scroll out to the left and make room for the next. Received-item notices arriving close
// together are merged into one line. Class-level state, main thread only.
#include <deque>
#include <memory>
#include <string>

class InfoItem;
class MyGraphics;

class InfoMe {
public:
    static constexpr int TYPE_ERROR = 0;
    static constexpr int TYPE_RECIVE_ITEM = 1;
    // States of the line.
    static constexpr int STATE_SLIDE_IN = 0;
    static constexpr int STATE_REST = 2;
    static constexpr int STATE_SCROLL_OUT = 3;
    static constexpr int STATE_PAUSE = 4;
    static constexpr int STATE_IDLE = 5;
    // More waiting notices than this drop the oldest.
    static constexpr size_t MAX_WAITING = 10;
    static constexpr int REST_TICKS = 20;

    static void addInfo(const std::u16string& s, int type);
    static void update();
    static void Paint(MyGraphics& g);
    static bool isEmpty();
    static void ResetForTests();

    static std::deque<std::shared_ptr<InfoItem>> infoWait;
    static std::shared_ptr<InfoItem> info;
    static int p1;
    static int p2;
    static int x;
    static int strWidth;
    static int limLeft;
    static int hI;

private:
    static bool Merge(const std::u16string& s, int type);
    static void SetState(int state);
};
