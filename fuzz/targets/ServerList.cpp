// The body of the server-list answer, as any HTTP server may send it.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "IOs/MyWriter.h"
#include "Commons/Utf8.h"
#include "Networks/Server.h"
#include "Networks/ServerConstants.h"

namespace {

const std::string kDefaultHost = "default.host.invalid";

bool IsDefaultOnly(const std::vector<Server>& servers) {
    return servers.size() == 1 && servers[0].name == u"1 sao" && servers[0].ip == kDefaultHost &&
           servers[0].port == ServerConstants::DEFAULT_PORT;
}

bool Same(const std::vector<Server>& a, const std::vector<Server>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].ip != b[i].ip || a[i].port != b[i].port) return false;
    return true;
}

}  // namespace

FUZZ_TARGET(server_list) {
    fuzz::Setup();
    auto servers = Server::ReadList(fuzz::Signed(data, size), kDefaultHost);
    if (IsDefaultOnly(servers)) return 0;
    fuzz::Check(servers.size() <= 127, "more servers than a signed count can give");
    // A list that was read is written back in the same layout and read again unchanged.
    MyWriter w;
    w.writeByte(static_cast<int>(servers.size()));
    for (const auto& s : servers) {
        w.WriteUTF(s.name);
        w.WriteUTF(Utf8::Decode(s.ip));
        w.WriteShort(s.port);
    }
    auto again = Server::ReadList(w.GetData(), kDefaultHost);
    fuzz::Check(Same(servers, again), "a server list written back reads differently");
    return 0;
}
