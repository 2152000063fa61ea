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
#include "Networks/Message.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"

namespace {
Panel& PanelOf(ScreenManager* sm) {
    if (!sm || !sm->panel) throw std::runtime_error("no panel");
    return *sm->panel;
}

GameScreen& GameScreenOf(ScreenManager* sm) {
    if (!sm || !sm->gameScreen) throw std::runtime_error("no game screen");
    return *sm->gameScreen;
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
    std::vector<std::shared_ptr<CmdArea>> rows;
    panel_msg::ReadList(
        [&] {
            for (int n = msg.ReadSByte(), i = 0; i < n; ++i) {
                auto row = std::make_shared<CmdArea>(&panel, PanelAction::AreaRow, i);
                row->areaId = msg.ReadSByte();
                row->maxPlayer = msg.ReadSByte();
                row->numPlayer = msg.ReadSByte();
                row->numTeam = msg.ReadSByte();
                row->isColorRed = msg.ReadBool();
                rows.push_back(std::move(row));
            }
        },
        [&](Panel::Handed how) { panel.ShowAreas(std::move(rows), how); });
}

void Controller::TopList(Message& msg) {
    Panel& panel = PanelOf(screenManager);
    InfoDlg::Hide();
    std::vector<std::shared_ptr<CmdTop>> rows;
    panel_msg::ReadList(
        [&] {
            for (int n = msg.ReadSByte(), i = 0; i < n; ++i) {
                auto row = std::make_shared<CmdTop>(&panel, PanelAction::TopRow, i);
                row->topId = i;
                const int id = msg.ReadInt();
                row->player = ReadPerson(msg, id);
                // The description comes before the online flag here, unlike a mini-game row.
                row->description = msg.ReadUTF();
                row->isOnline = msg.ReadBool();
                rows.push_back(std::move(row));
            }
        },
        [&](Panel::Handed how) { panel.ShowTops(std::move(rows), how); });
}

void Controller::MiniGame(Message& msg) {
    Panel& panel = PanelOf(screenManager);
    InfoDlg::Hide();
    std::vector<std::shared_ptr<CmdPlayerMiniGame>> rows;
    panel_msg::ReadList(
        [&] {
            for (int n = msg.ReadShort(), i = 0; i < n; ++i) {
                const int hostId = msg.ReadInt();
                auto row = std::make_shared<CmdPlayerMiniGame>(&panel, PanelAction::MiniGameRow, hostId);
                row->id = i;
                row->player = ReadPerson(msg, hostId);
                row->isOnline = msg.ReadBool();
                row->description = msg.ReadUTF();
                rows.push_back(std::move(row));
            }
        },
        [&](Panel::Handed how) { panel.ShowMiniGames(std::move(rows), how); });
}

void Controller::Reward(Message& msg) {
    Panel& panel = PanelOf(screenManager);
    InfoDlg::Hide();
    std::vector<std::shared_ptr<Item>> items;
    panel_msg::ReadList(
        [&] {
            for (int n = msg.ReadShort(), i = 0; i < n; ++i) {
                auto item = std::make_shared<Item>();
                item->indexUI = i;
                item->template_ = ItemManager::instance().GetItemTemplate(msg.ReadShort());
                item->quantity = msg.ReadInt();
                item->strFrom = msg.ReadUTF();
                item->strInfo = msg.ReadUTF();
                item->strExpiry = msg.ReadUTF();
                items.push_back(std::move(item));
            }
        },
        [&](Panel::Handed how) { panel.ShowRewards(std::move(items), how); });
}

void Controller::Mission(Message& msg) {
    // The wait box stays: the mission answer is not the end of a request.
    Panel& panel = PanelOf(screenManager);
    // A message broken off before its kind keeps the kind shown before.
    int giftType = panel.GiftType();
    std::vector<std::shared_ptr<CmdGift>> rows;
    panel_msg::ReadList(
        [&] {
            giftType = msg.ReadSByte();
            for (int n = msg.ReadSByte(), i = 0; i < n; ++i) {
                auto row = std::make_shared<CmdGift>(&panel, PanelAction::GiftRow, i);
                row->index = i + 1;
                row->name = msg.ReadUTF();
                row->description = msg.ReadUTF();
                row->type = msg.ReadSByte();
                rows.push_back(std::move(row));
            }
        },
        [&](Panel::Handed how) { panel.ShowGifts(giftType, std::move(rows), how); });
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
