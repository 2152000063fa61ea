/*
 * Runs a character's frame and keeps the state that its steps share. Update advances the running
 * skill and its projectile, then, for the own character, handles waypoints, position reports,
 * targeting and movement, and ends with one step chosen by the status. SetStatus restarts the
 * counter that the standing, dead and dying steps read, so a change of status begins its animation
 * afresh. The static flags belong to the whole game: once isChangingMap is set, the own update
 * stops early until the flag is cleared elsewhere.
 */
#include "Entites/Player.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "Engine/Log.h"
#include "Entites/ChatBubble.h"
#include "Entites/PlayerStatus.h"
#include "Entites/WorldScreens.h"
#include "Frames/Frame.h"
#include "Frames/FrameManager.h"
#include "Frames/FrameTemplate.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Models/Level.h"
#include "Models/LevelManager.h"
#include "Models/MapScene.h"
#include "Models/MovePoint.h"
#include "Models/Waypoint.h"
#include "Services/Service.h"
#include "Skills/Skill.h"
#include "Skills/SkillPaint.h"
#include "Skills/SkillTemplate.h"

// State of a character: the shared flags, the look, the character sheet and the status steps.
// Movement and physics are in PlayerMove.cpp, painting in PlayerPaint.cpp, targeting and combat
// in PlayerCombat.cpp.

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

// Restores the values given in the definitions above; a new static flag needs its start value in
// both places.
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

Player::Player() {
    speed = 8;
    w = 66;
    h = 96;
    status = PlayerStatus::FALL;
    isCanFly = true;
    if (WorldScreens* screens = WorldScreens::Current()) chatInfo = screens->MakeChatBubble();
}

Player::~Player() = default;

bool Player::IsMe() const { return me.get() == this; }

bool Player::IsStanding() const { return status == PlayerStatus::STAND; }

Rider::View Player::CameraView() const {
    View view;
    if (const WorldScreens* screens = WorldScreens::Current()) view.width = screens->ScreenWidth();
    if (const MapScene* scene = MapScene::Current()) {
        view.cmx = scene->cmx;
        view.cmy = scene->cmy;
    }
    return view;
}

// Setting the current status again does nothing, so callers may repeat it every frame without
// holding the animation at its first picture.
void Player::SetStatus(const std::u16string& newStatus) {
    if (status == newStatus) return;
    status = newStatus;
    frameIndex = 0;
    frameTick = 0;
}

// A body template 150 or more high gets the larger box and the effect offsets; one of 149, or a
// missing body or template, gets the default.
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

// A new START_DEAD status sets frameTick to 0, from which UpdateStartDead counts its throw.
void Player::StartDie(int toX, int toY) {
    if (IsMe()) isLockMove = true;
    hp = 0;
    xDie = toX;
    yDie = toY;
    SetStatus(PlayerStatus::START_DEAD);
}

// Refilling hp matters to Update, which puts any other character with no hp back into dying.
void Player::LiveFromDead() {
    hp = maxHp;
    mp = maxMp;
    SetStatus(PlayerStatus::FALL);
}

