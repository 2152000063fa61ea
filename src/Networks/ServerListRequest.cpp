/*
 * Runs one HTTP GET on curl's multi interface, so that no call waits for the network. The
 * constructor sets up the transfer, each Poll moves it on, and OnData collects the body while
 * curl_multi_perform runs. Each ending goes through Finish, after which Poll only returns true.
 */
#include "Networks/ServerListRequest.h"

#include <curl/curl.h>

#include <mutex>

struct ServerListRequest::Curl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    // The easy handle has to leave the multi handle before either is cleaned up. The null checks
    // cover a constructor that got only one of them.
    ~Curl() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
};

namespace {
std::once_flag curlInit;
}

ServerListRequest::ServerListRequest(const std::string& url) : curl_(std::make_unique<Curl>()) {
    // curl's global set-up must come before any handle is made, and once per process is enough.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_->multi = curl_multi_init();
    curl_->easy = curl_easy_init();
    if (!curl_->multi || !curl_->easy) {
        // A failure here does not throw: the first Poll returns true and Error holds the reason.
        Finish(false, "HTTP client unavailable");
        return;
    }
    CURL* e = curl_->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, connecting included.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, TIMEOUT_MS);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &ServerListRequest::OnData);
    // curl keeps this pointer, so the object must stay at its address while the transfer lives.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(curl_->multi, e) != CURLM_OK) Finish(false, "cannot start the request");
}

ServerListRequest::~ServerListRequest() = default;

size_t ServerListRequest::OnData(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<ServerListRequest*>(self);
    size_t n = size * count;
    // A body of exactly MAX_BODY bytes still passes.
    if (request->body_.size() + n > MAX_BODY) {
        request->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    request->body_.insert(request->body_.end(), data, data + n);
    return n;
}

void ServerListRequest::Finish(bool ok, const std::string& error) {
    done_ = true;
    succeeded_ = ok;
    error_ = error;
    // A failed request leaves no partial body behind.
    if (!ok) body_.clear();
}

bool ServerListRequest::Poll() {
    if (done_) return true;
    // Each perform moves the transfer one step; while the next step's data is already there (a
    // near server answers at once), take it in the same poll, a few steps at most. Looking costs
    // nothing: the wait's time-out is zero.
    for (int round = 0; round < kStepsPerPoll; ++round) {
        int running = 0;
        if (curl_multi_perform(curl_->multi, &running) != CURLM_OK) {
            Finish(false, "HTTP client failed");
            return true;
        }
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(curl_->multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            long status = 0;
            curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &status);
            // Tested first, because the abort in OnData also ends the transfer with a curl error,
            // which would hide the real reason.
            if (tooLarge_)
                Finish(false, "server list larger than " + std::to_string(MAX_BODY) + " bytes");
            else if (msg->data.result != CURLE_OK)
                Finish(false, curl_easy_strerror(msg->data.result));
            else if (status < 200 || status > 299)
                Finish(false, "HTTP status " + std::to_string(status));
            else
                Finish(true, "");
            return true;
        }
        int ready = 0;
        // With no data ready the loop stops and the next Poll carries on.
        if (curl_multi_wait(curl_->multi, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
    }
    return false;
}
