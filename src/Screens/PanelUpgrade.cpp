// The upgrade tab: the guide box, the grid of chosen materials, and by mode the item with its
// next-level preview and the stone bar (equipment), the stone to make and its price (stones), or
// the grid alone. The choice names bag slots, which the server may empty or remove at any time,
// so it is pruned against the bag before every paint.
#include <algorithm>

#include "Commands/CmdMini.h"
#include "Commands/ItemPanel.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Screens/Panel.h"
#include "GraphicCustoms/Canvas.h"
#include "Models/TabInfo.h"
#include "Services/Service.h"

namespace {
// Lets the player pick an item and materials from the bag and sends them to be upgraded, with
// typeUpgrade choosing what is laid out, painted and sent. The choice is held as bag slots:
// ActChooseUpgrade adds them, PaintUpgrade turns them into the items of the cells, and ActUpgrade
// sends the slots. The cells are thus only as fresh as the last paint, and the pop-ups and the
// stone preview read them from there. The mode must be set before SetTabUpgrade, which builds the
// grid for it.
constexpr int kEquipmentMaxType = 7;
constexpr int kStoneType = 18;
// The first stone of the chain is made from nothing, so its id can never be a result and is free
// to mean none.
constexpr int kNoStone = 50;
constexpr int kLastStone = 161;

// The bag item in a slot, null for an empty slot or a slot the bag no longer has.
std::shared_ptr<Item> BagItem(int slot) {
    if (!Player::me || slot < 0 || static_cast<size_t>(slot) >= Player::me->itemsBag.size()) return nullptr;
    return Player::me->itemsBag[static_cast<size_t>(slot)];
}

// A missing item or template gives -1, which no stone or equipment test accepts.
int TemplateType(const std::shared_ptr<Item>& item) { return item && item->template_ ? item->template_->type : -1; }
int TemplateId(const std::shared_ptr<Item>& item) { return item && item->template_ ? item->template_->id : -1; }

// Stones 50 to 57, then 158 to 161, each made from the one before it.
bool OnStoneChain(int id) { return (id >= 50 && id <= 57) || (id >= 158 && id <= kLastStone); }
}  // namespace

// The table is packed across the jump in the ids: 50 to 57 use entries 0 to 7, and 158 to 161 use
// entries 8 to 11. An id off the chain is worth 0.
int64_t Panel::StoneValue(int stoneId) {
    if (!OnStoneChain(stoneId)) return 0;
    return STONE[static_cast<size_t>(stoneId <= 57 ? stoneId - 50 : stoneId - 150)];
}

int Panel::StonePrice(int stoneId) {
    // Stone 50 has no price, so this table starts one stone later: 51 is entry 0, 57 is entry 6,
    // 158 is entry 7 and 161 is entry 10.
    if (!OnStoneChain(stoneId) || stoneId == 50) return 0;
    return XU_UPGRADE_STONE[static_cast<size_t>(stoneId <= 57 ? stoneId - 51 : stoneId - 151)];
}

// The grid is six cells wide, so 24 makes four rows and 36 makes six. SetTabUpgrade builds its
// heights on those row counts, and both must change together.
int Panel::UpgradeChoiceLimit() const {
    switch (typeUpgrade) {
        case 0:
        case 1: return 24;
        case 2: return 36;
        default: return 0;
    }
}

void Panel::SetUpgradeCaption(const std::u16string& caption) {
    if (cmdUpgrade) cmdUpgrade->caption = caption;
}

void Panel::SetUpgradeType(int mode) { typeUpgrade = mode; }

void Panel::SetUpgradeInfos(std::vector<std::u16string> infos) { infosUpgrade = std::move(infos); }

