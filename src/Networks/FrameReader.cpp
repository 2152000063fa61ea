/*
 * Turns the byte stream of a socket into messages. ReadByte, ReadBlock and ReadMessage share one
 * window of unread bytes in buffer_, from pos_ to end_, and Fill refills it once it is empty.
 * Bytes left over after a frame wait there for the next call, so reading the socket by another way
 * would lose or reorder data. Nothing here locks, so calls must not overlap.
 */
#include "Networks/FrameReader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include "Networks/Message.h"
#include "Networks/MessageFrame.h"
#include "Networks/SessionKey.h"

namespace {
constexpr size_t kBufferSize = 64 * 1024;
}

FrameReader::FrameReader(asio::ip::tcp::socket& socket) : socket_(socket), buffer_(kBufferSize) {}

// Overwrites the buffer from its start, so call it only when pos_ == end_. read_some may bring
// fewer bytes than asked for, hence the loops in the callers.
void FrameReader::Fill() {
    asio::error_code ec;
    size_t n = socket_.read_some(asio::buffer(buffer_), ec);
    if (ec || n == 0) throw std::runtime_error(ec ? "connection read failed: " + ec.message() : "connection closed");
    pos_ = 0;
    end_ = n;
}

uint8_t FrameReader::ReadByte() {
    if (pos_ == end_) Fill();
    return buffer_[pos_++];
}

void FrameReader::ReadBlock(uint8_t* target, size_t count) {
    while (count > 0) {
        if (pos_ == end_) {
            // The buffer is empty here, so reading past it keeps the bytes in order.
            if (count >= buffer_.size()) {  // large blocks go straight into the target
                asio::error_code ec;
                size_t n = asio::read(socket_, asio::buffer(target, count), ec);
                if (ec || n != count) throw std::runtime_error("connection closed inside a frame");
                return;
            }
            Fill();
        }
        size_t take = std::min(count, end_ - pos_);
        std::memcpy(target, buffer_.data() + pos_, take);
        pos_ += take;
        target += take;
        count -= take;
    }
}

std::shared_ptr<Message> FrameReader::ReadMessage(SessionKey* key) {
    auto unmix = [key](uint8_t b) { return key ? key->ReadKey(b) : b; };
    auto command = static_cast<int8_t>(unmix(ReadByte()));
    size_t length;
    if (MessageFrame::IsLong(command)) {
        if (!key) throw std::runtime_error("long frame " + std::to_string(command) + " before the key exchange");
        // Three separate statements keep the unmixing in wire order; the operands of one
        // expression could be evaluated in another order.
        uint8_t b0 = key->ReadKey(ReadByte());
        uint8_t b1 = key->ReadKey(ReadByte());
        uint8_t b2 = key->ReadKey(ReadByte());
        int n = MessageFrame::LongLength(b0, b1, b2);
        // Checked before any payload byte is read; three length bytes can announce up to 16777215.
        if (n > MessageFrame::MAX_LONG_PAYLOAD)
            throw std::runtime_error("long frame of " + std::to_string(n) + " bytes refused");
        length = static_cast<size_t>(n);
    } else {
        uint8_t hi = unmix(ReadByte());
        uint8_t lo = unmix(ReadByte());
        // Big-endian: hi = 1 and lo = 44 give 300.
        length = static_cast<size_t>(hi) * 256 + lo;
    }
    // The payload grows as its bytes come, a buffer at a time: a length the server announces
    // reserves nothing it has not sent.
    std::vector<int8_t> payload;
    while (payload.size() < length) {
        if (pos_ == end_) Fill();
        const size_t take = std::min(length - payload.size(), end_ - pos_);
        payload.insert(payload.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(pos_),
                       buffer_.begin() + static_cast<std::ptrdiff_t>(pos_ + take));
        pos_ += take;
    }
    if (key)
        for (auto& b : payload) b = static_cast<int8_t>(key->ReadKey(static_cast<uint8_t>(b)));
    return std::make_shared<Message>(command, std::move(payload));
}
