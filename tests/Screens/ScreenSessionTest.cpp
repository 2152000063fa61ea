// The screens over the real session to the scripted server on 127.0.0.1: a login typed through
// the canvas leaves as one request with the right bytes once the tables are current, and the
// password shows in no log line; a server picked on the list drops the old connection, is
// remembered and is connected.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Dialogs/InfoDlg.h"
#include "Eventually.h"
#include "IOs/Rms.h"
#include "InputCustoms/TextField.h"
#include "ScreenFixture.h"
#include "ScriptedServer.h"
#include "Screens/ServerListScreen.h"

namespace {

using testserver::Script;
using testserver::ScriptedServer;

const std::vector<int8_t> kKey = {7, 3, 9, 1};

// A wire string: a 16-bit big-endian byte count, then the bytes.
void PutUtf(std::vector<int8_t>& out, const std::string& text) {
    out.push_back(static_cast<int8_t>(text.size() >> 8));
    out.push_back(static_cast<int8_t>(text.size() & 0xFF));
    for (char c : text) out.push_back(static_cast<int8_t>(c));
}

class ScreenSessionTest : public ScreenFixture {
protected:
    void TearDown() override {
        if (ServerManager::instance) ServerManager::instance->session->Close();
        ScreenFixture::TearDown();
    }
};

TEST_F(ScreenSessionTest, ATypedLoginLeavesAsOneRequestOnceEveryTableIsCurrent) {
    ScriptedServer server;
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Expect(-124));
    StartScreens();
    StartServers({{u"Mây 1", "127.0.0.1", server.port()}}, false);
    SetTablesCurrent(false);
    ServerManager::instance->Connect();
    ASSERT_TRUE(Eventually([] { return ServerManager::instance->session->IsConnected(); }));
    InfoDlg::Hide();  // as the server's version does
    login->SwitchToMe();
    testing::internal::CaptureStderr();

    // Still waiting for the tables over the connection: nothing is typed and nothing is sent.
    GameCanvas::KeyPress(9);
    Type("may01");
    GameCanvas::KeyPress(13);
    EXPECT_TRUE(login->tfUser->GetText().empty());
    EXPECT_TRUE(ServerManager::instance->session->PendingSends().empty());

    SetTablesCurrent(true);
    GameCanvas::KeyPress(9);
    Type("may01");
    GameCanvas::KeyPress(9);
    Type("matkhau9");
    GameCanvas::KeyPress(13);
    EXPECT_TRUE(Player::isLoadingMap);

    ASSERT_TRUE(server.WaitForFrames(2));
    // Anything further would have left right behind the login.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const auto frames = server.Received();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, -128);  // the key request
    EXPECT_EQ(frames[1].command, -124);
    std::vector<int8_t> expected;
    PutUtf(expected, "0.7.8");
    PutUtf(expected, "may01");
    PutUtf(expected, "matkhau9");
    expected.push_back(1);
    EXPECT_EQ(frames[1].payload, expected);
    EXPECT_TRUE(server.Errors().empty());
    EXPECT_TRUE(ServerManager::instance->session->PendingSends().empty());

    ServerManager::instance->session->Close();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("matkhau9"), std::string::npos) << log;
}

TEST_F(ScreenSessionTest, APickedServerIsRememberedAndConnectedAfterTheOldConnectionIsDropped) {
    ScriptedServer first;
    ScriptedServer second;
    first.Push(Script().ExpectKeyRequest().SendKey(kKey));
    second.Push(Script().ExpectKeyRequest().SendKey(kKey));
    StartScreens();
    ServerManager& servers =
        StartServers({{u"Mây 1", "127.0.0.1", first.port()}, {u"Mây 2", "127.0.0.1", second.port()}}, false);
    servers.Connect();
    ASSERT_TRUE(Eventually([&] { return servers.session->isGetKeyComplete.load(); }));
    ServerListScreen& screen = *manager->GetServerListScreen();
    screen.SwitchToMe();

    // The same server, connected: back to the login screen, the connection kept.
    screen.Perform(ServerListScreen::ACTION_SELECT, 0);
    EXPECT_EQ(manager->currentScreen, login);
    EXPECT_EQ(first.Accepted(), 1);
    EXPECT_EQ(Rms::LoadInt(ServerListScreen::INDEX_RECORD), -1);

    screen.SwitchToMe();
    screen.Perform(ServerListScreen::ACTION_SELECT, 1);
    EXPECT_EQ(Rms::LoadInt(ServerListScreen::INDEX_RECORD), 1);
    EXPECT_EQ(servers.indexServer, 1);
    EXPECT_TRUE(servers.isConnecting);
    EXPECT_TRUE(first.WaitForClosed(1));
    ASSERT_TRUE(second.WaitForFrames(1));
    EXPECT_EQ(second.Received()[0].command, -128);
    ASSERT_TRUE(Eventually([&] { return servers.session->isGetKeyComplete.load(); }));
    EXPECT_EQ(servers.session->port, second.port());
    EXPECT_EQ(first.Accepted(), 1);
    EXPECT_EQ(manager->currentScreen, &screen);  // the login screen comes with the server's version
}

}  // namespace