void Panel::SetTabUpgrade() {
    const int iw = Image::getImageWidth(imgBgrItem);
    const int ih = Image::getImageHeight(imgBgrItem);
    // A new layout shows the previews afresh at the next paint.
    previewSource = nullptr;
    previewSourceLevel = 0;
    // Emptying this cell needs the remembered source cleared as well: painting fills it again only
    // when the source or its level differs from what is remembered.
    itemNextUpgrade->item = nullptr;
    wScrollInfo = Image::getImageWidth(imgBgrInfoUpgrade);
    hScrollInfo = Image::getImageHeight(imgBgrInfoUpgrade);
    xScrollInfo = x + kListInset;
    yScrollInfo = y + h - hScrollInfo - kListInset;
    cmyInfo = cmyInfoTo = cmyInfoLim = 0;
    // Set before the early return and before the grid, whose top is measured up from this button.
    cmdUpgrade->y = y + h - cmdUpgrade->h - kListInset;

    // Cleared before the mode is tested, so a mode without a grid keeps no cells of the one
    // before.
    itemsUpgrade.clear();
    const int cells = UpgradeChoiceLimit();
    if (cells == 0) return;
    for (int k = 0; k < cells; ++k)
        itemsUpgrade.push_back(std::make_shared<ItemPanel>(this, PanelAction::UpgradeMaterialCell, k));
    wScroll = 6 * iw + 49;
    xScroll = x + w - 6 * iw - 84;
    if (typeUpgrade == 2) {
        hScroll = 6 * ih + 49;
        // The 69 is the 49 of the list height plus 20, so the grid ends 20 above the button. The
        // four-row case does the same with 35 and 55.
        yScroll = cmdUpgrade->y - 6 * ih - 69;
    } else {
        hScroll = 4 * ih + 35;
        yScroll = cmdUpgrade->y - 4 * ih - 55;
    }
    PlaceCells(itemsUpgrade, xScroll, yScroll);

    const int cw = itemUpgrade->w;
    if (typeUpgrade == 0) {
        // Centres two cells with a cell's width between them in the right half. With w = 800 and
        // cells 60 wide, the first starts at 400 + 110 - 30 = 480 and the second at 600, leaving
        // 540 to 600 for the arrow.
        itemUpgrade->x = x + w / 2 + (w / 2 - 3 * cw) / 2 - cw / 2;
        itemNextUpgrade->x = itemUpgrade->x + 2 * cw;
        itemNextUpgrade->y = y + 50;
    } else {
        itemUpgrade->x = xScroll + (wScroll - cw) / 2;
    }
    // Mode 2 shows no item cell: it holds nothing of an earlier mode.
    if (typeUpgrade == 2) itemUpgrade->item = nullptr;
    itemUpgrade->y = y + 50;
    cmdUpgrade->x = xScroll + (wScroll - cmdUpgrade->w) / 2;
    cmy = cmyTo = cmyLim = 0;
}

void Panel::PruneUpgradeChoice() {
    // The order of the remaining slots is kept, which matters because the entry at position k is
    // shown in cell k.
    std::erase_if(indexsUpgrade, [](int slot) { return !BagItem(slot); });
    // Only what the cells show is ever sent.
    const size_t shown = std::min(itemsUpgrade.size(), static_cast<size_t>(UpgradeChoiceLimit()));
    // Cuts from the end, so the latest choices go first. If the mode has changed from 2 to 0
    // before a new layout, 36 cells still exist but the limit is 24, and 30 choices become 24.
    if (indexsUpgrade.size() > shown) indexsUpgrade.resize(shown);
}

int64_t Panel::GetSumStoneUpgrade() const {
    const std::shared_ptr<Item>& next = itemNextUpgrade->item;
    // Without a preview of the next level there is nothing to pay for, so the stones count as 0.
    if (!next || next->GetUpgrade() > 16) return 0;
    int64_t sum = 0;
    for (int slot : indexsUpgrade) {
        const auto item = BagItem(slot);
        // The product is widened before multiplying, so a large stack of valuable stones does not
        // overflow an int. Chosen items that are not stones add nothing.
        if (TemplateType(item) == kStoneType) sum += static_cast<int64_t>(item->quantity) * StoneValue(TemplateId(item));
    }
    return sum;
}

int Panel::GetStoneIdUpgrade() const {
    // The result depends on the first cell alone, so PaintUpgrade must have filled the grid from
    // the current choice before this is called.
    if (indexsUpgrade.empty() || itemsUpgrade.empty() || !itemsUpgrade[0]) return kNoStone;
    const int id = TemplateId(itemsUpgrade[0]->item);
    // Nothing comes after the last stone, nor from an item off the chain.
    if (!OnStoneChain(id) || id == kLastStone) return kNoStone;
    // The chain jumps here: 56 gives 57, 57 gives 158, and 158 gives 159.
    return id == 57 ? 158 : id + 1;
}

std::shared_ptr<Item> Panel::GetItemStoneUpgrade() const {
    const int id = GetStoneIdUpgrade();
    if (id == kNoStone) return nullptr;
    // This runs at every paint in mode 1, so the item made for an id is kept and handed out again
    // until the id changes.
    if (stonePreview && stonePreviewId == id) return stonePreview;
    const auto stoneTemplate = ItemManager::instance().FindItemTemplate(id);
    // Nothing is remembered when the template is not found, so the next paint looks for it again.
    if (!stoneTemplate) return nullptr;
    auto stone = std::make_shared<Item>();
    stone->template_ = stoneTemplate;
    stone->quantity = 1;
    stonePreviewId = id;
    stonePreview = stone;
    return stone;
}

// With nothing to make, the id is kNoStone, for which the price is 0.
int Panel::GetXuStoneUpgrade() const { return StonePrice(GetStoneIdUpgrade()); }

