/*
 * Follows the server list from its raw bytes to a finished HTTP fetch. ListBody builds a reply, a
 * local responder serves it, and Server::ReadList turns such bytes into entries. A
 * ServerListRequest is driven by repeated Poll calls until one returns true; only then do the
 * tests read its result, body or error.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "HttpResponder.h"
#include "IOs/MyWriter.h"
#include "Networks/Server.h"
#include "Networks/ServerListRequest.h"

namespace {

std::vector<uint8_t> ListBody(const std::vector<Server>& servers) {
    MyWriter w;
    // ReadList takes the count as signed, so this helper suits lists of at most 127 servers; 128
    // would read back as -128, an empty list.
    w.writeByte(static_cast<int>(servers.size()));
    for (const auto& s : servers) {
        w.WriteUTF(s.name);
        // Widens the address char by char, which is right for ASCII only.
        w.WriteUTF(std::u16string(s.ip.begin(), s.ip.end()));
        w.WriteShort(s.port);
    }
    auto data = w.GetData();
    return {data.begin(), data.end()};
}

std::vector<int8_t> Signed(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

// True means the request has ended, whether it succeeded or failed; false means the time ran out.
// It waits in real time, since engine::Clock does not move a transfer along.
bool PollUntilDone(ServerListRequest& request, int timeoutMs = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (request.Poll()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TEST(ServerList, ReadsTheBody) {
    std::vector<Server> two = {{u"Sao Mai 1", "10.0.0.1", 1707}, {u"Máy chủ 2", "game.example", 40000}};
    auto servers = Server::ReadList(Signed(ListBody(two)), "fallback");
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0].name, u"Sao Mai 1");
    EXPECT_EQ(servers[1].ip, "game.example");
    EXPECT_EQ(servers[1].port, 40000);  // above the signed range: read unsigned

    // A count that can be read but is below 1 is a valid empty list, and the fallback host is not
    // used.
    EXPECT_TRUE(Server::ReadList({0}, "fallback").empty());         // count 0
    EXPECT_TRUE(Server::ReadList({-3}, "fallback").empty());        // count below 1
    // Empty; a name cut short; a port missing.
    const std::vector<std::vector<int8_t>> unreadable = {{}, {2, 0, 1, 'a'}, {1, 0, 0, 0, 0}};
    // One unreadable entry discards the whole list: the result is a single default server at the
    // caller's host, never the entries read so far.
    for (const auto& body : unreadable) {
        auto fallback = Server::ReadList(body, "fallback.host");
        ASSERT_EQ(fallback.size(), 1u);
        EXPECT_EQ(fallback[0].name, u"1 sao");
        EXPECT_EQ(fallback[0].ip, "fallback.host");
        EXPECT_EQ(fallback[0].port, 1707);
    }
}

TEST(ServerList, FetchesOverHttp) {
    std::vector<Server> one = {{u"Một", "127.0.0.1", 1707}};
    testserver::HttpResponder http(200, ListBody(one));
    ServerListRequest request(http.Url() + "/api/admin/get-server");
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_TRUE(request.Succeeded());
    EXPECT_EQ(request.Body(), Signed(ListBody(one)));
    EXPECT_EQ(http.Paths(), std::vector<std::string>{"/api/admin/get-server"});
}

TEST(ServerList, FailedFetches) {
    testserver::HttpResponder notFound(404, {1, 2, 3});
    // One byte over the limit, the smallest body that must be refused.
    testserver::HttpResponder huge(200, std::vector<uint8_t>(ServerListRequest::MAX_BODY + 1, 0));
    int closedPort;
    {
        // The responder is destroyed at the end of this block, so its port is known but nobody
        // listens on it any more.
        testserver::HttpResponder gone;
        closedPort = gone.port();
    }
    const std::vector<std::pair<const char*, std::string>> table = {
        {"status 404", notFound.Url() + "/x"},
        {"body too large", huge.Url() + "/x"},
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/x"},
        {"not http", "file:///etc/passwd"},
    };
    for (const auto& [name, url] : table) {
        SCOPED_TRACE(name);
        ServerListRequest request(url);
        ASSERT_TRUE(PollUntilDone(request));
        EXPECT_FALSE(request.Succeeded());
        // The 404 reply did carry three bytes; a failed request does not hand them out.
        EXPECT_TRUE(request.Body().empty());
        EXPECT_FALSE(request.Error().empty());
    }
}

// The game polls once a tick: a list that a near server answers at once is read by the tick after
// the one that asked (or by that one), not one step of the transfer a tick.
TEST(ServerList, ANearAnswerIsReadByTheSecondPoll) {
    testserver::HttpResponder http(200, ListBody({{u"Một", "127.0.0.1", 1707}}));
    ServerListRequest request(http.Url() + "/api/admin/get-server");
    request.Poll();
    // A tick later, or as long as the near server takes to answer.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Waits without polling, so that whatever the first Poll left undone falls to the single Poll
    // below.
    while (http.Paths().empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The path may be recorded before the reply has gone out, so the answer gets a little more
    // time to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(request.Poll());
    EXPECT_TRUE(request.Succeeded());
}

TEST(ServerList, PollingNeverBlocks) {
    testserver::HttpResponder slow(200, {0});
    slow.SetDelay(-1);  // never answers
    ServerListRequest request(slow.Url() + "/x");
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(request.Poll());
    // The limit covers all twenty polls together, about 25 ms each, so a Poll that waited for the
    // silent server would exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

}  // namespace
