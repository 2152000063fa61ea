/*
 * Decodes big-endian numbers and length-prefixed strings from an in-memory byte array, with
 * posRead as the one cursor that the reads share. Single bytes and array reads go through
 * ReadSByte, fixed-width numbers through NextFixedByte; both check the bounds before touching the
 * buffer. Mark and Reset save and restore the cursor.
 */
#include "IOs/MyReader.h"

#include <stdexcept>

#include "Commons/Utf8.h"

namespace {
constexpr const char* kEof = " loi doc sbyte eof ";
}

int8_t MyReader::ReadSByte() {
    if (posRead < 0 || posRead >= static_cast<int>(buffer.size())) {
        // Parks the cursor at the end, so Available() gives 0 after the failure.
        posRead = static_cast<int>(buffer.size());
        throw std::out_of_range(kEof);
    }
    return buffer[posRead++];
}

// The mask undoes sign extension: a stored -1 comes back as 255.
int MyReader::ReadUnsignedByte() { return ReadSByte() & 0xFF; }

uint8_t MyReader::NextFixedByte() {
    // The cursor moves before the check, so a failed number read can leave it beyond the end;
    // Available() allows for that.
    int index = posRead++;
    if (index < 0 || index >= static_cast<int>(buffer.size())) throw std::out_of_range("index past the end of the data");
    return static_cast<uint8_t>(buffer[index]);
}

int16_t MyReader::ReadShort() {
    // Two statements fix the order of the reads, high byte first: 0x01 0x02 gives 258.
    uint16_t hi = NextFixedByte();
    uint16_t lo = NextFixedByte();
    return static_cast<int16_t>(static_cast<uint16_t>((hi << 8) | lo));
}

int MyReader::ReadUnsignedShort() { return static_cast<uint16_t>(ReadShort()); }

int32_t MyReader::ReadInt() {
    uint32_t v = 0;
    // The shifts work on an unsigned value, so a set top bit is well defined until the final cast.
    for (int i = 0; i < 4; ++i) v = (v << 8) | NextFixedByte();
    return static_cast<int32_t>(v);
}

int64_t MyReader::ReadLong() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | NextFixedByte();
    return static_cast<int64_t>(v);
}

// Only bytes 1 to 127 count as true; zero and negative ones are false.
bool MyReader::ReadBool() { return ReadSByte() > 0; }

std::u16string MyReader::ReadUTF() {
    int count = ReadShort();
    if (count < 0) throw std::out_of_range("negative string length");
    // Checked before the span is formed, so a false length prefix cannot reach outside the buffer.
    if (count > Available()) {
        posRead = static_cast<int>(buffer.size());
        throw std::out_of_range(kEof);
    }
    std::span<const int8_t> bytes(buffer.data() + posRead, static_cast<size_t>(count));
    posRead += count;
    return Utf8::Decode(bytes);
}

int MyReader::Read() {
    if (posRead < 0 || posRead >= static_cast<int>(buffer.size())) return -1;
    return buffer[posRead++];
}

int MyReader::Read(std::span<int8_t> array) {
    // When the data runs out midway, the elements filled so far keep their new values and the
    // exception passes on.
    for (auto& b : array) b = ReadSByte();
    return static_cast<int>(array.size());
}

int MyReader::Read(std::span<int8_t> array, int offset, int count) {
    if (array.data() == nullptr || count < 1) return 0;  // an absent array takes nothing
    // Adding as size_t avoids int overflow for a large offset plus count.
    if (offset < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > array.size())
        throw std::out_of_range("read outside the target array");
    for (int i = 0; i < count; ++i) array[offset + i] = ReadSByte();
    return count;
}

void MyReader::ReadFully(std::span<int8_t> array) {
    // Returns silently with array and cursor untouched, so a caller that needs to know must
    // compare Available() first.
    if (static_cast<size_t>(Available()) < array.size()) return;
    for (auto& b : array) b = buffer[posRead++];
}

int MyReader::Available() const {
    int left = static_cast<int>(buffer.size()) - posRead;
    return left > 0 ? left : 0;
}

void MyReader::Mark(int) { posMark = posRead; }
// Without an earlier Mark this goes back to the start, as posMark begins at 0.
void MyReader::Reset() { posRead = posMark; }

void MyReader::Close() {
    // posRead stays as it is; with an empty buffer, later reads count as past the end.
    buffer.clear();
    buffer.shrink_to_fit();
}

std::vector<uint8_t> MyReader::ConvertSbyteToByte(std::span<const int8_t> values) {
    return std::vector<uint8_t>(values.begin(), values.end());
}
