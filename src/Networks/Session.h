#pragma once
// The one TCP connection to the game server. A connect thread opens it and starts a sender, a
// collector and a second collector. The first exchange fetches the session key; from then on
// every byte is mixed with it. Received messages go to the main queue (handed to the dispatcher
// on the main thread by Update) or, for data tables and icons, to a second queue that the second
// collector dispatches itself.
//
// Thread contract:
// - The four lists are guarded by one session lock, never held while the dispatcher runs or
//   another lock is taken. The sender and the second collector wait on a condition of that lock
//   (work queued, the key arrived, the connection ended); the collector blocks on its reads.
// - The main thread never waits for a connection's threads: Connect and Close end the old
//   connection (its socket is shut, its threads woken) and go on. Each thread looks at the end of
//   its connection before every message, so the second collector finishes at most the table it is
//   replacing and saving, on its own thread. Nothing a thread of an ended connection receives or
//   queues is kept. The second collectors of two connections take turns, one message at a time.
// - Finish (quit and teardown only) waits for every thread; the destructor calls it. Called on one
//   of the session's own threads (from the dispatcher), it waits for the others, and whoever
//   releases the session waits for that one. What a thread touches once the dispatcher has
//   returned (its link, the running count, the turn) is shared state that outlives the session,
//   so even a session released on one of its own threads leaves that thread nothing freed.
// - The receive queues are bounded (GameSettings::ReceiveQueueBytes): a server that sends faster
//   than the client handles ends its connection, and what it had queued is dropped.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GraphicCustoms/IconRequester.h"

class IconStore;
class Message;
class MessageHandler;

class Session : public IconRequester {
public:
    explicit Session(std::shared_ptr<MessageHandler> controller);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Main thread. Ignored while connected or connecting.
    void Connect(const std::string& host, int port);
    // Any thread: queues a request; it leaves once the key is known.
    void SendMessage(std::shared_ptr<Message> message);
    // Main thread: hands the main queue to the dispatcher unless isStopReadMessage.
    void Update();
    // Main thread: drops the connection (also a connect under way), the main and send queues and
    // the icon requests; the second queue stays. Returns at once: the old threads end by themselves.
    void Close();
    // Quit and teardown: Close, then waits until every thread of the session has ended.
    void Finish();

    bool IsConnected() const { return isConnected.load(); }
    // Whether a TCP client exists, and whether it is still open.
    bool HasSocket() const;
    bool SocketConnected() const;
    // Asks the second collector to serve an icon; false when the id is already waiting.
    bool AddIconRequest(int iconId) override;
    void SetIconStore(std::shared_ptr<IconStore> store);

    // Snapshots of the queues (tests and diagnostics).
    std::vector<std::shared_ptr<Message>> PendingSends() const;
    size_t MainQueueSize() const;
    size_t SecondQueueSize() const;
    size_t IconRequestCount() const;
    // Whether the calling thread is one of a connection that has ended (false on any other thread).
    static bool ServesEndedConnection();

    // While set, the main queue is held back (data-table and icon messages go on): a handler sets
    // it while the map changes, the game screen and the end of a session clear it.
    static std::atomic<bool> isStopReadMessage;
    // Number of the session's threads still running.
    int RunningThreads() const { return shared_->running.load(); }

    // TCP connected (set once the connect has succeeded, cleared by clean-up).
    std::atomic<bool> isConnected{false};
    // A connect is under way (set by Connect itself, so only one connect thread ever runs).
    std::atomic<bool> isConnecting{false};
    // The key has arrived; mixing is on in both directions.
    std::atomic<bool> isGetKeyComplete{false};
    std::atomic<int64_t> timeConnect{0};
    std::string host;
    int port = 0;
    // Reads what the session receives (the dispatcher).
    std::shared_ptr<MessageHandler> controller;

    static constexpr int CONNECT_TIMEOUT_MS = 15000;
    // Test seam: when set, each host look-up calls it (on the look-up's own thread) before
    // resolving. A look-up takes its own copy as it starts; setting it is safe from any thread.
    static void SetBeforeLookupForTests(std::function<void(const std::string& host)> hook);

private:
    struct Link;
    // What the session's threads share with it and keep for as long as any of them runs.
    struct Shared {
        std::atomic<int> running{0};  // the session's threads still running
        // The second collectors' turn: held while one dispatches or serves, taken before any other lock.
        std::mutex secondTurn;
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;  // set as the thread's last act
    };

    void SenderMessage(std::shared_ptr<Link> link);
    void CollectorMessage(std::shared_ptr<Link> link);
    void CollectorMessage2(std::shared_ptr<Link> link, std::shared_ptr<Shared> shared);
    void ServeIcon(int iconId);
    // Tears the given connection down once; a stale link (already replaced) is only shut.
    void CleanNetwork(const std::shared_ptr<Link>& link);
    // Caller holds linkMutex_.
    void StartThread(std::function<void()> body);
    // Joins the threads that have finished; never waits for one still running.
    void ReapFinished();
    // Wakes the waiting threads after a change made outside the session lock.
    void Wake();
    bool HasSecondWork() const;  // caller holds lock_

    mutable std::mutex lock_;  // the session lock: the four lists
    std::condition_variable work_;  // with lock_: something to send or to serve, or an end
    std::deque<std::shared_ptr<Message>> recieveMessages;
    std::deque<std::shared_ptr<Message>> sendMessages;
    std::deque<std::shared_ptr<Message>> recieveMessages2;
    // What the two receive queues hold (payloads and a share for each message); a connection
    // whose server fills them past its limit is closed instead of growing the client without end.
    size_t mainQueueBytes_ = 0;
    size_t secondQueueBytes_ = 0;
    std::deque<int> iconRequest;
    std::shared_ptr<IconStore> iconStore_;
    const std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();

    mutable std::mutex linkMutex_;  // the current link and the thread handles; taken alone
    std::shared_ptr<Link> link_;
    std::vector<Worker> threads_;
};
