#pragma once
// A small world on the scripted game server, for a person trying the client by hand, for the
// real-window road and for the benchmarks: the server list from a local HTTP responder naming the
// game server, the key, the version and the eleven tables, and the world's answers to the login
// and to the requests a player makes in it. Every connection gets the world's script, however
// often the client reconnects.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameServerScript.h"
#include "HttpResponder.h"
#include "ScriptedServer.h"

namespace testserver {

// The server list's body: one server of that name at 127.0.0.1 and the port.
std::vector<uint8_t> ServerListOf(int port, const std::u16string& name = u"Sao Mai 1");

class ScriptedWorld {
public:
    // The world's responders are set up; nothing listens until Start.
    ScriptedWorld();
    ~ScriptedWorld();
    ScriptedWorld(const ScriptedWorld&) = delete;
    ScriptedWorld& operator=(const ScriptedWorld&) = delete;

    // Opens the game server and the list; from then on every connection plays the world.
    void Start();
    void Stop();

    int GamePort() const { return game_ ? game_->port() : 0; }
    std::string ListUrl() const { return http_ ? http_->Url() : std::string(); }
    // The game server, for its record of requests and its script mismatches.
    const ScriptedServer& Game() const { return *game_; }
    // The paths the server list was asked for.
    std::vector<std::string> ListRequests() const { return http_ ? http_->Paths() : std::vector<std::string>{}; }

    // The world's script, changed before Start (tables, responders).
    GameServerScript script;

private:
    std::unique_ptr<ScriptedServer> game_;
    std::unique_ptr<HttpResponder> http_;
    std::atomic<bool> stopping_{false};
    std::thread topUp_;
};

}  // namespace testserver
