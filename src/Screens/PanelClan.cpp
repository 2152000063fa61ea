// The clan tabs: the own clan's facts with the buttons the own role allows, and one row per
// member. Both read the clan at every paint; the clan messages replace it whole.
#include <algorithm>

#include "Commands/CmdClanMember.h"
#include "Commands/CmdMini.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/Clan.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Commands/CmdMenu.h"
#include "Commons/PlayerText.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Services/Service.h"

namespace {
// Null stands both for no player and for no clan, so callers make one check. The pointer is
// returned by value, which keeps the clan alive for the caller's whole method even if a message
// swaps in another one meanwhile.
std::shared_ptr<Clan> OwnClan() { return Player::me ? Player::me->clan : nullptr; }
}  // namespace

// The buttons are made after SetListRect and before the list is shortened, because the height they
// take, one button plus 10, is known only from the first of them. Without a clan there is no
// button and the list keeps its full height.
void Panel::SetTabClanInfo() {
    SetListRect();
    InitCmdClan();
    if (!cmdClans.empty() && cmdClans[0]) hScroll -= cmdClans[0]->h + 10;
}

// Starts from an empty list so that repeated calls don't pile buttons up. Role 0 gets contribute,
// slogan and notification; role 1 gets leave, contribute and notification; role 2 gets leave and
// contribute.
void Panel::InitCmdClan() {
    cmdClans.clear();
    const auto clan = OwnClan();
    if (!clan) return;
    const int role = clan->roleId;
    if (role > 0) cmdClans.push_back(std::make_shared<CmdMini>(u"Rời bang", this, PanelAction::ClanLeave));
    cmdClans.push_back(std::make_shared<CmdMini>(u"Đóng góp", this, PanelAction::ClanContribute));
    if (role == 0) cmdClans.push_back(std::make_shared<CmdMini>(u"Khẩu hiệu", this, PanelAction::ClanSlogan));
    if (role == 0 || role == 1)
        cmdClans.push_back(std::make_shared<CmdMini>(u"Thông báo", this, PanelAction::ClanNotification));
}

void Panel::PaintClanInfo(MyGraphics& g) {
    // The buttons are placed and painted before BeginList, so they stay outside the part that
    // BeginList and EndList enclose.
    PlaceBottomButtons(cmdClans);
    for (const auto& button : cmdClans)
        if (button) button->Paint(g);
    BeginList(g);
    const auto clan = OwnClan();
    const std::shared_ptr<MyFont>& white = MyFont::text_white;
    if (!clan) {
        PaintEmptyList(g, u"Hiện tại bạn chưa có bang hội");
        EndList(g);
        return;
    }
    using U = Utils;
    // The leader is whoever stands first in members, not whoever has a certain role; ActClanMember
    // relies on the same order. An empty list or a null first entry gives an empty name.
    const std::u16string leader = !clan->members.empty() && clan->members[0] ? clan->members[0]->name : u"";
    const std::u16string lines[] = {
        u"Bang hội: " + clan->name,
        u"Bang chủ: " + leader,
        u"Khẩu hiệu: " + clan->slogan,
        u"Top: 0",
        u"Cấp: " + U::NumberToString(clan->level),
        u"Ngân sách: " + U::GetMoneys(clan->coin) + u" xu",
        u"Kinh nghiệm: " + U::GetMoneys(clan->exp) + u"/" + U::GetMoneys(clan->maxExp),
        u"Thành viên: " + U::NumberToString(static_cast<int64_t>(clan->members.size())) + u"/" +
            U::NumberToString(clan->maxMember),
        u"Bang chiến: 0/0",
        u"Huyết chiến: 0",
        u"Thành lập: " + clan->createTime,
        u"Ghi chú: " + clan->notification,
    };
    // Without a font the height is 0 and no line is drawn, but the scroll limit below can still be
    // worked out.
    const int lineH = white ? white->GetHeight() : 0;
    int k = 0;
    for (const auto& line : lines)
        if (white) white->DrawString(g, line, xScroll + 20, yScroll + 10 + k++ * lineH, 0);
    // The 12 is the number of entries in lines and has to change with them. With a line height of
    // 15 the text needs 198, so a list 150 high scrolls by up to 48, and one 250 high not at all.
    cmyLim = std::max(0, 12 * lineH + 18 - hScroll);
    EndList(g);
    PaintListScrollWide(g);
}

// The member picture's size serves as the size of a row. The scroll goes back to the top even
// without a clan, so no old offset is left for RowsClanMember to add.
void Panel::SetTabClanMember() {
    SetListRect();
    const auto clan = OwnClan();
    if (clan)
        LayoutColumn(clan->members, Image::getImageWidth(imgClanMember), Image::getImageHeight(imgClanMember));
    cmy = cmyTo = 0;
}

void Panel::PaintClanMember(MyGraphics& g) {
    BeginList(g);
    const auto clan = OwnClan();
    if (!clan) {
        PaintEmptyList(g, u"Hiện tại bạn chưa có bang hội");
        EndList(g);
        return;
    }
    for (size_t i = 0; i < clan->members.size(); ++i) {
        if (!clan->members[i]) continue;
        // A null entry is skipped but still counts, so the number stored in a row stays its index
        // in members.
        clan->members[i]->_object = static_cast<int>(i);
        clan->members[i]->Paint(g);
    }
    EndList(g);
    PaintListScroll(g);
}

