/*
 * Maps a resource path to a file under the resource folder and loads it as a picture, font, bytes
 * or sound file name. A loader first asks IsKnownMiss, then goes through Find, which refuses
 * unsafe paths and tries the suffixes in order. A failure is stored under its kind and path by
 * RememberMiss, whose result lets only the first one be logged. The set of misses is shared by all
 * threads behind one mutex, and a remembered path is not looked up on disk again until the set is
 * emptied.
 */
#include "Engine/Resources.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_set>

#include "Engine/Log.h"
#include "Engine/Settings.h"

namespace engine {

namespace {

// Bounds the memory of misses; when full it starts over (a path may then log once more).
constexpr size_t kMaxRememberedMisses = 4096;
// No packaged data file is anywhere near this; a larger one is refused rather than read.
constexpr std::streamoff kMaxBytes = 64LL * 1024 * 1024;

std::mutex& MissLock() {
    static std::mutex lock;
    return lock;
}

// Callers hold MissLock for as long as they use the returned reference.
std::unordered_set<std::string>& Misses() {
    static std::unordered_set<std::string> misses;
    return misses;
}

bool IsRegularFile(const std::string& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool ReadFile(const std::string& file, std::vector<uint8_t>& bytes) {
    // Opened at its end, so that tellg gives the size before anything is allocated. An empty file
    // succeeds with no bytes; after a failed read the vector may already be resized, so its
    // content counts only when true is returned.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxBytes) return false;
    in.seekg(0);
    bytes.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return false;
    return true;
}

bool HasExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // The dot must lie in the last step and not begin it: "fonts.v2/main" and "fonts/.main" have
    // no extension, "fonts/main.otf" has one.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

}  // namespace

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        // Steps end at either kind of slash and are compared whole, so "a/../b" and "a\..\b" are
        // refused while "a..b" passes. The loop runs up to and including the path's size; the last
        // step sets start one past it and ends the loop.
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string Resources::Find(const std::string& path, std::initializer_list<const char*> suffixes) {
    if (!IsSafePath(path)) return {};
    std::string root = Settings::ResourceDir();
    if (!root.empty() && root.back() != '/') root += '/';
    for (const char* suffix : suffixes) {
        const std::string file = root + path + suffix;
        if (IsRegularFile(file)) return file;
    }
    return {};
}

bool Resources::RememberMiss(const std::string& kind, const std::string& path) {
    std::lock_guard<std::mutex> guard(MissLock());
    auto& misses = Misses();
    if (misses.size() >= kMaxRememberedMisses) misses.clear();
    // The kind is part of the key, so a path missing as an image can still be found as a sound.
    // When two threads miss the same path at once, insert reports true to just one of them, which
    // then logs.
    return misses.insert(kind + ':' + path).second;
}

bool Resources::IsKnownMiss(const std::string& kind, const std::string& path) {
    std::lock_guard<std::mutex> guard(MissLock());
    return Misses().count(kind + ':' + path) != 0;
}

void Resources::Reset() {
    std::lock_guard<std::mutex> guard(MissLock());
    Misses().clear();
}

std::vector<std::string> Resources::RememberedMisses() {
    std::lock_guard<std::mutex> guard(MissLock());
    std::vector<std::string> misses(Misses().begin(), Misses().end());
    std::sort(misses.begin(), misses.end());
    return misses;
}

namespace {
// Logs a refused or missing resource once.
void ReportMiss(bool first, const char* kind, const std::string& path, bool refused) {
    if (!first) return;
    if (refused) {
        Log::Warning(std::string(kind) + " path refused (outside the resource folder): " + path);
    } else {
        Log::Warning(std::string("missing ") + kind + ": " + path);
    }
}
}  // namespace

std::shared_ptr<std::vector<uint8_t>> Resources::PictureBytes(const std::string& path) {
    const std::string file = Find(path, {".png", ".jpg"});
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    // A file that exists but is too large or cannot be read counts as missing too. The path is
    // checked again only to choose the wording of the log line, since Find returns empty in both
    // cases.
    if (file.empty() || !ReadFile(file, *bytes)) {
        ReportMiss(RememberMiss("image", path), "image", path, !IsSafePath(path));
        return nullptr;
    }
    return bytes;
}

std::shared_ptr<Texture> Resources::LoadTexture(const std::string& path) {
    if (IsKnownMiss("image", path)) return nullptr;
    auto bytes = PictureBytes(path);
    if (!bytes) return nullptr;
    auto texture = Texture::Decode(bytes->data(), bytes->size());
    // Decode has said why; the picture is not read again.
    if (!texture) RememberMiss("image", path);
    return texture;
}

std::shared_ptr<Texture> Resources::LoadTextureLater(const std::string& path) {
    if (IsKnownMiss("image", path)) return nullptr;
    auto bytes = PictureBytes(path);
    if (!bytes) return nullptr;
    // The callback may run much later and on whichever thread first needs the pixels, so it holds
    // its own copy of the path; RememberMiss takes the lock itself. Textures handed out before
    // that stay valid, while later requests get null.
    auto texture = Texture::DecodeLater(std::move(*bytes), 4096, [path] {
        Log::Warning("picture " + path + " does not decode");
        RememberMiss("image", path);
    });
    if (!texture) RememberMiss("image", path);
    return texture;
}

std::shared_ptr<Font> Resources::LoadFont(const std::string& path, int pixelSize) {
    if (IsKnownMiss("font", path)) return nullptr;
    const std::string file = HasExtension(path) ? Find(path, {""}) : Find(path, {".ttf"});
    if (file.empty()) {
        ReportMiss(RememberMiss("font", path), "font", path, !IsSafePath(path));
        return nullptr;
    }
    return Font::Open(file, pixelSize);
}

std::shared_ptr<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
    if (IsKnownMiss("data", path)) return nullptr;
    // The empty suffix tries the path exactly as given, so "table" wins over "table.bytes" when
    // both exist.
    const std::string file = Find(path, {"", ".bytes"});
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (file.empty() || !ReadFile(file, *bytes)) {
        ReportMiss(RememberMiss("data", path), "data", path, !IsSafePath(path));
        return nullptr;
    }
    return bytes;
}

std::string Resources::FindSound(const std::string& path) {
    if (IsKnownMiss("sound", path)) return {};
    const std::string file = Find(path, {".wav", ".ogg", ".mp3"});
    if (file.empty()) ReportMiss(RememberMiss("sound", path), "sound", path, !IsSafePath(path));
    return file;
}

}  // namespace engine
