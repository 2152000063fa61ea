// The disciple tab: the own disciple under three sub-tab buttons. "Thông tin" shows its sheet, its
// stamina bar, its 20 equipment cells and its standing picture; "Kĩ năng" its skill row, its free
// potential points, its status text and the four potential buttons; "Trạng thái" only asks the
// server for the status. The disciple may leave while the tab is shown: from then on the tab shows
// its text alone, and neither its input nor its actions reach the departed disciple.
#include <array>
#include <memory>
#include <vector>

#include "Commands/CmdBag.h"
#include "Commands/CmdPotential.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "GraphicCustoms/Canvas.h"
#include "Commands/CmdSkill.h"
#include "Commands/ItemPanel.h"
#include "Dialogs/InfoDlg.h"
#include "Services/Service.h"

namespace {
constexpr int kInfoSubTab = 0;
constexpr int kSkillSubTab = 1;

// The actions that act on the own disciple from its tab or its pop-ups: the sub-tab buttons, the
// equipment cells, the skill cells, the potential buttons and their pop-up, and the worn item's
// "Tháo ra".
constexpr std::array<int, 7> kDiscipleActions = {
    PanelAction::BodyCell,        PanelAction::SkillRow,       PanelAction::PotentialButton, PanelAction::PotentialUp,
    PanelAction::PotentialUpMany, PanelAction::DiscipleSubTab, PanelAction::DiscipleUndress};

// The sheet's lines without the clan and the last three.
std::vector<std::u16string> DiscipleSheet(const Player& disciple) {
    std::vector<std::u16string> lines = Panel::SheetLines(disciple);
    lines.resize(14);
    lines.erase(lines.begin() + 1);
    return lines;
}
}  // namespace

bool Panel::IsActionOfGoneDisciple(int idAction) const {
    if (type != TabPanel::tabDisciple->type || Player::disciple) return false;
    for (int action : kDiscipleActions)
        if (action == idAction) return true;
    return false;
}

void Panel::SetTabDisciple() {
    const std::shared_ptr<Player> disciple = Player::disciple;
    if (indexTabDisciple == kInfoSubTab || !disciple) {
        // Without a disciple only the rectangle its text stands in: no cell is made.
        for (size_t i = 0; i < cmdTabDisciples.size(); ++i) {
            CmdBag& button = *cmdTabDisciples[i];
            button.x = x + 42 + static_cast<int>(i) * (button.w + kGap);
            button.y = y + 38;
        }
        const CmdBag& first = *cmdTabDisciples[0];
        SizeSheet();
        PlaceSheet(x + 35, first.y + first.h + 17);
        cmyInfo = cmyInfoTo = cmyInfoLim = 0;
        cmy = cmyTo = cmyLim = 0;
        if (!disciple) return PlaceSideGrid();
        items.clear();
        LayoutSideOutfit();
    } else if (indexTabDisciple == kSkillSubTab) {
        // The buttons keep the places the information sub-tab gave them.
        LayoutSkillRow(disciple->skills, y + 90);
    }
}

void Panel::PaintDisciple(MyGraphics& g) {
    const std::shared_ptr<Player> disciple = Player::disciple;
    if (!disciple) {
        PaintEmptyList(g, u"Hiện tại chưa có đệ tử");
        g.Reset();
        return;
    }
    for (size_t i = 0; i < cmdTabDisciples.size(); ++i)
        cmdTabDisciples[i]->Paint(g, static_cast<int>(i) == indexTabDisciple);

    if (indexTabDisciple == kSkillSubTab) {
        PaintSkillRow(g);
        if (const std::shared_ptr<MyFont>& blue = MyFont::text_blue) {
            const int textY = cmdPotentials[0]->y - 40;
            blue->DrawString(g, u"Điểm tiềm năng: " + Utils::GetMoneys(disciple->potential), xScroll + 20, textY, 0);
            blue->DrawString(g, u"Trạng thái: " + disciple->statusDisciple, xScroll + wScroll - 20, textY, 1);
        }
        PaintPotentials(g, *disciple);
    } else if (indexTabDisciple == kInfoSubTab) {
        PaintSheet(g, DiscipleSheet(*disciple));
        PaintStaminaBar(g, u"Thể lực:", disciple->stamina, disciple->maxStamina);
        PaintBody(g, disciple->itemsBody);
        PaintStanding(g, *disciple, Canvas::gameTick);
    }
}

// The disciple's actions: the sub-tab buttons and its outfit.
Panel::ActionRows Panel::DiscipleActions() {
    using P = Panel;
    return {
        {PanelAction::DiscipleSubTab,
         [](P& s, int which) {
             if (which < 0 || which > 2) return;
             if (which == 2) {
                 InfoDlg::ShowWait();
                 Service::DiscipleStatus();
                 return;
             }
             s.indexTabDisciple = which;
             s.SetTab(TabPanel::tabDisciple->type);
         }},
        {PanelAction::DiscipleUndress,
         [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_TYPE_DISCIPLE_UNDRESS); }},
        {PanelAction::DiscipleWear,
         [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_TYPE_DISCIPLE_WEAR); }},
    };
}
