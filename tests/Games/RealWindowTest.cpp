// The built client in a real X server, driven by real key and pointer events: Xvfb started by
// the test on a display it picks, the input tool (xdotool) typing and clicking into the window,
// the scripted world as the server. The world checks every request's bytes; each step's frame is
// kept as a PNG under the build's frames folder (the client writes it on SIGUSR1).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "IOs/MyReader.h"
#include "ScriptedWorld.h"
#include "TestEnv.h"
#include "XSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1336, kHeight = 768;

bool Eventually(const std::function<bool()>& done, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void Settle(int millis) { std::this_thread::sleep_for(std::chrono::milliseconds(millis)); }

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = std::make_unique<xsession::XServer>(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << "no X server could start, so the real window cannot be tested: "
                                        << display->Error();
        frames = fs::path(GAME_FRAME_DIR) / "real-window";
        fs::remove_all(frames);
        fs::create_directories(frames);
        world.Start();
        auto env = xsession::CleanEnvironment();
        env["DISPLAY"] = display->Display();
        env["SDL_AUDIODRIVER"] = "dummy";
        env["GAME_DATA_DIR"] = data.path();
        env["GAME_SERVER_LIST_URL"] = world.ListUrl();
        env["GAME_SNAPSHOT_DIR"] = frames.string();
        env["GAME_BROWSER"] = "true";
        // The display's own libraries (X, D-Bus) keep allocations until exit; the headless tests
        // check the client's own for leaks.
        env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1";
        client = std::make_unique<xsession::Child>(std::vector<std::string>{GAME_CLIENT_PATH}, env);
    }

    void TearDown() override {
        if (client && client->Running()) {
            client->Signal(SIGTERM);
            client->Wait(20000);
        }
        client.reset();
        world.Stop();
        display.reset();
    }

    // Runs the input tool against the test's display.
    std::string Xdo(std::vector<std::string> args, int timeoutMs = 10000) {
        args.insert(args.begin(), "xdotool");
        bool ok = false;
        const std::string out = xsession::Run(args, {{"DISPLAY", display->Display()}}, ok, timeoutMs);
        EXPECT_TRUE(ok) << "xdotool " << args[1] << " failed";
        return out;
    }

    // The client's frame as it stands, kept as <n>-<step>.png.
    void Snap(const std::string& step) {
        ++snaps;
        const fs::path written = frames / ("frame-" + std::to_string(snaps) + ".png");
        client->Signal(SIGUSR1);
        ASSERT_TRUE(Eventually([&] { return fs::exists(written); }, 10000)) << "no frame for " << step;
        const std::string name = (snaps < 10 ? "0" : "") + std::to_string(snaps) + "-" + step + ".png";
        fs::rename(written, frames / name);
        EXPECT_GT(fs::file_size(frames / name), 1000u) << name;
    }

    std::vector<testserver::Frame> Requests() const { return world.Game().Received(); }
    size_t CountOf(int command) const {
        size_t n = 0;
        for (const auto& f : Requests()) n += f.command == command;
        return n;
    }

    std::unique_ptr<xsession::XServer> display;
    testserver::ScriptedWorld world;
    testenv::TempDir data;
    fs::path frames;
    std::unique_ptr<xsession::Child> client;
    int snaps = 0;
};

TEST_F(RealWindowTest, APlayerPicksTheServerTypesTheLoginAndIsAnswered) {
    // The window, found by its process once it is shown: a window the video driver makes and
    // drops while starting is not the one to type into.
    std::string window;
    ASSERT_TRUE(Eventually(
        [&] {
            bool ok = false;
            window = xsession::Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(client->pid())},
                                   {{"DISPLAY", display->Display()}}, ok);
            return ok && !window.empty();
        },
        30000))
        << "the client's window never appeared";
    window = window.substr(0, window.find('\n'));
    Xdo({"windowfocus", window});

    // A fresh data folder: the list is fetched and shown, one server in the middle of the window.
    ASSERT_TRUE(Eventually([&] { return !world.ListRequests().empty(); }, 20000));
    EXPECT_EQ(world.ListRequests(), std::vector<std::string>{"/api/admin/get-server"});
    Settle(1500);
    Snap("server-list");
    Xdo({"mousemove", "--window", window, std::to_string(kWidth / 2), std::to_string(kHeight / 2)});
    Xdo({"mousedown", "1"});
    Settle(100);
    Xdo({"mouseup", "1"});

    // The server picked: key, version list and every table, then the login screen.
    ASSERT_TRUE(Eventually([&] { return CountOf(-125) >= 12; }, 30000)) << "the tables were not all asked for";
    Settle(1500);
    Snap("login");
    Xdo({"key", "Tab"});
    Xdo({"type", "--delay", "60", "may01"});
    Xdo({"key", "Tab"});
    Xdo({"type", "--delay", "60", "matkhau9"});
    Settle(500);
    Snap("login-typed");
    Xdo({"key", "Return"});
    ASSERT_TRUE(Eventually([&] { return CountOf(-124) == 1; }, 20000)) << "no login arrived";
    Settle(1500);
    Snap("after-login");
    EXPECT_EQ(CountOf(-124), 1u);

    // Every request, byte for byte.
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].command, -128);
    std::vector<int> tables;
    for (size_t i = 1; i < requests.size(); ++i) {
        const auto& r = requests[i];
        SCOPED_TRACE("request " + std::to_string(i) + ", command " + std::to_string(r.command));
        if (r.command == -125) {
            ASSERT_EQ(r.payload.size(), 1u);
            tables.push_back(r.payload[0]);
        } else if (r.command == -124) {
            MyReader fields(r.payload);
            EXPECT_EQ(fields.ReadUTF(), u"0.7.8");
            EXPECT_EQ(fields.ReadUTF(), u"may01");
            EXPECT_EQ(fields.ReadUTF(), u"matkhau9");
            EXPECT_EQ(fields.ReadSByte(), 1);
            EXPECT_EQ(fields.Available(), 0);
        } else if (r.command == -22) {
            // A picture the screen needs from the server: its 16-bit id alone, never a negative one.
            ASSERT_EQ(r.payload.size(), 2u);
            EXPECT_GE(MyReader(r.payload).ReadShort(), 0);
        } else {
            ADD_FAILURE() << "a request the road does not make";
        }
    }
    EXPECT_EQ(tables, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(world.Game().Errors().empty());

    // Quitting ends the client cleanly (the sanitizers report at exit).
    client->Signal(SIGTERM);
    EXPECT_EQ(client->Wait(30000), 0);
}

}  // namespace
