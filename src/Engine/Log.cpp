#include "Engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "Engine/Settings.h"

namespace engine {

namespace {
LogLevel LevelFromEnvironment() {
    const std::string level = Settings::LogLevel();
    if (level == "debug") return LogLevel::Debug;
    if (level == "warning") return LogLevel::Warning;
    if (level == "error") return LogLevel::Error;
    return LogLevel::Info;
}

std::atomic<int>& MinLevel() {
    static std::atomic<int> level{static_cast<int>(LevelFromEnvironment())};
    return level;
}

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}
}  // namespace

void Log::SetMinLevel(LogLevel level) { MinLevel() = static_cast<int>(level); }

void Log::Write(LogLevel level, std::string_view text) {
    if (static_cast<int>(level) < MinLevel()) return;
    // One entry is one line: line breaks inside a text (a server's, a path) are written escaped,
    // so no text can pass for entries of its own.
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else line += c;
    }
    std::lock_guard<std::mutex> lock(LogMutex());
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
