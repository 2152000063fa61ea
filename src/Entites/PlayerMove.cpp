/*
 * Moves a character tick by tick over the tile map, with x at the middle of the body, y at the
 * feet and y growing downward. UpdateMove turns the held keys into a status and a speed;
 * UpdateRun, UpdateJump, UpdateFall and UpdateFly apply that speed, test for walls and pick the
 * next status. MoveTo and UpdateMovePoint drive the same fields toward a target point instead of
 * from keys. The wall probes read x and y as they stand, so a probe made before a step answers for
 * the old place.
 */
#include "Entites/Player.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "Commons/Utils.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectLoop.h"
#include "Entites/PlayerStatus.h"
#include "Frames/FrameManager.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/Map.h"
#include "Models/MovePoint.h"
#include "Models/Waypoint.h"
#include "Services/Service.h"
#include "GraphicCustoms/Canvas.h"

// Movement and physics of a character: the wall probes, walking, jumping, falling, flying and
// the moves toward a point.

namespace {

// Moves v one step toward 0.
int TowardZero(int v) { return v > 0 ? v - 1 : (v < 0 ? v + 1 : 0); }

}  // namespace

// ---- Wall probes ----

bool Player::IsWallBottom() { return IsWallBottom(0); }

// The row stops one pixel short of both body edges, so a character flush against a wall is not
// standing on it.
bool Player::IsWallBottom(int bonus) {
    const int row = y + bonus;
    return Map::IsWallInRect(x - w / 2 + 1, row, x + w / 2 - 1, row);
}

bool Player::IsWallMid() { return IsWallInBody(x - w / 2 + 1, x + w / 2 - 1); }

bool Player::IsWallMid(int shiftX) { return IsWallInBody(x + shiftX - w / 2 + 1, x + shiftX + w / 2 + 1); }

// When the feet rest in ground the bottom row is left out, or the floor would count as a wall.
// That ground test uses the real x even for a shifted probe.
bool Player::IsWallInBody(int left, int right) {
    const int b = IsWallBottom() ? y - 1 : y;
    return Map::IsWallInRect(left, b - h + 1, right, b);
}

bool Player::IsCanMove(int toDir, int shiftX) { return !IsWallMid(shiftX) || toDir != dir; }

// Looks down from the feet over one body height, at x alone, to tell whether ground is close
// below.
bool Player::IsColumnSolid() {
    return Map::IsWallInRect(x, y, x, y + h - 1);
}

bool Player::IsColumnBlocked() {
    if (y + h - 1 > Map::height - Map::size) return true;
    return IsColumnSolid();
}

std::shared_ptr<Waypoint> Player::GetWaypoint() const {
    if (isSpaceship) return nullptr;
    for (const auto& wp : Map::waypoints)
        if (wp && wp->minX <= x && x <= wp->maxX && wp->minY <= y && y <= wp->maxY) return wp;
    return nullptr;
}

// Reaches 150 pixels up from maxY and 200 to either side of minX. UpdateMapBand uses it to let a
// character come closer to the map's side edges.
bool Player::IsAreaWaypoint() const {
    for (const auto& wp : Map::waypoints)
        if (wp && wp->maxY - 150 <= y && y <= wp->maxY && wp->minX - 200 <= x && x <= wp->minX + 200) return true;
    return false;
}

// ---- Movement ----

void Player::ReportPosition() { Service::PlayerMove(); }

// Sets the leading edge, chosen by dir, against the tile it entered. With w 20, dir 1 and x 100,
// the edge at 110 in a tile that starts at 96 gives x 86.
void Player::SnapAwayFromWall() {
    if (dir == 1)
        x = Map::GetTileXofPixel(x + w / 2) - w / 2;
    else
        x = Map::GetTileXofPixel(x - w / 2 - 1) + Map::size + w / 2;
}

void Player::AddEffectMove(int type) {
    // The dust is decoration: a frame set missing from the table only drops it.
    std::shared_ptr<EffectLoop> dust;
    if (type == 1)
        dust = EffectLoop::Attached(this, 7, 1, 0, 0, StaticObj::BOTTOM_HCENTER);
    else if (type == 0)
        dust = EffectLoop::Attached(this, 6, 1, w / 2 - 5, 0, -1);
    if (dust) effects.push_back(std::move(dust));
}

