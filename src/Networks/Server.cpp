/*
 * Parses a server list body in field order and falls back to a single default server when reading
 * throws.
 */
#include "Networks/Server.h"

#include <exception>

#include "Engine/Log.h"
#include "IOs/MyReader.h"
#include "Commons/Utf8.h"
#include "Networks/ServerConstants.h"

std::vector<Server> Server::ReadList(const std::vector<int8_t>& body, const std::string& defaultHost) {
    std::vector<Server> servers;
    try {
        MyReader r(body);
        int count = r.ReadSByte();
        // A negative count skips the loop and returns an empty list without the fallback.
        for (int i = 0; i < count; ++i) {
            Server s;
            s.name = r.ReadUTF();
            s.ip = Utf8::Encode(r.ReadUTF());
            s.port = r.ReadUnsignedShort();  // the same bytes as the signed field for 1..32767
            servers.push_back(std::move(s));
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Server list unreadable, using the default server: ") + e.what());
        // Replaces the servers read before the failure too, so a truncated body never gives a
        // partial list.
        servers = {Server{u"1 sao", defaultHost, ServerConstants::DEFAULT_PORT}};
    }
    return servers;
}
