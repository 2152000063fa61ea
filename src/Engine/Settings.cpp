/*
 * Reads the environment anew on each call and keeps only the executable's folder between calls, so
 * the resource default stays relative to the working directory until SetExecutableDir has run.
 */
#include "Engine/Settings.h"

#include <cstdlib>

namespace engine {

namespace {
std::string& ExecutableDir() {
    static std::string dir = ".";
    return dir;
}
}  // namespace

std::string Settings::Get(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return (value && *value) ? std::string(value) : fallback;
}

void Settings::SetExecutableDir(const std::string& dir) { ExecutableDir() = dir.empty() ? "." : dir; }

std::string Settings::ResourceDir() { return Get("GAME_RESOURCE_DIR", ExecutableDir() + "/resources"); }

std::string Settings::DataDir() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    // The variable replaces the whole path, and the suffix goes only on the default: HOME=/home/u
    // with no XDG_DATA_HOME gives /home/u/.local/share/may-client.
    return Get("GAME_DATA_DIR", base + "/may-client");
}

std::string Settings::BrowserCommand() { return Get("GAME_BROWSER", "xdg-open"); }
std::string Settings::LogLevel() { return Get("GAME_LOG_LEVEL", "info"); }
std::string Settings::SnapshotDir() { return Get("GAME_SNAPSHOT_DIR", ""); }

}  // namespace engine
