#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <malloc.h>
#include <sys/resource.h>

#include <thread>
#include <vector>

#include "Controllers/Controller.h"
#include "IOs/Rms.h"
#include "GraphicCustoms/IconStore.h"
#include "Networks/Message.h"
#include "Networks/MessageFrame.h"
#include "Networks/Session.h"
#include "ScriptedServer.h"
#include "TestEnv.h"
#include "Eventually.h"

namespace {

using testserver::Frame;
using testserver::Script;
using testserver::ScriptedServer;

// Records every dispatched message and the thread it came on.
class RecordingController : public Controller {
public:
    RecordingController() : Controller(nullptr) {}
    void OnMessage(const std::shared_ptr<Message>& msg) override {
        std::lock_guard lock(mutex);
        seen.push_back({msg->id, msg->dis->buffer, std::this_thread::get_id()});
        changed.notify_all();
    }
    struct Seen {
        int8_t id;
        std::vector<int8_t> payload;
        std::thread::id thread;
    };
    std::vector<Seen> Snapshot() {
        std::lock_guard lock(mutex);
        return seen;
    }
    bool WaitFor(size_t n, int timeoutMs = 3000) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return seen.size() >= n; });
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Seen> seen;
};

std::shared_ptr<Message> Request(int command, std::vector<int8_t> payload = {}) {
    auto m = std::make_shared<Message>(command);
    m->dos->write(payload);
    return m;
}

const std::vector<int8_t> kKey = {5, 0x5A, -3, 17, 99};

// The bytes the process holds from the allocator: the sanitizers' count where they run, else the
// C library's.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
size_t AllocatedBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Controller::isStopReadMessage = false;
        controller = std::make_shared<RecordingController>();
        session = std::make_unique<Session>(controller);
    }
    void TearDown() override {
        session.reset();
        Controller::isStopReadMessage = false;
    }
    // Runs the session's main-thread hand-off until n messages were dispatched.
    bool PumpUntil(size_t n) {
        return Eventually([&] {
            session->Update();
            return controller->Snapshot().size() >= n;
        });
    }
    bool Ended() {
        return Eventually([&] { return !session->IsConnected() && session->RunningThreads() <= 0; });
    }
    // A session whose controller (built from a reference to the session) reaches it.
    template <class C>
    std::shared_ptr<C> SessionReachedBy() {
        auto reaching = std::make_shared<C>(self);
        session = std::make_unique<Session>(reaching);
        self = session.get();
        return reaching;
    }

    ScriptedServer server;
    std::shared_ptr<RecordingController> controller;
    std::unique_ptr<Session> session;
    Session* self = nullptr;
};

