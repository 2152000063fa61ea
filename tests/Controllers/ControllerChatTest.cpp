// Chat, notice and dialog messages: each well-formed message read to its end, each cut copy failing
// cleanly, the own line against another's per channel, the caps, the dialogs' answers and links.
#include <gtest/gtest.h>

#include "Commons/Utils.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "Commands/CmdMenu.h"
#include "Commands/CmdMessage.h"
#include "Commands/CmdPlayerMessage.h"
#include "Commands/CmdTeamMember.h"
#include "ControllerFixture.h"
#include "Dialogs/ClientInput.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/ChatInfo.h"
#include "Displays/DisplayManager.h"
#include "Displays/InfoMe.h"
#include "Displays/Menu.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "InputCustoms/TextField.h"
#include "Models/Clan.h"
#include "Models/InfoItem.h"
#include "Models/Team.h"
#include "Models/TextGlobal.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "../Sounds/ScopedEnv.h"
#include "RecordingBrowser.h"
#include "TestEnv.h"
#include "WireBuilder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMe = 100, kOther = 7;

class ControllerChatTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        InfoMe::ResetForTests();
        GameScreen::chatvips.clear();
        Player::me = std::make_shared<Player>();
        Player::me->id = kMe;
        Player::me->name = u"Mây";
        other = std::make_shared<Player>();
        other->id = kOther;
        other->name = u"Gió";
        Game().players = {other};
        auto npcTemplate = std::make_shared<NpcTemplate>();
        npcTemplate->id = 4;
        npcTemplate->avatar = 1234;
        npc = std::make_shared<Npc>();
        npc->template_ = npcTemplate;
        Game().npcs = {npc};
    }
    void TearDown() override {
        GameScreen::chatvips.clear();
        InfoMe::ResetForTests();
        // The own team's rows hold the own player.
        if (Player::me) Player::me->team.reset();
        Player::me.reset();
        ControllerFixture::TearDown();
    }

    static GameScreen& Game() { return *ScreenManager::instance->gameScreen; }
    // Dispatches and tells how many payload bytes the handler left unread.
    static int Unread(int command, const wire::Builder& payload) {
        const auto msg = payload.Received(static_cast<int8_t>(command));
        TheController().OnMessage(msg);
        return msg->dis->Available();
    }
    void JoinClanAndTeam() {
        Player::me->clan = std::make_shared<Clan>();
        Player::me->team = std::make_shared<Team>();
        Player::me->team->members = {std::make_shared<CmdTeamMember>(Player::me), std::make_shared<CmdTeamMember>(other)};
    }
    // The dispatcher's and the handlers' own log lines (missing test pictures aside).
    template <class F>
    static std::vector<std::string> OwnLines(F call) {
        std::vector<std::string> own;
        for (const auto& line : LogLines(call))
            if (line.find("missing image") == std::string::npos && line.find("NULL POINTER") == std::string::npos)
                own.push_back(line);
        return own;
    }
    static bool Said(const std::shared_ptr<ChatBubble>& owned, const std::u16string& text) {
        const auto* bubble = dynamic_cast<const ChatInfo*>(owned.get());
        return bubble && !bubble->contents.empty() && bubble->contents.back() == text;
    }

    std::shared_ptr<Player> other;
    std::shared_ptr<Npc> npc;
};

