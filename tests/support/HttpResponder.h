#pragma once
// A one-page HTTP server on 127.0.0.1 for the server-list tests: answers every GET with a fixed
// status and body, optionally after a delay or never, and records the request paths.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testserver {

class HttpResponder {
public:
    explicit HttpResponder(int status = 200, std::vector<uint8_t> body = {});
    ~HttpResponder();
    HttpResponder(const HttpResponder&) = delete;
    HttpResponder& operator=(const HttpResponder&) = delete;

    void SetAnswer(int status, std::vector<uint8_t> body);
    // Waits this long before answering; a negative delay never answers.
    void SetDelay(int millis) { delayMs_.store(millis); }
    int port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> Paths() const;

private:
    void Serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> delayMs_{0};
    std::thread thread_;
    mutable std::mutex mutex_;
    int status_;
    std::vector<uint8_t> body_;
    std::vector<std::string> paths_;
};

}  // namespace testserver
