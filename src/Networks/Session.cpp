#include "Networks/Session.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

// ThreadSanitizer does not model Asio's internal fences; its build warning about them is noise.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wtsan"
#include <asio.hpp>
#pragma GCC diagnostic pop
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <stdexcept>

#include "Commons/GameSettings.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "IOs/Rms.h"
#include "Networks/FrameReader.h"
#include "GraphicCustoms/IconStore.h"
#include "Networks/Message.h"
#include "Networks/MessageFrame.h"
#include "Networks/MessageHandler.h"
#include "Networks/SessionKey.h"

namespace {

constexpr int kPollSliceMs = 50;

// What one waiting message holds: its payload and, roughly, the objects around it, so that a
// flood of empty frames is bounded too.
constexpr size_t kMessageOverhead = 256;
size_t QueuedCost(const Message& message) { return message.dis->buffer.size() + kMessageOverhead; }
void Release(size_t& queued, size_t cost) { queued -= std::min(queued, cost); }

// The cancellation flag of the connection the calling thread serves (null on threads that are
// not a connection's), so that what such a thread queues after its connection ended is dropped.
thread_local const std::atomic<bool>* tConnectionEnded = nullptr;

// Counts a session thread as running for as long as it lives, and marks it finished last. It owns
// a share of what it writes, so it never writes into a session that is gone.
class RunningMark {
public:
    RunningMark(std::shared_ptr<std::atomic<int>> counter, std::shared_ptr<std::atomic<bool>> finished)
        : counter_(std::move(counter)), finished_(std::move(finished)) {}
    ~RunningMark() {
        counter_->fetch_sub(1);
        finished_->store(true);
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    std::shared_ptr<std::atomic<int>> counter_;
    std::shared_ptr<std::atomic<bool>> finished_;
};

// The host look-ups' test seam, behind its own lock.
struct LookupSeam {
    std::mutex mutex;
    std::function<void(const std::string&)> hook;
};

LookupSeam& TheLookupSeam() {
    static LookupSeam seam;
    return seam;
}

// One look-up's result, shared by the thread that waits for it and the look-up's own thread.
struct Lookup {
    struct Address {
        sockaddr_storage address{};
        socklen_t length = 0;
    };
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int code = 0;         // getaddrinfo's answer (0: found)
    int systemError = 0;  // errno, for EAI_SYSTEM
    std::vector<Address> addresses;
};

// The look-up thread's whole work: the seam's copy, the system's resolver, and its own result. It
// touches nothing else, so that it may outlive the session and the process's teardown.
void LookUp(const std::shared_ptr<Lookup>& lookup, const std::string& host, const std::string& service,
            const std::function<void(const std::string&)>& hook) {
    if (hook) hook(host);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    const int code = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    const int systemError = errno;
    std::vector<Lookup::Address> addresses;
    for (const addrinfo* at = found; at; at = at->ai_next) {
        if ((at->ai_family != AF_INET && at->ai_family != AF_INET6) || at->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        Lookup::Address address;
        std::memcpy(&address.address, at->ai_addr, at->ai_addrlen);
        address.length = at->ai_addrlen;
        addresses.push_back(address);
    }
    if (found) ::freeaddrinfo(found);
    std::lock_guard guard(lookup->mutex);
    lookup->code = code;
    lookup->systemError = systemError;
    lookup->addresses = std::move(addresses);
    lookup->finished = true;
    lookup->done.notify_all();
}

// Looks a host up on a thread of its own, so that closing the session never waits for a slow
// name server: the lookup's thread owns its state and simply finishes on its own when nobody
// waits for it any more. Empty when the lookup failed (error set) or was abandoned.
std::vector<asio::ip::tcp::endpoint> ResolveAbandonable(const std::string& host, int port,
                                                        const std::atomic<bool>& cancelled, std::string& error) {
    std::function<void(const std::string&)> hook;
    {
        auto& seam = TheLookupSeam();
        std::lock_guard guard(seam.mutex);
        hook = seam.hook;
    }
    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host, service = std::to_string(port), hook = std::move(hook)] {
        LookUp(lookup, host, service, hook);
    }).detach();
    std::unique_lock guard(lookup->mutex);
    while (!lookup->finished) {
        if (cancelled.load()) {
            error = "connection abandoned while looking up " + host;
            return {};
        }
        lookup->done.wait_for(guard, std::chrono::milliseconds(kPollSliceMs));
    }
    if (lookup->code != 0) {
        error = lookup->code == EAI_SYSTEM ? std::strerror(lookup->systemError) : ::gai_strerror(lookup->code);
        return {};
    }
    std::vector<asio::ip::tcp::endpoint> endpoints;
    for (const auto& found : lookup->addresses) {
        asio::ip::tcp::endpoint endpoint;
        if (found.length > endpoint.capacity()) continue;
        std::memcpy(endpoint.data(), &found.address, found.length);
        endpoint.resize(found.length);
        endpoints.push_back(endpoint);
    }
    if (endpoints.empty()) error = "no address for " + host;
    return endpoints;
}

}  // namespace

