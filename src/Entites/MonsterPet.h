#pragma once
// A pet: walks to the points the server gives it, at the speed the server gives.
#include <cstdint>
#include <memory>
#include <vector>

#include "Entites/Monster.h"

class Item;
class ItemOption;

class MonsterPet : public Monster {
public:
    explicit MonsterPet(int templateId);

    int xTo = 0;
    int yTo = 0;
    std::vector<std::shared_ptr<Item>> itemsBody;
    std::vector<std::shared_ptr<ItemOption>> options;
    int stamina = 0;
    int maxStamina = 0;
    int64_t damage = 0;
    int maxExp = 0;
    int exp = 0;

    void UpdateMove() override;
    void Move(int toX, int toY, int toSpeed);
};
