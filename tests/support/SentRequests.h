#pragma once
// The requests a session has queued, each as its command followed by its payload's bytes, for
// comparing with what the expected Service calls queue.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Networks/Message.h"
#include "Networks/Session.h"

namespace testsupport {

using Requests = std::vector<std::vector<int>>;

inline Requests Capture(const Session& from) {
    Requests out;
    for (const auto& m : from.PendingSends()) {
        std::vector<int> request{m->id};
        for (int8_t b : m->GetData()) request.push_back(b);
        out.push_back(request);
    }
    return out;
}

// The request a table row expects: the Service call that builds it, and its bytes written out as
// the server reads them (the command, then each payload byte, signed), so that a field written in
// the wrong place or width fails. nullptr: no request.
struct ExpectedRequest {
    ExpectedRequest(std::nullptr_t) {}
    ExpectedRequest(std::function<void()> call, Requests bytes) : call(std::move(call)), bytes(std::move(bytes)) {}
    std::function<void()> call;
    Requests bytes;
};

}  // namespace testsupport
