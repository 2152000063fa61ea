/*
 * Drives a real client through a test by hand: ticks and GUI events run on the test's own thread,
 * while the HTTP list and the game server answer from outside. StartClient must come before
 * RunUntil, PressKeys or TypeLogin, because they use `main` unchecked. StopClient clears `main`,
 * so TearDown skips it if the test has already stopped the client.
 */
#include "ClientFixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Engine/Input.h"
#include "Games/GameReset.h"
#include "Games/Main.h"
#include "IOs/Rms.h"
#include "Networks/ServerManager.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "ScriptedWorld.h"

void ClientFixture::SetUp() {
    FrameFixture::SetUp();
    engine::Input::Current() = {};
}

void ClientFixture::TearDown() {
    if (main) StopClient();
    FrameFixture::TearDown();
}

void ClientFixture::StartClient() {
    Rms::SaveInt("index_server", 0);
    http = std::make_unique<testserver::HttpResponder>(200, testserver::ServerListOf(game.port()));
    setenv("GAME_SERVER_LIST_URL", http->Url().c_str(), 1);
    // Build takes a snapshot, so changes made to `server` after this line reach only a script
    // built by a later StartClient.
    game.Push(server.Build());
    main = std::make_unique<Main>();
    for (int i = 0; i < 10; ++i) main->OnFixedTick();
}

void ClientFixture::StopClient() {
    if (main) main->OnQuit();
    GameReset::ResetForTests();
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
    // One last check after the deadline. With a timeout of 0 the loop never runs, and this check
    // alone decides.
    return pred();
}

void ClientFixture::PressKeys(const std::vector<int>& codes) {
    for (int code : codes) {
        // Input is wiped before each key and again after the last, so no state carries over into
        // the next key or tick.
        engine::Input::Current() = {};
        engine::Input::Current().anyKeyDown = true;
        main->OnGuiEvent({engine::GuiEventType::KeyDown, code});
    }
    engine::Input::Current() = {};
}

void ClientFixture::TypeLogin(const std::string& user, const std::string& password) {
    PressKeys({9});
    PressKeys(Keys(user));
    PressKeys({9});
    PressKeys(Keys(password));
    PressKeys({13});
}

bool ClientFixture::TablesCurrent() { return ServerManager::instance && ServerManager::instance->IsUpdateCompleted(); }

bool ClientFixture::AtLogin() const {
    ScreenManager* screens = ScreenManager::instance;
    return screens && screens->loginScreen && screens->currentScreen == static_cast<MyScreen*>(screens->loginScreen.get()) && TablesCurrent();
}
