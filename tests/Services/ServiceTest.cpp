/*
 * Calls the static request methods of Service and compares the command and payload bytes of each
 * queued message with tables written out by hand. Every test gets its own session that is never
 * connected, and Take turns the messages waiting in it into plain values and empties it. A second
 * fixture adds an own player, a stopped clock and cleared notices for requests whose outcome
 * depends on the state of the game. Session, world, player and notices are reached through static
 * members, so what a test sets there has to be cleared again. Tables that need a fresh state for
 * each case call SetUp and TearDown themselves inside their loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controllers/GameServiceWorld.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/InfoMe.h"
#include "Engine/Clock.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Models/Clan.h"
#include "Models/InfoItem.h"
#include "Models/Map.h"
#include "Models/Team.h"
#include "Tasks/Task.h"
#include "Networks/Message.h"
#include "Networks/Session.h"
#include "Services/Service.h"

namespace {

// One queued message in comparable form: the command keeps its sign, while the payload bytes are
// held as 0 to 255.
struct Sent {
    int command;
    std::vector<int> bytes;
};

// Requests go to an unconnected session; its send queue shows them as built, before mixing. They
// read the game's world.
class ServiceTest : public ::testing::Test {
protected:
    // Also called by hand inside loops, where it replaces the session and with it whatever was
    // still queued.
    void SetUp() override {
        Service::session = std::make_shared<Session>(nullptr);
        Service::world = std::make_shared<GameServiceWorld>();
    }
    void TearDown() override { Service::Reset(); }

    // Returns the messages queued since the last call, in sending order.
    std::vector<Sent> Take() {
        std::vector<Sent> out;
        for (const auto& m : Service::session->PendingSends()) {
            auto data = m->GetData();
            std::vector<int> bytes;
            // The payload is signed, so the mask turns -24 into 232 and lets the tables be written
            // with unsigned bytes.
            for (int8_t b : data) bytes.push_back(b & 0xFF);
            out.push_back({m->id, bytes});
        }
        // Closing empties the queue, and the session still accepts requests afterwards. Loops rely
        // on both: they call Take after each request on the same session and expect to find only
        // the newest message.
        Service::session->Close();
        return out;
    }
};

// Builds a text as it stands in a payload: a two-byte length, high byte first, then the UTF-8
// bytes. "Lan" gives 0, 3, 76, 97, 110. The length counts bytes and not characters, so accented
// letters add more than one. Reading through unsigned char keeps bytes above 127 positive, as Take
// delivers them.
std::vector<int> Utf(const std::string& utf8) {
    std::vector<int> out{static_cast<int>(utf8.size() >> 8), static_cast<int>(utf8.size() & 0xFF)};
    for (unsigned char c : utf8) out.push_back(c);
    return out;
}

// Joins payload pieces in order, so that a row can mix literal bytes with ids and texts.
std::vector<int> Cat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each row must queue exactly one message, even where the payload is empty.
TEST_F(ServiceTest, RequestLayouts) {
    // 258 is 1 * 256 + 2, so its two low bytes differ and a swapped byte order would show in every
    // row that uses it.
    const std::vector<int> id258 = {0, 0, 1, 2};  // int 258
    const std::u16string clanText = u"Bang hội";
    struct Case {
        const char* name;
        std::function<void()> call;
        int command;
        std::vector<int> bytes;
    };
    // The width of a number depends on the request: icon 300 takes two bytes, 1 * 256 + 44, while
    // player ids take four. The order of the arguments selects the chatPlayer overload, and with
    // it command -110 or -61 for the same layout. Some arguments are sent only for certain
    // actions: FriendActions sends nothing more for 0, the id for 1 and the name for 3. The
    // consignment sale sends its last argument before the price-side 258 and leaves out the 99.
    const std::vector<Case> table = {
        {"UpdateData list", [] { Service::UpdateData(-1); }, -125, {255}},
        {"UpdateData table", [] { Service::UpdateData(10); }, -125, {10}},
        {"RequestIcon", [] { Service::RequestIcon(300); }, -22, {1, 44}},
        {"Login", [] { Service::Login(u"tài", u"pw"); }, -124, Cat({Utf("0.7.8"), Utf("tài"), Utf("pw"), {1}})},
        {"CreatePlayer", [] { Service::CreatePlayer(u"Tí", 2); }, -122, Cat({Utf("Tí"), {2}})},
        {"Register", [] { Service::Register(u"a@b", u"u", u"p"); }, -118, Cat({Utf("a@b"), Utf("u"), Utf("p")})},
        {"FinishLoadMap", [] { Service::FinishLoadMap(); }, -115, {}},
        {"RequestChangeMap", [] { Service::RequestChangeMap(); }, -113, {}},
        {"chat", [] { Service::chat(u"xin chào"); }, -112, Utf("xin chào")},
        {"chatPlayer by id", [] { Service::chatPlayer(258, u"hi"); }, -110, Cat({id258, Utf("hi")})},
        {"ChatGlobal", [] { Service::ChatGlobal(u"all"); }, -111, Utf("all")},
        {"chatPlayer private", [] { Service::chatPlayer(u"hi", 258); }, -61, Cat({id258, Utf("hi")})},
        {"returnFormDie", [] { Service::returnFormDie(); }, -97, {}},
        {"liveFormDie", [] { Service::liveFormDie(); }, -96, {}},
        {"OpenMenu", [] { Service::OpenMenu(21); }, -93, {21}},
        {"ConfirmMenu", [] { Service::ConfirmMenu(21, 3); }, -92, {21, 3}},
        {"UpPotentialDisciple", [] { Service::UpPotentialDisciple(2, 1000); }, -26, {3, 2, 3, 232}},
        {"DiscipleStatus", [] { Service::DiscipleStatus(); }, -26, {7}},
        {"ItemAction", [] { Service::ItemAction(Service::ACTION_TYPE_PET_WEAR, 12); }, -88, {9, 12}},
        {"Reward", [] { Service::Reward(4); }, -24, {4}},
        {"SaveKeySkill", [] { Service::SaveKeySkill(5, 1); }, -86, {5, 1}},
        {"PickItem", [] { Service::PickItem(258); }, -79, id258},
        {"BuyItem", [] { Service::BuyItem(1, 258); }, -78, Cat({{1}, id258})},
        {"sellItem", [] { Service::sellItem(6); }, -76, {6}},
        {"FriendActions show", [] { Service::FriendActions(0, 258, u"x"); }, -75, {0}},
        {"FriendActions add by id", [] { Service::FriendActions(1, 258, u"x"); }, -75, Cat({{1}, id258})},
        {"FriendActions add by name", [] { Service::FriendActions(3, 258, u"Lan"); }, -75, Cat({{3}, Utf("Lan")})},
        {"EnemyActions show", [] { Service::EnemyActions(0, 258); }, -74, {0}},
        {"EnemyActions revenge", [] { Service::EnemyActions(3, 258); }, -74, Cat({{3}, id258})},
        {"TeamAction kick", [] { Service::TeamAction(4, 258); }, -71, Cat({{4}, id258})},
        {"TeamAction create", [] { Service::TeamAction(0, -1); }, -71, {0, 255, 255, 255, 255}},
        {"TeamAction status", [] { Service::TeamAction(3, 258); }, -71, {3}},
        {"soloActions", [] { Service::soloActions(258); }, -66, id258},
        {"changePk", [] { Service::changePk(1, 2); }, -64, {1, 2}},
        {"Upgrade list", [] { std::vector<int> l{3, 4}; Service::Upgrade(&l); }, -37, {2, 3, 4}},
        {"StoneUpgrade", [] { std::vector<int> l{7}; Service::StoneUpgrade(&l); }, -37, {1, 7}},
        {"RequestInfoPlayer", [] { Service::RequestInfoPlayer(258); }, -50, id258},
        {"RequestAchievement", [] { Service::RequestAchievement(2); }, -49, {2}},
        {"ClientInput", [] { Service::ClientInput({u"a", u""}); }, -46, Cat({Utf("a"), Utf("")})},
        {"LockAction", [] { Service::LockAction(); }, -42, {}},
        {"SetShowMark", [] { Service::SetShowMark(); }, -21, {}},
        {"SaveArea", [] { Service::SaveArea(); }, -20, {}},
        {"ClanAction coins", [] { Service::ClanAction(1, 258, nullptr); }, -44, Cat({{1}, id258})},
        {"ClanAction leave", [] { Service::ClanAction(8, 258, nullptr); }, -44, {8}},
        {"ClanAction create", [] { Service::ClanAction(-1, 0, nullptr); }, -44, {255}},
        {"ClanAction slogan", [&] { Service::ClanAction(3, 0, &clanText); }, -44, Cat({{3}, Utf("Bang hội")})},
        {"ClanAction other", [] { Service::ClanAction(10, 5, nullptr); }, -44, {}},
        {"Consignment sell", [] { Service::ConsignmentAction(0, 5, 99, 258, 3); }, -41,
         Cat({{0, 5}, {0, 0, 0, 3}, id258})},
        {"Consignment buy", [] { Service::ConsignmentAction(1, 5, 258, 0, 0); }, -41, Cat({{1}, id258})},
        {"Consignment other", [] { Service::ConsignmentAction(4, 5, 258, 0, 0); }, -41, {4}},
        {"MiniGame", [] { Service::MiniGame(2, 258); }, -29, Cat({{2}, id258})},
        {"MiniGame no player", [] { Service::MiniGame(2, -1); }, -29, {2}},
        {"MissionAction", [] { Service::MissionAction(1, 4); }, -23, {1, 4}},
        {"MissionAction list", [] { Service::MissionAction(-1, 4); }, -23, {255}},
        {"TeleportToPlayer", [] { Service::TeleportToPlayer(258); }, -19, id258},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        c.call();
        auto sent = Take();
        // Stops here if nothing was queued, since the next lines index the first message.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
        EXPECT_EQ(sent[0].bytes, c.bytes);
    }
}

// An empty chat text is dropped, whereas ClientInput in the layout table does send an empty string
// as a zero length. Null and empty lists are both refused without a message.
TEST_F(ServiceTest, RequestsThatSendNothing) {
    const std::vector<std::pair<const char*, std::function<void()>>> table = {
        {"empty chat", [] { Service::chat(u""); }},
        {"empty world chat", [] { Service::ChatGlobal(u""); }},
        {"empty private chat", [] { Service::chatPlayer(u"", 3); }},
        {"absent list", [] { Service::Upgrade(nullptr); }},
        {"empty list", [] { std::vector<int> l; Service::StoneUpgrade(&l); }},
        {"absent clan text", [] { Service::ClanAction(4, 0, nullptr); }},
        {"SelectSkill", [] { Service::SelectSkill(3); }},
    };
    for (const auto& [name, call] : table) {
        call();
        EXPECT_TRUE(Take().empty()) << name;
    }
}

// The limits count UTF-16 units, not bytes: 200 for chat and 50 for the clan slogan.
TEST_F(ServiceTest, TextsAreCutOnCharacterBoundaries) {
    Service::ChatGlobal(std::u16string(250, u'a'));
    auto sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, Utf(std::string(200, 'a')));

    // A surrogate pair straddling unit 200 is left out whole, never split.
    std::u16string text = std::u16string(199, u'a') + u"\U0001F600" + u"b";
    EXPECT_EQ(Service::CutText(text, 200), std::u16string(199, u'a'));
    // Here the pair takes units 199 and 200, counted from one, and just fits, so the text comes
    // back whole. One more letter in front, as in the check above, and the entire pair goes.
    EXPECT_EQ(Service::CutText(std::u16string(198, u'a') + u"\U0001F600", 200),
              std::u16string(198, u'a') + u"\U0001F600");
    EXPECT_EQ(Service::CutText(u"ngắn", 200), u"ngắn");

    const std::u16string slogan(60, u'ă');
    Service::ClanAction(3, 0, &slogan);
    sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    // One byte for the action, two for the length and 100 for the text make 103.
    EXPECT_EQ(sent[0].bytes.size(), 1u + 2u + 50u * 2u);  // 50 characters of 2 UTF-8 bytes
}

// Login must put a new, empty player in place of the old one, so nothing of an earlier character
// carries over, and still queue its one message.
TEST_F(ServiceTest, LoginStartsWithAFreshOwnPlayer) {
    auto old = std::make_shared<Player>();
    old->name = u"cũ";
    Player::me = old;
    Service::Login(u"u", u"p");
    ASSERT_NE(Player::me, nullptr);
    EXPECT_NE(Player::me, old);
    EXPECT_TRUE(Player::me->name.empty());
    EXPECT_EQ(Take().size(), 1u);
    // The player is held in a static member and would otherwise stay for the next test.
    Player::me.reset();
}

// A request made while the session pointer is null must neither crash nor be remembered.
TEST_F(ServiceTest, NothingIsQueuedWithoutASession) {
    Service::session.reset();
    Service::FinishLoadMap();
    // The request is dropped, not kept for a session that comes later.
    Service::session = std::make_shared<Session>(nullptr);
    EXPECT_TRUE(Take().empty());
    // Shows that the new session does take requests, so the empty result above comes from the
    // dropped one.
    Service::FinishLoadMap();
    EXPECT_EQ(Take().size(), 1u);
}

}  // namespace

namespace {

// A login that cannot be built or framed is dropped, and the log never shows its fields.
TEST_F(ServiceTest, FailedLoginNeverLogsItsFields) {
    const std::u16string password = u"s3cr3t-pw";
    // Capturing has to start before the calls, as only what is written to stderr from here on is
    // returned.
    testing::internal::CaptureStderr();
    Service::Login(std::u16string(40000, u'u'), password);  // user name too long for a string
    Service::Register(u"e@x", std::u16string(40000, u'u'), password);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Take().empty());
    // The log must still name the failed login by its command, so the failure is not silent. The
    // two checks after it look for short fragments, which would also catch a field printed only in
    // part.
    EXPECT_NE(log.find("-124"), std::string::npos);
    EXPECT_EQ(log.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(log.find("uuuu"), std::string::npos);
}

// The requests whose conditions read the own character: a table of who may send what.
class OwnCharacterRequestTest : public ServiceTest {
protected:
    // The starting state lets most requests through; a case then changes the one thing its
    // condition reads. Task id 2 is past the tutorial step that blocks UpPotential, 1000 coins set
    // the limit for trades, and area 3 is where the player already stands.
    void SetUp() override {
        ServiceTest::SetUp();
        // The clock stands still at this value until a test advances it, which makes the spacing
        // of area changes exact.
        engine::Clock::Set(10'000);
        me = std::make_shared<Player>();
        // The fixture and the game share this one player, so changes made through me are what the
        // requests see.
        Player::me = me;
        me->task = std::make_shared<Task>();
        me->task->id = 2;
        me->hp = 100;
        me->xu = 1000;
        Map::areaId = 3;
        InfoMe::ResetForTests();
        InfoDlg::Hide();
    }
    // Undoes the static state before the base class resets Service, and returns the clock to real
    // time for other tests.
    void TearDown() override {
        Player::me.reset();
        InfoDlg::Hide();
        InfoMe::ResetForTests();
        engine::Clock::UseRealTime();
        ServiceTest::TearDown();
    }
    std::shared_ptr<Player> me;
};

// A refusal may be silent or come with a notice, so each case checks messages, notices and the
// wait box together.
TEST_F(OwnCharacterRequestTest, LayoutsAndRefusals) {
    struct Case {
        const char* name;
        // Null when the starting state needs no change.
        std::function<void(Player&)> setup;
        std::function<void()> send;
        std::vector<Sent> expected;
        std::u16string notice = u"";  // the notice shown, if any
        bool wait = false;             // the wait box shows
    };
    const std::u16string tooEarly = u"Chưa đủ cấp độ để nâng cấp!";
    auto item = std::make_shared<Item>();
    // The slot that the item upgrade must send: action 3, slot 9, then the list 3, 4.
    item->indexUI = 9;
    // At task id 1, index 1, upSkill is sent but UpPotential is refused. Ids 0 and -1 refuse
    // upSkill with a notice, while a missing task refuses it silently. A coin offer may equal the
    // 1000 owned, sent in eight bytes that end in 3, 232, but 1001 is refused.
    const std::vector<Case> cases = {
        {"UpPotential", nullptr, [] { Service::UpPotential(1, 300); }, {{-90, {1, 1, 44}}}},
        {"UpPotential before the second tutorial step", [](Player& p) { p.task->id = 1; p.task->index = 1; },
         [] { Service::UpPotential(1, 300); }, {}, tooEarly},
        {"upSkill at the first tutorial step", [](Player& p) { p.task->id = 1; p.task->index = 1; },
         [] { Service::upSkill(7, 5); }, {{-89, {7}}}},
        {"upSkill without a task", [](Player& p) { p.task.reset(); }, [] { Service::upSkill(7, 5); }, {}},
        {"upSkill with task id 0", [](Player& p) { p.task->id = 0; }, [] { Service::upSkill(7, 5); }, {}, tooEarly},
        {"upSkill with task id -1", [](Player& p) { p.task->id = -1; }, [] { Service::upSkill(7, 5); }, {},
         tooEarly},
        {"ChatClan without a clan", nullptr, [] { Service::ChatClan(u"a"); }, {}},
        {"ChatClan", [](Player& p) { p.clan = std::make_shared<Clan>(); }, [] { Service::ChatClan(u"a"); },
         {{-63, Utf("a")}}},
        {"ChatTeam", [](Player& p) { p.team = std::make_shared<Team>(); }, [] { Service::ChatTeam(u"b"); },
         {{-62, Utf("b")}}},
        {"RequestChangeArea to the current area", nullptr, [] { Service::RequestChangeArea(3); }, {},
         u"Bạn đang ở khu vực này"},
        {"RequestChangeArea", nullptr, [] { Service::RequestChangeArea(4); }, {{-84, {4}}}, u"", true},
        {"RequestMapSpaceship", nullptr, [] { Service::RequestMapSpaceship(2); }, {{-59, {2}}}},
        {"RequestMapSpaceship while spent", [](Player& p) { p.hp = 0; },
         [] { Service::RequestMapSpaceship(2); }, {}, u"Không thể thực hiện khi đang kiệt sức"},
        {"RequestMapSpaceship while dead", [](Player& p) { p.isDie = true; },
         [] { Service::RequestMapSpaceship(2); }, {}, u"Không thể thực hiện khi đang kiệt sức"},
        {"Upgrade item and list", nullptr, [item] { std::vector<int> l{3, 4}; Service::Upgrade(item, &l); },
         {{-37, {3, 9, 3, 4}}}},
        {"Upgrade without an item", nullptr, [] { std::vector<int> l{3}; Service::Upgrade(nullptr, &l); }, {}},
        {"Upgrade with an empty list", nullptr, [item] { std::vector<int> l; Service::Upgrade(item, &l); }, {}},
        {"TradeAction invite", nullptr, [] { Service::TradeAction(0, 258, 0, 0); }, {{-55, {0, 0, 0, 1, 2}}}},
        {"TradeAction put", nullptr, [] { Service::TradeAction(3, 0, 5, 258); }, {{-55, {3, 5, 0, 0, 1, 2}}}},
        {"TradeAction take back", nullptr, [] { Service::TradeAction(4, 0, 5, 0); }, {{-55, {4, 5}}}},
        {"TradeAction coins", nullptr, [] { Service::TradeAction(5, 0, 0, 258); },
         {{-55, {5, 0, 0, 0, 0, 0, 0, 1, 2}}}},
        {"TradeAction more coins than owned", nullptr, [] { Service::TradeAction(5, 0, 0, 1001); }, {},
         u"Bạn không đủ xu để giao dịch."},
        {"TradeAction all coins owned", nullptr, [] { Service::TradeAction(5, 0, 0, 1000); },
         {{-55, {5, 0, 0, 0, 0, 0, 0, 3, 232}}}},
        {"TradeAction accept", nullptr, [] { Service::TradeAction(7, 0, 0, 0); }, {{-55, {7}}}},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once; running it again gives every case a new
        // player, an empty queue and no notices. Both functions must therefore bear being
        // repeated.
        SetUp();
        // Has to come after SetUp, which replaces the player, and before the request reads it.
        if (c.setup) c.setup(*me);
        c.send();
        const auto sent = Take();
        ASSERT_EQ(sent.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].command, c.expected[i].command) << c.name;
            EXPECT_EQ(sent[i].bytes, c.expected[i].bytes) << c.name;
        }
        std::vector<std::u16string> notices;
        for (const auto& item : InfoMe::infoWait) notices.push_back(item->info);
        if (c.notice.empty()) {
            EXPECT_TRUE(notices.empty()) << c.name;
        } else {
            // Comparing the whole list also fails when the notice appears twice or another one
            // comes with it.
            EXPECT_EQ(notices, std::vector<std::u16string>{c.notice}) << c.name;
        }
        EXPECT_EQ(InfoDlg::isShow, c.wait) << c.name;
        TearDown();
    }
}

// The clock starts at 10000: area 4 goes out at once, 5 at 10499 is dropped, and 6 at 10500 is
// sent. So exactly 500 is enough, and the dropped attempt does not restart the wait, although it
// came just 1 before.
TEST_F(OwnCharacterRequestTest, AreaChangesAreSpacedByHalfASecond) {
    Service::RequestChangeArea(4);
    engine::Clock::Advance(499);
    Service::RequestChangeArea(5);
    engine::Clock::Advance(1);
    Service::RequestChangeArea(6);
    const auto sent = Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].bytes, std::vector<int>{4});
    EXPECT_EQ(sent[1].bytes, std::vector<int>{6});
}

// Bag slots go out as signed bytes; a slot past 127 is refused with a notice instead of reaching
// the server as another slot.
TEST_F(ServiceTest, ABagSlotPast127IsRefusedWithANotice) {
    auto item = std::make_shared<Item>();
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<int> bytes;  // empty: refused
    };
    // 127 and 128 lie on either side of the limit; as a signed byte 128 would become -128. In a
    // list, one slot that is too high refuses the whole request: 5 is fine in the upgrade list,
    // but 140 stops it.
    const std::vector<Case> cases = {
        {"use 127", [] { Service::ItemAction(0, 127); }, {0, 127}},
        {"use 128", [] { Service::ItemAction(0, 128); }, {}},
        {"offer 200", [] { Service::TradeAction(3, -1, 200, 1); }, {}},
        {"take back 128", [] { Service::TradeAction(4, -1, 128, -1); }, {}},
        {"take back 127", [] { Service::TradeAction(4, -1, 127, -1); }, {4, 127}},
        {"upgrade item 130", [item] { item->indexUI = 130; std::vector<int> l{1}; Service::Upgrade(item, &l); }, {}},
        {"upgrade list with 140", [] { std::vector<int> l{5, 140}; Service::Upgrade(&l); }, {}},
        {"stones with 128", [] { std::vector<int> l{128}; Service::StoneUpgrade(&l); }, {}},
        {"market sale of 129", [] { Service::ConsignmentAction(0, 129, -1, 10, 1); }, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        // The base SetUp does not clear notices, so without this a notice from the case before
        // would be counted here.
        InfoMe::ResetForTests();
        c.call();
        const auto sent = Take();
        if (c.bytes.empty()) {
            EXPECT_TRUE(sent.empty()) << c.name;
            // Must hold before back() is read, which is undefined on an empty list.
            ASSERT_EQ(InfoMe::infoWait.size(), 1u) << c.name;
            EXPECT_EQ(InfoMe::infoWait.back()->info, u"Không thể thao tác với ô đồ này") << c.name;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_EQ(sent[0].bytes, c.bytes) << c.name;
            EXPECT_TRUE(InfoMe::infoWait.empty()) << c.name;
        }
        TearDown();
    }
    // The last case ends with a notice that TearDown does not remove, so it is cleared here for
    // the tests that follow.
    InfoMe::ResetForTests();
}

}  // namespace
