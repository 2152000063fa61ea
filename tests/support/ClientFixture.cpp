#include "ClientFixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Engine/Input.h"
#include "Games/DataTables.h"
#include "Games/Main.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "Networks/ServerManager.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "TableFixtures.h"

namespace {

// A list of one server: the scripted game server.
std::vector<uint8_t> ListOf(int port) {
    MyWriter w;
    w.writeByte(1);
    w.WriteUTF(u"Sao Mai 1");
    w.WriteUTF(u"127.0.0.1");
    w.WriteShort(port);
    auto data = w.GetData();
    return {data.begin(), data.end()};
}

void ResetTables() {
    for (int i = 0; i < DataTables::COUNT; ++i) tablefixtures::ResetOwner(i);
}

}  // namespace

void ClientFixture::SetUp() {
    FrameFixture::SetUp();
    ResetTables();
    engine::Input::Current() = {};
}

void ClientFixture::TearDown() {
    if (main) StopClient();
    ResetTables();
    FrameFixture::TearDown();
}

void ClientFixture::StartClient() {
    Rms::SaveInt("index_server", 0);
    http = std::make_unique<testserver::HttpResponder>(200, ListOf(game.port()));
    setenv("GAME_SERVER_LIST_URL", http->Url().c_str(), 1);
    game.Push(server.Build());
    main = std::make_unique<Main>();
    for (int i = 0; i < 10; ++i) main->OnFixedTick();
}

void ClientFixture::StopClient() {
    if (main) main->OnQuit();
    Main::ResetForTests();
    ResetTables();
    GraphicManager::ResetForTests();
    main.reset();
    http.reset();
}

bool ClientFixture::RunUntil(const std::function<bool()>& pred, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        main->OnFixedTick();
        main->OnGuiEvent({engine::GuiEventType::Repaint, 0});
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pred();
}

void ClientFixture::PressKeys(const std::vector<int>& codes) {
    for (int code : codes) {
        engine::Input::Current() = {};
        engine::Input::Current().anyKeyDown = true;
        main->OnGuiEvent({engine::GuiEventType::KeyDown, code});
    }
    engine::Input::Current() = {};
}

bool ClientFixture::TablesCurrent() { return ServerManager::instance && ServerManager::instance->IsUpdateCompleted(); }

bool ClientFixture::AtLogin() const {
    ScreenManager* screens = ScreenManager::instance;
    return screens && screens->loginScreen && screens->currentScreen == static_cast<MyScreen*>(screens->loginScreen.get()) && TablesCurrent();
}