TEST_F(SessionTest, KeyExchangeThenQueuedRequestsInOrder) {
    server.Push(Script().ExpectKeyRequest().Delay(100).SendKey(kKey).Expect(-124).Expect(-113).Expect(-100));
    // Queued before the connection even exists: they wait for the key.
    session->SendMessage(Request(-124, {1, 2, 3}));
    session->SendMessage(Request(-113));
    session->Connect("127.0.0.1", server.port());
    EXPECT_TRUE(session->isConnecting.load());
    ASSERT_TRUE(server.WaitForFrames(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(server.Received().size(), 1u);  // nothing but the key request before the key
    session->SendMessage(Request(-100, std::vector<int8_t>(300, 9)));
    ASSERT_TRUE(server.WaitForFrames(4));
    auto frames = server.Received();
    EXPECT_EQ(frames[0].command, -128);
    EXPECT_EQ(frames[1].command, -124);
    EXPECT_EQ(frames[1].payload, (std::vector<int8_t>{1, 2, 3}));
    EXPECT_EQ(frames[2].command, -113);
    EXPECT_TRUE(frames[2].payload.empty());
    EXPECT_EQ(frames[3].payload, std::vector<int8_t>(300, 9));
    EXPECT_TRUE(server.Errors().empty());
    EXPECT_TRUE(session->isGetKeyComplete.load());
    EXPECT_TRUE(session->IsConnected());
    EXPECT_TRUE(session->SocketConnected());
}

TEST_F(SessionTest, ReceivedMessagesAreSortedIntoTheTwoQueues) {
    std::vector<int8_t> bigIcon(70000);
    for (size_t i = 0; i < bigIcon.size(); ++i) bigIcon[i] = static_cast<int8_t>(i);
    server.Push(Script()
                    .ExpectKeyRequest()
                    .SendKey(kKey)
                    .Send(-109, {1, 2})
                    .SendLong(-127, {0, 7, 8})
                    .Send(-125, {4})
                    .SendLong(-22, bigIcon)
                    .Send(-50, {})
                    .Hold());
    Controller::isStopReadMessage = true;  // the main queue waits, the second does not
    session->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(controller->WaitFor(2));
    ASSERT_TRUE(Eventually([&] { return session->MainQueueSize() == 3; }));
    session->Update();
    EXPECT_EQ(session->MainQueueSize(), 3u);
    auto second = controller->Snapshot();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].id, -125);
    EXPECT_EQ(second[0].payload, std::vector<int8_t>{4});
    EXPECT_EQ(second[1].id, -22);
    EXPECT_EQ(second[1].payload, bigIcon);
    EXPECT_NE(second[0].thread, std::this_thread::get_id());

    Controller::isStopReadMessage = false;
    ASSERT_TRUE(PumpUntil(5));
    auto all = controller->Snapshot();
    EXPECT_EQ(all[2].id, -109);
    EXPECT_EQ(all[2].payload, (std::vector<int8_t>{1, 2}));
    EXPECT_EQ(all[2].thread, std::this_thread::get_id());
    EXPECT_EQ(all[3].id, -127);
    EXPECT_EQ(all[3].payload, (std::vector<int8_t>{0, 7, 8}));
    EXPECT_EQ(all[4].id, -50);
}

// Peers that break the protocol: each ends the session cleanly, with every thread gone.
TEST_F(SessionTest, BrokenPeersEndTheSession) {
    struct Case {
        const char* name;
        Script script;
    };
    std::vector<Case> cases;
    cases.push_back({"closes mid-frame", Script().ExpectKeyRequest().SendKey(kKey).SendCut(-109, {1, 2, 3, 4}, 5)});
    cases.push_back({"closes after the key request", Script().ExpectKeyRequest().Close()});
    cases.push_back({"key reply without key bytes", Script().ExpectKeyRequest().SendKeyReply({0}).Hold()});
    cases.push_back({"key reply shorter than its count", Script().ExpectKeyRequest().SendKeyReply({4, 1}).Hold()});
    cases.push_back({"long frame before the key", Script().ExpectKeyRequest().SendLong(-22, {1, 2}).Hold()});
    cases.push_back({"long frame too large",
                     Script().ExpectKeyRequest().SendKey(kKey).SendLong(-22, {}, 8 * 1024 * 1024).Hold()});
    cases.push_back({"garbage then close", Script().ExpectKeyRequest().SendRaw({1, 0xFF, 0xFF, 3}).Close()});
    int connections = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Push(std::move(c.script));
        session->Connect("127.0.0.1", server.port());
        ASSERT_TRUE(Eventually([&] { return server.Accepted() > connections; }));
        ++connections;
        EXPECT_TRUE(Ended());
        EXPECT_FALSE(session->HasSocket());
        EXPECT_TRUE(controller->Snapshot().empty());
        session->Close();
    }
}

TEST_F(SessionTest, LostConnectionKeepsQueuedRequestsForTheNextOne) {
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Close());
    server.Push(Script().ExpectKeyRequest().SendKey({9}).Expect(-86));
    session->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(Ended());
    session->SendMessage(Request(-86, {1, 2}));
    session->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(server.WaitForFrames(3));
    EXPECT_EQ(server.Received()[2].command, -86);
    EXPECT_EQ(server.Received()[2].payload, (std::vector<int8_t>{1, 2}));
}

TEST_F(SessionTest, OversizePayloadIsRefusedNotWrapped) {
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Expect(-113));
    session->SendMessage(Request(-112, std::vector<int8_t>(65536, 1)));
    session->SendMessage(Request(-113));
    session->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(server.WaitForFrames(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    auto frames = server.Received();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].command, -113);
    EXPECT_TRUE(server.Errors().empty());
    EXPECT_TRUE(session->IsConnected());
}

