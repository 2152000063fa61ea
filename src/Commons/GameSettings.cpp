/*
 * Looks the game's settings up by name, each with a default that serves when nothing is set. The
 * getters keep no copy, so each call asks the engine's settings again. Texts are handed on as they
 * come, while numbers go through PositiveSetting, which turns bad input into the fallback.
 */
#include "Commons/GameSettings.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <exception>

#include "Engine/Log.h"
#include "Engine/Settings.h"

using engine::Settings;

std::string GameSettings::ServerListUrl() { return Settings::Get("GAME_SERVER_LIST_URL", "http://127.0.0.1:8080"); }
std::string GameSettings::DefaultServerHost() { return Settings::Get("GAME_DEFAULT_SERVER_HOST", "127.0.0.1"); }
std::string GameSettings::LinkWeb() { return Settings::Get("GAME_LINK_WEB", "https://example.com/"); }
std::string GameSettings::LinkTopUp() { return Settings::Get("GAME_LINK_TOPUP", "https://example.com/nap-tien"); }
std::string GameSettings::LinkPassword() {
    return Settings::Get("GAME_LINK_PASSWORD", "https://example.com/doi-mat-khau");
}
std::string GameSettings::LinkRegister() { return Settings::Get("GAME_LINK_REGISTER", "https://example.com/dang-ky"); }
std::string GameSettings::ExampleMailFirst() { return Settings::Get("GAME_EXAMPLE_MAIL_1", "tennguoidung@gmail.com"); }
std::string GameSettings::ExampleMailSecond() {
    return Settings::Get("GAME_EXAMPLE_MAIL_2", "tennguoidung@yahoo.com");
}
std::string GameSettings::RecordNameKey() { return Settings::Get("GAME_RECORD_NAME_KEY", "may-record-name"); }
std::string GameSettings::IconCacheKey() { return Settings::Get("GAME_ICON_CACHE_KEY", "may-icon-"); }
int64_t GameSettings::ReplyTimeoutMs() {
    const size_t value = PositiveSetting("GAME_REPLY_TIMEOUT_MS", kReplyTimeoutMs);
    // Capped before the cast: with a 64-bit size_t, 10000000000000000000 would otherwise turn into
    // a negative time-out; here it becomes the largest int64_t.
    return static_cast<int64_t>(std::min<size_t>(value, std::numeric_limits<int64_t>::max()));
}
// Only the exact text "1" selects the phone layout; "true" or "01" leaves the PC window.
bool GameSettings::IsPhone() { return Settings::Get("GAME_PHONE", "0") == "1"; }

size_t GameSettings::ReceiveQueueBytes() { return PositiveSetting("GAME_RECEIVE_QUEUE_BYTES", kReceiveQueueBytes); }

size_t GameSettings::PositiveSetting(const char* name, size_t fallback) {
    const std::string text = Settings::Get(name, "");
    // An empty value counts as unset, so it takes the fallback without a warning.
    if (text.empty()) return fallback;
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end is checked too: "30s"
    // parses as 30 but is refused, as are " 30", "-5", "0" and numbers too large for size_t.
    if (error != std::errc() || end != text.data() + text.size() || value == 0) {
        engine::Log::Warning(std::string(name) + " is not a whole number above 0: " + text.substr(0, 40) +
                             "; the default serves");
        return fallback;
    }
    return value;
}
