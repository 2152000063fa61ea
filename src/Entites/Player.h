#pragma once
// A character on the map: the own character (`Player::me`), every other character and the
// disciples. One class serves all of them; the input, targeting, map clamp and position reports
// run only for the own character. The movement flags and the loading flags are shared state read
// by the frame, the pad and the physics. It is the rider its mount and bag follow (`Rider`) and
// the caster its skill projectile asks (`DartCaster`).
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Entites/Entity.h"
#include "Frames/Rider.h"
#include "Skills/DartCaster.h"

class Bag;
class ChatBubble;
class Clan;
class Frame;
class FrameTemplate;
class Item;
class ItemMap;
class Monster;
class MonsterPet;
class Mount;
class MovePoint;
class MyFont;
class Npc;
class Skill;
class SkillDart;
class SkillPaint;
class Task;
class TaskDaily;
class Team;
class Waypoint;
namespace engine {
class Font;
}

class Player : public Entity, public Rider, public DartCaster {
public:
    Player();
    ~Player() override;

    // Look and character sheet.
    int spaceship = 0;
    int sex = 0;
    int baseHp = 0;
    int baseMp = 0;
    int baseDamage = 0;
    int baseConstitution = 0;
    int64_t maxDamage = 0;
    std::u16string critical;
    std::u16string dodge;
    int pointActivity = 0;
    std::u16string reduceDamage;
    std::u16string reduceDamageCritical;
    std::u16string accurate;
    std::u16string criticalStrike;
    std::u16string bloodsucking;
    std::u16string manaSucking;
    std::u16string strikeBack;
    int pointSkill = 0;
    // Index of the character's row in the level table.
    int level = 0;
    int64_t xu = 0;
    int diamond = 0;
    int pointPk = 0;
    int64_t potentialUpDamage = 0;
    int64_t potentialUpHp = 0;
    int64_t potentialUpMp = 0;
    int64_t potentialUpConstitution = 0;
    std::u16string statusDisciple;
    // Movement.
    std::shared_ptr<MovePoint> currentMovePoint;
    int vx = 0;
    int vy = 0;
    // The own character's position last sent to the server.
    int xSend = 0;
    int ySend = 0;
    bool isCanFly = false;
    int checkStatus = 0;
    int delayFall = 0;
    // Targeting.
    std::vector<std::shared_ptr<Entity>> focus;
    std::shared_ptr<Player> playerFocus;
    std::shared_ptr<ItemMap> itemFocus;
    std::shared_ptr<Npc> npcFocus;
    std::shared_ptr<Monster> monsterFocus;
    // Frames left of the hurt pose.
    int8_t timeInjure = 0;
    // The speech bubble; none while no screens are made to draw one.
    std::shared_ptr<ChatBubble> chatInfo;
    // Skills.
    std::shared_ptr<SkillPaint> skillPaint;
    int sType = 0;
    std::shared_ptr<SkillDart> dart;
    std::vector<std::shared_ptr<Skill>> skills;
    std::shared_ptr<Skill> mySkill;
    int64_t power = 0;
    int64_t potential = 0;
    std::shared_ptr<Task> task;
    // Bag slots (a null entry is an empty slot), storage box, equipment slots.
    std::vector<std::shared_ptr<Item>> itemsBag;
    std::vector<std::shared_ptr<Item>> itemsBox;
    std::vector<std::shared_ptr<Item>> itemsBody;
    int timeFocusToMob = 0;
    // Inside an arrival or departure capsule: neither painted, moved nor sent.
    bool isSpaceship = false;
    bool isWaitDart = false;
    int64_t lastTimeWaitDart = 0;
    std::shared_ptr<Team> team;
    int killId = 0;
    // 0 none, 1 duel with killId, 2 fights everybody, 3 may be attacked by everybody.
    int typePk = 0;
    // 0 none, 1 to 8 a flag colour.
    int typeFlag = 0;
    std::shared_ptr<Clan> clan;
    std::shared_ptr<Mount> mount;
    int64_t lastTimeSoundPlayerRun = 0;
    int64_t lastTimeSoundPlayerFly = 0;
    int64_t lastTimeSoundPlayerRescure = 0;
    std::shared_ptr<TaskDaily> taskDaily;
    // Power aura timers.
    int64_t timeEffect = 0;
    int indexEffect = 0;
    int64_t tTimeEffect = 0;
    // Equipment aura timers.
    int64_t timeEffectEquip = 0;
    int indexEffectEquip = 0;
    int64_t tTimeEffectEquip = 0;
    int countBarrack = 0;
    int levelEquip = 0;
    std::shared_ptr<Bag> bag;
    bool isDisciple = false;
    bool isBoss = false;
    int stamina = 0;
    int maxStamina = 0;
    bool isFusion = false;
    int tFusion = 0;
    // -1 or an id missing from the medal table shows none.
    int medal = 0;
    int xDie = 0;
    int yDie = 0;
    std::shared_ptr<Frame> head;
    std::shared_ptr<Frame> body;
    bool isCharge = false;
    // Extra offset of skill-effect icons, non-zero for tall bodies.
    int dx = 0;
    int dy = 0;

