/*
 * Stores named records as files in one data folder, with file names derived by encrypting the
 * record name. Save writes and flushes a temporary file without a lock, then under the lock
 * renames it over the record only if no later save or clear has overtaken it; Load reads the
 * finished file. Strings, small numbers and icons are byte layouts on top of these two, and the
 * password record is sealed with a key kept in its own subfolder. Worker threads can pass a save
 * or load to the main thread, which carries it out in update().
 */
#include "IOs/Rms.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "Commons/GameSettings.h"
#include "Commons/MainThreadHandOff.h"
#include "Engine/Log.h"
#include "Engine/Settings.h"
#include "IOs/Cipher.h"
#include "IOs/DataInputStream.h"
#include "IOs/DataOutputStream.h"
#include "IOs/FileDescriptor.h"
#include "Commons/Utf8.h"

std::string Rms::persistentDataPath;
// Guards the table behind Saves() and makes renaming a record and clearing the folder exclude each
// other.
std::mutex Rms::lock;
// Held while the installation key is fetched and used, so two threads on first use cannot each
// create a key and overwrite the other's.
std::mutex Rms::keyLock;

namespace fs = std::filesystem;

namespace {

// ReadWholeFile treats a larger file as no record, which also bounds the memory it allocates.
constexpr off_t kMaxRecordBytes = 64LL * 1024 * 1024;
constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kKeyFile = "install.key";
// Layout tags of our own record shapes.
constexpr uint8_t kSealedTag[] = {'P', 'W', 1};
// LoadIcon takes a record that does not begin with these bytes as missing.
constexpr uint8_t kIconTag[] = {'I', 'C', 1};

// Only a view: the string must outlive the span.
std::span<const uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Call it straight after the failing system call, since another call may change errno.
std::string ErrnoText() { return std::strerror(errno); }

// Writes the whole buffer to a new file at path (mode), flushed to disk. Throws on failure.
void WriteFileDurably(const std::string& path, std::span<const uint8_t> bytes, mode_t mode) {
    // Truncating discards whatever a former temporary file held. The mode applies only when the
    // file is created here.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (!fd.IsOpen()) throw std::runtime_error("cannot create " + path + ": " + ErrnoText());
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so the same part is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write " + path + ": " + ErrnoText());
        // write may take less than was offered; the loop goes on from where it stopped.
        done += static_cast<size_t>(n);
    }
    // The flush must come before the rename done by the callers, or a crash could leave the new
    // name on incomplete data. If fsync fails, the destructor closes the descriptor.
    if (::fsync(fd.get()) != 0 || !fd.Close()) throw std::runtime_error("cannot flush " + path + ": " + ErrnoText());
}

// The temporary file of a replacement, written and flushed; removed again when that fails.
void WriteTemporary(const std::string& temp, std::span<const uint8_t> bytes, mode_t mode) {
    try {
        WriteFileDurably(temp, bytes, mode);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

// Puts the flushed temporary file in the place of path; removes it when that fails.
void RenameOver(const std::string& temp, const std::string& path) {
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may overwrite errno.
        std::string why = ErrnoText();
        ::unlink(temp.c_str());
        throw std::runtime_error("cannot replace " + path + ": " + why);
    }
}

// Temporary file, then rename: a crash leaves either the old record or the new one, never half.
void ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, mode_t mode) {
    // Next to its target, so the rename stays inside one file system, where it replaces the file
    // in a single step.
    const std::string temp = path + kTempSuffix;
    WriteTemporary(temp, bytes, mode);
    RenameOver(temp, path);
}

// The saves under way, by record path (guarded by the record-store lock). Each save takes a
// ticket; only the newest ticket of a record may rename its file over the record, so a save that
// ends after a later one of the same record is dropped. Each save of a record under way writes its
// own temporary file (slot 0 is the plain ".tmp", which also takes over one a crash left).
struct SavesUnderWay {
    // Exists only while at least one save of the path is under way; End erases it with the last
    // slot.
    struct Record {
        uint64_t newest = 0;
        std::vector<bool> slots;  // temporary-file slots in use
    };
    // Shared by all records and only ever counted up, so a ticket is never handed out twice, even
    // after a Record was erased and made anew.
    uint64_t lastTicket = 0;
    uint64_t clears = 0;  // ClearAll calls: a save begun before one lands no record after it
    std::map<std::string, Record> records;
    std::function<void(const std::string&)> hook;

