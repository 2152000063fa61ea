/*
 * Turns extensionless resource paths into files under the configured resource folder by trying a
 * fixed list of extensions in order. Images and data share one search that reads the whole file
 * into memory, while fonts get a file path back. Both routes check the path's text before they
 * look on disk.
 */
#include "GraphicCustoms/ResourceLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Engine/Settings.h"

namespace fs = std::filesystem;

namespace {

fs::path Root() { return fs::path(engine::Settings::ResourceDir()); }

}  // namespace

bool ResourceLoader::IsInside(const std::string& path) {
    const fs::path p(path);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p) {
        // Whole components are compared, so "a..b" passes, while "a/../b" is refused even though
        // it would stay inside the folder.
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> ResourceLoader::FirstOf(const std::string& path,
                                                            std::initializer_list<const char*> extensions) {
    if (path.empty() || !IsInside(path)) return std::nullopt;
    for (const char* extension : extensions) {
        const fs::path file = Root() / (path + extension);
        std::error_code error;
        // With an error_code a failed query gives false instead of throwing, so the next extension
        // is tried.
        if (!fs::is_regular_file(file, error)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An empty file still counts as found: the result holds zero bytes, unlike nullopt.
        return bytes;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ResourceLoader::ImageBytes(const std::string& path) {
    return FirstOf(path, {".png", ".jpg"});
}

std::optional<std::vector<uint8_t>> ResourceLoader::DataBytes(const std::string& path) {
    return FirstOf(path, {"", ".bytes", ".txt"});
}

std::string ResourceLoader::FontFile(const std::string& path) {
    if (!IsInside(path)) return std::string();
    for (const char* extension : {".ttf", ".otf"}) {
        const fs::path file = Root() / (path + extension);
        std::error_code error;
        if (fs::is_regular_file(file, error)) return file.string();
    }
    // A returned path is therefore no proof that the file exists; a refused path gives an empty
    // string instead.
    return (Root() / (path + ".ttf")).string();
}
