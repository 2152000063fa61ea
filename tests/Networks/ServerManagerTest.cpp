#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Engine/Clock.h"
#include "FrameFixture.h"
#include "Games/GameReset.h"
#include "Games/Main.h"
#include "GraphicCustoms/GraphicManager.h"
#include "HttpResponder.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Controllers/Controller.h"
#include "Networks/Message.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/ServerListScreen.h"
#include "Screens/SplashScreen.h"
#include "Services/Service.h"
#include "ScriptedServer.h"

namespace {

std::vector<uint8_t> ListBody(int count, int port) {
    MyWriter w;
    w.writeByte(count);
    for (int i = 0; i < count; ++i) {
        w.WriteUTF(u"Sao Mai " + std::u16string(1, char16_t(u'1' + i)));
        w.WriteUTF(u"127.0.0.1");
        w.WriteShort(port);
    }
    auto data = w.GetData();
    return {data.begin(), data.end()};
}

// The whole frame started with the server list served by a local responder.
class ServerManagerTest : public FrameFixture {
protected:
    void StartWith(int status, std::vector<uint8_t> body, int delayMs = 0) {
        http = std::make_unique<testserver::HttpResponder>(status, std::move(body));
        http->SetDelay(delayMs);
        setenv("GAME_SERVER_LIST_URL", http->Url().c_str(), 1);
        for (int i = 0; i < 10; ++i) main.OnFixedTick();
        ASSERT_NE(ServerManager::instance, nullptr);
        sm = ServerManager::instance;
    }
    // Game ticks, with the real time the list request needs, until pred holds.
    template <typename Pred>
    bool TickUntil(Pred pred, int timeoutMs = 3000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            main.OnFixedTick();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    }
    MyScreen* Current() const { return ScreenManager::instance->currentScreen; }
    MyScreen* ListScreen() const { return ScreenManager::instance->serverListScreen.get(); }
    Dialog& TheDialog() const { return *DisplayManager::instance().dialog; }

