#pragma once
// The client's link to the game: fetches the server list when built, remembers the chosen server
// ("index_server"), connects to it and watches each attempt for 5 seconds, and owns the message
// dispatcher and the session. Main thread only, except the update-completed flags. The watch gives
// up an attempt still under way only on the screens where it acts (the server list and the
// splash screen); elsewhere the attempt runs on to the session's own time-out. What it needs of
// the screens, the dispatcher and the requests reaches it through its ServerLinks.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Commons/SingleInstance.h"
#include "Networks/ReplyWatch.h"
#include "Networks/Server.h"
#include "Networks/ServerConstants.h"

class MessageHandler;
class ServerLinks;
class ServerListRequest;
class Session;

class ServerManager : public SingleInstance<ServerManager> {
public:
    // Throws std::invalid_argument without links.
    explicit ServerManager(std::unique_ptr<ServerLinks> links);
    ~ServerManager();
    ServerManager(const ServerManager&) = delete;
    ServerManager& operator=(const ServerManager&) = delete;

    // The one manager, made by Main.Init after the screens (Create); null before.
    static inline ServerManager* instance = nullptr;

    static inline const std::string VERSION = ServerConstants::VERSION;
    static constexpr int LOGIN_VERSION = ServerConstants::LOGIN_VERSION;
    static std::string LINKWEB();
    static std::string baseIP();
    static constexpr int UPDATE_START = 0;
    static constexpr int UPDATE_LOAD_RMS_COMPLETED = 1;
    static constexpr int UPDATE_SERVER_COMPLETED = 2;
    static constexpr int UPDATE_ALL_COMPLETED = 3;
    static constexpr int64_t CONNECT_WATCH_MS = 5000;
    static constexpr int64_t SERVER_LIST_WAIT_MS = 10000;
    static constexpr int DATA_TABLES = 11;

    // Loads the stored server choice; statusUpdate becomes 1 even when that fails.
    void Init();
    // One fixed tick: the connect watch, then the server list and the first connect.
    void Update();
    // Connects to the chosen server unless connected; throws when the list is empty.
    void Connect();
    bool IsUpdateCompleted() const;
    // Whether the login screen waits for the data tables: a connection is up or coming and some
    // table is not current. Without a connection nothing is on its way, and the screen takes input.
    bool IsFetchingTables() const;

    // A connection's road to the login: forgets what an earlier one asked and asks for the
    // version list of the data tables.
    void BeginTables();
    // The login road's requests, each watched for its reply (any thread): the version list
    // (ReplyWatch::VERSION_LIST) or a data table by its index.
    void AskForTable(int slot);
    // What came of an asked table or version list (the second collector).
    void TableAnswered(int slot) { replies.Answered(slot); }
    void TableFailed(int slot) { replies.Failed(slot); }
    // Main thread: a login or a registration has been sent and the loading cover waits for its answer.
    void AwaitAnswer();
    // Main thread: forgets every awaited reply (the end of a session).
    void ForgetReplies();

    const std::unique_ptr<ServerLinks> links;
    std::shared_ptr<Session> session;
    std::shared_ptr<MessageHandler> controller;
    std::vector<Server> servers;
    std::unique_ptr<ServerListRequest> request;
    int indexServer = -1;
    int64_t timeGetData = 0;
    int statusUpdate = UPDATE_START;
    int64_t timeConnect = 0;
    bool isConnecting = false;
    bool isLocal = false;
    std::array<std::atomic<bool>, DATA_TABLES> isUpdateCompleted{};
    ReplyWatch replies;
    // When the awaited login or registration was sent; 0 while none is awaited. Main thread.
    int64_t answerAskedAt = 0;

    // How long a reply is waited for (GameSettings::ReplyTimeoutMs, read once).
    const int64_t replyTimeoutMs;

private:
    // Asks again for what failed or did not come, gives up a connection that cannot bring the
    // tables, and frees the login screen when the connection it waits on ends or the server does
    // not answer a login.
    void WatchReplies();
    // Ends the session and tells the player why.
    void GiveUp(const std::u16string& why);
    void WatchConnect();
    void ReadServerList();
};
