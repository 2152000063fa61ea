#pragma once
// A small world on the scripted game server, for a person trying the client by hand, for the
// real-window road and for the benchmarks: the server list from a local HTTP responder naming the
// game server, the key, the version and the eleven tables; the login enters the test map
// (tests/support/WorldMessages) with a bag of items; there monsters take the own character's hits
// and die (and come back a while later), the NPC opens a menu whose first row opens a shop that
// sells, a second player walks to and fro and talks on the world chat, and the own chat lines are
// echoed. Characters, monsters, the NPC and the items are drawn with the world's own pictures,
// sent as the client asks for them (tests/support/WorldLooks), and the own character's skill is a
// plain punch. Every connection gets a fresh world, however often the client reconnects.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameServerScript.h"
#include "HttpResponder.h"
#include "ScriptedServer.h"
#include "WorldMessages.h"

namespace testserver {

// The server list's body: one server of that name at 127.0.0.1 and the port.
std::vector<uint8_t> ServerListOf(int port, const std::u16string& name = u"Sao Mai 1");

class ScriptedWorld {
public:
    // What the world holds, for the tests that see it arrive.
    static constexpr int kWalkerId = 2002;  // the second player
    static const std::u16string kWalkerName;
    static constexpr int kNpc = 5;          // the NPC's template id
    static constexpr int kShopRow = 0;      // the NPC menu's row that opens the shop
    static constexpr int kTalkRow = 1;      // the row whose answer is a chat bubble over the NPC
    static constexpr int kHitDamage = 60;   // every hit of the own character on a monster
    static const std::u16string kMenuTitle;
    static const std::vector<std::u16string> kMenuRows;
    static const std::vector<std::u16string> kShopPages;
    // The second player's world chat lines, in the order he says them (the first on arrival).
    static const std::vector<std::u16string> kWalkerLines;
    // The own bag at the login: food (5) in slot 0, a shirt in slot 1, the rest empty.
    static std::vector<world::Worn> StartingBag();

    // The world's clock: a tick moves the second player one step; every `ticksPerLine` ticks he
    // says his next line; a monster comes back `reviveTicks` ticks after it died.
    struct Pace {
        int tickMillis = 500;
        int ticksPerLine = 16;
        int reviveTicks = 20;
    };

    // The world's tables and responders are set up; nothing listens until Start. Not while a
    // client runs in this process (the tables are built in the record store).
    ScriptedWorld();
    explicit ScriptedWorld(Pace pace);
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

    // The tables and versions every connection starts from, changed before Start; the world's
    // own responders are added over it for each connection.
    GameServerScript script;

private:
    // One connection's script, with a world of its own.
    Script ConnectionScript() const;

    Pace pace_;
    std::unique_ptr<ScriptedServer> game_;
    std::unique_ptr<HttpResponder> http_;
    std::atomic<bool> stopping_{false};
    std::thread topUp_;
};

}  // namespace testserver