std::atomic<bool> Session::isStopReadMessage{false};

// One connection attempt and, once up, its socket and key. The threads of the connection share
// it; the socket closes when the last of them lets go.
struct Session::Link {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> open{false};
    std::mutex socketMutex;  // guards changes to the socket object against Shutdown
    bool shut = false;
    std::unique_ptr<SessionKey> key;  // written by the collector before keyComplete
    std::atomic<bool> keyComplete{false};
    // The bytes the receive queues may hold, read when the connection is made.
    const size_t receiveLimit = GameSettings::ReceiveQueueBytes();

    // Makes blocked reads and writes fail; safe from any thread, more than once.
    void Shutdown() {
        cancelled.store(true);
        open.store(false);
        std::lock_guard guard(socketMutex);
        if (shut) return;
        shut = true;
        if (socket.is_open()) ::shutdown(socket.native_handle(), SHUT_RDWR);
    }

    // Non-blocking connect polled in slices, so that Close can abandon a connect that hangs.
    bool TryConnect(const asio::ip::tcp::endpoint& endpoint) {
        asio::error_code ec;
        {
            std::lock_guard guard(socketMutex);
            if (shut) return false;
            if (socket.is_open()) socket.close(ec);
            socket.open(endpoint.protocol(), ec);
            if (ec) return false;
            socket.non_blocking(true, ec);
            if (ec) return false;
            // Straight to the system: Asio's own connect waits without a limit.
            if (::connect(socket.native_handle(), endpoint.data(), static_cast<socklen_t>(endpoint.size())) != 0)
                ec = asio::error_code(errno, asio::system_category());
        }
        if (ec == asio::error::in_progress || ec == asio::error::would_block) {
            int waited = 0;
            for (;;) {
                if (cancelled.load()) return false;
                pollfd pfd{socket.native_handle(), POLLOUT, 0};
                int ready = ::poll(&pfd, 1, kPollSliceMs);
                if (ready > 0) break;
                if (ready < 0 && errno != EINTR) return false;
                waited += kPollSliceMs;
                if (waited >= CONNECT_TIMEOUT_MS) return false;
            }
            int error = 0;
            socklen_t len = sizeof(error);
            if (::getsockopt(socket.native_handle(), SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0)
                return false;
        } else if (ec) {
            return false;
        }
        std::lock_guard guard(socketMutex);
        if (shut) return false;
        socket.non_blocking(false, ec);
        if (ec) return false;
        socket.set_option(asio::ip::tcp::no_delay(true), ec);
        return true;
    }
};

Session::Session(std::shared_ptr<MessageHandler> controller) : controller(std::move(controller)) {
    timeConnect.store(engine::Clock::NowMillis());
}

Session::~Session() {
    Finish();
    // A handle is left only when the session is released on one of its own threads, which cannot
    // wait for itself: that thread is let go, and touches only shared state from here on.
    for (auto& worker : threads_)
        if (worker.thread.joinable()) worker.thread.detach();
}

void Session::StartThread(std::function<void()> body) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    shared_->running.fetch_add(1);
    // The mark shares the count through the shared state's own lifetime (an aliasing pointer).
    std::shared_ptr<std::atomic<int>> running(shared_, &shared_->running);
    threads_.push_back({std::thread([running, finished, body = std::move(body)] {
                            RunningMark mark(running, finished);
                            body();
                        }),
                        finished});
}

