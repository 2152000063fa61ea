#pragma once
// The wait box: a please-wait state that locks input, or a short information box near the top
// of the screen that goes away after a number of ticks. All class-level, main thread only.
#include <optional>
#include <string>

class MyGraphics;

class InfoDlg {
public:
    static void Show(const std::optional<std::u16string>& title, const std::optional<std::u16string>& subtitle,
                     int delay);
    static void ShowWait();
    static void Hide();
    static bool IsLock();
    static void Update();
    static void Paint(MyGraphics& g);
    // Lays the box out for the screen width and hides it (start-up and tests).
    static void Reset(int screenWidth);

    static bool isShow;
    static std::u16string title;
    static std::optional<std::u16string> subtitle;
    static int delay;
    static bool isLock;
    static int x, y, w, h;
};