void Panel::PaintUpgrade(MyGraphics& g) {
    const std::shared_ptr<MyFont>& white = MyFont::text_white;
    const std::shared_ptr<MyFont>& mini = MyFont::text_mini_white;
    if (white) white->DrawString(g, u"Hướng dẫn", xScrollInfo + wScrollInfo / 2, yScrollInfo - 35, 2);
    g.DrawImage(imgBgrInfoUpgrade, xScrollInfo, yScrollInfo);

    g.SetClip(xScrollInfo, yScrollInfo + 5, wScrollInfo, hScrollInfo - 10);
    g.Translate(0, -cmyInfo);
    const int hl = mini ? mini->GetHeight() : 0;
    int lines = 0;
    for (const auto& guide : infosUpgrade) {
        if (!mini) break;
        // The line counter runs on from one guide text to the next, so all of them form a single
        // column.
        for (const auto& line : mini->SplitFontArray(guide, wScrollInfo - 30))
            mini->DrawString(g, line, xScrollInfo + 15, yScrollInfo + 15 + lines++ * (hl + 2), 0);
    }
    cmyInfoLim = std::max(0, 8 - hl + lines * (hl + 2) - hScrollInfo);
    g.Reset();
    PaintInfoScroll(g);

    cmdUpgrade->Paint(g);

    // Prune first, then draw: dropping an entry while walking the cells would skip the next one.
    PruneUpgradeChoice();
    BeginList(g);
    for (size_t k = 0; k < itemsUpgrade.size(); ++k) {
        ItemPanel* cell = itemsUpgrade[k].get();
        if (!cell) continue;
        // Each cell is filled anew from the bag, and those past the end of the choice are emptied,
        // so a material taken out does not linger.
        cell->item = k < indexsUpgrade.size() ? BagItem(indexsUpgrade[k]) : nullptr;
        cell->Paint(g);
    }
    EndList(g);

    if (typeUpgrade == 1) {
        // Must stay after the grid loop: the stone to make is read from the first cell, which that
        // loop has just filled.
        itemUpgrade->item = GetItemStoneUpgrade();
        itemUpgrade->Paint(g);
        if (white)
            white->DrawString(g, u"Tiêu hao: " + Utils::GetMoneys(GetXuStoneUpgrade()) + u" xu", xScroll + 20,
                              yScroll - 55, 0);
        return;
    }
    if (typeUpgrade != 0) return;

    auto source = BagItem(indexUpgrade);
    // A slot may by now hold something else; anything but equipment is treated as no item.
    if (TemplateType(source) < 0 || TemplateType(source) > kEquipmentMaxType) source = nullptr;
    const int sourceLevel = source ? source->GetUpgrade() : 0;
    // The preview is made again only on a change. The level is compared as well, because the same
    // Item object can come back with a higher one.
    if (source != previewSource || sourceLevel != previewSourceLevel) {
        previewSource = source;
        previewSourceLevel = sourceLevel;
        itemNextUpgrade->item = source ? source->NextUpgrade() : nullptr;
    }
    itemUpgrade->item = source;
    itemUpgrade->Paint(g);
    itemNextUpgrade->Paint(g);

    const int d = Canvas::gameTick % 30 < 15 ? -3 : 3;
    g.DrawImage(imgHintWay, itemUpgrade->x + itemUpgrade->w * 3 / 2 + d, itemUpgrade->y + itemUpgrade->h / 2,
                StaticObj::VCENTER_HCENTER);

    const int level = source ? source->GetUpgrade() : -1;
    // The table covers levels 0 to 15; no item, or a higher level, needs 0.
    const int64_t need = level >= 0 && level <= 15 ? STONE_UPGRADE[static_cast<size_t>(level)] : 0;
    // Held to the need, so the bar cannot run past its frame: 500 gathered for a need of 400 shows
    // as 400/400.
    const int64_t shown = std::min(GetSumStoneUpgrade(), need);
    const int bx = xScroll + 10;
    const int by = itemUpgrade->y + itemUpgrade->h + 30;
    const int bw = wScroll - 20;
    g.SetColor(0x000000, 0.8f);
    g.FillRect(bx, by, bw, 40, 8);
    g.SetColor(0x00FF00, 0.8f);
    // Multiplying before dividing keeps the fraction: 150 of 400 on a bar 300 wide gives 112. The
    // test on need avoids a division by zero.
    g.FillRect(bx, by, need >= 1 ? static_cast<int>(shown * bw / need) : 0, 40, 8);
    if (white) white->DrawString(g, Utils::GetMoneys(shown) + u"/" + Utils::GetMoneys(need), bx + bw / 2, by + 7, 2);
}

bool Panel::RowsUpgrade(Pointer op, int px, int py) {
    // Only the cells the mode shows take the pointer.
    const bool itemShown = typeUpgrade == 0 || typeUpgrade == 1;
    // Only the grid scrolls, so only its test adds cmy; the item cells and the button are compared
    // with the plain pointer position.
    return (itemShown && OfferOne(itemUpgrade.get(), op, px, py)) ||
           (typeUpgrade == 0 && OfferOne(itemNextUpgrade.get(), op, px, py)) ||
           OfferOne(cmdUpgrade.get(), op, px, py) || Offer(itemsUpgrade, op, px, py + cmy);
}

