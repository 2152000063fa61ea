/*
 * Checks the message box shared through DisplayManager: layout, keys and clicks, the countdown
 * that closes it, painting, and the yes/no and Ok variants built on it. SetInfo() replaces text
 * and buttons and restarts the timer, Update() works out the remaining seconds from the engine
 * clock, and Paint() shows them. Tests move that clock by hand, so no real time passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/TextCache.h"
#include "Screens/ScreenManager.h"
#include "WidgetFixture.h"

namespace {

class DialogTest : public WidgetFixture {
protected:
    Dialog& dialog() { return *DisplayManager::instance().dialog; }
    std::shared_ptr<Command> Button(int action) { return std::make_shared<Command>(u"B", &listener, action); }
    // Heights are expected in terms of the font's own line height, so they hold for whatever size
    // the font has.
    int fh() { return MyFont::text_white->GetHeight(); }
    FakeListener listener;
};

TEST_F(DialogTest, AShortMessageTakesFourLinesAndTheButtonsSitAroundTheCentre) {
    auto left = Button(1), center = Button(2), right = Button(3);
    dialog().SetInfo(u"Một dòng", left, center, right);
    EXPECT_TRUE(dialog().isShow);
    EXPECT_EQ(dialog().info.size(), 1u);
    EXPECT_EQ(dialog().w, 800);
    // Four lines is the minimum height, used here although the text has a single line; a longer
    // text grows the box, as the next test shows.
    EXPECT_EQ(dialog().h, 4 * fh() + 60);
    EXPECT_EQ(dialog().y, 768 - dialog().h - 30);
    EXPECT_EQ(dialog().x, 1336 / 2 - 400);
    // A button is 220 wide, so the left one ends at 648, 20 pixels short of the middle at 668, and
    // the right one starts 20 past it.
    EXPECT_EQ(left->x, 668 - 220 - 20);
    EXPECT_EQ(right->x, 668 + 20);
    EXPECT_EQ(center->x, 668 - 110);
    // 65 / 2 is an integer division giving 32, so the buttons start 56 pixels above the bottom of
    // the box.
    for (auto* b : {left.get(), center.get(), right.get()}) EXPECT_EQ(b->y, dialog().y + dialog().h - 65 / 2 - 24);
}

TEST_F(DialogTest, ALongMessageIsWrappedAt700PixelsAndGrowsTheBox) {
    std::u16string text;
    for (int i = 0; i < 40; ++i) text += u"chữ dài ";
    dialog().SetInfo(text + u"\nhết", nullptr, Button(1), nullptr);
    const int n = static_cast<int>(dialog().info.size());
    ASSERT_GT(n, 4);
    EXPECT_EQ(dialog().info.back(), u"hết");
    for (const auto& line : dialog().info) EXPECT_LE(MyFont::text_white->GetWidth(line), 700);
    EXPECT_EQ(dialog().h, n * fh() + 60);
}

TEST_F(DialogTest, KeysPerformTheirButtonOnlyWhenPresent) {
    dialog().SetInfo(u"x", nullptr, Button(2), nullptr);
    // F1 and F2 belong to the left and right buttons, which are null here, so pressing them must
    // do nothing.
    dialog().KeyPress(MyKeyMap::F1);
    dialog().KeyPress(MyKeyMap::F2);
    dialog().KeyPress('a');
    EXPECT_TRUE(listener.calls.empty());
    dialog().KeyPress(MyKeyMap::RETURN);
    dialog().KeyPress(MyKeyMap::KEYPAD_ENTER);
    ASSERT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(listener.calls[1].actionId, 2);
    dialog().SetInfo(u"x", Button(1), nullptr, Button(3));
    listener.calls.clear();
    dialog().KeyPress(MyKeyMap::RETURN);
    dialog().KeyPress(MyKeyMap::F1);
    dialog().KeyPress(MyKeyMap::F2);
    ASSERT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(listener.calls[0].actionId, 1);
    EXPECT_EQ(listener.calls[1].actionId, 3);
}

TEST_F(DialogTest, AClickOnTheCentreButtonPerformsIt) {
    auto center = Button(2);
    dialog().SetInfo(u"x", nullptr, center, nullptr);
    const int px = center->x + 5, py = center->y + 5;
    Press(px, py);
    dialog().PointerClicked(px, py);
    Release(px, py);
    dialog().PointerReleased(px, py);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].actionId, 2);
}

TEST_F(DialogTest, TheDialogCountsDownAndClosesAboutNineSecondsLater) {
    dialog().SetInfo(u"x", nullptr, Button(1), nullptr);
    struct Step {
        int64_t advance;
        int64_t remaining;
        bool shown;
    } const steps[] = {{0, 10, true}, {999, 9, true}, {8000, 1, true}, {2, 0, false}};
    for (const Step& s : steps) {
        engine::Clock::Advance(s.advance);
        dialog().Update();
        EXPECT_EQ(dialog().timeRemaining, s.remaining);
        EXPECT_EQ(dialog().isShow, s.shown);
    }
    // Running out of time only hides the box: its button is not performed and the server hears
    // nothing.
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(session->PendingSends().empty());
}

TEST_F(DialogTest, ANewDialogReplacesTheShownOneAndRestartsItsTimer) {
    dialog().SetInfo(u"first", Button(1), nullptr, Button(3));
    engine::Clock::Advance(8500);
    dialog().SetInfo(u"second", nullptr, Button(2), nullptr);
    EXPECT_FALSE(dialog().cmdLeft);
    EXPECT_FALSE(dialog().cmdRight);
    // 17 seconds have passed since the first dialog but only 8.5 since the second, so the box
    // would be closed had the timer not restarted.
    engine::Clock::Advance(8500);
    dialog().Update();
    EXPECT_TRUE(dialog().isShow);
}

TEST_F(DialogTest, PaintDrawsTheLinesWithTheCountdownAndCopesWithAnEmptyText) {
    TextCache::Clear();
    // With the cache off, each string is recorded as a text draw, which lines() looks for. The
    // setting is global, so it has to be switched back on before the test ends.
    TextCache::SetEnabled(false);
    auto lines = [&] {
        backend.ClearRecord();
        dialog().Paint(g);
        std::vector<std::string> out;
        for (const auto& draw : backend.Draws())
            if (draw.kind == engine::DrawKind::Text && draw.text != "B") out.push_back(draw.text);
        return out;
    };
    dialog().SetInfo(u"Xin chào", nullptr, Button(1), nullptr);
    dialog().Update();
    EXPECT_EQ(lines(), std::vector<std::string>{"Xin chào (10)"});
    engine::Clock::Advance(3000);
    // Update() has to run between moving the clock and painting, since it sets the remaining
    // seconds: 10 - 3 = 7.
    dialog().Update();
    EXPECT_EQ(lines(), std::vector<std::string>{"Xin chào (7)"});
    // Only the last line carries the countdown.
    dialog().SetInfo(u"Dòng một\nDòng hai", nullptr, Button(1), nullptr);
    dialog().Update();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Dòng một", "Dòng hai (10)"}));
    TextCache::SetEnabled(true);
    dialog().Paint(g);
    EXPECT_FALSE(backend.Draws().empty());
    // An empty text and a lone line break leave no visible last line to carry the countdown, so
    // painting must cope with both.
    for (const std::u16string& text : {std::u16string(), std::u16string(u"\n")}) {
        dialog().SetInfo(text, nullptr, nullptr, nullptr);
        dialog().Update();
        EXPECT_NO_THROW(dialog().Paint(g));
    }
    dialog().imgBgr = nullptr;
    EXPECT_NO_THROW(dialog().Paint(g));
}

// The lines are centred on half the width the screen manager keeps, not the canvas's.
TEST_F(DialogTest, TheLinesAreCentredOnTheScreenManagersWidth) {
    TextCache::Clear();
    TextCache::SetEnabled(false);
    auto lineX = [&] {
        backend.ClearRecord();
        dialog().Paint(g);
        for (const auto& draw : backend.Draws())
            if (draw.kind == engine::DrawKind::Text && draw.text != "B") return draw.dst.x;
        return -1.0f;
    };
    dialog().SetInfo(u"Xin chào", nullptr, Button(1), nullptr);
    dialog().Update();
    ScreenManager::Instance().w = 1336;
    const float wide = lineX();
    ScreenManager::Instance().w = 1000;
    // The middle moves from 668 to 500, and the same text moves with it by 168 pixels.
    EXPECT_FLOAT_EQ(lineX(), wide - 168);
    TextCache::SetEnabled(true);
}

TEST_F(DialogTest, YesAndNoAnswerTheServerAndHideTheWaitBox) {
    struct Case {
        bool yes;
        int entry;
    } const cases[] = {{true, 0}, {false, 1}};
    for (const Case& c : cases) {
        // A new session for each answer, also handed to Service, so that Sent() returns only what
        // this button caused.
        session = std::make_shared<Session>(nullptr);
        Service::session = session;
        InfoDlg::ShowWait();
        DisplayManager::instance().StartDialogYesNo(u"Đồng ý?", u"Có", u"Không");
        EXPECT_FALSE(dialog().cmdCenter);
        Command& button = c.yes ? *dialog().cmdLeft : *dialog().cmdRight;
        button.PerformAction();
        EXPECT_FALSE(dialog().isShow);
        EXPECT_FALSE(InfoDlg::isShow);
        auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, -92);
        EXPECT_EQ(sent[0].ReadSByte(), 9);
        // The last byte tells the answers apart: 0 for the left button, yes, and 1 for the right
        // one, no.
        EXPECT_EQ(sent[0].ReadSByte(), c.entry);
    }
}

TEST_F(DialogTest, TheOkMessageClosesWithoutSending) {
    InfoDlg::Show(std::u16string(u"t"), std::nullopt, 0);
    DisplayManager::instance().StartDialogOk(u"Xong");
    ASSERT_TRUE(dialog().cmdCenter);
    EXPECT_EQ(dialog().cmdCenter->caption, u"OK");
    dialog().KeyPress(MyKeyMap::RETURN);
    EXPECT_FALSE(dialog().isShow);
    EXPECT_FALSE(InfoDlg::isShow);
    EXPECT_TRUE(session->PendingSends().empty());
    DisplayManager::instance().Perform(7, {});
    EXPECT_TRUE(session->PendingSends().empty());
}

TEST_F(DialogTest, YesNoWithCommandsKeepsTheirOwnListeners) {
    DisplayManager::instance().StartDialogYesNo(u"?", Button(11), Button(12));
    // F2 performs the right button, and the call arrives at the test's listener with action 12, so
    // the commands passed in are used as they are.
    dialog().KeyPress(MyKeyMap::F2);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].actionId, 12);
}

}  // namespace
