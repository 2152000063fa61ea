#include "Entites/Player.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "Commands/CmdTeamMember.h"
#include "Commons/Utils.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/ChatInfo.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectLoop.h"
#include "Effects/EffectTime.h"
#include "Engine/Log.h"
#include "Entites/PlayerStatus.h"
#include "Frames/FrameManager.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "IOs/Utf8.h"
#include "Items/Item.h"
#include "Models/Clan.h"
#include "Models/Map.h"
#include "Models/Team.h"
#include "Models/MovePoint.h"
#include "Models/Waypoint.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "Skills/Skill.h"
#include "Skills/SkillPaint.h"
#include "Skills/SkillTemplate.h"

bool Player::isSelectMonster = true;
bool Player::isSelectNpc = true;
bool Player::isSelectPlayer = true;
bool Player::isSelectItemMap = true;
bool Player::isSelectEnemy = false;
std::atomic<bool> Player::isLoadingMap{false};
bool Player::isChangingMap = false;
bool Player::isLockKey = false;
std::shared_ptr<Player> Player::me;
std::shared_ptr<Player> Player::disciple;
std::shared_ptr<MonsterPet> Player::pet;
bool Player::isMoveUp = false;
bool Player::isMoveDown = false;
bool Player::isMoveRight = false;
bool Player::isMoveLeft = false;
bool Player::isManualFocus = false;
bool Player::isLogin = false;
const std::array<int, 8> Player::imgsFlag = {805, 73, 74, 75, 76, 802, 803, 804};

void Player::ResetStatics() {
    isSelectMonster = isSelectNpc = isSelectPlayer = isSelectItemMap = true;
    isSelectEnemy = false;
    isLoadingMap = false;
    isChangingMap = false;
    isLockKey = false;
    me.reset();
    disciple.reset();
    pet.reset();
    isMoveUp = isMoveDown = isMoveLeft = isMoveRight = false;
    isManualFocus = false;
    isLogin = false;
}

namespace {

// The icon at index of a frame list, or the current icon when the list is too short.
int IconAt(const std::vector<int>& icons, int index, int fallback) {
    if (index < 0 || static_cast<size_t>(index) >= icons.size()) return fallback;
    return icons[static_cast<size_t>(index)];
}

// Moves v one step toward 0.
int TowardZero(int v) { return v > 0 ? v - 1 : (v < 0 ? v + 1 : 0); }

}  // namespace

Player::Player() {
    speed = 8;
    w = 66;
    h = 96;
    status = PlayerStatus::FALL;
    isCanFly = true;
    chatInfo = std::make_shared<ChatInfo>();
}

Player::~Player() = default;

bool Player::IsMe() const { return me.get() == this; }

void Player::SetStatus(const std::u16string& newStatus) {
    if (status == newStatus) return;
    status = newStatus;
    frameIndex = 0;
    frameTick = 0;
}

void Player::InitBody() {
    if (body && body->template_ && body->template_->height >= 150) {
        w = 90;
        h = 150;
        dx = 10;
        dy = -10;
    } else {
        SetDefaultBody();
    }
}

void Player::SetDefaultBody() {
    dx = 0;
    dy = 0;
    w = 66;
    h = 96;
}

void Player::StartDie(int toX, int toY) {
    if (IsMe()) isLockMove = true;
    hp = 0;
    xDie = toX;
    yDie = toY;
    SetStatus(PlayerStatus::START_DEAD);
}

void Player::LiveFromDead() {
    hp = maxHp;
    mp = maxMp;
    SetStatus(PlayerStatus::FALL);
}

void Player::SetFusion(int) {
    tFusion = 0;
    if (IsMe()) {
        if (ScreenManager::instance && ScreenManager::instance->panel) ScreenManager::instance->panel->Close();
        isLockKey = true;
    }
    isFusion = true;
}

void Player::FusionComplete() {
    isFusion = false;
    isLockKey = false;
    tFusion = 0;
}

