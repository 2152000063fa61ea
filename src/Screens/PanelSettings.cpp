// The settings, PK-flag and target-filter tabs: fixed rows in the two-column grid. The switches
// show the live flags at every paint; pressing a row is an action of the panel.
#include "Commands/CmdFlag.h"
#include "Commands/CmdSetting.h"
#include "Dialogs/InfoDlg.h"
#include "Entites/Player.h"
#include "IOs/Rms.h"
#include "Services/Service.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Sounds/SoundManager.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"

namespace {
// Turns fixed caption tables and the flag lists into rows that know only their position, then uses
// that position as the key for both pressing and painting. A press arrives through the action
// table and reaches ToggleSetting or ToggleSettingFocus; the next paint asks IsSettingOn or its
// target-filter counterpart for the state, so no row stores a copy. The order of the captions, the
// toggle cases and the state cases must therefore stay the same. The flag rows have no switch and
// send the choice straight to the server.
constexpr const char16_t* kSettingCaptions[] = {
    u"Âm thanh",          u"Giảm đồ họa",   u"Hiệu ứng vòng quay", u"Ẩn Avatar/Cải trang",
    u"Hào quang nhân vật", u"Chặn người lạ", u"Tự đánh",            u"Lưu khu vực",
    u"Tự nhặt",           u"Tránh Tinh anh", u"Tránh Thủ lĩnh",     u"Tự động đăng nhập lại"};
// The order is shared with the array in ToggleSettingFocus and the cases of IsSettingFocusOn; a
// new caption needs an entry in both, and the bound of 5 raised.
constexpr const char16_t* kFocusCaptions[] = {u"Chọn Vật phẩm", u"Chọn NPC", u"Chọn Quái", u"Chọn Người",
                                               u"Chọn Đối thủ"};
}  // namespace

void Panel::InitCmdSetting() {
    cmdSettings.clear();
    int i = 0;
    for (const char16_t* caption : kSettingCaptions)
        cmdSettings.push_back(std::make_shared<CmdSetting>(this, PanelAction::SettingRow, i++, caption));
}

void Panel::InitCmdSettingFocus() {
    cmdSettingFocus.clear();
    int i = 0;
    for (const char16_t* caption : kFocusCaptions)
        cmdSettingFocus.push_back(std::make_shared<CmdSettingFocus>(this, PanelAction::SettingFocusRow, i++, caption));
}

void Panel::InitCmdFlag() {
    cmdFlags.clear();
    // strFlags sets the number of rows and infoFlags is read at the same index, so infoFlags must
    // be at least as long.
    for (int i = 0; i < static_cast<int>(strFlags.size()); ++i) {
        auto row = std::make_shared<CmdFlag>(this, PanelAction::FlagRow, i);
        row->name = strFlags[static_cast<size_t>(i)];
        row->description = infoFlags[static_cast<size_t>(i)];
        cmdFlags.push_back(std::move(row));
    }
}

