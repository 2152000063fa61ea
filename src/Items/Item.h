#pragma once
// One item as the server describes it: its template, option lines, quantity and the extra fields
// of shop, consignment and reward lists. An item is also a button, so a panel list can place,
// focus and click it; it paints itself as a cell or as a shop, reward or trade row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Commands/ShownItem.h"
#include "Items/ItemOption.h"
#include "Items/ItemTemplate.h"

class Image;
class MyFont;

class Item : public Command, public ShownItem {
public:
    static constexpr int TYPE_GANG = 0;
    static constexpr int TYPE_BOI = 1;
    static constexpr int TYPE_GIAY = 2;
    static constexpr int TYPE_NHAN = 3;
    static constexpr int TYPE_QUAN = 4;
    static constexpr int TYPE_DAY_CHUYEN = 5;
    static constexpr int TYPE_AO = 6;
    static constexpr int TYPE_RADAR = 7;
    static constexpr int TYPE_AVATAR = 8;
    static constexpr int TYPE_BONG_TAI = 9;
    static constexpr int TYPE_THU_CUOI = 10;
    static constexpr int TYPE_CLAN = 11;
    static constexpr int TYPE_CHUA_MO_1 = 12;
    static constexpr int TYPE_CHUA_MO_2 = 13;
    static constexpr int TYPE_THUC_AN = 14;
    static constexpr int TYPE_YEN = 15;
    static constexpr int TYPE_DIAMOND = 16;

    // The option template that holds the upgrade level.
    static constexpr int OPTION_UPGRADE = 19;

    Item();

    using Command::Paint;
    // The square cell: upgrade background and glow, the icon centred, the quantity from 2 up.
    void Paint(MyGraphics& g, int x, int y, int w, int h) override;
    void PaintShop(MyGraphics& g);
    void PaintReward(MyGraphics& g);
    void PaintTrade(MyGraphics& g);

    // The parameter of the first upgrade option, 0 without one.
    int GetUpgrade() const;
    bool IsLengendary() const;
    // The parameter of the first option of that template id, 0 without one.
    int GetParam(int optionId) const;

    std::shared_ptr<Item> Clone() const;
    // The item one upgrade level higher, for display. Null when the item has no upgrade option
    // and the option table has no upgrade template to build one from.
    std::shared_ptr<Item> NextUpgrade() const;

    std::shared_ptr<ItemTemplate> template_;
    std::vector<ItemOption> options;
    int quantity = 0;
    int indexUI = 0;
    int id = 0;
    int typePrice = 0;
    int price = 0;
    int tick = 0;
    int64_t tTick = 0;
    std::u16string expiryInfo;
    std::u16string sellerName;
    int status = 0;
    std::u16string strFrom;
    std::u16string strExpiry;
    std::u16string strInfo;

private:
    // The shared layout of the three row painters.
    void PaintRow(MyGraphics& g, const std::shared_ptr<Image>& normal, const std::shared_ptr<Image>& focus,
                  const std::shared_ptr<Image>& click, const std::u16string& title, const std::u16string& second);
    std::u16string NameWithUpgrade() const;
    const std::u16string& TemplateName() const;
};
