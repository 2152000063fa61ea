/*
 * Runs a bar of picture buttons that slides up from the bottom of the game screen and starts what
 * each button stands for. The constructor builds the buttons with the bar itself as their
 * listener; Show drops the bar below the screen, and Update then raises it tick by tick, moving
 * the buttons with it. Pointer events are handed on to the buttons, whose actions come back
 * through Perform. Perform hides the bar and passes the work to the panel, the game screen, the
 * server or the exit dialog.
 */
#include "Screens/MenuBar.h"

#include <string>

#include "Commands/Command.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

namespace {
const std::string kDir = "MainImages/GameScrs/Menus/";
constexpr std::array<const char*, MenuBar::kButtonCount> kImages = {"img_player",  "img_general", "img_setting",
                                                                    "img_clan",    "img_message", "img_exit"};
// The chat button carries the new-message light.
constexpr int kChatButton = 4;

// The game screen's own actions for its "other" menu, its option menu and leaving the game.
constexpr int kGameMenuOther = 7;
constexpr int kGameMenuOption = 8;
constexpr int kGameLogout = 10;

// The ids belong to the game screen's own Perform, apart from this bar's: 7 means the "other" menu
// there but the confirmed exit here. Without a game screen the call does nothing.
void GameScreenAction(int action) {
    if (ScreenManager::instance && ScreenManager::instance->gameScreen)
        ScreenManager::instance->gameScreen->Perform(action, {});
}

void OpenPanel(int type) {
    if (!ScreenManager::instance || !ScreenManager::instance->panel) return;
    Panel& panel = *ScreenManager::instance->panel;
    // SetType builds and places the tabs; Show just raises the flag, so the panel is complete
    // before it can be seen.
    panel.SetType(type);
    panel.Show();
}
}  // namespace

MenuBar::MenuBar() {
    imgBar = PictureCache::Load(kDir + "img_menu_bar");
    w = Image::getImageWidth(imgBar);
    h = Image::getImageHeight(imgBar);
    x = (Canvas::w - w) / 2;
    yMax = Canvas::h;
    // At rest the bar's lower edge stands 50 pixels above the bottom of the canvas.
    yMin = Canvas::h - h - 50;
    y = yMin;
    for (int i = 0; i < kButtonCount; ++i) {
        auto c = std::make_shared<Command>();
        const std::string name = kDir + kImages[i];
        c->image = PictureCache::Load(name);
        c->imageFocus = PictureCache::Load(name + "_focus");
        c->imageClick = PictureCache::Load(name + "_click");
        c->w = Image::getImageWidth(c->image);
        c->h = Image::getImageHeight(c->image);
        c->actionListener = this;
        // Ids run from 1 to 6, which leaves 7 free for ACTION_LOGOUT; the object carries the index
        // from 0 that indexSelect uses.
        c->actionId = i + 1;
        c->_object = i;
        commands[i] = std::move(c);
    }
}

void MenuBar::Show() {
    indexSelect = -1;
    isShow = true;
    y = yMax;
}

void MenuBar::InitCmd() {
    for (int i = 0; i < kButtonCount; ++i) {
        // Buttons start 120 pixels apart, so the third is at x + 315. They are lined up by their
        // lower edges, 20 above the bar's.
        commands[i]->x = x + 75 + 120 * i;
        commands[i]->y = y + h - commands[i]->h - 20;
    }
}

void MenuBar::Update() {
    if (y > yMin) {
        const int gap = y - yMin;
        // Half the gap is closed per tick: from 5 it goes to 3, 2, 1, 0. The minimum of 1 matters
        // at the end, where 1 / 2 would be 0 and the bar would stop a pixel short.
        y -= gap > 1 ? gap / 2 : 1;
    }
    // The buttons hold absolute positions, so they are placed again whenever y may have moved.
    InitCmd();
}

void MenuBar::Paint(MyGraphics& g) {
    if (!isShow) return;
    g.DrawImage(imgBar, x, y);
    for (int i = 0; i < kButtonCount; ++i) {
        Command& c = *commands[i];
        c.Paint(g);
        const Panel* panel = ScreenManager::instance ? ScreenManager::instance->panel.get() : nullptr;
        // The light blinks, shown for 15 of every 30 ticks.
        if (i == kChatButton && panel && panel->IsNewMessage() && Canvas::gameTick % 30 <= 14)
            g.DrawImage(GameScreen::imgLight, c.x + c.w / 2, c.y + c.h / 2, StaticObj::VCENTER_HCENTER);
        if (i == indexSelect) {
            g.SetColor(0xFFFFFF);
            g.drawRect(c.x - 10, y + 15, c.w + 20, 95);
        }
    }
}

bool MenuBar::IsInsideBar(int px, int py) const { return x <= px && px <= x + w && y <= py && py <= y + h; }

void MenuBar::PointerClicked(int px, int py) {
    if (!IsInsideBar(px, py)) {
        isClickOut = true;
        return;
    }
    for (const auto& c : commands) c->PointerClicked(px, py);
}

void MenuBar::PointerReleased(int px, int py) {
    if (isClickOut && !IsInsideBar(px, py)) {
        isShow = false;
        return;
    }
    // A button's action may close the bar or open the panel; every button still sees the release.
    const auto held = commands;
    for (const auto& c : held) c->PointerReleased(px, py);
}

void MenuBar::PointerMove(int px, int py) {
    for (const auto& c : commands) c->PointerMove(px, py);
}

void MenuBar::Perform(int actionId, const ActionObject& p) {
    // Tested before the range check, which would reject 7, and before the index, which the
    // dialog's button is not given.
    if (actionId == ACTION_LOGOUT) return GameScreenAction(kGameLogout);
    if (actionId < 1 || actionId > kButtonCount) return;
    const int* index = std::get_if<int>(&p);
    if (!index) return;
    isShow = false;
    indexSelect = *index;
    switch (actionId) {
        case 1:
            OpenPanel(TabPanel::tabInventory->type);
            break;
        case 2:
            GameScreenAction(kGameMenuOther);
            break;
        case 3:
            GameScreenAction(kGameMenuOption);
            break;
        case 4:
            InfoDlg::ShowWait();
            Service::ClanAction(-1, -1, nullptr);
            break;
        case 5:
            OpenPanel(TabPanel::tabChatGlobal->type);
            break;
        case 6:
            // "Có" comes back to this Perform as ACTION_LOGOUT; "Không" goes to the display
            // manager, which closes the dialog.
            DisplayManager::instance().StartDialogYesNo(
                u"Bạn có chắc chắn muốn thoát game không?", std::make_shared<Command>(u"Có", this, ACTION_LOGOUT),
                std::make_shared<Command>(u"Không", &DisplayManager::instance(), DisplayManager::ACTION_CLOSE));
            break;
        default:
            break;
    }
}
