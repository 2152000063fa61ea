/*
 * Moves and draws the falling particles of the active weather effects. addEffect puts an instance
 * in the shared list, and the static update and paint calls walk that list, or do nothing under
 * low graphics. An instance keeps its particles in parallel arrays, and the index i alone decides
 * which layer a particle is drawn in and whether it can land. The constructor scatters particles
 * over Map::width and Map::height, so the map has to be loaded before an effect is made.
 */
#include "Models/BackgroudEffect.h"

#include <string>

#include "Commons/Utils.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/Map.h"
#include "Models/MapScene.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::vector<std::shared_ptr<BackgroudEffect>> BackgroudEffect::effects;
std::shared_ptr<Image> BackgroudEffect::imgLacay;

namespace {
constexpr int kSnow = 11;
constexpr int kSnowSheet = 12;
constexpr int kLyingTicks = 100;

// A null result marks a kind without particles: for kind 3 the constructor stops early, sum stays
// 0 and FrameCount gives 0.
const char* SheetOf(int kind) {
    switch (kind) {
        case 1: return "lacay.png";
        case 2: return "lacay2.png";
        case 5: return "lacay3.png";
        case 6: return "lacay4.png";
        case 7: return "lacay5.png";
        case kSnow: return "tuyet.png";
        case kSnowSheet: return "tuyet2.png";
        default: return nullptr;
    }
}

bool IsLowGraphic() { return GraphicManager::instance().isLowGraphic; }

// The camera, or the origin before the game screen exists.
void Camera(int& cmx, int& cmy) {
    cmx = cmy = 0;
    if (const MapScene* scene = MapScene::Current()) {
        cmx = scene->cmx;
        cmy = scene->cmy;
    }
}
}  // namespace

int BackgroudEffect::FrameCount(int kind) {
    if (!SheetOf(kind)) return 0;
    // Has to agree with lastFrame in update, which is one less: 2 for kSnow, 3 for the rest.
    return kind == kSnow ? 3 : 4;
}

void BackgroudEffect::CreateBgrEffect(int) {
    if (!IsLowGraphic() && Canvas::isPC) addEffect(kSnowSheet);
}

void BackgroudEffect::addEffect(int id) { effects.push_back(std::make_shared<BackgroudEffect>(id)); }

void BackgroudEffect::updateEff() {
    if (IsLowGraphic()) return;
    for (const auto& effect : effects) effect->update();
}

void BackgroudEffect::paintBackAll(MyGraphics& g) {
    if (IsLowGraphic()) return;
    for (const auto& effect : effects) effect->paintBack(g);
}

void BackgroudEffect::paintFrontAll(MyGraphics& g) {
    if (IsLowGraphic()) return;
    for (const auto& effect : effects) effect->paintFront(g);
}

void BackgroudEffect::ResetForTests() {
    effects.clear();
    imgLacay.reset();
}

BackgroudEffect::BackgroudEffect(int typeS) : typeEff(typeS) {
    const char* sheet = SheetOf(typeEff);
    // Leaves sum at 0 and the arrays empty, so HasParticles keeps update and both paint calls away
    // from them.
    if (!sheet) return;
    imgLacay = PictureCache::Load(std::string("Maps/BackgroundEffects/") + sheet);
    sum = (typeEff == kSnow || typeEff == kSnowSheet) ? 100 : Utils::random(15, 25);
    const size_t n = static_cast<size_t>(sum);
    // All arrays get sum entries, because the loops are bounded by sum and index them unchecked.
    x.assign(n, 0);
    y.assign(n, 0);
    vx.assign(n, 0);
    vy.assign(n, 0);
    frame.assign(n, 0);
    t.assign(n, 0);
    activeEff.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        x[i] = Utils::random(-10, Map::width + 10);
        y[i] = Utils::random(0, Map::height);
        frame[i] = Utils::random(0, 1);
        t[i] = Utils::random(0, 1);
        vx[i] = Utils::random(-3, 3);
        vy[i] = Utils::random(1, 4);
        // kSnow overrides the draws above: a positive vx makes it drift right only, and since
        // update never advances its frame, the one picked here lasts for the particle's life.
        if (typeEff == kSnow) {
            frame[i] = Utils::random(0, 2);
            vx[i] = Utils::random(1, 3);
            vy[i] = Utils::random(1, 3);
        }
    }
}

