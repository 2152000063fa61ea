#pragma once
// The engine's own settings: where its files are, how much it logs, what opens links. Each has
// a built-in default and can be overridden by an environment variable. The game's settings are
// on the game side (Commons/GameSettings) and read their variables through Get.
#include <string>

namespace engine {

struct Settings {
    // Packaged resources (images, fonts, sounds): GAME_RESOURCE_DIR,
    // default "resources/" beside the executable.
    static std::string ResourceDir();
    // Persistent data folder holding only the record store's files: GAME_DATA_DIR,
    // default "$XDG_DATA_HOME/may-client" (or "~/.local/share/may-client").
    static std::string DataDir();
    // The program that opens web links, given the link as its one argument: GAME_BROWSER,
    // default "xdg-open".
    static std::string BrowserCommand();
    // The lowest level logged: GAME_LOG_LEVEL ("debug", "info", "warning", "error"), default "info".
    static std::string LogLevel();
    // Where the loop writes a PNG of the next frame each time the process gets SIGUSR1:
    // GAME_SNAPSHOT_DIR, empty (no snapshots) by default.
    static std::string SnapshotDir();

    // The executable's folder, remembered by main() so the resource default can be found.
    static void SetExecutableDir(const std::string& dir);

    // The environment variable's value, or fallback when it is unset or empty.
    static std::string Get(const char* name, const std::string& fallback);
};

}  // namespace engine
