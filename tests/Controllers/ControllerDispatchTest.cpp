// The whole dispatcher: every command of the table sent once, well formed, to a game screen with a
// world in place. Each runs its handler (nothing logged as unknown or failed) and reads its
// payload to the end; no command of the table is left without a row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Commands/CmdTeamMember.h"
#include "ControllerFixture.h"
#include "Controllers/DataTables.h"
#include "Entites/Monster.h"
#include "Entites/Player.h"
#include "Commons/Utf8.h"
#include "Models/Clan.h"
#include "Models/Map.h"
#include "Models/Team.h"
#include "Screens/CreatePlayerScreen.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "TableFixtures.h"
#include "WireBuilder.h"
#include "WorldMessages.h"

namespace {

// The test world's own character, monsters, NPC and ground item, and the players added here.
constexpr int kMe = 1001, kOther = 2002, kArriving = 3003, kMob = 71, kSecondMob = 72, kNpc = 5, kItem = 9001;
constexpr int kPet = 81, kDroppedItem = 9100;

class DispatcherTableTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // Every table, the look frames of a viewed sheet included.
        for (int table = 0; table < DataTables::COUNT; ++table) tablefixtures::Fill(table, 1);
        Player::me = std::make_shared<Player>();
        Dispatch(-109, world::OwnFullInfo(world::TestCharacter()));
        Dispatch(MessageName::MAP_INFO, world::MapInfo(world::TestMap()));
        ASSERT_EQ(ScreenManager::instance->currentScreen, static_cast<MyScreen*>(&Screen()));
        ASSERT_EQ(Player::me->id, kMe);
        ASSERT_EQ(Screen().monsters.size(), 2u);
        ASSERT_EQ(Screen().npcs.size(), 1u);
        ASSERT_EQ(Screen().itemMaps.size(), 1u);
        // Another player of the map, in the own clan's chat and the own team.
        other = std::make_shared<Player>();
        other->id = kOther;
        other->name = u"Gió";
        other->x = 500;
        other->y = world::kTestFloorY;
        other->hp = other->maxHp = 500;
        Screen().players.push_back(other);
        Player::me->clan = std::make_shared<Clan>();
        Player::me->team = std::make_shared<Team>();
        Player::me->team->members = {std::make_shared<CmdTeamMember>(Player::me), std::make_shared<CmdTeamMember>(other)};
    }
    void TearDown() override {
        // The own team's rows hold the own player.
        if (Player::me) Player::me->team.reset();
        Player::disciple.reset();
        Player::pet.reset();
        Controller::isStopReadMessage = false;
        ControllerFixture::TearDown();
    }
    static GameScreen& Screen() { return *ScreenManager::instance->gameScreen; }

    std::shared_ptr<Player> other;
};

struct Row {
    int command;
    std::function<void(wire::Builder&)> build;
};

