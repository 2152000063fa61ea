// The skill tab: the own character's skills as one sideways-scrolling row of slots with the free
// skill points above, and the four potential buttons with the free potential points below. The
// row and the buttons are the shared ones the disciple's skill sub-tab uses too.
#include "Commons/Utils.h"
#include "Commands/CmdPotential.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Screens/Panel.h"
#include "Commands/CmdMenu.h"
#include "Commands/CmdSkill.h"
#include "Commons/PlayerText.h"
#include "Items/Item.h"
#include "Models/TabInfo.h"
#include "Screens/GameScreen.h"
#include "Services/Service.h"
#include "Skills/Skill.h"

// Lays out and paints the own skills and potentials, and answers presses on them. Pressing a slot
// stores its place in indexSelect and opens the skill's pop-up; from there a skill is raised or
// given a key slot, the latter finding the skill again through indexSelect. Raising sends a
// request and leaves the points here unchanged. The potential actions go through PotentialOwner,
// so they serve the disciple too.
void Panel::SetTabSkill() {
    static const std::vector<std::shared_ptr<Skill>> none;
    LayoutSkillRow(Player::me ? Player::me->skills : none, y + 80);
}

void Panel::PaintSkill(MyGraphics& g) {
    const std::shared_ptr<Player> me = Player::me;
    const std::shared_ptr<MyFont>& blue = MyFont::text_blue;
    // The skill line is painted even without an own character, showing 0; the potentials below
    // need one, hence the return after the row.
    if (blue) blue->DrawString(g, u"Điểm kĩ năng: " + Utils::GetMoneys(me ? me->pointSkill : 0), xScroll + 20, yScroll - 40, 0);
    PaintSkillRow(g);
    if (!me) return;
    // The label hangs 40 above the first button, so it follows the layout, and cmdPotentials must
    // be filled before this paint.
    if (blue) blue->DrawString(g, u"Điểm tiềm năng: " + Utils::GetMoneys(me->potential), xScroll + 20, cmdPotentials[0]->y - 40, 0);
    PaintPotentials(g, *me);
}

// The skill tab's actions: the skill slots, the key-slot menu and the potential buttons.
Panel::ActionRows Panel::SkillActions() {
    using P = Panel;
    return {
        {PanelAction::SkillRow,
         [](P& s, int index) {
             size_t i = 0;
             if (!IndexIn(index, s.skills.size(), i)) return;
             // Kept for SkillKeySlot, whose menu entry carries only the key slot and not the
             // skill.
             s.indexSelect = static_cast<int>(i);
             if (s.skills[i] && s.skills[i]->skill) s.ViewSkill(s.skills[i]->skill);
         }},
        {PanelAction::SkillUp,
         [](P&, SkillArg skill) {
             if (!skill || !skill->template_ || !Player::me) return;
             // The check spares a request that can't be paid for; each press asks for one level.
             if (Player::me->pointSkill < 1) return Notice(u"Bạn còn thiếu 1 điểm");
             Service::upSkill(skill->template_->id, 1);
         }},
        {PanelAction::SkillAssign,
         [](P& s) {
             s.tabInfo->Close();
             Entries entries;
             if (const GameScreen* game = s.TheGameScreen())
                 for (size_t slot = 1; slot <= game->keySkills.size(); ++slot)
                     entries.push_back(
                         std::make_shared<CmdMenu>(u"Ô đánh " + Utils::GetMoneys(static_cast<int64_t>(slot)), &s,
                                                   PanelAction::SkillKeySlot, static_cast<int>(slot)));
             OpenMenu(std::move(entries));
         }},
        {PanelAction::SkillKeySlot,
         [](P& s, int slot) {
             // The index is checked again because the skill row may have changed since the slot
             // was pressed.
             const auto row = s.indexSelect >= 0 && s.indexSelect < static_cast<int>(s.skills.size())
                                  ? s.skills[static_cast<size_t>(s.indexSelect)]
                                  : nullptr;
             const auto skill = row ? row->skill : nullptr;
             // Only a proactive skill that has been learned, at level 1 or more, can take a key
             // slot; otherwise the pop-up just closes.
             if (skill && skill->template_ && skill->template_->isProactive && skill->level > 0)
                 Service::SaveKeySkill(skill->template_->id, slot);
             s.tabInfo->Close();
         }},
        {PanelAction::SkillOk, [](P& s) { s.tabInfo->Close(); }},
        {PanelAction::PotentialButton,
         [](P& s, int index) {
             const auto owner = s.PotentialOwner();
             if (index < 0 || index > 3 || !owner) return;
             s.indexSelect = index;
             s.ViewPotential(owner, index);
         }},
        {PanelAction::PotentialUp, [](P& s, int index) { s.ActPotentialUp(index); }},
        {PanelAction::PotentialUpMany,
         [](P& s) {
             s.tabInfo->Close();
             s.DigitsInput(PlayerText::input_point_potential, 4);
         }},
    };
}

void Panel::ActPotentialUp(int index) {
    const std::shared_ptr<Player> owner = PotentialOwner();
    // The disciple may have left while its tab or pop-up was open.
    if (index < 0 || index > 3 || !owner) return;
    // The order is that of the buttons: 0 damage, 1 hp, 2 mp, 3 constitution. The same index goes
    // to the server.
    const int64_t costs[] = {owner->potentialUpDamage, owner->potentialUpHp, owner->potentialUpMp,
                             owner->potentialUpConstitution};
    const int64_t cost = costs[index];
    // With a cost of 500 and 380 potential the notice says 120 is missing, and nothing is sent.
    if (owner->potential < cost)
        return Notice(u"Bạn còn thiếu " + Utils::GetMoneys(cost - owner->potential) + u" tiềm năng");
    // Compares the pointers, so it asks whether the owner is the very own character object;
    // another owner goes by the disciple's request.
    if (owner == Player::me)
        Service::UpPotential(index, 1);
    else
        Service::UpPotentialDisciple(index, 1);
}
