/*
 * Keeps the current map in static state, answers tile collision questions about it and paints it.
 * LoadMap takes a template from the message or from the templates already held, and publishes its
 * grid and pixel size; IsWall reads that grid, and the other collision queries are built on
 * IsWall. LoadBgr places decor by those queries, so it has to run after LoadMap. paint works from
 * back to front: colour bands and parallax layers, the map picture, decor, effects, then the veil.
 */
#include "Models/Map.h"

#include <stdexcept>
#include <string>

#include "Commons/Utils.h"
#include "Effects/Effect.h"
#include "Effects/EffectArea.h"
#include "Effects/EffectMap.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "IOs/MyReader.h"
#include "Models/MapScene.h"
#include "Models/MapTemplate.h"
#include "Models/Waypoint.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

int Map::mapId = 0;
int Map::type = 0;
int Map::planetId = 0;
int Map::areaId = 0;
int Map::column = 0;
int Map::row = 0;
// References, not copies: assigning Map::width or Map::height changes the EffectArea values
// directly.
int& Map::width = EffectArea::width;
int& Map::height = EffectArea::height;
std::vector<std::vector<int>> Map::maps;
std::vector<std::shared_ptr<Waypoint>> Map::waypoints;
std::vector<std::shared_ptr<Image>> Map::imgMaps;
std::shared_ptr<Image> Map::bong;
std::u16string Map::data;
std::u16string Map::name;
std::map<int, std::shared_ptr<Image>> Map::imgBgrs;
std::shared_ptr<MapTemplate> Map::template_;
int Map::cmxMini = 0;
int Map::cmyMini = 0;
std::map<int, std::shared_ptr<MapTemplate>> Map::mapTemplates;
std::vector<std::shared_ptr<EffectMap>> Map::backGrounds;
int64_t Map::updateTime = 0;

void Map::Init() {
    bong = PictureCache::Load("imgBong.png");
    waypoints.clear();
}

void Map::ResetForTests() {
    mapId = type = planetId = areaId = 0;
    column = row = width = height = 0;
    maps.clear();
    waypoints.clear();
    imgMaps.clear();
    bong.reset();
    data.clear();
    name.clear();
    imgBgrs.clear();
    template_.reset();
    cmxMini = cmyMini = 0;
    mapTemplates.clear();
    backGrounds.clear();
    updateTime = 0;
}

void Map::LoadMap(MyReader& reader) {
    const int id = reader.ReadShort();
    std::shared_ptr<MapTemplate> current;
    // For a map already held, only the id is read here; the template fields are read just for a
    // new one.
    if (auto cached = mapTemplates.find(id); cached != mapTemplates.end()) {
        current = cached->second;
    } else {
        current = std::make_shared<MapTemplate>();
        current->id = id;
        current->bgrId = reader.ReadShort();
        current->name = reader.ReadUTF();
        current->row = reader.ReadShort();
        current->column = reader.ReadShort();
        current->data = reader.ReadUTF();
        std::array<int, 3> layers{};
        // The layer ids are kept aside because the colours follow them in the stream; pictures are
        // requested only once all fields have been read and the tiles parsed.
        for (int& layer : layers) layer = reader.ReadShort();
        for (auto& colour : current->colorsBgr)
            for (int& component : colour) component = reader.ReadShort();
        current->ParseTiles();
        for (int layer : layers) {
            current->imgsBgr.push_back(layer);
            if (!imgBgrs.contains(layer))
                imgBgrs[layer] = PictureCache::Load("Maps/Backgrounds/" + std::to_string(layer) + ".png");
        }
        current->imgBgr = PictureCache::Load("Maps/" + std::to_string(current->bgrId));
        data = current->data;
        // Stored only now, so a read or parse that throws earlier leaves no half-filled template
        // behind.
        mapTemplates[id] = current;
    }
    template_ = current;
    mapId = current->id;
    name = current->name;
    row = current->row;
    column = current->column;
    // A copy of the grid: changing maps leaves the held template as it was.
    maps = current->datas;
    width = size * column;
    height = size * row;
}

void Map::ReadWaypoints(MyReader& reader) {
    const int count = reader.ReadSByte();
    for (int i = 0; i < count; ++i) {
        const int x = reader.ReadShort();
        const int y = reader.ReadShort();
        const int kind = reader.ReadSByte();
        // Appends, so exits of an earlier map have to be cleared beforehand. x, y and kind are
        // read into locals first because the order in which arguments are evaluated is not fixed.
        waypoints.push_back(std::make_shared<Waypoint>(x, y, kind, reader.ReadUTF()));
    }
}

