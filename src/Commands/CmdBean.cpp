/*
 * Paints the bean button from the time of the last use: while the cool-down runs it shows the
 * shade and the time left, afterwards it counts the beans in the bag and shows the total.
 */
#include "Commands/CmdBean.h"

#include <string>

#include "Commands/CmdSkill.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> CmdBean::imgCooldown;

namespace {
void DrawCentred(MyGraphics& g, const std::u16string& text, int x, int y) {
    if (MyFont::text_mini_yellow) MyFont::text_mini_yellow->DrawString(g, text, x, y, 2, MyFont::text_mini_grey);
}
}  // namespace

void CmdBean::ResetForTests() { imgCooldown = nullptr; }

int CmdBean::BeansInBag() {
    int count = 0;
    // Without an own character the count is 0.
    if (!Player::me) return 0;
    // By index, reading the size again at every step, so a bag replaced meanwhile is not overrun.
    const auto& bag = Player::me->itemsBag;
    for (size_t i = 0; i < bag.size(); ++i) {
        const std::shared_ptr<Item> item = bag[i];
        // Adds quantities, not slots: stacks of 5 and 3 give 8. Empty slots and items without a
        // template are passed over.
        if (item && item->template_ && item->template_->type == kBeanItemType) count += item->quantity;
    }
    return count;
}

CmdBean::CmdBean(IActionListener* listener, int action, ActionObject p)
    : Command("MainImages/GameScrs/img_pean", "MainImages/GameScrs/img_pean", "MainImages/GameScrs/img_pean_click",
              listener, action, std::move(p)) {
    // One shade picture serves all bean buttons; it is loaded only while the shared pointer is
    // null.
    if (!imgCooldown) imgCooldown = PictureCache::Load("MainImages/GameScrs/img_pean_cool_down");
}

void CmdBean::Paint(MyGraphics& g) {
    g.DrawImage(isClick ? imageClick : image, x, y, StaticObj::TOP_LEFT);
    // Used 2500 ms ago, this gives 7500 left. The initial time of 0 lies so far back that a new
    // button shows no cool-down.
    const int64_t left = lastTimeUseBean + kCoolDownMillis - Utils::CurrentTimeMillis();
    if (left > 0) {
        g.DrawImage(imgCooldown, x + w / 2, y + h / 2, StaticObj::VCENTER_HCENTER);
        DrawCentred(g, CmdSkill::CountdownText(left), x + w / 2 + 2, y + h / 2 - 10);
        // Returning here leaves hpPoint at its last count until the cool-down is over.
        return;
    }
    hpPoint = BeansInBag();
    const std::string count = std::to_string(hpPoint);
    // The count is made of ASCII digits, so copying it char by char into UTF-16 is exact.
    DrawCentred(g, std::u16string(count.begin(), count.end()), x + w / 2 + 2, y + h / 2);
}