void Player::SetFusion(int) {
    tFusion = 0;
    if (IsMe()) {
        if (WorldScreens* screens = WorldScreens::Current()) screens->ClosePanel();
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

// A bag without any slots counts as full, since no empty slot is found.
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

int Player::IconAt(const std::vector<int>& icons, int index, int fallback) {
    if (index < 0 || static_cast<size_t>(index) >= icons.size()) return fallback;
    return icons[static_cast<size_t>(index)];
}

// The argument picks a field of FrameTemplate, so one loop serves every pose that has a single
// icon.
void Player::ShowPose(int FrameTemplate::*pose) {
    for (Frame* frame : {head.get(), body.get()})
        if (frame && frame->template_) frame->icon = (*frame->template_).*pose;
}

void Player::ShowPose(std::vector<int> FrameTemplate::*poses, int index) {
    for (Frame* frame : {head.get(), body.get()})
        if (frame && frame->template_) frame->icon = IconAt((*frame->template_).*poses, index, frame->icon);
}

void Player::ShowActionPose(int key) {
    for (Frame* frame : {head.get(), body.get()})
        if (frame && frame->template_) frame->icon = frame->template_->ActionIcon(key).value_or(frame->icon);
}

namespace {
// The level table's thresholds, read under its lock.
std::vector<int64_t> LevelThresholds() {
    return Level::Thresholds(LevelManager::instance().Levels());
}
}  // namespace

int Player::GetLevel(int64_t power) { return Level::OfPower(LevelThresholds(), power); }

namespace {
// The rows read the level table and the own character through the character's face.
[[maybe_unused]] const bool kShownInstalled = [] {
    // This runs while globals are initialised, when me is still null, so the own character is
    // passed as a lambda that reads me at each call.
    ShownCharacter::Install(&Player::GetLevel, [] { return ShownPlayer(Player::me); });
    return true;
}();
}  // namespace

const std::u16string* Player::ShownClanName() const { return clan ? &clan->name : nullptr; }

int Player::ShownFlagIcon() const {
    // Flags count from 1 and the array from 0: flag 1 gives 805, flag 8 gives 804, while 0 or 9
    // gives -1.
    const int slot = typeFlag - 1;
    if (typeFlag >= 1 && slot < static_cast<int>(imgsFlag.size())) return imgsFlag[static_cast<size_t>(slot)];
    return -1;
}

int Player::ShownChatIcon() const { return head && head->template_ ? head->template_->chat : -1; }

int Player::CountInBag(int itemType) const {
    int count = 0;
    // By index, reading the size again at every step, so a bag replaced meanwhile is not overrun.
    for (size_t i = 0; i < itemsBag.size(); ++i) {
        const std::shared_ptr<Item> item = itemsBag[i];
        if (item && item->template_ && item->template_->type == itemType) count += item->quantity;
    }
    return count;
}

std::u16string Player::GetStrPercentLevel() const { return Level::PercentToNext(LevelThresholds(), level, power); }

void Player::ShowInjureFrames() { ShowPose(&FrameTemplate::injure); }

void Player::ShowStandFrames() { Breathe(&FrameTemplate::stand); }

void Player::UpdateStand() { ShowStandFrames(); }

void Player::UpdateDead() { Breathe(&FrameTemplate::dead); }

void Player::Breathe(std::vector<int> FrameTemplate::*frames) {
    // The counter runs from 0 to 30. Ticks 0 to 4 show picture 0, 5 to 14 picture 1, 15 to 19
    // picture 0 and 20 to 29 picture 1; tick 30 shows picture 0 again before the wrap.
    frameTick += 1;
    if (frameTick > 30) frameTick = 0;
    ShowPose(frames, frameTick % 15 > 4 ? 1 : 0);
}

// Throws the body toward xDie, yDie. For t from 0 to 6, y changes by -9, -8 and so on to -3, a
// rise of up to 42 pixels; afterwards y closes a quarter of the gap per frame, as x does
// throughout.
void Player::UpdateStartDead() {
    const int t = frameTick;
    frameTick = t + 1;
    x += (xDie - x) / 4;
    if (t + 1 < 8)
        y += t - 9;
    else
        y += (yDie - y) / 4;
    // The snap is needed because the integer quarter of a gap under 4 is 0, so the body would
    // never quite arrive.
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
        // The skill goes first because it may create the projectile, which then gets its first
        // update in the same frame.
        if (skillPaint) UpdateSkill();
        if (dart) UpdateDart();
    } catch (const std::exception& e) {
        // A failing skill step never stops the rest of the update: the animation and its shot end
        // here, as a finished one does, so the failure is told of once.
        engine::Log::Warning("skill animation of player " + std::to_string(id) + " ended: " + e.what());
        EndDart();
    }
    // Blindness ends the frame here: movement, targeting, the status step, the mount and the
    // timeInjure countdown all wait.
    if (isBlind) {
        ShowInjureFrames();
        return;
    }
    if (isMe) {
        UpdateMapBand();
        if (!isChangingMap) {
            const std::shared_ptr<Waypoint> waypoint = GetWaypoint();
            if (waypoint && waypoint->type != 2) {
                // The position is sent before the change request. Setting isChangingMap keeps the
                // request from going out again on each frame spent in the waypoint.
                Service::PlayerMove();
                Service::RequestChangeMap();
                isLockKey = true;
                isChangingMap = true;
                if (WorldScreens* screens = WorldScreens::Current()) screens->ShowWait();
                return;
            }
        }
        if (isChangingMap) return;
        // Between other reports the position is sent once the drift reaches 70, both axes added,
        // and only at or above the last sent height. From a sent 100, 300, the point 140, 270 is
        // reported and 140, 271 is not.
        if (status != PlayerStatus::FALL && y <= ySend && std::abs(x - xSend) + std::abs(y - ySend) >= 70)
            Service::PlayerMove();
        // The goal must go before UpdateMovePoint, which would otherwise still walk toward it.
        if (isLockMove) currentMovePoint.reset();
        UpdateMovePoint();
        SearchFocus();
        UpdateMove();
    } else {
        UpdateMovePoint();
    }
    // A running skill sets the pose itself, and a status step would overwrite its icons.
    if (!skillPaint && !isSpaceship) UpdateStatusStep();
    if (mount) mount->Update(*this);
    // This comes after the status step so that the hurt pose wins over the one just shown. A value
    // of 10 gives ten frames.
    if (timeInjure >= 1) {
        timeInjure = static_cast<int8_t>(timeInjure - 1);
        if (!skillPaint) ShowInjureFrames();
    }
}

// Status is a string, hence the chain of comparisons. A status not listed, such as ACTION, has no
// step here.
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