    // Gives the lowest free slot: with slots 0 and 2 in use it returns 1, with 0 and 1 in use it
    // appends 2. Reuse keeps the number of temporary names small.
    size_t TakeSlot(Record& record) {
        size_t slot = 0;
        while (slot < record.slots.size() && record.slots[slot]) ++slot;
        if (slot == record.slots.size()) record.slots.push_back(false);
        record.slots[slot] = true;
        return slot;
    }
    // Frees the save's slot; true when the save is still the one to land.
    bool End(const std::string& path, uint64_t ticket, uint64_t clearsAtStart, size_t slot) {
        auto it = records.find(path);
        if (it == records.end()) return false;
        Record& record = it->second;
        // If saves 1 and 2 of a record overlap, newest is 2, so save 1 does not land whichever of
        // them ends first. It is worked out before the erase below, which would leave record
        // dangling.
        const bool lands = record.newest == ticket && clears == clearsAtStart;
        record.slots[slot] = false;
        // The entry must stay while another save is writing, since that save still has to compare
        // its ticket with newest.
        if (std::find(record.slots.begin(), record.slots.end(), true) == record.slots.end()) records.erase(it);
        return lands;
    }
};

// Callers hold Rms::lock for as long as they use the returned object.
SavesUnderWay& Saves() {
    static SavesUnderWay saves;
    return saves;
}

// An empty optional means no usable record, while an empty vector is a record of zero length.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) return std::nullopt;
    struct stat st {};
    // Only regular files are read: a folder or device has no dependable size to allocate for.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 || st.st_size > kMaxRecordBytes)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;  // unreadable: no record rather than a part of one
        // The file ended sooner than fstat said; the resize below cuts the result to what was
        // read.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

// The frame sets persistentDataPath at start-up; until then the configured data folder serves,
// never the file-system root.
std::string FolderPath() {
    return Rms::persistentDataPath.empty() ? engine::Settings::DataDir() : Rms::persistentDataPath;
}

std::string RecordPath(const std::string& name) { return FolderPath() + "/" + Rms::RecordName(name); }

// Takes both cases: 'b' and 'B' give 11. Anything else throws, which makes the whole conversion
// fail.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::runtime_error("bad hex digit");
}

// Two digits per byte, high half first: 0xAF becomes "AF" or "af".
std::string ToHex(std::span<const uint8_t> bytes, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    out.reserve(hex.size() / 2);
    // Works on pairs, so "AF01" gives 0xAF, 0x01; a single digit left at the end is not converted.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])));
    return out;
}

bool HasTag(std::span<const uint8_t> bytes, std::span<const uint8_t> tag) {
    // The length test comes first because std::equal reads as many bytes as the tag has.
    return bytes.size() >= tag.size() && std::equal(tag.begin(), tag.end(), bytes.begin());
}

// The image version is part of the key text, so icons of different versions are encrypted under
// different keys.
std::string IconKeyText(int versionImage) { return GameSettings::IconCacheKey() + std::to_string(versionImage); }

}  // namespace

// The same name must always give the same file name, which holds because the encryption uses
// neither nonce nor salt. Hex keeps the '/' of Base64 out of the path. A 5-byte name becomes 8
// encrypted bytes, 12 Base64 characters and 24 hex digits. Changing any step would leave existing
// records unfindable.
std::string Rms::RecordName(const std::string& name) {
    std::string hex = StringToHex(Encrypt(name, GameSettings::RecordNameKey()));
    for (char& c : hex)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return hex;
}

std::string Rms::Encrypt(const std::string& text, const std::string& keyText) {
    return Cipher::Base64Encode(Cipher::TripleDesEncrypt(AsBytes(text), keyText));
}

// Undoes Encrypt in reverse order, and throws when the Base64, the length or the padding is wrong.
std::string Rms::Decrypt(const std::string& base64, const std::string& keyText) {
    auto plain = Cipher::TripleDesDecrypt(Cipher::Base64Decode(base64), keyText);
    return std::string(plain.begin(), plain.end());
}

std::string Rms::StringToHex(const std::string& text) { return ToHex(AsBytes(text), true); }

std::string Rms::HexToString(const std::string& hex) {
    auto bytes = FromHex(hex);
    return std::string(bytes.begin(), bytes.end());
}

