#include "Screens/ServerListScreen.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Commands/Command.h"
#include "Engine/Log.h"
#include "IOs/Rms.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/SessionReset.h"
#include "Sounds/SoundMn.h"

ServerListScreen::ServerListScreen(ScreenManager* screenManager) : MyScreen(screenManager) {}

ServerListScreen::~ServerListScreen() = default;

void ServerListScreen::Init() {
    servers.clear();
    if (ServerManager::instance) {
        const auto& list = ServerManager::instance->servers;
        for (size_t i = 0; i < list.size(); ++i)
            servers.push_back(std::make_shared<Command>(list[i].name, this, ACTION_SELECT, static_cast<int>(i)));
    }
    const int n = static_cast<int>(servers.size());
    if (n == 0) return;
    const int c = std::min(n, COLUMNS);
    const int W = screenManager->w;
    const int H = screenManager->h;
    const int bw = servers[0]->w;
    const int bh = servers[0]->h;
    // Rows of three; the grid is centred for up to three servers and starts further left by
    // the column gap for every server beyond the third.
    const int x0 = (W - COLUMN_GAP * n + COLUMN_GAP - c * bw) / 2;
    const int y0 = (H - (ROW_GAP * n) / COLUMNS - bh * (n / COLUMNS + 1)) / 2;
    for (int i = 0; i < n; ++i) {
        Command& button = *servers[static_cast<size_t>(i)];
        button.x = x0 + (i % COLUMNS) * (button.w + COLUMN_GAP);
        button.y = y0 + (i / COLUMNS) * (button.h + ROW_GAP);
    }
}

void ServerListScreen::SwitchToMe() {
    Init();
    MyScreen::SwitchToMe();
    SoundMn::playSoundBgr();
}

void ServerListScreen::Paint(MyGraphics& g) {
    screenManager->PaintBackground(g);
    if (IsDialogOrMenuShown()) return;
    for (const auto& button : servers) button->Paint(g);
}

void ServerListScreen::PointerClicked(int x, int y) {
    for (const auto& button : servers)
        if (button->PointerClicked(x, y)) break;
}

void ServerListScreen::PointerReleased(int x, int y) {
    // A button's action may rebuild the list: the walk holds its own copy.
    const auto buttons = servers;
    for (const auto& button : buttons)
        if (button->PointerReleased(x, y)) break;
}

void ServerListScreen::PointerMove(int x, int y) {
    for (const auto& button : servers)
        if (button->PointerMove(x, y)) break;
}

void ServerListScreen::Perform(int idAction, const ActionObject& p) {
    if (idAction != ACTION_SELECT) return;
    const int* picked = std::get_if<int>(&p);
    ServerManager* manager = ServerManager::instance;
    if (!picked || !manager) return;
    const int index = *picked;
    // The list may have changed since the buttons were made.
    if (index < 0 || index >= static_cast<int>(manager->servers.size())) return;
    Session& session = *manager->session;
    if (index != manager->indexServer || !session.IsConnected()) {
        if (session.IsConnected()) SessionReset::EndSession();
        // Stored before the attempt, so the choice is kept even when the server cannot be reached.
        Rms::SaveInt(INDEX_RECORD, index);
        manager->indexServer = index;
        LoginScreen::ConnectToChosenServer();
    } else if (screenManager->currentScreen == this && screenManager->loginScreen) {
        screenManager->loginScreen->SwitchToMe();
    }
}
