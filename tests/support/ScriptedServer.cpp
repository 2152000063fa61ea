/*
 * Plays a scripted peer over loopback TCP. Script's builder methods only append closures; each
 * accepted connection gets a thread that runs them in order against its Connection until one
 * returns false. Connection does the blocking socket I/O and the XOR mixing, and hands frames and
 * mismatches to ScriptedServer, where one mutex guards them for the test thread. A script must be
 * pushed before its client is accepted, since the accept loop takes the front of the queue at that
 * moment.
 */
#include "ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace testserver {

int ListenOnLoopback(int backlog, int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, backlog) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen failed");
    }
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

namespace {

// The predicate runs with the mutex held, so it may read the guarded fields. It is tested before
// the first wait, so a condition already met returns at once.
template <typename Pred>
bool WaitUntil(std::mutex& m, std::condition_variable& cv, int timeoutMs, Pred pred) {
    std::unique_lock lock(m);
    return cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), pred);
}

}  // namespace

// ---- Script ----

Script& Script::ExpectKeyRequest() {
    actions.push_back({[](Connection& c) {
        uint8_t b[3];
        if (!c.ReadExact(b, 3)) return false;
        // Wrong bytes are reported but the script goes on; only a connection that ends before
        // three bytes stops it.
        if (b[0] != 128 || b[1] != 0 || b[2] != 0) c.server.Fail("bad key request");
        c.server.Record(Frame{static_cast<int8_t>(b[0]), {}});
        return true;
    }});
    return *this;
}

Script& Script::SendKey(std::vector<int8_t> rawKey) {
    std::vector<int8_t> payload{static_cast<int8_t>(rawKey.size())};
    payload.insert(payload.end(), rawKey.begin(), rawKey.end());
    actions.push_back({[payload, rawKey](Connection& c) {
        // The reply is encoded before SetKey so that it leaves unmixed. This same thread reads the
        // client's frames, so none can be read before the key is set.
        bool ok = c.WriteAll(c.EncodeFrame(-128, payload, -1, false));
        c.SetKey(rawKey);
        return ok;
    }});
    return *this;
}

Script& Script::SendKeyReply(std::vector<int8_t> payload) {
    actions.push_back({[payload](Connection& c) { return c.WriteAll(c.EncodeFrame(-128, payload, -1, false)); }});
    return *this;
}

Script& Script::Expect(int8_t command) {
    actions.push_back({[command](Connection& c) {
        Frame f;
        if (!c.ReadFrame(f)) {
            c.server.Fail("connection ended while expecting command " + std::to_string(command));
            return false;
        }
        // A wrong command is reported and still recorded, and the script goes on to its next
        // action.
        if (f.command != command)
            c.server.Fail("expected command " + std::to_string(command) + ", got " + std::to_string(f.command));
        c.server.Record(std::move(f));
        return true;
    }});
    return *this;
}

Script& Script::Send(int8_t command, std::vector<int8_t> payload) {
    actions.push_back({[command, payload](Connection& c) {
        return c.WriteAll(c.EncodeFrame(command, payload, -1, false));
    }});
    return *this;
}

Script& Script::SendLong(int8_t command, std::vector<int8_t> payload, int declaredLength) {
    actions.push_back({[command, payload, declaredLength](Connection& c) {
        return c.WriteAll(c.EncodeFrame(command, payload, declaredLength, true));
    }});
    return *this;
}

Script& Script::SendCut(int8_t command, std::vector<int8_t> payload, size_t keep) {
    actions.push_back({[command, payload, keep](Connection& c) {
        auto bytes = c.EncodeFrame(command, payload, -1, false);
        // A keep of 2 stops inside the three-byte header; a keep at or beyond the frame's size
        // sends it whole.
        if (keep < bytes.size()) bytes.resize(keep);
        c.WriteAll(bytes);
        return false;
    }});
    return *this;
}

Script& Script::SendRaw(std::vector<uint8_t> bytes) {
    actions.push_back({[bytes](Connection& c) { return c.WriteAll(bytes); }});
    return *this;
}

