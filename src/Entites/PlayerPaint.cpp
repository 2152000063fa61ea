/*
 * Paints a character in layers, where later drawing covers earlier. Paint runs from the back of
 * the mount through body, effects and aura to the name, while PaintShadow puts the equipment aura
 * down before the shadow. The two auras keep separate timers, which restart whenever the character
 * is not standing, so they appear only after 1.5 seconds of rest. These timers and the frame
 * indexes are advanced by painting itself, not by an update step.
 */
#include "Models/MapScene.h"
#include "Entites/Player.h"

#include <exception>
#include <mutex>

#include "Commons/Utils.h"
#include "Effects/EffectTime.h"
#include "Engine/Log.h"
#include "Entites/PlayerStatus.h"
#include "Entites/WorldScreens.h"
#include "Frames/FrameManager.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Models/Clan.h"
#include "Skills/SkillPaint.h"

// Painting of a character: the body, the auras, the name with its marks and the skill effects.

namespace {

int TransformOf(int facing) { return facing == 1 ? 0 : 2; }

void DrawIcon(MyGraphics& g, int id, int px, int py, int transform, int anchor) {
    GraphicManager::instance().Draw(g, id, px, py, transform, anchor);
}

}  // namespace

void Player::PaintShadow(MyGraphics& g) {
    if (isSpaceship) return;
    PaintEffectEquip(g);
    Entity::PaintShadow(g);
}

void Player::UpdateShadow() {
    if (!isSpaceship) Entity::UpdateShadow();
}

void Player::Paint(MyGraphics& g) {
    if (!IsPaint() || isSpaceship) return;
    if (mount) mount->PaintBehind(g);
    // The flag isFly decides the layer of the bag: behind the body when false, in front of body,
    // aura and mount when true.
    if (bag && !bag->isFly) bag->Paint(g, *this);
    PaintBody(g, x, y, dir);
    for (size_t i = 0; i < effects.size(); ++i)
        if (effects[i]) effects[i]->Paint(g);
    PaintEffectPower(g);
    if (mount) mount->PaintFront(g);
    if (bag && bag->isFly) bag->Paint(g, *this);
    PaintName(g);
}

// Place and facing are parameters, so the body can be drawn elsewhere than at x and y. facing must
// be 1 or -1, because it also mirrors the offset: a dx of 5 at px 100 lands on 95 when facing
// left.
void Player::PaintBody(MyGraphics& g, int px, int py, int facing) {
    const int transform = TransformOf(facing);
    for (const auto& frame : {head, body}) {
        if (!frame || frame->icon == -1 || !frame->template_) continue;
        DrawIcon(g, frame->icon, px + facing * frame->template_->dx, py + frame->template_->dy, transform,
                 StaticObj::BOTTOM_HCENTER);
    }
    // A failure in the skill effects is logged and goes no further, so the caller can still draw
    // the remaining layers.
    try {
        PaintSkillEffects(g, px, py, facing);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("skill effects: ") + e.what());
    }
}

void Player::PaintEffectPower(MyGraphics& g) {
    if (isBoss) return;
    const int64_t now = Utils::CurrentTimeMillis();
    const int transform = TransformOf(dir);
    // Fusion needs neither the screen's switch nor a standing character. Two icons are laid over
    // each other and step together through four frames, more than 100 ms apart.
    if (isFusion) {
        if (now - tTimeEffect > 100) {
            tTimeEffect = now;
            indexEffect += 1;
        }
        if (indexEffect > 3) indexEffect = 0;
        DrawIcon(g, 3171 + indexEffect, x, y + 25, transform, StaticObj::BOTTOM_HCENTER);
        DrawIcon(g, 2188 + indexEffect, x, y + 25, transform, StaticObj::BOTTOM_HCENTER);
        return;
    }
    MapScene* screen = MapScene::Current();
    if (!screen || !screen->isShowEffectPower) return;
    if (status != PlayerStatus::STAND) {
        timeEffect = now;
        return;
    }
    if (now - timeEffect < 1500) return;
    // A timed effect that has its own image takes the place of the aura.
    for (const auto& effect : effects) {
        auto timed = std::dynamic_pointer_cast<EffectTime>(effect);
        if (timed && timed->template_ && timed->template_->effectImage) return;
    }
    // Division truncates toward 0, so levels -9 to 9 share band 0 and level 37 gives band 3. That
    // is why the first range below begins at -9.
    const int band = level / 10;
    int offX = 0;
    int offY = 0;
    if (level >= -9 && level <= 29) {
        offY = 15;
    } else if (level >= 30 && level <= 39) {
        offX = -5;
        offY = 15;
    } else if (level >= 40 && level <= 49) {
        offY = 25;
    } else if (level >= 50 && level <= 59) {
        offX = -5;
        offY = 25;
    } else if (level >= 60 && level <= 79) {
        offY = 15;
    }
    const std::vector<int> icons = FrameManager::instance().GetEffectPowers(band);
    // A band without icons (levels of 90 and above, or below -9) shows no aura.
    if (icons.empty()) return;
    if (now - tTimeEffect > 100) {
        tTimeEffect = now;
        indexEffect += 1;
    }
    // The index is shared with the fusion frames and outlives a change of level, so it may lie
    // past the end of a shorter list.
    if (indexEffect < 0 || static_cast<size_t>(indexEffect) >= icons.size()) indexEffect = 0;
    DrawIcon(g, icons[static_cast<size_t>(indexEffect)], x + offX * dir, y + offY, transform,
             StaticObj::BOTTOM_HCENTER);
}

