#pragma once
// One small server body per data table (0 item templates ... 10 skill animations), written out
// byte by byte as the server sends it, from the version byte on, and the check of what a table
// that read it holds: every field of its entry has a value of its own, so that two fields read in
// the wrong order or width fail the check.
#include <cstdint>
#include <functional>
#include <vector>

namespace tablebytes {

// The version every body carries.
constexpr int VERSION = 7;

struct Table {
    int index;
    const char* name;
    std::vector<int8_t> body;
    // The test expectations on the owner's table (and version) after it read the body.
    std::function<void()> expectHeld;
};

// The eleven tables, in index order.
const std::vector<Table>& All();

}  // namespace tablebytes