std::string Rms::ByteArrayToString(std::span<const int8_t> bytes) {
    return ToHex({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, true);
}

std::vector<int8_t> Rms::StringToByteArray(const std::string& hex) {
    auto bytes = FromHex(hex);
    return std::vector<int8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> Rms::convertSbyteToByte(std::span<const int8_t> bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool Rms::Save(const std::string& name, std::span<const int8_t> bytes) {
    try {
        const std::string path = RecordPath(name);
        std::error_code ec;
        // An error is not acted on here: if the folder is really absent, creating the temporary
        // file fails and is reported.
        fs::create_directories(FolderPath(), ec);
        uint64_t ticket, clears;
        size_t slot;
        std::function<void(const std::string&)> hook;
        {
            std::lock_guard guard(lock);
            auto& saves = Saves();
            auto& record = saves.records[path];
            // Taking the newest ticket at the start means the order in which saves begin decides
            // which one stays, not the order in which their writes finish.
            ticket = record.newest = ++saves.lastTicket;
            clears = saves.clears;
            slot = saves.TakeSlot(record);
            // Copied so that it can be called later without the lock.
            hook = saves.hook;
        }
        // The write and its flush hold no lock: a slow disk holds up no other record.
        const std::string temp = path + kTempSuffix + (slot == 0 ? "" : std::to_string(slot));
        // The exception is held back so that End runs in any case; otherwise the slot and the
        // table entry would stay in use for good.
        std::exception_ptr failure;
        try {
            WriteTemporary(temp, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0600);
            // Runs when the temporary file is complete but has not yet replaced the record.
            if (hook) hook(name);
        } catch (...) {
            failure = std::current_exception();
        }
        // One hold of the lock covers the ticket check, the freeing of the slot and the rename or
        // removal. Otherwise a newer save could land in between and be overwritten, or take the
        // freed slot while its file is still there.
        std::lock_guard guard(lock);
        const bool lands = Saves().End(path, ticket, clears, slot);
        if (failure) std::rethrow_exception(failure);
        if (lands) RenameOver(temp, path);
        else ::unlink(temp.c_str());  // a later save of the record, or a clear, came first
        // Also true for a save that was overtaken, as that is not treated as a failure.
        return true;
    } catch (const std::exception& e) {
        // The lock is already released here, because unwinding destroys the guard before the
        // handler runs.
        engine::Log::Error("Rms: cannot save record " + name + ": " + e.what());
        return false;
    }
}

void Rms::SetSaveHookForTests(std::function<void(const std::string& name)> hook) {
    std::lock_guard guard(lock);
    Saves().hook = std::move(hook);
}

std::optional<std::vector<int8_t>> Rms::Load(const std::string& name) {
    try {
        // Needs no lock: a rename swaps whole files, so an open finds either the old record or the
        // new one.
        const auto bytes = ReadWholeFile(RecordPath(name));
        if (!bytes) return std::nullopt;
        return std::vector<int8_t>(bytes->begin(), bytes->end());
    } catch (const std::exception& e) {
        engine::Log::Error("Rms: cannot load record " + name + ": " + e.what());
        return std::nullopt;
    }
}

std::vector<uint8_t> Rms::InstallationKey() {
    std::string folder = FolderPath() + "/" + KEY_FOLDER;
    std::string path = folder + "/" + kKeyFile;
    // Any size other than 32 bytes counts as damaged. SaveString and LoadString call this with
    // keyLock held, which keeps the check and the creation below together.
    if (auto existing = ReadWholeFile(path); existing && existing->size() == Cipher::kAesKeySize) return *existing;
    // Missing or damaged: a new key. Whatever was sealed under a damaged one was lost with it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create " + folder + ": " + ErrnoText());
    ::chmod(folder.c_str(), 0700);
    auto key = Cipher::RandomBytes(Cipher::kAesKeySize);
    // Goes through a temporary file, so a crash cannot leave a partly written key.
    ReplaceFile(path, key, 0600);
    return key;
}

void Rms::SaveString(const std::string& name, std::u16string_view text) {
    try {
        // This one record is sealed; the others are stored as a length-prefixed UTF-8 string.
        if (name == PASSWORD_RECORD) {
            std::string plain = Utf8::Encode(text);
            std::vector<uint8_t> record(std::begin(kSealedTag), std::end(kSealedTag));
            {
                std::lock_guard guard(keyLock);
                // The record name is authenticated along with the text, so LoadString must pass
                // the same name to open it. A text of 8 bytes gives a record of 3 + 12 + 8 + 16 =
                // 39 bytes, tag included.
                auto sealed = Cipher::AesGcmSeal(AsBytes(plain), InstallationKey(), name);
                record.insert(record.end(), sealed.begin(), sealed.end());
            }
            // Called after keyLock is let go, so the disk write does not hold up other users of
            // the key.
            Save(name, {reinterpret_cast<const int8_t*>(record.data()), record.size()});
            return;
        }
        DataOutputStream out;
        // Throws for a text above 32767 encoded bytes; the handler below logs it and the former
        // record stays.
        out.writeUTF(text);
        auto bytes = out.toByteArray();
        Save(name, bytes);
    } catch (const std::exception& e) {
        engine::Log::Error("Rms: cannot save record " + name + ": " + e.what());
    }
}

std::optional<std::u16string> Rms::LoadString(const std::string& name) {
    auto bytes = Load(name);
    if (!bytes) return std::nullopt;
    try {
        if (name == PASSWORD_RECORD) {
            std::span<const uint8_t> record(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
            // A record without the tag was not written in this layout, so it counts as missing
            // instead of being decrypted.
            if (!HasTag(record, kSealedTag)) return std::nullopt;
            std::vector<uint8_t> plain;
            {
                std::lock_guard guard(keyLock);
                // Opens what follows the tag. If the key file was replaced in the meantime,
                // authentication fails and the handler returns no value.
                plain = Cipher::AesGcmOpen(record.subspan(std::size(kSealedTag)), InstallationKey(), name);
            }
            return Utf8::Decode(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
        }
        // The bytes can be moved because nothing below uses them again.
        DataInputStream in(std::move(*bytes));
        return in.readUTF();
    } catch (const std::exception& e) {
        engine::Log::Warning("Rms: record " + name + " unreadable, taken as missing: " + e.what());
        return std::nullopt;
    }
}

// A number takes a single byte, so values from -128 to 127 come back unchanged.
void Rms::SaveInt(const std::string& name, int value) {
    int8_t byte = static_cast<int8_t>(value);
    Save(name, std::span<const int8_t>(&byte, 1));
}

int Rms::LoadInt(const std::string& name) {
    auto bytes = Load(name);
    // A missing or empty record reads as -1, the same result as a stored -1.
    if (!bytes || bytes->empty()) return -1;
    return (*bytes)[0];
}

void Rms::SaveIcon(int versionImage, int iconId, std::span<const int8_t> bytes) {
    try {
        auto sealed = Cipher::TripleDesEncrypt({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                               IconKeyText(versionImage));
        std::vector<int8_t> record(std::begin(kIconTag), std::end(kIconTag));
        MyWriter length;
        // The size before encryption, which LoadIcon compares after decrypting. An icon of 10
        // bytes gives a record of 3 + 4 + 16 = 23 bytes.
        length.WriteInt(static_cast<int32_t>(bytes.size()));
        auto lengthBytes = length.GetData();
        record.insert(record.end(), lengthBytes.begin(), lengthBytes.end());
        record.insert(record.end(), sealed.begin(), sealed.end());
        Save(IconRecordName(versionImage, iconId), record);
    } catch (const std::exception& e) {
        engine::Log::Error("Rms: cannot save icon " + std::to_string(iconId) + ": " + e.what());
    }
}

std::optional<std::vector<int8_t>> Rms::LoadIcon(int versionImage, int iconId) {
    auto record = Load(IconRecordName(versionImage, iconId));
    if (!record) return std::nullopt;
    try {
        std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(record->data()), record->size());
        if (!HasTag(bytes, kIconTag)) return std::nullopt;
        MyReader header(std::vector<int8_t>(record->begin() + std::size(kIconTag), record->end()));
        // Throws when fewer than 4 bytes follow the tag. This must come before the subspan below,
        // whose offset of 7 has to lie within the record.
        int32_t length = header.ReadInt();
        auto plain = Cipher::TripleDesDecrypt(bytes.subspan(std::size(kIconTag) + 4), IconKeyText(versionImage));
        // A second check besides the padding, which a wrong key can pass by chance.
        if (length < 0 || static_cast<size_t>(length) != plain.size()) return std::nullopt;
        return std::vector<int8_t>(plain.begin(), plain.end());
    } catch (const std::exception& e) {
        engine::Log::Warning("Rms: icon " + std::to_string(iconId) + " unreadable, asked for again: " + e.what());
        return std::nullopt;
    }
}

std::string Rms::IconRecordName(int versionImage, int iconId) {
    // The underscore between the numbers keeps pairs apart: 1 and 23 give "icon_1_23", 12 and 3
    // give "icon_12_3".
    return "icon_" + std::to_string(versionImage) + "_" + std::to_string(iconId);
}

namespace {

// A save (with its bytes) or a load that a worker thread hands to the main thread.
struct RecordRequest {
    bool save = false;
    std::string name;
    std::vector<int8_t> bytes;
};
// The record for a load (absent when missing); an empty record once a save is done. A save that
// failed throws, so that its requester is told it failed.
using RecordAnswer = std::optional<std::vector<int8_t>>;
using RecordHandOff = MainThreadHandOff<RecordRequest, RecordAnswer>;

// One slot shared by the requesting threads and update(), built on first use.
RecordHandOff& Slot() {
    static RecordHandOff slot;
    return slot;
}

RecordHandOff::Reply AskMainThread(RecordRequest request) {
    constexpr std::chrono::milliseconds wait{Rms::INTERVAL * Rms::MAXTIME};
    // Copied first, because the request is moved away and the messages below still need the name.
    const std::string name = request.name;
    auto reply = Slot().Ask(std::move(request), wait, wait);
    switch (reply.outcome) {
        case RecordHandOff::Outcome::Answered: break;
        case RecordHandOff::Outcome::Busy: engine::Log::Error("Rms: the record hand-off stayed busy for " + name); break;
        case RecordHandOff::Outcome::TimedOut: engine::Log::Error("Rms: no answer from the main thread for " + name); break;
        case RecordHandOff::Outcome::Failed: engine::Log::Error("Rms: the main thread failed on record " + name); break;
    }
    return reply;
}

}  // namespace

void Rms::update() {
    // Runs Load or Save on the thread that calls update(), so that thread must keep calling it for
    // requests to be answered.
    Slot().Serve([](const RecordRequest& request) -> RecordAnswer {
        if (!request.save) return Load(request.name);
        // Save reports failure by its result; it is turned into an exception here so that the
        // requester does not see Answered.
        if (!Save(request.name, request.bytes)) throw std::runtime_error("record " + request.name + " not saved");
        return std::vector<int8_t>{};
    });
}

bool Rms::RequestSave(const std::string& name, std::span<const int8_t> bytes) {
    // The bytes are copied into the request, so it does not depend on the caller's array once the
    // wait has run out.
    auto reply = AskMainThread({true, name, std::vector<int8_t>(bytes.begin(), bytes.end())});
    return reply.outcome == RecordHandOff::Outcome::Answered;
}

std::optional<std::vector<int8_t>> Rms::RequestLoad(const std::string& name) {
    auto reply = AskMainThread({false, name, {}});
    // No answer and a missing record look the same to the caller; only the log tells them apart.
    if (reply.outcome != RecordHandOff::Outcome::Answered) return std::nullopt;
    return std::move(reply.answer);
}

void Rms::ClearAll() {
    std::vector<std::string> failures;  // logged once the lock is let go
    {
        // Held over the deletions and the counter together, so no save can rename its file into
        // the folder between them.
        std::lock_guard guard(lock);
        std::error_code ec;
        // With an error code a missing folder gives an empty loop instead of an exception.
        for (const auto& entry : fs::directory_iterator(FolderPath(), ec)) {
            std::error_code typeEc;
            // Subfolders are left alone, so the installation key in KEY_FOLDER outlives a clear.
            if (entry.is_directory(typeEc)) continue;
            std::error_code removeEc;
            fs::remove(entry.path(), removeEc);
            if (removeEc) failures.push_back(entry.path().string() + ": " + removeEc.message());
        }
        // Saves that started earlier kept the old count, so End refuses them and they remove their
        // temporary files.
        ++Saves().clears;
    }
    for (const auto& failure : failures) engine::Log::Warning("Rms: cannot delete " + failure);
}

std::string Rms::GetDocumentsPath() { return FolderPath(); }
