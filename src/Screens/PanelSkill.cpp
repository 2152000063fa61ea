// The skill tab: the own character's skills as one sideways-scrolling row of slots with the free
// skill points above, and the four potential buttons with the free potential points below. The
// row and the buttons are the shared ones the disciple's skill sub-tab uses too.
#include "Commons/Utils.h"
#include "Commands/CmdPotential.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Screens/Panel.h"

void Panel::SetTabSkill() {
    static const std::vector<std::shared_ptr<Skill>> none;
    LayoutSkillRow(Player::me ? Player::me->skills : none, y + 80);
}

void Panel::PaintSkill(MyGraphics& g) {
    const std::shared_ptr<Player> me = Player::me;
    const std::shared_ptr<MyFont>& blue = MyFont::text_blue;
    if (blue) blue->DrawString(g, u"Điểm kĩ năng: " + Utils::GetMoneys(me ? me->pointSkill : 0), xScroll + 20, yScroll - 40, 0);
    PaintSkillRow(g);
    if (!me) return;
    if (blue) blue->DrawString(g, u"Điểm tiềm năng: " + Utils::GetMoneys(me->potential), xScroll + 20, cmdPotentials[0]->y - 40, 0);
    PaintPotentials(g, *me);
}
