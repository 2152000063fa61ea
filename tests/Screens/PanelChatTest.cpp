// The chat tabs: bubbles measured once with word wrap at 380 pixels, own and others' rows painted
// through the recording backend, the caps and the glide to the newest row, the partner strip, its
// blinking marks by the game tick, and what the send button sends on each channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Commands/CmdMessage.h"
#include "Commands/CmdPlayerMessage.h"
#include "Commons/PlayerText.h"
#include "Displays/InfoMe.h"
#include "Entites/Player.h"
#include "Commons/Utf8.h"
#include "InputCustoms/TextField.h"
#include "Models/Clan.h"
#include "Models/InfoItem.h"
#include "Models/TabPanel.h"
#include "Models/Team.h"
#include "GraphicCustoms/TextCache.h"
#include "PanelFixture.h"
#include "PanelTestPeer.h"
#include "Screens/ScreenManager.h"
#include "WireBuilder.h"

namespace {

using namespace panelpics;

constexpr int kMe = 100;
constexpr int kStripW = 130, kStripH = 40;  // Panels/btn_cmd_mini
constexpr int kSendW = 130, kSendH = 60;    // Panels/btn_small
constexpr int kAvatarW = 43;                // Panels/img_gender_3

class PanelChatTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        TextCache::SetEnabled(false);
        const std::string p = "MainImages/Panels/";
        WriteButton(p + "btn_cmd_mini", kStripW, kStripH, 0x3A5A8AFFu);
        WriteButton(p + "btn_small", kSendW, kSendH, 0x3A8A5AFFu);
        WritePicture(p + "input_chat", 600, 60, 0x101010FFu);
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
        Player::me->id = kMe;
        Player::me->name = u"Mây";
    }
    void TearDown() override {
        Player::me.reset();
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }

    static std::shared_ptr<Player> Someone(int id, const std::u16string& name) {
        auto player = std::make_shared<Player>();
        player->id = id;
        player->name = name;
        return player;
    }
    std::shared_ptr<CmdMessage> Row(const std::shared_ptr<Player>& sender, const std::u16string& text) {
        return std::make_shared<CmdMessage>(panel.get(), PanelAction::ChatMessageRow, sender, text);
    }
    static int Hw() { return MyFont::text_white->GetHeight(); }
    static int Hg() { return MyFont::text_green->GetHeight(); }
    static int Width(const std::u16string& text) { return MyFont::text_white->GetWidth(text); }
    void PaintPanel() {
        backend.ClearRecord();
        MyGraphics g;
        try {
            panel->Paint(g);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the paint failed: " << e.what();
        }
    }
    std::vector<std::vector<int>> Requests() const {
        std::vector<std::vector<int>> out;
        for (const auto& m : session->PendingSends()) {
            std::vector<int> request{m->id};
            for (int8_t b : m->GetData()) request.push_back(b);
            out.push_back(request);
        }
        return out;
    }
    static std::vector<int> Request(int command, const wire::Builder& payload) {
        std::vector<int> request{command};
        for (int8_t b : payload.Bytes()) request.push_back(b);
        return request;
    }

    std::shared_ptr<Panel> panel;
};

