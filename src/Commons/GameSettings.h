#pragma once
// The game's own settings, with their defaults in this one place. Each text can be overridden by
// its GAME_... environment variable; the engine's settings (resources, data folder, logging,
// browser) are engine::Settings.
#include <cstddef>
#include <cstdint>
#include <string>

struct GameSettings {
    // The PC window's fixed size, and the height of the phone layout (its width follows the display).
    static constexpr int kPcWidth = 1336;
    static constexpr int kPcHeight = 768;
    static constexpr int kPhoneHeight = 720;
    // The phone layout starts at this size where no display size is known (headless).
    static constexpr int kPhoneStartWidth = 1600;
    static constexpr const char* kWindowTitle = "Mây";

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
    // Key text of the record file names: GAME_RECORD_NAME_KEY.
    static std::string RecordNameKey();
    // Key text prefix of the icon cache (the image version is appended): GAME_ICON_CACHE_KEY.
    static std::string IconCacheKey();
    // How long the login road waits for a reply it asked for (the version list, a data table, the
    // answer to a login or a registration) before it asks again or gives the connection up:
    // GAME_REPLY_TIMEOUT_MS.
    static constexpr int64_t kReplyTimeoutMs = 30000;
    static int64_t ReplyTimeoutMs();
    // The phone layout (landscape, 720 high, touch) instead of the PC window: GAME_PHONE=1.
    static bool IsPhone();
    // How many bytes of received messages may wait to be handled before the session counts the
    // server as flooding it and closes the connection: GAME_RECEIVE_QUEUE_BYTES (a whole number
    // above 0, else the default). The default holds many of the largest frames.
    static constexpr size_t kReceiveQueueBytes = 64 * 1024 * 1024;
    static size_t ReceiveQueueBytes();
    // A setting that is a whole number above 0; a bad one is logged and the fallback serves.
    static size_t PositiveSetting(const char* name, size_t fallback);
};
