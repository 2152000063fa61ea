/*
 * Keeps the table of fuzz targets by name and prepares the process they run in. Register fills the
 * table that Targets hands out. Setup makes a record folder for this run, points Rms at it and
 * writes a fixed key there; Folder shares the path with RemoveFolder, which deletes it at exit.
 * Check turns a broken property into an abort.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "Engine/Log.h"
#include "FuzzTarget.h"
#include "IOs/Rms.h"

namespace fuzz {

// A function-local static exists from the first call, even one made while other globals are still
// being initialised.
std::map<std::string, TargetFn>& Targets() {
    static std::map<std::string, TargetFn> targets;
    return targets;
}

bool Register(const char* name, TargetFn fn) {
    // Registering a name again replaces the earlier function.
    Targets()[name] = fn;
    return true;
}

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), ignored);
}

std::string MakeFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                        ? fs::path("/dev/shm")
                        : fs::temp_directory_path();
    std::string pattern = (base / "game-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the created path.
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "fuzz: cannot create a record folder under %s\n", base.c_str());
        std::abort();
    }
    return pattern;
}

// A fixed installation key, so that sealed records written by the seed maker open in every run.
void WriteInstallationKey(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::path keys = fs::path(folder) / Rms::KEY_FOLDER;
    std::error_code ec;
    fs::create_directories(keys, ec);
    fs::permissions(keys, fs::perms::owner_all, ec);
    std::ofstream out(keys / "install.key", std::ios::binary | std::ios::trunc);
    // From i = 7 the product passes 255 (7 * 37 = 259); the cast keeps the low byte.
    for (int i = 0; i < 32; ++i) out.put(static_cast<char>(0x5A ^ (i * 37)));
    if (!out) {
        std::fprintf(stderr, "fuzz: cannot write the installation key under %s\n", folder.c_str());
        std::abort();
    }
}

}  // namespace

void Setup() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        Folder() = MakeFolder();
        // Folder's string was constructed before this registration, so it is still alive when the
        // handler runs. An abort skips the handler and leaves the folder behind.
        std::atexit(RemoveFolder);
        Rms::persistentDataPath = Folder();
        WriteInstallationKey(Folder());
    });
}

void Check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Bytes keep their bits: 0xFF becomes -1.
std::vector<int8_t> Signed(const uint8_t* data, size_t size) {
    return std::vector<int8_t>(reinterpret_cast<const int8_t*>(data), reinterpret_cast<const int8_t*>(data) + size);
}

}  // namespace fuzz