// A key against the current facing only turns the character; speed comes on a later tick, once
// facing returns true. Left wins when both side keys are held.
void Player::UpdateMove() {
    if (isLockMove || isSpaceship) return;
    const bool farInAir = [&] {
        return (x != xSend || y != ySend) && (std::abs(x - xSend) > 96 || std::abs(y - ySend) > 24);
    }();
    // Turns toward the key; true when the character already faced that way.
    auto facing = [&](int keyDir) {
        if (dir != keyDir) {
            dir = keyDir;
            return false;
        }
        return true;
    };
    const int keyDir = isMoveLeft ? -1 : (isMoveRight ? 1 : 0);

    if (status == PlayerStatus::STAND) {
        if (isMoveUp) {
            ReportPosition();
            SetStatus(PlayerStatus::JUMP);
            vx = speed * dir / 3;
            vy = -speed;
            return;
        }
        for (int side : {-1, 1}) {
            const bool held = side == -1 ? isMoveLeft : isMoveRight;
            if (!held || IsWallMid()) continue;
            if (!facing(side)) return;
            if (x != xSend) ReportPosition();
            if (!IsWallMid(side * speed)) {
                SetStatus(PlayerStatus::RUN);
                vx = side * speed;
            }
            return;
        }
    } else if (status == PlayerStatus::RUN) {
        if (isMoveUp) {
            ReportPosition();
            SetStatus(PlayerStatus::JUMP);
            vy = -speed;
            return;
        }
        // Restores full speed while the key is held, since UpdateRun takes one off per tick. After
        // release, a vx of 4 still carries the character 4 + 3 + 2 + 1 = 10 pixels.
        if (keyDir != 0 && facing(keyDir)) vx = keyDir * speed;
    } else if (status == PlayerStatus::JUMP) {
        if (keyDir != 0 && facing(keyDir)) vx = keyDir * speed;
        // The lift is renewed only where no ground lies within a body height below the feet.
        if (isMoveUp && !IsColumnBlocked()) vy = -speed;
    } else if (status == PlayerStatus::FALL) {
        if (isMoveUp) {
            if (farInAir) ReportPosition();
            vy = -speed;
            SetStatus(PlayerStatus::JUMP);
        }
        // The up key does not return above, so a side key held with it can still turn the new jump
        // into level flight with vy 0.
        if (keyDir != 0) {
            if (!facing(keyDir)) return;
            vx = keyDir * speed;
            const int probeX = keyDir == -1 ? x - w / 2 - 1 : x + w / 2;
            // Keeps flight from starting in the side bands where UpdateFly would drop it back to a
            // fall. With speed 7, x must be above 57.
            if (!IsColumnBlocked() && x > std::abs(vx) + 50 && x < Map::width - std::abs(vx) - 50 &&
                !Map::IsWall(probeX, y - 1)) {
                SetStatus(PlayerStatus::FLY);
                vy = 0;
            }
        }
    } else if (status == PlayerStatus::FLY) {
        if (isMoveUp) {
            if (farInAir) ReportPosition();
            vy = -speed;
            SetStatus(PlayerStatus::JUMP);
            return;
        }
        if (keyDir != 0 && facing(keyDir)) vx = keyDir * (speed + 1);
    } else if (status == PlayerStatus::DEAD) {
        if (keyDir != 0) facing(keyDir);
    }
}

void Player::UpdateRun() {
    x += vx;
    // The test follows the step, so the body may overlap a wall until it is snapped back. dir has
    // to agree with the sign of vx, or the snap goes to the wrong side.
    if (IsWallMid()) {
        vx = 0;
        SnapAwayFromWall();
        SetStatus(PlayerStatus::STAND);
        return;
    }
    const bool isMe = IsMe();
    if (isMe) {
        if (vx == 0) {
            if (x != xSend) ReportPosition();
            SetStatus(PlayerStatus::STAND);
            return;
        }
        // Only the own character slows down; others keep vx until a wall or a missing floor ends
        // the run.
        vx = TowardZero(vx);
    }
    if (!IsWallBottom()) {
        if (isMe && x != xSend) ReportPosition();
        SetStatus(PlayerStatus::FALL);
        return;
    }
    const int64_t now = Utils::CurrentTimeMillis();
    if (now - timeFrame > 60) {
        timeFrame = now;
        if (frameTick < 5) {
            frameTick += 1;
        } else {
            frameTick = 0;
            AddEffectMove(0);
        }
    }
    ShowPose(&FrameTemplate::run, frameTick);
}

