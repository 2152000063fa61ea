#pragma once
// The client's puppet of a server monster: it patrols around its spawn point, shows a hit pose,
// launches its projectiles when told to attack and plays a short death ending in an explosion.
// Bosses (BigMonster) and pets (MonsterPet) derive from it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Entites/Entity.h"
#include "Entites/MonsterTemplate.h"

class Monster : public Entity, public std::enable_shared_from_this<Monster> {
public:
    // Takes the template from the table; an id the table lacks throws std::out_of_range.
    explicit Monster(int templateId);

    std::shared_ptr<MonsterTemplate> template_;
    // Spawn point, centre of the patrol.
    int xFirst = 0;
    int yFirst = 0;
    // Vertical bob of a flyer: 1 down, -1 up.
    int dirV = 1;
    // Updates left in the hit pose.
    int timeStatus = 0;
    // Rank: 0 ordinary, 1 "Tinh Ranh", 2 "Thủ Lĩnh", 3 "Tà Thần".
    int levelStatus = 0;
    int64_t lastTimeFrame = 0;
    // Server icon drawn this frame.
    int iconPaint = -1;
    int level = 0;
    // Pending hits in the order they were first given: damage per target.
    std::vector<std::pair<std::shared_ptr<Entity>, int64_t>> targets;
    // Start of the death animation; 0 = not started.
    int64_t timeDie = 0;

    bool IsDead() override;
    void Paint(MyGraphics& g) override;
    void Update() override;
    void UpdateShadow() override;
    virtual void PaintHp(MyGraphics& g, int px, int py);
    virtual void UpdateDead();
    virtual void UpdateAttack();
    virtual void UpdateMove();

    void Init();
    // Adds the damage to the target's pending hit and switches to attacking.
    void SetAttack(const std::shared_ptr<Entity>& target, int64_t damage);
    void StartDie();
    // 0: alive and moving; anything else: gone.
    void SetStatusServer(int serverStatus);
    // A player's projectile struck the monster.
    void SetInjure() override;
    void UpdateInjure();

protected:
    // Advances the movement frame every 100 ms and shows it.
    void UpdateMoveFrame();
    // Appends one pending hit, adding to an existing one for the same target.
    void AddTarget(const std::shared_ptr<Entity>& target, int64_t damage);
    bool IsFocusOfMe() const;
};
