#include "IOs/DataInputStream.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "Engine/Log.h"
#include "Engine/Resources.h"

std::atomic<int> DataInputStream::status{0};
std::mutex DataInputStream::handOffMutex;
std::shared_ptr<DataInputStream> DataInputStream::istemp;
std::string DataInputStream::filenametemp;

namespace {

// A packaged data file through the engine's resource lookup (which refuses paths leaving the folder).
std::vector<int8_t> LoadResource(const std::string& path) {
    auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) throw std::runtime_error("resource not found: " + path);
    return std::vector<int8_t>(bytes->begin(), bytes->end());
}

bool WaitForIdle() {
    for (int step = 0; step < DataInputStream::MAXTIME; ++step) {
        if (DataInputStream::status.load() == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(DataInputStream::INTERVAL));
    }
    return DataInputStream::status.load() == 0;
}

}  // namespace

DataInputStream::DataInputStream(std::vector<int8_t> data) : r(std::move(data)) {}

DataInputStream::DataInputStream(const std::string& path) : r(LoadResource(path)) {}

int DataInputStream::read(std::span<int8_t>, int, int) { throw std::logic_error("not implemented"); }

std::shared_ptr<DataInputStream> DataInputStream::getResourceAsStream(const std::string& path) {
    try {
        return std::make_shared<DataInputStream>(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<DataInputStream> DataInputStream::__getResourceAsStream(const std::string& path) {
    return getResourceAsStream(path);
}

std::shared_ptr<DataInputStream> DataInputStream::_getResourceAsStream(const std::string& path) {
    if (!WaitForIdle()) {
        std::string pending;
        {
            std::lock_guard lock(handOffMutex);
            pending = filenametemp;
        }
        engine::Log::Error("CANNOT GET INPUTSTREAM " + path + " WHEN GETTING " + pending);
        return nullptr;
    }
    {
        std::lock_guard lock(handOffMutex);
        istemp = nullptr;
        filenametemp = path;
    }
    status.store(2);
    if (!WaitForIdle()) {
        engine::Log::Error("TOO LONG FOR CREATE INPUTSTREAM " + path);
        status.store(0);
        return nullptr;
    }
    std::lock_guard lock(handOffMutex);
    return istemp;
}

void DataInputStream::update() {
    int expected = 2;
    if (!status.compare_exchange_strong(expected, 1)) return;
    std::string path;
    {
        std::lock_guard lock(handOffMutex);
        path = filenametemp;
    }
    auto stream = getResourceAsStream(path);
    {
        std::lock_guard lock(handOffMutex);
        istemp = std::move(stream);
    }
    status.store(0);
}
