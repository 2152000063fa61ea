#pragma once
// The cached data tables, each kept in the record store under its name, as the fuzz targets
// drive them: through the owner's own load and save.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

struct TableRecord {
    std::string record;            // the record's name
    std::function<void()> load;    // a new owner reads the record into its table
    std::function<void()> save;    // the owner writes its table as the record
    std::function<int()> version;  // the table's version
    std::function<size_t()> size;  // the number of entries in all of the record's tables
};

// The eleven tables, "level" to "skill_paint".
const std::vector<TableRecord>& Records();
// The table of that record name; aborts when there is none.
const TableRecord& Record(const std::string& name);

// Stores the input as the record and loads it: a table that failed to load is empty with version
// -1, one that loaded has the record's first byte as its version. Then the table is saved, loaded
// by a new owner and saved again: the versions, the sizes and the two saved records must agree
// (what the client writes, it reads back as it was).
void RecordRoundTrip(const TableRecord& table, const uint8_t* data, size_t size);

}  // namespace fuzz
