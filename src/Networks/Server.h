#pragma once
// One entry of the server list, and the list's wire layout: a signed count, then per server a
// name, a host and a 16-bit port (read unsigned, so ports above 32767 survive).
#include <cstdint>
#include <string>
#include <vector>

struct Server {
    std::u16string name;  // shown on the server-list screen
    std::string ip;       // host name or address to connect to
    int port = 0;

    // The servers of a list body; a count below 1 gives none. A body that cannot be read gives
    // the one default server ("1 sao", defaultHost, 1707).
    static std::vector<Server> ReadList(const std::vector<int8_t>& body, const std::string& defaultHost);
};