    // Targeting settings.
    static bool isSelectMonster;
    static bool isSelectNpc;
    static bool isSelectPlayer;
    static bool isSelectItemMap;
    static bool isSelectEnemy;
    // A map is loading: the canvas covers the screen with the loading overlay.
    static std::atomic<bool> isLoadingMap;
    // A map change was requested: the own update stops after the waypoint step.
    static bool isChangingMap;
    // Input lock of the world: pad, pointer and keys are ignored.
    static bool isLockKey;
    static std::shared_ptr<Player> me;
    static std::shared_ptr<Player> disciple;
    static std::shared_ptr<MonsterPet> pet;
    // The own character's movement requests, set by the keys and the game pad.
    static bool isMoveUp;
    static bool isMoveDown;
    static bool isMoveRight;
    static bool isMoveLeft;
    static bool isManualFocus;
    // A login is in progress: the loading overlay shows as well.
    static bool isLogin;
    // Icon ids of the flags 1 to 8.
    static const std::array<int, 8> imgsFlag;
    static void ResetStatics();

    // Entity.
    void Paint(MyGraphics& g) override;
    void PaintShadow(MyGraphics& g) override;
    void Update() override;
    void UpdateShadow() override;

    bool IsMe() const;
    // The body shows its flying picture.
    bool IsFlying() const override;

    // What its mount and bag follow.
    Figure& RiderFigure() override { return *this; }
    const Figure& RiderFigure() const override { return *this; }
    int HeightAboveGround() const override { return ySd - y; }
    bool IsStanding() const override;
    int BodyDx() const override { return dx; }
    int BodyDy() const override { return dy; }
    Rider::View CameraView() const override;

    // What its skill projectile asks.
    Figure& CasterFigure() override { return *this; }
    std::shared_ptr<Figure> DartAim() const override;
    void ReportDartHit(const std::shared_ptr<Figure>& hit) override;
    std::shared_ptr<SkillDart> EndDart() override;

    // States.
    void SetStatus(const std::u16string& newStatus);
    void InitBody();
    void SetDefaultBody();
    void StartDie(int toX, int toY);
    void LiveFromDead();
    void SetFusion(int fusionKind);
    void FusionComplete();
    void AddChatInfo(const std::u16string& text);
    void UpdateMount();
    void SetMountStart();
    bool IsBagFull() const;
    std::shared_ptr<Skill> GetSkillByTemplateId(int templateId) const;
    static int GetLevel(int64_t power);
    // The progress toward the next level as "33.33"; "0.00" at the last level. Callers add "%".
    std::u16string GetStrPercentLevel() const;
    void UpdateStand();
    void UpdateDead();
    void UpdateStartDead();
    // Shows the injure frames of the head and body.
    void ShowInjureFrames();
    // Shows one pose on the head and the body: a single icon, the icon at index of a list, or
    // the attack pose under a key (the frame keeps its icon when the list is too short or the key
    // is missing). A frame without its template keeps its icon.
    void ShowPose(int FrameTemplate::*pose);
    void ShowPose(std::vector<int> FrameTemplate::*poses, int index);
    void ShowActionPose(int key);

