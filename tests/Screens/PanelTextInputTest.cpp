// The answers of the panel's inputs as tables (by the name each input was opened with), and the
// two repeated jobs under a set clock: the use-many job and the automatic world chat.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Commons/PlayerText.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Engine/Clock.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "PanelFixture.h"
#include "SentRequests.h"
#include "Tasks/Task.h"

namespace {

using testsupport::Requests;

using testsupport::Capture;

// A new template is made per call, so two stacks of one templateId share nothing. indexUI is
// passed apart from the place in the bag; the tests keep the two equal, as with Stack(30, 10, 1)
// at itemsBag[1], because the requests they expect name slot 1.
std::shared_ptr<Item> Stack(int templateId, int quantity, int indexUI) {
    auto item = std::make_shared<Item>();
    item->template_ = std::make_shared<ItemTemplate>();
    item->template_->id = templateId;
    item->quantity = quantity;
    item->indexUI = indexUI;
    return item;
}

// Answers go in through OnChatFromMe and time passes through Tick; the results are read from the
// requests pending in session, the dialog text and the panel's job fields. No server answers here,
// so a test that needs a used-up stack or a full bag changes itemsBag itself.
class PanelTextInputTest : public PanelFixture {
public:
    void SetUp() override {
        PanelFixture::SetUp();
        Fresh();
    }
    // Besides SetUp, the table tests call this at the start of a row, so a row meets a new panel
    // without a job, a closed dialog and an untouched bag, whatever the row before it did.
    void Fresh() {
        Player::ResetStatics();
        panel = InstallPanel();
        // The repeated jobs run while the game screen is the current one, so a screen has to be
        // put in place. currentScreen is a bare pointer into gameScreen, which must therefore stay
        // alive as long as it is current.
        ScreenManager::instance->gameScreen = std::make_shared<GameScreen>(ScreenManager::instance);
        ScreenManager::instance->currentScreen = ScreenManager::instance->gameScreen.get();
        // The display manager is one shared object that outlives a row; a dialog left open by one
        // row would show up in the DialogText of the next.
        DisplayManager::instance().dialog->Close();
        Player::me = std::make_shared<Player>();
        Player::me->task = std::make_shared<Task>();
        Player::me->task->id = 5;
        // More than 2147483647, so the largest amount typed in the coin rows is still covered by
        // the balance.
        Player::me->xu = 3'000'000'000;
        // Slot 0 is empty, slot 1 holds ten, slot 2 a single item and slot 3 is empty, so index 4
        // is the first one past the bag. The empty slots matter: a bag without one ends the
        // use-many job.
        Player::me->itemsBag = {nullptr, Stack(30, 10, 1), Stack(31, 1, 2), nullptr};
        // Tests count pending requests from zero, so nothing from the row before may be left in
        // session. The flag is raised after Close because the jobs stop on a session that is not
        // connected.
        session->Close();
        session->isConnected = true;
    }
    void TearDown() override {
        session->isConnected = false;
        PanelFixture::TearDown();
    }