// Only the shown tab is laid out again. For the info tab this also rebuilds the buttons, since the
// new clan may carry another role.
void Panel::OnClanReplaced() {
    // Rows of a new clan have no places until laid out; the shown tab lays them out again.
    if (type == TabPanel::tabClanMember->type)
        SetTabClanMember();
    else if (type == TabPanel::tabClanInfo->type)
        SetTabClanInfo();
}

bool Panel::RowsClanInfo(Pointer op, int px, int py) { return Offer(cmdClans, op, px, py); }

bool Panel::RowsClanMember(Pointer op, int px, int py) {
    const auto clan = OwnClan();
    // The rows keep unscrolled places, so the scroll is added to the pointer: a touch at 100 with
    // the list scrolled by 40 is tested at 140.
    return clan && Offer(clan->members, op, px, py + cmy);
}

// The clan tabs' actions: the buttons, the leave dialog, the contributions and the member menu.
Panel::ActionRows Panel::ClanActions() {
    using P = Panel;
    return {
        {PanelAction::ClanLeave,
         [](P& s) {
             // Both answers hide the question: it would otherwise block input for its whole time.
             auto& display = DisplayManager::instance();
             // "Có" comes back to this table as ClanLeaveConfirm, which closes the dialog and
             // sends the request; "Không" goes to the display manager, which only closes.
             display.dialog->SetInfo(u"Bạn có chắc chắn muốn rời bang hội không?",
                                     std::make_shared<Command>(u"Có", &s, PanelAction::ClanLeaveConfirm), nullptr,
                                     std::make_shared<Command>(u"Không", &display, DisplayManager::ACTION_CLOSE));
         }},
        {PanelAction::ClanContribute,
         [](P& s) { OpenMenu({std::make_shared<CmdMenu>(u"Xu", &s, PanelAction::ClanContributeCoin)}); }},
        {PanelAction::ClanSlogan, [](P& s) { s.TextInput(PlayerText::input_slogan, 50); }},
        {PanelAction::ClanNotification, [](P& s) { s.TextInput(PlayerText::input_notification, 200); }},
        {PanelAction::ClanLeaveConfirm,
         [](P&) {
             DisplayManager::instance().dialog->Close();
             // Leaving concerns no other member, so -1 stands where the member actions below pass
             // a player id.
             Service::ClanAction(8, -1, nullptr);
         }},
        {PanelAction::ClanContributeCoin, [](P& s) { s.DigitsInput(PlayerText::input_xu_clan, 9); }},
        {PanelAction::ClanContributeDiamond, [](P& s) { s.DigitsInput(PlayerText::input_diamond_clan, 9); }},
        {PanelAction::ClanMemberRow, [](P& s, int index) { s.ActClanMember(index); }},
        {PanelAction::ClanKick,
         [](P& s, int id) {
             // The id is the player id put into the menu entry by ActClanMember, not a row index,
             // so it still names the same member if the clan is replaced while the menu is open.
             s.Close();
             Service::ClanAction(7, id, nullptr);
         }},
        {PanelAction::ClanPromoteDeputy,
         [](P& s, int id) {
             s.Close();
             Service::ClanAction(5, id, nullptr);
         }},
        {PanelAction::ClanDemote,
         [](P& s, int id) {
             s.Close();
             Service::ClanAction(6, id, nullptr);
         }},
        {PanelAction::ClanHandOver,
         [](P& s, int id) {
             s.Close();
             Service::ClanAction(9, id, nullptr);
         }},
    };
}

void Panel::ActClanMember(int index) {
    const std::shared_ptr<Clan> clan = Player::me ? Player::me->clan : nullptr;
    size_t i = 0;
    // This check comes before front() is called, which needs a list with at least one member.
    if (!clan || !IndexIn(index, clan->members.size(), i)) return;
    indexSelect = static_cast<int>(i);
    const auto& row = clan->members[i];
    const auto& leader = clan->members.front();
    if (!row) return;
    // MessageEntry is given a player while the row is a clan member, so a new Player is filled
    // with just the id, name and gender.
    auto who = std::make_shared<Player>();
    who->id = row->playerId;
    who->name = row->name;
    who->gender = row->gender;
    Entries entries = {ViewEntry(row->playerId), MessageEntry(who)};
    // Player::me needs no check here, because a clan that isn't null was reached through it.
    const bool meLeads = leader && leader->playerId == Player::me->id;
    if (meLeads) {
        // The leader's own row opens no menu at all, not even the view and message entries.
        if (i == 0) return;
        // Role 1 can be demoted and role 2 promoted; handing over and kicking are offered for any
        // other row. A leader choosing a role 2 member thus gets five entries, while someone who
        // doesn't lead gets the first two.
        if (row->roleId == 1)
            entries.push_back(std::make_shared<CmdMenu>(u"Bãi nhiệm", this, PanelAction::ClanDemote, row->playerId));
        if (row->roleId == 2)
            entries.push_back(
                std::make_shared<CmdMenu>(u"Phong phó bang", this, PanelAction::ClanPromoteDeputy, row->playerId));
        entries.push_back(std::make_shared<CmdMenu>(u"Nhường chức", this, PanelAction::ClanHandOver, row->playerId));
        entries.push_back(std::make_shared<CmdMenu>(u"Khai trừ", this, PanelAction::ClanKick, row->playerId));
    }
    OpenMenu(std::move(entries));
}
