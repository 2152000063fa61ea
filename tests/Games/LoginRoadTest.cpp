// The road from start-up to the login screen, end to end: the real client headless against the
// scripted game server on 127.0.0.1, the list from the HTTP responder, the data in a temp folder.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClientFixture.h"
#include "Controllers/DataTables.h"
#include "Dialogs/Dialog.h"
#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Displays/DisplayManager.h"
#include "IOs/MyReader.h"
#include "IOs/Rms.h"
#include "InputCustoms/TextField.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/SplashScreen.h"
#include "TableFixtures.h"
#include "Commons/PlayerText.h"
#include "Entites/Player.h"
#include "Networks/ReplyWatch.h"

namespace {

class LoginRoadTest : public ClientFixture {};

TEST_F(LoginRoadTest, OnlyTheStaleTablesAreFetchedAndNoneOnTheNextStart) {
    // The server's tables: most at version 1, three newer.
    for (int i : {4, 7, 10}) server.SetTableVersion(i, 2 + i);
    // The client's cache: up to date but for table 1 (older), 3 (never fetched) and the newer three.
    for (int i : {0, 2, 5, 6, 8, 9}) {
        tablefixtures::Fill(i, server.TableVersion(i));
        tablefixtures::Save(i);
    }
    for (int i : {1, 4, 7, 10}) {
        tablefixtures::Fill(i, 0);
        tablefixtures::Save(i);
    }
    for (int i = 0; i < DataTables::COUNT; ++i) tablefixtures::ResetOwner(i);

    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    EXPECT_EQ(http->Paths(), std::vector<std::string>{"/api/admin/get-server"});
    EXPECT_TRUE(game.Errors().empty());
    const auto frames = game.Received();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, -128);  // the key request on the stored choice's server
    EXPECT_EQ(frames[1].command, -125);
    EXPECT_EQ(frames[1].payload, std::vector<int8_t>{-1});
    EXPECT_EQ(testserver::VersionListRequests(game), 1);
    EXPECT_EQ(testserver::RequestedTables(game), (std::vector<int>{1, 3, 4, 7, 10}));
    for (int i = 0; i < DataTables::COUNT; ++i) {
        SCOPED_TRACE("table " + std::to_string(i));
        EXPECT_EQ(DataTables::StoredVersion(i), server.TableVersion(i));
        auto record = Rms::Load(tablefixtures::RecordName(i));
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(tablefixtures::RecordToBody(i, *record), server.TableBody(i));
    }

    // The same data folder on the next start: the version list finds every table current.
    StopClient();
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    EXPECT_EQ(testserver::VersionListRequests(game), 2);
    EXPECT_EQ(testserver::RequestedTables(game), (std::vector<int>{1, 3, 4, 7, 10}));
    EXPECT_TRUE(game.Errors().empty());
}

TEST_F(LoginRoadTest, ANewerServerAsksForAnUpdateAndFetchesNothing) {
    server.version = u"0.8";
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return DisplayManager::instance().dialog->isShow; }));
    MyScreen* splash = ScreenManager::instance->splashScreen.get();
    EXPECT_EQ(ScreenManager::instance->currentScreen, splash);
    RunUntil([] { return false; }, 200);
    EXPECT_EQ(testserver::VersionListRequests(game), 0);
    EXPECT_TRUE(testserver::RequestedTables(game).empty());
}

int Logins(const testserver::ScriptedServer& game) {
    int count = 0;
    for (const auto& frame : game.Received()) count += frame.command == -124;
    return count;
}

