/*
 * Gives a MyWriter stream-style method names by forwarding each call to the public member w, which
 * holds all the state. Bytes collect in memory until toByteArray copies them out.
 */
#pragma once
// Stream-style wrapper over one MyWriter.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "IOs/MyWriter.h"

class DataOutputStream {
public:
    DataOutputStream() = default;

    void writeByte(int value) { w.writeByte(value); }
    void writeBoolean(bool value) { w.writeBoolean(value); }
    void writeShort(int value) { w.WriteShort(value); }
    void writeInt(int32_t value) { w.WriteInt(value); }
    void writeUTF(std::u16string_view text) { w.WriteUTF(text); }
    void write(std::span<const int8_t> bytes) { w.write(bytes); }
    std::vector<int8_t> toByteArray() const { return w.GetData(); }
    // Frees the writer's buffer, so take toByteArray before closing; afterwards it returns an
    // empty array.
    void close() { w.close(); }

    MyWriter w;
};
