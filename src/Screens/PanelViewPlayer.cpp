// The view-player tab: another player's information sheet at the right, read-only, and the 20
// equipment cells around the player's standing picture at the left. The "Đệ tử" tab shows the
// player's disciple the same way.
#include <memory>

#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"

void Panel::ShowViewPlayer(std::shared_ptr<Player> player, std::vector<std::shared_ptr<Player>> sheets,
                           std::shared_ptr<MonsterPet> pet) {
    viewers = std::move(sheets);
    petMenu = std::move(pet);
    playerMenu = std::move(player);
    Open(TabPanel::tabViewPlayer->type);
}

void Panel::SetTabViewPlayer() {
    // The second tab shows the disciple; a list without one shows nobody rather than a stranger.
    const size_t shown = tabIndex != 0 ? 1 : 0;
    playerMenu = shown < viewers.size() ? viewers[shown] : nullptr;

    SizeSheet();
    PlaceSheet(x + w - wScrollInfo - 35, y + (h - hScrollInfo) / 2);
    // yScroll here is only the top of the equipment frame.
    yScroll = yScrollInfo + 17;
    LayoutOutfit(x + 42, yScroll + kGap);
    // Only the sheet scrolls here; the list's offset stays for the tab that owns it.
    cmyInfo = cmyInfoTo = cmyInfoLim = 0;
}

void Panel::PaintViewPlayer(MyGraphics& g) {
    // Held for the whole paint: a message may replace the viewed player meanwhile.
    const std::shared_ptr<Player> shown = playerMenu;
    if (!shown) return;
    PaintSheet(g, SheetLines(*shown));
    PaintBody(g, shown->itemsBody);
    PaintStanding(g, *shown, shown->frameTick);
}