void Player::UpdateJump() {
    if (mount) mount->Start(*this);
    if (IsWallBottom()) AddEffectMove(1);
    const bool ceiling = Map::IsWall(x, y - h - vy);
    if (vy < 0 && ceiling) vy = 1;
    x += vx;
    y += vy;
    if (y < h) {
        y = h;
        vy = -1;
    }
    const bool isMe = IsMe();
    const bool up = isMe && isMoveUp;
    // Without the up key the lift fades by 2 per tick and stops at 0. From vy -7 the character
    // rises 7, 5, 3 and 1 pixels, 16 in all, and the fourth tick ends the jump.
    if (!up)
        vy = std::min(vy + 2, 0);
    else if (vy > 0)
        vy = 0;
    if (IsWallMid()) {
        vx = 0;
        SnapAwayFromWall();
    }
    // A jump that runs out of lift drops straight down, while the head bump below leaves vx as it
    // is.
    if (vy == 0) {
        if (isMe && x != xSend) ReportPosition();
        SetStatus(PlayerStatus::FALL);
        vx = 0;
        return;
    }
    if (Map::IsWall(x, y - h) || y - h < 0) {
        if (isMe && x != xSend) ReportPosition();
        SetStatus(PlayerStatus::FALL);
        if (y < h) y = h;
        y = Map::GetTileYofPixel(y);
        return;
    }
    if (mount && mount->isShow) {
        ShowStandFrames();
    } else {
        ShowPose(&FrameTemplate::jump);
    }
}

void Player::UpdateFall() {
    if ((x <= 50 && vx < 0) || (x >= Map::width - 50 && vx > 0)) vx = 0;
    if (y + 12 >= Map::height) {
        SetStatus(PlayerStatus::STAND);
        vx = vy = 0;
        return;
    }
    const bool isMe = IsMe();
    if (IsWallBottom()) {
        if (isMe) ReportPosition();
        SetStatus(PlayerStatus::STAND);
        vx = vy = 0;
        AddEffectMove(1);
        return;
    }
    // The cap is one and a half times speed, 10 for a speed of 7, so one step can carry the feet
    // several rows into the ground.
    vy = std::min(vy + 1, speed * 3 / 2);
    x += vx;
    y += vy;
    // The feet end on the top row of the tile they sank into; open space lies above any grid.
    while (IsWallBottom(-1)) y -= 1;
    // This has to come after the feet are raised: IsWallInBody leaves out a single row, so deeper
    // sinking would read as a wall and push the character sideways.
    if (IsWallMid()) {
        vx = 0;
        SnapAwayFromWall();
    }
    if (!IsWallBottom()) {
        if (mount && mount->isShow) {
            ShowStandFrames();
        } else {
            ShowPose(&FrameTemplate::fall);
        }
        return;
    }
    if (isMe) ReportPosition();
    vx = vy = 0;
    SetStatus(PlayerStatus::STAND);
    AddEffectMove(1);
}

void Player::UpdateFly() {
    if (mount) mount->Start(*this);
    const bool headOut = y - h < 0;
    if ((x <= 50 && vx < 0) || (x > Map::width - std::abs(vx) - 50 && vx > 0) || headOut ||
        Map::IsWall(x, y - h)) {
        if (headOut) y = h;
        SetStatus(PlayerStatus::FALL);
        vx = 0;
        vy = 5;
        return;
    }
    // Here the wall test precedes the step, so an overlap made in one tick is undone in the next.
    if (IsWallMid()) {
        vx = 0;
        SnapAwayFromWall();
    }
    x += vx;
    y += vy;
    if (IsMe()) {
        // Read before the slowdown, so a last vx of 1 still moves the character and the fall
        // begins a tick later.
        const bool wasStill = vx == 0;
        vx = TowardZero(vx);
        if (wasStill && vy == 0) {
            ReportPosition();
            SetStatus(PlayerStatus::FALL);
            vy = 5;
            return;
        }
        // Ground close below ends free flight, but not a flight toward a target point.
        if (!currentMovePoint && IsColumnSolid()) {
            vx = 0;
            vy = speed / 2;
            SetStatus(PlayerStatus::FALL);
            return;
        }
        if (std::abs(x - xSend) > 96 || std::abs(y - ySend) > 24) ReportPosition();
    }
    if (mount && mount->isShow) {
        ShowStandFrames();
        return;
    }
    ShowPose(&FrameTemplate::fly);
    if (Canvas::gameTick % 15 == 0) {
        auto trail = std::make_shared<EffectImage>(-1, 0, 0, 30, std::vector<int>{2908, 2909});
        effects.push_back(std::make_shared<EffectLoop>(this, trail, 1, -w, 2 * h / 3, StaticObj::VCENTER_HCENTER,
                                                       dir == -1 ? 2 : 0));
    }
}

