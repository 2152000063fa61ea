// The shop, trade and clan family: each message read exactly to its end and applied, every
// truncated copy failing cleanly, a shop page named twice, and a whole trade through the
// messages and the panel.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Commands/CmdClanMember.h"
#include "Commands/CmdMini.h"
#include "Commons/Utils.h"
#include "ControllerFixture.h"
#include "Displays/InfoMe.h"
#include "Engine/Clock.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Items/ItemOptionTemplate.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Models/InfoItem.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "WireBuilder.h"
#include "TableFill.h"

namespace {

// SetUp puts the partner with this id into the screen's player list. Messages about the partner
// use it, while 999 stands for a player who is not on the map.
constexpr int kPartnerId = 77;

// The fixture gives every test the same small world: templates 1 to 3, option 5, Player::me with
// id 1 and one partner in the game screen's list. Payloads are written by hand, so an id outside
// these sets is how a test reaches the failing lookups.
class ControllerShopClanTest : public ControllerFixture {
protected:
    // The base SetUp has to come first, since the lines below already reach into the game screen
    // through Screen().
    void SetUp() override {
        ControllerFixture::SetUp();
        ItemManager::ResetForTests();
        // These are the template ids the payloads below may name. Template 404, used further down,
        // is left out on purpose.
        for (int id : {1, 2, 3}) {
            auto t = std::make_shared<ItemTemplate>();
            t->id = id;
            t->name = u"Vật " + Utils::NumberToString(id);
            fill::ItemTemplate(id, t);
        }
        // ShopItem and the partner's trade offer both write option id 5, so it must be registered
        // before either is read.
        auto option = std::make_shared<ItemOptionTemplate>();
        option->id = 5;
        option->name = u"Sức đánh +#";
        fill::ItemOption(5, option);
        // A new object for each test keeps a clan, bag or focus set by one test out of the next.
        Player::me = std::make_shared<Player>();
        Player::me->id = 1;
        Player::me->name = u"Mây";
        Player::me->xu = 1'000'000;
        partner = std::make_shared<Player>();
        partner->id = kPartnerId;
        partner->name = u"Gió";
        // The list shares the object with the partner member, so a change made by a handler that
        // finds id 77 in the list is visible through partner.
        Screen().players.push_back(partner);
        InfoMe::ResetForTests();
    }
    void TearDown() override {
        ItemManager::ResetForTests();
        ControllerFixture::TearDown();
    }
    static GameScreen& Screen() { return *ScreenManager::instance->gameScreen; }
    // Copies the waiting notices in queue order. The queue keeps growing until
    // InfoMe::ResetForTests, and the tests compare the whole vector, so an extra or leftover
    // notice fails them too.
    static std::vector<std::u16string> Notices() {
        std::vector<std::u16string> out;
        for (const auto& item : InfoMe::infoWait) out.push_back(item->info);
        return out;
    }
    // Picks the trade messages out of what the client sent. The command stays in the pair, so the
    // payload is the second member of each entry.
    static std::vector<std::pair<int, std::vector<int8_t>>> TradeRequests() {
        std::vector<std::pair<int, std::vector<int8_t>>> out;
        for (const auto& s : Sent())
            if (s.first == -55) out.push_back(s);
        return out;
    }
    // Writes one item in the order the handler reads it: id, template id, a zero, price 500,
    // quantity 3, then an option count of 1 with option 5 and param 40. A market item adds the
    // seller's name, the expiry text and status 1. A change to this order must match the handler,
    // or every shop case goes wrong at once.
    static void ShopItem(wire::Builder& b, int id, int templateId, bool market) {
        b.i(id).s(templateId).b(0).i(500).i(3).b(1).s(5).i(40);
        if (market) b.u(u"Gió").u(u"Còn 2 ngày").b(1);
    }
    std::shared_ptr<Player> partner;
};

// A message read to its end and applied; each of its strict prefixes fails without opening or
// breaking anything.
struct WireCase {
    // More than a label: fresh() below reads it to decide whether a case starts with a clan, so
    // renaming a case can change its setup.
    const char* name;
    int command;
    std::function<void(wire::Builder&)> build;
    std::function<void()> check;           // after the whole message
    // Null where a cut copy has no state to compare; the cut is still handled, which shows that it
    // does not crash.
    std::function<void()> checkTruncated;  // after each strict prefix, from a fresh state
};

// Each case is built once, handled whole, then handled again for every cut of the same bytes.
// State is rebuilt before each run, so what a check sees comes from that run alone.
TEST_F(ControllerShopClanTest, EachMessageIsReadToItsEndAndEveryCutCopyFailsCleanly) {
    Panel& panel = ThePanel();
    const std::vector<WireCase> cases = {
        {"SHOP, ordinary", -82,
         [](wire::Builder& b) {
             // Shop type 0 with two pages. The first announces two items and the second none, so
             // an empty page is covered as well.
             b.b(0).b(2).u(u"Áo").s(2);
             ShopItem(b, 101, 1, false);
             ShopItem(b, 102, 2, false);
             b.u(u"Quần").s(0);
         },
         [&] {
             // An ASSERT inside a lambda returns from the lambda only. It protects the indexing
             // below it, but the test goes on with the cut copies.
             ASSERT_EQ(panel.ItemsShop().size(), 2u);
             EXPECT_EQ(panel.ItemsShop()[0].first, u"Áo");
             ASSERT_EQ(panel.ItemsShop()[0].second.size(), 2u);
             // The second item is the one examined, because its fields come out right only if the
             // first was read to its exact length.
             const Item& item = *panel.ItemsShop()[0].second[1];
             EXPECT_EQ(item.id, 102);
             EXPECT_EQ(item.template_->id, 2);
             EXPECT_EQ(item.price, 500);
             EXPECT_EQ(item.quantity, 3);
             ASSERT_EQ(item.options.size(), 1u);
             EXPECT_EQ(item.options[0].param, 40);
             EXPECT_EQ(panel.type, PanelType::Shop);
             EXPECT_TRUE(panel.isShow);
             // Two pages give three tabs. The page without items has its tab as well, at index 1,
             // in the order the pages were sent.
             EXPECT_EQ(panel.tabs.size(), 3u);
             EXPECT_EQ(panel.tabs[1]->name, u"Quần");
         },
         [&] { EXPECT_FALSE(panel.isShow); }},
        {"SHOP, market", -82,
         [](wire::Builder& b) {
             // Shop type 1 is the one whose items carry the seller, expiry and status fields,
             // hence the true passed to ShopItem.
             b.b(1).b(1).u(u"Đang bán").s(1);
             ShopItem(b, 9, 3, true);
         },
         [&] {
             const Item& item = *panel.ItemsShop()[0].second[0];
             EXPECT_EQ(item.sellerName, u"Gió");
             EXPECT_EQ(item.expiryInfo, u"Còn 2 ngày");
             // Status is the last field of the item, so it is right only when both texts before it
             // were read in full.
             EXPECT_EQ(item.status, 1);
             EXPECT_EQ(panel.TypeShop(), 1);
         },
         [&] { EXPECT_FALSE(panel.isShow); }},
        {"SHOP, points", -82,
         [](wire::Builder& b) {
             b.b(2).b(1).u(u"Điểm").s(1);
             ShopItem(b, 9, 3, false);
             // The points balance follows the last page. Types 0 and 1 above end without it, so
             // the handler has to choose by shop type whether to read it.
             b.i(4321);
         },
         [&] {
             EXPECT_EQ(panel.PointShop(), 4321);
             EXPECT_EQ(panel.hScroll, panel.h - 100);
         },
         [&] { EXPECT_FALSE(panel.isShow); }},
        {"CLAN 0, opened", -44,
         [](wire::Builder& b) {
             // After sub-command 0 come id, name, slogan, coin, notification, level, exp,
             // maxMember, maxExp and createTime, then the role for Player::me and the member
             // count. The numbers all differ, so two swapped fields would fail the checks below.
             b.b(0).i(12).u(u"Mây Trắng").u(u"Cùng nhau").l(5000).u(u"Họp").b(3).l(100).s(20).l(900).u(u"01/01")
                 .b(1).b(2);
             // One member: player id 5, role 0, name, a value the checks leave out, power 2000,
             // point 7, pointDay 2, the online flag and the join time.
             b.i(5).b(0).u(u"Gió").b(1).l(2000).i(7).i(2).boolean(true).u(u"02/01");
             b.i(1).b(1).u(u"Mây").b(0).l(10).i(0).i(0).boolean(false).u(u"03/01");
             // The closing flag asks for the clan panel to open. With false the clan is still
             // replaced but the panel stays on its tab, as a later test shows.
             b.boolean(true);
         },
         [&] {
             const auto& clan = Player::me->clan;
             ASSERT_NE(clan, nullptr);
             EXPECT_EQ(clan->id, 12);
             EXPECT_EQ(clan->name, u"Mây Trắng");
             EXPECT_EQ(clan->slogan, u"Cùng nhau");
             EXPECT_EQ(clan->coin, 5000);
             EXPECT_EQ(clan->notification, u"Họp");
             EXPECT_EQ(clan->level, 3);
             EXPECT_EQ(clan->exp, 100);
             EXPECT_EQ(clan->maxMember, 20);
             EXPECT_EQ(clan->maxExp, 900);
             EXPECT_EQ(clan->createTime, u"01/01");
             // This is the role sent ahead of the member list. It belongs to Player::me and
             // decides the buttons counted at the end, unlike the role inside each member.
             EXPECT_EQ(clan->roleId, 1);
             ASSERT_EQ(clan->members.size(), 2u);
             const CmdClanMember& leader = *clan->members[0];
             EXPECT_EQ(leader.playerId, 5);
             EXPECT_EQ(leader.roleId, 0);
             EXPECT_EQ(leader.power, 2000);
             EXPECT_EQ(leader.point, 7);
             EXPECT_EQ(leader.pointDay, 2);
             EXPECT_TRUE(leader.isOnline);
             EXPECT_EQ(leader.joinTime, u"02/01");
             EXPECT_EQ(leader.actionId, PanelAction::ClanMemberRow);
             // std::get throws if the row holds something other than an int, so this checks the
             // stored type as well as the value.
             EXPECT_EQ(std::get<int>(clan->members[1]->_object), 1);
             EXPECT_EQ(panel.type, TabPanel::tabClanInfo->type);
             EXPECT_TRUE(panel.isShow);
             EXPECT_EQ(panel.cmdClans.size(), 3u) << "a deputy's buttons";
         },
         [&] { EXPECT_FALSE(panel.isShow); }},
        {"CLAN 0, no clan", -44, [](wire::Builder& b) { b.b(0).i(-1); },
         [&] { EXPECT_EQ(Player::me->clan, nullptr); }, nullptr},
        {"CLAN 1, funds", -44, [](wire::Builder& b) { b.b(1).l(777); },
         [&] { EXPECT_EQ(Player::me->clan->coin, 777); }, [&] { EXPECT_EQ(Player::me->clan->coin, 0); }},
        {"CLAN 3, slogan", -44, [](wire::Builder& b) { b.b(3).u(u"Tiến lên"); },
         [&] { EXPECT_EQ(Player::me->clan->slogan, u"Tiến lên"); }, nullptr},
        {"CLAN 4, notice", -44, [](wire::Builder& b) { b.b(4).u(u"Nghỉ"); },
         [&] { EXPECT_EQ(Player::me->clan->notification, u"Nghỉ"); }, nullptr},
        {"CLAN_JOIN", -43, [](wire::Builder& b) { b.i(kPartnerId).i(4).u(u"Bão"); },
         [&] {
             // The clan is looked for on the partner, since the message names player 77. fresh()
             // cleared it, so a clan found here came from this message.
             ASSERT_NE(partner->clan, nullptr);
             EXPECT_EQ(partner->clan->id, 4);
             EXPECT_EQ(partner->clan->name, u"Bão");
         },
         [&] { EXPECT_EQ(partner->clan, nullptr); }},
        {"CLAN_JOIN, leaving", -43, [](wire::Builder& b) { b.i(kPartnerId).i(-1); },
         [&] { EXPECT_EQ(partner->clan, nullptr); }, nullptr},
        {"CLAN_JOIN, not on the map", -43, [](wire::Builder& b) { b.i(999); }, [] {}, nullptr},
        {"LOCK_ACTION", -42, [](wire::Builder& b) { b.boolean(true); },
         [&] { EXPECT_TRUE(Screen().isLockAction); }, [&] { EXPECT_FALSE(Screen().isLockAction); }},
        {"UPDATE_INT", -40, [](wire::Builder& b) { b.i(90); },
         [&] {
             EXPECT_EQ(Screen().timeSolo, 90);
             // The value arrives in seconds: 90 becomes 90,000 milliseconds on top of the current
             // time. The exact comparison needs the handler and the check to read the same
             // millisecond.
             EXPECT_EQ(Screen().timeEndSolo, Utils::CurrentTimeMillis() + 90'000);
         },
         [&] { EXPECT_EQ(Screen().timeSolo, 0); }},
        {"UPDATE_LONG", -39, [](wire::Builder& b) { b.l(45'000); },
         [&] {
             EXPECT_EQ(Screen().TimeRemaining, 45'000);
             // Here the value is already in milliseconds, so 45,000 is added as it is, without the
             // factor of 1000 used for timeSolo.
             EXPECT_EQ(Screen().TimeEndRemaining, Utils::CurrentTimeMillis() + 45'000);
         },
         [&] { EXPECT_EQ(Screen().TimeRemaining, 0); }},
    };
    // Puts back everything the cases touch. Without it, a cut copy could pass or fail on what the
    // whole message left behind.
    const auto fresh = [&](const WireCase& c) {
        // Opening a shop without pages drops the pages of the previous run. Close and SetType come
        // after it, so the panel starts hidden and on a type that no case expects.
        panel.OpenShop(0, {}, std::nullopt);
        panel.Close();
        panel.SetType(PanelType::Inventory);
        Player::me->clan = nullptr;
        // Sub-commands 1, 3 and 4 change a clan that must already exist, so they start with a
        // blank one. "CLAN 1, funds" has '1' at index 5 and gets a clan; "CLAN 0, opened" has '0'
        // and starts with none; "CLAN_JOIN" lacks the space after CLAN and does not match.
        if (std::string(c.name).rfind("CLAN ", 0) == 0 && c.name[5] != '0') Player::me->clan = std::make_shared<Clan>();
        partner->clan = nullptr;
        Screen().isLockAction = false;
        // The two end times are not reset, which is why the checks after a cut look at timeSolo
        // and TimeRemaining instead.
        Screen().timeSolo = Screen().TimeRemaining = 0;
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        wire::Builder b;
        c.build(b);
        const auto payload = b.Bytes();
        fresh(c);
        // Handle's result is compared with 0 to show that nothing of the payload is left over. A
        // handler that stopped early would apply the right values and still fail here.
        EXPECT_EQ(Handle(c.command, payload), 0) << "read to its end";
        c.check();
        for (const auto& cut : wire::Truncations(payload)) {
            fresh(c);
            // LogLines is used here to capture what the cut copies log; how many lines there are
            // is not checked in this test.
            LogLines([&] { Handle(c.command, cut); });
            // Calling an empty std::function throws, so the cases that passed nullptr have to be
            // skipped.
            if (c.checkTruncated) c.checkTruncated();
        }
    }
}

// The second page is empty, so the repeated name is the only thing wrong with the message.
TEST_F(ControllerShopClanTest, AShopPageNamedTwiceFailsAndOpensNothing) {
    wire::Builder b;
    b.b(0).b(2).u(u"Áo").s(1);
    ShopItem(b, 1, 1, false);
    b.u(u"Áo").s(0);
    const auto lines = LogLines([&] { Handle(-82, b.Bytes()); });
    ASSERT_EQ(lines.size(), 1u);
    // The log line must carry the command number, so that a failure can be traced to its message.
    EXPECT_NE(lines[0].find("-82"), std::string::npos);
    EXPECT_FALSE(ThePanel().isShow);
    // Visibility and type are checked separately, because a handler could switch the panel to the
    // shop without showing it.
    EXPECT_NE(ThePanel().type, PanelType::Shop);
    // The page read before the repeat stays.
    ASSERT_EQ(ThePanel().ItemsShop().size(), 1u);
}

TEST_F(ControllerShopClanTest, AShopItemOfAnUnknownTemplateOpensNothing) {
    wire::Builder b;
    b.b(0).b(1).u(u"Áo").s(1);
    // SetUp registers templates 1 to 3 only, so 404 cannot be resolved although the message itself
    // is complete.
    ShopItem(b, 1, 404, false);
    LogLines([&] { Handle(-82, b.Bytes()); });
    EXPECT_FALSE(ThePanel().isShow);
}

TEST_F(ControllerShopClanTest, ATimeOutOfRangeKeepsThePreviousEnd) {
    // A marker that no real end time would equal: if it is still 123 afterwards, the handler did
    // not write the field.
    Screen().TimeEndRemaining = 123;
    wire::Builder b;
    // Adding the current time to the largest int64 would overflow, which is undefined for signed
    // numbers. The handler must notice this before it adds.
    b.l(std::numeric_limits<int64_t>::max());
    const auto lines = LogLines([&] { Handle(-39, b.Bytes()); });
    // The remaining time is stored even though no end can be worked out from it; the end alone
    // keeps its old value.
    EXPECT_EQ(Screen().TimeRemaining, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Screen().TimeEndRemaining, 123);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ControllerShopClanTest, AClanReplacedWhileItsMemberTabShowsHasItsRowsLaidOut) {
    Player::me->clan = std::make_shared<Clan>();
    // The member tab is showing before the message arrives, so the new rows must be placed by the
    // message itself and not by a later change of tab.
    ThePanel().SetType(TabPanel::tabClanMember->type);
    ThePanel().Show();
    wire::Builder b;
    // Same order as the clan case above, with empty texts and zeros. It ends with role 2 and a
    // count of 3, which must match the loop below.
    b.b(0).i(12).u(u"Mây").u(u"").l(0).u(u"").b(1).l(0).s(20).l(0).u(u"").b(2).b(3);
    for (int i = 0; i < 3; ++i) b.i(i).b(2).u(u"A").b(0).l(1).i(0).i(0).boolean(true).u(u"");
    b.boolean(false);
    EXPECT_EQ(Handle(-44, b.Bytes()), 0);
    const Panel& panel = ThePanel();
    EXPECT_EQ(panel.type, TabPanel::tabClanMember->type) << "a false flag opens nothing new";
    // Taken after Handle, because the message brings a new member list and a reference into the
    // earlier clan could be left dangling.
    const auto& members = Player::me->clan->members;
    ASSERT_EQ(members.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(members[i]->x, panel.xScroll + 7) << i;
        // Rows are stacked with a gap of 7: row 0 starts 7 below yScroll, row 1 one row and one
        // gap further, row 2 two of each. Rows that were never laid out would not match.
        EXPECT_EQ(members[i]->y, panel.yScroll + 7 + i * (members[i]->h + 7)) << i;
    }
}

// A trade as the server and the player go through it: the partner asks, items go in and out,
// coins, locks on both sides, then the end by cancellation or by success.
TEST_F(ControllerShopClanTest, ATradeRunsThroughTheMessagesAndThePanel) {
    Panel& panel = ThePanel();
    auto stack = std::make_shared<Item>();
    stack->template_ = ItemManager::instance().GetItemTemplate(1);
    stack->quantity = 9;
    // indexUI repeats the position in the bag built below, index 2 of five slots. Trade steps name
    // items by this slot, so the two must agree.
    stack->indexUI = 2;
    Player::me->itemsBag = {nullptr, nullptr, stack, nullptr, nullptr};
    // Sends one trade step and returns Handle's result. The first value picks the step: 1 opens, 2
    // cancels, 3 offers an item, 4 takes it back, 5 sets the coins, 6 locks this side, 7 brings
    // the partner's locked offer, 8 asks for agreement and 9 reports success.
    const auto trade = [&](const std::function<void(wire::Builder&)>& fields) {
        wire::Builder b;
        fields(b);
        return Handle(-55, b.Bytes());
    };

    // A partner not on the map opens nothing.
    EXPECT_EQ(trade([](wire::Builder& b) { b.b(1).i(999); }), 0);
    EXPECT_FALSE(panel.isShow);

    // The cancelled round runs first, so the second one also shows that a new trade starts clean
    // after an abandoned one.
    for (bool success : {false, true}) {
        SCOPED_TRACE(success ? "success" : "cancelled");
        // The first round ends with one trade request sent and the second expects none, so the
        // record of sent messages has to start over here.
        TheSession().Close();
        InfoMe::ResetForTests();
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(1).i(kPartnerId); }), 0);
        EXPECT_TRUE(panel.isShow);
        EXPECT_EQ(panel.type, TabPanel::tabTrade->type);
        EXPECT_EQ(panel.PlayerMenu(), partner);
        EXPECT_EQ(Player::me->playerFocus, partner);
        // In the second round this has a real job: the first round ended with an item still on
        // offer, and opening a trade must drop it.
        EXPECT_TRUE(panel.ItemsTrade().empty());
        EXPECT_EQ(panel.cmdTrade->actionId, PanelAction::TradeLock);
        EXPECT_EQ(panel.cmdAddCoin->actionId, PanelAction::TradeAddCoin);

        // Offer three of the stack; an empty slot leaves its quantity unread.
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(3).b(2).i(3); }), 0);
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(3).b(1); }), 0);
        ASSERT_EQ(panel.ItemsTrade().size(), 1u);
        EXPECT_EQ(panel.ItemsTrade()[0]->quantity, 3);
        // The offer keeps the slot it came from, which is how step 4 finds it again.
        EXPECT_EQ(panel.ItemsTrade()[0]->indexUI, 2);
        EXPECT_EQ(stack->quantity, 9) << "the bag keeps its own item";
        // A slot past the bag fails and adds nothing.
        LogLines([&] { trade([](wire::Builder& b) { b.b(3).b(9).i(1); }); });
        // The bag has five slots, so slot 9 is out of range. The offer made before it has to
        // survive the failure.
        EXPECT_EQ(panel.ItemsTrade().size(), 1u);
        // The 2 is the bag slot and not a position in the offer, where the item is at index 0.
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(4).b(2); }), 0);
        EXPECT_TRUE(panel.ItemsTrade().empty());
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(3).b(2).i(9); }), 0);
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(5).l(5000); }), 0);
        EXPECT_EQ(panel.CoinTrade(), 5000);
        MyGraphics g;
        // The buttons take their state while the panel is painted, so each check of isShow or
        // caption comes after a Paint.
        panel.Paint(g);
        EXPECT_TRUE(panel.cmdAddCoin->isShow);
        EXPECT_EQ(panel.cmdTrade->caption, u"Khóa");

        // Locked on this side; the partner has not agreed yet.
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(6); }), 0);
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(8); }), 0);
        EXPECT_EQ(Notices(), std::vector<std::u16string>{u"Vui lòng chờ đối phương đồng ý"});
        panel.Paint(g);
        EXPECT_FALSE(panel.cmdAddCoin->isShow);
        // With this side locked and the partner not, neither button is of use, so both are hidden.
        EXPECT_FALSE(panel.cmdTrade->isShow);

        // The partner's locked offer.
        EXPECT_EQ(trade([](wire::Builder& b) {
                      // Two items by template: template 2, quantity 1, no options; then template
                      // 3, quantity 4, one option with id 5 and param 12. The coins close the
                      // message and are far above the 32-bit limit of 2,147,483,647, so a narrower
                      // field would show.
                      b.b(7).b(2).s(2).i(1).b(0).s(3).i(4).b(1).s(5).i(12).l(1'000'000'000'000LL);
                  }),
                  0);
        ASSERT_EQ(panel.ItemsPlayerTrade().size(), 2u);
        // The partner's items come without a slot, so indexUI is their place in the message: 1 for
        // the second.
        EXPECT_EQ(panel.ItemsPlayerTrade()[1]->indexUI, 1);
        EXPECT_EQ(panel.ItemsPlayerTrade()[1]->quantity, 4);
        EXPECT_EQ(panel.CoinPlayerTrade(), 1'000'000'000'000LL);
        // No separate lock message exists on this path: receiving the offer is what marks the
        // partner as locked.
        EXPECT_TRUE(panel.IsPlayerLock());
        // The wait notice from the first step 8 is still queued and would hide the fact that the
        // second one adds none.
        InfoMe::ResetForTests();
        EXPECT_EQ(trade([](wire::Builder& b) { b.b(8); }), 0);
        EXPECT_TRUE(Notices().empty()) << "no wait notice once the partner locked";
        panel.Paint(g);
        EXPECT_TRUE(panel.cmdTrade->isShow);
        EXPECT_EQ(panel.cmdTrade->caption, u"Đồng ý");
        // Even at a trillion the panel shows the full formatted number and does not shorten it.
        EXPECT_EQ(Panel::MoneyText(panel.CoinPlayerTrade()), Utils::FormatNumber(1'000'000'000'000LL));

        if (success) {
            panel.isAccept = true;  // what the accept button does once both sides are locked
            panel.Paint(g);
            EXPECT_FALSE(panel.cmdTrade->isShow);
            EXPECT_EQ(trade([](wire::Builder& b) { b.b(9); }), 0);
            EXPECT_FALSE(panel.isShow);
            EXPECT_TRUE(TradeRequests().empty()) << "an accepted trade is not cancelled";
            EXPECT_EQ(Notices(), std::vector<std::u16string>{u"Giao dịch thành công"});
        } else {
            // The cancellation comes from the server here, and the panel closes as a result.
            EXPECT_EQ(trade([](wire::Builder& b) { b.b(2); }), 0);
            EXPECT_FALSE(panel.isShow);
            EXPECT_EQ(Notices(), std::vector<std::u16string>{u"Giao dịch bị hủy bỏ"});
            // A second Close on a panel that is already closed must not send another cancel, hence
            // the count of exactly one below.
            panel.Close();
            const auto requests = TradeRequests();
            ASSERT_EQ(requests.size(), 1u) << "cancelled once";
            EXPECT_EQ(requests[0].second, std::vector<int8_t>{2});
        }
    }
    // An unknown step changes nothing.
    EXPECT_EQ(trade([](wire::Builder& b) { b.b(42); }), 0);
}

}  // namespace
