#pragma once
// The packaged pictures in use, by resolved path: while one is held anywhere, every loader of
// that path shares it instead of reading and decoding the file again (loaded pictures are never
// drawn into). Any thread; the cache's lock is held only to look a picture up and to keep it,
// never across a decode.
#include <memory>
#include <string>

class Image;

class PictureCache {
public:
    // The packaged picture at path, every ".png" removed; null (and a log line) on any failure.
    static std::shared_ptr<Image> Load(const std::string& path);
    // The path with every ".png" removed (resources are found without their extension).
    static std::string CutPng(std::string path);
    // Forgets every picture (tests).
    static void ResetForTests();
};
