/*
 * Runs one timed state from its deadline: the constructor fixes endTime, Update turns it into
 * milliseconds left and steps the animation, and IsClear reports when nothing is left. Paint draws
 * the current frame on the entity, while PaintTime draws the icon cell with GetStrTime's text.
 * Both rely on Update having run lately, since neither reads the clock itself. The cell background
 * is shared by every instance.
 */
#include "Effects/EffectTime.h"

#include "Commons/Utils.h"
#include "Effects/EffectManager.h"
#include "Effects/Figure.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> EffectTime::imgBgr;
bool EffectTime::isBgrLoaded = false;

void EffectTime::ResetForTests() {
    imgBgr.reset();
    isBgrLoaded = false;
}

EffectTime::EffectTime(Figure* owner, int templateId, int64_t duration)
    : template_(EffectManager::instance().GetEffectTemplate(templateId)), time(duration) {
    entity = owner;
    endTime = Utils::CurrentTimeMillis() + duration;
    if (!isBgrLoaded) {
        // Set before the load, so a load that yields no picture is not tried again for each new
        // state.
        isBgrLoaded = true;
        imgBgr = PictureCache::Load("MainImages/GameScrs/img_effect_bgr");
    }
    w = Image::getImageWidth(imgBgr);
    h = Image::getImageHeight(imgBgr);
}

void EffectTime::Update() {
    const int64_t now = Utils::CurrentTimeMillis();
    // The time comes before the animation checks below, so a state without pictures still runs
    // out.
    if (template_ && template_->isClearWhenDie && entity && entity->IsDead())
        time = 0;
    else
        time = endTime - now;
    if (!template_ || !template_->effectImage) return;
    const EffectImage& image = *template_->effectImage;
    if (image.icons.empty()) return;
    if (now - currentTick > image.delay) {
        // Wraps to the first frame after the last: with 3 icons the ticks go 0, 1, 2, 0.
        tick = tick + 1 >= static_cast<int>(image.icons.size()) ? 0 : tick + 1;
        currentTick = now;
    }
}

bool EffectTime::IsClear() { return time <= 0; }

void EffectTime::Paint(MyGraphics& g) {
    if (!entity || time <= 0 || !template_ || !template_->effectImage) return;
    const EffectImage& image = *template_->effectImage;
    if (tick < 0 || tick >= static_cast<int>(image.icons.size())) return;
    const int icon = image.icons[static_cast<size_t>(tick)];
    const int dir = entity->dir;
    if (entity->IsFlying()) {
        const float angle = dir == 1 ? 270.0f : 90.0f;
        const int anchor = MyGraphics::VCENTER | (dir == 1 ? MyGraphics::RIGHT : MyGraphics::LEFT);
        // The offset mirrors with the facing: x 100, w 40 and dx 5 give 135 facing right and 65
        // facing left.
        GraphicManager::instance().Draw(g, icon, entity->x + dir * (entity->w - image.dx),
                                        entity->y - (2 * entity->h) / 3, angle, anchor);
        return;
    }
    GraphicManager::instance().Draw(g, icon, entity->x - image.dx * dir, entity->y + image.dy, dir == 1 ? 0 : 2,
                                    StaticObj::BOTTOM_HCENTER);
}

void EffectTime::PaintTime(MyGraphics& g, int x, int y) {
    if (!template_ || template_->iconId == -1) return;
    if (imgBgr) g.DrawImage(imgBgr, x, y, MyGraphics::BOTTOM | MyGraphics::RIGHT);
    GraphicManager::instance().Draw(g, template_->iconId, x - w / 2, y - h / 2);
    if (MyFont::text_mini_yellow)
        MyFont::text_mini_yellow->DrawString(g, GetStrTime(), x - w / 2 + 2, y - h / 2, 2, MyFont::text_mini_grey);
}

std::u16string EffectTime::GetStrTime() const {
    std::string text;
    // Each unit holds up to three digits before the next takes over: 999999 gives "999s", 1000000
    // gives "16'", 59999999 gives "999'" and 60000000 gives "16h". Divisions round down, so the
    // last second shows "0s".
    if (time < 1000000)
        text = std::to_string(time / 1000) + "s";
    else if (time <= 59999999)
        text = std::to_string(time / 60000) + "'";
    else
        text = std::to_string(time / 1000 / 3600) + "h";
    return std::u16string(text.begin(), text.end());
}
