#pragma once
// The whole client headless in this process against the scripted world on 127.0.0.1: the real
// Main, screens and session, the resource pack, the data in a folder of the caller's choosing.
// What the benchmarks of a start and of a long play share.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Engine/App.h"
#include "Engine/Input.h"
#include "Controllers/DataTables.h"
#include "Games/Main.h"
#include "Games/GameReset.h"
#include "IOs/Rms.h"
#include "Networks/ServerManager.h"
#include "Screens/CreatePlayerScreen.h"
#include "Screens/GameScreen.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "ScriptedWorld.h"
#include "TableFixtures.h"

namespace benchclient {

inline void ResetTables() {
    for (int i = 0; i < DataTables::COUNT; ++i) tablefixtures::ResetOwner(i);
}

// Headless, with the pack beside the build and the list of the world's server.
inline void UseWorld(const testserver::ScriptedWorld& world, const std::string& dataFolder) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("GAME_RESOURCE_DIR", GAME_RESOURCE_PACK_DIR, 1);
    setenv("GAME_DATA_DIR", dataFolder.c_str(), 1);
    setenv("GAME_SERVER_LIST_URL", world.ListUrl().c_str(), 1);
    setenv("GAME_BROWSER", "true", 1);
    Rms::persistentDataPath = dataFolder;
}

class Client {
public:
    // The server choice stored, then the client made and started as the engine starts it.
    Client() {
        ResetTables();
        Rms::SaveInt("index_server", 0);
        main_ = std::make_unique<Main>();
    }
    ~Client() {
        main_->OnQuit();
        GameReset::ResetForTests();
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // One engine frame: a fixed tick, then the repaint.
    void Frame() {
        main_->OnFixedTick();
        main_->OnGuiEvent({engine::GuiEventType::Repaint, 0});
    }
    // Frames until pred holds after one (so that its frame is painted); false at the timeout.
    bool FramesUntil(const std::function<bool()>& pred, int timeoutMs = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void Keys(const std::string& text) {
        for (char c : text) Key(c);
    }
    void Key(int code) {
        engine::Input::Current() = {};
        engine::Input::Current().anyKeyDown = true;
        main_->OnGuiEvent({engine::GuiEventType::KeyDown, code});
        engine::Input::Current() = {};
    }
    // Tab, the name, Tab, the password, Enter, as a player types them on the login screen.
    void TypeLogin(const std::string& user, const std::string& password) {
        Key(9);
        Keys(user);
        Key(9);
        Keys(password);
        Key(13);
    }

    static bool AtLogin() {
        ScreenManager* screens = ScreenManager::instance;
        return screens && screens->loginScreen &&
               screens->currentScreen == static_cast<MyScreen*>(screens->loginScreen.get()) &&
               ServerManager::instance && ServerManager::instance->IsUpdateCompleted();
    }
    // Past the login: the screen the login's answer opens.
    static bool InWorld() {
        ScreenManager* screens = ScreenManager::instance;
        return screens && screens->currentScreen &&
               (screens->currentScreen == static_cast<MyScreen*>(screens->gameScreen.get()) ||
                screens->currentScreen == static_cast<MyScreen*>(screens->createPlayerScreen.get()));
    }

private:
    std::unique_ptr<Main> main_;
};

}  // namespace benchclient
