#pragma once
// The template tables' common steps: unique ids, lookups that must find their entry, the load of a
// record (a failure empties the table with version -1) and the replacement by a server table.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Commons/OrderedTable.h"
#include "Commons/TableRecord.h"
#include "IOs/MyReader.h"

class TemplateTables {
public:
    // Adds the entry under its id; a repeated id is a damaged table and throws.
    template <class T>
    static void AddUnique(OrderedTable<T>& table, const std::shared_ptr<T>& entry) {
        if (!table.Add(entry->id, entry)) throw std::runtime_error("id " + std::to_string(entry->id) + " repeated");
    }

    // The entry under that id; throws std::out_of_range when there is none.
    template <class T>
    static std::shared_ptr<T> Require(const OrderedTable<T>& table, int id, const char* what) {
        auto entry = table.Find(id);
        if (!entry) throw std::out_of_range(std::string("no ") + what + " " + std::to_string(id));
        return entry;
    }

    // The record's version byte, then its entries by read(reader).
    template <class T, class Read>
    static void Load(const char* record, int& version, OrderedTable<T>& table, Read read) {
        int loadedVersion = -1;
        OrderedTable<T> loaded;
        const bool ok = TableRecord::Load(record, [&](MyReader& reader) {
            loadedVersion = reader.ReadSByte();
            loaded = read(reader);
        });
        table = ok ? std::move(loaded) : OrderedTable<T>();
        version = ok ? loadedVersion : -1;
    }

    // A server table: version, emptied table, entries, then save(). Entries that cannot be read
    // leave the table empty with version -1 and nothing saved, and the failure is thrown on.
    template <class T, class Read, class Save>
    static void Replace(int newVersion, MyReader& reader, int& version, OrderedTable<T>& table, Read read,
                        Save save) {
        version = newVersion;
        table.Clear();
        try {
            table = read(reader);
        } catch (...) {
            version = -1;
            table.Clear();
            throw;
        }
        save();
    }
};
