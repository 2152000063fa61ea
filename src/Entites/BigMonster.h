#pragma once
// A boss: a large shadow, a red hit-point bar, attacks on several players at once with a screen
// shake, and repeated explosions instead of vanishing when it dies (the server removes it).
#include <map>
#include <memory>

#include "Entites/Monster.h"

class Image;
class Player;

class BigMonster : public Monster {
public:
    explicit BigMonster(int templateId);
    using Monster::SetAttack;

    // "shadowBig.png", loaded on first use (the engine must be up).
    static std::shared_ptr<Image> shadowBig;
    static void LoadStaticImages();
    static void ResetForTests();

    void PaintShadow(MyGraphics& g) override;
    void PaintHp(MyGraphics& g, int px, int py) override;
    void UpdateDead() override;
    // Hits for several players at once (in the map's order).
    void SetAttack(const std::vector<std::pair<std::shared_ptr<Player>, int64_t>>& hits);

private:
    static bool shadowTried;
};
