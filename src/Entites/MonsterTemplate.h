#pragma once
// One kind of monster as the server describes it: movement, size, pictures and projectile.
#include <memory>
#include <string>
#include <vector>

#include "Entites/MonsterDartTemplate.h"

class MonsterTemplate {
public:
    int id = 0;
    // Patrol reach in pixels around the spawn point (half of it vertically for flyers).
    int rangeMove = 0;
    int speed = 0;
    // MonsterMoveType.
    int type = 0;
    std::u16string name;
    // Server icon ids of the movement pictures.
    std::vector<int> iconsMove;
    int iconInjure = 0;
    int iconAttack = 0;
    std::shared_ptr<MonsterDartTemplate> dart;
    int w = 0;
    int h = 0;
    // Offset of the picture from the feet point.
    int dx = 0;
    int dy = 0;

    // Asks the icon cache for every picture ahead of drawing; failures are swallowed.
    void LoadIcons() const;
};