// A bubble is measured once: 380 pixels of text at most, 20 of padding, a name line and the
// avatar's room for another sender, and a name wider than the text widening the bubble.
TEST_F(PanelChatTest, ABubbleIsMeasuredFromItsWrappedLines) {
    const std::u16string longText =
        u"Hôm nay trời đẹp quá, mọi người cùng nhau đi săn rồng ở đảo phía đông nhé, nhớ mang đủ hạt sen "
        u"và bình hồi phục, ai đến muộn thì chờ ở cổng làng";
    const std::u16string noSpaces(60, u'ơ');
    const std::u16string wideName = u"Chiến binh có cái tên rất rất dài";
    struct Case {
        const char* what;
        std::shared_ptr<Player> sender;
        std::u16string text;
    };
    const std::vector<Case> cases = {
        {"own, one line", Player::me, u"ok"},
        {"own, wrapped", Player::me, longText},
        {"another, wrapped", Someone(7, u"Gió"), longText},
        {"another, a word wider than the bubble", Someone(7, u"Gió"), noSpaces},
        {"another, a name wider than the text", Someone(7, wideName), u"ừ"},
        {"a server notice", Someone(0, u"Thông báo Server"), u"Bảo trì"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto row = Row(c.sender, c.text);
        const auto lines = MyFont::text_white->SplitFontArray(c.text, 380);
        EXPECT_EQ(row->subMessage, lines);
        int widest = 0;
        for (const auto& line : lines) {
            widest = std::max(widest, Width(line));
            if (line.find(u' ') != std::u16string::npos) { EXPECT_LE(Width(line), 380); }
        }
        const int L = static_cast<int>(lines.size());
        if (c.sender == Player::me) {
            EXPECT_EQ(row->wScroll, widest + 20);
            EXPECT_EQ(row->w, row->wScroll);
            EXPECT_EQ(row->h, L * (Hw() + 7) + 7);
        } else {
            const int nameW = MyFont::text_green->GetWidth(c.sender->name);
            EXPECT_EQ(row->wScroll, std::max(widest, nameW > widest ? nameW : 0) + 20);
            EXPECT_EQ(row->h, Hg() + L * (Hw() + 7) + 7);
            EXPECT_EQ(row->w, kAvatarW + row->wScroll + 10);
        }
        EXPECT_EQ(row->hScroll, row->h);
        EXPECT_EQ(row->isServer, c.sender->name == u"Thông báo Server");
    }
    EXPECT_GT(Row(Player::me, longText)->subMessage.size(), 2u);
    // An empty or blank text cannot be measured and makes no row.
    EXPECT_THROW(Row(Player::me, u""), std::exception);
    EXPECT_THROW(Row(Player::me, u"   "), std::exception);
}

// Three short rows that fit stand at the bottom, the newest lowest, 20 pixels apart: the own one
// at the right edge with its time to its left, another's at the left with avatar, name and time
// to the right; a server notice shows the notice avatar.
TEST_F(PanelChatTest, RowsThatFitStandAtTheBottomOwnRightOthersLeft) {
    const auto gio = Someone(7, u"Gió");
    const auto server = Someone(0, u"Thông báo Server");
    for (const auto& row : {Row(gio, u"chào"), Row(server, u"bảo trì"), Row(Player::me, u"ok")}) {
        row->createTime.tm_hour = 9, row->createTime.tm_min = 5;
        panel->AddChatGlobal(row);
    }
    panel->SetType(PanelType::ChatGlobal);
    panel->Show();
    ASSERT_EQ(panel->cmyLim, 0);
    PaintPanel();
    const auto& rows = panel->CmdChatGlobals();
    const int bottom = panel->yScroll + panel->hScroll;
    EXPECT_EQ(rows[2]->y, bottom - 7 - rows[2]->h - 7);
    EXPECT_EQ(rows[1]->y, rows[2]->y - 20 - rows[1]->h);
    EXPECT_EQ(rows[0]->y, rows[1]->y - 20 - rows[0]->h);
    // Own: right-aligned 7 pixels from the right edge, no name, time right-aligned at its left.
    EXPECT_EQ(rows[2]->x, panel->xScroll + panel->wScroll - rows[2]->w - 7);
    EXPECT_EQ(rows[2]->xScroll, rows[2]->x);
    EXPECT_TRUE(DrewTextAt(u"ok", rows[2]->x + 10, rows[2]->y + 7));
    EXPECT_TRUE(DrewTextAt(u"09:05", rows[2]->x - 5, rows[2]->y + 5, MyFont::text_mini_white, 1));
    EXPECT_TRUE(TextDraws(u"Mây").empty());
    // Another's: left, the name, the text under it, the time to the right of the bubble.
    EXPECT_EQ(rows[0]->x, panel->xScroll + 7);
    EXPECT_EQ(rows[0]->xScroll, rows[0]->x + kAvatarW + 10);
    EXPECT_TRUE(DrewTextAt(u"Gió", rows[0]->xScroll + 10, rows[0]->y + 7, MyFont::text_green));
    EXPECT_TRUE(DrewTextAt(u"chào", rows[0]->xScroll + 10, rows[0]->y + Hg() + 7));
    EXPECT_TRUE(DrewTextAt(u"09:05", rows[0]->xScroll + rows[0]->wScroll + 5, rows[0]->y + 5, MyFont::text_mini_white));
    // The server notice: left, with the notice avatar at its corner.
    EXPECT_EQ(rows[1]->x, panel->xScroll + 7);
    bool avatar = false;
    for (const auto& d : DrawsOfWidth(kAvatarW))
        avatar |= std::lround(d.dst.x) == rows[1]->x && std::lround(d.dst.y) == rows[1]->y;
    EXPECT_TRUE(avatar);
    // The input and its button sit under the list.
    EXPECT_EQ(panel->cmdChat->y, panel->yScroll + panel->hScroll + 10);
    EXPECT_EQ(panel->cmdChat->x, panel->x + panel->w - kSendW - 35);
    EXPECT_EQ(panel->textChat->name, PlayerText::input_chat_global);
}

// Each list's cap at layout, and the views' texts for nothing to show.
TEST_F(PanelChatTest, EachTabCapsItsListAndSaysWhenThereIsNothing) {
    const auto gio = Someone(7, u"Gió");
    PanelTestPeer::ChatGlobals(*panel).assign(60, Row(gio, u"a"));
    panel->SetType(PanelType::ChatGlobal);
    EXPECT_EQ(panel->CmdChatGlobals().size(), 50u);
    Player::me->clan = std::make_shared<Clan>();
    PanelTestPeer::ChatClans(*panel).assign(103, Row(gio, u"b"));
    for (size_t left : {102u, 101u, 100u, 100u}) {
        panel->SetType(PanelType::ChatClan);
        EXPECT_EQ(panel->CmdChatClans().size(), left);
    }
    PanelTestPeer::ChatServers(*panel).assign(130, Row(Someone(0, u"Thông báo Server"), u"c"));
    panel->SetType(PanelType::ChatServer);
    EXPECT_EQ(panel->CmdChatServers().size(), 100u);
    EXPECT_EQ(panel->hScroll, kFrameH - 70) << "server notices have no input";

    struct Case {
        int type;
        std::function<void()> prepare;
        std::u16string text;
    };
    const std::vector<Case> cases = {
        {15, [] { Player::me->clan = nullptr; }, u"Hiện tại bạn chưa có bang hội"},
        {16, [] { Player::me->team = nullptr; }, u"Hiện tại bạn chưa có tổ đội"},
        {16, [] { Player::me->team = std::make_shared<Team>(); }, u"Hiện không có tin nhắn nào"},
        {14, [this] { PanelTestPeer::ChatGlobals(*panel).clear(); }, u"Hiện không có tin nhắn nào"},
        {24, [this] { PanelTestPeer::ChatServers(*panel).clear(); }, u"Hiện không có thông báo nào"},
        {17, [] {}, u"Hiện không có tin nhắn nào"},
        {17, [this] { panel->cmdChatPlayers = {std::make_shared<CmdPlayerMessage>(panel.get(), PanelAction::ChatPartnerRow, Someone(7, u"Gió"))}; },
         u"Chọn để xem tin nhắn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        c.prepare();
        panel->SetType(c.type);
        PaintPanel();
        EXPECT_TRUE(DrewTextAt(c.text, panel->xScroll + 15, panel->yScroll + 15));
        // The clan and team tabs keep their input and button even without a clan or team.
        if (c.type != 24) { EXPECT_FALSE(TextDraws(u"Chat").empty()); }
    }
}

// Rows that overflow stack from the top; a new row while the view sat at the bottom glides the
// view from the top to the newest one, while a view scrolled up stays: on every tab with a list of
// its own, server notices too.
TEST_F(PanelChatTest, ANewRowGlidesAViewAtTheBottomAndLeavesAScrolledOneAlone) {
    const auto gio = Someone(7, u"Gió");
    struct Tab {
        int type;
        std::vector<std::shared_ptr<CmdMessage>>* rows;
        void (Panel::*layout)();
    };
    const Tab tabs[] = {
        {14, &PanelTestPeer::ChatGlobals(*panel), &Panel::SetTabChatGlobal},
        {15, &PanelTestPeer::ChatClans(*panel), &Panel::SetTabChatClan},
        {16, &PanelTestPeer::ChatTeams(*panel), &Panel::SetTabChatTeam},
        {24, &PanelTestPeer::ChatServers(*panel), &Panel::SetTabChatServer},
    };
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.type);
        auto& rows = *tab.rows;
        rows.clear();
        panel->cmy = panel->cmyTo = panel->cmyLim = 0;
        for (int i = 0; i < 12; ++i) rows.push_back(Row(gio, u"dòng"));
        panel->SetType(tab.type);
        panel->Show();
        const int rowStep = rows[0]->h + 20;
        ASSERT_GT(panel->cmyLim, 0);
        EXPECT_EQ(panel->cmyLim, 7 + 12 * rowStep - panel->hScroll - 13);
        EXPECT_EQ(panel->cmy, 0);
        EXPECT_EQ(panel->cmyTo, panel->cmyLim);
        if (tab.type == 15) Player::me->clan = std::make_shared<Clan>();
        if (tab.type == 16) Player::me->team = std::make_shared<Team>();
        PaintPanel();
        EXPECT_EQ(rows[0]->y, panel->yScroll + 7);
        EXPECT_EQ(rows[1]->y, panel->yScroll + 7 + rowStep);

        // At the bottom: the next row moves the target to the new limit and starts from the top.
        panel->cmy = panel->cmyTo;
        const int before = panel->cmyLim;
        rows.push_back(Row(gio, u"mới"));
        (panel.get()->*tab.layout)();
        EXPECT_EQ(panel->cmyLim, before + rowStep);
        EXPECT_EQ(panel->cmy, 0);
        EXPECT_EQ(panel->cmyTo, panel->cmyLim);
        // Scrolled up: nothing moves.
        panel->cmy = panel->cmyTo = 30;
        rows.push_back(Row(gio, u"nữa"));
        (panel.get()->*tab.layout)();
        EXPECT_EQ(panel->cmy, 30);
        EXPECT_EQ(panel->cmyTo, 30);
        Player::me->clan = nullptr;
        Player::me->team = nullptr;
    }
}

