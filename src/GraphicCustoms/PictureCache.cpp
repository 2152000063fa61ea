#include "GraphicCustoms/PictureCache.h"

#include <exception>
#include <mutex>
#include <unordered_map>

#include "Engine/Log.h"
#include "Engine/Settings.h"
#include "GraphicCustoms/Image.h"

namespace {
std::mutex& LoadedLock() {
    static std::mutex lock;
    return lock;
}
std::unordered_map<std::string, std::weak_ptr<Image>>& Loaded() {
    static std::unordered_map<std::string, std::weak_ptr<Image>> loaded;
    return loaded;
}
}  // namespace

std::string PictureCache::CutPng(std::string path) {
    for (size_t at = path.find(".png"); at != std::string::npos; at = path.find(".png", at)) path.erase(at, 4);
    return path;
}

std::shared_ptr<Image> PictureCache::Load(const std::string& path) {
    try {
        const std::string resource = CutPng(path);
        const std::string key = engine::Settings::ResourceDir() + "/" + resource;
        {
            std::lock_guard<std::mutex> lock(LoadedLock());
            auto found = Loaded().find(key);
            if (found != Loaded().end())
                if (auto image = found->second.lock()) return image;
        }
        // Read and checked without the lock (its pixels decode on their first read), so that no
        // load waits for another thread's. Two loads of one picture at once may both read it; the
        // first one kept serves both.
        auto image = Image::createImage(resource);
        std::lock_guard<std::mutex> lock(LoadedLock());
        auto& slot = Loaded()[key];
        if (auto kept = slot.lock()) return kept;
        slot = image;
        return image;
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
        return nullptr;
    } catch (...) {
        engine::Log::Warning("image " + path + " not loaded");
        return nullptr;
    }
}

void PictureCache::ResetForTests() {
    std::lock_guard<std::mutex> lock(LoadedLock());
    Loaded().clear();
}
