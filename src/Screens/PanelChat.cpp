// The chat tabs: world, clan, team, private messages and server notices. Each lays out its list
// over the shared input (server notices have none), caps its list, and paints its message
// bubbles stacked from the bottom while they fit and from the top once they scroll. The input's
// hint tells the player where a text goes; the channel kept beside it decides.
#include <algorithm>

#include "Commands/CmdMessage.h"
#include "Commands/CmdPlayerMessage.h"
#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Displays/InfoMe.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "InputCustoms/TextField.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Services/Service.h"

namespace {
// Caps of the chat lists, the oldest rows dropped first: when a tab is laid out (the clan and team
// tabs one row at a time), and as clan, team and server rows arrive, so that no list grows while
// its tab is not shown. The world list is held to its own 20 by its message.
constexpr size_t kMaxGlobals = 50;
constexpr size_t kMaxRows = 100;
constexpr size_t kMaxPartners = 20;
// Gap between two bubbles and the margin around the stack.
constexpr int kRowGap = 20;
constexpr int kEdge = 7;

// Past the limit: every oldest row beyond it, or (all false) the oldest one.
template <class Row>
void DropOldest(std::vector<std::shared_ptr<Row>>& rows, size_t limit, bool all = true) {
    if (rows.size() <= limit) return;
    rows.erase(rows.begin(), all ? rows.end() - static_cast<std::ptrdiff_t>(limit) : rows.begin() + 1);
}

bool IsMe(const std::shared_ptr<Player>& player) { return player && Player::me && player->id == Player::me->id; }
}  // namespace

// ---- Layout. ----

void Panel::RefreshIfShown(int tabType, void (Panel::*setUp)()) {
    if (isShow && type == tabType) (this->*setUp)();
}

void Panel::AddChatGlobal(std::shared_ptr<CmdMessage> row) {
    if (cmdChatGlobals.size() > 20) cmdChatGlobals.erase(cmdChatGlobals.begin());
    cmdChatGlobals.push_back(std::move(row));
    RefreshIfShown(PanelType::ChatGlobal, &Panel::SetTabChatGlobal);
}

void Panel::AddChatClan(std::shared_ptr<CmdMessage> row, bool fromOther) {
    AddChatRow(cmdChatClans, std::move(row));
    if (fromOther) isNewMessageClan = true;
    RefreshIfShown(PanelType::ChatClan, &Panel::SetTabChatClan);
}

void Panel::AddChatTeam(std::shared_ptr<CmdMessage> row, bool fromOther) {
    AddChatRow(cmdChatTeams, std::move(row));
    if (fromOther) isNewMessageTeam = true;
    RefreshIfShown(PanelType::ChatTeam, &Panel::SetTabChatTeam);
}

void Panel::AddChatServer(std::shared_ptr<CmdMessage> row) {
    AddChatRow(cmdChatServers, std::move(row));
    RefreshIfShown(PanelType::ChatServer, &Panel::SetTabChatServer);
}

void Panel::LayoutChatInput(ChatChannel channel, const std::u16string& hint) {
    PlaceListRect();
    hScroll = h - cmdChat->h - 80;
    cmdChat->x = x + w - cmdChat->w - kListInset;
    cmdChat->y = yScroll + hScroll + 10;
    textChat->x = xScroll;
    textChat->y = cmdChat->y;
    textChat->name = hint;
    textChat->isFocus = true;
    chatChannel = channel;
}

void Panel::LayoutChatList(const std::vector<std::shared_ptr<CmdMessage>>& rows) {
    const int oldLimit = cmyLim;
    int content = kEdge;
    for (const auto& row : rows)
        if (row) content += row->h + kRowGap;
    cmyLim = std::max(0, content - hScroll - 13);
    // A view that sat at the bottom glides from the top down to the newest row.
    if (cmyTo == oldLimit) {
        cmy = 0;
        cmyTo = cmyLim;
    }
}

void Panel::SetTabChatGlobal() {
    LayoutChatInput(ChatChannel::World, PlayerText::input_chat_global);
    DropOldest(cmdChatGlobals, kMaxGlobals);
    LayoutChatList(cmdChatGlobals);
}

void Panel::SetTabChatClan() {
    LayoutChatInput(ChatChannel::Clan, PlayerText::input_chat_clan);
    isNewMessageClan = false;
    DropOldest(cmdChatClans, kMaxRows, false);
    LayoutChatList(cmdChatClans);
}

void Panel::SetTabChatTeam() {
    LayoutChatInput(ChatChannel::Team, PlayerText::input_chat_team);
    isNewMessageTeam = false;
    DropOldest(cmdChatTeams, kMaxRows, false);
    LayoutChatList(cmdChatTeams);
}

void Panel::SetTabChatServer() {
    // Like the other chat tabs, a new notice moves the view only when it sat at the bottom.
    PlaceListRect();
    chatChannel = ChatChannel::None;
    DropOldest(cmdChatServers, kMaxRows);
    LayoutChatList(cmdChatServers);
}

