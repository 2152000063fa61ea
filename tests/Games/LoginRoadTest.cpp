// The road from start-up to the login screen, end to end: the real client headless against the
// scripted game server on 127.0.0.1, the list from the HTTP responder, the data in a temp folder.
#include <gtest/gtest.h>

#include <vector>

#include "ClientFixture.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Games/DataTables.h"
#include "IOs/Rms.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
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

}  // namespace