// Opening a conversation adds the partner at the end of the strip and selects it; the strip's
// buttons stand side by side, and its limit follows their count.
TEST_F(PanelChatTest, OpeningAConversationAddsAndSelectsThePartner) {
    for (int i = 0; i < 7; ++i) panel->cmdChatPlayers.push_back(std::make_shared<CmdPlayerMessage>(panel.get(), PanelAction::ChatPartnerRow, Someone(i + 1, u"Bạn")));
    const auto bao = Someone(42, u"Bão");
    panel->OpenChat(bao);
    ASSERT_EQ(panel->cmdChatPlayers.size(), 8u);
    EXPECT_EQ(panel->cmdChatPlayers.back()->player, bao);
    EXPECT_EQ(panel->indexSelect, 7);
    EXPECT_TRUE(panel->isShow);
    EXPECT_EQ(panel->type, PanelType::ChatPlayer);
    EXPECT_EQ(panel->textChat->name, u"Nhập để chat Bão");
    EXPECT_EQ(panel->hScrollInfo, kStripH);
    EXPECT_EQ(panel->yScroll, panel->yScrollInfo + kStripH + 10);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(panel->cmdChatPlayers[i]->x, panel->xScrollInfo + i * (kStripW + 10));
        EXPECT_EQ(std::get<int>(panel->cmdChatPlayers[i]->_object), i);
    }
    EXPECT_EQ(panel->cmxInfoLim, std::max(0, 8 * kStripW + 80 - panel->wScrollInfo - 10));
    // Opening it again finds the same partner.
    panel->OpenChat(Someone(42, u"Bão"));
    EXPECT_EQ(panel->cmdChatPlayers.size(), 8u);
    EXPECT_EQ(panel->indexSelect, 7);
}

