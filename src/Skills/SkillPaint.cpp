/*
 * Makes a separately playable copy of an animation: steps and effects are new objects with their
 * play state at the start, while sounds, projectile kinds and effect images stay shared with the
 * source.
 */
#include "Skills/SkillPaint.h"

std::shared_ptr<SkillPaint> SkillPaint::Clone() const {
    auto copy = std::make_shared<SkillPaint>();
    copy->id = id;
    copy->isFly = isFly;
    copy->dxFly = dxFly;
    copy->dyFly = dyFly;
    for (const auto& step : info) {
        auto s = std::make_shared<SkillPaintInfo>();
        if (step) {
            s->sound = step->sound;
            s->dart = step->dart;
            s->timeOut = step->timeOut;
            s->action = step->action;
            for (const auto& effect : step->effects) {
                if (!effect) continue;
                auto e = std::make_shared<SkillEffect>();
                e->effectInfo = effect->effectInfo;
                e->loop = effect->loop;
                s->effects.push_back(std::move(e));
            }
        }
        // A null step still adds an empty one, keeping step positions unchanged.
        copy->info.push_back(std::move(s));
    }
    return copy;
}
