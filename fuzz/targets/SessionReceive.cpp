// The session's receive path over a byte stream as a server sends it: the key reply (unmixed),
// then frames and long frames mixed with that key. The stream is served through a connected
// socket pair into the collector's frame reader, taken exactly as the collector takes it: the
// first key reply keys the connection, every other frame becomes a received message.
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <thread>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "Networks/FrameReader.h"
#include "Networks/Message.h"
#include "Networks/MessageFrame.h"
#include "Networks/SessionKey.h"

namespace {

// Writes the whole stream, then ends it; stops early once the reading side has gone.
void Serve(int fd, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

}  // namespace

FUZZ_TARGET(session_receive) {
    fuzz::Setup();
    int fds[2];
    fuzz::Check(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0, "socketpair failed");
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    asio::error_code ec;
    socket.assign(asio::ip::tcp::v4(), fds[0], ec);
    fuzz::Check(!ec, "cannot wrap the socket");
    std::thread server(Serve, fds[1], data, size);

    std::unique_ptr<SessionKey> key;
    size_t payloadBytes = 0;
    {
        FrameReader reader(socket);
        try {
            for (;;) {
                auto message = reader.ReadMessage(key.get());
                fuzz::Check(message && message->dis, "a frame gave no received message");
                const size_t length = message->dis->buffer.size();
                const size_t header = MessageFrame::IsLong(message->id) ? 4 : 3;
                fuzz::Check(MessageFrame::IsLong(message->id) ? static_cast<int>(length) <= MessageFrame::MAX_LONG_PAYLOAD
                                                              : length <= MessageFrame::MAX_PAYLOAD,
                            "payload longer than its frame allows");
                payloadBytes += header + length;
                fuzz::Check(payloadBytes <= size, "more bytes taken than the stream holds");
                if (message->id == MessageFrame::CONNECT_SERVER && !key) {
                    key = std::make_unique<SessionKey>(SessionKey::FromReply(message->dis->buffer));
                    fuzz::Check(!key->key().empty() && key->key().size() <= 127, "key of an impossible length");
                }
                // Received messages are read field by field by their handlers.
                while (message->dis->Available() > 0) message->ReadSByte();
            }
        } catch (const std::exception&) {
            // The stream ended or could not be read: the collector stops here.
        }
    }
    asio::error_code ignored;
    socket.close(ignored);  // the server side stops writing once nobody reads
    server.join();
    return 0;
}
