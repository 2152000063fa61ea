#pragma once
// A fixture for the screens before the game: the widgets' fixture (private data folder, set
// clock, recording backend, fonts) over a private resource folder that holds a plain picture of
// a known size and colour for every path the login, registration and server-list screens and the
// shared background load, a screen manager initialised for a chosen screen size, and a server
// manager whose server list and table flags the test sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Controllers/GameServerLinks.h"
#include "Displays/DisplayManager.h"
#include "Dialogs/Dialog.h"
#include "Engine/Platform.h"
#include "Engine/Resources.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "Networks/Message.h"
#include "Networks/Server.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "PngFile.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/SplashScreen.h"
#include "Services/Service.h"
#include "WidgetFixture.h"

namespace screentest {

struct Picture {
    std::string path;
    int w, h;
    uint32_t rgba;
};

// Every picture the screens before the game load, each its own size and colour.
inline const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"MainImages/ScreenManagers/img_bgr", 32, 32, 0x3A7BD5FFu},
        {"MainImages/ScreenManagers/img_may", 1440, 90, 0xE8F1FAFFu},
        {"MainImages/ScreenManagers/img_may1", 872, 60, 0xD5E4F5FFu},
        {"MainImages/ScreenManagers/img_logo", 360, 110, 0xF2B233FFu},
        {"MainImages/ScreenManagers/img_wait", 160, 160, 0x202020FFu},
        {"MainImages/ScreenManagers/img_loading_0", 64, 64, 0xFFFFFFFFu},
        {"MainImages/ScreenManagers/img_loading_1", 64, 64, 0xEEEEEEFFu},
        {"MainImages/ScreenManagers/img_loading_2", 64, 64, 0xDDDDDDFFu},
        {"MainImages/ScreenManagers/img_loading_3", 64, 64, 0xCCCCCCFFu},
        {"MainImages/ScreenManagers/img_loading_4", 64, 64, 0xBBBBBBFFu},
        {"MainImages/ScreenManagers/img_loading_5", 64, 64, 0xAAAAAAFFu},
        {"MainImages/ScreenManagers/img_loading_6", 64, 64, 0x999999FFu},
        {"MainImages/ScreenManagers/img_loading_7", 64, 64, 0x888888FFu},
        {"MainImages/Logins/popup_login", 520, 250, 0x6B3F1FFFu},
        {"MainImages/Logins/input_login", 400, 70, 0xF4E9D8FFu},
        {"MainImages/Logins/btn_login", 200, 60, 0xD9541EFFu},
        {"MainImages/Logins/btn_login_focus", 200, 60, 0xE8743EFFu},
        {"MainImages/Logins/btn_login_click", 200, 60, 0xB0400FFFu},
        {"MainImages/Logins/btn_select_server", 80, 40, 0x2E8B57FFu},
        {"MainImages/Logins/btn_select_server_focus", 80, 40, 0x3CB371FFu},
        {"MainImages/Logins/btn_select_server_click", 80, 40, 0x1E6B47FFu},
        {"MainImages/Logins/btn_clear_data", 150, 50, 0x8B1A1AFFu},
        {"MainImages/Logins/btn_clear_data_focus", 150, 50, 0xA52A2AFFu},
        {"MainImages/Logins/btn_clear_data_click", 150, 50, 0x701010FFu},
        {"MainImages/Logins/img_name_server", 300, 50, 0xFFF3C4FFu},
        {"MainImages/Logins/btn_register", 180, 56, 0x4B6CB7FFu},
        {"MainImages/Logins/btn_register_focus", 180, 56, 0x5B7CC7FFu},
        {"MainImages/Logins/btn_register_click", 180, 56, 0x3B5CA7FFu},
        {"MainImages/RegisterScreens/img_bgr_reg", 520, 370, 0x5A3A1AFFu},
        {"MainImages/GameCanvas/btn_cmd", 220, 65, 0xC0392BFFu},
        {"MainImages/GameCanvas/btn_cmd_focus", 220, 65, 0xD35400FFu},
        {"MainImages/GameCanvas/btn_cmd_click", 220, 65, 0x922B21FFu},
    };
    return pictures;
}

