/*
 * Moves and paints an item lying on the map. At rest, Update lets it sink in grid steps until it
 * is in a wall. SetPoint starts a flight to a given point, and the Update after arrival takes the
 * item out of the scene's list.
 */
#include "Entites/ItemMap.h"

#include <algorithm>

#include "Effects/Effect.h"
#include "Entites/ItemMapStatus.h"
#include "Models/MapScene.h"
#include "Entites/Player.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/Map.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> ItemMap::imgLight;
bool ItemMap::imagesLoaded = false;

namespace {
constexpr int kUnknownSize = 50;
constexpr int kGrid = 8;

// The largest multiple of the grid not above value.
int FloorToGrid(int value) {
    // The remainder takes the value's sign: -3 % 8 is -3, so -3 goes down to -8 and not up to 0.
    const int r = value % kGrid;
    return r < 0 ? value - r - kGrid : value - r;
}
}  // namespace

void ItemMap::LoadImages() {
    if (imagesLoaded) return;
    imagesLoaded = true;
    imgLight = PictureCache::Load("imgLight.png");
}

void ItemMap::ResetForTests() {
    imagesLoaded = false;
    imgLight.reset();
}

ItemMap::ItemMap() {
    LoadImages();
    status = ItemMapStatus::NONE;
}

void ItemMap::GetWidthAndHeight() {
    // This size stands until the icon is available; a later call picks up the real one, and Paint
    // places the light by h.
    w = h = kUnknownSize;
    if (!template_) return;
    auto& icons = GraphicManager::instance();
    icons.CreateImage(template_->iconId);
    auto found = icons.images.find(template_->iconId);
    if (found != icons.images.end() && found->second) {
        w = found->second->GetWidth();
        h = found->second->GetHeight();
    }
}

void ItemMap::SetPoint(int xEnd, int yEnd) {
    this->xEnd = xEnd;
    this->yEnd = yEnd;
    // A quarter of the distance, rounded down: 10 pixels give steps of 2 and five updates, while
    // -10 gives -3 and four, the last cut short by the clamp in Update. A distance of 1 to 3 gives
    // 0, which Update turns into a jump.
    vx = (xEnd - x) >> 2;
    vy = (yEnd - y) >> 2;
    status = ItemMapStatus::REMOVE;
}

void ItemMap::RemoveFromMap() {
    if (Player::me && Player::me->itemFocus.get() == this) Player::me->itemFocus = nullptr;
    MapScene* scene = MapScene::Current();
    if (!scene) return;
    auto& items = scene->itemMaps;
    auto it = std::find_if(items.begin(), items.end(), [this](const auto& item) { return item.get() == this; });
    if (it == items.end()) return;
    // The list may hold the last reference: keep the item alive until this call is over.
    const auto keep = *it;
    items.erase(it);
}

void ItemMap::Update() {
    UpdateEffect();
    const bool flying = status == ItemMapStatus::REMOVE;
    if (flying && x == xEnd && y == yEnd) {
        // The item may be destroyed once this returns, so no member may be touched afterwards, and
        // a loop over itemMaps that calls Update must allow for the list shrinking.
        RemoveFromMap();
        return;
    }
    if (vx == 0) x = xEnd;
    if (vy == 0) y = yEnd;
    if (x != xEnd) {
        x += vx;
        if ((vx > 0 && x > xEnd) || (vx < 0 && x < xEnd)) x = xEnd;
    }
    if (y != yEnd) {
        y += vy;
        if ((vy > 0 && y > yEnd) || (vy < 0 && y < yEnd)) y = yEnd;
    }
    if (!flying && !Map::IsWall(x, y)) {
        // From y = 100 this gives 104, then 112, 120 and so on. yEnd has to follow, or the next
        // update would pull the item back up.
        y = FloorToGrid(y + kGrid);
        yEnd = y;
    }
}

void ItemMap::Paint(MyGraphics& g) {
    // Lit for ten ticks out of twenty and centred on the icon, whose bottom edge is at y - 20.
    if (Canvas::gameTick % 20 <= 9) g.DrawImage(imgLight, x, y - h / 2 - 20, StaticObj::VCENTER_HCENTER);
    if (template_) GraphicManager::instance().Draw(g, template_->iconId, x, y - 20, 0, StaticObj::BOTTOM_HCENTER);
    if (Player::me && Player::me->itemFocus.get() == this)
        g.DrawImage(MapScene::imgSelect, x, y - h - 35, StaticObj::VCENTER_HCENTER);
    for (const auto& effect : effects)
        if (effect) effect->Paint(g);
}