    // Makes the expected requests with Service itself, on a scratch session put in its place for
    // the length of the call, so the tests repeat no message layout and the session under test
    // stays untouched. calls must hold a function: invoking an empty std::function throws, which
    // is why the table loops check c.expected first.
    Requests Built(const std::function<void()>& calls) {
        auto scratch = std::make_shared<Session>(nullptr);
        Service::session = scratch;
        calls();
        Service::session = session;
        return Capture(*scratch);
    }
    // The isShow check comes first because info may still hold the lines of a closed dialog. The
    // lines are joined with nothing between them.
    static std::u16string DialogText() {
        const Dialog& dialog = *DisplayManager::instance().dialog;
        if (!dialog.isShow) return u"";
        std::u16string text;
        for (const auto& line : dialog.info) text += line;
        return text;
    }
    // Answers the chat field opened for that input with the typed text.
    void Answer(const std::array<std::u16string, 2>& input, const std::u16string& typed) {
        // StartChat has to come first: OnChatFromMe chooses what to do by the name the field was
        // opened with. The text is both put in the field and passed on, as a confirm would leave
        // it.
        panel->chatTxtField->StartChat(input[0], input[1]);
        panel->chatTxtField->textField->SetText(typed);
        panel->OnChatFromMe(typed);
    }
    std::shared_ptr<TextField> Field(const std::u16string& text) {
        // The number type does not keep SetText from taking words: the chat forms pass theirs
        // through here and find them again in contentChat.
        auto field = std::make_shared<TextField>(u"", TextField::TYPE_NUMBER);
        field->SetText(text);
        return field;
    }
    // One game tick later.
    void Tick(int64_t millis = 20) {
        // The clock moves before the jobs run, so the first pass after an answer falls at 20 ms
        // and not at 0.
        engine::Clock::Advance(millis);
        panel->UpdateJobs();
    }
    // Counts just the world chats, so requests of the use-many job do not disturb it. The queue is
    // not emptied between ticks, which makes this a running total.
    size_t ChatsSent() const {
        size_t n = 0;
        for (const auto& m : session->PendingSends()) n += m->id == -111;
        return n;
    }

