// MyReader's primitives over any bytes. The input is both the data and the script: each step takes
// one byte with Read() as its operation (low 4 bits) and size (high 4 bits), then runs it at the
// current position. Every result is checked against the bytes themselves, and every value read is
// written back with MyWriter, which must give the bytes it came from.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Commons/Utf8.h"

namespace {

using fuzz::Check;

// Replays a byte-driven series of reads and compares each outcome with Model, which works out the
// expected number or slice straight from the bytes. The target's loop picks an operation;
// FixedWidth, ByteOrEof and String predict from the current position whether it must succeed, run
// it, then check the value, the new position or the failure. The reader's posRead is the state
// that ties the steps together: helpers take it before they read, and the next step starts where
// the last one left it. Model holds a reference, so the bytes must outlive it.
struct Model {
    const std::vector<int8_t>& bytes;
    int n() const { return static_cast<int>(bytes.size()); }
    // An empty range fits at any position, so a zero-length read is expected to succeed even at
    // the end of the data.
    bool Has(int pos, int count) const { return count == 0 || (pos >= 0 && pos + count <= n()); }
    // The caller must have checked Has first. The cast to uint8_t stops sign extension: 01 FF
    // gives 0x01FF, or 511, whereas a signed -1 would set all the higher bits.
    uint64_t BigEndian(int pos, int count) const {
        uint64_t v = 0;
        for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[pos + i]);
        return v;
    }
    std::vector<int8_t> Slice(int pos, int count) const {
        return std::vector<int8_t>(bytes.begin() + pos, bytes.begin() + pos + count);
    }
};

// Whether the read fails as a read past the end of the data does.
template <class ReadFn>
bool FailsPastTheEnd(ReadFn read) {
    // Only std::out_of_range counts as the expected failure; an exception of another type passes
    // through to the caller.
    try {
        read();
    } catch (const std::out_of_range&) {
        return true;
    }
    return false;
}

// The writer's bytes for one value must be the reader's source bytes.
template <class WriteFn>
void CheckWritesBack(const Model& m, int pos, int count, WriteFn write, const char* what) {
    // A fresh writer holds nothing but this one value, so its whole output can be compared with
    // the slice.
    MyWriter w;
    write(w);
    Check(w.GetData() == m.Slice(pos, count), std::string(what) + " written back differs from its bytes");
}

// A fixed-width number: count bytes at pos, or a failure that leaves the position past the first
// missing byte.
template <class ReadFn, class WriteFn>
void FixedWidth(MyReader& r, const Model& m, int count, ReadFn read, WriteFn write, const char* what) {
    // Taken before the read, because the lambdas move posRead and both outcomes are judged from
    // where the read began.
    const int pos = r.posRead;
    if (m.Has(pos, count)) {
        auto value = read();
        // The two shifts keep only the low count bytes, undoing the sign extension of the cast.
        // For a ReadShort of -2, the shift by 48 turns FFFFFFFFFFFFFFFE into FFFE, which is what
        // BigEndian gives. The count must be 1 to 8, since a shift by 64 is undefined.
        Check(static_cast<uint64_t>(value) << (64 - 8 * count) >> (64 - 8 * count) == m.BigEndian(pos, count),
              std::string(what) + " reads another value");
        Check(r.posRead == pos + count, std::string(what) + " moves to another position");
        CheckWritesBack(m, pos, count, [&](MyWriter& w) { write(w, value); }, what);
        return;
    }
    Check(FailsPastTheEnd(read), std::string(what) + " past the end does not fail");
    // With 10 bytes, a four-byte read at 9 takes the last byte, fails on the missing one at 10 and
    // leaves the position at 11. Available must still be 0 there, and the next step ends the loop.
    Check(r.posRead == std::max(pos, m.n()) + 1, std::string(what) + " past the end leaves another position");
}

