// A hostile server after the login: a stream of random, truncated and oversized messages of every
// command of the command table. The client stays up and keeps running its frames, and every
// record stored before the stream (tables, the remembered login) is still there and still loads.
// Then a server that goes down under a player on the map: the client returns to the login screen
// with its dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "Commons/MessageName.h"
#include "Controllers/Controller.h"
#include "Controllers/DataTables.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Entites/Player.h"
#include "IOs/MyReader.h"
#include "IOs/Rms.h"
#include "Models/Map.h"
#include "InputCustoms/TextField.h"
#include "Networks/MessageFrame.h"
#include "Networks/ServerManager.h"
#include "Screens/GameScreen.h"
#include "Screens/LoginScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "TableFixtures.h"
#include "WorldMessages.h"

namespace {

namespace fs = std::filesystem;

constexpr int8_t kLogin = -124;
constexpr int8_t kFinishLoadMap = -115;

bool IsLong(int command) { return command == MessageFrame::VERSION_SOURCE || command == MessageFrame::ICON; }

// Every command of the table three ways: random bytes, a cut of a message that starts like a
// real one (a sub-command, an id, a text), and far more bytes than any handler reads.
std::vector<testserver::GameServerScript::Reply::Out> Storm(unsigned seed) {
    std::mt19937 random(seed);
    auto bytes = [&](size_t count) {
        std::vector<int8_t> out(count);
        for (auto& b : out) b = static_cast<int8_t>(random());
        return out;
    };
    std::vector<testserver::GameServerScript::Reply::Out> frames;
    for (const auto& route : Controller::Routes()) {
        const auto command = static_cast<int8_t>(route.command);
        const bool isLong = IsLong(route.command);
        frames.push_back({command, bytes(random() % 48), isLong});
        // A sub-command, an id and a text whose length runs past the end.
        std::vector<int8_t> cut = {static_cast<int8_t>(random() % 8), 0, 0, 0, 88, 0x7F, -1, 'M'};
        cut.resize(1 + random() % cut.size());
        frames.push_back({command, cut, isLong});
        frames.push_back({command, bytes(isLong ? 200'000 : 20'000), isLong});
    }
    std::shuffle(frames.begin(), frames.end(), random);
    // A map that cannot be entered ends the session, and what follows it is never read: the maps
    // go last, so that every other command meets its broken copies.
    std::stable_partition(frames.begin(), frames.end(),
                          [](const auto& frame) { return frame.command != MessageName::MAP_INFO; });
    return frames;
}

// The data folder's files and their sizes.
std::map<std::string, uintmax_t> Files(const fs::path& folder) {
    std::map<std::string, uintmax_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = entry.file_size();
    return files;
}

class HostileServerTest : public ClientFixture {
protected:
    static Dialog& TheDialog() { return *DisplayManager::instance().dialog; }
    int Count(int8_t command) const {
        int count = 0;
        for (const auto& frame : game.Received()) count += frame.command == command;
        return count;
    }
    // The dialog's wrapped lines as one text.
    static std::u16string DialogText() {
        std::u16string text;
        for (const auto& line : TheDialog().info) text += (text.empty() ? u"" : u" ") + line;
        return text;
    }
};

TEST_F(HostileServerTest, AStreamOfBrokenMessagesOfEveryCommandLeavesTheClientUpAndEveryRecordStored) {
    // The tables cached, the login remembered: what the stream must not cost.
    for (int i = 0; i < DataTables::COUNT; ++i) {
        tablefixtures::Fill(i, server.TableVersion(i));
        tablefixtures::Save(i);
        tablefixtures::ResetOwner(i);
    }
    // Links the stream might open go nowhere.
    setenv("GAME_BROWSER", "true", 1);
    const auto storm = Storm(20261230);
    auto sent = std::make_shared<std::atomic<bool>>(false);
    server.On(kLogin, [storm, sent](const testserver::Frame&, testserver::GameServerScript::Reply& reply) {
        reply.frames = storm;
        *sent = true;
    });
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    TypeLogin("may01", "matkhau9");
    ASSERT_TRUE(RunUntil([&] { return sent->load(); }));
    const auto before = Files(dataDir->path());
    ASSERT_FALSE(before.empty());

    // The client works through the whole stream, a frame at a time as the engine runs it.
    RunUntil([] { return false; }, 3000);
    ASSERT_NE(ScreenManager::instance, nullptr);
    EXPECT_NE(ScreenManager::instance->currentScreen, nullptr);
    EXPECT_TRUE(game.Errors().empty());

    const auto after = Files(dataDir->path());
    for (const auto& [name, size] : before) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(after.count(name)) << "a stored record was lost";
        EXPECT_GT(after.at(name), 0u);
    }
    for (int i = 0; i < DataTables::COUNT; ++i) {
        SCOPED_TRACE("table " + std::to_string(i));
        EXPECT_TRUE(Rms::Load(tablefixtures::RecordName(i)).has_value());
    }
    EXPECT_EQ(Rms::LoadString(LoginScreen::USERNAME_RECORD), u"may01");
    EXPECT_EQ(Rms::LoadString(Rms::PASSWORD_RECORD), u"matkhau9");

    // The next start with the same folder still finds its tables and its login. This time the
    // server enters the world on the login and goes down once the client reports the map loaded.
    server.EnterWorldOnLogin(world::TestCharacter(), world::TestMap());
    server.On(kFinishLoadMap, [](const testserver::Frame&, testserver::GameServerScript::Reply& reply) { reply.Close(); });
    StopClient();
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    EXPECT_EQ(ScreenManager::instance->loginScreen->tfUser->GetText(), u"may01");

    // Return logs in with the remembered fields; the map is entered, then the broken connection
    // takes the client back to the login screen, with the dialog saying so.
    PressKeys({13});
    ASSERT_TRUE(RunUntil([&] { return Count(kFinishLoadMap) == 1; }));
    ASSERT_TRUE(Player::me);
    EXPECT_EQ(Player::me->name, u"mây trắng");
    EXPECT_EQ(Map::mapId, 21);
    ScreenManager* screens = ScreenManager::instance;
    ASSERT_TRUE(RunUntil([&] { return AtLogin() && TheDialog().isShow; }));
    EXPECT_EQ(DialogText(), u"Máy chủ tắt hoặc mất sóng");
    EXPECT_FALSE(screens->panel && screens->panel->isShow);
    // It stays there, the dialog shown, and tries no second connection by itself.
    RunUntil([] { return false; }, 300);
    EXPECT_TRUE(AtLogin());
    EXPECT_TRUE(TheDialog().isShow);
    EXPECT_EQ(game.Accepted(), 2);
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
