/*
 * Flies a skill's projectile or beam from its caster to the target and shows the impact. The
 * constructor fixes the launch and end points; Update then takes the status from FLYING to HIT,
 * reporting the hit to the caster, and on the next call shows the impact and goes to DONE. Kinds
 * that aim at no target skip the flight and strike the caster. The target is held weakly, so it
 * can vanish between updates, while the caster is a plain pointer and must outlive the
 * projectile's use.
 */
#include "Skills/SkillDart.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "Commons/Utils.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectLoop.h"
#include "Effects/Figure.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"
#include "Skills/DartCaster.h"

SkillDart::SkillDart(DartCaster* owner, std::shared_ptr<DartTemplate> dartTemplate, int launchX, int launchY)
    : template_(std::move(dartTemplate)), player(owner) {
    if (!player || !template_) throw std::invalid_argument("skill projectile without a character or a kind");
    isLine = template_->isLine;
    va = 24576;
    xStart = xEnd = x = launchX;
    yStart = yEnd = y = launchY;
    // Without a target the end point stays on the launch point and the angle keeps its default.
    const std::shared_ptr<Figure> aimed = player->DartAim();
    if (aimed) {
        const Figure& caster = player->CasterFigure();
        xEnd = aimed->x;
        yEnd = AimY(*aimed);
        if (isLine) {
            const int ddx = caster.x - aimed->x;
            const int ddy = caster.y - aimed->y;
            // A beam at a target under 200 pixels away on both axes is stretched to 200 from the
            // launch point along the longer axis. Caster at x 100 and target at 150, level with
            // it, give ddx -50, so the beam ends at xStart + 200.
            if (std::abs(ddx) < 200 && std::abs(ddy) < 200) {
                if (std::abs(ddx) < std::abs(ddy)) yEnd = ddy < 0 ? yStart + 200 : yStart - 200;
                else xEnd = ddx < 0 ? xStart + 200 : xStart - 200;
            }
            // For a longer beam between figures at equal height, the end takes the launch height,
            // keeping the beam horizontal.
            if (ddy == 0 && std::abs(xStart - xEnd) > 200) yEnd = yStart;
        }
        SetAngle(Utils::Angle(xEnd - xStart, yEnd - yStart));
    }
    target = aimed;
    if (!template_->isTarget) isTargetSelf = true;
}

std::shared_ptr<Figure> SkillDart::GetTarget() const {
    // The character itself is referred to without owning it: it owns this projectile.
    if (isTargetSelf) return std::shared_ptr<Figure>(std::shared_ptr<Figure>(), &player->CasterFigure());
    return target.lock();
}

void SkillDart::Update() {
    if (status == DONE) return;
    const std::shared_ptr<Figure> aimed = GetTarget();
    // Checked before the status, so a target lost in flight ends the projectile with no hit
    // reported, and one lost after the report gets no impact.
    if (template_->isTarget && !aimed) {
        Stop();
        return;
    }
    if (status == HIT) {
        if (aimed) Impact(*aimed);
        Stop();
        return;
    }
    if (!template_->isTarget) {
        status = HIT;
        player->ReportDartHit(nullptr);
        return;
    }
    const int64_t now = Utils::CurrentTimeMillis();
    const bool hasFrames = !template_->bullet.icon.empty();
    bool arrived = false;
    if (hasFrames && !template_->isLine) {
        AdvanceLoopFrame(template_->bullet, now);
        arrived = HomingStep(*aimed);
        // Two homing steps per update, about 48 pixels; the second is skipped once the first
        // arrives.
        if (!arrived) arrived = HomingStep(*aimed);
    }
    if (isLine) {
        // The beam's clock starts at its first update, not at construction.
        if (timeLine == 0) {
            timeLine = now;
        } else if (now - timeLine > template_->bullet.delay) {
            isLine = false;
            status = HIT;
            player->ReportDartHit(aimed);
            return;
        }
    }
    // A beam still showing or a projectile still flying waits here. A kind without flight frames
    // has nothing to show and hits at its first update.
    if ((!arrived || isLine) && hasFrames) return;
    status = HIT;
    player->ReportDartHit(aimed);
}