namespace {
// `count` copies of a frame, mixed one after another, for one write.
std::vector<uint8_t> Batch(Connection& c, int8_t command, const std::vector<int8_t>& payload, int count) {
    std::vector<uint8_t> batch;
    // Each EncodeFrame call moves the mixing counter on, so keyed copies can differ on the wire
    // and must be sent in the order they were encoded.
    for (int i = 0; i < count; ++i) {
        auto frame = c.EncodeFrame(command, payload, -1, false);
        batch.insert(batch.end(), frame.begin(), frame.end());
    }
    return batch;
}
}  // namespace

Script& Script::ServeBatches(int8_t command, std::vector<int8_t> payload, int count) {
    actions.push_back({[command, payload, count](Connection& c) {
        Frame request;
        // These requests are consumed without being recorded, so Received does not show them.
        while (!c.server.Stopping() && c.ReadFrame(request)) {
            if (!c.WriteAll(Batch(c, command, payload, count))) break;
        }
        return false;
    }});
    return *this;
}

Script& Script::Flood(int8_t command, std::vector<int8_t> payload) {
    actions.push_back({[command, payload](Connection& c) {
        constexpr int kFramesPerWrite = 64;
        // Nothing is read here. Once the socket buffers are full, send blocks until the client
        // reads or the destructor shuts the socket down.
        while (!c.server.Stopping()) {
            if (!c.WriteAll(Batch(c, command, payload, kFramesPerWrite))) break;
        }
        return false;
    }});
    return *this;
}

Script& Script::Delay(int millis) {
    actions.push_back({[millis](Connection&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
        return true;
    }});
    return *this;
}

Script& Script::Close() {
    actions.push_back({[](Connection&) { return false; }});
    return *this;
}