// Holds the second collector inside its first data-table message until released, so that the
// messages behind it wait in the second queue.
class HoldingController : public RecordingController {
public:
    void OnMessage(const std::shared_ptr<Message>& msg) override {
        RecordingController::OnMessage(msg);
        if (msg->id != -125) return;
        std::unique_lock guard(holdMutex);
        held = true;
        holdChanged.notify_all();
        holdChanged.wait(guard, [&] { return released; });
    }
    bool WaitUntilHeld() {
        std::unique_lock guard(holdMutex);
        return holdChanged.wait_for(guard, std::chrono::seconds(3), [&] { return held; });
    }
    void Release() {
        std::lock_guard guard(holdMutex);
        released = true;
        holdChanged.notify_all();
    }
    std::mutex holdMutex;
    std::condition_variable holdChanged;
    bool held = false, released = false;
};

TEST_F(SessionTest, CloseEmptiesAllButTheSecondQueue) {
    auto holding = std::make_shared<HoldingController>();
    session = std::make_unique<Session>(holding);
    // No key arrives, so the request waits in the send queue; the peer's plain frames still come in.
    server.Push(Script().ExpectKeyRequest().Send(-109, {1}).Send(-125, {1}).Send(-125, {2}).Send(-50, {}));
    Controller::isStopReadMessage = true;  // the main queue waits
    session->SendMessage(Request(-113));
    session->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(holding->WaitUntilHeld());
    ASSERT_TRUE(Eventually([&] { return session->MainQueueSize() == 2 && session->SecondQueueSize() == 1; }));
    EXPECT_TRUE(session->AddIconRequest(5));
    EXPECT_FALSE(session->AddIconRequest(5));
    ASSERT_EQ(session->PendingSends().size(), 1u);
    ASSERT_EQ(session->IconRequestCount(), 1u);

    // The held message lets go shortly after Close began.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holding->Release();
    });
    session->Close();
    releaser.join();
    EXPECT_FALSE(session->IsConnected());
    EXPECT_FALSE(session->isConnecting.load());
    EXPECT_TRUE(Eventually([&] { return session->RunningThreads() == 0; }, 1000));
    EXPECT_EQ(session->MainQueueSize(), 0u);
    EXPECT_TRUE(session->PendingSends().empty());
    EXPECT_EQ(session->IconRequestCount(), 0u);
    // The second queue's message is kept: still queued, or handed to the dispatcher.
    size_t secondSeen = 0;
    for (const auto& seen : holding->Snapshot())
        if (seen.id == -125) ++secondSeen;
    EXPECT_EQ(secondSeen + session->SecondQueueSize(), 2u);
    for (const auto& seen : holding->Snapshot()) EXPECT_NE(seen.id, -109) << "the main queue was never handed over";
    EXPECT_TRUE(server.WaitForClosed(1));
}

TEST_F(SessionTest, RefusedConnectEndsTheAttempt) {
    int port;
    {
        ScriptedServer gone;
        port = gone.port();
    }
    session->SendMessage(Request(-113));
    session->Connect("127.0.0.1", port);
    EXPECT_TRUE(Eventually([&] { return !session->isConnecting.load() && session->RunningThreads() == 0; }));
    EXPECT_FALSE(session->IsConnected());
    EXPECT_TRUE(session->PendingSends().empty());  // a failed set-up closes the session
}

TEST_F(SessionTest, HangingConnectIsNotConnectedAndCloseAbandonsIt) {
    testserver::HangingListener hanging;
    session->Connect("127.0.0.1", hanging.port());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(session->isConnecting.load());
    EXPECT_FALSE(session->IsConnected());
    session->Connect("127.0.0.1", server.port());  // ignored while connecting
    auto start = std::chrono::steady_clock::now();
    session->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(Eventually([&] { return session->RunningThreads() == 0; }, 1000));
    EXPECT_EQ(server.Accepted(), 0);
}

