// The scripted world as a program: serves the server list and plays the small world until
// Ctrl-C (or SIGTERM), so that the client can be tried without a game server.
//   scripted_world            then, in another shell, the line it prints
// On the way out it lists every request it could not read; the exit status is then 1.
#include <csignal>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "ScriptedWorld.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void OnStop(int) { stopRequested = 1; }

// The client built beside this program.
std::string ClientBeside(const char* self) {
    const std::string path = self ? self : "";
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./client" : path.substr(0, slash + 1) + "client";
}
}  // namespace

int main(int, char** argv) {
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
    testserver::ScriptedWorld world;
    world.Start();
    std::printf("Scripted world: game server on 127.0.0.1:%d, server list at %s\n", world.GamePort(),
                world.ListUrl().c_str());
    std::printf("Start the client with:  GAME_SERVER_LIST_URL=%s %s\n", world.ListUrl().c_str(),
                ClientBeside(argv[0]).c_str());
    std::fflush(stdout);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto errors = world.Game().Errors();
    for (const auto& error : errors) std::fprintf(stderr, "scripted world: %s\n", error.c_str());
    world.Stop();
    return errors.empty() ? 0 : 1;
}
