#include "Networks/ServerManager.h"

#include <exception>

#include "Commons/GameSettings.h"
#include "Controllers/Controller.h"
#include "Dialogs/InfoDlg.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/Rms.h"
#include "Networks/ServerListRequest.h"
#include "Networks/Session.h"
#include "Screens/ScreenManager.h"
#include "Screens/ServerListScreen.h"
#include "Screens/SplashScreen.h"
#include "Services/Service.h"

std::string ServerManager::LINKWEB() { return GameSettings::LinkWeb(); }
std::string ServerManager::baseIP() { return GameSettings::DefaultServerHost(); }

ServerManager::ServerManager(ScreenManager* screenManager) : screenManager(screenManager) {
    request = std::make_unique<ServerListRequest>(GameSettings::ServerListUrl() + "/api/admin/get-server");
    timeGetData = engine::Clock::NowMillis();
    for (auto& flag : isUpdateCompleted) flag.store(false);
    controller = std::make_shared<Controller>(screenManager);
    session = std::make_shared<Session>(controller);
    // The second collector serves icon requests from the icon cache and the server.
    session->SetIconStore(GraphicManager::IconService());
    GraphicManager::instance().SetIconRequester(session);
    Service::session = session;
}

ServerManager::~ServerManager() {
    // The session's threads end first: they send through Service::session.
    if (session) session->Finish();
    if (Service::session == session) Service::session.reset();
}

void ServerManager::Init() {
    statusUpdate = UPDATE_LOAD_RMS_COMPLETED;
    indexServer = Rms::LoadInt("index_server");
}

bool ServerManager::IsUpdateCompleted() const {
    for (const auto& flag : isUpdateCompleted)
        if (!flag.load()) return false;
    return true;
}

void ServerManager::Update() {
    WatchConnect();
    int64_t now = engine::Clock::NowMillis();
    if (statusUpdate == UPDATE_LOAD_RMS_COMPLETED) {
        if (now - timeGetData <= SERVER_LIST_WAIT_MS - 1) {
            if (request && !request->Poll()) return;
            ReadServerList();
        }
        request.reset();
        statusUpdate = UPDATE_SERVER_COMPLETED;
    } else if (statusUpdate == UPDATE_SERVER_COMPLETED) {
        statusUpdate = UPDATE_ALL_COMPLETED;
        try {
            if (indexServer == -1)
                screenManager->GetServerListScreen()->SwitchToMe();
            else
                Connect();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ServerManager: ") + e.what());
        }
    }
}

void ServerManager::ReadServerList() {
    if (!request) return;
    if (!request->Succeeded()) {
        engine::Log::Warning("ServerManager: server list request failed: " + request->Error());
        return;  // the list stays empty
    }
    servers = Server::ReadList(request->Body(), baseIP());
}

void ServerManager::WatchConnect() {
    if (!isConnecting || engine::Clock::NowMillis() - timeConnect <= CONNECT_WATCH_MS) return;
    isConnecting = false;
    bool connected = session->IsConnected();
    // Where the watch acts, a connect still under way is abandoned, so that the player can pick
    // again. Elsewhere (a login or a registration queued behind it) it runs on to the session's
    // own time-out.
    auto abandon = [&] {
        if (!connected && session->isConnecting.load()) session->Close();
    };
    if (!screenManager) return;
    MyScreen* current = screenManager->currentScreen;
    if (current && current == static_cast<MyScreen*>(screenManager->serverListScreen.get())) {
        abandon();
        if (!connected) {
            std::u16string name;
            if (indexServer >= 0 && indexServer < static_cast<int>(servers.size())) name = servers[indexServer].name;
            GameCanvas::StartDialogOk(u"Không thể kết nối đến máy chủ " + name +
                                      u"\nVui lòng thử lại sau hoặc chọn máy chủ khác");
        }
    } else if (current && current == static_cast<MyScreen*>(screenManager->splashScreen.get())) {
        abandon();
        InfoDlg::Hide();
        screenManager->GetServerListScreen()->SwitchToMe();
    }
}

void ServerManager::Connect() {
    if (indexServer < 0) indexServer = 0;
    if (indexServer >= static_cast<int>(servers.size())) indexServer = static_cast<int>(servers.size()) - 1;
    if (session->IsConnected()) return;
    timeConnect = engine::Clock::NowMillis();
    isConnecting = true;
    InfoDlg::ShowWait();
    if (servers.empty()) throw std::runtime_error("no server to connect to");
    const Server& server = servers[indexServer];
    session->Connect(server.ip, server.port);
}
