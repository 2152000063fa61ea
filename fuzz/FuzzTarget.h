#pragma once
// A fuzz target: a function of one input that must never crash, hang, leak or allocate without
// bound, and that stops the run (fuzz::Check) when a property of the reader it drives is broken.
// Each target source is built twice: alone into a libFuzzer executable (GAME_FUZZ_MAIN), and
// together with every other target into the replay tests, where it registers under its name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace fuzz {

using TargetFn = std::function<int(const uint8_t* data, size_t size)>;

// Every target of the executable, by name (the replay tests).
std::map<std::string, TargetFn>& Targets();
bool Register(const char* name, TargetFn fn);

}  // namespace fuzz

#if defined(GAME_FUZZ_MAIN)
#define FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#else
#define FUZZ_TARGET(name)                                                          \
    static int FuzzTarget_##name(const uint8_t* data, size_t size);                \
    [[maybe_unused]] static const bool kRegistered_##name =                        \
        ::fuzz::Register(#name, &FuzzTarget_##name);                               \
    static int FuzzTarget_##name(const uint8_t* data, size_t size)
#endif