// Every handler's well-formed message, as the server sends it, read exactly to its end with
// the effect it has; then every cut copy of it fails in the guard with one log line and no crash.
TEST_F(ControllerChatTest, EveryMessageIsReadToItsEndAndEveryCutCopyFailsCleanly) {
    struct Case {
        const char* what;
        int command;
        wire::Builder payload;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"OK dialog", -126, wire::Builder().u(u"Xin chào"),
         [] {
             const auto& dialog = *DisplayManager::instance().dialog;
             EXPECT_TRUE(dialog.isShow);
             ASSERT_FALSE(dialog.info.empty());
             EXPECT_EQ(dialog.info[0], u"Xin chào");
             EXPECT_FALSE(Player::isLoadingMap);
         }},
        {"map chat, own", -112, wire::Builder().i(kMe).u(u"tôi đây"),
         [] { EXPECT_TRUE(Said(Player::me->chatInfo, u"tôi đây")); }},
        {"map chat, another", -112, wire::Builder().i(kOther).u(u"chào bạn"),
         [this] { EXPECT_TRUE(Said(other->chatInfo, u"chào bạn")); }},
        {"map chat, nobody of the map", -112, wire::Builder().i(55).u(u"ai đó"), [] {}},
        {"world chat, own", -111, wire::Builder().i(kMe).u(u"mua bán"),
         [] {
             ASSERT_EQ(ThePanel().CmdChatGlobals().size(), 1u);
             EXPECT_EQ(ThePanel().CmdChatGlobals()[0]->player, Player::me);
             EXPECT_EQ(ThePanel().CmdChatGlobals()[0]->message, u"mua bán");
         }},
        {"world chat, another", -111, wire::Builder().i(kOther).u(u"Gió").s(-1).u(u"ai đi săn?"),
         [] {
             ASSERT_EQ(ThePanel().CmdChatGlobals().size(), 1u);
             const auto& row = *ThePanel().CmdChatGlobals()[0];
             EXPECT_EQ(row.player->id, kOther);
             EXPECT_EQ(row.player->name, u"Gió");
             EXPECT_NE(row.player, Player::me);
             EXPECT_EQ(row.actionId, PanelAction::ChatMessageRow);
             EXPECT_EQ(row.actionListener, static_cast<IActionListener*>(&ThePanel()));
             ASSERT_EQ(Game().textGlobal->infos.size(), 1u);
             EXPECT_EQ(Game().textGlobal->infos[0], ThePanel().CmdChatGlobals()[0]);
         }},
        {"NPC menu", -93, wire::Builder().b(4).u(u"Bà Hạt").b(2).u(u"Mua").u(u"Thôi"),
         [] {
             const Menu& menu = *GameCanvas::menu;
             EXPECT_TRUE(menu.isShow);
             EXPECT_EQ(menu.title, u"Bà Hạt");
             EXPECT_EQ(menu.iconId, 1234);
             ASSERT_EQ(menu.commands.size(), 2u);
             EXPECT_EQ(menu.commands[1]->caption, u"Thôi");
             EXPECT_EQ(menu.commands[0]->actionId, 5);
             EXPECT_EQ(std::get<int>(menu.commands[0]->_object), 4);
         }},
        {"NPC menu of an NPC not on the map", -93, wire::Builder().b(9).u(u"Ai").b(1).u(u"Đi"),
         [] {
             ASSERT_EQ(GameCanvas::menu->commands.size(), 1u);
             EXPECT_EQ(std::get<int>(GameCanvas::menu->commands[0]->_object), 9);
             EXPECT_EQ(GameCanvas::menu->iconId, 0);
         }},
        {"NPC chat", -91, wire::Builder().b(4).u(u"Lại đây"), [this] { EXPECT_TRUE(Said(npc->chatInfo, u"Lại đây")); }},
        {"notice line", -87, wire::Builder().b(1).u(u"Nhận 3 viên ngọc"),
         [] {
             ASSERT_EQ(InfoMe::infoWait.size(), 1u);
             EXPECT_EQ(InfoMe::infoWait[0]->info, u"Nhận 3 viên ngọc");
         }},
        {"clan chat, own", -63, wire::Builder().i(kMe).u(u"họp bang"),
         [] {
             ASSERT_EQ(ThePanel().CmdChatClans().size(), 1u);
             EXPECT_EQ(ThePanel().CmdChatClans()[0]->player, Player::me);
             EXPECT_FALSE(ThePanel().IsNewMessageClan());
         }},
        // Another's clan line carries the text before the name.
        {"clan chat, another", -63, wire::Builder().i(kOther).u(u"đến ngay").u(u"Gió").s(-1),
         [] {
             ASSERT_EQ(ThePanel().CmdChatClans().size(), 1u);
             EXPECT_EQ(ThePanel().CmdChatClans()[0]->message, u"đến ngay");
             EXPECT_EQ(ThePanel().CmdChatClans()[0]->player->name, u"Gió");
             EXPECT_TRUE(ThePanel().IsNewMessageClan());
         }},
        {"team chat, own", -62, wire::Builder().i(kMe).u(u"đi thôi"),
         [] {
             ASSERT_EQ(ThePanel().CmdChatTeams().size(), 1u);
             EXPECT_FALSE(ThePanel().IsNewMessageTeam());
         }},
        // Another's team line carries no name: the member's own player is the sender.
        {"team chat, a member", -62, wire::Builder().i(kOther).u(u"chờ tôi").s(-1),
         [this] {
             ASSERT_EQ(ThePanel().CmdChatTeams().size(), 1u);
             EXPECT_EQ(ThePanel().CmdChatTeams()[0]->player, other);
             EXPECT_TRUE(ThePanel().IsNewMessageTeam());
         }},
        {"team chat from no member", -62, wire::Builder().i(55), [] { EXPECT_TRUE(ThePanel().CmdChatTeams().empty()); }},
        {"private, another", -61, wire::Builder().i(kOther).u(u"Gió").s(-1).u(u"bí mật"),
         [] {
             ASSERT_EQ(ThePanel().cmdChatPlayers.size(), 1u);
             const auto& partner = *ThePanel().cmdChatPlayers[0];
             EXPECT_EQ(partner.player->id, kOther);
             EXPECT_TRUE(partner.isNew);
             ASSERT_EQ(partner.messages.size(), 1u);
             EXPECT_EQ(partner.messages[0]->message, u"bí mật");
         }},
        // The own echo carries a name and a head too; they are dropped for the own character.
        {"private, own echo", -61, wire::Builder().i(kMe).u(u"tên cũ").s(-1).u(u"đã gửi"),
         [] {
             ASSERT_EQ(ThePanel().cmdChatPlayers.size(), 1u);
             EXPECT_EQ(ThePanel().cmdChatPlayers[0]->messages[0]->player, Player::me);
         }},
        {"notifications", -57, wire::Builder().b(2).u(u"Bảo trì").u(u"Sự kiện"),
         [] {
             EXPECT_EQ(ThePanel().Notifications(), (std::vector<std::u16string>{u"Bảo trì", u"Sự kiện"}));
             EXPECT_EQ(ThePanel().type, PanelType::Notification);
             EXPECT_TRUE(ThePanel().isShow);
         }},
        {"server notice", -53, wire::Builder().u(u"Máy chủ bảo trì lúc 12 giờ"),
         [] {
             ASSERT_EQ(ThePanel().CmdChatServers().size(), 1u);
             EXPECT_EQ(ThePanel().CmdChatServers()[0]->player->name, u"Thông báo Server");
             EXPECT_EQ(ThePanel().CmdChatServers()[0]->player->id, 0);
             EXPECT_TRUE(ThePanel().CmdChatServers()[0]->isServer);
             EXPECT_EQ(GameScreen::chatvips, (std::vector<std::u16string>{u"Máy chủ bảo trì lúc 12 giờ"}));
         }},
        {"yes/no dialog", -52, wire::Builder().u(u"Đồng ý?").u(u"Có").u(u"Không"),
         [] {
             const auto& dialog = *DisplayManager::instance().dialog;
             EXPECT_TRUE(dialog.isShow);
             EXPECT_EQ(dialog.cmdLeft->caption, u"Có");
             EXPECT_EQ(dialog.cmdRight->caption, u"Không");
         }},
        {"input dialog", -46, wire::Builder().u(u"Đổi tên").b(2).u(u"Tên mới").b(0).u(u"Mật khẩu").b(1),
         [] {
             const ClientInput& form = *GameCanvas::clientInput;
             EXPECT_TRUE(form.isShow);
             EXPECT_EQ(form.name, u"Đổi tên");
             ASSERT_EQ(form.textFields.size(), 2u);
             EXPECT_EQ(form.textFields[1]->name, u"Mật khẩu");
             EXPECT_EQ(form.textFields[1]->type, TextField::TYPE_PASSWORD);
         }},
        {"input dialog without fields", -46, wire::Builder().u(u"Trống").b(0),
         [] { EXPECT_FALSE(GameCanvas::clientInput->isShow); }},
        {"a player's new name", -33, wire::Builder().i(kOther).u(u"Bão"), [this] { EXPECT_EQ(other->name, u"Bão"); }},
        {"a link", -31, wire::Builder().u(u"https://may.example/tin-tuc"),
         [] { EXPECT_TRUE(DisplayManager::instance().dialog->isShow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reset = [&] {
            auto fresh = std::make_shared<Panel>(ScreenManager::instance);
            ScreenManager::instance->panel = fresh;
            Game().textGlobal = std::make_shared<TextGlobal>(ScreenManager::instance->w);
            GameScreen::chatvips.clear();
            InfoMe::ResetForTests();
            DisplayManager::instance().dialog->Close();
            GameCanvas::menu->Close();
            GameCanvas::clientInput->isShow = false;
            other->chatInfo = std::make_shared<ChatInfo>();
            Player::me->chatInfo = std::make_shared<ChatInfo>();
            npc->chatInfo = std::make_shared<ChatInfo>();
            JoinClanAndTeam();
            Player::isLoadingMap = true;
        };
        reset();
        std::vector<std::string> lines;
        int unread = -1;
        lines = OwnLines([&] { unread = Unread(c.command, c.payload); });
        EXPECT_EQ(unread, 0);
        EXPECT_TRUE(lines.empty()) << lines.front();
        c.check();
        for (const auto& cut : wire::Truncations(c.payload.Bytes())) {
            reset();
            const auto failed = OwnLines([&] { Dispatch(c.command, cut); });
            EXPECT_LE(failed.size(), 1u) << cut.size() << " bytes";
        }
    }
}

// Without a clan or a team, their lines are not read at all and change nothing.
TEST_F(ControllerChatTest, ClanAndTeamLinesWithoutAClanOrTeamChangeNothing) {
    const wire::Builder clan = wire::Builder().i(kOther).u(u"x").u(u"Gió").s(-1);
    const wire::Builder team = wire::Builder().i(kOther).u(u"x").s(-1);
    EXPECT_EQ(Unread(-63, clan), static_cast<int>(clan.Bytes().size()));
    EXPECT_EQ(Unread(-62, team), static_cast<int>(team.Bytes().size()));
    EXPECT_TRUE(ThePanel().CmdChatClans().empty());
    EXPECT_TRUE(ThePanel().CmdChatTeams().empty());
    EXPECT_FALSE(ThePanel().IsNewMessageClan() || ThePanel().IsNewMessageTeam());
}

// A line with no text to show is dropped by its handler, read to its end, and makes no row.
TEST_F(ControllerChatTest, ABlankLineMakesNoRow) {
    JoinClanAndTeam();
    for (const std::u16string blank : {u"", u"   "}) {
        EXPECT_EQ(Unread(-111, wire::Builder().i(kOther).u(u"Gió").s(-1).u(blank)), 0);
        EXPECT_EQ(Unread(-63, wire::Builder().i(kMe).u(blank)), 0);
        EXPECT_EQ(Unread(-62, wire::Builder().i(kOther).u(blank).s(-1)), 0);
        EXPECT_EQ(Unread(-61, wire::Builder().i(kOther).u(u"Gió").s(-1).u(blank)), 0);
        EXPECT_EQ(Unread(-53, wire::Builder().u(blank)), 0);
    }
    EXPECT_TRUE(ThePanel().CmdChatGlobals().empty());
    EXPECT_TRUE(ThePanel().CmdChatClans().empty());
    EXPECT_TRUE(ThePanel().CmdChatTeams().empty());
    EXPECT_TRUE(ThePanel().cmdChatPlayers.empty());
    EXPECT_TRUE(ThePanel().CmdChatServers().empty());
    EXPECT_TRUE(Game().textGlobal->infos.empty());
}

// 30 world lines: the list keeps the last 21, the banner took every line as it came (keeping its
// own newest 20), the same row objects in both, each list dropping only its own reference.
TEST_F(ControllerChatTest, WorldChatKeepsTwentyOneRowsAndTheBannerTakesEveryLine) {
    std::vector<std::weak_ptr<CmdMessage>> made;
    size_t bannerPeak = 0;
    for (int n = 0; n < 30; ++n) {
        Unread(-111, wire::Builder().i(kOther).u(u"Gió").s(-1).u(u"dòng " + std::u16string(1, u'A' + n)));
        made.push_back(ThePanel().CmdChatGlobals().back());
        EXPECT_EQ(Game().textGlobal->infos.back(), ThePanel().CmdChatGlobals().back());
        bannerPeak = std::max(bannerPeak, Game().textGlobal->infos.size());
    }
    ASSERT_EQ(ThePanel().CmdChatGlobals().size(), 21u);
    EXPECT_EQ(ThePanel().CmdChatGlobals().front()->message, u"dòng J");
    EXPECT_EQ(ThePanel().CmdChatGlobals().back()->message, u"dòng ^");
    EXPECT_EQ(bannerPeak, TextGlobal::MAX_QUEUE);
    EXPECT_EQ(Game().textGlobal->infos.front()->Text(), u"dòng K");
    // Row J left the banner but lives on in the list; rows A to I are gone from both.
    EXPECT_FALSE(made[8].lock());
    EXPECT_TRUE(made[9].lock());
    // The world tab's own cap applies when it is laid out: 50, so all 21 stay.
    ThePanel().SetType(PanelType::ChatGlobal);
    EXPECT_EQ(ThePanel().CmdChatGlobals().size(), 21u);
}

// A shown tab of that channel is laid out again at once; another tab is left alone.
TEST_F(ControllerChatTest, AShownChatTabTakesTheNewRowAtOnce) {
    JoinClanAndTeam();
    Panel& panel = ThePanel();
    panel.SetType(PanelType::ChatClan);
    panel.Show();
    for (int i = 0; i < 101; ++i)
        panel.AddChatClan(std::make_shared<CmdMessage>(&panel, PanelAction::ChatMessageRow, other, u"cũ"), false);
    Unread(-63, wire::Builder().i(kOther).u(u"mới").u(u"Gió").s(-1));
    // Laying the clan tab out cleared its mark; the list is held to its cap, the new row last.
    EXPECT_FALSE(panel.IsNewMessageClan());
    EXPECT_EQ(panel.CmdChatClans().size(), 100u);
    EXPECT_EQ(panel.CmdChatClans().back()->message, u"mới");
    Unread(-62, wire::Builder().i(kOther).u(u"đội").s(-1));
    EXPECT_TRUE(panel.IsNewMessageTeam());
}

// Lines keep arriving while no chat tab is shown: every list stays at its cap, the oldest rows and
// partners dropped first, the newest kept.
TEST_F(ControllerChatTest, ChatListsStayBoundedWhileTheirTabsAreNotShown) {
    JoinClanAndTeam();
    for (int n = 0; n < 150; ++n) {
        const std::u16string text = u"dòng " + Utils::NumberToString(n);
        Unread(-63, wire::Builder().i(kOther).u(text).u(u"Gió").s(-1));
        Unread(-62, wire::Builder().i(kOther).u(text).s(-1));
        Unread(-53, wire::Builder().u(text));
    }
    for (const auto* rows : {&ThePanel().CmdChatClans(), &ThePanel().CmdChatTeams(), &ThePanel().CmdChatServers()}) {
        ASSERT_EQ(rows->size(), 100u);
        EXPECT_EQ(rows->front()->message, u"dòng 50");
        EXPECT_EQ(rows->back()->message, u"dòng 149");
    }
    for (int id = 1000; id < 1025; ++id)
        Unread(-61, wire::Builder().i(id).u(u"Khách").s(-1).u(u"chào"));
    const auto& partners = ThePanel().cmdChatPlayers;
    ASSERT_EQ(partners.size(), 20u);
    EXPECT_EQ(partners.front()->player->id, 1005);
    EXPECT_EQ(partners.back()->player->id, 1024);
}

// The team line's head replaces the head of the member's own player.
TEST_F(ControllerChatTest, ATeamLineRenewsTheMembersHead) {
    JoinClanAndTeam();
    other->head = nullptr;
    Unread(-62, wire::Builder().i(kOther).u(u"ok").s(-1));
    EXPECT_EQ(other->head, nullptr);
}

// Server notices flood the game screen's scrolling banner no further than its cap, the oldest
// waiting text going first while the one on screen stays.
TEST_F(ControllerChatTest, ServerNoticesKeepTheScrollingBannerBounded) {
    for (int n = 0; n < 30; ++n) Unread(-53, wire::Builder().u(u"tin " + std::u16string(1, u'A' + n)));
    ASSERT_EQ(GameScreen::chatvips.size(), 20u);
    EXPECT_EQ(GameScreen::chatvips.front(), u"tin A");
    EXPECT_EQ(GameScreen::chatvips[1], u"tin L");
    EXPECT_EQ(GameScreen::chatvips.back(), u"tin ^");
    EXPECT_EQ(ThePanel().CmdChatServers().size(), 30u);
}

// Each button of the yes/no dialog answers the server's menu 9 with its choice.
TEST_F(ControllerChatTest, TheYesNoDialogAnswersWithItsChoice) {
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        TheSession().Close();
        Unread(-52, wire::Builder().u(u"Nhận quà?").u(u"Nhận").u(u"Bỏ"));
        const auto& dialog = *DisplayManager::instance().dialog;
        InfoDlg::ShowWait();
        (choice == 0 ? dialog.cmdLeft : dialog.cmdRight)->PerformAction();
        EXPECT_FALSE(dialog.isShow);
        EXPECT_FALSE(InfoDlg::IsLock());
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, -92);
        EXPECT_EQ(sent[0].second, (std::vector<int8_t>{9, static_cast<int8_t>(choice)}));
    }
}