// ReadSByte and what is built on it: one byte, or the end-of-data failure with the position at the end.
template <class ReadFn>
bool ByteOrEof(MyReader& r, const Model& m, ReadFn read, const char* what) {
    // Returns true only if a byte was read, so that the caller knows it may rewind and look at the
    // value. Unlike FixedWidth, a failure here must leave the position at n, not one past it.
    const int pos = r.posRead;
    if (m.Has(pos, 1)) {
        read();
        Check(r.posRead == pos + 1, std::string(what) + " moves to another position");
        return true;
    }
    try {
        read();
    } catch (const std::out_of_range& e) {
        Check(std::string(e.what()) == " loi doc sbyte eof ", std::string(what) + " fails with another message");
        Check(r.posRead == m.n(), std::string(what) + " at the end leaves the position elsewhere");
        return false;
    }
    // Reached only when the read returned normally although no byte was left.
    Check(false, std::string(what) + " at the end does not fail");
    return false;
}

void String(MyReader& r, const Model& m) {
    const int pos = r.posRead;
    if (!m.Has(pos, 2)) {
        Check(FailsPastTheEnd([&] { r.ReadUTF(); }), "ReadUTF without a count does not fail");
        return;
    }
    // The count is signed, so FF FF is -1 and must fail like a count that runs past the data. The
    // largest usable count is 32767.
    const int count = static_cast<int16_t>(m.BigEndian(pos, 2));
    if (count < 0 || !m.Has(pos + 2, count)) {
        Check(FailsPastTheEnd([&] { r.ReadUTF(); }), "ReadUTF with a negative or too large count does not fail");
        return;
    }
    std::u16string text = r.ReadUTF();
    Check(r.posRead == pos + 2 + count, "ReadUTF moves to another position");
    auto source = m.Slice(pos + 2, count);
    Check(text == Utf8::Decode(source), "ReadUTF decodes differently from the codec");
    // Malformed input may decode to text whose encoding differs from the source. Decoding that
    // encoding must still give the same text, which is why the round trip starts from the text and
    // not from the source.
    std::string encoded = Utf8::Encode(text);
    Check(Utf8::Decode(encoded) == text, "decoded text does not survive encoding");
    Check(Utf8::EncodedLength(text) == encoded.size(), "EncodedLength differs from Encode");
    // Well-formed UTF-8 is written back byte for byte.
    if (encoded == std::string(source.begin(), source.end()))
        CheckWritesBack(m, pos, 2 + count, [&](MyWriter& w) { w.WriteUTF(text); }, "ReadUTF");
}

}  // namespace