TEST_F(LoginRoadTest, ALoginTypedOnceTheTablesAreCurrentIsSentOnceAndFillsTheFieldsOnTheNextStart) {
    // The last table's answer waits until the test lets it go.
    auto release = std::make_shared<std::atomic<bool>>(false);
    // Let go however the test ends, so that the server's thread can finish.
    const std::shared_ptr<void> letGo(nullptr, [release](void*) { *release = true; });
    const auto tables = server.TableResponder();
    server.On(-125, [release, tables](const testserver::Frame& request, testserver::GameServerScript::Reply& reply) {
        if (request.payload == std::vector<int8_t>{10})
            while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tables(request, reply);
    });
    StartClient();
    ScreenManager* screens = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        screens = ScreenManager::instance;
        return screens && screens->currentScreen == static_cast<MyScreen*>(screens->loginScreen.get());
    }));
    LoginScreen& login = *screens->loginScreen;
    // A table still on its way: what is typed goes nowhere and nothing is sent.
    PressKeys({9});
    PressKeys(Keys("may01"));
    PressKeys({9});
    PressKeys(Keys("matkhau9"));
    PressKeys({13});
    RunUntil([] { return false; }, 100);
    EXPECT_FALSE(TablesCurrent());
    EXPECT_TRUE(login.tfUser->GetText().empty());
    EXPECT_TRUE(login.tfPass->GetText().empty());
    EXPECT_FALSE(login.tfUser->isFocus);
    EXPECT_EQ(Logins(game), 0);

    *release = true;
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    PressKeys({9});
    PressKeys(Keys("may01"));
    PressKeys({9});
    PressKeys(Keys("matkhau9"));
    PressKeys({13});
    ASSERT_TRUE(RunUntil([&] { return Logins(game) == 1; }));
    RunUntil([] { return false; }, 300);  // room for a second one, which must not come
    EXPECT_EQ(Logins(game), 1);
    for (const auto& frame : game.Received()) {
        if (frame.command != -124) continue;
        MyReader fields(frame.payload);
        EXPECT_EQ(fields.ReadUTF(), u"0.7.8");
        EXPECT_EQ(fields.ReadUTF(), u"may01");
        EXPECT_EQ(fields.ReadUTF(), u"matkhau9");
        EXPECT_EQ(fields.ReadSByte(), 1);
        EXPECT_EQ(fields.Available(), 0);
    }
    EXPECT_TRUE(game.Errors().empty());

    // The next start, same data folder: the remembered name and password are filled in.
    StopClient();
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    EXPECT_EQ(ScreenManager::instance->loginScreen->tfUser->GetText(), u"may01");
    EXPECT_EQ(ScreenManager::instance->loginScreen->tfPass->GetText(), u"matkhau9");
}

// What the login screen waits for, when the server's reply does not read, does not come, or the
// connection under it ends: the screen is usable again in every case.
class StuckLoginTest : public LoginRoadTest {
protected:
    void SetUp() override {
        LoginRoadTest::SetUp();
        // Short enough for a test to see several waits run out.
        setenv("GAME_REPLY_TIMEOUT_MS", "1500", 1);
    }
    void TearDown() override {
        unsetenv("GAME_REPLY_TIMEOUT_MS");
        LoginRoadTest::TearDown();
    }
    // RunUntil with the test's clock going on as the real one does, so that only a reply that is
    // truly missing runs out of time.
    bool RunTimed(const std::function<bool()>& pred, int timeoutMs = 15000) {
        auto last = std::chrono::steady_clock::now();
        return RunUntil(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                engine::Clock::Advance(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
                last = now;
                return pred();
            },
            timeoutMs);
    }
    static Dialog& TheDialog() { return *DisplayManager::instance().dialog; }
    static std::u16string DialogText() {
        std::u16string text;
        for (const auto& line : TheDialog().info) text += line;
        return text;
    }
    static bool OnLoginScreen() {
        ScreenManager* screens = ScreenManager::instance;
        return screens && screens->currentScreen == static_cast<MyScreen*>(screens->loginScreen.get());
    }
    // The dialog shows the text, and once it is closed the login screen takes typed keys.
    void ExpectUsableLoginWith(const std::u16string& text) {
        ASSERT_TRUE(RunTimed([&] { return TheDialog().isShow; }));
        EXPECT_EQ(DialogText(), text);
        EXPECT_TRUE(OnLoginScreen());
        EXPECT_FALSE(Player::isLoadingMap);
        TheDialog().Close();
        LoginScreen& login = *ScreenManager::instance->loginScreen;
        login.tfUser->SetText(u"");
        PressKeys({9});
        PressKeys(Keys("may02"));
        EXPECT_EQ(login.tfUser->GetText(), u"may02");
    }
};

