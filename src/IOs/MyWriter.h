#pragma once
// Growable big-endian writer: message payloads, records and data tables.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class MyWriter {
public:
    MyWriter();

    void writeSByte(int8_t value);
    void WriteSByte(int value);
    void writeByte(int value);
    void writeUnsignedByte(uint8_t value);
    void write(int8_t value);
    void writeBoolean(bool value);
    void WriteBool(bool value) { writeBoolean(value); }
    // A zero byte, then the character's low 8 bits.
    void writeChar(char16_t value);
    void writeShort(int16_t value);
    void WriteShort(int value);
    void writeUnsignedShort(uint16_t value);
    void WriteInt(int32_t value);
    void WriteLong(int64_t value);
    // 16-bit UTF-8 byte count, then the bytes. Throws std::length_error above 32,767 bytes.
    void WriteUTF(std::u16string_view text);
    // 16-bit count of UTF-16 units, then the low 8 bits of each unit.
    void writeString(std::u16string_view text);

    void writeSByte(std::span<const int8_t> bytes);
    void writeUnsignedByte(std::span<const uint8_t> bytes);
    void write(std::span<const int8_t> bytes);
    // count bytes from offset on; nothing when the array is absent or count < 1.
    void write(std::span<const int8_t> bytes, int offset, int count);
    // One byte without the capacity check; only after Reserve made room for the whole value.
    void writeSByteUncheck(int8_t value);

    // The bytes written so far; empty when nothing has been written (an absent payload).
    std::vector<int8_t> GetData() const;
    void close();

    static int convertSbyteToByte(int8_t value) { return value & 0xFF; }
    static std::vector<uint8_t> convertSbyteToByte(std::span<const int8_t> values);

    std::vector<int8_t> buffer;
    int posWrite = 0;
    int lenght = 0;  // capacity of buffer

private:
    void checkLenght(int n);
};