// With the strip full, opening a new conversation drops the first partner as the type is set:
// the selection is taken afterwards, so it names the new partner.
TEST_F(PanelChatTest, OpeningAConversationOnAFullStripSelectsTheNewPartner) {
    for (int i = 0; i < 20; ++i) panel->cmdChatPlayers.push_back(std::make_shared<CmdPlayerMessage>(panel.get(), PanelAction::ChatPartnerRow, Someone(i + 1, u"Bạn")));
    const auto bao = Someone(42, u"Bão");
    panel->OpenChat(bao);
    ASSERT_EQ(panel->cmdChatPlayers.size(), 20u);
    ASSERT_GE(panel->indexSelect, 0);
    EXPECT_EQ(panel->cmdChatPlayers[panel->indexSelect]->player, bao);
    EXPECT_EQ(panel->textChat->name, u"Nhập để chat Bão");
}

// 21 partners with the fifth selected: the layout drops the first and the fifth stays shown.
TEST_F(PanelChatTest, TheSelectionFollowsItsPartnerPastTheCap) {
    for (int i = 0; i < 20; ++i) panel->cmdChatPlayers.push_back(std::make_shared<CmdPlayerMessage>(panel.get(), PanelAction::ChatPartnerRow, Someone(i + 1, u"Bạn")));
    panel->SetType(PanelType::ChatPlayer);
    panel->cmdChatPlayers.push_back(std::make_shared<CmdPlayerMessage>(panel.get(), PanelAction::ChatPartnerRow, Someone(21, u"Bạn")));
    const auto fifth = panel->cmdChatPlayers[4];
    panel->indexSelect = 4;
    panel->SetTabChatPlayer();
    ASSERT_EQ(panel->cmdChatPlayers.size(), 20u);
    EXPECT_EQ(panel->indexSelect, 3);
    EXPECT_EQ(panel->cmdChatPlayers[3], fifth);
    // The selected one dropped: nothing selected.
    panel->cmdChatPlayers.insert(panel->cmdChatPlayers.begin(), std::make_shared<CmdPlayerMessage>(panel.get(), PanelAction::ChatPartnerRow, Someone(90, u"X")));
    panel->indexSelect = 0;
    panel->SetTabChatPlayer();
    EXPECT_EQ(panel->indexSelect, -1);
}

