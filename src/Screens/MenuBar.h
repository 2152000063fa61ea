#pragma once
// The game screen's menu bar: six picture buttons on a bar that slides up from the bottom edge,
// giving the bag, two game-screen menus, the clan, the world chat and leaving the game. Keys never
// reach it; a tap outside closes it.
#include <array>
#include <memory>

#include "Commands/IActionListener.h"

class Command;
class Image;
class MyGraphics;

class MenuBar : public IActionListener {
public:
    static constexpr int kButtonCount = 6;
    // The exit dialog's "Có".
    static constexpr int ACTION_LOGOUT = 7;

    // Loads the bar picture, places the bar at rest and makes the buttons.
    MenuBar();
    ~MenuBar() override = default;

    // Opens the bar below the screen; it slides up to rest.
    void Show();
    void Close() { isShow = false; }
    // Places the buttons along the bar.
    void InitCmd();

    virtual void Update();
    virtual void Paint(MyGraphics& g);
    virtual void KeyPress(int) {}
    virtual void PointerClicked(int px, int py);
    virtual void PointerReleased(int px, int py);
    virtual void PointerMove(int px, int py);
    void Perform(int actionId, const ActionObject& p) override;

    int x = 0, y = 0, w = 0, h = 0;
    std::array<std::shared_ptr<Command>, kButtonCount> commands;
    std::shared_ptr<Image> imgBar;
    int indexSelect = -1;
    bool isShow = false;
    bool isClickOut = false;
    int yMax = 0;
    int yMin = 0;

private:
    bool IsInsideBar(int px, int py) const;
};
