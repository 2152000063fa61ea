#pragma once
// The packaged resources under Settings::ResourceDir(), found by path without extension.
// A path that would leave the resource folder is refused. A missing resource gives null and
// one log line; later requests for it give null at once, without another line.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render.h"

namespace engine {

class Resources {
public:
    // A picture: ".png" first, then ".jpg".
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    // The same picture read and checked now, its pixels decoded when first needed (a picture that
    // then fails to decode is remembered as missing and stays transparent).
    static std::shared_ptr<Texture> LoadTextureLater(const std::string& path);
    // A font face: the path as it is when it has an extension, else with ".ttf".
    static std::shared_ptr<Font> LoadFont(const std::string& path, int pixelSize);
    // Raw bytes: the exact path, then with ".bytes".
    static std::shared_ptr<std::vector<uint8_t>> LoadBytes(const std::string& path);
    // The file of a sound clip (".wav", ".ogg", ".mp3" tried); empty when there is none.
    static std::string FindSound(const std::string& path);

    // The full file name of the first candidate that exists, or empty. Nothing is logged.
    static std::string Find(const std::string& path, std::initializer_list<const char*> suffixes);
    // False for an empty path, an absolute one, one with a ".." step, or a NUL byte.
    static bool IsSafePath(const std::string& path);
    // Forgets the remembered misses (tests).
    static void Reset();
    // Every resource found missing since the last Reset, as "<kind>:<path>" ("image", "font",
    // "data" or "sound"), sorted; a picture that did not decode counts as missing too.
    static std::vector<std::string> RememberedMisses();

private:
    // The bytes of the picture at path, or null (and the miss logged once).
    static std::shared_ptr<std::vector<uint8_t>> PictureBytes(const std::string& path);
    // True the first time the path is found missing (the caller logs then).
    static bool RememberMiss(const std::string& kind, const std::string& path);
    static bool IsKnownMiss(const std::string& kind, const std::string& path);
};

}  // namespace engine