// A partner's unread mark blinks on its button and on the private tab by the game tick, 15 lit
// and 15 dark, until its conversation is shown.
TEST_F(PanelChatTest, AnUnreadPartnerBlinksUntilShown) {
    panel->AddChat(Someone(7, u"Gió"), u"có ở đó không?");
    panel->AddChat(Someone(8, u"Mưa"), u"alo");
    panel->SetType(PanelType::ChatPlayer);
    panel->Show();
    EXPECT_TRUE(panel->IsNewMessage());
    const auto partner = panel->cmdChatPlayers[0];
    const int cx = partner->x + kStripW / 2 - kLightW / 2, cy = partner->y + kStripH / 2 - kLightW / 2;
    const auto lit = [&] {
        for (const auto& d : DrawsOfWidth(kLightW))
            if (std::lround(d.dst.x) == cx && std::lround(d.dst.y) == cy) return true;
        return false;
    };
    for (int tick : {0, 14, 15, 29, 30, 44}) {
        SCOPED_TRACE(tick);
        GameCanvas::gameTick = tick;
        PaintPanel();
        EXPECT_EQ(lit(), tick % 30 <= 14);
        // The private tab (fourth) blinks with it.
        const auto& tab = *panel->tabs[3];
        bool tabLit = false;
        for (const auto& d : DrawsOfWidth(kLightW))
            tabLit |= std::lround(d.dst.x) == tab.x + tab.w / 2 - kLightW / 2;
        EXPECT_EQ(tabLit, tick % 30 <= 14);
    }
    // Shown, the first partner is read: its mark goes, the other still blinks.
    panel->SelectPartner(0);
    GameCanvas::gameTick = 0;
    PaintPanel();
    EXPECT_FALSE(partner->isNew);
    PaintPanel();
    EXPECT_FALSE(lit());
    EXPECT_TRUE(panel->cmdChatPlayers[1]->isNew);
    // The partner's name on its button, centred, in the blue mini font while idle.
    EXPECT_TRUE(DrewTextAt(u"Gió", partner->x + kStripW / 2, partner->y + (kStripH - MyFont::text_mini_blue->GetHeight()) / 2,
                           MyFont::text_mini_blue, 2));
}

// A conversation keeps its newest 100 messages, both directions.
TEST_F(PanelChatTest, AConversationKeepsItsNewestHundredMessages) {
    const auto gio = Someone(7, u"Gió");
    for (int i = 0; i < 130; ++i) panel->AddChat(gio, u"tin " + Utf8::Decode(std::to_string(i)));
    ASSERT_EQ(panel->cmdChatPlayers.size(), 1u);
    const auto& messages = panel->cmdChatPlayers[0]->messages;
    ASSERT_EQ(messages.size(), 100u);
    EXPECT_EQ(messages.front()->message, u"tin 30");
    EXPECT_EQ(messages.back()->message, u"tin 129");
    // Own messages on the private tab stand at the right by the sender alone.
    panel->indexSelect = 0;
    panel->SetType(PanelType::ChatPlayer);
    panel->indexSelect = 0;
    panel->textChat->SetText(u"đây");
    panel->SendChat();
    EXPECT_EQ(messages.size(), 100u);
    EXPECT_EQ(messages.back()->player, Player::me);
    PaintPanel();
    EXPECT_EQ(messages.back()->x, panel->xScroll + panel->wScroll - messages.back()->w - 7);
}

