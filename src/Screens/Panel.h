#pragma once
// The in-game panel.
#include <array>
#include <memory>

class Image;
class MyGraphics;

class Panel {
public:
    // Loads the pictures shared by the item cells and rows.
    Panel();
    virtual ~Panel() = default;
    virtual void Update() {}
    virtual void Paint(MyGraphics&) {}
    virtual void KeyPress(int) {}
    virtual void PointerClicked(int, int) {}
    virtual void PointerReleased(int, int) {}
    virtual void PointerMove(int, int) {}

    // The wheel: scrolls the open list or the detail pop-up.
    virtual void PointerScroll(int) {}
    // Hides the panel and ends what it had open.
    virtual void Close() { isShow = false; }

    bool isShow = false;

    // Pictures of the item cells and rows, read by the item painters.
    inline static std::shared_ptr<Image> imgBgrItem;
    inline static std::array<std::shared_ptr<Image>, 5> bgrItemUpgrades;
    inline static std::array<std::shared_ptr<Image>, 4> effectItemUpgrades;
    inline static std::array<std::shared_ptr<Image>, 4> effectRedItemUpgrades;
    inline static std::array<std::shared_ptr<Image>, 4> effectYellowItemUpgrades;
    inline static std::shared_ptr<Image> imgItemShop, imgItemShopFocus, imgItemShopClick;
    inline static std::shared_ptr<Image> imgItemTrade, imgItemTradeFocus, imgItemTradeClick;
};
