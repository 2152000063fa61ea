#pragma once
// The store of server icons: small pictures the server owns and sends on request, drawn by id.
// A missing icon is asked for at most once every 5 seconds per id and shows once its bytes have
// arrived (from the server or the icon cache) and been made into an image. Also holds the icon
// set's version and the low-graphics setting.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Commons/SingleInstance.h"

class IconRequester;
class IconStore;
class Image;
class MyGraphics;

class GraphicManager : public SingleInstance<GraphicManager> {
public:
    // The id that stands for no icon.
    static constexpr int NO_ICON = -1;
    // Shortest time, in milliseconds, between two requests for one missing id.
    static constexpr int64_t REQUEST_INTERVAL = 5000;
    // Largest encoded icon accepted, and most icons waiting to be made into images at once.
    static constexpr int64_t MAX_ICON_BYTES = 512 * 1024;
    static constexpr size_t MAX_WAITING_ICONS = 1024;

    void Init();
    // Makes the icon's image from received bytes, or asks for the bytes.
    void CreateImage(int id);
    void Draw(MyGraphics& g, int id, int x, int y, int transform, int anchor);
    void Draw(MyGraphics& g, int id, int x, int y);
    void Draw(MyGraphics& g, int id, int x, int y, float angle);
    void Draw(MyGraphics& g, int id, int x, int y, float angle, int anchor);
    static void Paint(MyGraphics& g, const std::shared_ptr<Image>& image, int transform, int x, int y, int anchor);
    static void Paint(MyGraphics& g, const std::shared_ptr<Image>& image, float angle, int x, int y, int anchor);

    // Whether an icon of that many bytes may be read at all (checked before anything is allocated).
    static bool IsIconSizeAllowed(int64_t byteCount);
    // Any thread: the icon message's bytes, replacing what waits for the id; false when refused
    // (too large, empty, or too many icons waiting).
    bool SetIconData(int id, std::vector<int8_t> bytes);
    // Any thread: bytes from the icon cache, kept only when none wait for the id yet.
    bool AddIconData(int id, std::vector<int8_t> bytes);
    bool HasIconData(int id);
    size_t IconDataCount();
    // The made image of an icon, or null.
    std::shared_ptr<Image> GetImage(int id) const;
    // What the session's icon service uses of the manager (reaches the current instance).
    static std::shared_ptr<IconStore> IconService();
    // Where missing icons are asked for (the session); held weakly, nothing is asked without one.
    void SetIconRequester(std::weak_ptr<IconRequester> iconRequester);

    // Main thread only.
    std::unordered_map<int, std::shared_ptr<Image>> images;
    std::unordered_map<int, int64_t> timeRequestIcons;
    std::atomic<int> versionImage{0};
    bool isLowGraphic = false;

private:
    // Encoded bytes waiting to be made into images, and the ids whose last bytes did not decode;
    // reached from any thread through the functions above, which take iconLock.
    std::unordered_map<int, std::vector<int8_t>> datas;
    std::unordered_set<int> undecodable;
    std::mutex iconLock;

    bool StoreIconData(int id, std::vector<int8_t> bytes, bool replace);
    // The waiting bytes of an id, taken out, or nothing.
    std::optional<std::vector<int8_t>> TakeIconData(int id);
    void RequestIcon(int id);
    std::weak_ptr<IconRequester> requester;
};
