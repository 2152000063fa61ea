/*
 * Serves one connection at a time on a background thread: reads the request head, notes the path,
 * waits out the delay, then sends the current answer and closes. A negative delay holds that
 * thread until destruction, so later connections wait too. The mutex guards the answer and the
 * paths, which the test's thread also uses.
 */
#include "HttpResponder.h"

#include "ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testserver {

HttpResponder::HttpResponder(int status, std::vector<uint8_t> body) : status_(status), body_(std::move(body)) {
    listenFd_ = ListenOnLoopback(8, port_);
    thread_ = std::thread([this] {
        while (!stopping_.load()) {
            pollfd pfd{listenFd_, POLLIN, 0};
            // The 20 ms limit lets the loop notice `stopping_` when no one connects.
            if (::poll(&pfd, 1, 20) <= 0) continue;
            int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            Serve(fd);
            ::close(fd);
        }
    });
}

HttpResponder::~HttpResponder() {
    stopping_.store(true);
    // Joined before the listening socket is closed, because the thread uses it until it ends.
    thread_.join();
    ::close(listenFd_);
}

void HttpResponder::SetAnswer(int status, std::vector<uint8_t> body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
}

std::vector<std::string> HttpResponder::Paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

void HttpResponder::Serve(int fd) {
    std::string request;
    char chunk[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 1000) <= 0) return;
        ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
        if (n <= 0) return;
        request.append(chunk, static_cast<size_t>(n));
    }
    size_t start = request.find(' ');
    // For "GET /list HTTP/1.1" the spaces are at 3 and 9, so the path is the 5 characters from 4:
    // "/list".
    size_t end = request.find(' ', start + 1);
    {
        std::lock_guard lock(mutex_);
        if (start != std::string::npos && end != std::string::npos)
            paths_.push_back(request.substr(start + 1, end - start - 1));
    }
    int delay = delayMs_.load();
    // Sleeps in steps of 10 ms to stay responsive to shutdown; a delay of 25 takes three steps,
    // about 30 ms.
    for (int waited = 0; delay < 0 || waited < delay; waited += 10) {
        if (stopping_.load()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string head;
    std::vector<uint8_t> body;
    {
        // Read after the delay, so a SetAnswer made during the wait applies to this request.
        std::lock_guard lock(mutex_);
        body = body_;
        head = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n";
    }
    std::string out = head + std::string(body.begin(), body.end());
    size_t done = 0;
    while (done < out.size()) {
        // send may take only part of the data, so the loop continues from `done`. MSG_NOSIGNAL
        // turns a client that has gone away into an error return instead of SIGPIPE.
        ssize_t n = ::send(fd, out.data() + done, out.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace testserver