void Panel::SetTabSetting() {
    InitCmdSetting();
    SetListRect();
    LayoutGrid(cmdSettings, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabFlag() {
    InitCmdFlag();
    SetListRect();
    LayoutGrid(cmdFlags, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabSettingFocus() {
    InitCmdSettingFocus();
    SetListRect();
    LayoutGrid(cmdSettingFocus, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

// Settings change in three ways: sound and graphics flip at once and are written to Rms, the game
// screen's own flags flip in memory, and three others are requested from the server. Without a
// game screen the second group does nothing, while sound and graphics still work.
void Panel::ToggleSetting(int index) {
    GameScreen* game = screenManager ? screenManager->gameScreen.get() : nullptr;
    const auto flip = [&](bool GameScreen::*flag) {
        if (game) game->*flag = !(game->*flag);
    };
    switch (index) {
        case 0:
            if (SoundManager::instance) {
                SoundManager::instance->isPlay = !SoundManager::instance->isPlay;
                Rms::SaveInt("isPlaySound", SoundManager::instance->isPlay ? 1 : 0);
            }
            break;
        case 1: {
            bool& low = GraphicManager::instance().isLowGraphic;
            low = !low;
            Rms::SaveInt("isLowGraphic", low ? 1 : 0);
            break;
        }
        case 2: flip(&GameScreen::isShowSpin); break;
        // A server-side setting: no local flag is touched here, so the row keeps its old state
        // until isHideMark itself changes. Cases 5 and 7 work the same way with isLockAction and
        // isSaveMapAutoPlay.
        case 3: InfoDlg::ShowWait(), Service::SetShowMark(); break;
        case 4: flip(&GameScreen::isShowEffectPower); break;
        case 5: InfoDlg::ShowWait(), Service::LockAction(); break;
        case 6: flip(&GameScreen::isAutoFindMob); break;
        case 7: InfoDlg::ShowWait(), Service::SaveArea(); break;
        case 8: flip(&GameScreen::isAutoPick); break;
        case 9: flip(&GameScreen::isAttackTinhAnh); break;
        case 10: flip(&GameScreen::isAttackThuLinh); break;
        case 11: flip(&GameScreen::isAutoLogin); break;
        default: break;
    }
}

void Panel::ToggleSettingFocus(int index) {
    // Pointers to the static flags let one line flip the one at the pressed index: index 2 flips
    // isSelectMonster.
    bool* flags[] = {&Player::isSelectItemMap, &Player::isSelectNpc, &Player::isSelectMonster, &Player::isSelectPlayer,
                     &Player::isSelectEnemy};
    if (index >= 0 && index < 5) *flags[index] = !*flags[index];
}

bool Panel::IsSettingOn(int index) const {
    const GameScreen* game = screenManager ? screenManager->gameScreen.get() : nullptr;
    switch (index) {
        case 0: return SoundManager::instance && SoundManager::instance->isPlay;
        case 1: return GraphicManager::instance().isLowGraphic;
        default: break;
    }
    // Sound and graphics were answered above because they don't live in the game screen; the
    // remaining settings read as off without one.
    if (!game) return false;
    switch (index) {
        case 2: return game->isShowSpin;
        case 3: return game->isHideMark;
        case 4: return game->isShowEffectPower;
        case 5: return game->isLockAction;
        case 6: return game->isAutoFindMob;
        case 7: return game->isSaveMapAutoPlay;
        case 8: return game->isAutoPick;
        // The caption speaks of avoiding while the flag speaks of attacking, so the switch shows
        // the opposite: isAttackTinhAnh false paints as on. The next case is inverted too.
        case 9: return !game->isAttackTinhAnh;
        case 10: return !game->isAttackThuLinh;
        case 11: return game->isAutoLogin;
        default: return false;
    }
}

bool Panel::IsSettingFocusOn(int index) {
    switch (index) {
        case 0: return Player::isSelectItemMap;
        case 1: return Player::isSelectNpc;
        case 2: return Player::isSelectMonster;
        case 3: return Player::isSelectPlayer;
        case 4: return Player::isSelectEnemy;
        default: return false;
    }
}

template <class Row>
void Panel::PaintSwitchRows(MyGraphics& g, const std::vector<std::shared_ptr<Row>>& rows, bool (Panel::*isOn)(int) const) {
    BeginList(g);
    // The index counts null rows as well, so skipping one doesn't shift the state shown by the
    // rows after it.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) rows[i]->Paint(g, (this->*isOn)(static_cast<int>(i)));
    EndList(g);
    PaintListScroll(g);
}

void Panel::PaintSetting(MyGraphics& g) { PaintSwitchRows(g, cmdSettings, &Panel::IsSettingOn); }

void Panel::PaintSettingFocus(MyGraphics& g) { PaintSwitchRows(g, cmdSettingFocus, &Panel::IsSettingFocusOnRow); }

void Panel::PaintFlag(MyGraphics& g) {
    BeginList(g);
    for (const auto& row : cmdFlags)
        if (row) row->Paint(g);
    EndList(g);
    PaintListScroll(g);
}

// The settings, PK-flag and target-filter rows.
Panel::ActionRows Panel::SettingActions() {
    using P = Panel;
    return {
        {PanelAction::SettingRow, [](P& s, int index) { s.ToggleSetting(index); }},
        {PanelAction::FlagRow,
         [](P& s, int index) {
             size_t r = 0;
             if (!IndexIn(index, s.cmdFlags.size(), r)) return;
             s.indexSelect = static_cast<int>(r);
             // Row 0 sends (0, -1), row 1 sends (0, 0) and row 2 sends (1, 1): the first argument
             // turns 1 from the third row on, and the second is the row less one.
             Service::changePk(r > 1 ? 1 : 0, static_cast<int>(r) - 1);
             s.Close();
         }},
        {PanelAction::SettingFocusRow, [](P&, int index) { ToggleSettingFocus(index); }},
    };
}
