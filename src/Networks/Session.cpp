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

constexpr auto kPassPause = std::chrono::milliseconds(1);
constexpr int kPollSliceMs = 50;

void Pause() { std::this_thread::sleep_for(kPassPause); }

// Counts a session thread as running for as long as it lives.
class RunningMark {
public:
    explicit RunningMark(std::atomic<int>& counter) : counter_(counter) {}
    ~RunningMark() { counter_.fetch_sub(1); }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    std::atomic<int>& counter_;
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

Session::~Session() { Close(); }

void Session::Connect(const std::string& toHost, int toPort) {
    if (isConnected.load() || isConnecting.load()) return;
    JoinThreads();  // what is left of an earlier connection has stopped by now
    timeConnect.store(engine::Clock::NowMillis());
    host = toHost;
    port = toPort;
    isGetKeyComplete.store(false);
    auto link = std::make_shared<Link>();
    std::lock_guard guard(linkMutex_);
    link_ = link;
    isConnecting.store(true);
    runningThreads.fetch_add(1);
    initThread = std::thread([this, link, toHost, toPort] {
        RunningMark mark(runningThreads);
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
            runningThreads.fetch_add(3);
            senderThread = std::thread([this, link] {
                RunningMark running(runningThreads);
                SenderMessage(link);
            });
            collectorThread = std::thread([this, link] {
                RunningMark running(runningThreads);
                CollectorMessage(link);
            });
            collectorThread2 = std::thread([this, link] {
                RunningMark running(runningThreads);
                CollectorMessage2(link);
            });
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
    std::lock_guard guard(lock_);
    sendMessages.push_back(std::move(message));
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
    JoinThreads();  // first, so that no thread of the old connection queues anything afterwards
    std::lock_guard guard(lock_);
    recieveMessages.clear();
    sendMessages.clear();
    iconRequest.clear();
}

void Session::CleanNetwork(const std::shared_ptr<Link>& link) {
    link->Shutdown();
    std::lock_guard guard(linkMutex_);
    if (link_ != link) return;
    isConnected.store(false);
    isConnecting.store(false);
    link_.reset();
}

void Session::JoinThreads() {
    std::thread threads[4];
    {
        std::lock_guard guard(linkMutex_);
        threads[0] = std::move(initThread);
        threads[1] = std::move(senderThread);
        threads[2] = std::move(collectorThread);
        threads[3] = std::move(collectorThread2);
    }
    std::vector<std::thread> own;  // a session thread cannot wait for itself
    for (auto& t : threads) {
        if (!t.joinable()) continue;
        if (t.get_id() == std::this_thread::get_id()) {
            own.push_back(std::move(t));
            continue;
        }
        t.join();
    }
    if (!own.empty()) {
        std::lock_guard guard(linkMutex_);
        for (auto& t : own) {
            if (!initThread.joinable()) initThread = std::move(t);
            else if (!senderThread.joinable()) senderThread = std::move(t);
            else if (!collectorThread.joinable()) collectorThread = std::move(t);
            else collectorThread2 = std::move(t);
        }
    }
}

void Session::SenderMessage(std::shared_ptr<Link> link) {
    while (isConnected.load() && !link->cancelled.load()) {
        if (link->keyComplete.load(std::memory_order_acquire)) {
            for (;;) {
                std::shared_ptr<Message> message;
                {
                    std::lock_guard guard(lock_);
                    if (sendMessages.empty()) break;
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
                        engine::Log::Warning("Session: send failed: " + ec.message());
                        CleanNetwork(link);
                        return;
                    }
                }
                std::lock_guard guard(lock_);
                if (!sendMessages.empty() && sendMessages.front() == message) sendMessages.pop_front();
            }
        }
        Pause();
    }
}

void Session::CollectorMessage(std::shared_ptr<Link> link) {
    FrameReader reader(link->socket);
    try {
        while (isConnected.load() && !link->cancelled.load()) {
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
                    isGetKeyComplete.store(true, std::memory_order_release);
                }
            } else {
                std::lock_guard guard(lock_);
                if (message->id == MessageFrame::ICON || message->id == MessageFrame::UPDATE_DATA)
                    recieveMessages2.push_back(std::move(message));
                else
                    recieveMessages.push_back(std::move(message));
            }
            Pause();
        }
    } catch (const std::exception& e) {
        if (!link->cancelled.load()) engine::Log::Info(std::string("Session: connection ended: ") + e.what());
    }
    if (isConnected.load()) CleanNetwork(link);
}

void Session::CollectorMessage2(std::shared_ptr<Link> link) {
    while (isConnected.load() && !link->cancelled.load()) {
        try {
            for (;;) {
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
        Pause();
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
    std::lock_guard guard(lock_);
    for (int id : iconRequest)
        if (id == iconId) return false;
    iconRequest.push_back(iconId);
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
