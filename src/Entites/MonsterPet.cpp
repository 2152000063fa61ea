#include "Entites/MonsterPet.h"

#include <cstdlib>

#include "Entites/MonsterStatus.h"

MonsterPet::MonsterPet(int templateId) : Monster(templateId) {}

void MonsterPet::Move(int toX, int toY, int toSpeed) {
    xTo = toX;
    yTo = toY;
    speed = toSpeed <= 4 ? 4 : toSpeed;
    status = MonsterStatus::MOVE;
}

namespace {
// One axis toward its goal: a quarter of a gap above 500, a snap inside one step, else one step.
int StepToward(int from, int to, int step, int sign) {
    const int gap = std::abs(from - to);
    if (gap > 500) return from + (to - from) / 4;
    if (gap < step) return to;
    return from + step * sign;
}
}  // namespace

void MonsterPet::UpdateMove() {
    if (x != xTo || y != yTo) dir = x < xTo ? 1 : -1;
    x = StepToward(x, xTo, speed, dir);
    y = StepToward(y, yTo, speed, yTo - y > 0 ? 1 : -1);
    UpdateMoveFrame();
}