// The upgrade tab's actions: its cells, the button and the choice of materials.
Panel::ActionRows Panel::UpgradeActions() {
    using P = Panel;
    return {
        {PanelAction::UpgradeCell,
         [](P& s) {
             if (s.itemUpgrade->item) s.ViewItem(s.itemUpgrade->item, VIEW_ITEM_UPGRADE_TAB);
         }},
        {PanelAction::NextUpgradeCell,
         [](P& s) {
             if (s.itemNextUpgrade->item) s.ViewItem(s.itemNextUpgrade->item, VIEW_ITEM_UPGRADE_TAB);
         }},
        {PanelAction::Upgrade, [](P& s) { s.ActUpgrade(); }},
        {PanelAction::UpgradeTakeOut,
         [](P& s) {
             s.tabInfo->Close();
             // No bag slot has the number -1, so the next paint finds no item and empties both the
             // cell and its preview.
             s.indexUpgrade = -1;
         }},
        {PanelAction::UpgradeMaterialCell,
         [](P& s, int index) {
             size_t i = 0;
             if (!IndexIn(index, s.itemsUpgrade.size(), i)) return;
             // Here indexSelect is the position in the grid, not a bag slot as in the trade tab.
             s.indexSelect = static_cast<int>(i);
             if (s.itemsUpgrade[i] && s.itemsUpgrade[i]->item)
                 s.ViewItem(s.itemsUpgrade[i]->item, VIEW_ITEM_UPGRADE_LIST);
         }},
        {PanelAction::UpgradeMaterialTakeOut,
         [](P& s, ItemArg item) {
             s.tabInfo->Close();
             if (!item) return;
             auto& chosen = s.indexsUpgrade;
             // The search goes by bag slot, since that is what the choice holds; a slot already
             // pruned is simply not found. Later entries move up a cell at the next paint, so
             // taking out the first stone can change which stone is made.
             if (const auto at = std::find(chosen.begin(), chosen.end(), item->indexUI); at != chosen.end())
                 chosen.erase(at);
         }},
        {PanelAction::UpgradeChoose,
         [](P& s, ItemArg item) {
             s.tabInfo->Close();
             if (item) s.ActChooseUpgrade(item);
         }},
    };
}

void Panel::ActUpgrade() {
    switch (typeUpgrade) {
        case 2: WaitIf(Service::Upgrade(&indexsUpgrade)); break;
        case 1:
            if (indexsUpgrade.empty()) return Notice(u"Vui lòng chọn đá cường hóa");
            WaitIf(Service::StoneUpgrade(&indexsUpgrade));
            break;
        case 0: {
            // The item is the one last painted in the cell, while the materials are sent as slots.
            const std::shared_ptr<Item> item = itemUpgrade->item;
            if (!item) return Notice(u"Vui lòng chọn vật phẩm");
            if (indexsUpgrade.empty()) return Notice(u"Vui lòng chọn đá nâng cấp");
            if (!item->template_ || item->template_->type > Item::TYPE_RADAR) return Notice(u"Vui lòng chọn vật phẩm");
            WaitIf(Service::Upgrade(item, &indexsUpgrade));
            break;
        }
        default: break;
    }
}

void Panel::ActChooseUpgrade(const std::shared_ptr<Item>& item) {
    // An item without a template gets -1 and so counts as neither equipment nor stone.
    const int itemType = item->template_ ? item->template_->type : -1;
    switch (typeUpgrade) {
        case 2: break;
        case 1:
            if (itemType != 18) return Notice(u"Chỉ được chọn Đá cường hóa");
            break;
        case 0:
            // Equipment becomes the item to upgrade, replacing the earlier one, and returns before
            // the material checks. Other items go on to be added as materials.
            if (itemType >= 0 && itemType <= Item::TYPE_RADAR) {
                indexUpgrade = item->indexUI;
                return;
            }
            break;
        // Other modes have no cells, so nothing can be chosen.
        default: return;
    }
    if (std::find(indexsUpgrade.begin(), indexsUpgrade.end(), item->indexUI) != indexsUpgrade.end())
        return Notice(u"Vật phẩm đã được chọn");
    // The choice is held to the cells the tab shows.
    const int limit = UpgradeChoiceLimit();
    // In modes 0 and 1 the 25th material is refused, in mode 2 the 37th.
    if (indexsUpgrade.size() >= static_cast<size_t>(limit))
        return Notice(u"Chỉ được chọn tối đa " + Utils::GetMoneys(limit) + u" vật phẩm");
    indexsUpgrade.push_back(item->indexUI);
}