bool Map::IsWall(int px, int py) {
    // Pixel (150, 80) falls in column 2, row 1. Division rounds toward zero, so pixels -71 to -1
    // count as tile 0; beyond the grid nothing is a wall.
    const int c = px / size;
    const int r = py / size;
    if (maps.empty() || r < 0 || r >= static_cast<int>(maps.size())) return false;
    const auto& line = maps[static_cast<size_t>(r)];
    if (c < 0 || c >= static_cast<int>(line.size())) return false;
    return line[static_cast<size_t>(c)] != 0;
}

bool Map::IsWallInRect(int left, int top, int right, int bottom) {
    // Needed before the tile loops: left 10 and right 5 both divide to tile 0, so an empty
    // rectangle would otherwise still be tested.
    if (left > right || top > bottom) return false;
    // A pixel's tile is its coordinate divided by the tile size, rounded toward zero as IsWall
    // does; that division never decreases as the pixel moves on, so the pixels of the span meet
    // every tile from the first one's to the last one's and no other.
    for (int r = top / size; r <= bottom / size; ++r)
        for (int c = left / size; c <= right / size; ++c)
            if (IsWall(c * size, r * size)) return true;
    return false;
}

int Map::GetYSd(int x) {
    int py = 0;
    for (int i = 0; i < 90; ++i) {
        // Advanced before the test, so row 0 is never looked at. Ground first met in row 5 gives
        // 360.
        py += size;
        if (IsWall(x, py)) return py;
    }
    return 90 * size;
}

namespace {
// Whether the rectangle lies wholly inside the cover.
bool Hidden(const engine::Rect& cover, int x, int y, int w, int h) {
    // Summed in 64 bits, so a start plus a length cannot overflow int.
    const auto end = [](int start, int length) { return static_cast<int64_t>(start) + length; };
    return cover.w > 0 && cover.h > 0 && x >= cover.x && y >= cover.y && end(x, w) <= end(cover.x, cover.w) &&
           end(y, h) <= end(cover.y, cover.h);
}
}  // namespace

void Map::FillBand(MyGraphics& g, int colourRow, int x, int y, int w, int h, const engine::Rect& cover) {
    // An empty cover hides nothing, so without an opaque map picture the band is always filled.
    if (Hidden(cover, x, y, w, h)) return;
    const auto& colour = template_->colorsBgr[static_cast<size_t>(colourRow)];
    // The components are 0..255; this form of SetColor scales them to 0..1 itself.
    g.SetColor(static_cast<float>(colour[0]), static_cast<float>(colour[1]), static_cast<float>(colour[2]), 1.0f);
    g.FillRect(x, y, w, h);
}

// One layer repeated across the screen from startX. A layer whose picture is missing or has no
// width is skipped: the repetition steps by that width.
void Map::PaintLayer(MyGraphics& g, int layer, int startX, int y, int w, const engine::Rect& cover) {
    if (static_cast<size_t>(layer) >= template_->imgsBgr.size()) return;
    auto found = imgBgrs.find(template_->imgsBgr[static_cast<size_t>(layer)]);
    if (found == imgBgrs.end() || !found->second) return;
    const std::shared_ptr<Image>& image = found->second;
    const int step = image->GetWidth();
    if (step <= 0) return;
    for (int x = startX; x < w; x += step) {
        // y is the picture's bottom edge, hence the subtraction to get its top for the cover test.
        // Copies wholly left of the screen are skipped as well.
        if (x + step <= 0 || Hidden(cover, x, y - image->GetHeight(), step, image->GetHeight())) continue;
        g.DrawImage(image, x, y, MyGraphics::BOTTOM | MyGraphics::LEFT);
    }
}

