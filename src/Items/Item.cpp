/*
 * Draws an item as a cell or as a list row, and builds copies of it, including a preview one
 * upgrade level higher. The shop, reward and trade painters only choose pictures and two lines of
 * text; PaintRow lays them out and calls Paint for the cell inside the row. The upgrade level is
 * not a field but is looked up in the options each time, and it decides the cell's background, the
 * name's suffix and the preview's growth.
 */
#include "Items/Item.h"

#include <array>
#include <stdexcept>

#include "Commons/Saturate.h"
#include "Commons/Utils.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Items/ItemManager.h"
#include "Commands/ItemPictures.h"

namespace {
// TemplateName returns a reference, so the empty name has to outlive the call.
const std::u16string kEmpty;

// Upgrade percentage of the main statistics by the current upgrade level.
int UpgradePercent(int upgrade) {
    // The level is the one before the upgrade: going from 3 to 4 uses 10, from 4 to 5 uses 15.
    if (upgrade < 4) return 10;
    if (upgrade < 8) return 15;
    if (upgrade < 12) return 20;
    if (upgrade < 14) return 25;
    return 30;
}

template <class Images>
std::shared_ptr<Image> ImageAt(const Images& images, int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. Outside the range the result is null.
    return index >= 0 && static_cast<size_t>(index) < images.size() ? images[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

Item::Item() {
    w = 55;
    h = 55;
}

int Item::GetUpgrade() const { return GetParam(OPTION_UPGRADE); }

int Item::GetParam(int optionId) const {
    // An option whose parameter is 0 and a missing option look the same to the caller.
    for (const ItemOption& option : options)
        if (option.TemplateId() == optionId) return option.param;
    return 0;
}

bool Item::IsLengendary() const {
    for (const ItemOption& option : options) {
        // An option without a template reports -1 and so matches none of these ids.
        switch (option.TemplateId()) {
            case 33:
            case 34:
            case 35:
            case 78:
            case 110:
                return true;
            default:
                break;
        }
    }
    return false;
}

// The parameters hide the button's own x, y, w and h, so a row can draw the cell at another place
// and size.
void Item::Paint(MyGraphics& g, int x, int y, int w, int h) {
    const int64_t now = Utils::CurrentTimeMillis();
    // The glow moves on by at most one frame per call, however long the pause, and runs 0, 1, 2,
    // 3, 0. Its clock belongs to the item, so painting it in several places does not speed it up.
    if (now - tTick >= 101) {
        tTick = now;
        tick = tick >= 3 ? 0 : tick + 1;
    }
    const int upgrade = GetUpgrade();
    int background = -1;
    const std::array<std::shared_ptr<Image>, 4>* glows = nullptr;
    bool offsetGlow = false;
    // The legendary look applies only without an upgrade: such an item at level 5 gets the
    // ordinary background of its level.
    if (upgrade >= 15 || (upgrade <= 0 && IsLengendary())) {
        background = 4;
        glows = &ItemPictures::effectRedItemUpgrades;
        offsetGlow = true;
    } else if (upgrade == 14) {
        background = 3;
        glows = &ItemPictures::effectYellowItemUpgrades;
        offsetGlow = true;
    } else if (upgrade >= 1) {
        // Levels 1 to 3 give 0, 4 to 7 give 1, 8 to 11 give 2, and 12 and 13 give 3.
        background = upgrade <= 3 ? 0 : upgrade <= 7 ? 1 : upgrade <= 11 ? 2 : 3;
        glows = &ItemPictures::effectItemUpgrades;
    }
    // Each branch that sets the background also sets glows, so this test covers the dereference
    // below too.
    if (background >= 0) {
        g.DrawImage(ImageAt(ItemPictures::bgrItemUpgrades, background), x, y);
        const auto glow = ImageAt(*glows, tick);
        if (offsetGlow)
            g.DrawImage(glow, x - 9, y - 11);
        else
            g.DrawImage(glow, x, y);
    }
    if (template_) GraphicManager::instance().Draw(g, template_->iconId, x + w / 2, y + h / 2);
    if (quantity >= 2)
        MyFont::text_mini_yellow->DrawString(g, Utils::FormatNumber(quantity), x + w - 5, y + 30, 1,
                                             MyFont::text_mini_grey);
}

const std::u16string& Item::TemplateName() const { return template_ ? template_->name : kEmpty; }

std::u16string Item::NameWithUpgrade() const {
    const int upgrade = GetUpgrade();
    if (upgrade <= 0) return TemplateName();
    std::u16string title = TemplateName();
    title += u" [+";
    // The digits are plain ASCII, so each char can be widened by itself.
    for (char c : std::to_string(upgrade)) title += static_cast<char16_t>(c);
    title += u"]";
    return title;
}

void Item::PaintRow(MyGraphics& g, const std::shared_ptr<Image>& normal, const std::shared_ptr<Image>& focus,
                    const std::shared_ptr<Image>& click, const std::u16string& title, const std::u16string& second) {
    // A click shifts the cell and the text 10 to the right, while the row picture stays in place.
    const int s = isClick ? 10 : 0;
    g.DrawImage(isClick ? click : isFocus ? focus : normal, x, y);
    const auto& cellBack = ItemPictures::imgBgrItem;
    const int bw = Image::getImageWidth(cellBack);
    const int bh = Image::getImageHeight(cellBack);
    g.DrawImage(cellBack, x + s + 15, y + 15);
    Paint(g, x + s + 15, y + 15, bw, bh);
    MyFont* font = MyFont::text_white.get();
    // Only the title is measured. With w 300, a cell 55 wide and no click, a title over 215 takes
    // the small font, for both lines.
    if (isClick || font->GetWidth(title) > w - s - bw - 30) font = MyFont::text_mini_white.get();
    const int line = font->GetHeight();
    const int textX = x + s + bw + 30;
    // Centres two lines and the gap of 5: with h 80 and lines of 20 the text starts at (80 - 45) /
    // 2 = 17.
    const int textY = y + (h - 2 * line - 5) / 2;
    font->DrawString(g, title, textX, textY, 0);
    font->DrawString(g, second, textX, textY + line + 5, 0);
}

void Item::PaintShop(MyGraphics& g) {
    std::u16string second = u"Giá: " + Utils::NumberToString(price);
    if (typePrice == 1)
        second += u" kim cương";
    else if (typePrice < 2)
        second += u" xu";
    else
        second += u" điểm";
    PaintRow(g, ItemPictures::imgItemShop, ItemPictures::imgItemShopFocus, ItemPictures::imgItemShopClick,
             NameWithUpgrade(), second);
}

void Item::PaintReward(MyGraphics& g) {
    const std::u16string second = u"Hạn: " + strExpiry + u" (" + strFrom + u")";
    PaintRow(g, ItemPictures::imgItemTrade, ItemPictures::imgItemTradeFocus, ItemPictures::imgItemTradeClick,
             TemplateName(), second);
}

void Item::PaintTrade(MyGraphics& g) {
    std::u16string second;
    // The first that applies wins: a quantity above 1, the first option, the description. With
    // none of them the second line stays empty.
    if (quantity > 1)
        second = u"Số lượng: " + Utils::GetMoneys(quantity);
    else if (!options.empty())
        second = options.front().GetStrOption();
    else if (template_)
        second = template_->description;
    PaintRow(g, ItemPictures::imgItemTrade, ItemPictures::imgItemTradeFocus, ItemPictures::imgItemTradeClick,
             NameWithUpgrade(), second);
}

std::shared_ptr<Item> Item::Clone() const {
    auto copy = std::make_shared<Item>();
    // The template is shared with the copy, while the option list is its own, so changing a
    // parameter in one leaves the other alone.
    copy->template_ = template_;
    copy->quantity = quantity;
    copy->indexUI = indexUI;
    copy->typePrice = typePrice;
    copy->price = price;
    copy->options = options;
    return copy;
}

std::shared_ptr<Item> Item::NextUpgrade() const {
    auto next = std::make_shared<Item>();
    next->tick = tick;
    next->template_ = template_;
    next->quantity = quantity;
    const int upgrade = GetUpgrade();
    const int percent = UpgradePercent(upgrade);
    // Works on a copy, since an option may be appended and this item must not change.
    std::vector<ItemOption> sources = options;
    if (upgrade == 0) {
        auto upgradeTemplate = ItemManager::instance().FindItemOptionTemplate(OPTION_UPGRADE);
        if (!upgradeTemplate) return nullptr;
        // Starts at 0 because the loop below adds the level to it like to an existing upgrade
        // option.
        sources.emplace_back(std::move(upgradeTemplate), 0);
    }
    for (const ItemOption& source : sources) {
        ItemOption option(source.template_, source.param);
        // An option without a template passes through unchanged.
        if (option.template_) {
            const int templateId = option.template_->id;
            // 64 bits keep p * d from overflowing for a large parameter; the result is brought
            // back to int at the end.
            int64_t p = option.param;
            if (templateId == OPTION_UPGRADE) p += 1;
            if (option.template_->type == 0) {
                const int64_t d = (templateId == 0 || templateId == 3 || templateId == 4) ? percent : 10;
                // Below 100 the division would give 0, so the value grows by 1 instead. At 15
                // percent, 200 becomes 230, and 5 (5 * 15 = 75) becomes 6.
                if (p * d > 99)
                    p += p * d / 100;
                else
                    p += 1;
            }
            if (option.template_->type == 2) p += 10;
            option.param = saturate::ToInt(p);
        }
        next->options.push_back(std::move(option));
    }
    return next;
}
