#include "Screens/Panel.h"

#include <string>

#include "Games/GameCanvas.h"

namespace {
template <size_t N>
void LoadNumbered(std::array<std::shared_ptr<Image>, N>& images, const std::string& prefix) {
    for (size_t i = 0; i < N; ++i) images[i] = GameCanvas::LoadImage(prefix + std::to_string(i));
}
}  // namespace

Panel::Panel() {
    const std::string dir = "MainImages/Panels/";
    imgBgrItem = GameCanvas::LoadImage(dir + "img_bgr_item");
    LoadNumbered(bgrItemUpgrades, dir + "EffectItemUpgrades/bg");
    LoadNumbered(effectItemUpgrades, dir + "EffectItemUpgrades/eff");
    LoadNumbered(effectRedItemUpgrades, dir + "EffectItemUpgrades/effr");
    LoadNumbered(effectYellowItemUpgrades, dir + "EffectItemUpgrades/effy");
    imgItemShop = GameCanvas::LoadImage(dir + "btn_item_shop");
    imgItemShopFocus = GameCanvas::LoadImage(dir + "btn_item_shop_focus");
    imgItemShopClick = GameCanvas::LoadImage(dir + "btn_item_shop_click");
    imgItemTrade = GameCanvas::LoadImage(dir + "btn_item_trade");
    imgItemTradeFocus = GameCanvas::LoadImage(dir + "btn_item_trade_focus");
    imgItemTradeClick = GameCanvas::LoadImage(dir + "btn_item_trade_click");
}
