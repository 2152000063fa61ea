#pragma once
// A scripted game server on 127.0.0.1 for protocol tests. Written apart from the client's frame and
// mixing code: it keeps its own key and byte counters. Each accepted connection runs the next
// queued script (a connection without one only records); after its script it keeps recording
// the client's frames until the client closes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testserver {

// A listening TCP socket on 127.0.0.1 at a free port (stored in port). Throws on failure.
int ListenOnLoopback(int backlog, int& port);

struct Frame {
    int8_t command = 0;
    std::vector<int8_t> payload;
};

class Script {
public:
    // Reads the client's three unmixed bytes 128, 0, 0.
    Script& ExpectKeyRequest();
    // Sends the key reply (raw key bytes, before chaining) unmixed; mixing is on from then on.
    Script& SendKey(std::vector<int8_t> rawKey);
    // A key reply with a count and bytes exactly as given (for malformed replies).
    Script& SendKeyReply(std::vector<int8_t> payload);
    // Reads the client's next frame and checks its command.
    Script& Expect(int8_t command);
    Script& Send(int8_t command, std::vector<int8_t> payload = {});
    // A long frame (commands -127, -22); declaredLength overrides the length field when >= 0.
    Script& SendLong(int8_t command, std::vector<int8_t> payload, int declaredLength = -1);
    // The first `keep` bytes of a frame, then the connection closes.
    Script& SendCut(int8_t command, std::vector<int8_t> payload, size_t keep);
    // Bytes as they are, not mixed and not counted by the mixer.
    Script& SendRaw(std::vector<uint8_t> bytes);
    // Until the client closes: for each frame it sends, answers with `count` copies of a frame.
    Script& ServeBatches(int8_t command, std::vector<int8_t> payload, int count);
    // Until the client closes or the server stops: the same frame again and again, as fast as the
    // client takes them.
    Script& Flood(int8_t command, std::vector<int8_t> payload);
    Script& Delay(int millis);
    Script& Close();
    // Keeps the connection open and reads nothing more until the server stops.
    Script& Hold();

    struct Action {
        std::function<bool(class Connection&)> run;  // false ends the connection
    };
    std::vector<Action> actions;
};

class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int port() const { return port_; }
    // Script for the next connection to be accepted.
    void Push(Script script);

    // Frames the client sent (unmixed), over all connections, in arrival order.
    std::vector<Frame> Received() const;
    bool WaitForFrames(size_t count, int timeoutMs = 3000) const;
    // Waits until the given number of connections ended (client or script closed them).
    bool WaitForClosed(int connections, int timeoutMs = 3000) const;
    int Accepted() const { return accepted_.load(); }
    // Script mismatches ("expected command -124, got -125"); empty when all went as written.
    std::vector<std::string> Errors() const;

    // Used by the connection threads.
    void Record(Frame frame);
    void Fail(std::string error);
    bool Stopping() const { return stopping_.load(); }

private:
    void AcceptLoop();

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Script> scripts_;
    std::vector<Frame> received_;
    std::vector<std::string> errors_;
    int closed_ = 0;
    std::vector<std::thread> connectionThreads_;
    std::vector<int> connectionFds_;
};

// One accepted connection: raw socket I/O and the server's own mixing.
class Connection {
public:
    Connection(ScriptedServer& server, int fd) : server(server), fd(fd) {}
    bool ReadExact(uint8_t* target, size_t count);
    bool WriteAll(const std::vector<uint8_t>& bytes);
    bool ReadFrame(Frame& frame);
    std::vector<uint8_t> EncodeFrame(int8_t command, const std::vector<int8_t>& payload, int declaredLength, bool isLong);
    void SetKey(const std::vector<int8_t>& rawKey);

    ScriptedServer& server;
    int fd;
    bool keyed = false;

private:
    uint8_t MixOut(uint8_t b) { return b ^ key_[sent_++ % key_.size()]; }
    uint8_t MixIn(uint8_t b) { return b ^ key_[received_++ % key_.size()]; }
    std::vector<uint8_t> key_;
    uint64_t sent_ = 0;
    uint64_t received_ = 0;
};

// A listener whose accept queue is full, so that a further connect hangs without an answer.
class HangingListener {
public:
    HangingListener();
    ~HangingListener();
    int port() const { return port_; }

private:
    int listenFd_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

}  // namespace testserver
