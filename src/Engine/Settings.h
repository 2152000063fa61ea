#pragma once
// The one place for the settings that operators and tests may change.
// Each has a built-in default and can be overridden by an environment variable.
#include <string>

namespace engine {

struct Settings {
    // Packaged resources (images, fonts, sounds): GAME_RESOURCE_DIR,
    // default "resources/" beside the executable.
    static std::string ResourceDir();
    // Persistent data folder holding only the record store's files: GAME_DATA_DIR,
    // default "$XDG_DATA_HOME/may-client" (or "~/.local/share/may-client").
    static std::string DataDir();
    // Server-list endpoint; the client appends "/api/admin/get-server": GAME_SERVER_LIST_URL.
    static std::string ServerListUrl();
    // Host of the one default server used when the list cannot be read: GAME_DEFAULT_SERVER_HOST.
    static std::string DefaultServerHost();
    // Web links the client opens: GAME_LINK_WEB, GAME_LINK_TOPUP, GAME_LINK_PASSWORD,
    // GAME_LINK_REGISTER (the account registration page).
    static std::string LinkWeb();
    static std::string LinkTopUp();
    static std::string LinkPassword();
    static std::string LinkRegister();
    // The two example mail addresses of the registration screen's hint:
    // GAME_EXAMPLE_MAIL_1, GAME_EXAMPLE_MAIL_2.
    static std::string ExampleMailFirst();
    static std::string ExampleMailSecond();
    // The program that opens web links, given the link as its one argument: GAME_BROWSER,
    // default "xdg-open".
    static std::string BrowserCommand();
    // Where the loop writes a PNG of the next frame each time the process gets SIGUSR1:
    // GAME_SNAPSHOT_DIR, empty (no snapshots) by default.
    static std::string SnapshotDir();
    // Key text of the record file names: GAME_RECORD_NAME_KEY.
    static std::string RecordNameKey();
    // Key text prefix of the icon cache (the image version is appended): GAME_ICON_CACHE_KEY.
    static std::string IconCacheKey();
    // The phone layout (landscape, 720 high, touch) instead of the PC window: GAME_PHONE=1.
    static bool IsPhone();

    // The executable's folder, remembered by main() so the resource default can be found.
    static void SetExecutableDir(const std::string& dir);

private:
    static std::string Get(const char* name, const std::string& fallback);
};

}  // namespace engine
