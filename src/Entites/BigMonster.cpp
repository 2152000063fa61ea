/*
 * Gives a boss its own shadow, hit-point bar, death and group attack on top of Monster. One shadow
 * picture is shared by all bosses and loaded when the first shadow in view is painted. Attack and
 * death both append to the inherited effects list, which Entity::UpdateEffect steps and clears of
 * finished effects.
 */
#include "Entites/BigMonster.h"

#include <exception>

#include "Commons/Saturate.h"
#include "Commons/Utils.h"
#include "Effects/EffectLoop.h"
#include "Entites/MonsterStatus.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> BigMonster::shadowBig;
bool BigMonster::shadowTried = false;

BigMonster::BigMonster(int templateId) : Monster(templateId) {}

void BigMonster::LoadStaticImages() {
    if (shadowTried) return;
    shadowTried = true;
    shadowBig = PictureCache::Load("shadowBig.png");
}

// The flag must go along with the picture, or LoadStaticImages would return early and shadowBig
// would stay null.
void BigMonster::ResetForTests() {
    shadowBig.reset();
    shadowTried = false;
}

void BigMonster::PaintShadow(MyGraphics& g) {
    if (!IsPaint()) return;
    // Loaded on first use, once the engine is up; a missing picture is tried once.
    LoadStaticImages();
    if (shadowBig) g.DrawImage(shadowBig, xSd, ySd, StaticObj::VCENTER_HCENTER);
}

void BigMonster::PaintHp(MyGraphics& g, int px, int py) {
    // A boss whose maximum is not known yet has no bar.
    if (maxHp <= 0) return;
    // A full bar is 150 pixels inside a 154 pixel frame: 100 of 200 hit points give 75. A result
    // of 0 paints no frame either.
    const int width = saturate::ToInt(saturate::MulDiv(hp, 150, maxHp));
    if (width <= 0) return;
    g.SetColor(0x000000);
    g.FillRect(px - 72, py, 154, 16);
    g.SetColor(0xff0000);
    g.FillRect(px - 70, py + 2, width, 12);
}

void BigMonster::UpdateDead() {
    iconPaint = template_->iconInjure;
    // Adds an explosion on every tenth game tick only, shifted sideways by at most half the width.
    if (Canvas::gameTick % 10 != 0) return;
    const int a = Utils::random(0, w / 2);
    const int sign = Utils::random(0, 1);
    const int offsetY = Utils::random(h / 4, h);
    if (auto hurt = EffectLoop::Attached(this, 9, 1, sign == 0 ? a : -a, offsetY, StaticObj::VCENTER_HCENTER))
        effects.push_back(std::move(hurt));
}

void BigMonster::SetAttack(const std::vector<std::pair<std::shared_ptr<Player>, int64_t>>& hits) {
    for (const auto& [player, damage] : hits) AddTarget(player, damage);
    status = MonsterStatus::ATTACK;
    Spaceship::tShock = 10;
    // With h = 90 the vertical offset is 2 * 90 / 3 - 30 = 30.
    if (auto blow = EffectLoop::Attached(this, 8, 1, -80, 2 * h / 3 - 30, StaticObj::VCENTER_HCENTER))
        effects.push_back(std::move(blow));
}
