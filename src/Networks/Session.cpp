#include "Networks/Session.h"

#include <poll.h>
#include <sys/socket.h>
#include <cerrno>
#include <sys/socket.h>

// ThreadSanitizer does not model Asio's internal fences; its build warning about them is noise.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wtsan"
#include <asio.hpp>
#pragma GCC diagnostic pop
#include <chrono>
#include <condition_variable>
#include <exception>
#include <stdexcept>

#include "Controllers/Controller.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "IOs/Rms.h"
#include "Networks/FrameReader.h"
#include "Networks/IconStore.h"
#include "Networks/Message.h"
#include "Networks/MessageFrame.h"
#include "Networks/SessionKey.h"

namespace {

constexpr int kPollSliceMs = 50;

// The cancellation flag of the connection the calling thread serves (null on threads that are
// not a connection's), so that what such a thread queues after its connection ended is dropped.
thread_local const std::atomic<bool>* tConnectionEnded = nullptr;

// Counts a session thread as running for as long as it lives, and marks it finished last.
class RunningMark {
public:
    RunningMark(std::atomic<int>& counter, std::atomic<bool>& finished) : counter_(counter), finished_(finished) {}
    ~RunningMark() {
        counter_.fetch_sub(1);
        finished_.store(true);
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    std::atomic<int>& counter_;
    std::atomic<bool>& finished_;
};

// Looks a host up on a thread of its own, so that closing the session never waits for a slow
// name server: the lookup's thread owns its state and simply finishes on its own when nobody
// waits for it any more. Empty when the lookup failed (error set) or was abandoned.
asio::ip::tcp::resolver::results_type ResolveAbandonable(const std::string& host, int port,
                                                         const std::atomic<bool>& cancelled, std::string& error) {
    struct Lookup {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        asio::ip::tcp::resolver::results_type results;
        std::string error;
    };
    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host, port, hook = Session::beforeLookup] {
        if (hook) hook(host);
        asio::io_context io;
        asio::ip::tcp::resolver resolver(io);
        asio::error_code ec;
        auto results = resolver.resolve(host, std::to_string(port), ec);
        std::lock_guard guard(lookup->mutex);
        if (ec) lookup->error = ec.message();
        else lookup->results = std::move(results);
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();
    std::unique_lock guard(lookup->mutex);
    while (!lookup->finished) {
        if (cancelled.load()) {
            error = "connection abandoned while looking up " + host;
            return {};
        }
        lookup->done.wait_for(guard, std::chrono::milliseconds(kPollSliceMs));
    }
    error = lookup->error;
    return lookup->results;
}

}  // namespace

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

Session::Session(std::shared_ptr<Controller> controller) : controller(std::move(controller)) {
    timeConnect.store(engine::Clock::NowMillis());
}

Session::~Session() { Finish(); }

void Session::StartThread(std::function<void()> body) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    runningThreads.fetch_add(1);
    threads_.push_back({std::thread([this, finished, body = std::move(body)] {
                            RunningMark mark(runningThreads, *finished);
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
    for (auto& worker : all) {
        if (!worker.thread.joinable()) continue;
        // A session thread cannot wait for itself; it is ending anyway.
        if (worker.thread.get_id() == std::this_thread::get_id()) worker.thread.detach();
        else worker.thread.join();
    }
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
            for (const auto& entry : endpoints) {
                if (link->cancelled.load()) break;
                if ((connected = link->TryConnect(entry.endpoint()))) break;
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
            StartThread([this, link] { CollectorMessage2(link); });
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
                sendMessages.clear();
                iconRequest.clear();
            }
        }
    });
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
        if (Controller::isStopReadMessage.load()) return;
        std::shared_ptr<Message> message;
        {
            std::lock_guard guard(lock_);
            if (recieveMessages.empty()) return;
            message = std::move(recieveMessages.front());
            recieveMessages.pop_front();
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
                {
                    std::lock_guard guard(lock_);
                    // After Close has emptied the queues, nothing of the old connection gets in.
                    if (link->cancelled.load()) break;
                    if (message->id == MessageFrame::ICON || message->id == MessageFrame::UPDATE_DATA)
                        recieveMessages2.push_back(std::move(message));
                    else
                        recieveMessages.push_back(std::move(message));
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

void Session::CollectorMessage2(std::shared_ptr<Link> link) {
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
        // finishing its last message.
        std::lock_guard turn(secondTurn_);
        try {
            for (;;) {
                if (link->cancelled.load()) return;
                std::shared_ptr<Message> message;
                {
                    std::lock_guard guard(lock_);
                    if (recieveMessages2.empty()) break;
                    message = std::move(recieveMessages2.front());
                    recieveMessages2.pop_front();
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
