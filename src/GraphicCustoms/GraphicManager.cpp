/*
 * Keeps server icons in two stages, encoded bytes guarded by iconLock and finished images used for
 * drawing, and moves an icon from the first to the second when it is drawn. A Draw that finds no
 * image paints nothing and calls CreateImage, which decodes waiting bytes or, when none wait, asks
 * the requester at a limited rate. Server bytes and cached bytes enter through one storing
 * function and differ in whether they may replace what waits. An icon therefore shows at the
 * earliest on the draw after the one that decoded it.
 */
#include "GraphicCustoms/GraphicManager.h"

#include <exception>
#include <string>

#include "Commons/Utils.h"
#include "Engine/Log.h"
#include "GraphicCustoms/IconRequester.h"
#include "GraphicCustoms/IconStore.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "IOs/Rms.h"

namespace {

// The session's view of the icon store; always reaches the manager of the moment.
class IconServiceAdapter : public IconStore {
public:
    int VersionImage() override { return GraphicManager::instance().versionImage.load(); }
    bool AddIconData(int iconId, std::vector<int8_t> bytes) override {
        return GraphicManager::instance().AddIconData(iconId, std::move(bytes));
    }
};

}  // namespace

// Any stored value other than 1 leaves low graphics off.
void GraphicManager::Init() { isLowGraphic = Rms::LoadInt("isLowGraphic") == 1; }

std::shared_ptr<IconStore> GraphicManager::IconService() { return std::make_shared<IconServiceAdapter>(); }

bool GraphicManager::IsIconSizeAllowed(int64_t byteCount) { return byteCount > 0 && byteCount <= MAX_ICON_BYTES; }

// SetIconData passes replace as true and AddIconData as false. The size check needs no shared
// state, so it runs before the lock is taken.
bool GraphicManager::StoreIconData(int id, std::vector<int8_t> bytes, bool replace) {
    if (!IsIconSizeAllowed(static_cast<int64_t>(bytes.size()))) return false;
    std::lock_guard<std::mutex> guard(iconLock);
    // The cache's copy of an icon that did not decode is refused, so the server is asked instead;
    // the server's bytes clear the mark.
    if (!replace && undecodable.count(id)) return false;
    if (replace) undecodable.erase(id);
    auto it = datas.find(id);
    if (it != datas.end()) {
        if (!replace) return false;
        it->second = std::move(bytes);
        return true;
    }
    // Reached only for an id with nothing waiting, so newer bytes can still replace older ones
    // while 1024 icons wait.
    if (datas.size() >= MAX_WAITING_ICONS) return false;
    datas.emplace(id, std::move(bytes));
    return true;
}

bool GraphicManager::SetIconData(int id, std::vector<int8_t> bytes) { return StoreIconData(id, std::move(bytes), true); }

bool GraphicManager::AddIconData(int id, std::vector<int8_t> bytes) {
    return StoreIconData(id, std::move(bytes), false);
}

bool GraphicManager::HasIconData(int id) {
    std::lock_guard<std::mutex> guard(iconLock);
    return datas.count(id) != 0;
}

size_t GraphicManager::IconDataCount() {
    std::lock_guard<std::mutex> guard(iconLock);
    return datas.size();
}

// Moves the bytes out and erases the entry under the lock, so the decoding that follows runs
// without holding iconLock.
std::optional<std::vector<int8_t>> GraphicManager::TakeIconData(int id) {
    std::lock_guard<std::mutex> guard(iconLock);
    auto it = datas.find(id);
    if (it == datas.end()) return std::nullopt;
    std::vector<int8_t> bytes = std::move(it->second);
    datas.erase(it);
    return bytes;
}

std::shared_ptr<Image> GraphicManager::GetImage(int id) const {
    // Looked up with find because operator[] would add a null entry, which CreateImage would then
    // take for a finished image.
    auto it = images.find(id);
    return it == images.end() ? nullptr : it->second;
}

void GraphicManager::SetIconRequester(std::weak_ptr<IconRequester> iconRequester) {
    requester = std::move(iconRequester);
}

void GraphicManager::RequestIcon(int id) {
    // The shared pointer keeps the requester alive during the call; when it is already gone,
    // nothing is asked.
    if (std::shared_ptr<IconRequester> to = requester.lock()) to->AddIconRequest(id);
}

void GraphicManager::CreateImage(int id) {
    try {
        if (images.count(id)) return;
        if (std::optional<std::vector<int8_t>> bytes = TakeIconData(id)) {
            // Bytes that do not decode are dropped; the id is asked for again after the usual wait.
            std::shared_ptr<Image> image = Image::createImage(*bytes, 0, static_cast<int>(bytes->size()));
            if (image) {
                images[id] = std::move(image);
            } else {
                engine::Log::Warning("icon " + std::to_string(id) + " does not decode; asking for it again");
                // TakeIconData has released iconLock by now; the mutex is not recursive, so taking
                // it here while still holding it would not work.
                std::lock_guard<std::mutex> guard(iconLock);
                undecodable.insert(id);
            }
            return;
        }
        const int64_t now = Utils::CurrentTimeMillis();
        // A new id starts at 0. After a request at 20000, a draw at 24999 asks nothing and one at
        // 25000 asks again.
        int64_t& last = timeRequestIcons[id];
        if (now - last >= REQUEST_INTERVAL) {
            // Noted before asking, so the wait also applies when no requester is set.
            last = now;
            RequestIcon(id);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("icon " + std::to_string(id) + ": " + e.what());
    }
}

void GraphicManager::Draw(MyGraphics& g, int id, int x, int y, int transform, int anchor) {
    if (id == NO_ICON) return;
    auto it = images.find(id);
    if (it == images.end()) return CreateImage(id);
    Paint(g, it->second, transform, x, y, anchor);
}

void GraphicManager::Draw(MyGraphics& g, int id, int x, int y) { Draw(g, id, x, y, 0, StaticObj::VCENTER_HCENTER); }

void GraphicManager::Draw(MyGraphics& g, int id, int x, int y, float angle) {
    Draw(g, id, x, y, angle, StaticObj::VCENTER_HCENTER);
}

void GraphicManager::Draw(MyGraphics& g, int id, int x, int y, float angle, int anchor) {
    if (id == NO_ICON) return;
    auto it = images.find(id);
    if (it == images.end()) return CreateImage(id);
    Paint(g, it->second, angle, x, y, anchor);
}

void GraphicManager::Paint(MyGraphics& g, const std::shared_ptr<Image>& image, int transform, int x, int y,
                           int anchor) {
    if (!image) return;
    g.DrawRegionSmall(image, 0, 0, image->GetWidth(), image->GetHeight(), transform, x, y, anchor);
}

void GraphicManager::Paint(MyGraphics& g, const std::shared_ptr<Image>& image, float angle, int x, int y,
                           int anchor) {
    if (!image) return;
    g.DrawRegionWithTransform(image, 0, 0, image->GetWidth(), image->GetHeight(), angle, x, y, anchor);
}
