// The scripted world as a program: serves the server list and plays the small world until
// Ctrl-C, so that the client can be tried without a game server.
//   scripted_world            then, in another shell, the line it prints
#include <csignal>
#include <cstdio>
#include <thread>

#include "ScriptedWorld.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void OnStop(int) { stopRequested = 1; }
}  // namespace

int main() {
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
    testserver::ScriptedWorld world;
    world.Start();
    std::printf("Scripted world: game server on 127.0.0.1:%d, server list at %s\n", world.GamePort(),
                world.ListUrl().c_str());
    std::printf("Start the client with:  GAME_SERVER_LIST_URL=%s ./client\n", world.ListUrl().c_str());
    std::fflush(stdout);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    world.Stop();
    return 0;
}
