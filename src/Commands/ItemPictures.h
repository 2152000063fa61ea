#pragma once
// The pictures an item paints itself with: the cell background, the upgrade backgrounds and
// their glows, and the shop and trade row pictures. The panel loads them when it is made (it
// derives from this through its rows' pictures, so they keep their names there); tests drop them.
#include <array>
#include <memory>

class Image;

class ItemPictures {
public:
    inline static std::shared_ptr<Image> imgBgrItem;
    inline static std::array<std::shared_ptr<Image>, 5> bgrItemUpgrades;
    inline static std::array<std::shared_ptr<Image>, 4> effectItemUpgrades;
    inline static std::array<std::shared_ptr<Image>, 4> effectRedItemUpgrades;
    inline static std::array<std::shared_ptr<Image>, 4> effectYellowItemUpgrades;
    inline static std::shared_ptr<Image> imgItemShop, imgItemShopFocus, imgItemShopClick;
    inline static std::shared_ptr<Image> imgItemTrade, imgItemTradeFocus, imgItemTradeClick;
};
