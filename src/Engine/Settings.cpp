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
    return Get("GAME_DATA_DIR", base + "/may-client");
}

std::string Settings::ServerListUrl() { return Get("GAME_SERVER_LIST_URL", "http://127.0.0.1:8080"); }
std::string Settings::DefaultServerHost() { return Get("GAME_DEFAULT_SERVER_HOST", "127.0.0.1"); }
std::string Settings::LinkWeb() { return Get("GAME_LINK_WEB", "https://example.com/"); }
std::string Settings::LinkTopUp() { return Get("GAME_LINK_TOPUP", "https://example.com/nap-tien"); }
std::string Settings::LinkPassword() { return Get("GAME_LINK_PASSWORD", "https://example.com/doi-mat-khau"); }
std::string Settings::LinkRegister() { return Get("GAME_LINK_REGISTER", "https://example.com/dang-ky"); }
std::string Settings::ExampleMailFirst() { return Get("GAME_EXAMPLE_MAIL_1", "tennguoidung@gmail.com"); }
std::string Settings::ExampleMailSecond() { return Get("GAME_EXAMPLE_MAIL_2", "tennguoidung@yahoo.com"); }
std::string Settings::BrowserCommand() { return Get("GAME_BROWSER", "xdg-open"); }

std::string Settings::SnapshotDir() { return Get("GAME_SNAPSHOT_DIR", ""); }
std::string Settings::RecordNameKey() { return Get("GAME_RECORD_NAME_KEY", "may-record-name"); }
std::string Settings::IconCacheKey() { return Get("GAME_ICON_CACHE_KEY", "may-icon-"); }
bool Settings::IsPhone() { return Get("GAME_PHONE", "0") == "1"; }

}  // namespace engine