// The send button on each channel: the request's bytes, or the refusal's notice; a text sent, or
// refused for want of diamonds, leaves the field empty. A partner named so that the hint reads
// like the world chat's still gets a private message, and no diamonds go.
TEST_F(PanelChatTest, EachChannelSendsItsRequestOrSaysWhyNot) {
    const auto gio = Someone(7, u"Gió");
    const auto collide = Someone(9, u"thế giới (2 kim cương)");
    struct Case {
        const char* what;
        std::function<void()> open;
        std::u16string text;
        std::vector<std::vector<int>> sent;
        std::u16string notice;
        bool refusalClears = false;  // a refused text still leaves the field
    };
    const auto openPrivate = [this](const std::shared_ptr<Player>& who) {
        return [this, who] { panel->OpenChat(who); };
    };
    const std::vector<Case> cases = {
        {"world", [this] { Player::me->diamond = 2, panel->SetType(PanelType::ChatGlobal); }, u"bán ngọc",
         {Request(-111, wire::Builder().u(u"bán ngọc"))}, u""},
        {"world, one diamond", [this] { Player::me->diamond = 1, panel->SetType(PanelType::ChatGlobal); }, u"bán ngọc", {},
         u"Cần ít nhất 2 kim cương để chat thế giới", true},
        {"clan", [this] { Player::me->clan = std::make_shared<Clan>(), panel->SetType(PanelType::ChatClan); }, u"họp",
         {Request(-63, wire::Builder().u(u"họp"))}, u""},
        {"clan, none", [this] { Player::me->clan = nullptr, panel->SetType(PanelType::ChatClan); }, u"họp", {},
         u"Hiện tại bạn chưa có bang hội"},
        {"team", [this] { Player::me->team = std::make_shared<Team>(), panel->SetType(PanelType::ChatTeam); }, u"đi",
         {Request(-62, wire::Builder().u(u"đi"))}, u""},
        {"team, none", [this] { Player::me->team = nullptr, panel->SetType(PanelType::ChatTeam); }, u"đi", {},
         u"Hiện tại bạn chưa có tổ đội"},
        {"private", openPrivate(gio), u"chào Gió", {Request(-61, wire::Builder().i(7).u(u"chào Gió"))}, u""},
        {"private, blank", openPrivate(gio), u"   ", {}, u""},
        {"private, no partner", [this] { panel->SetType(PanelType::ChatPlayer); }, u"chào", {}, u""},
        {"private to a name that reads like a channel", openPrivate(collide), u"bí mật",
         {Request(-61, wire::Builder().i(9).u(u"bí mật"))}, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->Close();
        InfoMe::ResetForTests();
        Player::me->diamond = 5;
        c.open();
        panel->textChat->SetText(c.text);
        panel->Perform(PanelAction::SendChat, {});
        EXPECT_EQ(Requests(), c.sent);
        if (c.notice.empty()) {
            EXPECT_TRUE(InfoMe::infoWait.empty());
        } else {
            ASSERT_EQ(InfoMe::infoWait.size(), 1u);
            EXPECT_EQ(InfoMe::infoWait[0]->info, c.notice);
        }
        // A refused clan or team text stays for the player to send once it can go.
        EXPECT_EQ(panel->textChat->GetText(), c.notice.empty() || c.refusalClears ? u"" : c.text);
        panel->textChat->ClearAllText();
    }
    // The colliding partner's hint is the world chat's, and the text went to it privately.
    EXPECT_EQ(panel->textChat->name, PlayerText::input_chat_global);
    EXPECT_EQ(panel->cmdChatPlayers.back()->messages.back()->message, u"bí mật");
    // An empty field sends nothing and shows nothing.
    session->Close();
    panel->SetType(PanelType::ChatGlobal);
    panel->Perform(PanelAction::SendChat, {});
    EXPECT_TRUE(Requests().empty());
}

}  // namespace
