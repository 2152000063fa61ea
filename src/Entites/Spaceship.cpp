/*
 * Takes a capsule through a fall onto its landing line, a rest there and a rise to a wait above
 * the map, after which it leaves the scene's list. Update picks the stage from isDown and isUp,
 * while tPrepare counts the ticks since landing and starts again from 0 for the rise. Paint
 * chooses the door and exhaust pictures from those same fields. The own character is reached
 * through Player::me while it exists, others through the held player. Pictures and shake counter
 * are shared between capsules.
 */
#include "Entites/Spaceship.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "Models/MapScene.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/Map.h"
#include "Networks/Session.h"
#include "Services/Service.h"
#include "Sounds/SoundMn.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::array<std::shared_ptr<Image>, 2> Spaceship::imagesSpaceship;
std::array<std::shared_ptr<Image>, 2> Spaceship::imagesSpaceshipVip;
std::shared_ptr<Image> Spaceship::imageHole;
int Spaceship::tShock = 0;
bool Spaceship::imagesLoaded = false;

namespace {
constexpr int kStartY = 5;
// Both the height where the rise ends and the mark of a waiting capsule: at exactly this y no
// exhaust is stepped or drawn.
constexpr int kAboveMapY = -80;
constexpr int kGroundTicks = 30;
// Counted from the start of the rise: the character jumps outside on ticks 1 to 12 and is aboard
// from 13, before the door picture closes at 20.
constexpr int kBoardTick = 12;
constexpr int kWaitAboveTicks = 80;

MapScene* TheScene() { return MapScene::Current(); }

void LoadCamera(int x, int y) {
    if (MapScene* screen = TheScene()) screen->LoadCamera(x, y);
}
}  // namespace

void Spaceship::LoadImages() {
    if (imagesLoaded) return;
    imagesLoaded = true;
    imagesSpaceship = {PictureCache::Load("imgSpaceship.png"), PictureCache::Load("imgSpaceshipOpen.png")};
    imagesSpaceshipVip = {PictureCache::Load("imgSpaceshipVip.png"),
                          PictureCache::Load("imgSpaceshipVipOpen.png")};
    imageHole = PictureCache::Load("imgHole.png");
}

void Spaceship::ResetForTests() {
    imagesLoaded = false;
    imagesSpaceship = {};
    imagesSpaceshipVip = {};
    imageHole.reset();
    tShock = 0;
}

Spaceship::Spaceship(std::shared_ptr<Player> carried, int type) : type(type), player(std::move(carried)) {
    LoadImages();
    if (!player) throw std::invalid_argument("capsule without a character");
    speed = 5;
    x = player->x;
    y = y2 = kStartY;
    isMe = Player::me && player->id == Player::me->id;
    dir = player->dir;
    tPrepare = 0;
    level = player->spaceship;
    const auto& pictures = level != 0 ? imagesSpaceshipVip : imagesSpaceship;
    imageSpaceship = pictures[0];
    imageSpaceshipOpen = pictures[1];
    // Probes down from 5 in steps of 18, to 1805 at most, and pulls a hit up to a multiple of 36:
    // 365 becomes 360, 347 becomes 324. Without a hit y2 stays 1805.
    for (int i = 0; i < 100; ++i) {
        y2 += 18;
        if (Map::IsWall(x, y2)) {
            y2 -= y2 % 36;
            hasGround = true;
            break;
        }
    }
    isDown = true;
    SoundMn::airShip();
}

int Spaceship::FireIcon() const {
    // A level such as 2 wears the Vip pictures but has no row in iconsFire, so it flies without
    // exhaust.
    if (level < 0 || level > 1 || ticks < 0 || ticks > 3) return -1;
    return iconsFire[level][ticks];
}

void Spaceship::Update() {
    if (isPaintFire && y != kAboveMapY && Canvas::gameTick % 3 == 0) ticks = ticks >= 3 ? 0 : ticks + 1;
    if (isDown)
        UpdateDescent();
    else if (isUp)
        UpdateRise();
}

void Spaceship::UpdateDescent() {
    speed += 2;
    isPaintFire = true;
    // The steps grow 7, 9, 11 and so on; a gap smaller than the step is closed exactly, so the
    // capsule cannot overshoot its line.
    if (y2 - y < speed) {
        y = y2;
        isPaintFire = false;
    } else {
        y += speed;
    }
    // The passenger is held 30 above the capsule only while isSpaceship is set. Release clears it
    // on the first landed tick, and from then on this block leaves the character alone.
    if (type == TYPE_ARRIVAL) {
        if (isMe && Player::me && Player::me->isSpaceship) {
            Player::me->x = x;
            Player::me->y = y - 30;
            Player::me->status = PlayerStatus::FALL;
            LoadCamera(x, y);
        } else if (!isMe && player->isSpaceship) {
            player->x = x;
            player->y = y - 30;
            player->status = PlayerStatus::FALL;
        }
    }
    // Over a column without ground the capsule sets down on its landing line all the same, so that
    // its character is let out and the capsule leaves.
    const bool landed = hasGround ? std::abs(y - y2) < 50 && Map::IsWall(x, y) : y == y2;
    if (!landed) return;
    isPaintHole = hasGround;
    y = y2;
    // The landing code runs on each resting tick; the flag keeps the shake from starting over.
    if (!isShock) {
        isShock = true;
        tShock = 10;
    }
    if (++tPrepare > kGroundTicks) {
        tPrepare = 0;
        isUp = true;
        isDown = false;
        isPaintFire = false;
    }
    if (type == TYPE_ARRIVAL) Release();
}

