#pragma once
// Stream-style wrapper over one MyReader; also opens packaged data files by path.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "IOs/MyReader.h"

class DataInputStream {
public:
    explicit DataInputStream(std::vector<int8_t> data);
    // Loads the packaged data file at path (the exact path, then with ".bytes"); throws when missing.
    explicit DataInputStream(const std::string& path);

    int8_t readByte() { return r.ReadSByte(); }
    int readUnsignedByte() { return r.ReadUnsignedByte(); }
    // Unlike MyReader::Read(), fails at the end instead of returning -1.
    int read() { return r.ReadUnsignedByte(); }
    int16_t readShort() { return r.ReadShort(); }
    int readUnsignedShort() { return r.ReadUnsignedShort(); }
    int32_t readInt() { return r.ReadInt(); }
    int64_t readLong() { return r.ReadLong(); }
    bool readBoolean() { return r.ReadBoolean(); }
    std::u16string readUTF() { return r.ReadUTF(); }
    int read(std::span<int8_t> array) { return r.Read(array); }
    int readFully(std::span<int8_t> array) { return r.Read(array); }
    // Not supported: always throws.
    int read(std::span<int8_t> array, int offset, int size);
    int available() const { return r.Available(); }
    void close() { r.Close(); }
    void Close() { r.Close(); }

    // A stream over the packaged file, or null on any failure.
    static std::shared_ptr<DataInputStream> getResourceAsStream(const std::string& path);
    static std::shared_ptr<DataInputStream> __getResourceAsStream(const std::string& path);
    // From a worker thread (never the main thread): asks the main thread's update() to load the
    // file and waits for it; waits up to INTERVAL * MAXTIME ms for an earlier request to finish,
    // then as long again for the answer. Null when either wait runs out or the file is missing.
    static std::shared_ptr<DataInputStream> _getResourceAsStream(const std::string& path);
    // Main thread: carries out a pending request of _getResourceAsStream.
    static void update();
    // A request is waiting for update() (tests).
    static bool HandOffWaiting();

    static constexpr int INTERVAL = 5;
    static constexpr int MAXTIME = 500;

    MyReader r;
};