inline const Picture& PictureAt(const std::string& path) {
    for (const Picture& picture : Pictures())
        if (picture.path == path) return picture;
    throw std::runtime_error("no test picture " + path);
}

}  // namespace screentest

class ScreenFixture : public WidgetFixture {
protected:
    static constexpr int kPcW = 1336;
    static constexpr int kPcH = 768;
    // A 2400 × 1080 phone: 720 high, width from the aspect.
    static constexpr int kPhoneW = 1600;
    static constexpr int kPhoneH = 720;

    void SetUp() override {
        WidgetFixture::SetUp();
        const char* old = std::getenv("GAME_RESOURCE_DIR");
        savedResources = old ? old : "";
        setenv("GAME_RESOURCE_DIR", resources.path().c_str(), 1);
        engine::Resources::Reset();
        for (const auto& picture : screentest::Pictures()) WritePicture(picture);
    }
    void TearDown() override {
        Player::ResetStatics();
        WidgetFixture::TearDown();
        setenv("GAME_RESOURCE_DIR", savedResources.c_str(), 1);
        engine::Resources::Reset();
    }

    // The canvas and the screen manager for a w × h screen, as the frame starts them.
    void StartScreens(int w = kPcW, int h = kPcH) {
        engine::Platform::SetResolution(w, h, false);
        MyFont::Init();
        GameCanvas::Initialize();
        GameCanvas::w = w;
        GameCanvas::h = h;
        ScreenManager::Instance().Init();
        manager = ScreenManager::instance;
        login = manager->loginScreen.get();
    }

    // The server manager with these servers, the first chosen; requests go to its session.
    // When `connected`, the session counts as connected, so a connect asks nothing of the network.
    ServerManager& StartServers(std::vector<Server> list, bool connected) {
        ServerManager& servers = ServerManager::Create(std::make_unique<GameServerLinks>(manager));
        servers.servers = std::move(list);
        servers.indexServer = servers.servers.empty() ? -1 : 0;
        servers.session->isConnected = connected;
        return servers;
    }

    static void SetTablesCurrent(bool current) {
        for (auto& flag : ServerManager::instance->isUpdateCompleted) flag = current;
    }

    // The requests queued on the server manager's session, readable.
    static std::vector<Message> Queued() {
        std::vector<Message> out;
        for (const auto& message : ServerManager::instance->session->PendingSends())
            out.emplace_back(message->id, message->GetData());
        return out;
    }

    static Dialog& TheDialog() { return *DisplayManager::instance().dialog; }

    // The text of the shown dialog, its lines joined by a space; empty when none is shown.
    static std::u16string DialogText() {
        if (!TheDialog().isShow) return {};
        std::u16string text;
        for (const auto& line : TheDialog().info) text += (text.empty() ? u"" : u" ") + line;
        return text;
    }

    static void Type(const std::string& keys) {
        for (char c : keys) GameCanvas::KeyPress(static_cast<unsigned char>(c));
    }

    void WritePicture(const screentest::Picture& picture) {
        const std::filesystem::path file = resources.path() + "/" + picture.path + ".png";
        auto texture = engine::Texture::Create(picture.w, picture.h);
        // A darker rim shows each picture's edges in a screenshot.
        const uint32_t rim = ((picture.rgba >> 1) & 0x7F7F7F00u) | 0xFFu;
        for (int y = 0; y < picture.h; ++y)
            for (int x = 0; x < picture.w; ++x) {
                const bool edge = x < 2 || y < 2 || x >= picture.w - 2 || y >= picture.h - 2;
                texture->SetPixel(x, y, edge ? rim : picture.rgba);
            }
        testenv::WritePng(*texture, file);
    }

    testenv::TempDir resources;
    std::string savedResources;
    ScreenManager* manager = nullptr;
    LoginScreen* login = nullptr;
};
