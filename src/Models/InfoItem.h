#pragma once
// One queued notice of the notice line: its text, the font it is drawn in and how many ticks it
// rests before scrolling out.
#include <memory>
#include <string>

class MyFont;

class InfoItem {
public:
    InfoItem(std::u16string s, std::shared_ptr<MyFont> f, int speed);

    std::u16string info;
    std::shared_ptr<MyFont> f;
    int speed;
};