TEST_F(SessionTest, ASlowHostLookUpNeverHoldsUpClose) {
    // The look-up's own thread outlives the session; it is let go once Close has returned.
    auto release = std::make_shared<std::atomic<bool>>(false);
    Session::SetBeforeLookupForTests([release](const std::string&) {
        for (int i = 0; i < 500 && !release->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    session->Connect("slow-name-server.invalid", 1707);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(session->isConnecting.load());
    auto start = std::chrono::steady_clock::now();
    session->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(Eventually([&] { return session->RunningThreads() == 0; }, 1000));
    EXPECT_FALSE(session->IsConnected());
    Session::SetBeforeLookupForTests(nullptr);
    release->store(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// The look-up seam is changed while each connect's thread starts its look-up: every look-up
// runs one whole seam, the one set before it started or the one after, never a half-written one.
TEST_F(SessionTest, TheLookUpSeamChangesSafelyWhileLookUpsStart) {
    int port;
    {
        ScriptedServer gone;
        port = gone.port();
    }
    auto before = std::make_shared<std::atomic<int>>(0);
    auto after = std::make_shared<std::atomic<int>>(0);
    constexpr int kConnects = 20;
    for (int i = 0; i < kConnects; ++i) {
        Session::SetBeforeLookupForTests([before](const std::string&) { ++*before; });
        session->Connect("127.0.0.1", port);
        Session::SetBeforeLookupForTests([after](const std::string&) { ++*after; });
        ASSERT_TRUE(Eventually([&] { return !session->isConnecting.load() && session->RunningThreads() == 0; }));
    }
    Session::SetBeforeLookupForTests(nullptr);
    EXPECT_EQ(before->load() + after->load(), kConnects);
}

// A data-table handler that takes its time (as a replacement with its save does): the first
// table message holds the second collector until the test lets it go, then asks the server for
// something, as a handler that requests stale tables does.
class SlowTableController : public RecordingController {
public:
    explicit SlowTableController(Session*& session) : session_(session) {}
    void OnMessage(const std::shared_ptr<Message>& msg) override {
        if (msg->id == -125 && !msg->dis->buffer.empty() && msg->dis->buffer[0] == 1) {
            std::unique_lock lock(gate);
            inside = true;
            gateChanged.notify_all();
            gateChanged.wait(lock, [&] { return released; });
            lock.unlock();
            session_->SendMessage(Request(-99));
        }
        RecordingController::OnMessage(msg);
    }
    bool WaitInside() {
        std::unique_lock lock(gate);
        return gateChanged.wait_for(lock, std::chrono::seconds(3), [&] { return inside; });
    }
    void Release() {
        std::lock_guard lock(gate);
        released = true;
        gateChanged.notify_all();
    }
    std::mutex gate;
    std::condition_variable gateChanged;
    bool inside = false;
    bool released = false;

private:
    Session*& session_;
};

// Logging out or changing server while a table is being replaced: neither Close nor the next
// Connect waits for it, the next connection works meanwhile, the ended connection's thread
// finishes only that table, the rest of the second queue follows in order, and what the old
// handler asks for afterwards is not sent on the new connection.
TEST_F(SessionTest, CloseAndConnectNeverWaitForATableBeingReplaced) {
    auto slow = SessionReachedBy<SlowTableController>();
    // Lets the handler go at the latest after 3 s, so that a session that waits cannot hang the test.
    std::thread watchdog([&] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        slow->Release();
    });
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Send(-125, {1}).Send(-125, {2}).Hold());
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Expect(-113).Hold());
    session->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(slow->WaitInside());
    ASSERT_TRUE(Eventually([&] { return session->SecondQueueSize() == 1; }));

    auto start = std::chrono::steady_clock::now();
    session->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(session->IsConnected());
    start = std::chrono::steady_clock::now();
    session->Connect("127.0.0.1", server.port());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    session->SendMessage(Request(-113));
    EXPECT_TRUE(server.WaitForFrames(3, 2000));  // the key request, then -113 on the new connection
    {
        std::lock_guard lock(slow->gate);
        EXPECT_FALSE(slow->released);  // all of that while the table was still being replaced
    }

    slow->Release();
    ASSERT_TRUE(slow->WaitFor(2));
    auto seen = slow->Snapshot();
    EXPECT_EQ(seen[0].payload, std::vector<int8_t>{1});
    EXPECT_EQ(seen[1].payload, std::vector<int8_t>{2});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (const auto& frame : server.Received()) EXPECT_NE(frame.command, -99);
    for (const auto& pending : session->PendingSends()) EXPECT_NE(pending->id, -99);
    watchdog.join();
}

// A table handler that ends the whole session from the second collector (as a quit from inside
// the dispatcher does), then takes a while to return.
class FinishingController : public RecordingController {
public:
    explicit FinishingController(Session*& session) : session_(session) {}
    void OnMessage(const std::shared_ptr<Message>& msg) override {
        RecordingController::OnMessage(msg);
        if (msg->id != -125) return;
        session_->Finish();
        finished = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        returned = true;
    }
    std::atomic<bool> finished{false};
    std::atomic<bool> returned{false};

private:
    Session*& session_;
};

// The session is released on the main thread while that handler is still returning: its thread
// is waited for, or touches nothing of the session once it returns, so nothing is written into
// a session that is gone.
TEST_F(SessionTest, ASessionFinishedOnItsOwnThreadIsReleasedSafely) {
    auto finishing = SessionReachedBy<FinishingController>();
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Send(-125, {1}).Hold());
    session->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(Eventually([&] { return finishing->finished.load(); }));
    EXPECT_FALSE(session->IsConnected());
    session.reset();
    ASSERT_TRUE(Eventually([&] { return finishing->returned.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the thread's last steps
    EXPECT_EQ(finishing->Snapshot().size(), 1u);
}

// The sender and the second collector of a connected, idle session wait on a condition; they
// do not wake every millisecond to look at their queues.
TEST_F(SessionTest, AnIdleSessionWaitsInsteadOfPolling) {
    // The server waits in a read for the second request, so that it does not wake either.
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Expect(-113).Expect(-112).Hold());
    session->Connect("127.0.0.1", server.port());
    session->SendMessage(Request(-113));
    ASSERT_TRUE(server.WaitForFrames(2));
    auto switches = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);  // every thread of the process, the test server's too
        return usage.ru_nvcsw;
    };
    const long before = switches();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long woken = switches() - before;
    // Polling every millisecond would take about 1000 wake-ups here (two threads); the test
    // server's accept loop takes about 25.
    EXPECT_LT(woken, 300);
    EXPECT_TRUE(session->IsConnected());
    // Still awake to work: a request queued now goes out at once.
    session->SendMessage(Request(-112));
    EXPECT_TRUE(server.WaitForFrames(3, 1000));
}

// Serves icons from the record store, or asks the server for them.
class FakeIcons : public IconStore {
public:
    int VersionImage() override {
        if (onServe) onServe();
        return 3;
    }
    bool AddIconData(int id, std::vector<int8_t> bytes) override {
        std::lock_guard lock(mutex);
        if (datas.count(id)) return false;
        datas[id] = std::move(bytes);
        return true;
    }
    std::mutex mutex;
    std::map<int, std::vector<int8_t>> datas;
    std::function<void()> onServe;  // runs while an id is being served
};

TEST_F(SessionTest, IconServiceUsesTheCacheOrAsksTheServer) {
    testenv::TempDir dir;
    Rms::persistentDataPath = dir.path();
    Rms::SaveIcon(3, 7, std::vector<int8_t>{1, 2, 3});
    auto icons = std::make_shared<FakeIcons>();
    session->SetIconStore(icons);
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Expect(-22).Expect(-22));
    session->Connect("127.0.0.1", server.port());
    session->AddIconRequest(7);   // cached
    session->AddIconRequest(8);   // not cached: asked for
    ASSERT_TRUE(server.WaitForFrames(2));
    session->AddIconRequest(7);   // already present: asked for again
    ASSERT_TRUE(server.WaitForFrames(3));
    auto frames = server.Received();
    EXPECT_EQ(frames[1].payload, (std::vector<int8_t>{0, 8}));
    EXPECT_EQ(frames[2].payload, (std::vector<int8_t>{0, 7}));
    session->Finish();  // no thread reads the record store or the icons any more
    EXPECT_EQ(icons->datas[7], (std::vector<int8_t>{1, 2, 3}));
    EXPECT_EQ(icons->datas.count(8), 0u);
    Rms::persistentDataPath.clear();
}