// In the order sent: entities arrive before the messages about them and leave after them; the
// messages that leave the game screen come last.
std::vector<Row> Rows() {
    using B = wire::Builder;
    return {
        // The living map: entities.
        {MessageName::ADD_MONSTER, [](B& b) { b.b(2).s(1).i(kPet).s(4).b(1).s(300).s(432).l(90).l(60).b(0); }},
        {MessageName::INFO_PLAYER, [](B& b) { b.raw(world::OtherPlayerInfo(kArriving, u"$#Sói", 432, {-1, 1})); }},
        {-54, [](B& b) { b.i(3005).u(u"Bóng").s(-1).s(-1).s(200).s(432).l(50).l(40).b(3).s(-1).s(9).b(1).s(1).l(700); }},
        {-114, [](B& b) { b.i(kOther).s(640).s(432); }},
        {MessageName::SET_POSITION_PLAYER, [](B& b) { b.i(kOther).s(520).s(432); }},
        {-83, [](B& b) { b.i(kOther).s(-1).s(-1).s(-1).s(-1).s(12); }},
        {-60, [](B& b) { b.i(kOther).s(17); }},
        {MessageName::UPDATE_CLAN_PART, [](B& b) { b.i(kMe).s(-1); }},
        {-25, [](B& b) { b.i(kOther).b(1); }},
        {-94, [](B& b) { b.i(kOther).s(1).l(3000); }},
        {MessageName::ADD_NPC, [](B& b) { b.b(kNpc).s(250).s(432); }},
        {MessageName::ADD_ITEM_MAP, [](B& b) { b.i(kDroppedItem).s(0).s(420).s(432).i(kMe); }},
        {-79, [](B& b) { b.i(kDroppedItem).i(5); }},
        {-77, [](B& b) { b.i(kOther).i(kItem); }},
        {-17, [](B& b) { b.i(kPet).s(320).s(432).b(1); }},
        // The living map: combat.
        {-107, [](B& b) { b.i(kOther).b(1).i(kMob).s(36); }},
        {-106, [](B& b) { b.i(kMob).l(30).l(150).boolean(true); }},
        {-104, [](B& b) { b.b(kMob).i(kOther).s(36).l(120).l(60).boolean(false); }},
        {-101, [](B& b) { b.i(kMob).b(0).i(kMe).l(25); }},
        {-99, [](B& b) { b.i(kMob).s(1).l(2000); }},
        {-15, [](B& b) { b.i(kMob).l(1000).l(900); }},
        {-100, [](B& b) { b.i(kMob).l(180).boolean(true); }},
        {-105, [](B& b) { b.i(kMob).b(2).l(700); }},
        {-70, [](B& b) { b.b(kMob).i(kOther).s(36); }},
        {-69, [](B& b) { b.i(kMe).l(40).boolean(true); }},
        {-68, [](B& b) { b.i(kMe).i(kOther).s(36).l(40).boolean(false); }},
        {-95, [](B& b) { b.i(kOther).l(900).l(450); }},
        {-67, [](B& b) { b.i(kOther); }},
        {-66, [](B& b) { b.i(kMe).i(kOther); }},
        {-65, [](B& b) { b.i(kOther).b(2); }},
        {-64, [](B& b) { b.i(kOther).b(4); }},
        {-35, [](B& b) { b.b(0).s(1).i(91).s(30).b(0).s(600).s(432).l(5000).l(5000).b(0); }},
        {-18, [](B& b) { b.s(10).s(400).s(300).s(2).s(-1); }},
        {-98, [](B& b) { b.s(400).s(432); }},
        {-96, [](B& b) { b.i(kMe).s(410).s(400).l(99).l(88); }},
        {-45, [](B& b) { b.i(kOther).s(500).s(432); }},
        {-73, [](B& b) { b.i(kOther); }},
        // Chat, notices and dialogs.
        {MessageName::DIALOG_OK, [](B& b) { b.u(u"Xin chào"); }},
        {-112, [](B& b) { b.i(kOther).u(u"chào bạn"); }},
        {-111, [](B& b) { b.i(kOther).u(u"Gió").s(-1).u(u"ai đi săn?"); }},
        {-93, [](B& b) { b.b(kNpc).u(u"Bà Hạt").b(2).u(u"Mua").u(u"Thôi"); }},
        {MessageName::NPC_CHAT, [](B& b) { b.b(kNpc).u(u"Lại đây"); }},
        {-87, [](B& b) { b.b(1).u(u"Nhận 3 viên ngọc"); }},
        {-63, [](B& b) { b.i(kOther).u(u"đến ngay").u(u"Gió").s(-1); }},
        {-62, [](B& b) { b.i(kOther).u(u"chờ tôi").s(-1); }},
        {-61, [](B& b) { b.i(kOther).u(u"Gió").s(-1).u(u"bí mật"); }},
        {-57, [](B& b) { b.b(2).u(u"Bảo trì").u(u"Sự kiện"); }},
        {-53, [](B& b) { b.u(u"Máy chủ bảo trì lúc 12 giờ"); }},
        {-52, [](B& b) { b.u(u"Đồng ý?").u(u"Có").u(u"Không"); }},
        {-46, [](B& b) { b.u(u"Đổi tên").b(2).u(u"Tên mới").b(0).u(u"Mật khẩu").b(1); }},
        {-33, [](B& b) { b.i(kOther).u(u"Bão"); }},
        {-31, [](B& b) { b.u(u"https://may.example/tin-tuc"); }},
        // The own character, another's sheet, disciple and pet.
        {-109, [](B& b) { b.b(2).l(100).l(50); }},
        {-50,
         [](B& b) {
             b.i(kOther);
             world::SheetFromName(b, u"Gió", 1, {{0, 1, {{0, 40}}}, {-1}, {595, 3}}, u"Rồng Đỏ");
             b.i(1).s(-1);
         }},
        {-26, [](B& b) { b.b(0).boolean(true).i(9).u(u"Đệ tử").b(1); }},
        {-16, [](B& b) { b.b(0).boolean(false); }},
        // Shop, trade and clan.
        {-82, [](B& b) { b.b(0).b(1).u(u"Áo").s(0); }},
        {-55, [](B& b) { b.b(2); }},
        {-44, [](B& b) { b.b(0).i(-1); }},
        {-43, [](B& b) { b.i(999); }},
        {-42, [](B& b) { b.boolean(false); }},
        {-40, [](B& b) { b.i(10); }},
        {-39, [](B& b) { b.l(1000); }},
        // Lists, panel orders and screen flags.
        {-85, [](B& b) { b.b(1).b(0).b(10).b(1).b(0).boolean(false); }},
        {-38, [](B& b) { b.b(1).i(3).u(u"Mây").b(0).u(u"x").boolean(true); }},
        {-34, [](B&) {}},
        {-29, [](B& b) { b.s(1).i(3).u(u"Mây").b(0).boolean(true).u(u"x"); }},
        {-27, [](B& b) { b.b(-1); }},
        {-24, [](B& b) { b.s(1).s(0).i(1).u(u"a").u(u"b").u(u"c"); }},
        {-23, [](B& b) { b.b(0).b(1).u(u"a").u(u"b").b(0); }},
        {-21, [](B& b) { b.boolean(false); }},
        {-20, [](B& b) { b.boolean(false); }},
        {-51, [](B& b) { b.b(1).s(0).i(1); }},
        {-30, [](B& b) { b.b(1); }},
        // The living map: leaving.
        {MessageName::REMOVE_MONSTER, [](B& b) { b.i(kSecondMob); }},
        {MessageName::REMOVE_NPC, [](B& b) { b.b(kNpc); }},
        {MessageName::REMOVE_ITEM_MAP, [](B& b) { b.i(kItem); }},
        {-116, [](B& b) { b.i(kArriving); }},
        // The map again, as after a waypoint: its template is held already.
        {MessageName::MAP_INFO,
         [](B& b) {
             auto again = world::TestMap();
             again.withTemplate = false;
             b.raw(world::MapInfo(again));
         }},
        // Before a login: the data-table versions (those held), an icon, the server's version.
        {MessageName::UPDATE_DATA,
         [](B& b) {
             b.b(-1).b(6);
             for (int table = 0; table < DataTables::COUNT; ++table) b.b(DataTables::StoredVersion(table));
         }},
        {-22, [](B& b) { b.s(301).i(4).b(1).b(2).b(3).b(4); }},
        {MessageName::VERSION_SOURCE, [](B& b) { b.u(Utf8::Decode(ServerManager::VERSION)); }},
        // Last: it leaves for character creation.
        {MessageName::START_CREATE_PLAYER_SCREEN, [](B&) {}},
    };
}

TEST_F(DispatcherTableTest, EveryCommandOfTheTableRunsItsHandlerAndReadsItsPayloadToTheEnd) {
    std::map<int, int> rowsOf;
    for (const Row& row : Rows()) {
        const Controller::Route* route = Controller::FindRoute(row.command);
        ASSERT_NE(route, nullptr) << "a row for " << row.command << ", which the table does not have";
        SCOPED_TRACE(route->name);
        ++rowsOf[row.command];
        wire::Builder b;
        row.build(b);
        const auto message = b.Received(static_cast<int8_t>(row.command));
        const auto lines = LogLines([&] { TheController().OnMessage(message); });
        EXPECT_EQ(message->reader()->Available(), 0) << "read to its end";
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("unknown"), std::string::npos) << line;
            EXPECT_EQ(line.find("failed"), std::string::npos) << line;
        }
    }
    // Of the messages without a payload, this one shows that it ran.
    EXPECT_EQ(ScreenManager::instance->currentScreen,
              static_cast<MyScreen*>(ScreenManager::instance->createPlayerScreen.get()));
    // Every command of the table, once.
    for (const auto& route : Controller::Routes()) EXPECT_EQ(rowsOf[route.command], 1) << route.name;
}

}  // namespace
