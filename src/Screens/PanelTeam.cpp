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
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Commands/CmdMenu.h"
#include "Dialogs/InfoDlg.h"
#include "Services/Service.h"

// Shows one of two lists, the own team when there is one and otherwise the stored search results,
// and sends the team requests. SetTabTeam makes the buttons and shortens the list, while the cells
// are placed at every paint, so a changed member list needs no new layout. Painting, input and the
// buttons each read Player::me->team afresh and must agree on which list shows. Rows report their
// index; the menus then carry either that index or the player.
void Panel::SetTeams(std::vector<std::shared_ptr<CmdTeam>> rows) { teams = std::move(rows); }

void Panel::OnTeamChanged() {
    // Joining or leaving changes which buttons fit, so a tab in view is set up again, not just
    // repainted.
    RefreshIfShown(TabPanel::tabTeam->type, &Panel::SetTabTeam);
}

void Panel::SetTabTeam() {
    SetListRect();
    InitCmdTeam();
    // Needs the buttons made first, as their height decides how much the list gives up: a button
    // 30 high takes 40 off.
    if (!cmdTeams.empty() && cmdTeams[0]) hScroll -= cmdTeams[0]->h + 10;
}

void Panel::InitCmdTeam() {
    cmdTeams.clear();
    const auto add = [&](const std::u16string& caption, int action) {
        cmdTeams.push_back(std::make_shared<CmdMini>(caption, this, action));
    };
    const std::shared_ptr<Team> team = Player::me ? Player::me->team : nullptr;
    if (!team) {
        add(u"Tìm", PanelAction::TeamFind);
        add(u"Tạo", PanelAction::TeamCreate);
        return;
    }
    const auto& members = team->members;
    // The first member is the leader, and ActTeamMember relies on the same rule. Player::me needs
    // no check here, since a team was found through it.
    const bool leader = !members.empty() && members[0] && members[0]->player && members[0]->player->id == Player::me->id;
    add(u"Rời", PanelAction::TeamLeave);
    if (leader) add(u"Đổi trạng thái", PanelAction::TeamChangeState);
    add(u"Làm mới", PanelAction::TeamRefresh);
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
        // Renumbers at every paint, so a row's index still matches its place in members after
        // someone joins or leaves.
        for (size_t k = 0; k < team->members.size(); ++k)
            if (team->members[k]) team->members[k]->_object = static_cast<int>(k);
        // PlaceGrid positions the cells and gives back the scroll limit, so both follow the
        // current number of members.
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
        // Clears the limit a longer list may have left, as there is nothing to scroll.
        cmyLim = 0;
        if (white) white->DrawString(g, u"Hiện tại bạn chưa có tổ đội", xScroll + 20, yScroll + 20, 0);
        EndList(g);
    }
    PaintListScrollWide(g);
}

bool Panel::RowsTeam(Pointer op, int px, int py) {
    // The buttons are tried first and without cmy, because they stay fixed while the rows scroll.
    if (Offer(cmdTeams, op, px, py)) return true;
    const std::shared_ptr<Team> team = Player::me ? Player::me->team : nullptr;
    // Only the list that shows takes input.
    if (team) return Offer(team->members, op, px, py + cmy);
    return Offer(teams, op, px, py + cmy);
}

// The team tab's actions: the team rows, the buttons and the member menu.
Panel::ActionRows Panel::TeamActions() {
    using P = Panel;
    return {
        {PanelAction::TeamRow,
         [](P& s, int index) {
             size_t i = 0;
             // RowAt also puts the checked index in i, which indexSelect and the join entry below
             // use.
             const auto row = RowAt<CmdTeam>(s.teams, index, i);
             if (!row || !row->player) return;
             s.indexSelect = static_cast<int>(i);
             OpenMenu({s.ViewEntry(row->player->id), s.MessageEntry(row->player),
                       std::make_shared<CmdMenu>(u"Xin vào\n" + row->player->name, &s, PanelAction::TeamJoin,
                                                 s.indexSelect)});
         }},
        {PanelAction::TeamFind,
         [](P&) {
             InfoDlg::ShowWait();
             // The first number selects the request: 0 create, 2 leave, 3 change state, 4 kick, 5
             // promote, 6 find, 7 join, 8 refresh. The second is the player or team concerned, or
             // -1 where there is none.
             Service::TeamAction(6, -1);
         }},
        {PanelAction::TeamCreate,
         [](P&) {
             InfoDlg::ShowWait();
             Service::TeamAction(0, -1);
         }},
        {PanelAction::TeamJoin,
         [](P& s, int index) {
             size_t i = 0;
             // Looked up again, since a new search may have replaced the rows while the menu was
             // open; the server gets the team's id, not the row.
             const auto row = RowAt<CmdTeam>(s.teams, index, i);
             if (!row) return;
             s.indexSelect = static_cast<int>(i);
             Service::TeamAction(7, row->teamId);
         }},
        {PanelAction::TeamMemberRow, [](P& s, int index) { s.ActTeamMember(index); }},
        {PanelAction::TeamLeave,
         [](P&) {
             InfoDlg::ShowWait();
             Service::TeamAction(2, -1);
         }},
        {PanelAction::TeamChangeState,
         [](P&) {
             InfoDlg::ShowWait();
             Service::TeamAction(3, -1);
         }},
        {PanelAction::TeamRefresh,
         [](P&) {
             InfoDlg::ShowWait();
             Service::TeamAction(8, -1);
         }},
        {PanelAction::TeamPromote,
         [](P&, PlayerArg who) {
             // The menu entry holds the player and not a row index, so the request still names the
             // right one if the members were reordered meanwhile.
             if (who) {
                 InfoDlg::ShowWait();
                 Service::TeamAction(5, who->id);
             }
         }},
        {PanelAction::TeamKick,
         [](P&, PlayerArg who) {
             if (who) {
                 InfoDlg::ShowWait();
                 Service::TeamAction(4, who->id);
             }
         }},
    };
}

void Panel::ActTeamMember(int index) {
    const std::shared_ptr<Team> team = Player::me ? Player::me->team : nullptr;
    size_t i = 0;
    if (!team || !IndexIn(index, team->members.size(), i)) return;
    indexSelect = static_cast<int>(i);
    const auto& row = team->members[i];
    // front() is valid because IndexIn has just accepted an index, which an empty list can't give.
    const auto& leader = team->members.front();
    if (!row || !row->player) return;
    const auto& who = row->player;
    const bool meLeads = leader && leader->player && leader->player->id == Player::me->id;
    if (meLeads) {
        // Row 0 is the leader's own, with nobody to message, promote or kick.
        if (i == 0) return;
        OpenMenu({ViewEntry(who->id), MessageEntry(who),
                  std::make_shared<CmdMenu>(u"Nhường chức", this, PanelAction::TeamPromote, who),
                  std::make_shared<CmdMenu>(u"Khai trừ", this, PanelAction::TeamKick, who)});
    } else if (who->id != Player::me->id) {
        OpenMenu({ViewEntry(who->id), MessageEntry(who)});
    }
}
