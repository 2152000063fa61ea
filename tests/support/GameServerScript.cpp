/*
 * Builds the script for one client connection out of a map from command to responder. Build copies
 * the responders, table bodies and ticker into a closure, and that closure runs the connection: it
 * reads a frame, records it, finds its responder and writes the collected reply. Setters called
 * later therefore affect only scripts built afterwards. The two functions at the end count table
 * requests from the server's record of received frames.
 */
#include "GameServerScript.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <string>

#include "IOs/MyWriter.h"
#include "TableFixtures.h"
#include "WorldMessages.h"

namespace testserver {

namespace {
constexpr int8_t kUpdateData = -125;
constexpr int8_t kVersionSource = -127;
constexpr int8_t kLogin = -124;
constexpr int8_t kStartCreatePlayer = -123;
constexpr int8_t kMapInfo = -121;
constexpr int8_t kInfoMe = -109;
}  // namespace

void GameServerScript::Reply::Send(int8_t command, std::vector<int8_t> payload) {
    frames.push_back({command, std::move(payload), false});
}

void GameServerScript::Reply::SendLong(int8_t command, std::vector<int8_t> payload) {
    frames.push_back({command, std::move(payload), true});
}

GameServerScript::GameServerScript() {
    // Every table needs a body before Build, since the default table responder copies them all.
    for (int i = 0; i < TABLES; ++i) SetTableVersion(i, 1);
    // An account without a character: character creation opens.
    On(kLogin, [](const Frame&, Reply& reply) { reply.Send(kStartCreatePlayer); });
}

GameServerScript::Responder GameServerScript::TableResponder() const {
    // A copy of the tables as they are now, so that the connection's thread reads only its own.
    auto bodies = bodies_;
    auto list = VersionList();
    return [bodies, list](const Frame& request, Reply& reply) {
        // A request must be exactly one byte: -1 for the version list or 0 to 10 for a table.
        // Anything else leaves the reply empty, so nothing is written.
        if (request.payload.size() != 1) return;
        const int index = request.payload[0];
        if (index == -1) {
            reply.Send(kUpdateData, list);
        } else if (index >= 0 && index < TABLES) {
            std::vector<int8_t> payload{static_cast<int8_t>(index)};
            payload.insert(payload.end(), bodies[static_cast<size_t>(index)].begin(),
                           bodies[static_cast<size_t>(index)].end());
            reply.Send(kUpdateData, std::move(payload));
        }
    };
}

void GameServerScript::On(int8_t command, Responder responder) { responders_[command] = std::move(responder); }

void GameServerScript::Ignore(int8_t command) { responders_.erase(command); }

void GameServerScript::Every(int millis, Ticker ticker) {
    tickMillis_ = millis;
    ticker_ = std::move(ticker);
}

void GameServerScript::EnterWorldOn(int8_t command, const world::CharacterData& me, const world::MapData& map) {
    // Both payloads are encoded here, once, so later changes to `me` or `map` have no effect and
    // each matching request gets the same bytes. The character goes out before the map.
    const auto own = world::OwnFullInfo(me);
    const auto mapInfo = world::MapInfo(map);
    On(command, [own, mapInfo](const Frame&, Reply& reply) {
        reply.Send(kInfoMe, own);
        reply.Send(kMapInfo, mapInfo);
    });
}

void GameServerScript::EnterWorldOnLogin(const world::CharacterData& me, const world::MapData& map) {
    EnterWorldOn(kLogin, me, map);
}

void GameServerScript::SetTableVersion(int index, int version) { SetTableVersion(index, version, {}); }

void GameServerScript::SetTableVersion(int index, int version, const std::function<void()>& amend) {
    // The version and the body are set together so that the list and the table agree. An index
    // outside 0 to 10 throws std::out_of_range.
    versions_.at(static_cast<size_t>(index)) = version;
    bodies_.at(static_cast<size_t>(index)) = tablefixtures::ServerBody(index, version, amend);
}

std::vector<int8_t> GameServerScript::VersionList() const {
    std::vector<int8_t> payload{-1, imageVersion};
    // Each version travels as one signed byte, so 127 is the largest that keeps its value; 200
    // would go out as -56. The payload is 13 bytes: -1, the image version and eleven table
    // versions.
    for (int v : versions_) payload.push_back(static_cast<int8_t>(v));
    return payload;
}

Script GameServerScript::Build() const {
    MyWriter versionText;
    versionText.WriteUTF(version);
    Script script;
    script.ExpectKeyRequest().SendKey(key).SendLong(kVersionSource, versionText.GetData());
    // The responders are copied: a connection may start after the test changed them for the next.
    auto responders = responders_;
    // A responder registered for -125 takes precedence; the default is made only when there is
    // none, from the tables as they stand at this call.
    if (!responders.count(kUpdateData)) responders[kUpdateData] = TableResponder();
    // A period of zero or less turns the ticker off, and the loop then goes straight to reading
    // requests.
    const Ticker ticker = tickMillis_ > 0 ? ticker_ : Ticker();
    const auto period = std::chrono::milliseconds(tickMillis_);
    script.actions.push_back({[responders, ticker, period](Connection& c) {
        // Encodes the frames in the order they were queued and joins them into one write. An empty
        // reply counts as success, so the connection goes on.
        const auto send = [&c](const Reply& reply) {
            std::vector<uint8_t> bytes;
            for (const auto& out : reply.frames) {
                auto frame = c.EncodeFrame(out.command, out.payload, -1, out.isLong);
                bytes.insert(bytes.end(), frame.begin(), frame.end());
            }
            return bytes.empty() || c.WriteAll(bytes);
        };
        using Clock = std::chrono::steady_clock;
        auto nextTick = Clock::now() + period;
        Frame request;
        while (!c.server.Stopping()) {
            if (ticker) {
                // Waits for the next request or the next tick, whichever comes first.
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - Clock::now());
                pollfd readable{c.fd, POLLIN, 0};
                // A tick 30 ms overdue gives -30, raised to 0 so that poll returns at once; a
                // negative timeout would make it wait without limit.
                const int ready = poll(&readable, 1, static_cast<int>(std::max<int64_t>(0, left.count())));
                if (ready < 0 && errno == EINTR) continue;
                if (ready < 0) break;
                if (ready == 0) {
                    // The next tick is counted from now, so late ticks are not made up: with a
                    // period of 100, a tick handled at 130 is followed by one at 230, not 200.
                    nextTick = Clock::now() + period;
                    Reply reply;
                    ticker(reply);
                    if (!send(reply) || reply.closes) break;
                    continue;
                }
            }
            if (!c.ReadFrame(request)) break;
            // Recorded before the lookup, so requests that get no answer still show up in
            // Received.
            c.server.Record(request);
            auto it = responders.find(request.command);
            if (it == responders.end()) continue;
            Reply reply;
            try {
                it->second(request, reply);
            } catch (const std::exception& e) {
                // A request whose bytes the responder cannot read is the client's fault: noted, unanswered.
                c.server.Fail("request " + std::to_string(request.command) + ": " + e.what());
                continue;
            }
            // The frames are written before `closes` is looked at, so a closing reply still
            // delivers its last messages.
            if (!send(reply) || reply.closes) break;
        }
        return false;
    }});
    return script;
}

std::vector<int> RequestedTables(const ScriptedServer& server) {
    std::vector<int> tables;
    for (const Frame& f : server.Received())
        if (f.command == kUpdateData && f.payload.size() == 1 && f.payload[0] >= 0) tables.push_back(f.payload[0]);
    return tables;
}

int VersionListRequests(const ScriptedServer& server) {
    int count = 0;
    for (const Frame& f : server.Received())
        if (f.command == kUpdateData && f.payload.size() == 1 && f.payload[0] == -1) ++count;
    return count;
}

}  // namespace testserver
