// The skill tab: the own character's skills as one sideways-scrolling row of slots with the free
// skill points above, and the four potential buttons with the free potential points below.
#include <algorithm>
#include <array>
#include <string>

#include "Commands/CmdPotential.h"
#include "Commands/CmdSkill.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Screens/Panel.h"

namespace {
constexpr int kSlotGap = 10;
}  // namespace

void Panel::SetTabSkill() {
    skills.clear();
    if (Player::me)
        for (size_t i = 0; i < Player::me->skills.size(); ++i)
            skills.push_back(std::make_shared<CmdSkill>(this, 11, static_cast<int>(i), Player::me->skills[i]));

    // The slot picture sizes the row even while there is no slot yet.
    CmdSkill::LoadImages();
    const int s = Image::getImageWidth(CmdSkill::imgBgr);
    xScroll = x + 40;
    yScroll = y + 80;
    wScroll = w - 80;
    hScroll = s + 40;
    const int n = static_cast<int>(skills.size());
    const int total = s * n + kSlotGap * n + 30;
    const int first = total < wScroll ? xScroll + (wScroll - total) / 2 : xScroll + 20;
    for (int i = 0; i < n; ++i) {
        CmdSkill& slot = *skills[static_cast<size_t>(i)];
        slot.x = first + i * (s + kSlotGap) + slot.w / 2;
        slot.y = yScroll + hScroll / 2 + 10;
    }
    cmx = cmxTo = 0;
    cmxLim = std::max(0, total - wScroll);
    cmy = cmyTo = cmyLim = 0;

    CmdPotential& p0 = *cmdPotentials[0];
    CmdPotential& p1 = *cmdPotentials[1];
    CmdPotential& p2 = *cmdPotentials[2];
    CmdPotential& p3 = *cmdPotentials[3];
    p0.x = xScroll;
    p0.y = yScroll + hScroll + 100;
    p1.x = xScroll + wScroll - p1.w;
    p1.y = p0.y;
    p2.x = xScroll;
    p2.y = yScroll + hScroll + p0.h + 110;
    p3.x = p1.x;
    p3.y = p2.y;
}

void Panel::PaintSkill(MyGraphics& g) {
    const std::shared_ptr<Player> me = Player::me;
    const std::shared_ptr<MyFont>& blue = MyFont::text_blue;
    if (blue) blue->DrawString(g, u"Điểm kĩ năng: " + Utils::GetMoneys(me ? me->pointSkill : 0), xScroll + 20, yScroll - 40, 0);

    g.SetClip(xScroll, yScroll, wScroll, hScroll);
    g.Translate(-cmx, 0);
    for (const auto& slot : skills)
        if (slot) slot->Paint(g);
    g.Reset();
    g.DrawImage(imgBgrSkill, xScroll, yScroll);

    if (blue)
        blue->DrawString(g, u"Điểm tiềm năng: " + Utils::GetMoneys(me ? me->potential : 0), xScroll + 20,
                         cmdPotentials[0]->y - 40, 0);
    static const std::array<const char16_t*, 4> kCaptions = {u"Sức mạnh: ", u"Thể lực: ", u"Trí lực: ", u"Thân pháp: "};
    for (size_t i = 0; i < cmdPotentials.size(); ++i) {
        CmdPotential& button = *cmdPotentials[i];
        const int base = !me ? 0 : i == 0 ? me->baseDamage : i == 1 ? me->baseHp : i == 2 ? me->baseMp : me->baseConstitution;
        const int64_t cost = !me ? 0
                             : i == 0 ? me->potentialUpDamage
                             : i == 1 ? me->potentialUpHp
                             : i == 2 ? me->potentialUpMp
                                      : me->potentialUpConstitution;
        button.caption = kCaptions[i] + Utils::GetMoneys(base);
        button.description = UpPointInfo(Utils::FormatNumber(cost));
        button.Paint(g);
    }
}
