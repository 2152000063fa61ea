#pragma once
// The client's protocol constants, shared by the server manager and the requests.
#include <string>

#include "Commons/Version.h"

struct ServerConstants {
    static inline const std::string VERSION{kGameVersion};
    static constexpr int LOGIN_VERSION = 1;
    static constexpr int DEFAULT_PORT = 1707;
};