// An id being served is still waiting: asking for it again meanwhile adds nothing, and the
// server is asked for it once.
TEST_F(SessionTest, IconBeingServedIsNotQueuedTwice) {
    testenv::TempDir dir;
    Rms::persistentDataPath = dir.path();
    auto icons = std::make_shared<FakeIcons>();
    std::atomic<int> addedAgain{-1};
    icons->onServe = [&] {
        if (addedAgain.load() == -1) addedAgain = session->AddIconRequest(8) ? 1 : 0;
    };
    session->SetIconStore(icons);
    server.Push(Script().ExpectKeyRequest().SendKey(kKey).Expect(-22));
    session->Connect("127.0.0.1", server.port());
    session->AddIconRequest(8);
    ASSERT_TRUE(server.WaitForFrames(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(addedAgain.load(), 0);
    EXPECT_EQ(server.Received().size(), 2u);
    EXPECT_EQ(session->IconRequestCount(), 0u);
    session->Close();
    Rms::persistentDataPath.clear();
}

// A frame announced at the largest length and sent slowly: the client holds the bytes that came,
// not what the length announced.
TEST_F(SessionTest, ALongFrameGrowsAsItsBytesCome) {
    server.Push(Script()
                    .ExpectKeyRequest()
                    .SendKey(kKey)
                    .Send(-109, {1})
                    .SendLong(-22, std::vector<int8_t>(1000, 7), MessageFrame::MAX_LONG_PAYLOAD)
                    .Hold());
    Controller::isStopReadMessage = true;
    const size_t before = AllocatedBytes();
    session->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(Eventually([&] { return session->MainQueueSize() == 1; }));
    // The long frame's first bytes follow the short one at once; the collector then waits for more.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const size_t during = AllocatedBytes();
    EXPECT_LT(during > before ? during - before : 0, size_t{1024 * 1024});
    EXPECT_TRUE(session->IsConnected());
    EXPECT_EQ(session->SecondQueueSize(), 0u);
}

// A server that sends faster than the client handles ends its session once the waiting messages
// pass the limit, and what it had queued is dropped; a burst within the limit waits whole.
TEST_F(SessionTest, AServerFloodingTheReceiveQueueEndsItsSession) {
    constexpr size_t kLimit = 200000;
    setenv("GAME_RECEIVE_QUEUE_BYTES", std::to_string(kLimit).c_str(), 1);
    const std::vector<int8_t> payload(1000, 3);
    Script burst = Script().ExpectKeyRequest().SendKey(kKey);
    for (int i = 0; i < 100; ++i) burst.Send(-109, payload);
    burst.Hold();
    struct Case {
        const char* what;
        Script script;
        bool ends;
        size_t queued;
    };
    std::vector<Case> cases;
    cases.push_back({"a burst within the limit", std::move(burst), false, 100});
    cases.push_back({"a flood", Script().ExpectKeyRequest().SendKey(kKey).Flood(-109, payload), true, 0});
    Controller::isStopReadMessage = true;  // the main thread handles nothing meanwhile
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.Push(std::move(c.script));
        testing::internal::CaptureStderr();
        session->Connect("127.0.0.1", server.port());
        size_t mostQueued = 0;
        const bool settled = Eventually([&] {
            mostQueued = std::max(mostQueued, session->MainQueueSize());
            return c.ends ? !session->IsConnected() && session->RunningThreads() == 0
                          : session->MainQueueSize() == c.queued;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(settled);
        EXPECT_EQ(session->IsConnected(), !c.ends);
        EXPECT_EQ(session->MainQueueSize(), c.queued);
        EXPECT_LE(mostQueued * payload.size(), kLimit) << "the queue stays within its limit";
        EXPECT_EQ(log.find("faster than the client handles") != std::string::npos, c.ends) << log;
        session->Close();
    }
    unsetenv("GAME_RECEIVE_QUEUE_BYTES");
}

}  // namespace
