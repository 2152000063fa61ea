/*
 * Draws a skill slot in layers: the frame, the icon and, while the skill's own flag says it cannot
 * be used, a shade with the time left. The slot pictures are shared statics, loaded by the first
 * constructor to run. The slot keeps no cool-down state of its own; each paint reads the skill and
 * the clock.
 */
#include "Commands/CmdSkill.h"

#include <string>

#include "Commons/Utils.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Skills/Skill.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> CmdSkill::imgBgr, CmdSkill::imgBgrClick, CmdSkill::imgCooldown;

namespace {
bool slotImagesLoaded = false;

// Widens each char by itself, which suits the digits and dots passed here but not multi-byte text.
std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }
}  // namespace

void CmdSkill::LoadImages() {
    if (slotImagesLoaded) return;
    // Set before the loads, so a picture that fails to load is not tried again until
    // ResetForTests.
    slotImagesLoaded = true;
    imgBgr = PictureCache::Load("MainImages/GameScrs/Skills/img_skill_bgr");
    imgBgrClick = PictureCache::Load("MainImages/GameScrs/Skills/img_skill_bgr_click");
    imgCooldown = PictureCache::Load("MainImages/GameScrs/Skills/img_skill_cooldown");
}

void CmdSkill::ResetForTests() {
    slotImagesLoaded = false;
    imgBgr = imgBgrClick = imgCooldown = nullptr;
}

CmdSkill::CmdSkill() {
    LoadImages();
    image = imgBgr;
    imageFocus = imgBgr;
    imageClick = imgBgrClick;
    anchor = StaticObj::VCENTER_HCENTER;
    SizeFromImage();
}

CmdSkill::CmdSkill(IActionListener* listener, int action, ActionObject p, std::shared_ptr<Skill> skill) : CmdSkill() {
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
    this->skill = std::move(skill);
}

// Digits are cut off, not rounded: 12999 gives "12" and 5470 gives "5.4". A negative time falls
// under the first test and gives no text.
std::u16string CmdSkill::CountdownText(int64_t millisLeft) {
    if (millisLeft < 10) return u"";
    if (millisLeft >= 10000) return Ascii(std::to_string(millisLeft / 1000));
    if (millisLeft >= 1000)
        return Ascii(std::to_string(millisLeft / 1000) + "." + std::to_string(millisLeft % 1000 / 100));
    const int64_t hundredths = millisLeft / 10;
    // 57 ms makes 5 hundredths; without the padding zero it would read "0.5" instead of "0.05".
    return Ascii(std::string("0.") + (hundredths < 10 ? "0" : "") + std::to_string(hundredths));
}

void CmdSkill::Paint(MyGraphics& g) {
    g.DrawImage(isClick ? imgBgrClick : imgBgr, x, y, anchor);
    if (!skill) return;
    GraphicManager::instance().Draw(g, skill->GetIcon(), x, y, 0, StaticObj::VCENTER_HCENTER);
    if (!skill->isPaintCanNotUse) return;
    g.DrawImage(imgCooldown, x, y + 1, StaticObj::VCENTER_HCENTER);
    const std::u16string left = CountdownText(skill->timeCanUse - Utils::CurrentTimeMillis());
    if (!left.empty() && MyFont::text_yellow) MyFont::text_yellow->DrawString(g, left, x, y - 12, 2);
}
