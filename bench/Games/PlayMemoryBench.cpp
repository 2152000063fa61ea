// Resident memory over a long scripted play: the whole client headless logs in on the scripted
// world, then plays at the engine's pace (a tick and a repaint every 20 ms) while the world's
// messages keep coming (own-character updates, shop pages, trade steps, clan news) and the panel
// opens and closes. Prints the resident set every period; it should stay flat after the first
// minute.
//   bench_play_memory [--seconds=600] [--every=30]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchClient.h"
#include "Controllers/Controller.h"
#include "Networks/Message.h"
#include "Screens/Panel.h"
#include "TestEnv.h"
#include "WireBuilder.h"
#include "WorldMessages.h"

namespace {

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int Flag(int argc, char** argv, const char* name, int fallback) {
    const size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, n) == 0 && argv[i][n] == '=') return std::atoi(argv[i] + n + 1);
    return fallback;
}

// One round of the world's messages, as the scripted world's players and shops send them.
std::vector<std::pair<int8_t, std::vector<int8_t>>> WorldRound(int round) {
    std::vector<std::pair<int8_t, std::vector<int8_t>>> out;
    wire::Builder shop;
    shop.b(0).b(1).u(u"Áo").s(2);
    // Items of the table fixtures' templates and options, so that every page reads whole.
    for (int id : {101, 102}) shop.i(id + round % 50).s(id == 101 ? 0 : 595).b(0).i(500).i(3).b(1).s(47).i(40);
    out.push_back({-82, shop.Bytes()});
    out.push_back({-40, wire::Builder().i(90 + round % 7).Bytes()});
    out.push_back({-39, wire::Builder().l(45'000 + round).Bytes()});
    out.push_back({-44, wire::Builder().b(3).u(u"Tiến lên " + std::u16string(1, u'0' + round % 10)).Bytes()});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = Flag(argc, argv, "--seconds", 600);
    const int every = Flag(argc, argv, "--every", 30);
    testserver::ScriptedWorld world;
    // The login enters the test map with the test character, as a returning player's does.
    world.script.EnterWorldOnLogin(world::TestCharacter(), world::TestMap());
    world.Start();
    testenv::TempDir data;
    benchclient::UseWorld(world, data.path());
    benchclient::Client client;
    if (!client.FramesUntil(benchclient::Client::AtLogin)) {
        std::fprintf(stderr, "the client never reached the login screen\n");
        return 1;
    }
    client.TypeLogin("may01", "matkhau9");
    if (!client.FramesUntil([] {
            ScreenManager* screens = ScreenManager::instance;
            return screens->currentScreen == static_cast<MyScreen*>(screens->gameScreen.get());
        })) {
        std::fprintf(stderr, "the login did not reach the map\n");
        return 1;
    }
    std::printf("%8s %12s\n", "seconds", "resident KB");
    std::printf("%8d %12ld\n", 0, ResidentKb());
    std::fflush(stdout);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto nextFrame = start;
    int nextReport = every;
    for (int frame = 0;; ++frame) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
        if (elapsed >= nextReport) {
            std::printf("%8lld %12ld\n", static_cast<long long>(elapsed), ResidentKb());
            std::fflush(stdout);
            nextReport += every;
        }
        if (elapsed >= seconds) break;
        if (frame % 10 == 0)
            for (auto& [command, payload] : WorldRound(frame / 10))
                ServerManager::instance->controller->OnMessage(std::make_shared<Message>(command, payload));
        if (frame % 250 == 0 && ScreenManager::instance->panel) ScreenManager::instance->panel->Close();
        client.Frame();
        nextFrame += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(nextFrame);
    }
    return 0;
}
