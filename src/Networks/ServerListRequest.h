#pragma once
// The HTTP GET of the server list, driven without blocking: the game tick polls it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ServerListRequest {
public:
    // Starts the transfer (http or https, certificates checked).
    explicit ServerListRequest(const std::string& url);
    ~ServerListRequest();
    ServerListRequest(const ServerListRequest&) = delete;
    ServerListRequest& operator=(const ServerListRequest&) = delete;

    // Moves the transfer on; true once it has ended, well or not.
    bool Poll();
    bool IsDone() const { return done_; }
    // Ended with a 2xx answer whose body was within MAX_BODY.
    bool Succeeded() const { return succeeded_; }
    const std::vector<int8_t>& Body() const { return body_; }
    const std::string& Error() const { return error_; }

    static constexpr size_t MAX_BODY = 64 * 1024;
    static constexpr long TIMEOUT_MS = 15000;
    // The most steps of the transfer one poll takes while their data is ready.
    static constexpr int kStepsPerPoll = 8;

private:
    struct Curl;
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    void Finish(bool ok, const std::string& error);

    std::unique_ptr<Curl> curl_;
    std::vector<int8_t> body_;
    bool tooLarge_ = false;
    bool done_ = false;
    bool succeeded_ = false;
    std::string error_;
};