void Panel::SetTabChatPlayer() {
    LayoutChatInput(ChatChannel::Private, PlayerText::input_chat_player);
    hScrollInfo = 0;
    CapPartners();
    if (!cmdChatPlayers.empty()) {
        const int stripH = Image::getImageHeight(imgBtnMini);
        xScrollInfo = xScroll;
        yScrollInfo = yScroll;
        wScrollInfo = wScroll;
        hScrollInfo = stripH;
        yScroll += stripH + 10;
        hScroll -= stripH + 10;
        const int n = static_cast<int>(cmdChatPlayers.size());
        for (int i = 0; i < n; ++i) {
            CmdPlayerMessage& partner = *cmdChatPlayers[static_cast<size_t>(i)];
            partner._object = i;
            partner.x = xScrollInfo + i * (partner.w + 10);
            partner.y = yScrollInfo;
        }
        cmxInfo = cmxInfoTo = 0;
        cmxInfoLim = std::max(0, n * cmdChatPlayers.front()->w + n * 10 - wScrollInfo - 10);
    }
    if (indexSelect >= 0 && indexSelect < static_cast<int>(cmdChatPlayers.size())) {
        const auto& partner = cmdChatPlayers[static_cast<size_t>(indexSelect)];
        LayoutChatList(partner->messages);
        textChat->name = PlayerText::input_chat_player + u" " + (partner->player ? partner->player->name : u"");
    } else {
        const int oldLimit = cmyLim;
        cmyLim = 0;
        if (cmyTo == oldLimit) cmy = cmyTo = 0;
    }
}

// ---- Paint. ----

void Panel::PaintChatInput(MyGraphics& g) {
    textChat->Paint(g);
    // The field leaves its own clip in force.
    g.Reset();
    cmdChat->Paint(g);
}

void Panel::PaintChatRows(MyGraphics& g, const std::vector<std::shared_ptr<CmdMessage>>& rows, bool byIdOnly) {
    const auto placeX = [&](CmdMessage& row) {
        const bool own = byIdOnly ? IsMe(row.player) : row.IsOwn();
        row.x = own ? xScroll + wScroll - row.w - kEdge : xScroll + kEdge;
    };
    int offset = kEdge;
    if (cmyLim <= 0) {
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (!*it) continue;
            CmdMessage& row = **it;
            placeX(row);
            row.y = yScroll + hScroll - offset - row.h - kEdge;
            offset += row.h + kRowGap;
            row.Paint(g);
        }
    } else {
        for (const auto& held : rows) {
            if (!held) continue;
            placeX(*held);
            held->y = yScroll + offset;
            offset += held->h + kRowGap;
            held->Paint(g);
        }
    }
    EndList(g);
    PaintListScrollWide(g);
}

void Panel::PaintChatGlobal(MyGraphics& g) {
    PaintChatInput(g);
    BeginList(g);
    if (cmdChatGlobals.empty()) return PaintEmptyList(g, u"Hiện không có tin nhắn nào"), EndList(g);
    PaintChatRows(g, cmdChatGlobals, false);
}

void Panel::PaintChatClan(MyGraphics& g) {
    PaintChatInput(g);
    BeginList(g);
    if (!Player::me || !Player::me->clan) return PaintEmptyList(g, u"Hiện tại bạn chưa có bang hội"), EndList(g);
    if (cmdChatClans.empty()) return PaintEmptyList(g, u"Hiện không có tin nhắn nào"), EndList(g);
    PaintChatRows(g, cmdChatClans, false);
}

void Panel::PaintChatTeam(MyGraphics& g) {
    PaintChatInput(g);
    BeginList(g);
    if (!Player::me || !Player::me->team) return PaintEmptyList(g, u"Hiện tại bạn chưa có tổ đội"), EndList(g);
    if (cmdChatTeams.empty()) return PaintEmptyList(g, u"Hiện không có tin nhắn nào"), EndList(g);
    PaintChatRows(g, cmdChatTeams, false);
}

void Panel::PaintChatServer(MyGraphics& g) {
    BeginList(g);
    if (cmdChatServers.empty()) return PaintEmptyList(g, u"Hiện không có thông báo nào"), EndList(g);
    PaintChatRows(g, cmdChatServers, false);
}

void Panel::PaintChatPlayer(MyGraphics& g) {
    PaintChatInput(g);
    if (hScrollInfo > 0) {
        g.SetClip(xScrollInfo, yScrollInfo, wScrollInfo, hScrollInfo);
        g.Translate(-cmxInfo, 0);
        for (const auto& partner : cmdChatPlayers)
            if (partner) partner->Paint(g);
        g.Reset();
    }
    BeginList(g);
    if (cmdChatPlayers.empty()) return PaintEmptyList(g, u"Hiện không có tin nhắn nào"), EndList(g);
    if (indexSelect < 0 || indexSelect >= static_cast<int>(cmdChatPlayers.size()))
        return PaintEmptyList(g, u"Chọn để xem tin nhắn"), EndList(g);
    const std::shared_ptr<CmdPlayerMessage> partner = cmdChatPlayers[static_cast<size_t>(indexSelect)];
    partner->isNew = false;
    PaintChatRows(g, partner->messages, true);
}

