// The server's data-table message (command -125 with a table number 0 to 10): the first input byte
// is the table number, the rest the message from the version byte on, handed to the one entry
// point the message handler calls. A body that fails must leave the table as it was; one that was
// read must then load back, by a new owner, from the record it saved, with the same version and the
// same number of entries.
#include <array>
#include <stdexcept>
#include <string>

#include "Controllers/DataTables.h"
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "IOs/MyReader.h"
#include "Records.h"

namespace {

// The record of each table, by its number.
constexpr std::array<const char*, DataTables::COUNT> kRecords = {
    "item_template", "item_option_template", "npc_template", "effect", "monster", "medal",
    "level",         "frame",                "mount",        "bag",    "skill_paint"};

}  // namespace

FUZZ_TARGET(table_message) {
    fuzz::Setup();
    if (size == 0) return 0;
    const int number = data[0] % DataTables::COUNT;
    const fuzz::TableRecord& table = fuzz::Record(kRecords[static_cast<size_t>(number)]);
    const int oldVersion = table.version();
    const size_t oldEntries = table.size();
    MyReader reader(fuzz::Signed(data + 1, size - 1));
    try {
        DataTables::ReplaceFromServer(number, reader);
    } catch (const std::exception&) {
        fuzz::Check(table.version() == oldVersion && table.size() == oldEntries,
                    "table " + std::to_string(number) + " changed by a body that failed");
        return 0;  // the handler catches and logs it
    }
    const int version = table.version();
    const size_t entries = table.size();
    fuzz::Check(size > 1 && version == static_cast<int8_t>(data[1]), "table " + std::to_string(number) +
                                                                          " read under another version");
    fuzz::Check(DataTables::StoredVersion(number) == version,
                "table " + std::to_string(number) + " stores another version than it holds");
    table.load();
    fuzz::Check(table.version() == version && table.size() == entries,
                "table " + std::to_string(number) + " read from the server does not load back from its record");
    return 0;
}
