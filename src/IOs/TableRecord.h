#pragma once
// What every cached data table shares: entry counts checked against the bytes that remain
// before anything is allocated, counts written only when they fit their width, and the reading
// and writing of the table's record with every failure logged.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"

class TableRecord {
public:
    // A signed 8-bit (wide false) or 16-bit (wide true) count of entries that take at least
    // minBytesEach bytes each. A negative count reads no entries; a count the remaining bytes
    // cannot hold throws std::length_error.
    static int ReadCount(MyReader& reader, bool wide, int minBytesEach) {
        const int count = wide ? reader.ReadShort() : reader.ReadSByte();
        if (count <= 0) return 0;
        if (static_cast<long long>(count) * minBytesEach > reader.Available())
            throw std::length_error("count " + std::to_string(count) + " with " +
                                    std::to_string(reader.Available()) + " bytes left");
        return count;
    }

    // Writes the count; throws std::length_error when it does not fit the signed width.
    static void WriteCount(MyWriter& writer, size_t count, bool wide) {
        const size_t limit = wide ? 32767 : 127;
        if (count > limit) throw std::length_error("count " + std::to_string(count) + " too large for its record");
        if (wide)
            writer.WriteShort(static_cast<int>(count));
        else
            writer.writeByte(static_cast<int>(count));
    }

    // Reads the named record through read; false, with the reason logged, when the record is
    // missing or read throws.
    static bool Load(const std::string& name, const std::function<void(MyReader&)>& read) {
        try {
            auto bytes = Rms::Load(name);
            if (!bytes) throw std::runtime_error("no record");
            MyReader reader(std::move(*bytes));
            read(reader);
            return true;
        } catch (const std::exception& e) {
            engine::Log::Info("table \"" + name + "\" not loaded: " + e.what());
            return false;
        }
    }

    // Builds the named record's bytes through write; empty, with the reason logged, when write
    // throws (nothing is then stored).
    static std::optional<std::vector<int8_t>> Encode(const std::string& name,
                                                     const std::function<void(MyWriter&)>& write) {
        try {
            MyWriter writer;
            write(writer);
            return writer.GetData();
        } catch (const std::exception& e) {
            engine::Log::Error("table \"" + name + "\" not saved: " + e.what());
            return std::nullopt;
        }
    }
};