Script& Script::Hold() {
    actions.push_back({[](Connection& c) {
        while (!c.server.Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
    }});
    return *this;
}

// ---- Connection ----

bool Connection::ReadExact(uint8_t* target, size_t count) {
    size_t done = 0;
    while (done < count) {
        // TCP keeps no message bounds: a three-byte header may come as one byte and then two. A
        // result of 0 means the client closed, even in mid-frame.
        ssize_t n = ::recv(fd, target + done, count - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Connection::WriteAll(const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which by default ends the process.
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Connection::ReadFrame(Frame& frame) {
    uint8_t header[3];
    if (!ReadExact(header, 3)) return false;
    // The key position depends on how many bytes were unmixed before, so the header must be
    // unmixed before the payload.
    if (keyed)
        for (auto& b : header) b = MixIn(b);
    frame.command = static_cast<int8_t>(header[0]);
    // High byte first: 0x01 and 0x2C give 300.
    size_t length = (static_cast<size_t>(header[1]) << 8) | header[2];
    std::vector<uint8_t> payload(length);
    if (length > 0 && !ReadExact(payload.data(), length)) return false;
    frame.payload.clear();
    for (uint8_t b : payload) frame.payload.push_back(static_cast<int8_t>(keyed ? MixIn(b) : b));
    return true;
}

std::vector<uint8_t> Connection::EncodeFrame(int8_t command, const std::vector<int8_t>& payload, int declaredLength,
                                             bool isLong) {
    size_t length = declaredLength >= 0 ? static_cast<size_t>(declaredLength) : payload.size();
    std::vector<uint8_t> bytes{static_cast<uint8_t>(command)};
    if (isLong) {
        // Low byte first, each with its top bit flipped: length 300 becomes 0xAC, 0x81, 0x80
        // before any mixing.
        bytes.push_back(static_cast<uint8_t>((length & 0xFF) ^ 0x80));
        bytes.push_back(static_cast<uint8_t>(((length >> 8) & 0xFF) ^ 0x80));
        bytes.push_back(static_cast<uint8_t>(((length >> 16) & 0xFF) ^ 0x80));
    } else {
        bytes.push_back(static_cast<uint8_t>((length >> 8) & 0xFF));
        bytes.push_back(static_cast<uint8_t>(length & 0xFF));
    }
    for (int8_t b : payload) bytes.push_back(static_cast<uint8_t>(b));
    if (keyed)
        for (auto& b : bytes) b = MixOut(b);
    return bytes;
}

// Raw bytes 1, 2, 3 chain to the key 1, 3, 0. An empty key leaves keyed false, which keeps MixIn
// and MixOut from taking a remainder by zero. The byte counters are not reset here.
void Connection::SetKey(const std::vector<int8_t>& rawKey) {
    key_.clear();
    uint8_t running = 0;
    for (int8_t b : rawKey) {
        running ^= static_cast<uint8_t>(b);  // each key byte is the XOR of all raw bytes so far
        key_.push_back(running);
    }
    keyed = !key_.empty();
}

// ---- ScriptedServer ----

ScriptedServer::ScriptedServer() {
    listenFd_ = ListenOnLoopback(16, port_);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

// The order matters. The accept thread is joined first, so no connection is added afterwards.
// Shutdown then wakes threads blocked in recv or send, and they are joined without the mutex
// because each locks it as it ends. Descriptors are closed last, so their numbers cannot be reused
// while a thread still holds them.
ScriptedServer::~ScriptedServer() {
    stopping_.store(true);
    ::shutdown(listenFd_, SHUT_RDWR);
    acceptThread_.join();
    {
        std::lock_guard lock(mutex_);
        for (int fd : connectionFds_) ::shutdown(fd, SHUT_RDWR);
    }
    for (auto& t : connectionThreads_) t.join();
    for (int fd : connectionFds_) ::close(fd);
    ::close(listenFd_);
}

void ScriptedServer::AcceptLoop() {
    while (!stopping_.load()) {
        pollfd pfd{listenFd_, POLLIN, 0};
        // The 20 ms limit lets the loop check the stop flag even when no client comes.
        if (::poll(&pfd, 1, 20) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        Script script;
        std::lock_guard lock(mutex_);
        if (!scripts_.empty()) {
            script = std::move(scripts_.front());
            scripts_.erase(scripts_.begin());
        }
        accepted_.fetch_add(1);
        connectionFds_.push_back(fd);
        connectionThreads_.emplace_back([this, fd, script = std::move(script)] {
            Connection c(*this, fd);
            bool open = true;
            for (const auto& action : script.actions) {
                // An action that returns false also clears open, which skips the recording loop
                // below and goes straight to the shutdown.
                if (!(open = action.run(c))) break;
            }
            Frame f;
            while (open && !stopping_.load() && c.ReadFrame(f)) Record(f);
            ::shutdown(fd, SHUT_RDWR);
            // Counted after the shutdown, so WaitForClosed returns only once the connection has
            // really ended.
            std::lock_guard guard(mutex_);
            ++closed_;
            changed_.notify_all();
        });
    }
}

void ScriptedServer::Push(Script script) {
    std::lock_guard lock(mutex_);
    scripts_.push_back(std::move(script));
}

void ScriptedServer::Record(Frame frame) {
    std::lock_guard lock(mutex_);
    received_.push_back(std::move(frame));
    changed_.notify_all();
}

void ScriptedServer::Fail(std::string error) {
    std::lock_guard lock(mutex_);
    errors_.push_back(std::move(error));
}

std::vector<Frame> ScriptedServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> ScriptedServer::Errors() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

bool ScriptedServer::WaitForFrames(size_t count, int timeoutMs) const {
    // Counts the frames of all connections since the server started, as none are ever removed.
    return WaitUntil(mutex_, changed_, timeoutMs, [&] { return received_.size() >= count; });
}

bool ScriptedServer::WaitForClosed(int connections, int timeoutMs) const {
    return WaitUntil(mutex_, changed_, timeoutMs, [&] { return closed_ >= connections; });
}

// ---- HangingListener ----

HangingListener::HangingListener() {
    listenFd_ = ListenOnLoopback(0, port_);
    // Fill the accept queue; nothing is ever accepted, so later SYNs go unanswered.
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so connect returns at once and the constructor cannot hang on its own
        // fillers when the queue is full.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port_));
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        fillers_.push_back(fd);
    }
    // Gives the kernel a moment to settle the filler connections before a test makes its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

HangingListener::~HangingListener() {
    for (int fd : fillers_) ::close(fd);
    ::close(listenFd_);
}

}  // namespace testserver
