#pragma once
// Finds packaged resources by their path without extension under the resource folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ResourceLoader {
public:
    // The bytes of an image resource: path + ".png", else path + ".jpg".
    static std::optional<std::vector<uint8_t>> ImageBytes(const std::string& path);
    // The bytes of a data resource: the path as given, else with ".bytes" or ".txt".
    static std::optional<std::vector<uint8_t>> DataBytes(const std::string& path);
    // The file of a font resource (path + ".ttf" or ".otf"); the first candidate when none exists.
    static std::string FontFile(const std::string& path);

private:
    static std::optional<std::vector<uint8_t>> FirstOf(const std::string& path,
                                                       std::initializer_list<const char*> extensions);
    // False for paths that would leave the resource folder (absolute, or with "..").
    static bool IsInside(const std::string& path);
};