void Player::AddChatInfo(const std::u16string& text) {
    if (chatInfo) chatInfo->AddChatInfo(text);
}

void Player::UpdateMount() {
    if (mount) mount->Update(*this);
}

void Player::SetMountStart() {
    if (mount) mount->Start(*this);
}

bool Player::IsBagFull() const {
    for (const auto& item : itemsBag)
        if (!item) return false;
    return true;
}

std::shared_ptr<Skill> Player::GetSkillByTemplateId(int templateId) const {
    for (const auto& skill : skills)
        if (skill && skill->template_ && skill->template_->id == templateId) return skill;
    return nullptr;
}

namespace {

// The level table's thresholds by index, when its keys run 0 .. count - 1.
std::vector<int64_t> LevelThresholds() {
    const std::vector<Level> levels = GameCanvas::Levels();
    std::vector<int64_t> powers(levels.size(), 0);
    std::vector<bool> seen(levels.size(), false);
    for (const Level& level : levels) {
        if (level.id < 0 || static_cast<size_t>(level.id) >= levels.size() || seen[static_cast<size_t>(level.id)])
            return {};
        seen[static_cast<size_t>(level.id)] = true;
        powers[static_cast<size_t>(level.id)] = level.power;
    }
    return powers;
}

// "0.##": at most two decimals, rounded half away from zero, no trailing zeros.
std::u16string FormatPercent(double p) {
    const double scaled = std::round(p * 100.0);
    const bool negative = scaled < 0;
    const long long hundredths = static_cast<long long>(std::fabs(scaled));
    std::string text = std::to_string(hundredths / 100);
    const long long frac = hundredths % 100;
    if (frac != 0) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02lld", frac);
        std::string digits = buf;
        if (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    if (negative && hundredths != 0) text = "-" + text;
    return Utf8::Decode(text);
}

}  // namespace

int Player::GetLevel(int64_t power) {
    const std::vector<int64_t> levels = LevelThresholds();
    const int count = static_cast<int>(levels.size());
    for (int k = 0; k < count; ++k) {
        if (power < levels[static_cast<size_t>(k)]) continue;
        if (k < count - 1 && power < levels[static_cast<size_t>(k) + 1]) return k;
        if (k == count - 1) return k;
    }
    return 0;
}

std::u16string Player::GetStrPercentLevel() const {
    const std::vector<int64_t> levels = LevelThresholds();
    const int count = static_cast<int>(levels.size());
    if (level >= count - 1 || level < 0) return u"0.00";
    // Differences of server numbers are taken in 128 bits: 64-bit ones may overflow.
    const __int128 from = levels[static_cast<size_t>(level)];
    const __int128 span = levels[static_cast<size_t>(level) + 1] - from;
    if (span == 0) return u"0.00";
    const float p = static_cast<float>(power - from) * 100.0f / static_cast<float>(span);
    return FormatPercent(p);
}

void Player::ShowInjureFrames() {
    if (head && head->template_) head->icon = head->template_->injure;
    if (body && body->template_) body->icon = body->template_->injure;
}

void Player::ShowStandFrames() { Breathe(&FrameTemplate::stand); }

void Player::UpdateStand() { ShowStandFrames(); }

void Player::UpdateDead() { Breathe(&FrameTemplate::dead); }

void Player::Breathe(std::vector<int> FrameTemplate::*frames) {
    frameTick += 1;
    if (frameTick > 30) frameTick = 0;
    const int index = frameTick % 15 > 4 ? 1 : 0;
    for (Frame* frame : {head.get(), body.get()})
        if (frame && frame->template_) frame->icon = IconAt((*frame->template_).*frames, index, frame->icon);
}

void Player::UpdateStartDead() {
    const int t = frameTick;
    frameTick = t + 1;
    x += (xDie - x) / 4;
    if (t + 1 < 8)
        y += t - 9;
    else
        y += (yDie - y) / 4;
    if (std::abs(xDie - x) <= 9 && std::abs(yDie - y) <= 9) {
        x = xDie;
        y = yDie;
        SetStatus(PlayerStatus::DEAD);
    }
    ShowInjureFrames();
}

void Player::Update() {
    Entity::Update();
    if (isSpaceship) currentMovePoint.reset();
    if (chatInfo) chatInfo->Update();
    const bool isMe = IsMe();
    if (!isMe && hp <= 0 && status != PlayerStatus::DEAD) StartDie(x, y);
    try {
        if (skillPaint) UpdateSkill();
        if (dart) UpdateDart();
    } catch (const std::exception&) {
        // A failing skill step never stops the rest of the update.
    }
    if (isBlind) {
        ShowInjureFrames();
        return;
    }
    if (isMe) {
        UpdateMapBand();
        if (!isChangingMap) {
            const std::shared_ptr<Waypoint> waypoint = GetWaypoint();
            if (waypoint && waypoint->type != 2) {
                Service::PlayerMove();
                Service::RequestChangeMap();
                isLockKey = true;
                isChangingMap = true;
                InfoDlg::ShowWait();
                return;
            }
        }
        if (isChangingMap) return;
        if (status != PlayerStatus::FALL && y <= ySend && std::abs(x - xSend) + std::abs(y - ySend) >= 70)
            Service::PlayerMove();
        if (isLockMove) currentMovePoint.reset();
        UpdateMovePoint();
        SearchFocus();
        UpdateMove();
    } else {
        UpdateMovePoint();
    }
    if (!skillPaint && !isSpaceship) UpdateStatusStep();
    if (mount) mount->Update(*this);
    if (timeInjure >= 1) {
        timeInjure = static_cast<int8_t>(timeInjure - 1);
        if (!skillPaint) ShowInjureFrames();
    }
}

void Player::UpdateStatusStep() {
    if (status == PlayerStatus::START_DEAD)
        UpdateStartDead();
    else if (status == PlayerStatus::RUN)
        UpdateRun();
    else if (status == PlayerStatus::STAND)
        UpdateStand();
    else if (status == PlayerStatus::JUMP)
        UpdateJump();
    else if (status == PlayerStatus::DEAD)
        UpdateDead();
    else if (status == PlayerStatus::FLY)
        UpdateFly();
    else if (status == PlayerStatus::FALL)
        UpdateFall();
}

// ---- Wall probes ----

bool Player::IsWallBottom() { return IsWallBottom(0); }

bool Player::IsWallBottom(int bonus) {
    const int row = y + bonus;
    for (int px = x - w / 2 + 1; px <= x + w / 2 - 1; ++px)
        if (Map::IsWall(px, row)) return true;
    return false;
}

bool Player::IsWallMid() { return IsWallInBody(x - w / 2 + 1, x + w / 2 - 1); }

bool Player::IsWallMid(int shiftX) { return IsWallInBody(x + shiftX - w / 2 + 1, x + shiftX + w / 2 + 1); }

bool Player::IsWallInBody(int left, int right) {
    const int b = IsWallBottom() ? y - 1 : y;
    for (int py = b - h + 1; py <= b; ++py)
        for (int px = left; px <= right; ++px)
            if (Map::IsWall(px, py)) return true;
    return false;
}

bool Player::IsCanMove(int toDir, int shiftX) { return !IsWallMid(shiftX) || toDir != dir; }

bool Player::IsColumnSolid() {
    for (int py = y; py <= y + h - 1; ++py)
        if (Map::IsWall(x, py)) return true;
    return false;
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

bool Player::IsAreaWaypoint() const {
    for (const auto& wp : Map::waypoints)
        if (wp && wp->maxY - 150 <= y && y <= wp->maxY && wp->minX - 200 <= x && x <= wp->minX + 200) return true;
    return false;
}

// ---- Movement ----

void Player::ReportPosition() { Service::PlayerMove(); }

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
        if (keyDir != 0 && facing(keyDir)) vx = keyDir * speed;
    } else if (status == PlayerStatus::JUMP) {
        if (keyDir != 0 && facing(keyDir)) vx = keyDir * speed;
        if (isMoveUp && !IsColumnBlocked()) vy = -speed;
    } else if (status == PlayerStatus::FALL) {
        if (isMoveUp) {
            if (farInAir) ReportPosition();
            vy = -speed;
            SetStatus(PlayerStatus::JUMP);
        }
        if (keyDir != 0) {
            if (!facing(keyDir)) return;
            vx = keyDir * speed;
            const int probeX = keyDir == -1 ? x - w / 2 - 1 : x + w / 2;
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
    if (head && head->template_) head->icon = IconAt(head->template_->run, frameTick, head->icon);
    if (body && body->template_) body->icon = IconAt(body->template_->run, frameTick, body->icon);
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
    if (!up)
        vy = std::min(vy + 2, 0);
    else if (vy > 0)
        vy = 0;
    if (IsWallMid()) {
        vx = 0;
        SnapAwayFromWall();
    }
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
        if (head && head->template_) head->icon = head->template_->jump;
        if (body && body->template_) body->icon = body->template_->jump;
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
    vy = std::min(vy + 1, speed * 3 / 2);
    x += vx;
    y += vy;
    // The feet end on the top row of the tile they sank into; open space lies above any grid.
    while (IsWallBottom(-1)) y -= 1;
    if (IsWallMid()) {
        vx = 0;
        SnapAwayFromWall();
    }
    if (!IsWallBottom()) {
        if (mount && mount->isShow) {
            ShowStandFrames();
        } else {
            if (head && head->template_) head->icon = head->template_->fall;
            if (body && body->template_) body->icon = body->template_->fall;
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
    if (IsWallMid()) {
        vx = 0;
        SnapAwayFromWall();
    }
    x += vx;
    y += vy;
    if (IsMe()) {
        const bool wasStill = vx == 0;
        vx = TowardZero(vx);
        if (wasStill && vy == 0) {
            ReportPosition();
            SetStatus(PlayerStatus::FALL);
            vy = 5;
            return;
        }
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
    if (head && head->template_) head->icon = head->template_->fly;
    if (body && body->template_) body->icon = body->template_->fly;
    if (GameCanvas::gameTick % 15 == 0) {
        auto trail = std::make_shared<EffectImage>(-1, 0, 0, 30, std::vector<int>{2908, 2909});
        effects.push_back(std::make_shared<EffectLoop>(this, trail, 1, -w, 2 * h / 3, StaticObj::VCENTER_HCENTER,
                                                       dir == -1 ? 2 : 0));
    }
}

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
        vy = (status == PlayerStatus::FLY || status == PlayerStatus::RUN) ? 0 : speed;
        SetStatus(PlayerStatus::FALL);
    }
    if (!isMe && !IsWallBottom(h) && std::abs(vx) > speed / 2) SetStatus(PlayerStatus::FLY);
    if (y < mp->yEnd && IsWallMid()) {
        currentMovePoint.reset();
        vx = vy = 0;
        SetStatus(PlayerStatus::FALL);
    }
}

void Player::UpdateMapBand() {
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

// ---- Paint ----

namespace {

int TransformOf(int facing) { return facing == 1 ? 0 : 2; }

void DrawIcon(MyGraphics& g, int id, int px, int py, int transform, int anchor) {
    GraphicManager::instance().Draw(g, id, px, py, transform, anchor);
}

}  // namespace

void Player::PaintShadow(MyGraphics& g) {
    if (isSpaceship) return;
    PaintEffectEquip(g);
    Entity::PaintShadow(g);
}

void Player::UpdateShadow() {
    if (!isSpaceship) Entity::UpdateShadow();
}

void Player::Paint(MyGraphics& g) {
    if (!IsPaint() || isSpaceship) return;
    if (mount) mount->PaintBehind(g);
    if (bag && !bag->isFly) bag->Paint(g, *this);
    PaintBody(g, x, y, dir);
    for (size_t i = 0; i < effects.size(); ++i)
        if (effects[i]) effects[i]->Paint(g);
    PaintEffectPower(g);
    if (mount) mount->PaintFront(g);
    if (bag && bag->isFly) bag->Paint(g, *this);
    PaintName(g);
}

void Player::PaintBody(MyGraphics& g, int px, int py, int facing) {
    const int transform = TransformOf(facing);
    for (const auto& frame : {head, body}) {
        if (!frame || frame->icon == -1 || !frame->template_) continue;
        DrawIcon(g, frame->icon, px + facing * frame->template_->dx, py + frame->template_->dy, transform,
                 StaticObj::BOTTOM_HCENTER);
    }
    try {
        PaintSkillEffects(g, px, py, facing);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("skill effects: ") + e.what());
    }
}

void Player::PaintEffectPower(MyGraphics& g) {
    if (isBoss) return;
    const int64_t now = Utils::CurrentTimeMillis();
    const int transform = TransformOf(dir);
    if (isFusion) {
        if (now - tTimeEffect > 100) {
            tTimeEffect = now;
            indexEffect += 1;
        }
        if (indexEffect > 3) indexEffect = 0;
        DrawIcon(g, 3171 + indexEffect, x, y + 25, transform, StaticObj::BOTTOM_HCENTER);
        DrawIcon(g, 2188 + indexEffect, x, y + 25, transform, StaticObj::BOTTOM_HCENTER);
        return;
    }
    auto* screen = ScreenManager::instance ? ScreenManager::instance->gameScreen.get() : nullptr;
    if (!screen || !screen->isShowEffectPower) return;
    if (status != PlayerStatus::STAND) {
        timeEffect = now;
        return;
    }
    if (now - timeEffect < 1500) return;
    for (const auto& effect : effects) {
        auto timed = std::dynamic_pointer_cast<EffectTime>(effect);
        if (timed && timed->template_ && timed->template_->effectImage) return;
    }
    const int band = level / 10;
    int offX = 0;
    int offY = 0;
    if (level >= -9 && level <= 29) {
        offY = 15;
    } else if (level >= 30 && level <= 39) {
        offX = -5;
        offY = 15;
    } else if (level >= 40 && level <= 49) {
        offY = 25;
    } else if (level >= 50 && level <= 59) {
        offX = -5;
        offY = 25;
    } else if (level >= 60 && level <= 79) {
        offY = 15;
    }
    const std::vector<int> icons = FrameManager::instance().GetEffectPowers(band);
    // A band without icons (levels of 90 and above, or below -9) shows no aura.
    if (icons.empty()) return;
    if (now - tTimeEffect > 100) {
        tTimeEffect = now;
        indexEffect += 1;
    }
    if (indexEffect < 0 || static_cast<size_t>(indexEffect) >= icons.size()) indexEffect = 0;
    DrawIcon(g, icons[static_cast<size_t>(indexEffect)], x + offX * dir, y + offY, transform,
             StaticObj::BOTTOM_HCENTER);
}

void Player::PaintEffectEquip(MyGraphics& g) {
    auto* screen = ScreenManager::instance ? ScreenManager::instance->gameScreen.get() : nullptr;
    if (!screen || !screen->isShowEffectPower || isBoss) return;
    const int64_t now = Utils::CurrentTimeMillis();
    if (status != PlayerStatus::STAND) {
        timeEffectEquip = now;
        return;
    }
    if (now - timeEffectEquip < 1500) return;
    if (now - tTimeEffectEquip > 100) {
        tTimeEffectEquip = now;
        indexEffectEquip += 1;
    }
    int upgrade = levelEquip;
    if (itemsBody.size() >= 8) {
        upgrade = 16;
        for (size_t i = 0; i < 8; ++i) {
            if (!itemsBody[i]) return;
            upgrade = std::min(upgrade, itemsBody[i]->GetUpgrade());
        }
    }
    if (upgrade < 4) return;
    const int key = upgrade <= 7 ? 0 : upgrade <= 11 ? 1 : upgrade <= 13 ? 2 : upgrade <= 15 ? 3 : 4;
    const std::vector<int> icons = FrameManager::instance().GetEffectEquips(key);
    if (icons.empty()) return;
    if (indexEffectEquip < 0 || static_cast<size_t>(indexEffectEquip) >= icons.size()) indexEffectEquip = 0;
    DrawIcon(g, icons[static_cast<size_t>(indexEffectEquip)], x, y, 0, StaticObj::VCENTER_HCENTER);
}

bool Player::IsTeamMateOfMe() const {
    if (!me || !me->team) return false;
    for (const auto& row : me->team->members)
        if (row && row->player && row->player->id == id) return true;
    return false;
}

void Player::PaintName(MyGraphics& g) {
    int a = y - h - 30;
    const std::shared_ptr<Player>& own = me;
    if (own && own->playerFocus.get() == this && GameScreen::imgSelect) {
        g.DrawImage(GameScreen::imgSelect, x, a, StaticObj::VCENTER_HCENTER);
        a -= GameScreen::imgSelect->GetHeight() / 2;
    }
    std::shared_ptr<MyFont> font;
    if (typePk == 1 || typePk == 2 || typePk == 3 || (bag && bag->id == 0)) {
        font = MyFont::text_red;
    } else if (IsTeamMateOfMe()) {
        font = MyFont::text_yellow;
    } else {
        font = isDisciple ? MyFont::text_blue : MyFont::text_white;
    }
    if (IsMe() && (playerFocus || npcFocus)) return;
    if (!font) return;
    const int fontHeight = font->GetHeight();
    const int t = a - fontHeight;
    font->DrawString(g, name, x, t, 2, MyFont::text_grey);
    const int iconX = x + font->GetWidth(name) / 2 + 30;
    const int iconY = t + fontHeight / 2;
    if (typePk == 2) {
        DrawIcon(g, 77, iconX, iconY, 0, StaticObj::VCENTER_HCENTER);
    } else if (typeFlag > 0 && typeFlag <= static_cast<int>(imgsFlag.size())) {
        DrawIcon(g, imgsFlag[static_cast<size_t>(typeFlag - 1)], iconX, iconY, 0, StaticObj::VCENTER_HCENTER);
    }
    int c = t;
    if (clan) {
        c = t - fontHeight;
        if (MyFont::text_blue) MyFont::text_blue->DrawString(g, clan->name, x, c, 2, MyFont::text_grey);
    }
    if (medal != -1) {
        if (auto m = FrameManager::instance().GetMedal(medal)) m->Paint(g, x, c + 30);
    }
}

void Player::PaintSkillEffects(MyGraphics& g, int px, int py, int facing) {
    if (!skillPaint || skillPaint->index < 0 || static_cast<size_t>(skillPaint->index) >= skillPaint->info.size())
        return;
    const auto& step = skillPaint->info[static_cast<size_t>(skillPaint->index)];
    if (!step) return;
    const int flyDx = skillPaint->isFly ? skillPaint->dxFly : 0;
    const int flyDy = skillPaint->isFly ? skillPaint->dyFly : 0;
    for (const auto& effect : step->effects) {
        if (!effect || !effect->effectInfo) continue;
        const auto& info = *effect->effectInfo;
        const int icon = IconAt(info.icons, effect->index, -1);
        if (icon == -1) continue;
        DrawIcon(g, icon, px + facing * (dx + info.dx + flyDx), py + info.dy + dy + flyDy, TransformOf(facing),
                 StaticObj::BOTTOM_HCENTER);
    }
}
