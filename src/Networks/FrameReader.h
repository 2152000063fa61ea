#pragma once
// Reads whole frames off a connected socket through a buffer, unmixing them with the session key.
// ThreadSanitizer does not model Asio's internal fences; its build warning about them is noise.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wtsan"
#include <asio.hpp>
#pragma GCC diagnostic pop
#include <cstdint>
#include <memory>
#include <vector>

class Message;
class SessionKey;

class FrameReader {
public:
    explicit FrameReader(asio::ip::tcp::socket& socket);

    // One received message. key is null before the key exchange (frames are then taken unmixed).
    // Throws on a closed connection, a short frame, a long frame before the key or one too large.
    std::shared_ptr<Message> ReadMessage(SessionKey* key);

    // Plain buffered reads of the same socket.
    uint8_t ReadByte();
    void ReadBlock(uint8_t* target, size_t count);

private:
    void Fill();

    asio::ip::tcp::socket& socket_;
    std::vector<uint8_t> buffer_;
    size_t pos_ = 0;
    size_t end_ = 0;
};
