#pragma once
// The record store: named records, one file each in the persistent data folder, the file name being
// the record name enciphered. A save writes and flushes a temporary file holding no lock, then
// renames it over the record under the record-store lock, which also keeps the saves under way;
// of two saves of one record the later one wins whichever ends first. A load takes no lock: a
// rename leaves it the old file or the new one. No lock is taken while either is held.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Rms {
public:
    // Writes the record whole, through a temporary file renamed over the old one. False when it
    // failed (logged); the old record then stays as it was.
    static bool Save(const std::string& name, std::span<const int8_t> bytes);
    // The whole record, or nothing when missing or unreadable.
    static std::optional<std::vector<int8_t>> Load(const std::string& name);
    // A string record; the "password" record is sealed with the installation key instead.
    static void SaveString(const std::string& name, std::u16string_view text);
    static std::optional<std::u16string> LoadString(const std::string& name);
    // A one-byte record holding the value's low 8 bits.
    static void SaveInt(const std::string& name, int value);
    // The record's first byte, signed; -1 when missing, empty or unreadable.
    static int LoadInt(const std::string& name);
    // Pending-request step, run at the start of every fixed tick: carries out the save or load
    // that a worker thread asked for.
    static void update();
    // From a worker thread (never the main thread): has the main thread's update() save or load
    // the record and waits for it, at most INTERVAL * MAXTIME ms for the slot and as long for the
    // answer. RequestSave is true only once the record is written: false when the save failed or
    // no answer came. RequestLoad is empty when the record is missing, unreadable or unanswered.
    static bool RequestSave(const std::string& name, std::span<const int8_t> bytes);
    static std::optional<std::vector<int8_t>> RequestLoad(const std::string& name);
    // Deletes every file directly in the data folder (sub-folders stay).
    static void ClearAll();
    static std::string GetDocumentsPath();

    // Cached server icons: "icon_<version>_<id>", the icon bytes enciphered under the icon-cache key.
    static void SaveIcon(int versionImage, int iconId, std::span<const int8_t> bytes);
    static std::optional<std::vector<int8_t>> LoadIcon(int versionImage, int iconId);
    static std::string IconRecordName(int versionImage, int iconId);

    // Test seam: when set, every save calls it on the saving thread, with the record's name, once
    // the bytes are written and before they replace the record; no lock is held meanwhile.
    static void SetSaveHookForTests(std::function<void(const std::string& name)> hook);

    // File name of a record (without the folder).
    static std::string RecordName(const std::string& name);

    // Cipher and hex helpers; each throws std::runtime_error on input it cannot process.
    // TripleDES of the text's bytes under keyText, as Base64.
    static std::string Encrypt(const std::string& text, const std::string& keyText);
    static std::string Decrypt(const std::string& base64, const std::string& keyText);
    // Two upper-case hex digits per byte of the (UTF-8) text.
    static std::string StringToHex(const std::string& text);
    // Pairs of hex digits back to bytes; an odd last digit is ignored.
    static std::string HexToString(const std::string& hex);
    static std::string ByteArrayToString(std::span<const int8_t> bytes);
    static std::vector<int8_t> StringToByteArray(const std::string& hex);
    static std::vector<uint8_t> convertSbyteToByte(std::span<const int8_t> bytes);

    static constexpr int INTERVAL = 5;
    static constexpr int MAXTIME = 500;
    static constexpr const char* PASSWORD_RECORD = "password";
    // Folder, under the data folder, holding the installation key that seals the password.
    static constexpr const char* KEY_FOLDER = "keys";

    // Folder of the record files; set by the frame at start-up, before any connection. While it
    // is empty, engine::Settings::DataDir() is used.
    static std::string persistentDataPath;

private:
    static std::mutex lock;     // the saves under way and the save hook; never held across a write
    static std::mutex keyLock;  // the installation key (the password record only)
    static std::vector<uint8_t> InstallationKey();  // caller holds keyLock
};
