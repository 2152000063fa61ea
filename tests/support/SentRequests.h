#pragma once
// The requests a session has queued, each as its command followed by its payload's bytes, for
// comparing with what the expected Service calls queue.
#include <cstdint>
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

}  // namespace testsupport
