/*
 * Builds big-endian data in a growing byte buffer. Multi-byte writes first call checkLenght for
 * their whole size and then store through writeSByteUncheck, which advances posWrite. The buffer
 * is kept larger than its content: lenght mirrors its size, and only the first posWrite bytes are
 * data, which GetData copies out.
 */
#include "IOs/MyWriter.h"

#include <stdexcept>

#include "Commons/Utf8.h"

namespace {
constexpr int kInitialCapacity = 2048;
constexpr int kGrowthSlack = 1024;
constexpr size_t kMaxStringBytes = 32767;
}  // namespace

MyWriter::MyWriter() : buffer(kInitialCapacity), lenght(kInitialCapacity) {}

// Grows from the old capacity, with slack so a message or record rarely reallocates.
void MyWriter::checkLenght(int n) {
    // The sum is done in 64 bits so that it cannot overflow near the int limit.
    if (static_cast<int64_t>(lenght) >= static_cast<int64_t>(posWrite) + n) return;
    // With capacity 2048, 2047 bytes written and 4 more wanted, the buffer grows to 2048 + 4 +
    // 1024 = 3076.
    int64_t grown = static_cast<int64_t>(lenght) + n + kGrowthSlack;
    if (grown > INT32_MAX) throw std::length_error("writer too large");
    buffer.resize(static_cast<size_t>(grown));
    // Must follow every resize, since the room check trusts lenght rather than buffer.size().
    lenght = static_cast<int>(grown);
}

// at() throws if a caller skipped the room check, instead of writing outside the buffer.
void MyWriter::writeSByteUncheck(int8_t value) { buffer.at(posWrite++) = value; }

void MyWriter::writeSByte(int8_t value) {
    checkLenght(1);
    writeSByteUncheck(value);
}

void MyWriter::WriteSByte(int value) { writeSByte(static_cast<int8_t>(value)); }
void MyWriter::writeByte(int value) { writeSByte(static_cast<int8_t>(value)); }
void MyWriter::writeUnsignedByte(uint8_t value) { writeSByte(static_cast<int8_t>(value)); }
void MyWriter::write(int8_t value) { writeSByte(value); }
void MyWriter::writeBoolean(bool value) { writeSByte(value ? 1 : 0); }

void MyWriter::writeChar(char16_t value) {
    checkLenght(2);
    writeSByteUncheck(0);
    writeSByteUncheck(static_cast<int8_t>(value & 0xFF));
}

void MyWriter::writeShort(int16_t value) { writeUnsignedShort(static_cast<uint16_t>(value)); }
// Keeps the low 16 bits: 40000 is written as 0x9C40, which ReadUnsignedShort returns as 40000 and
// ReadShort as -25536.
void MyWriter::WriteShort(int value) { writeUnsignedShort(static_cast<uint16_t>(value)); }

// High byte first, as MyReader::ReadShort expects: 0x1234 is stored as 0x12, 0x34.
void MyWriter::writeUnsignedShort(uint16_t value) {
    checkLenght(2);
    writeSByteUncheck(static_cast<int8_t>(value >> 8));
    writeSByteUncheck(static_cast<int8_t>(value & 0xFF));
}

void MyWriter::WriteInt(int32_t value) {
    checkLenght(4);
    auto v = static_cast<uint32_t>(value);
    // Shifts of 24, 16, 8 and 0 send the most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8) writeSByteUncheck(static_cast<int8_t>((v >> shift) & 0xFF));
}

void MyWriter::WriteLong(int64_t value) {
    checkLenght(8);
    auto v = static_cast<uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) writeSByteUncheck(static_cast<int8_t>((v >> shift) & 0xFF));
}

void MyWriter::WriteUTF(std::u16string_view text) {
    std::string bytes = Utf8::Encode(text);
    // MyReader::ReadUTF takes the prefix as a signed short, so a longer count would read back as
    // negative. Testing before the prefix is written leaves the buffer unchanged on failure.
    if (bytes.size() > kMaxStringBytes) throw std::length_error("string longer than 32767 bytes");
    writeUnsignedShort(static_cast<uint16_t>(bytes.size()));
    // writeUnsignedShort made room for its own two bytes only.
    checkLenght(static_cast<int>(bytes.size()));
    for (char c : bytes) writeSByteUncheck(static_cast<int8_t>(c));
}

void MyWriter::writeString(std::u16string_view text) {
    if (text.size() > 0xFFFF) throw std::length_error("string longer than 65535 units");
    // The prefix counts units and one byte follows for each, so the two agree; WriteUTF counts
    // encoded bytes instead.
    writeUnsignedShort(static_cast<uint16_t>(text.size()));
    checkLenght(static_cast<int>(text.size()));
    for (char16_t c : text) writeSByteUncheck(static_cast<int8_t>(c & 0xFF));
}

void MyWriter::writeSByte(std::span<const int8_t> bytes) {
    // Reserves once for the whole array, which lets the loop skip the check per byte.
    checkLenght(static_cast<int>(bytes.size()));
    for (int8_t b : bytes) writeSByteUncheck(b);
}

void MyWriter::writeUnsignedByte(std::span<const uint8_t> bytes) {
    checkLenght(static_cast<int>(bytes.size()));
    for (uint8_t b : bytes) writeSByteUncheck(static_cast<int8_t>(b));
}

void MyWriter::write(std::span<const int8_t> bytes) { writeSByte(bytes); }

void MyWriter::write(std::span<const int8_t> bytes, int offset, int count) {
    if (bytes.data() == nullptr || count < 1) return;  // an absent array writes nothing
    // The size_t sum cannot overflow as an int sum could, and the negative offset is ruled out
    // before the cast.
    if (offset < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > bytes.size())
        throw std::out_of_range("write outside the source array");
    for (int i = 0; i < count; ++i) writeSByte(bytes[offset + i]);
}

std::vector<int8_t> MyWriter::GetData() const {
    if (posWrite <= 0) return {};
    // Copies only the written part, leaving out the spare capacity behind posWrite.
    return std::vector<int8_t>(buffer.begin(), buffer.begin() + posWrite);
}

void MyWriter::close() {
    buffer.clear();
    buffer.shrink_to_fit();
    // Position and capacity go to zero with the buffer, so a later write simply grows it again:
    // one byte gives 0 + 1 + 1024 = 1025.
    posWrite = 0;
    lenght = 0;
}

std::vector<uint8_t> MyWriter::convertSbyteToByte(std::span<const int8_t> values) {
    return std::vector<uint8_t>(values.begin(), values.end());
}