// A target up to 300 pixels away on both axes is approached step by step; beyond that on either
// axis the character is placed there at once. From x 100, 400 is walked to and 401 is a jump. The
// status is chosen last because IsWallBottom must see the new place.
void Player::MoveTo(int toX, int toY) {
    if (std::abs(toX - x) <= 300 && std::abs(toY - y) <= 300) {
        if (currentMovePoint) {
            currentMovePoint->xEnd = toX;
            currentMovePoint->yEnd = toY;
        } else {
            currentMovePoint = std::make_shared<MovePoint>(toX, toY);
        }
        return;
    }
    x = toX;
    y = toY;
    vx = vy = 0;
    currentMovePoint.reset();
    SetStatus(IsWallBottom() ? PlayerStatus::STAND : PlayerStatus::FALL);
}

void Player::UpdateMovePoint() {
    const std::shared_ptr<MovePoint> mp = currentMovePoint;
    if (!mp) return;
    const bool isMe = IsMe();
    const std::u16string& rising = isMe ? PlayerStatus::FLY : PlayerStatus::JUMP;
    // Close enough counts as arrival: x goes halfway, so 100 toward 110 ends at 105, while y takes
    // the target's value exactly.
    if (std::abs(x - mp->xEnd) <= 16 && std::abs(y - mp->yEnd) <= 16) {
        x = (mp->xEnd + x) / 2;
        y = mp->yEnd;
        currentMovePoint.reset();
        vx = vy = 0;
        SetStatus(IsWallBottom() ? PlayerStatus::STAND : PlayerStatus::FALL);
        if (isMe) ReportPosition();
        return;
    }
    dir = x < mp->xEnd ? 1 : -1;
    const bool onGround = IsWallBottom();
    if (onGround) {
        SetStatus(PlayerStatus::RUN);
        vx = speed * dir;
        vy = 0;
        // The height still differs by more than 16 here, or the arrival test would have matched. A
        // target below the floor is given up; one above is reached by rising straight up from its
        // x.
        if (std::abs(x - mp->xEnd) <= 10) {
            if (y < mp->yEnd) {
                currentMovePoint.reset();
                SetStatus(PlayerStatus::STAND);
                vx = vy = 0;
            } else {
                x = mp->xEnd;
                SetStatus(rising);
                vx = 0;
                vy = -speed;
            }
        }
        // A wall one step ahead is climbed by rising while still pushing toward it.
        if (IsWallMid(speed * dir)) {
            SetStatus(rising);
            vx = speed * dir;
            vy = -speed;
        }
        return;
    }
    if (mp->yEnd < y + 10) {
        SetStatus(rising);
        vy = -speed;
        if (std::abs(y - mp->yEnd) <= 10) {
            SetStatus(PlayerStatus::RUN);
            y = mp->yEnd;
            vy = 0;
        }
        vx = std::abs(x - mp->xEnd) < 11 ? 0 : speed * dir;
    } else {
        // Must be worked out before SetStatus, as it depends on the old status: coming from flight
        // or a run the drop starts at 0, otherwise at speed.
        vy = (status == PlayerStatus::FLY || status == PlayerStatus::RUN) ? 0 : speed;
        SetStatus(PlayerStatus::FALL);
    }
    // Other characters are shown flying when they move sideways fast enough with no ground in the
    // row one body height below the feet.
    if (!isMe && !IsWallBottom(h) && std::abs(vx) > speed / 2) SetStatus(PlayerStatus::FLY);
    if (y < mp->yEnd && IsWallMid()) {
        currentMovePoint.reset();
        vx = vy = 0;
        SetStatus(PlayerStatus::FALL);
    }
}

void Player::UpdateMapBand() {
    // x is set to 10 before IsAreaWaypoint reads it. Away from a waypoint the limit is 50 pixels
    // from either side: on a map 1000 wide, x 995 becomes 990 and then 950.
    if (x < 10) {
        x = 10;
        vx = 0;
        if (!IsAreaWaypoint()) x = 50;
        return;
    }
    if (x > Map::width - 10) {
        x = Map::width - 10;
        vx = 0;
    }
    if (x <= 49 && !IsAreaWaypoint()) {
        x = 50;
        vx = 0;
    }
    if (x >= 50 && x > Map::width - 50 && !IsAreaWaypoint()) {
        x = Map::width - 50;
        vx = 0;
    }
}
