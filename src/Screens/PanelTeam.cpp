// The team tab: the own team's members with its joining mode, or the teams a search found, in
// two columns, with the buttons that fit the player's place in a team along the bottom.
#include "Commands/CmdMini.h"
#include "Commands/CmdTeam.h"
#include "Commands/CmdTeamMember.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/Team.h"
#include "Screens/Panel.h"

void Panel::SetTabTeam() {
    SetListRect();
    InitCmdTeam();
    if (!cmdTeams.empty() && cmdTeams[0]) hScroll -= cmdTeams[0]->h + 10;
}

void Panel::InitCmdTeam() {
    cmdTeams.clear();
    const auto add = [&](const std::u16string& caption, int action) {
        cmdTeams.push_back(std::make_shared<CmdMini>(caption, this, action));
    };
    const std::shared_ptr<Team> team = Player::me ? Player::me->team : nullptr;
    if (!team) {
        add(u"Tìm", 42);
        add(u"Tạo", 43);
        return;
    }
    const auto& members = team->members;
    const bool leader = !members.empty() && members[0] && members[0]->player && members[0]->player->id == Player::me->id;
    add(u"Rời", 46);
    if (leader) add(u"Đổi trạng thái", 47);
    add(u"Làm mới", 48);
}

void Panel::PaintTeam(MyGraphics& g) {
    PlaceBottomButtons(cmdTeams);
    for (const auto& button : cmdTeams)
        if (button) button->Paint(g);
    BeginList(g);
    const int cellW = Image::getImageWidth(imgItemShop);
    const int cellH = Image::getImageHeight(imgItemShop);
    const std::shared_ptr<Team> team = Player::me ? Player::me->team : nullptr;
    const std::shared_ptr<MyFont>& white = MyFont::text_white;
    if (team) {
        for (size_t k = 0; k < team->members.size(); ++k)
            if (team->members[k]) team->members[k]->_object = static_cast<int>(k);
        cmyLim = PlaceGrid(team->members, cellW, cellH);
        for (const auto& member : team->members)
            if (member) member->Paint(g);
        EndList(g);
        // The joining mode stays put while the list scrolls.
        if (white)
            white->DrawString(g, u"Trạng thái: " + team->GetStrStatus(), xScroll + 20,
                              yScroll + hScroll - white->GetHeight() - 2, 0);
    } else if (!teams.empty()) {
        cmyLim = PlaceGrid(teams, cellW, cellH);
        for (const auto& row : teams)
            if (row) row->Paint(g);
        EndList(g);
    } else {
        cmyLim = 0;
        if (white) white->DrawString(g, u"Hiện tại bạn chưa có tổ đội", xScroll + 20, yScroll + 20, 0);
        EndList(g);
    }
    PaintListScrollWide(g);
}

bool Panel::RowsTeam(Pointer op, int px, int py) {
    if (Offer(cmdTeams, op, px, py)) return true;
    const std::shared_ptr<Team> team = Player::me ? Player::me->team : nullptr;
    // Only the list that shows takes input.
    if (team) return Offer(team->members, op, px, py + cmy);
    return Offer(teams, op, px, py + cmy);
}