void Session::ReapFinished() {
    std::vector<std::thread> ended;
    {
        std::lock_guard guard(linkMutex_);
        for (auto it = threads_.begin(); it != threads_.end();) {
            if (it->finished->load()) {
                ended.push_back(std::move(it->thread));
                it = threads_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Each has left its work already; joining only collects it.
    for (auto& t : ended)
        if (t.joinable()) t.join();
}

void Session::Finish() {
    Close();
    std::vector<Worker> all;
    {
        std::lock_guard guard(linkMutex_);
        all.swap(threads_);
    }
    std::vector<Worker> own;
    for (auto& worker : all) {
        if (!worker.thread.joinable()) continue;
        // A session thread cannot wait for itself: its handle stays for whoever releases the session.
        if (worker.thread.get_id() == std::this_thread::get_id()) own.push_back(std::move(worker));
        else worker.thread.join();
    }
    if (own.empty()) return;
    std::lock_guard guard(linkMutex_);
    for (auto& worker : own) threads_.push_back(std::move(worker));
}

void Session::Wake() {
    // Taking the lock orders the change before a waiter's next look at it, so no wake-up is lost.
    { std::lock_guard guard(lock_); }
    work_.notify_all();
}

void Session::Connect(const std::string& toHost, int toPort) {
    if (isConnected.load() || isConnecting.load()) return;
    ReapFinished();
    timeConnect.store(engine::Clock::NowMillis());
    host = toHost;
    port = toPort;
    isGetKeyComplete.store(false);
    auto link = std::make_shared<Link>();
    std::lock_guard guard(linkMutex_);
    link_ = link;
    isConnecting.store(true);
    StartThread([this, link, toHost, toPort] {
        try {
            asio::error_code ec;
            std::string lookupError;
            auto endpoints = ResolveAbandonable(toHost, toPort, link->cancelled, lookupError);
            if (!lookupError.empty()) throw std::runtime_error("cannot resolve " + toHost + ": " + lookupError);
            bool connected = false;
            for (const auto& endpoint : endpoints) {
                if (link->cancelled.load()) break;
                if ((connected = link->TryConnect(endpoint))) break;
            }
            if (!connected) throw std::runtime_error("cannot connect to " + toHost + ":" + std::to_string(toPort));
            // The key request goes out unmixed, before anything else can write.
            const uint8_t keyRequest[] = {static_cast<uint8_t>(MessageFrame::CONNECT_SERVER), 0, 0};
            asio::write(link->socket, asio::buffer(keyRequest), ec);
            if (ec) throw std::runtime_error("cannot send the key request: " + ec.message());
            std::lock_guard threadsGuard(linkMutex_);
            if (link->cancelled.load() || link_ != link) return;
            link->open.store(true);
            isConnected.store(true);
            StartThread([this, link] { SenderMessage(link); });
            StartThread([this, link] { CollectorMessage(link); });
            StartThread([this, link, shared = shared_] { CollectorMessage2(link, shared); });
            isConnecting.store(false);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("Session: ") + e.what());
            bool current;
            {
                std::lock_guard threadsGuard(linkMutex_);
                current = link_ == link;
            }
            if (current) {
                CleanNetwork(link);
                std::lock_guard listGuard(lock_);
                recieveMessages.clear();
                mainQueueBytes_ = 0;
                sendMessages.clear();
                iconRequest.clear();
            }
        }
    });
}

void Session::SetBeforeLookupForTests(std::function<void(const std::string& host)> hook) {
    auto& seam = TheLookupSeam();
    std::lock_guard guard(seam.mutex);
    seam.hook = std::move(hook);
}

void Session::SendMessage(std::shared_ptr<Message> message) {
    if (!message) return;
    {
        std::lock_guard guard(lock_);
        // A thread of a connection that has ended queues nothing more (its Close emptied the queue).
        if (tConnectionEnded && tConnectionEnded->load()) return;
        sendMessages.push_back(std::move(message));
    }
    work_.notify_all();
}

void Session::Update() {
    for (;;) {
        if (isStopReadMessage.load()) return;
        std::shared_ptr<Message> message;
        {
            std::lock_guard guard(lock_);
            if (recieveMessages.empty()) return;
            message = std::move(recieveMessages.front());
            recieveMessages.pop_front();
            if (message) Release(mainQueueBytes_, QueuedCost(*message));
        }
        if (message && controller) controller->OnMessage(message);
    }
}

void Session::Close() {
    std::shared_ptr<Link> link;
    {
        std::lock_guard guard(linkMutex_);
        link = link_;
    }
    if (link) {
        CleanNetwork(link);
    } else {
        isConnected.store(false);
        isConnecting.store(false);
    }
    // The old connection's threads are not waited for: the second collector may be saving a table.
    // They stop at their next look at the connection, and what they queue from now on is dropped.
    {
        std::lock_guard guard(lock_);
        recieveMessages.clear();
        mainQueueBytes_ = 0;
        sendMessages.clear();
        iconRequest.clear();
    }
    ReapFinished();
}

void Session::CleanNetwork(const std::shared_ptr<Link>& link) {
    link->Shutdown();
    Wake();
    std::lock_guard guard(linkMutex_);
    if (link_ != link) return;
    isConnected.store(false);
    isConnecting.store(false);
    link_.reset();
}

void Session::SenderMessage(std::shared_ptr<Link> link) {
    tConnectionEnded = &link->cancelled;
    for (;;) {
        std::shared_ptr<Message> message;
        {
            std::unique_lock guard(lock_);
            work_.wait(guard, [&] {
                return link->cancelled.load() ||
                       (link->keyComplete.load(std::memory_order_acquire) && !sendMessages.empty());
            });
            if (link->cancelled.load()) return;
            message = sendMessages.front();
        }
        std::vector<uint8_t> frame;
        bool refused = false;
        try {
            frame = MessageFrame::Encode(message->id, message->GetData(), link->key.get());
        } catch (const std::exception& e) {
            // Never sent with a wrapped length; the log names the command only.
            engine::Log::Error("Session: request " + std::to_string(message->id) + " refused: " + e.what());
            refused = true;
        }
        if (!refused) {
            asio::error_code ec;
            asio::write(link->socket, asio::buffer(frame), ec);
            if (ec) {
                // Not sent: it stays queued for the next connection, and this one ends.
                if (!link->cancelled.load()) engine::Log::Warning("Session: send failed: " + ec.message());
                CleanNetwork(link);
                return;
            }
        }
        std::lock_guard guard(lock_);
        if (!sendMessages.empty() && sendMessages.front() == message) sendMessages.pop_front();
    }
}

void Session::CollectorMessage(std::shared_ptr<Link> link) {
    tConnectionEnded = &link->cancelled;
    FrameReader reader(link->socket);
    try {
        while (!link->cancelled.load()) {
            auto message = reader.ReadMessage(link->key.get());
            if (message->id == MessageFrame::CONNECT_SERVER) {
                if (link->key) {
                    engine::Log::Warning("Session: a second key reply ignored");
                } else {
                    try {
                        link->key = std::make_unique<SessionKey>(SessionKey::FromReply(message->dis->buffer));
                    } catch (const std::exception& e) {
                        throw std::runtime_error(std::string("bad key reply: ") + e.what());
                    }
                    link->keyComplete.store(true, std::memory_order_release);
                    if (!link->cancelled.load()) isGetKeyComplete.store(true, std::memory_order_release);
                    Wake();  // the sender may go now
                }
            } else {
                size_t waiting = 0;
                bool flooded = false;
                {
                    std::lock_guard guard(lock_);
                    // After Close has emptied the queues, nothing of the old connection gets in.
                    if (link->cancelled.load()) break;
                    const size_t cost = QueuedCost(*message);
                    waiting = mainQueueBytes_ + secondQueueBytes_;
                    if (waiting + cost > link->receiveLimit) {
                        // Handling them would only come late: they go with the connection.
                        flooded = true;
                        recieveMessages.clear();
                        recieveMessages2.clear();
                        mainQueueBytes_ = secondQueueBytes_ = 0;
                    } else if (message->id == MessageFrame::ICON || message->id == MessageFrame::UPDATE_DATA) {
                        recieveMessages2.push_back(std::move(message));
                        secondQueueBytes_ += cost;
                    } else {
                        recieveMessages.push_back(std::move(message));
                        mainQueueBytes_ += cost;
                    }
                }
                if (flooded) {
                    engine::Log::Warning("Session: the server sends faster than the client handles (" +
                                         std::to_string(waiting) + " bytes waiting, at most " +
                                         std::to_string(link->receiveLimit) + "); connection closed");
                    break;
                }
                work_.notify_all();
            }
        }
    } catch (const std::exception& e) {
        if (!link->cancelled.load()) engine::Log::Info(std::string("Session: connection ended: ") + e.what());
    }
    CleanNetwork(link);
}

bool Session::ServesEndedConnection() { return tConnectionEnded && tConnectionEnded->load(); }

bool Session::HasSecondWork() const { return !recieveMessages2.empty() || !iconRequest.empty(); }

void Session::CollectorMessage2(std::shared_ptr<Link> link, std::shared_ptr<Shared> shared) {
    tConnectionEnded = &link->cancelled;
    for (;;) {
        {
            std::unique_lock guard(lock_);
            work_.wait(guard, [&] { return link->cancelled.load() || HasSecondWork(); });
            if (link->cancelled.load()) return;
        }
        // One message or icon at a time, and the end of the connection is looked at before each,
        // so that a Close never waits for more than the table being replaced (on this thread).
        // The turn keeps the second queue in order when an ended connection's collector is still
        // finishing its last message. Once the dispatcher has returned, only the link and the shared
        // state are touched until the connection's end is seen: the dispatcher may have finished
        // the session.
        std::lock_guard turn(shared->secondTurn);
        try {
            for (;;) {
                if (link->cancelled.load()) return;
                std::shared_ptr<Message> message;
                {
                    std::lock_guard guard(lock_);
                    if (recieveMessages2.empty()) break;
                    message = std::move(recieveMessages2.front());
                    recieveMessages2.pop_front();
                    if (message) Release(secondQueueBytes_, QueuedCost(*message));
                }
                if (message && controller) controller->OnMessage(message);
            }
            for (;;) {
                if (link->cancelled.load()) return;
                int iconId;
                {
                    std::lock_guard guard(lock_);
                    if (iconRequest.empty()) break;
                    iconId = iconRequest.front();
                }
                // The id leaves the list only once served, so that it is not queued twice meanwhile.
                auto served = [&] {
                    std::lock_guard guard(lock_);
                    if (!iconRequest.empty() && iconRequest.front() == iconId) iconRequest.pop_front();
                };
                try {
                    ServeIcon(iconId);
                } catch (...) {
                    served();
                    throw;
                }
                served();
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Session: second collector: ") + e.what());
        }
    }
}

void Session::ServeIcon(int iconId) {
    std::shared_ptr<IconStore> store;
    {
        std::lock_guard guard(lock_);
        store = iconStore_;
    }
    try {
        if (store) {
            auto bytes = Rms::LoadIcon(store->VersionImage(), iconId);
            if (bytes && store->AddIconData(iconId, std::move(*bytes))) return;
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Session: cached icon unusable: ") + e.what());
    }
    auto request = std::make_shared<Message>(static_cast<int>(MessageFrame::ICON));
    request->dos->WriteShort(iconId);
    SendMessage(std::move(request));
}

bool Session::AddIconRequest(int iconId) {
    {
        std::lock_guard guard(lock_);
        for (int id : iconRequest)
            if (id == iconId) return false;
        iconRequest.push_back(iconId);
    }
    work_.notify_all();
    return true;
}

void Session::SetIconStore(std::shared_ptr<IconStore> store) {
    std::lock_guard guard(lock_);
    iconStore_ = std::move(store);
}

bool Session::HasSocket() const {
    std::lock_guard guard(linkMutex_);
    return link_ != nullptr;
}

bool Session::SocketConnected() const {
    std::lock_guard guard(linkMutex_);
    return link_ && link_->open.load();
}

std::vector<std::shared_ptr<Message>> Session::PendingSends() const {
    std::lock_guard guard(lock_);
    return {sendMessages.begin(), sendMessages.end()};
}

size_t Session::MainQueueSize() const {
    std::lock_guard guard(lock_);
    return recieveMessages.size();
}

size_t Session::SecondQueueSize() const {
    std::lock_guard guard(lock_);
    return recieveMessages2.size();
}

size_t Session::IconRequestCount() const {
    std::lock_guard guard(lock_);
    return iconRequest.size();
}
