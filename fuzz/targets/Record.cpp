// A data table's record as a damaged disk may leave it, read and written by its owner. Built once
// per record (GAME_FUZZ_RECORD names it); the replay tests register every record as a target.
#include "FuzzTarget.h"
#include "Records.h"

#if defined(GAME_FUZZ_MAIN)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RecordRoundTrip(fuzz::Record(GAME_FUZZ_RECORD), data, size);
    return 0;
}
#else
[[maybe_unused]] static const bool kRegisteredRecords = [] {
    for (const auto& table : fuzz::Records())
        fuzz::Register(table.record.c_str(), [&table](const uint8_t* data, size_t size) {
            fuzz::RecordRoundTrip(table, data, size);
            return 0;
        });
    return true;
}();
#endif
