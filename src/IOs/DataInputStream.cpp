/*
 * Opens packaged data files as streams, either directly on the calling thread or by handing the
 * path to the main thread. In the second case a worker puts its path into one shared hand-off slot
 * and waits, while update() on the main thread loads the file and answers. A constructor given a
 * path throws for a missing file, whereas the static functions return null.
 */
#include "IOs/DataInputStream.h"

#include <chrono>
#include <stdexcept>

#include "Commons/MainThreadHandOff.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace {

// A packaged data file through the engine's resource lookup (which refuses paths leaving the folder).
std::vector<int8_t> LoadResource(const std::string& path) {
    auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) throw std::runtime_error("resource not found: " + path);
    return std::vector<int8_t>(bytes->begin(), bytes->end());
}

using StreamHandOff = MainThreadHandOff<std::string, std::shared_ptr<DataInputStream>>;

// Built on first use; workers and update() must meet in this same object.
StreamHandOff& Slot() {
    static StreamHandOff slot;
    return slot;
}

// 5 * 500 = 2500 ms. It is used for each of the two waits, so a worker can be held for about 5
// seconds.
constexpr std::chrono::milliseconds kWait{DataInputStream::INTERVAL * DataInputStream::MAXTIME};

}  // namespace

DataInputStream::DataInputStream(std::vector<int8_t> data) : r(std::move(data)) {}

DataInputStream::DataInputStream(const std::string& path) : r(LoadResource(path)) {}

int DataInputStream::read(std::span<int8_t>, int, int) { throw std::logic_error("not implemented"); }

std::shared_ptr<DataInputStream> DataInputStream::getResourceAsStream(const std::string& path) {
    // A missing file is no failure to catch: the resource lookup logs each miss once.
    auto bytes = engine::Resources::LoadBytes(path);
    // Null tells the caller that the file is missing, so it must be tested before the stream is
    // used.
    if (!bytes) return nullptr;
    return std::make_shared<DataInputStream>(std::vector<int8_t>(bytes->begin(), bytes->end()));
}

std::shared_ptr<DataInputStream> DataInputStream::__getResourceAsStream(const std::string& path) {
    return getResourceAsStream(path);
}

std::shared_ptr<DataInputStream> DataInputStream::_getResourceAsStream(const std::string& path) {
    auto reply = Slot().Ask(path, kWait, kWait);
    switch (reply.outcome) {
        // Answered means only that update() ran the load; the answer is still null when the file
        // was not found.
        case StreamHandOff::Outcome::Answered: return reply.answer;
        case StreamHandOff::Outcome::Busy:
            // The request holding the slot may finish before this line asks for it, hence the
            // empty fallback.
            engine::Log::Error("CANNOT GET INPUTSTREAM " + path + " WHEN GETTING " + Slot().Waiting().value_or(""));
            break;
        case StreamHandOff::Outcome::TimedOut: engine::Log::Error("TOO LONG FOR CREATE INPUTSTREAM " + path); break;
        case StreamHandOff::Outcome::Failed: engine::Log::Error("CANNOT CREATE INPUTSTREAM " + path); break;
    }
    return nullptr;
}

void DataInputStream::update() {
    Slot().Serve([](const std::string& path) { return getResourceAsStream(path); });
}

bool DataInputStream::HandOffWaiting() { return Slot().HasWaiting(); }
