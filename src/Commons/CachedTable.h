#pragma once
// One cached data table: its version and contents, kept in the record store under the table's
// name. Every table goes through the same lifecycle:
// - Load: a record that is missing or fails to read leaves the table empty with version -1, so
//   that the version exchange asks the server for it again.
// - Replace: a server body (version byte, then the entries) is read whole into a fresh table; only
//   then are the version and the contents installed together and saved. A body that fails throws
//   and leaves the old table and version in place, unsaved.
// The table holds no lock: its manager's lock guards it, held across each of these calls.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Commons/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"

template <class Contents>
class CachedTable {
public:
    // Reads the entries after the version byte; throws on damaged data.
    using Read = std::function<Contents(MyReader&)>;
    // Writes the entries after the version byte, in the layout Read reads.
    using Write = std::function<void(MyWriter&, const Contents&)>;

    // initialVersion: the version before the first load.
    CachedTable(std::string record, Read readRecord, Write write, int initialVersion = -1)
        : record(std::move(record)),
          readRecord(std::move(readRecord)),
          write(std::move(write)),
          version(initialVersion) {}

    const std::string& Record() const { return record; }
    int Version() const { return version; }
    const Contents& Get() const { return contents; }

    // The entry of that id, or null (tables of one kind of entry).
    auto Find(int id) const { return contents.Find(id); }
    // The entry of that id; std::out_of_range naming what when there is none.
    auto Require(int id, const char* what) const { return contents.Require(id, what); }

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
        TableRecord::Save(record, [this](MyWriter& writer) { WriteRecord(writer); });
    }
    // The record's bytes: the version, then the entries.
    void WriteRecord(MyWriter& writer) const {
        writer.writeByte(version);
        write(writer, contents);
    }

    // A server body in the record's layout.
    void Replace(MyReader& body) { Replace(body, readRecord); }
    // A server body whose entries readBody reads (some tables count them narrower on the wire).
    void Replace(MyReader& body, const Read& readBody) {
        const int newVersion = body.ReadSByte();
        Contents fresh = readBody(body);
        Set(newVersion, std::move(fresh));
    }

    // A whole table: installed and saved.
    void Set(int newVersion, Contents fresh) {
        Install(newVersion, std::move(fresh));
        Save();
    }

    // Empty with version -1, nothing saved.
    void Clear() { Install(-1, Contents()); }

private:
    void Install(int newVersion, Contents fresh) {
        contents = std::move(fresh);
        version = newVersion;
    }

    std::string record;
    Read readRecord;
    Write write;
    int version = -1;
    Contents contents;
};
