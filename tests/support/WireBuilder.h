#pragma once
// Message payloads built field by field, in the protocol's field codes (b, s, i, l, bool, u), for
// handler tests and for the scripted servers. A thin layer over the client's own writer.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "IOs/MyWriter.h"
#include "Networks/Message.h"

namespace wire {

class Builder {
public:
    Builder& b(int value) {
        out_.WriteSByte(value);
        return *this;
    }
    Builder& s(int value) {
        out_.WriteShort(value);
        return *this;
    }
    Builder& i(int32_t value) {
        out_.WriteInt(value);
        return *this;
    }
    Builder& l(int64_t value) {
        out_.WriteLong(value);
        return *this;
    }
    Builder& boolean(bool value) {
        out_.WriteBool(value);
        return *this;
    }
    Builder& u(std::u16string_view text) {
        out_.WriteUTF(text);
        return *this;
    }
    // Bytes as they stand (another builder's payload, a record).
    Builder& raw(const std::vector<int8_t>& bytes) {
        out_.write(bytes);
        return *this;
    }
    // A count of width b followed by one record per element, each written by write(builder, e).
    template <class List, class Write>
    Builder& bList(const List& list, Write&& write) {
        b(static_cast<int>(list.size()));
        for (const auto& entry : list) write(*this, entry);
        return *this;
    }
    template <class List, class Write>
    Builder& sList(const List& list, Write&& write) {
        s(static_cast<int>(list.size()));
        for (const auto& entry : list) write(*this, entry);
        return *this;
    }

    std::vector<int8_t> Bytes() const { return out_.GetData(); }
    // The payload as the client receives it under a command.
    std::shared_ptr<Message> Received(int8_t command) const {
        return std::make_shared<Message>(command, Bytes());
    }

private:
    MyWriter out_;
};

// Every strict prefix of a payload, from empty to one byte short.
inline std::vector<std::vector<int8_t>> Truncations(const std::vector<int8_t>& payload) {
    std::vector<std::vector<int8_t>> cuts;
    for (size_t n = 0; n < payload.size(); ++n) cuts.emplace_back(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
    return cuts;
}

}  // namespace wire
