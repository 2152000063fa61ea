/*
 * Takes the client from start to a connected session, driven by Update once per tick. Update first
 * runs the two watches, one over the connect attempt and one over awaited replies, then moves
 * statusUpdate on: wait for the server list, then connect or show the list. Init must run first,
 * since Update has no step for UPDATE_START. Connect can also be called later, and the same watch
 * then covers that attempt.
 */
#include "Networks/ServerManager.h"

#include <exception>
#include <stdexcept>

#include "Commons/GameSettings.h"
#include "Commons/PlayerText.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/Rms.h"
#include "Networks/MessageHandler.h"
#include "Networks/ServerLinks.h"
#include "Networks/ServerListRequest.h"
#include "Networks/Session.h"

namespace {
// The version-list request's table number.
constexpr int kVersionListRequest = -1;
const std::u16string kTablesUnreadable = u"Không đọc được dữ liệu trò chơi, vui lòng thử lại";
}  // namespace

std::string ServerManager::LINKWEB() { return GameSettings::LinkWeb(); }
std::string ServerManager::baseIP() { return GameSettings::DefaultServerHost(); }

ServerManager::ServerManager(std::unique_ptr<ServerLinks> givenLinks)
    : links(std::move(givenLinks)), replyTimeoutMs(GameSettings::ReplyTimeoutMs()) {
    // Tests the member, not the parameter, which has already been moved from.
    if (!links) throw std::invalid_argument("ServerManager: no links to the game");
    request = std::make_unique<ServerListRequest>(GameSettings::ServerListUrl() + "/api/admin/get-server");
    timeGetData = engine::Clock::NowMillis();
    for (auto& flag : isUpdateCompleted) flag.store(false);
    // The session is built over the dispatcher, so the dispatcher has to exist first.
    controller = links->MakeDispatcher();
    session = std::make_shared<Session>(controller);
    // The second collector serves icon requests from the icon cache and the server.
    session->SetIconStore(GraphicManager::IconService());
    GraphicManager::instance().SetIconRequester(session);
    links->UseSession(session);
}