// Runs on every landed tick of an arrival, not once, so its steps must bear repeating: the search
// before push_back keeps the character from being listed twice.
void Spaceship::Release() {
    if (isMe) {
        if (Player::me) Player::me->isSpaceship = false;
        Service::PlayerMove();
        return;
    }
    player->isSpaceship = false;
    MapScene* screen = TheScene();
    if (!screen) return;
    auto& players = screen->players;
    if (std::find(players.begin(), players.end(), player) == players.end()) players.push_back(player);
}

void Spaceship::UpdateRise() {
    ++tPrepare;
    const std::shared_ptr<Player>& carried = isMe && Player::me ? Player::me : player;
    if (tPrepare >= kGroundTicks + 1) {
        isPaintFire = true;
        // d starts at 24, so the steps grow 6, 7, 9 and so on. 363 >> 2 is 90, so the fixed step
        // of 90 takes over without a jump.
        const int d = y2 + 24 - y;
        y -= d < 364 ? d >> 2 : 90;
    } else if (type == TYPE_DEPARTURE) {
        carried->isSpaceship = false;
        if (!carried->IsDead()) {
            carried->status = PlayerStatus::JUMP;
            carried->vy = -3;
        }
        if (tPrepare > kBoardTick) {
            if (!isMe) {
                carried->x = x;
                carried->y = y;
            }
            carried->isSpaceship = true;
        }
    }
    if (isMe && type == TYPE_DEPARTURE) LoadCamera(x, y);
    if (y >= kAboveMapY + 1) return;
    if (type == TYPE_DEPARTURE) {
        if (isMe) {
            Session::isStopReadMessage = false;
            Player::isChangingMap = true;
        } else {
            if (Player::me && Player::me->playerFocus == player) {
                Player::me->playerFocus = nullptr;
                Player::isManualFocus = false;
            }
            if (MapScene* screen = TheScene()) {
                auto& players = screen->players;
                players.erase(std::remove(players.begin(), players.end(), player), players.end());
            }
        }
    }
    // The next tick lifts y past the limit again, so the block above repeats while tDelayHole
    // counts; the 81st pass removes the capsule.
    y = kAboveMapY;
    if (++tDelayHole > kWaitAboveTicks) {
        tDelayHole = 0;
        RemoveFromMap();
    }
}

// Erases from the list during this capsule's own Update, so a loop that calls Update over
// spaceships must allow for the list shrinking.
void Spaceship::RemoveFromMap() {
    MapScene* screen = TheScene();
    if (!screen) return;
    auto& ships = screen->spaceships;
    auto it = std::find_if(ships.begin(), ships.end(), [this](const auto& ship) { return ship.get() == this; });
    if (it == ships.end()) return;
    // The list may hold the last reference: keep the capsule alive until this call is over.
    const auto keep = *it;
    ships.erase(it);
}

bool Spaceship::IsPaint() const {
    if (const MapScene* screen = TheScene()) return screen->IsPaint(x, y);
    // No map shown: the view at the origin.
    return -100 <= y && y <= Canvas::h + 100 && -100 <= x && x <= Canvas::w + 100;
}

void Spaceship::Paint(MyGraphics& g) {
    if (Player::isLoadingMap || !IsPaint()) return;
    const int transform = dir == 1 ? 2 : 0;
    // Closed through the tenth landed tick, open until rise tick 19, closed again from 20.
    if ((isDown && tPrepare <= 10) || (!isDown && tPrepare >= 20))
        g.DrawImage(x, y, imageSpaceship, transform, StaticObj::BOTTOM_HCENTER);
    else
        g.DrawImage(dir == 1 ? x - 11 : x + 11, y + 2, imageSpaceshipOpen, transform, StaticObj::BOTTOM_HCENTER);
    if (!isPaintFire || y == kAboveMapY) return;
    const int icon = FireIcon();
    if (icon < 0) return;
    // On the way down tPrepare is 0 only until landing. y is the picture's bottom edge, so the
    // rising case subtracts the picture height to get above it.
    if (isDown && tPrepare == 0)
        GraphicManager::instance().Draw(g, icon, x, y + 20, 180.0f, StaticObj::BOTTOM_HCENTER);
    else if (isUp)
        GraphicManager::instance().Draw(g, icon, x, y - Image::getImageHeight(imageSpaceship) - 20, 0,
                                        StaticObj::TOP_CENTER);
}

void Spaceship::PaintHole(MyGraphics& g) {
    if (Player::isLoadingMap || !IsPaint() || !isPaintHole) return;
    // Placed by y2, not y, so the hole stays put while the capsule rises.
    g.DrawImage(imageHole, x, y2 + 30, StaticObj::BOTTOM_HCENTER);
}