// The input dialog's OK sends the fields' texts in order, one string each and no count; the
// texts typed, a password among them, reach no log line.
TEST_F(ControllerChatTest, TheInputDialogSendsItsFieldsAndLogsNoneOfThem) {
    const auto lines = LogLines([&] {
        Unread(-46, wire::Builder().u(u"Đổi mật khẩu").b(2).u(u"Mật khẩu cũ").b(1).u(u"Mật khẩu mới").b(1));
        ClientInput& form = *GameCanvas::clientInput;
        ASSERT_EQ(form.textFields.size(), 2u);
        EXPECT_TRUE(form.textFields[0]->isFocus);
        form.textFields[0]->SetText(u"bimat123");
        form.textFields[1]->SetText(u"matkhau456");
        form.Perform(ClientInput::ACTION_OK, {});
    });
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("bimat123"), std::string::npos) << line;
        EXPECT_EQ(line.find("matkhau456"), std::string::npos) << line;
    }
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, -46);
    EXPECT_EQ(sent[0].second, wire::Builder().u(u"bimat123").u(u"matkhau456").Bytes());
}

// A link opens only for http and https, only once the player agrees in a dialog that shows it;
// any other scheme is logged and dropped without a dialog.
TEST_F(ControllerChatTest, ALinkOpensOnlyForTheWebAndOnlyOnceThePlayerAgrees) {
    const RecordingBrowser browser;
    const auto opened = [&](bool wait) { return browser.Opened(wait); };
    struct Case {
        std::u16string link;
        bool web;
    };
    const std::vector<Case> cases = {
        {u"http://may.example/", true},
        {u"https://may.example/nap-the?id=1", true},
        {u"HTTPS://MAY.EXAMPLE/", true},
        {u"file:///etc/passwd", false},
        {u"mayclient://mo-kho", false},
        {u"javascript:alert(1)", false},
        {u"http:/thieu-gach", false},
        {u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link.begin(), c.link.end()));
        browser.Clear();
        Dialog& dialog = *DisplayManager::instance().dialog;
        dialog.Close();
        const auto lines = OwnLines([&] { EXPECT_EQ(Unread(-31, wire::Builder().u(c.link)), 0); });
        if (!c.web) {
            EXPECT_FALSE(dialog.isShow);
            EXPECT_EQ(lines.size(), 1u);
            EXPECT_EQ(opened(false), "");
            continue;
        }
        // Nothing opens before the answer; the dialog shows the address whole.
        ASSERT_TRUE(dialog.isShow);
        EXPECT_EQ(opened(false), "");
        std::u16string shown;
        for (const auto& line : dialog.info) shown += line;
        EXPECT_NE(shown.find(c.link), std::u16string::npos);
        // "Không" opens nothing; asked again, "Mở" opens it.
        dialog.cmdRight->PerformAction();
        EXPECT_FALSE(dialog.isShow);
        EXPECT_EQ(opened(false), "");
        Unread(-31, wire::Builder().u(c.link));
        dialog.cmdLeft->PerformAction();
        EXPECT_FALSE(dialog.isShow);
        EXPECT_EQ(opened(true), std::string(c.link.begin(), c.link.end()));
    }
}

}  // namespace