// Changes the position only; speed and frame carry over. The new y is at or above the map's top
// edge, so the particle falls into view.
void BackgroudEffect::Respawn(size_t i) {
    x[i] = Utils::random(-10, Map::width + 50);
    y[i] = Utils::random(-50, 0);
}

void BackgroudEffect::update() {
    if (!HasParticles()) return;
    const int frameDelay = typeEff == 2 ? 4 : 2;
    const int lastFrame = typeEff == kSnow ? 2 : 3;
    for (size_t i = 0; i < static_cast<size_t>(sum); ++i) {
        if (i % 3 != 0) {
            // The probe depth is drawn anew each tick, so particles settle at slightly different
            // heights over the same tile.
            if (Map::IsWall(x[i], y[i] + Utils::random(20, 36))) activeEff[i] = true;
        } else if (y[i] > Map::height) {
            Respawn(i);
        }
        if (activeEff[i]) {
            // t is the animation counter while falling and the rest counter while lying, and
            // landing does not reset it. A particle that lands with t at 2 is released on the 98th
            // tick, not the 100th.
            if (++t[i] >= kLyingTicks) {
                t[i] = 0;
                Respawn(i);
                activeEff[i] = false;
            }
            continue;
        }
        y[i] += vy[i];
        x[i] += vx[i];
        // With a delay of 2 the frame changes on every third tick, with 4 on every fifth.
        if (++t[i] > frameDelay) {
            if (typeEff != kSnow) ++frame[i];
            t[i] = 0;
            if (frame[i] > lastFrame) frame[i] = 0;
        }
    }
}

void BackgroudEffect::paintBack(MyGraphics& g) {
    if (HasParticles()) paintLacay2(g, imgLacay);
}

void BackgroudEffect::paintFront(MyGraphics& g) {
    if (HasParticles() && !IsLowGraphic()) paintLacay1(g, imgLacay);
}

void BackgroudEffect::paintLacay1(MyGraphics& g, const std::shared_ptr<Image>& img) { PaintLayer(g, img, true); }

void BackgroudEffect::paintLacay2(MyGraphics& g, const std::shared_ptr<Image>& img) { PaintLayer(g, img, false); }

void BackgroudEffect::PaintLayer(MyGraphics& g, const std::shared_ptr<Image>& img, bool front) {
    // A missing sheet, or one too small to hold its frames, cannot be cut: nothing is drawn.
    const int frames = FrameCount(typeEff);
    if (!img || frames == 0) return;
    // The frames are stacked vertically: a sheet 64 pixels high with 4 frames gives strips of 16,
    // and frame 2 is cut from row 32.
    const int strip = img->GetHeight() / frames;
    if (strip <= 0 || img->GetWidth() <= 0) return;
    int cmx = 0, cmy = 0;
    Camera(cmx, cmy);
    for (size_t i = 0; i < static_cast<size_t>(sum); ++i) {
        // The front pass keeps indices 0, 3, 6 and so on, the back pass 1, 2, 4, 5, so no particle
        // is drawn twice.
        if ((i % 3 == 0) != front) continue;
        // The camera serves only to skip particles out of view. Positions are passed on in map
        // coordinates, so g has to be translated by the camera already.
        if (x[i] < cmx || x[i] > cmx + Canvas::w || y[i] < cmy || y[i] > cmy + Canvas::h) continue;
        g.drawRegion(img, 0, frame[i] * strip, img->GetWidth(), strip, 0, x[i], y[i], 0);
    }
}