    Main main;
    testserver::ScriptedServer game;
    std::unique_ptr<testserver::HttpResponder> http;
    ServerManager* sm = nullptr;
};

TEST_F(ServerManagerTest, StoredChoiceIsClampedAndConnected) {
    Rms::SaveInt("index_server", 7);
    game.Push(testserver::Script().ExpectKeyRequest().Hold());
    StartWith(200, ListBody(3, game.port()));
    // A near server's list may be read by the very tick that asked for it.
    EXPECT_GE(sm->statusUpdate, ServerManager::UPDATE_LOAD_RMS_COMPLETED);
    EXPECT_LE(sm->statusUpdate, ServerManager::UPDATE_SERVER_COMPLETED);
    EXPECT_EQ(sm->indexServer, 7);
    ASSERT_TRUE(TickUntil([&] { return sm->statusUpdate == ServerManager::UPDATE_ALL_COMPLETED; }));
    EXPECT_EQ(http->Paths(), std::vector<std::string>{"/api/admin/get-server"});
    ASSERT_EQ(sm->servers.size(), 3u);
    EXPECT_EQ(sm->servers[2].name, u"Sao Mai 3");
    EXPECT_EQ(sm->indexServer, 2);
    EXPECT_TRUE(sm->isConnecting);
    EXPECT_TRUE(InfoDlg::IsLock());  // the wait box
    EXPECT_TRUE(TickUntil([&] { return sm->session->IsConnected(); }));
    EXPECT_TRUE(game.WaitForFrames(1));  // the key request reached the chosen server
    EXPECT_EQ(game.Accepted(), 1);

    InfoDlg::Hide();
    sm->Connect();  // connected already: nothing, not even the wait box
    EXPECT_FALSE(InfoDlg::isShow);
}

TEST_F(ServerManagerTest, TheClientFetchesTheListConnectsExchangesTheKeyAndSendsMixedFrames) {
    Rms::SaveInt("index_server", 0);
    // The server checks every frame after the key with its own unmixing.
    game.Push(testserver::Script().ExpectKeyRequest().SendKey({7, 1, -128, 33}).Expect(-124).Expect(-112).Hold());
    StartWith(200, ListBody(1, game.port()));
    ASSERT_TRUE(TickUntil([&] { return sm->session->IsConnected() && sm->session->isGetKeyComplete.load(); }));
    Service::Login(u"người chơi", u"mật khẩu");
    Service::chat(u"xin chào");
    ASSERT_TRUE(game.WaitForFrames(3));
    const auto frames = game.Received();
    EXPECT_EQ(frames[1].command, -124);
    EXPECT_EQ(frames[2].command, -112);
    EXPECT_TRUE(game.Errors().empty());
}

TEST_F(ServerManagerTest, NoStoredChoiceOpensTheServerList) {
    StartWith(200, ListBody(2, game.port()));
    EXPECT_EQ(sm->indexServer, -1);
    if (sm->statusUpdate != ServerManager::UPDATE_SERVER_COMPLETED) {
        ASSERT_TRUE(TickUntil([&] { return sm->statusUpdate == ServerManager::UPDATE_SERVER_COMPLETED; }));
    }
    EXPECT_EQ(Current(), ScreenManager::instance->splashScreen.get());  // the start waits one tick
    main.OnFixedTick();
    EXPECT_EQ(sm->statusUpdate, ServerManager::UPDATE_ALL_COMPLETED);
    ASSERT_NE(ListScreen(), nullptr);
    EXPECT_EQ(Current(), ListScreen());
    EXPECT_EQ(game.Accepted(), 0);
}

TEST_F(ServerManagerTest, ListBodies) {
    struct Case {
        const char* name;
        int status;
        std::vector<uint8_t> body;
        size_t servers;
    };
    const std::vector<Case> table = {
        {"count 0", 200, {0}, 0},
        {"empty body: the default server", 200, {}, 1},
        {"failed request: empty list", 500, ListBody(2, 1), 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        GameReset::ResetForTests();
        main = Main();
        StartWith(c.status, c.body);
        ASSERT_TRUE(TickUntil([&] { return sm->statusUpdate >= ServerManager::UPDATE_SERVER_COMPLETED; }));
        EXPECT_EQ(sm->servers.size(), c.servers);
        if (c.servers == 1) {
            EXPECT_EQ(sm->servers[0].name, u"1 sao");
            EXPECT_EQ(sm->servers[0].ip, ServerManager::baseIP());
            EXPECT_EQ(sm->servers[0].port, 1707);
        }
    }
}

TEST_F(ServerManagerTest, ListThatNeverArrivesIsAbandonedAtTenSeconds) {
    StartWith(200, ListBody(1, game.port()), -1);
    engine::Clock::Advance(9999);
    main.OnFixedTick();
    EXPECT_EQ(sm->statusUpdate, ServerManager::UPDATE_LOAD_RMS_COMPLETED);
    engine::Clock::Advance(1);
    main.OnFixedTick();
    EXPECT_EQ(sm->statusUpdate, ServerManager::UPDATE_SERVER_COMPLETED);
    EXPECT_TRUE(sm->servers.empty());
    EXPECT_EQ(sm->request, nullptr);
}

TEST_F(ServerManagerTest, StoredChoiceWithAnEmptyListGivesWayAfterFiveSeconds) {
    Rms::SaveInt("index_server", 0);
    StartWith(404, {});
    ASSERT_TRUE(TickUntil([&] { return sm->statusUpdate == ServerManager::UPDATE_ALL_COMPLETED; }));
    EXPECT_TRUE(sm->isConnecting);  // Connect failed for want of a server, after its first steps
    engine::Clock::Advance(5000);
    main.OnFixedTick();
    EXPECT_EQ(Current(), ScreenManager::instance->splashScreen.get());
    engine::Clock::Advance(1);
    main.OnFixedTick();
    EXPECT_FALSE(sm->isConnecting);
    EXPECT_EQ(Current(), ListScreen());
    EXPECT_FALSE(InfoDlg::IsLock());
}

// On the server-list screen: a server that accepts but never answers is connected, so no
// dialog; a connect that hangs is not, so the dialog shows and the attempt is given up.
TEST_F(ServerManagerTest, ConnectWatchOnTheServerListScreen) {
    testserver::HangingListener hanging;
    game.Push(testserver::Script().ExpectKeyRequest().Hold());
    StartWith(200, ListBody(1, game.port()));
    ASSERT_TRUE(TickUntil([&] { return sm->statusUpdate == ServerManager::UPDATE_ALL_COMPLETED; }));
    ASSERT_EQ(Current(), ListScreen());

    sm->indexServer = 0;
    sm->Connect();
    ASSERT_TRUE(TickUntil([&] { return sm->session->IsConnected(); }));
    engine::Clock::Advance(5001);
    main.OnFixedTick();
    EXPECT_FALSE(sm->isConnecting);
    EXPECT_FALSE(TheDialog().isShow);

    sm->session->Close();
    sm->servers[0].port = hanging.port();
    sm->Connect();
    main.OnFixedTick();
    EXPECT_FALSE(sm->session->IsConnected());
    engine::Clock::Advance(5001);
    main.OnFixedTick();
    ASSERT_TRUE(TheDialog().isShow);
    // The dialog keeps the text as wrapped lines; compare it without the breaks and spaces.
    auto squeeze = [](const std::u16string& text) {
        std::u16string out;
        for (char16_t c : text)
            if (c != u' ' && c != u'\n') out.push_back(c);
        return out;
    };
    std::u16string shown;
    for (const auto& line : TheDialog().info) shown += squeeze(line);
    EXPECT_EQ(shown, squeeze(u"Không thể kết nối đến máy chủ Sao Mai 1\nVui lòng thử lại sau hoặc chọn máy chủ khác"));
    EXPECT_FALSE(sm->session->isConnecting.load());  // given up: a new pick can connect
    EXPECT_TRUE(TickUntil([&] { return sm->session->RunningThreads() == 0; }, 1000));
}

// Elsewhere than on the server list and the splash screen, the watch leaves a slow connect alone:
// the login queued behind it is still waiting to go, and no screen or dialog changes.
TEST_F(ServerManagerTest, ConnectWatchElsewhereLetsASlowConnectRunOn) {
    testserver::HangingListener hanging;
    StartWith(200, ListBody(1, hanging.port()));
    ASSERT_TRUE(TickUntil([&] { return sm->statusUpdate == ServerManager::UPDATE_ALL_COMPLETED; }));
    ScreenManager::instance->loginScreen->SwitchToMe();
    MyScreen* login = Current();
    sm->indexServer = 0;
    sm->Connect();
    Service::Login(u"người chơi", u"mật khẩu");
    engine::Clock::Advance(5001);
    main.OnFixedTick();
    EXPECT_FALSE(sm->isConnecting);  // the watch has run
    EXPECT_TRUE(sm->session->isConnecting.load());
    EXPECT_FALSE(sm->session->IsConnected());
    EXPECT_EQ(sm->session->PendingSends().size(), 1u);
    EXPECT_EQ(Current(), login);
    EXPECT_FALSE(TheDialog().isShow);
}

// On the splash screen a connect still under way after the watch is given up, and the server
// list comes up.
TEST_F(ServerManagerTest, ConnectWatchOnTheSplashScreenGivesUpASlowConnect) {
    testserver::HangingListener hanging;
    Rms::SaveInt("index_server", 0);
    StartWith(200, ListBody(1, hanging.port()));
    ASSERT_TRUE(TickUntil([&] { return sm->statusUpdate == ServerManager::UPDATE_ALL_COMPLETED; }));
    ASSERT_EQ(Current(), ScreenManager::instance->splashScreen.get());
    ASSERT_TRUE(sm->session->isConnecting.load());
    engine::Clock::Advance(5001);
    main.OnFixedTick();
    EXPECT_FALSE(sm->session->isConnecting.load());
    EXPECT_FALSE(sm->session->IsConnected());
    EXPECT_EQ(Current(), ListScreen());
    EXPECT_TRUE(TickUntil([&] { return sm->session->RunningThreads() == 0; }, 1000));
}

// Asks the server for tables from the second collector, through Service, as the data-table
// handler does.
class RequestingController : public Controller {
public:
    RequestingController() : Controller(nullptr) {}
    void OnMessage(const std::shared_ptr<Message>& msg) override {
        if (msg->id != -125) return;
        for (int index = 0; index < ServerManager::DATA_TABLES; ++index) Service::UpdateData(index);
    }
};

// Tearing the manager down while the second collector still sends through Service: the
// session's threads end before Service lets go of the session (run under ThreadSanitizer).
TEST_F(ServerManagerTest, TeardownEndsTheSessionThreadsBeforeServiceLetsGo) {
    testserver::Script script;
    script.ExpectKeyRequest().SendKey({3, 4});
    for (int i = 0; i < 40; ++i) script.Send(-125, {1});
    game.Push(std::move(script.Expect(-125).Hold()));
    StartWith(200, ListBody(1, game.port()));
    ASSERT_TRUE(TickUntil([&] { return sm->statusUpdate == ServerManager::UPDATE_ALL_COMPLETED; }));
    sm->session->controller = std::make_shared<RequestingController>();
    sm->indexServer = 0;
    sm->Connect();
    ASSERT_TRUE(game.WaitForFrames(2));  // the requests are going out
    GameReset::ResetForTests();
    EXPECT_EQ(Service::session, nullptr);
    EXPECT_EQ(ServerManager::instance, nullptr);
}

TEST_F(ServerManagerTest, SplashGivesWayEvenWhenConnected) {
    Rms::SaveInt("index_server", 0);
    game.Push(testserver::Script().ExpectKeyRequest().Hold());
    StartWith(200, ListBody(1, game.port()));
    ASSERT_TRUE(TickUntil([&] { return sm->session->IsConnected(); }));
    EXPECT_EQ(Current(), ScreenManager::instance->splashScreen.get());
    engine::Clock::Advance(5001);
    main.OnFixedTick();
    EXPECT_EQ(Current(), ListScreen());
    EXPECT_FALSE(InfoDlg::isShow);
    EXPECT_TRUE(sm->session->IsConnected());
}

TEST_F(ServerManagerTest, UpdateCompletedNeedsAllElevenTables) {
    StartWith(404, {});
    EXPECT_FALSE(sm->IsUpdateCompleted());
    for (int i = 0; i < ServerManager::DATA_TABLES - 1; ++i) sm->isUpdateCompleted[i] = true;
    EXPECT_FALSE(sm->IsUpdateCompleted());
    sm->isUpdateCompleted[ServerManager::DATA_TABLES - 1] = true;
    EXPECT_TRUE(sm->IsUpdateCompleted());
}

TEST_F(ServerManagerTest, MissingIconsAreAskedOfItsSessionWhileItLives) {
    StartWith(404, {});
    GraphicManager::instance().CreateImage(77);
    EXPECT_EQ(sm->session->IconRequestCount(), 1u);
    // Without the server manager, nothing is asked for and nothing breaks.
    std::weak_ptr<Session> session = sm->session;
    ServerManager::ResetForTests();
    sm = nullptr;
    ASSERT_TRUE(session.expired());
    GraphicManager::instance().CreateImage(78);
    EXPECT_TRUE(GraphicManager::instance().timeRequestIcons.count(78));
}

}  // namespace
