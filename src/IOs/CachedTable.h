#pragma once
// One cached data table: its version and contents, kept in the record store under the table's
// name. Every table goes through the same lifecycle:
// - Load: a record that is missing or fails to read leaves the table empty with version -1, so
//   that the version exchange asks the server for it again.
// - Replace: a server body (version byte, then the entries) is read whole into a fresh table; only
//   then are the version and the contents installed together and saved. A body that fails throws
//   and leaves the old table and version in place, unsaved.
// The owner's lock guards the version and the contents; one lock may guard several tables of one
// owner. Every call here takes it itself, and only for as long as it reads the table or swaps one
// in: reading a record or a body and the record store's save run without it, so that the main
// thread's lookups never wait for a disk or a long body. What leaves the table is a copy or a
// shared entry, never a reference into it (Get alone, for a walk under the owner's lock).
// One table's lifecycle calls come from one thread at a time (start-up, then the data-table
// thread), so its saves land in the order of its swaps.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "IOs/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"

template <class Contents>
class CachedTable {
public:
    // Reads the entries after the version byte; throws on damaged data.
    using Read = std::function<Contents(MyReader&)>;
    // Writes the entries after the version byte, in the layout Read reads.
    using Write = std::function<void(MyWriter&, const Contents&)>;

    // lock: the owner's, which guards this table. initialVersion: the version before the first load.
    CachedTable(std::recursive_mutex& lock, std::string record, Read readRecord, Write write, int initialVersion = -1)
        : lock(lock),
          record(std::move(record)),
          readRecord(std::move(readRecord)),
          write(std::move(write)),
          version(initialVersion) {}

    const std::string& Record() const { return record; }
    // The version (-1: no valid table).
    int Version() const {
        std::lock_guard guard(lock);
        return version;
    }
    // A copy of the contents.
    Contents Copy() const {
        std::lock_guard guard(lock);
        return contents;
    }
    // The contents themselves, for a walk made while the caller holds the owner's lock.
    const Contents& Get() const { return contents; }

    // The entry of that id, or null (tables of one kind of entry).
    auto Find(int id) const {
        std::lock_guard guard(lock);
        return contents.Find(id);
    }
    // The entry of that id; std::out_of_range naming what when there is none.
    auto Require(int id, const char* what) const {
        std::lock_guard guard(lock);
        return contents.Require(id, what);
    }
    // The same in one part of a table of several kinds of entry.
    template <class Part>
    auto Find(Part Contents::*part, int id) const {
        std::lock_guard guard(lock);
        return (contents.*part).Find(id);
    }
    template <class Part>
    auto Require(Part Contents::*part, int id, const char* what) const {
        std::lock_guard guard(lock);
        return (contents.*part).Require(id, what);
    }

    void Load() {
        int loadedVersion = -1;
        Contents loaded;
        const bool ok = TableRecord::Load(record, [&](MyReader& reader) {
            loadedVersion = reader.ReadSByte();
            loaded = readRecord(reader);
        });
        if (ok)
            Install(loadedVersion, std::move(loaded));
        else
            Install(-1, Contents());
    }

    // Writes the version and the entries as the record; a failure is logged and stores nothing.
    void Save() const {
        std::optional<std::vector<int8_t>> bytes;
        {
            std::lock_guard guard(lock);
            bytes = Encode(version, contents);
        }
        Store(bytes);
    }
    // The record's bytes: the version, then the entries.
    std::vector<int8_t> RecordBytes() const {
        MyWriter writer;
        {
            std::lock_guard guard(lock);
            WriteRecord(writer, version, contents);
        }
        return writer.GetData();
    }

    // A server body in the record's layout.
    void Replace(MyReader& body) { Replace(body, readRecord); }
    // A server body whose entries readBody reads (some tables count them narrower on the wire).
    void Replace(MyReader& body, const Read& readBody) {
        const int newVersion = body.ReadSByte();
        Contents fresh = readBody(body);
        Set(newVersion, std::move(fresh));
    }

    // A whole table: installed and saved. Its record is written while the table is still this
    // thread's alone, and stored once it is in place.
    void Set(int newVersion, Contents fresh) {
        const auto bytes = Encode(newVersion, fresh);
        Install(newVersion, std::move(fresh));
        Store(bytes);
    }

private:
    // Swaps the table in under the lock; the old one is let go after it.
    void Install(int newVersion, Contents fresh) {
        Contents old;
        std::lock_guard guard(lock);
        old = std::exchange(contents, std::move(fresh));
        version = newVersion;
    }
    void WriteRecord(MyWriter& writer, int recordVersion, const Contents& entries) const {
        writer.writeByte(recordVersion);
        write(writer, entries);
    }
    std::optional<std::vector<int8_t>> Encode(int recordVersion, const Contents& entries) const {
        return TableRecord::Encode(record, [&](MyWriter& writer) { WriteRecord(writer, recordVersion, entries); });
    }
    void Store(const std::optional<std::vector<int8_t>>& bytes) const {
        if (bytes) Rms::Save(record, *bytes);
    }

    std::recursive_mutex& lock;
    std::string record;
    Read readRecord;
    Write write;
    int version = -1;
    Contents contents;
};
