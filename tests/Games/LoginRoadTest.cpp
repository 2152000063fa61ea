// The road from start-up to the login screen, end to end: the real client headless against the
// scripted game server on 127.0.0.1, the list from the HTTP responder, the data in a temp folder.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClientFixture.h"
#include "Dialogs/Dialog.h"
#include "Engine/Input.h"
#include "Displays/DisplayManager.h"
#include "Games/DataTables.h"
#include "IOs/MyReader.h"
#include "IOs/Rms.h"
#include "InputCustoms/TextField.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/SplashScreen.h"
#include "TableFixtures.h"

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

}  // namespace