// ---- Conversations. ----

void Panel::OpenChat(const std::shared_ptr<Player>& player) {
    if (!player) return;
    const auto find = [&]() -> int {
        for (size_t i = 0; i < cmdChatPlayers.size(); ++i)
            if (cmdChatPlayers[i] && cmdChatPlayers[i]->player && cmdChatPlayers[i]->player->id == player->id)
                return static_cast<int>(i);
        return -1;
    };
    if (find() < 0)
        cmdChatPlayers.push_back(std::make_shared<CmdPlayerMessage>(this, PanelAction::ChatPartnerRow, player));
    // Setting the type lays the tab out, whose partner cap may drop the first partner: the index
    // is taken afterwards.
    SetType(TabPanel::tabChatPlayer->type);
    indexSelect = find();
    SetTabChatPlayer();
    isShow = true;
}

void Panel::AddChat(const std::shared_ptr<Player>& player, const std::u16string& message) {
    if (!player || CmdMessage::IsBlank(message)) return;
    std::shared_ptr<CmdPlayerMessage> partner;
    for (const auto& chat : cmdChatPlayers)
        if (chat && chat->player && chat->player->id == player->id) partner = chat;
    if (!partner) {
        partner = std::make_shared<CmdPlayerMessage>(this, PanelAction::ChatPartnerRow, player);
        cmdChatPlayers.push_back(partner);
        CapPartners();
    }
    partner->isNew = true;
    partner->AddMessage(std::make_shared<CmdMessage>(this, PanelAction::ChatMessageRow, player, message));
}

void Panel::AddChatRow(std::vector<std::shared_ptr<CmdMessage>>& rows, std::shared_ptr<CmdMessage> row) {
    rows.push_back(std::move(row));
    DropOldest(rows, kMaxRows);
}

void Panel::CapPartners() {
    // The selection follows its partner; a dropped one's conversation is no longer shown.
    while (cmdChatPlayers.size() > kMaxPartners) {
        cmdChatPlayers.erase(cmdChatPlayers.begin());
        if (indexSelect == 0) indexSelect = -1;
        else if (indexSelect > 0) --indexSelect;
    }
}

void Panel::SelectPartner(int index) {
    size_t i = 0;
    if (!IndexIn(index, cmdChatPlayers.size(), i)) return;
    indexSelect = static_cast<int>(i);
    SetTabChatPlayer();
}

// ---- Sending. ----

void Panel::SendChat() {
    const std::u16string text = textChat->GetText();
    if (text.empty()) return;
    const std::shared_ptr<Player>& me = Player::me;
    // A clan or team text refused stays in the field, with the reason, for when it can go.
    const auto refuse = [](const std::u16string& why) { InfoMe::addInfo(why, InfoMe::TYPE_ERROR); };
    switch (chatChannel) {
        case ChatChannel::World:
            // Too few diamonds: the reason shows and the text goes, as a sent one does.
            if (!me || me->diamond < 2)
                refuse(u"Cần ít nhất 2 kim cương để chat thế giới");
            else
                Service::ChatGlobal(text);
            break;
        case ChatChannel::Clan:
            if (!me || !me->clan) return refuse(u"Hiện tại bạn chưa có bang hội");
            Service::ChatClan(text);
            break;
        case ChatChannel::Team:
            if (!me || !me->team) return refuse(u"Hiện tại bạn chưa có tổ đội");
            Service::ChatTeam(text);
            break;
        case ChatChannel::Private:
            // A blank text makes no row, so nothing is sent for it either.
            if (me && !CmdMessage::IsBlank(text) && indexSelect >= 0 &&
                indexSelect < static_cast<int>(cmdChatPlayers.size())) {
                const std::shared_ptr<CmdPlayerMessage> partner = cmdChatPlayers[static_cast<size_t>(indexSelect)];
                if (partner && partner->player) {
                    partner->AddMessage(std::make_shared<CmdMessage>(this, PanelAction::ChatMessageRow, me, text));
                    Service::chatPlayer(text, partner->player->id);
                    SetTabChatPlayer();
                }
            }
            break;
        case ChatChannel::None: break;
    }
    textChat->ClearAllText();
}

// The chat tabs' actions: sending, a message's sender menu, the partner rows and opening a
// conversation.
Panel::ActionRows Panel::ChatActions() {
    using P = Panel;
    return {
        {PanelAction::MessagePlayer,
         [](P& s, PlayerArg who) {
             if (who) s.OpenChat(who);
         }},
        {PanelAction::SendChat, [](P& s) { s.SendChat(); }},
        {PanelAction::ChatMessageRow,
         [](P& s, PlayerArg who) {
             if (!who || (Player::me && who->id == Player::me->id) || who->name == u"Thông báo Server") return;
             OpenMenu({s.ViewEntry(who->id), s.MessageEntry(who)});
         }},
        {PanelAction::ChatPartnerRow, [](P& s, int index) { s.SelectPartner(index); }},
    };
}