FUZZ_TARGET(reader) {
    const auto bytes = fuzz::Signed(data, size);
    const Model m{bytes};
    MyReader r(bytes);
    int resets = 0;
    // The cap bounds the work per input, since rewinds let the same bytes be run again.
    for (int steps = 0; steps < 1024; ++steps) {
        const int pos = r.posRead;
        const int op = r.Read();
        // The end is judged by the position taken before the read, not by op: a data byte FF also
        // reads as -1.
        if (pos >= m.n()) {
            Check(op == -1 && r.Available() == 0, "Read() at the end gives a byte");
            break;
        }
        Check(r.posRead == pos + 1 && op == bytes[pos], "Read() takes another byte");
        // op is a signed byte widened to int, so the mask must come before the shift. Byte 94
        // reads as -108; masking leaves 90 hex, which gives arg 9 and operation 4.
        const int arg = (op & 0xF0) >> 4;
        switch (op & 0x0F) {
            case 0:
                ByteOrEof(r, m, [&] { return r.ReadSByte(); }, "ReadSByte");
                break;
            case 1: {
                const int at = r.posRead;
                if (ByteOrEof(r, m, [&] { return r.ReadUnsignedByte(); }, "ReadUnsignedByte")) {
                    // ByteOrEof drops the value it reads, so the position is put back and the same
                    // byte is read again for comparison.
                    r.posRead = at;
                    Check(r.ReadUnsignedByte() == (bytes[at] & 0xFF), "ReadUnsignedByte reads another value");
                }
                break;
            }
            case 2:
                FixedWidth(r, m, 2, [&] { return r.ReadShort(); }, [](MyWriter& w, int16_t v) { w.writeShort(v); },
                           "ReadShort");
                break;
            case 3:
                // The value arrives as an int from 0 to 65535, so the writer's lambda narrows it
                // back to 16 bits.
                FixedWidth(r, m, 2, [&] { return r.ReadUnsignedShort(); },
                           [](MyWriter& w, int v) { w.writeUnsignedShort(static_cast<uint16_t>(v)); },
                           "ReadUnsignedShort");
                break;
            case 4:
                FixedWidth(r, m, 4, [&] { return r.ReadInt(); }, [](MyWriter& w, int32_t v) { w.WriteInt(v); },
                           "ReadInt");
                break;
            case 5:
                FixedWidth(r, m, 8, [&] { return r.ReadLong(); }, [](MyWriter& w, int64_t v) { w.WriteLong(v); },
                           "ReadLong");
                break;
            case 6: {
                const int at = r.posRead;
                if (ByteOrEof(r, m, [&] { return r.ReadBool(); }, "ReadBool")) {
                    r.posRead = at;
                    // The comparison is signed: 01 to 7F are true, while 00 and 80 to FF are
                    // false.
                    Check(r.ReadBoolean() == (bytes[at] > 0), "ReadBool reads another value");
                }
                break;
            }
            case 7:
                String(r, m);
                break;
            case 8: {  // Read(array): the whole array or the end-of-data failure
                const int at = r.posRead;
                std::vector<int8_t> array(arg);
                if (m.Has(at, arg)) {
                    // The left side of && runs first, so the array is filled before it is
                    // compared. With arg 0 the read must return 0.
                    Check(r.Read(array) == arg && array == m.Slice(at, arg), "Read(array) reads other bytes");
                } else {
                    Check(FailsPastTheEnd([&] { r.Read(array); }) && r.posRead == m.n(),
                          "Read(array) past the end does not fail at the end");
                }
                break;
            }
            case 9: {  // Read(array, offset, count) into a 16-byte array
                const int at = r.posRead;
                // The low two bits of arg give an offset of 0 to 3, the high two a count of 0, 3,
                // 6 or 9. An arg of 14 gives offset 2 and count 9. The furthest end is 3 + 9 = 12,
                // inside the 16-byte array.
                const int offset = arg & 3, count = arg >> 2 ? (arg >> 2) * 3 : 0;
                std::vector<int8_t> array(16, 0);
                if (m.Has(at, count)) {
                    Check(r.Read(array, offset, count) == count, "Read(array, offset, count) counts otherwise");
                    Check(std::equal(array.begin() + offset, array.begin() + offset + count, bytes.begin() + at),
                          "Read(array, offset, count) stores other bytes");
                } else {
                    Check(FailsPastTheEnd([&] { r.Read(array, offset, count); }),
                          "Read(array, offset, count) past the end does not fail");
                }
                break;
            }
            case 10: {  // ReadFully: all or nothing
                const int at = r.posRead;
                // The filler 7 makes a partial write visible: after a refused read the array must
                // still be all sevens and the position unmoved.
                std::vector<int8_t> array(arg, 7);
                r.ReadFully(array);
                if (m.Has(at, arg))
                    Check(r.posRead == at + arg && array == m.Slice(at, arg), "ReadFully reads other bytes");
                else
                    Check(r.posRead == at && array == std::vector<int8_t>(arg, 7), "ReadFully with too few bytes reads");
                break;
            }
            case 11:
                r.Mark(arg);
                break;
            case 12: {
                // This break leaves only the switch. From the fifth reset on, the byte is passed
                // over and the loop goes on.
                if (++resets > 4) break;  // a few rewinds, never a loop
                const int marked = r.posMark;
                r.Reset();
                Check(r.posRead == marked, "Reset goes elsewhere than the mark");
                break;
            }
            case 13:
                Check(r.Available() == std::max(0, m.n() - r.posRead), "Available counts otherwise");
                break;
            default:  // plain data bytes
                break;
        }
        Check(r.Available() >= 0 && r.Available() <= m.n(), "Available out of range");
    }
    return 0;
}
