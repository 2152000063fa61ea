// The lists family: the panel's lists that the server fills (areas, ranking, mini-game hosts,
// rewards, missions), each cleared, refilled in wire order and opened on its tab; a panel type
// opened or the panel closed on the server's order, with the upgrade tab's texts; the item spin
// and the wish-dragon call; and the confirmed states of two settings. Fields are read strictly in order; a failure ends the handler
// in the dispatcher's guard with the rows read so far kept and the tab left unopened.
#include <exception>
#include <stdexcept>
#include <string>

#include "Commands/CmdArea.h"
#include "Commands/CmdGift.h"
#include "Commands/CmdMini.h"
#include "Commands/CmdPlayerMiniGame.h"
#include "Commands/CmdTop.h"
#include "Controllers/Controller.h"
#include "Controllers/ControllerPanel.h"
#include "Dialogs/InfoDlg.h"
#include "Engine/Log.h"
#include "Entites/Player.h"
#include "IOs/MyReader.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Models/TabPanel.h"
#include "Networks/Message.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"

namespace {
// Row actions: change area, the ranked player's menu, join a host's game, a mission's request.
constexpr int kAreaAction = 32, kTopAction = 38, kMiniGameAction = 75, kGiftAction = 83;

Panel& PanelOf(ScreenManager* sm) {
    if (!sm || !sm->panel) throw std::runtime_error("no panel");
    return *sm->panel;
}

GameScreen& GameScreenOf(ScreenManager* sm) {
    if (!sm || !sm->gameScreen) throw std::runtime_error("no game screen");
    return *sm->gameScreen;
}

void Open(Panel& panel, int type) {
    panel.SetType(type);
    panel.Show();
}

// i id, u name, b gender: the character a row is about.
std::shared_ptr<Player> ReadPerson(Message& msg, int id) {
    auto player = std::make_shared<Player>();
    player->id = id;
    player->name = msg.ReadUTF();
    player->gender = msg.ReadSByte();
    return player;
}
}  // namespace

void Controller::AreaList(Message& msg) {
    Panel& panel = PanelOf(screenManager);
    InfoDlg::Hide();
    panel.areas.clear();
    for (int n = msg.ReadSByte(), i = 0; i < n; ++i) {
        auto row = std::make_shared<CmdArea>(&panel, kAreaAction, i);
        row->areaId = msg.ReadSByte();
        row->maxPlayer = msg.ReadSByte();
        row->numPlayer = msg.ReadSByte();
        row->numTeam = msg.ReadSByte();
        row->isColorRed = msg.ReadBool();
        panel.areas.push_back(std::move(row));
    }
    Open(panel, TabPanel::tabArea->type);
}

void Controller::TopList(Message& msg) {
    Panel& panel = PanelOf(screenManager);
    InfoDlg::Hide();
    panel.tops.clear();
    for (int n = msg.ReadSByte(), i = 0; i < n; ++i) {
        auto row = std::make_shared<CmdTop>(&panel, kTopAction, i);
        row->topId = i;
        const int id = msg.ReadInt();
        row->player = ReadPerson(msg, id);
        // The description comes before the online flag here, unlike a mini-game row.
        row->description = msg.ReadUTF();
        row->isOnline = msg.ReadBool();
        panel.tops.push_back(std::move(row));
    }
    Open(panel, TabPanel::tabTop->type);
}

void Controller::MiniGame(Message& msg) {
    Panel& panel = PanelOf(screenManager);
    InfoDlg::Hide();
    panel.cmdPlayerMiniGames.clear();
    for (int n = msg.ReadShort(), i = 0; i < n; ++i) {
        const int hostId = msg.ReadInt();
        auto row = std::make_shared<CmdPlayerMiniGame>(&panel, kMiniGameAction, hostId);
        row->id = i;
        row->player = ReadPerson(msg, hostId);
        row->isOnline = msg.ReadBool();
        row->description = msg.ReadUTF();
        panel.cmdPlayerMiniGames.push_back(std::move(row));
    }
    Open(panel, TabPanel::tabMiniGame->type);
}

void Controller::Reward(Message& msg) {
    Panel& panel = PanelOf(screenManager);
    InfoDlg::Hide();
    panel.itemsReward.clear();
    for (int n = msg.ReadShort(), i = 0; i < n; ++i) {
        auto item = std::make_shared<Item>();
        item->indexUI = i;
        item->template_ = ItemManager::instance().GetItemTemplate(msg.ReadShort());
        item->quantity = msg.ReadInt();
        item->strFrom = msg.ReadUTF();
        item->strInfo = msg.ReadUTF();
        item->strExpiry = msg.ReadUTF();
        panel.itemsReward.push_back(std::move(item));
    }
    Open(panel, TabPanel::tabReward->type);
}

void Controller::Mission(Message& msg) {
    // The wait box stays: the mission answer is not the end of a request.
    Panel& panel = PanelOf(screenManager);
    panel.gifts.clear();
    panel.giftType = msg.ReadSByte();
    for (int n = msg.ReadSByte(), i = 0; i < n; ++i) {
        auto row = std::make_shared<CmdGift>(&panel, kGiftAction, i);
        row->index = i + 1;
        row->name = msg.ReadUTF();
        row->description = msg.ReadUTF();
        row->type = msg.ReadSByte();
        panel.gifts.push_back(std::move(row));
    }
    Open(panel, TabPanel::tabGift->type);
}

void Controller::PanelGeneric(Message& msg) { panel_msg::Open(*msg.reader(), PanelOf(screenManager), "PANEL_GENERIC"); }

void Controller::ItemSpin(Message& msg) {
    GameScreen& screen = GameScreenOf(screenManager);
    screen.itemSpins.clear();
    for (int n = msg.ReadSByte(); n > 0; --n) {
        auto item = std::make_shared<Item>();
        item->template_ = ItemManager::instance().GetItemTemplate(msg.ReadShort());
        item->quantity = msg.ReadInt();
        screen.itemSpins.push_back(std::move(item));
    }
    screen.StartItemSpin();
}

void Controller::CallDragon(Message& msg) {
    GameScreen& screen = GameScreenOf(screenManager);
    switch (msg.ReadSByte()) {
        case 0: {
            screen.mapDragon = msg.ReadShort();
            screen.areaDragon = msg.ReadShort();
            const int x = msg.ReadShort();
            const int y = msg.ReadShort();
            screen.StartCallDragon(x, y);
            return;
        }
        case 1: return screen.CloseDragon();
        default: return;
    }
}

void Controller::Empty34(Message&) {}

void Controller::ShowMark(Message& msg) {
    GameScreen& screen = GameScreenOf(screenManager);
    InfoDlg::Hide();
    screen.isHideMark = msg.ReadBool();
}

void Controller::SaveArea(Message& msg) {
    GameScreen& screen = GameScreenOf(screenManager);
    InfoDlg::Hide();
    screen.isSaveMapAutoPlay = msg.ReadBool();
}