    using WidgetFixture::session;
    std::shared_ptr<Panel> panel;
};

TEST_F(PanelTextInputTest, EachInputAnswersByItsName) {
    struct Case {
        const char* what;
        std::array<std::u16string, 2> input;
        std::u16string typed;
        std::function<void(PanelTextInputTest&)> arrange;
        std::function<void()> expected;  // the requests, or none
        std::u16string dialog;
        // Whether the field is still shown afterwards. For the trade and clan amounts a number of
        // 0 or below keeps it open for another try, while text that is no number closes it; the
        // potential input closes in both cases.
        bool staysOpen;
    };
    // The stat is chosen after SetType. A row below calls SetType(1) alone and expects no request,
    // so the selection has to come from here.
    const auto onSkillTab = [](PanelTextInputTest& t) {
        t.panel->SetType(1);
        t.panel->indexSelect = 2;
    };
    const auto noop = [](PanelTextInputTest&) {};
    // The inner lambda copies s, since the parameter is gone by the time the row runs.
    const auto slot = [](int s) { return [=](PanelTextInputTest& t) { t.panel->indexSelect = s; }; };
    const auto& P = PlayerText::input_point_potential;
    const auto& Q = PlayerText::input_quantity_trade;
    const auto& C = PlayerText::input_coin_trade;
    const auto& D = PlayerText::input_diamond_clan;
    const auto& X = PlayerText::input_xu_clan;
    const auto& U = PlayerText::input_quantity_use;
    // Amounts are 32-bit: 2147483647 is sent, and 2147483648 gets the same message as letters do.
    // For the use input the limit is the stack, so 12 out of slot 1's ten is refused.
    const std::vector<Case> cases = {
        {"potential", P, u"12", onSkillTab, [] { Service::UpPotential(2, 12); }, u"", false},
        {"disciple's potential",
         P, u"3",
         [](PanelTextInputTest& t) {
             // The same input with the same kind of number goes to the disciple here: the panel
             // type, 26 instead of 1, decides which of the two requests is sent.
             Player::disciple = std::make_shared<Player>();
             t.panel->SetType(26);
             t.panel->indexSelect = 1;
         },
         [] { Service::UpPotentialDisciple(1, 3); }, u"", false},
        {"potential 0", P, u"0", onSkillTab, nullptr, u"Điểm phải lớn hơn 0", false},
        {"potential negative", P, u"-4", onSkillTab, nullptr, u"Điểm phải lớn hơn 0", false},
        {"potential not a number", P, u"abc", onSkillTab, nullptr, u"Điểm không hợp lệ!", false},
        {"potential with no stat chosen", P, u"5", [](PanelTextInputTest& t) { t.panel->SetType(1); }, nullptr, u"",
         false},
        {"trade quantity", Q, u"4", slot(9), [] { Service::TradeAction(3, -1, 9, 4); }, u"", false},
        {"trade quantity 0", Q, u"0", slot(9), nullptr, u"Số lượng phải lớn hơn 0", true},
        {"trade quantity negative", Q, u"-1", slot(9), nullptr, u"Số lượng phải lớn hơn 0", true},
        {"trade quantity not a number", Q, u"abc", slot(9), nullptr, u"Số lượng không hợp lệ!", false},
        {"trade quantity above 2147483647", Q, u"2147483648", slot(9), nullptr, u"Số lượng không hợp lệ!", false},
        {"coins", C, u"2147483647", noop, [] { Service::TradeAction(5, -1, -1, 2147483647); }, u"", false},
        {"coins 0", C, u"0", noop, nullptr, u"Xu phải lớn hơn 0", true},
        {"coins above 2147483647", C, u"9999999999", noop, nullptr, u"Xu không hợp lệ!", false},
        {"diamonds", D, u"15", noop, [] { Service::ClanAction(2, 15, nullptr); }, u"", false},
        {"diamonds 0", D, u"0", noop, nullptr, u"Kim cương phải lớn hơn 0", true},
        {"diamonds not a number", D, u"1a", noop, nullptr, u"Kim cương không hợp lệ!", false},
        {"clan coins", X, u"500", noop, [] { Service::ClanAction(1, 500, nullptr); }, u"", false},
        {"clan coins negative", X, u"-500", noop, nullptr, u"Xu phải lớn hơn 0", true},
        {"clan coins not a number", X, u"5 00", noop, nullptr, u"Xu không hợp lệ!", false},
        {"slogan", PlayerText::input_slogan, u"Mạnh", noop,
         [] {
             // ClanAction takes its text by pointer, so the string needs a name that lives through
             // the call. The rows with an amount pass nullptr instead.
             const std::u16string text = u"Mạnh";
             Service::ClanAction(3, -1, &text);
         },
         u"", false},
        {"notice", PlayerText::input_notification, u"Họp", noop,
         [] {
             const std::u16string text = u"Họp";
             Service::ClanAction(4, -1, &text);
         },
         u"", false},
        {"add a friend", PlayerText::input_add_friend, u"Bạn", noop, [] { Service::FriendActions(3, -1, u"Bạn"); }, u"",
         false},
        {"use one of a single item", U, u"1", slot(2), [] { Service::ItemAction(0, 2); }, u"", false},
        {"use more than the stack", U, u"12", slot(1), nullptr, u"Số lượng không hợp lệ!", true},
        {"use 0", U, u"0", slot(1), nullptr, u"Số lượng không hợp lệ!", true},
        {"use not a number", U, u"x", slot(1), nullptr, u"Số lượng không hợp lệ!", false},
        {"use from an empty slot", U, u"1", slot(0), nullptr, u"Không tìm thấy vật phẩm", false},
        {"use with no slot chosen", U, u"1", slot(-1), nullptr, u"Không tìm thấy vật phẩm", false},
        {"use from past the bag", U, u"1", slot(4), nullptr, u"Không tìm thấy vật phẩm", false},
        {"another input stays open", {u"Khác", u""}, u"1", noop, nullptr, u"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.arrange(*this);
        const Requests expected = c.expected ? Built(c.expected) : Requests{};
        // Without this check a Service call that sent nothing would match a panel that sent
        // nothing, and the row would pass without proving anything.
        if (c.expected) { EXPECT_FALSE(expected.empty()); }
        Answer(c.input, c.typed);
        EXPECT_EQ(Capture(*session), expected);
        EXPECT_EQ(DialogText(), c.dialog);
        EXPECT_EQ(panel->chatTxtField->isShow, c.staysOpen);
        // No row leaves a job behind. The row that uses one item sends its request at once, before
        // any tick; larger counts, as in the tests below, go through autoItem.
        EXPECT_FALSE(panel->autoItem);
    }
}

TEST_F(PanelTextInputTest, AnEmptyConfirmClosesTheFieldAndSendsNothing) {
    panel->chatTxtField->StartChat(PlayerText::input_add_friend[0], PlayerText::input_add_friend[1]);
    panel->OnChatFromMe(u"");
    EXPECT_FALSE(panel->chatTxtField->isShow);
    EXPECT_TRUE(session->PendingSends().empty());
}

TEST_F(PanelTextInputTest, TheMarketSaleFormChecksPriceAndQuantity) {
    struct Case {
        const char* what;
        int slot;
        std::vector<std::u16string> fields;
        std::function<void()> expected;
        std::u16string dialog;
    };
    // The first field is the price and the second the quantity. A single item needs no second
    // field and is sent with quantity 1, even when 7 was typed; a stack with the field missing is
    // refused. A price of 0 stops the form although the quantity 4 would do.
    const std::vector<Case> cases = {
        {"a stack", 1, {u"1000", u"4"}, [] { Service::ConsignmentAction(0, 1, -1, 1000, 4); }, u""},
        {"the whole stack", 1, {u"1000", u"10"}, [] { Service::ConsignmentAction(0, 1, -1, 1000, 10); }, u""},
        {"one item ignores a second field", 2, {u"50", u"7"}, [] { Service::ConsignmentAction(0, 2, -1, 50, 1); }, u""},
        {"price 0 stops", 1, {u"0", u"4"}, nullptr, u"Giá xu phải lớn hơn 0"},
        {"negative price stops", 2, {u"-5"}, nullptr, u"Giá xu phải lớn hơn 0"},
        {"more than the stack", 1, {u"1000", u"11"}, nullptr, u"Số lượng không hợp lệ!"},
        {"quantity 0", 1, {u"1000", u"0"}, nullptr, u"Số lượng không hợp lệ!"},
        {"a stack without its quantity", 1, {u"1000"}, nullptr, u"Giá trị nhập không hợp lệ!"},
        {"a price that is no number", 1, {u"mười", u"1"}, nullptr, u"Giá trị nhập không hợp lệ!"},
        {"an empty slot", 0, {u"1000", u"1"}, nullptr, u"Giá trị nhập không hợp lệ!"},
        {"no slot", -1, {u"1000", u"1"}, nullptr, u"Giá trị nhập không hợp lệ!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        panel->indexSelect = c.slot;
        std::vector<std::shared_ptr<TextField>> fields;
        for (const auto& text : c.fields) fields.push_back(Field(text));
        const Requests expected = c.expected ? Built(c.expected) : Requests{};
        panel->OnChatFromMe(PlayerText::name_sell_market, fields);
        EXPECT_EQ(Capture(*session), expected);
        EXPECT_EQ(DialogText(), c.dialog);
    }
    // A form of another name does nothing.
    Fresh();
    // Slot and fields would make a valid sale, which leaves the form's name as the one reason for
    // sending nothing.
    panel->indexSelect = 1;
    panel->OnChatFromMe(u"Khác", {Field(u"1000"), Field(u"1")});
    EXPECT_TRUE(session->PendingSends().empty());
}

TEST_F(PanelTextInputTest, UseManyKeepsA50MsPaceOnAverageUntilTheCountThenClearsItsJob) {
    panel->indexSelect = 1;
    Answer(PlayerText::input_quantity_use, u"3");
    ASSERT_TRUE(panel->autoItem);
    EXPECT_FALSE(panel->chatTxtField->isShow);
    std::vector<int64_t> sentAt;
    const int64_t start = engine::Clock::NowMillis();
    for (int tick = 0; tick < 20; ++tick) {
        // Notes the ticks that sent something, not how many requests one tick sent; the comparison
        // with three built requests below covers that.
        const size_t before = session->PendingSends().size();
        Tick();
        if (session->PendingSends().size() > before) sentAt.push_back(engine::Clock::NowMillis() - start);
    }
    // Ticks of 20 ms: the first pass at once, then each at the first tick past its due time, 50 ms
    // after the one before it was due.
    EXPECT_EQ(sentAt, (std::vector<int64_t>{20, 60, 100}));
    EXPECT_EQ(Capture(*session), Built([] {
                  for (int i = 0; i < 3; ++i) Service::ItemAction(0, 1);
              }));
    EXPECT_FALSE(panel->autoItem);
}

TEST_F(PanelTextInputTest, UseManyAfterAStallWaitsAWholePeriodInsteadOfCatchingUp) {
    panel->indexSelect = 1;
    Answer(PlayerText::input_quantity_use, u"5");
    Tick();
    Tick(500);  // a stalled frame: one use, not the nine it fell behind by
    EXPECT_EQ(session->PendingSends().size(), 2u);
    // The use after the stall went out at 520 ms, so the next is due at 570: the ticks at 540 and
    // 560 pass without one and the tick at 580 sends it.
    Tick();
    Tick();
    EXPECT_EQ(session->PendingSends().size(), 2u);
    Tick();
    EXPECT_EQ(session->PendingSends().size(), 3u);
}

TEST_F(PanelTextInputTest, UseManyStopsWhenTheBagIsFullAndSkipsASlotThatChanged) {
    panel->indexSelect = 1;
    Answer(PlayerText::input_quantity_use, u"5");
    Tick();
    EXPECT_EQ(session->PendingSends().size(), 1u);
    // The slot now holds another item: the pass counts but sends nothing.
    Player::me->itemsBag[1] = Stack(99, 10, 1);
    Tick(50);
    EXPECT_EQ(session->PendingSends().size(), 1u);
    // num counts the passes left, sent or skipped: 5 less the one that sent and the one that found
    // another item.
    EXPECT_EQ(panel->autoItem->num, 3);
    // The old item is back, and a use fills the bag: the job stops before the next request.
    Player::me->itemsBag[1] = Stack(30, 9, 1);
    Tick(50);
    EXPECT_EQ(session->PendingSends().size(), 2u);
    // Both slots are taken, so the bag is full. Slot 1 still holds item 30, so the job cannot be
    // stopping because of a changed slot, and two passes are still left.
    Player::me->itemsBag = {Stack(1, 1, 0), Stack(30, 8, 1)};
    Tick(50);
    EXPECT_EQ(session->PendingSends().size(), 2u);
    EXPECT_FALSE(panel->autoItem);
}

TEST_F(PanelTextInputTest, ANewUseManyAnswerReplacesTheRunningJob) {
    panel->indexSelect = 1;
    Answer(PlayerText::input_quantity_use, u"5");
    // Holding the first job keeps its memory in use, so the new job cannot get the same address
    // and the comparison below means what it says.
    const auto first = panel->autoItem;
    Answer(PlayerText::input_quantity_use, u"2");
    ASSERT_TRUE(panel->autoItem);
    EXPECT_NE(panel->autoItem, first);
    // Ten ticks of 50 ms leave time for both counts, 5 and 2; two requests show that nothing of
    // the first job was carried over.
    for (int i = 0; i < 10; ++i) Tick(50);
    EXPECT_EQ(session->PendingSends().size(), 2u);
    // A job with nothing left ends at its next pass.
    auto other = std::make_shared<Panel::UseManyJob>();
    // Set by hand, because a typed 0 is refused before a job is made.
    other->num = 0;
    panel->autoItem = other;
    Tick(50);
    EXPECT_FALSE(panel->autoItem);
}

// A new answer that is a positive number stops the running job before the bag is looked at, so
// one refused there leaves no job running; one refused before that (not a number, or not above
// 0) leaves the running job going.
TEST_F(PanelTextInputTest, ARefusedUseManyAnswerStopsTheRunningJobOnceItIsANumber) {
    struct Case {
        const char* what;
        int slot;
        std::u16string typed;
        bool keepsRunning;
    };
    const std::vector<Case> cases = {
        {"an empty slot", 0, u"2", false},
        {"past the bag", 9, u"2", false},
        {"more than the stack", 1, u"12", false},
        {"not a number", 1, u"x", true},
        {"0", 1, u"0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        panel->indexSelect = 1;
        // Nine fits the stack of ten and leaves eight passes after the first tick, enough for the
        // job to show whether it still runs.
        Answer(PlayerText::input_quantity_use, u"9");
        const auto running = panel->autoItem;
        ASSERT_TRUE(running);
        Tick();
        ASSERT_EQ(session->PendingSends().size(), 1u);
        panel->indexSelect = c.slot;
        Answer(PlayerText::input_quantity_use, c.typed);
        EXPECT_FALSE(DialogText().empty()) << "refused with a message";
        // Compares the pointers, so a job that was stopped and started again with equal values
        // would not pass as the running one.
        EXPECT_EQ(panel->autoItem, c.keepsRunning ? running : nullptr);
        for (int i = 0; i < 10; ++i) Tick(50);
        EXPECT_EQ(session->PendingSends().size() > 1u, c.keepsRunning);
    }
}

TEST_F(PanelTextInputTest, OneWorldChatPerDelayNeverFasterThanFiveSecondsAndANewFormReplacesIt) {
    const auto form = [&](const std::u16string& text, const std::u16string& delay) {
        panel->OnChatFromMe(u"Nhập nội dung chat", {Field(text), Field(delay)});
    };
    form(u"mua bán", u"2");
    EXPECT_TRUE(panel->isAutoChat);
    // The typed 2 seconds are raised to the minimum of 5.
    EXPECT_EQ(panel->delayChat, 5);
    Tick();
    EXPECT_EQ(ChatsSent(), 1u);
    for (int i = 0; i < 240; ++i) Tick();  // 4.8 s
    EXPECT_EQ(ChatsSent(), 1u);
    for (int i = 0; i < 10; ++i) Tick();  // past 5 s
    EXPECT_EQ(ChatsSent(), 2u);
    // A second form replaces the text and the delay of the one job; it does not add a job.
    form(u"bán rẻ", u"30");
    EXPECT_EQ(panel->delayChat, 30);
    // The new form sends nothing at once; its first chat waits for the new delay of 30 seconds.
    for (int i = 0; i < 1490; ++i) Tick();  // 29.8 s
    EXPECT_EQ(ChatsSent(), 2u);
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_EQ(ChatsSent(), 3u);
    EXPECT_EQ(Capture(*session).back(), Built([] { Service::ChatGlobal(u"bán rẻ"); }).front());
    // A bad form is refused and keeps the job as it was.
    form(u"x", u"năm");
    EXPECT_EQ(DialogText(), u"Giá trị nhập không hợp lệ!");
    EXPECT_EQ(panel->delayChat, 30);
    // With the delay field missing the form is refused as a whole, so the text it does carry must
    // not reach contentChat.
    panel->OnChatFromMe(u"Nhập nội dung chat", {Field(u"x")});
    EXPECT_EQ(panel->contentChat, u"bán rẻ");
}

TEST_F(PanelTextInputTest, TheJobsStopAtLogoutAndOnALostConnection) {
    const auto start = [&] {
        panel->indexSelect = 1;
        Answer(PlayerText::input_quantity_use, u"10");
        panel->OnChatFromMe(u"Nhập nội dung chat", {Field(u"chào"), Field(u"5")});
    };
    start();
    session->isConnected = false;
    // Both jobs would send at their first tick, so an empty queue shows that the connection is
    // checked before anything goes out.
    Tick();
    EXPECT_FALSE(panel->autoItem);
    EXPECT_FALSE(panel->isAutoChat);
    EXPECT_TRUE(session->PendingSends().empty());

    session->isConnected = true;
    start();
    // A logout makes the login screen current.
    ScreenManager::instance->currentScreen = nullptr;
    // The session is connected again here, which leaves the screen as the reason for stopping.
    Tick();
    EXPECT_FALSE(panel->autoItem);
    EXPECT_FALSE(panel->isAutoChat);
    EXPECT_TRUE(session->PendingSends().empty());
}

TEST_F(PanelTextInputTest, TheGameTickRunsTheJobsWhileThePanelIsClosed) {
    panel->OnChatFromMe(u"Nhập nội dung chat", {Field(u"chào"), Field(u"5")});
    panel->isShow = false;
    // Goes through the game's own update instead of calling UpdateJobs. The clock has not moved,
    // and a new chat job is due at once.
    GameCanvas::Update();
    EXPECT_EQ(ChatsSent(), 1u);
}

}  // namespace
