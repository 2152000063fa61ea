#pragma once
// The engine's log: one line per entry on stderr, with a level. Safe from any thread.
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // Entries below this level are dropped (GAME_LOG_LEVEL: debug, info, warning, error).
    static void SetMinLevel(LogLevel level);
};

}  // namespace engine