void Player::PaintEffectEquip(MyGraphics& g) {
    MapScene* screen = MapScene::Current();
    if (!screen || !screen->isShowEffectPower || isBoss) return;
    const int64_t now = Utils::CurrentTimeMillis();
    if (status != PlayerStatus::STAND) {
        timeEffectEquip = now;
        return;
    }
    if (now - timeEffectEquip < 1500) return;
    if (now - tTimeEffectEquip > 100) {
        tTimeEffectEquip = now;
        indexEffectEquip += 1;
    }
    int upgrade = levelEquip;
    // With at least eight slots, the weakest of the first eight items sets the aura, capped at 16,
    // and an empty slot means none. Seven items at 14 and one at 9 give 9, which is key 1. With
    // fewer slots levelEquip is used as it stands.
    if (itemsBody.size() >= 8) {
        upgrade = 16;
        for (size_t i = 0; i < 8; ++i) {
            if (!itemsBody[i]) return;
            upgrade = std::min(upgrade, itemsBody[i]->GetUpgrade());
        }
    }
    if (upgrade < 4) return;
    const int key = upgrade <= 7 ? 0 : upgrade <= 11 ? 1 : upgrade <= 13 ? 2 : upgrade <= 15 ? 3 : 4;
    const std::vector<int> icons = FrameManager::instance().GetEffectEquips(key);
    if (icons.empty()) return;
    if (indexEffectEquip < 0 || static_cast<size_t>(indexEffectEquip) >= icons.size()) indexEffectEquip = 0;
    DrawIcon(g, icons[static_cast<size_t>(indexEffectEquip)], x, y, 0, StaticObj::VCENTER_HCENTER);
}

// Goes by the body icon now shown, not by the status, so the answer follows the pose.
bool Player::IsFlying() const { return body && body->template_ && body->icon == body->template_->fly; }

bool Player::IsTeamMateOfMe() const {
    // The team's member rows are the panel's: the screens look the id up in them.
    const WorldScreens* screens = WorldScreens::Current();
    return screens && screens->IsTeamMate(id);
}

// Measures the text only when the name or the font face differs from the last call. The three
// cached fields must change together, or a stale width would be returned.
int Player::NameWidth(const MyFont& font) {
    if (measuredFace != font.myFont || measuredName != name) {
        measuredNameWidth = font.GetWidth(name);
        measuredName = name;
        measuredFace = font.myFont;
    }
    return measuredNameWidth;
}

// Lines are stacked upward from 30 pixels above the head: the selection mark, the name, then the
// clan.
void Player::PaintName(MyGraphics& g) {
    int a = y - h - 30;
    const std::shared_ptr<Player>& own = me;
    if (own && own->playerFocus.get() == this && MapScene::imgSelect) {
        g.DrawImage(MapScene::imgSelect, x, a, StaticObj::VCENTER_HCENTER);
        a -= MapScene::imgSelect->GetHeight() / 2;
    }
    std::shared_ptr<MyFont> font;
    // The first match wins, so a team mate with one of these typePk values is still written in
    // red.
    if (typePk == 1 || typePk == 2 || typePk == 3 || (bag && bag->id == 0)) {
        font = MyFont::text_red;
    } else if (IsTeamMateOfMe()) {
        font = MyFont::text_yellow;
    } else {
        font = isDisciple ? MyFont::text_blue : MyFont::text_white;
    }
    // While the own character has a focus, its name, flag, clan and medal are all left out.
    if (IsMe() && (playerFocus || npcFocus)) return;
    if (!font) return;
    const int fontHeight = font->GetHeight();
    const int t = a - fontHeight;
    font->DrawString(g, name, x, t, 2, MyFont::text_grey);
    // The icon sits 30 pixels past the right end of the centred name: at x 200 with a name 60
    // wide, that is 260.
    const int iconX = x + NameWidth(*font) / 2 + 30;
    const int iconY = t + fontHeight / 2;
    if (typePk == 2) {
        DrawIcon(g, 77, iconX, iconY, 0, StaticObj::VCENTER_HCENTER);
    } else if (typeFlag > 0 && typeFlag <= static_cast<int>(imgsFlag.size())) {
        DrawIcon(g, imgsFlag[static_cast<size_t>(typeFlag - 1)], iconX, iconY, 0, StaticObj::VCENTER_HCENTER);
    }
    int c = t;
    if (clan) {
        c = t - fontHeight;
        if (MyFont::text_blue) MyFont::text_blue->DrawString(g, clan->name, x, c, 2, MyFont::text_grey);
    }
    // -1 stands for no medal. The height follows the topmost text line, so a clan moves the medal
    // up by one line.
    if (medal != -1) {
        if (auto m = FrameManager::instance().GetMedal(medal)) m->Paint(g, x, c + 30);
    }
}

// Draws the effects of the current step only; an index outside info draws nothing. The horizontal
// offsets are summed before mirroring: dx 2, info.dx 8 and flyDx 5 at px 100 facing left give 85.
void Player::PaintSkillEffects(MyGraphics& g, int px, int py, int facing) {
    if (!skillPaint || skillPaint->index < 0 || static_cast<size_t>(skillPaint->index) >= skillPaint->info.size())
        return;
    const auto& step = skillPaint->info[static_cast<size_t>(skillPaint->index)];
    if (!step) return;
    const int flyDx = skillPaint->isFly ? skillPaint->dxFly : 0;
    const int flyDy = skillPaint->isFly ? skillPaint->dyFly : 0;
    for (const auto& effect : step->effects) {
        if (!effect || !effect->effectInfo) continue;
        const auto& info = *effect->effectInfo;
        const int icon = IconAt(info.icons, effect->index, -1);
        if (icon == -1) continue;
        DrawIcon(g, icon, px + facing * (dx + info.dx + flyDx), py + info.dy + dy + flyDy, TransformOf(facing),
                 StaticObj::BOTTOM_HCENTER);
    }
}
