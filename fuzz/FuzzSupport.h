#pragma once
// What the fuzz targets share: a quiet log, a record-store folder of their own, the property check
// and the record round trip of the data tables.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

// Once per process: the log keeps only errors, the record store gets a fresh folder (in memory
// when /dev/shm is there, removed at exit), SDL runs headless.
void Setup();

// A broken property: the message goes to stderr and the process aborts, which the fuzzer
// reports as a finding and the replay test as a failure.
void Check(bool ok, const std::string& what);

std::vector<int8_t> Signed(const uint8_t* data, size_t size);

// One data table kept in the record store.
struct TableRecord {
    std::string record;              // the record's name
    std::function<void()> load;      // reads the record into the owner's table
    std::function<void()> save;      // writes the owner's table as the record
    std::function<int()> version;    // the table's version after a load
    std::function<size_t()> size;    // number of entries after a load
};

// Stores the input as the record and loads it; a table that failed to load must be empty with
// version -1. Then the loaded table is saved, loaded and saved again: the two saved records, the
// versions and the sizes must agree (what the client writes it must read back as it was).
void RecordRoundTrip(const TableRecord& table, const uint8_t* data, size_t size);

}  // namespace fuzz