void Map::PaintBackground(MyGraphics& g, int w, int h, int cmx, int cmy, const engine::Rect& cover) {
    FillBand(g, 0, 0, 0, w, h, cover);
    if (GraphicManager::instance().isLowGraphic) return;
    // Layer 0 ignores the camera: with h at 720 it stands on y = 576, and the next band fills the
    // 144 pixels below.
    PaintLayer(g, 0, 0, (h / 5) * 4, w, cover);
    FillBand(g, 1, 0, (h / 5) * 4, w, h / 5, cover);
    // Layer 1 moves at a quarter of the camera's speed. With h at 720 and cmy at 400, y1 is 620;
    // with cmx at 400 the layer starts at -100.
    const int y1 = h - ((cmy / 2) >> 1);
    PaintLayer(g, 1, -(cmx >> 2), y1, w, cover);
    if (y1 < h) FillBand(g, 2, 0, y1, w, h - y1, cover);
    // Layer 2 sits a fifth of the screen lower and moves sideways at half speed. In the same
    // example y2 is 764, below the screen, so its band is not filled.
    const int y2 = h / 5 + y1;
    PaintLayer(g, 2, -(cmx >> 1), y2, w, cover);
    if (y2 < h) FillBand(g, 3, 0, y2, w, h - y2, cover);
}

void Map::paint(MyGraphics& g) {
    const MapScene* screen = MapScene::Current();
    // The template check protects the calls below, which use template_ without testing it.
    if ((screen && screen->IsLoadingMap()) || !template_) return;
    const int w = Canvas::w;
    const int h = Canvas::h;
    const int cmx = screen ? screen->cmx : 0;
    const int cmy = screen ? screen->cmy : 0;

    // The map picture's place: shaken while the ship shakes.
    const int shock = screen ? screen->ShockTicks() : 0;
    // The shake cycles through four offsets: shock 5 takes index 1, moving the picture by -9 on
    // both axes. Decor and effects do not shake.
    const int pictureX = (shock >= 1 ? SHOCK_X[static_cast<size_t>(shock % 4)] : 0) - cmx;
    const int pictureY = (shock >= 1 ? SHOCK_Y[static_cast<size_t>(shock % 4)] : 0) - cmy;
    const std::shared_ptr<Image>& picture = template_->imgBgr;
    engine::Rect cover{};
    // Built from the same shaken position the picture is drawn at; otherwise background could be
    // skipped where the picture does not reach.
    if (picture && picture->texture && picture->texture->Opaque())
        cover = engine::Rect{pictureX, pictureY, picture->GetWidth(), picture->GetHeight()};
    PaintBackground(g, w, h, cmx, cmy, cover);
    if (picture) g.DrawImage(picture, pictureX, pictureY, MyGraphics::TOP | MyGraphics::LEFT);
    // Comes after the picture, whose position already includes the camera; decor and effects below
    // use map coordinates.
    g.Translate(-cmx, -cmy);

    const int64_t now = Utils::CurrentTimeMillis();
    // Decor advances one frame when more than 100 ms have passed, however often paint runs.
    if (now - updateTime > 100) {
        updateTime = now;
        for (auto& decor : backGrounds) ++decor->index;
    }
    for (auto& decor : backGrounds) {
        // Wraps before the icon is fetched: with three icons, index 3 returns to 0. An empty list
        // is skipped next.
        if (decor->index < 0 || decor->index >= static_cast<int>(decor->icons.size())) decor->index = 0;
        if (decor->icons.empty()) continue;
        GraphicManager::instance().Draw(g, decor->icons[static_cast<size_t>(decor->index)], decor->x, decor->y, 0,
                                        StaticObj::BOTTOM_HCENTER);
    }
    if (screen)
        for (size_t i = 0; i < screen->effects.size(); ++i)
            if (screen->effects[i]) screen->effects[i]->Paint(g);

    if (screen && screen->isShowDragon) {
        // Drops the camera translation so that the veil covers the screen from its corner.
        g.Reset();
        g.SetColor(0.0f, 0.0f, 0.0f, 0.4f);
        g.FillRect(0, 0, w, h);
    }
    g.Reset();
}

void Map::LoadBgr() {
    // Decor stands on the ground every 500 to 600 pixels, at least 500 pixels in from either side.
    backGrounds.clear();
    int x = Utils::random(500, 800);
    // On a map 1440 wide the limit is 940: decor at 600 is placed, and the next position, 1100 or
    // more, ends the loop. Maps up to 1000 wide get none.
    while (x < width - 500) {
        auto decor = std::make_shared<EffectMap>();
        if (Utils::random(0, 1) == 0)
            decor->icons = {377, 378, 379};
        else
            decor->icons = {380, 381, 382};
        decor->x = x;
        // Anchored 13 pixels above the top of the first solid tile found under x.
        decor->y = GetYSd(x) - 13;
        backGrounds.push_back(decor);
        x += Utils::random(500, 600);
    }
}
