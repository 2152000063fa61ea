#pragma once
// The client's protocol constants, shared by the server manager and the requests.
#include <string>

struct ServerConstants {
    static inline const std::string VERSION = "0.7.8";
    static constexpr int LOGIN_VERSION = 1;
    static constexpr int DEFAULT_PORT = 1707;
};
