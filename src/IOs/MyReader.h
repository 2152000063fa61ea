#pragma once
// Big-endian reader over a byte array: message payloads, the server list, records, data tables.
// A read past the end throws std::out_of_range; the caller abandons the whole message or record.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class MyReader {
public:
    MyReader() = default;
    // Takes the array as it is (move it in to avoid a copy).
    explicit MyReader(std::vector<int8_t> data) : buffer(std::move(data)) {}

    int8_t ReadSByte();
    int ReadUnsignedByte();
    int16_t ReadShort();
    int ReadUnsignedShort();
    int32_t ReadInt();
    int64_t ReadLong();
    bool ReadBool();
    bool ReadBoolean() { return ReadBool(); }
    std::u16string ReadUTF();
    std::u16string ReadStringUTF() { return ReadUTF(); }
    std::u16string ReadString() { return ReadUTF(); }

    // Next byte, or -1 at the end (never throws).
    int Read();
    // Fills the whole array; throws when the data runs out. Returns the array's length.
    int Read(std::span<int8_t> array);
    // Stores count bytes from offset on; nothing when the array is absent or count < 1.
    int Read(std::span<int8_t> array, int offset, int count);
    // Fills the whole array only when enough bytes remain; otherwise reads nothing.
    void ReadFully(std::span<int8_t> array);

    int Available() const;
    void Mark(int readLimit);
    void Reset();
    void Close();

    static int ConvertSbyteToByte(int8_t value) { return value & 0xFF; }
    static std::vector<uint8_t> ConvertSbyteToByte(std::span<const int8_t> values);

    std::vector<int8_t> buffer;
    int posRead = 0;
    int posMark = 0;

private:
    uint8_t NextFixedByte();  // one byte of a fixed-width number
};
