#pragma once
// What the fuzz targets share: a quiet log, a record-store folder of their own and the property
// check.
#include <cstddef>
#include <cstdint>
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

}  // namespace fuzz
