#pragma once
// A whole game server for protocol tests, scripted on top of ScriptedServer: the key, the server's
// version, the data-table version list, each of the eleven tables (valid bodies written by the
// tables' own owners, tests/support/TableFixtures) and an answer to the login. Every request is
// answered by the responder of its command; tests and later features add or replace responders
// (the own character and the map after the login, icons, ...).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScriptedServer.h"

namespace world {
struct CharacterData;
struct MapData;
}  // namespace world

namespace testserver {

class GameServerScript {
public:
    static constexpr int TABLES = 11;

    // Server version "0.7.8", image version 3, every table at version 1.
    GameServerScript();

    // The frames one request is answered with, written together.
    class Reply {
    public:
        void Send(int8_t command, std::vector<int8_t> payload = {});
        // A frame with the three-byte length (the version and icon messages).
        void SendLong(int8_t command, std::vector<int8_t> payload);
        // The server ends the connection once these frames are written (a server going down).
        void Close() { closes = true; }
        struct Out {
            int8_t command;
            std::vector<int8_t> payload;
            bool isLong;
        };
        std::vector<Out> frames;
        bool closes = false;
    };
    using Responder = std::function<void(const Frame& request, Reply& reply)>;

    // The default answer to -125: the version list for -1, else the table of that number, as the
    // tables stand now. Used unless a test answers -125 itself.
    Responder TableResponder() const;
    // Answers every request of that command with the responder (replacing the one there).
    void On(int8_t command, Responder responder);
    // Requests of that command get no answer.
    void Ignore(int8_t command);
    // The server's own doings between requests (players walking, chat lines): called every
    // `millis` on the connection's thread once the version is sent; what it puts in the reply
    // goes out at once. One ticker per script; a later call replaces it.
    using Ticker = std::function<void(Reply& reply)>;
    void Every(int millis, Ticker ticker);
    // Answers the request with the own character's full information, then the map information of
    // the test world (tests/support/WorldMessages): the login of an account with a character, or
    // the creation request of a new one.
    void EnterWorldOn(int8_t command, const world::CharacterData& me, const world::MapData& map);
    // The same for the login.
    void EnterWorldOnLogin(const world::CharacterData& me, const world::MapData& map);

    // Sets the table's version and rebuilds its body. Not while a client runs (see ServerBody).
    void SetTableVersion(int index, int version);
    // The same with the fixture's entries changed by `amend` before the body is written (see
    // tablefixtures::ServerBody).
    void SetTableVersion(int index, int version, const std::function<void()>& amend);
    int TableVersion(int index) const { return versions_.at(static_cast<size_t>(index)); }
    // The table's body from its version byte on, as sent after the table number.
    const std::vector<int8_t>& TableBody(int index) const { return bodies_.at(static_cast<size_t>(index)); }
    // The version list's payload: sub-command -1, the image version, the eleven table versions.
    std::vector<int8_t> VersionList() const;

    // The script of one connection: key request and key, the version, then every request
    // answered until the client closes.
    Script Build() const;

    std::u16string version = u"0.7.8";
    int8_t imageVersion = 3;
    std::vector<int8_t> key = {19, -7, 64, 3, -120};

private:
    std::array<int, TABLES> versions_{};
    std::array<std::vector<int8_t>, TABLES> bodies_;
    std::map<int8_t, Responder> responders_;
    Ticker ticker_;
    int tickMillis_ = 0;
};

// The tables the client asked for, in the order asked (the version list's request excluded).
std::vector<int> RequestedTables(const ScriptedServer& server);
// How many times the client asked for the version list.
int VersionListRequests(const ScriptedServer& server);

}  // namespace testserver