void SkillDart::Impact(Figure& hit) {
    const Figure& caster = player->CasterFigure();
    const bool isSelf = &hit == &caster;
    const bool fromRight = caster.x > hit.x;
    hit.SetInjure();
    if (!isSelf) {
        // The struck figure gets dir 1 when the caster stands to its right, otherwise -1, also at
        // equal x.
        hit.dir = fromRight ? 1 : -1;
        // Without the common hit effect's frame set the explosion still shows.
        if (template_->bullet.icon.empty())
            if (auto effect = EffectLoop::Attached(&hit, 13, 1, 0, hit.h / 2,
                                                   fromRight ? StaticObj::BOTTOM_RIGHT : StaticObj::BOTTOM_LEFT,
                                                   fromRight ? 0 : 2))
                hit.effects.push_back(std::move(effect));
    }
    auto image = std::make_shared<EffectImage>(-1, 0, 0, template_->explode.delay, template_->explode.icon);
    hit.effects.push_back(std::make_shared<EffectLoop>(&hit, image, 1, 0, (2 * hit.h) / 3, StaticObj::VCENTER_HCENTER,
                                                       fromRight ? 2 : 0));
}

void SkillDart::Stop() {
    // Set before the caster lets go, so any later Update returns at once.
    status = DONE;
    // The character may hold the only reference: it is released when this call is over.
    const std::shared_ptr<SkillDart> keep = player->EndDart();
}

void SkillDart::Paint(MyGraphics& g) {
    const auto& icons = template_->bullet.icon;
    if (status != FLYING || icons.empty()) return;
    if (template_->isLine) {
        if (isLine) PaintBeam(g);
        return;
    }
    if (tick >= 0 && tick < static_cast<int>(icons.size()))
        GraphicManager::instance().Draw(g, icons[static_cast<size_t>(tick)], x, y, static_cast<float>(angle));
}

void SkillDart::PaintBeam(MyGraphics& g) {
    if (xStart == xEnd && yStart == yEnd) return;
    const auto& icons = template_->bullet.icon;
    auto& graphics = GraphicManager::instance();
    const float turn = static_cast<float>(angle);
    // A beam kind with fewer than three pieces uses its last piece for the missing ones.
    auto piece = [&](size_t i) { return icons[std::min(i, icons.size() - 1)]; };
    const int diffX = xEnd - xStart;
    const int diffY = yEnd - yStart;
    // The body is laid along the longer axis and the other coordinate follows in proportion: for a
    // beam 200 across and 50 down, the piece at k = 100 is drawn 25 down.
    const bool alongX = std::abs(diffX) >= std::abs(diffY);
    const int mainDiff = alongX ? diffX : diffY;
    const int otherDiff = alongX ? diffY : diffX;
    const int s = mainDiff >= 0 ? 1 : -1;
    const int length = std::abs(mainDiff);
    // The body leaves 10 pixels free at each end, so a beam of 20 or less is drawn with its end
    // pieces alone.
    if (length - 10 > 10) {
        for (int k = 10; k < length - 10; k += 2) {
            int other = static_cast<int>(static_cast<int64_t>(std::abs(otherDiff)) * k / length);
            if (otherDiff < 0) other = -other;
            const int px = alongX ? xStart + s * k : xStart + other;
            const int py = alongX ? yStart + other : yStart + s * k;
            graphics.Draw(g, piece(1), px, py, turn);
        }
    }
    // The ends are drawn last, to lie over the body.
    graphics.Draw(g, piece(0), xStart, yStart, turn);
    graphics.Draw(g, piece(2), xEnd, yEnd, turn);
}