ServerManager::~ServerManager() {
    // The session's threads end first: they send through the session the links hold.
    if (session) session->Finish();
    links->ReleaseSession(session);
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

bool ServerManager::IsFetchingTables() const {
    // Two flags are read because a connection on its way counts as well as one that is up.
    return (session->IsConnected() || session->isConnecting.load()) && !IsUpdateCompleted();
}

void ServerManager::BeginTables() {
    // Also clears the ask counts, so the new connection gets its full three asks for each slot.
    replies.Reset();
    AskForTable(ReplyWatch::VERSION_LIST);
}

void ServerManager::AskForTable(int slot) {
    // Slot 11, the version list, goes out as -1; slots 0 to 10 go out unchanged.
    links->AskForTable(slot == ReplyWatch::VERSION_LIST ? kVersionListRequest : slot);
    replies.Asked(slot, engine::Clock::NowMillis());
}

void ServerManager::AwaitAnswer() { answerAskedAt = engine::Clock::NowMillis(); }

void ServerManager::ForgetReplies() {
    replies.Reset();
    answerAskedAt = 0;
}

void ServerManager::GiveUp(const std::u16string& why) {
    links->EndSession();
    links->HideWait();
    links->ShowMessage(why);
}

// The order of the checks matters: a lost connection is reported before any time-out, and tables
// are asked for again only while connected. Each GiveUp returns at once, so one tick shows at most
// one message.
void ServerManager::WatchReplies() {
    // The loading cover gone is the answer: the character, its creation or a message came.
    if (answerAskedAt != 0 && !links->IsLoading()) answerAskedAt = 0;
    const bool answerAwaited = answerAskedAt != 0;
    if (!answerAwaited && !replies.Waiting()) return;
    const int64_t now = engine::Clock::NowMillis();
    if (!session->IsConnected() && !session->isConnecting.load()) {
        engine::Log::Warning("ServerManager: the connection ended while the login waited for the server");
        return GiveUp(PlayerText::maychutathoacmatsong);
    }
    if (answerAwaited && now - answerAskedAt > replyTimeoutMs) {
        engine::Log::Warning("ServerManager: no answer to the login in " + std::to_string(replyTimeoutMs) + " ms");
        return GiveUp(PlayerText::maychutathoacmatsong);
    }
    if (!session->IsConnected()) return;
    // A slot that keeps failing has asks = 1, 2, then 3; the first two failures put it in
    // askAgain, the third sets giveUp. giveUp wins over the other slots due in the same tick.
    const ReplyWatch::Due due = replies.Take(now, replyTimeoutMs);
    if (due.giveUp) {
        engine::Log::Warning("ServerManager: the game data could not be read after " +
                             std::to_string(ReplyWatch::MAX_ASKS) + " tries; closing the connection");
        return GiveUp(kTablesUnreadable);
    }
    for (int slot : due.askAgain) {
        engine::Log::Info("ServerManager: asking again for " +
                          (slot == ReplyWatch::VERSION_LIST ? std::string("the table versions")
                                                            : "data table " + std::to_string(slot)));
        // Recording the new ask clears the failed mark and restarts the time-out, so the next tick
        // does not ask for the slot again.
        AskForTable(slot);
    }
}

void ServerManager::Update() {
    WatchConnect();
    WatchReplies();
    int64_t now = engine::Clock::NowMillis();
    if (statusUpdate == UPDATE_LOAD_RMS_COMPLETED) {
        // Up to 9999 ms the request is polled on each tick. From 10000 ms on it is dropped unread
        // and the list stays empty.
        if (now - timeGetData <= SERVER_LIST_WAIT_MS - 1) {
            if (request && !request->Poll()) return;
            ReadServerList();
        }
        request.reset();
        statusUpdate = UPDATE_SERVER_COMPLETED;
    } else if (statusUpdate == UPDATE_SERVER_COMPLETED) {
        // Set before the attempt, so an exception from Connect is logged once and not repeated on
        // each tick.
        statusUpdate = UPDATE_ALL_COMPLETED;
        try {
            if (indexServer == -1)
                links->ShowServerList();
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
    // An unreadable body still gives the default server, unlike a failed request, which gives
    // none.
    servers = Server::ReadList(request->Body(), baseIP());
}

void ServerManager::WatchConnect() {
    // This isConnecting is the manager's own flag, not the session's. It stays set after a
    // successful connect until more than 5000 ms have passed, and is cleared before acting so that
    // the watch fires once per attempt.
    if (!isConnecting || engine::Clock::NowMillis() - timeConnect <= CONNECT_WATCH_MS) return;
    isConnecting = false;
    bool connected = session->IsConnected();
    // Where the watch acts, a connect still under way is abandoned, so that the player can pick
    // again. Elsewhere (a login or a registration queued behind it) it runs on to the session's
    // own time-out.
    auto abandon = [&] {
        if (!connected && session->isConnecting.load()) session->Close();
    };
    if (links->OnServerList()) {
        abandon();
        if (!connected) {
            std::u16string name;
            // The index can be -1 or beyond the list, for example when the list is empty; the
            // message then goes out without a name.
            if (indexServer >= 0 && indexServer < static_cast<int>(servers.size())) name = servers[indexServer].name;
            links->ShowMessage(u"Không thể kết nối đến máy chủ " + name +
                               u"\nVui lòng thử lại sau hoặc chọn máy chủ khác");
        }
    } else if (links->OnSplash()) {
        // The splash screen gives way to the server list even when the connection is up.
        abandon();
        links->HideWait();
        links->ShowServerList();
    }
}

void ServerManager::Connect() {
    // Clamps the stored choice to the list: with three servers, -1 becomes 0 and 7 becomes 2. With
    // an empty list the index ends at -1.
    if (indexServer < 0) indexServer = 0;
    if (indexServer >= static_cast<int>(servers.size())) indexServer = static_cast<int>(servers.size()) - 1;
    if (session->IsConnected()) return;
    timeConnect = engine::Clock::NowMillis();
    isConnecting = true;
    links->ShowWait();
    // Has to come before the indexing below, as the index is -1 here. The watch has already been
    // started, so on the splash screen it still hides the wait and shows the server list after 5
    // seconds.
    if (servers.empty()) throw std::runtime_error("no server to connect to");
    const Server& server = servers[indexServer];
    session->Connect(server.ip, server.port);
}
