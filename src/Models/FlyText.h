#pragma once
// A short-lived banner rising over the own character (level up, task completed) opened by a
// burst of firework frames, or a plain text in a font.
#include <array>
#include <memory>
#include <string>

class Image;
class MyFont;
class MyGraphics;

class FlyText {
public:
    static constexpr int TYPE_LEVEL_UP = 1;
    static constexpr int TYPE_COMPLETE_TASK = 2;
    // Server icons of the firework frames, in playing order.
    static constexpr std::array<int, 5> imgFireworks{310, 311, 313, 314, 315};

    static std::shared_ptr<Image> levelUp1, levelUp2, completeTask1, completeTask2;
    // Loads the banner pictures once; the constructor calls it.
    static void LoadImages();
    static void ResetForTests();

    FlyText();

    // One firework frame further on even game ticks.
    void updateFirework();
    void Paint(MyGraphics& g);

    std::shared_ptr<MyFont> myFont;
    std::u16string text;
    int x = 0, y = 0;
    int dx = 0, dy = 0;
    int tick = 0;
    int limitTime = 25;
    int indexFirework = 0;
    int type = 0;

private:
    static bool imagesLoaded;
};