    // ---- Movement and physics (PlayerMove.cpp) ----
    bool IsWallBottom();
    bool IsWallBottom(int bonus) override;
    bool IsWallMid();
    bool IsWallMid(int shiftX);
    bool IsCanMove(int toDir, int shiftX);
    std::shared_ptr<Waypoint> GetWaypoint() const;
    bool IsAreaWaypoint() const;
    void UpdateMove();
    void MoveTo(int toX, int toY);
    void AddEffectMove(int type);
    void UpdateRun();
    void UpdateJump();
    void UpdateFall();
    void UpdateFly();
    // One frame of walking or flying toward currentMovePoint.
    void UpdateMovePoint();
    // Keeps the own character inside the map's side bands.
    void UpdateMapBand();
    // ---- end of movement and physics ----

    // ---- Targeting and combat (PlayerCombat.cpp) ----
    // The own character's automatic target search, once per frame.
    void SearchFocus();
    // The next-target key: cycles through everything on screen.
    void FindNextFocusByKey();
    // Targets the entity by hand, clearing the other kinds.
    void FocusManualTo(const std::shared_ptr<Entity>& entity);
    // Keeps one target kind (0 monster, 1 NPC, 2 character, 3 item) and clears the others.
    void clearFocus(int index);
    // Whether the own character may attack that character with its current skill.
    bool IsCanAttack(const std::shared_ptr<Player>& player) const;
    // The own character's attack with its current skill.
    void UseMySkill();
    bool IsCanUseSkill() const;
    // What the current skill costs now; none without a skill or a cost value for its level.
    std::optional<int64_t> GetManaUseSkill() const;
    // The check before choosing or firing a skill (shows the notice when KI is short).
    bool IsCanUseMySkill() const;
    bool IsSkillUseAlone() const;
    // Reports the use (own character) and starts one of the skill's animations.
    void SetAttack(const std::shared_ptr<Entity>& target);
    // Plays a private copy of the animation; null does nothing.
    void SetSkillPaint(const std::shared_ptr<SkillPaint>& paint);
    // The animation of that id from the table; an unknown id does nothing.
    void SetSkillPaint(int paintId);
    // One frame of the running animation.
    void UpdateSkill();
    // The running projectile's frame; the own dead character's projectile stops.
    void UpdateDart();
    void DoInjure(int64_t damage, bool isCritical);
    // ---- end of targeting and combat ----

    // ---- Painting (PlayerPaint.cpp, with Paint, PaintShadow and UpdateShadow) ----
    void PaintBody(MyGraphics& g, int px, int py, int facing);
    void PaintEffectPower(MyGraphics& g);
    void PaintEffectEquip(MyGraphics& g);
    void PaintName(MyGraphics& g);
    // Listed among the own character's team members (by player id).
    bool IsTeamMateOfMe() const;
    // The running skill step's effect icons at a point and facing.
    void PaintSkillEffects(MyGraphics& g, int px, int py, int facing);
    // ---- end of painting ----

private:
    // The icon at index of a frame list, or fallback when the list is too short.
    static int IconAt(const std::vector<int>& icons, int index, int fallback);
    // Sends the own position when it changed.
    void ReportPosition();
    // Runs the status step of the current status.
    void UpdateStatusStep();
    // After hitting a wall: stop and stand against it.
    void SnapAwayFromWall();
    // The column at x from y to y + h - 1 holds a solid pixel (or reaches the map's bottom row).
    bool IsColumnBlocked();
    bool IsColumnSolid();
    void ShowStandFrames();
    // The breathing counter over two frames of a posture list (stand or dead).
    void Breathe(std::vector<int> FrameTemplate::*frames);
    // Any solid pixel in the body's rows between two columns.
    bool IsWallInBody(int left, int right);
    // The name's width in the face it was last drawn with, measured again only when the name
    // or the face changes (the flag beside the name is placed by it on every frame).
    int NameWidth(const MyFont& font);
    std::u16string measuredName;
    std::shared_ptr<engine::Font> measuredFace;
    int measuredNameWidth = 0;
};