constexpr const char16_t* kUnreadable = u"Không đọc được dữ liệu trò chơi, vui lòng thử lại";

// The frame table (7) and the version list (-1): a reply cut short or none at all, for one ask or
// for every ask. Asked again at most twice; the third failure closes the connection with the
// dialog, and the next connect starts over and brings every table.
TEST_F(StuckLoginTest, AReplyThatDoesNotReadOrDoesNotComeIsAskedTwiceMoreThenTheConnectionIsGivenUp) {
    enum Fault { CUT, NONE };
    struct Case {
        int index;
        Fault fault;
        int failing;  // asks that fail on the first connection
    };
    const Case cases[] = {{7, CUT, 1}, {7, CUT, 2}, {7, CUT, 3}, {-1, CUT, 3}, {7, NONE, 3}, {-1, NONE, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("request " + std::to_string(c.index) + (c.fault == CUT ? " cut" : " unanswered") + ", failing " +
                     std::to_string(c.failing));
        if (main) StopClient();
        Rms::ClearAll();
        for (int i = 0; i < DataTables::COUNT; ++i) tablefixtures::ResetOwner(i);
        const size_t before = game.Received().size();
        auto asks = std::make_shared<std::atomic<int>>(0);
        const auto tables = server.TableResponder();
        server.On(-125, [c, asks, tables](const testserver::Frame& request, testserver::GameServerScript::Reply& reply) {
            if (request.payload != std::vector<int8_t>{static_cast<int8_t>(c.index)} || ++*asks > c.failing)
                return tables(request, reply);
            if (c.fault == NONE) return;
            testserver::GameServerScript::Reply whole;
            tables(request, whole);
            auto cut = whole.frames.at(0).payload;
            cut.resize(cut.size() / 2);
            reply.Send(-125, cut);
        });
        StartClient();
        const bool givesUp = c.failing == ReplyWatch::MAX_ASKS;
        if (!givesUp) {
            ASSERT_TRUE(RunTimed([&] { return AtLogin(); }));
            EXPECT_EQ(asks->load(), c.failing + 1);
            continue;
        }
        ExpectUsableLoginWith(kUnreadable);
        EXPECT_EQ(asks->load(), ReplyWatch::MAX_ASKS);
        EXPECT_FALSE(TablesCurrent());
        ASSERT_TRUE(game.WaitForClosed(static_cast<int>(game.Accepted())));
        EXPECT_FALSE(ServerManager::instance->session->IsConnected());
        std::vector<testserver::Frame> frames = game.Received();
        frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(before));
        for (const auto& frame : frames) EXPECT_NE(frame.command, -124) << "no login was sent";

        // The next connect starts over: a press of the login button fetches the tables again.
        game.Push(server.Build());
        LoginScreen& login = *ScreenManager::instance->loginScreen;
        login.tfPass->SetText(u"matkhau9");
        login.Perform(LoginScreen::ACTION_LOGIN, {});
        ASSERT_TRUE(RunTimed([&] { return AtLogin(); }));
        EXPECT_FALSE(TheDialog().isShow);
    }
    EXPECT_TRUE(game.Errors().empty());
}

// A login whose connection ends before the answer, or that the server never answers: the loading
// cover goes, the player is told, and the login screen takes input again.
TEST_F(StuckLoginTest, ALostOrUnansweredLoginLeavesAUsableLoginScreen) {
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "lost" : "unanswered");
        if (main) StopClient();
        if (lost) server.On(-124, [](const testserver::Frame&, testserver::GameServerScript::Reply& reply) { reply.Close(); });
        else server.Ignore(-124);
        StartClient();
        ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
        const int logins = Logins(game);
        TypeLogin("may01", "matkhau9");
        ASSERT_TRUE(RunUntil([&] { return Logins(game) > logins; }));
        if (!lost) {
            EXPECT_TRUE(Player::isLoadingMap);
        }
        ExpectUsableLoginWith(PlayerText::maychutathoacmatsong);
        EXPECT_FALSE(ServerManager::instance->session->IsConnected());
    }
}

}  // namespace
