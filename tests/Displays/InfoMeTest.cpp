/*
 * Follows the static notice line InfoMe through its states: slide in, rest, scroll out, pause and
 * idle. addInfo puts a notice in infoWait or merges it into an earlier one, and update takes the
 * next waiting notice and moves it along. What addInfo does therefore depends on how many updates
 * have run, which is why the tests step the line to a chosen state before adding more. The state
 * is static, so a test that loops over cases resets it for each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Models/InfoItem.h"
#include "WidgetFixture.h"

namespace {

class InfoMeTest : public WidgetFixture {
protected:
    // Ticks until the line reaches the state, at most limit ticks.
    int TicksUntil(int state, int limit = 2000) {
        // The update comes before the check, so the count is at least 1 even if the line starts in
        // the wanted state. Running out of ticks gives -1, which the callers' greater-than-zero
        // checks catch.
        for (int i = 1; i <= limit; ++i) {
            InfoMe::update();
            if (InfoMe::p1 == state) return i;
        }
        return -1;
    }
    std::vector<std::u16string> Waiting() const {
        std::vector<std::u16string> out;
        for (const auto& item : InfoMe::infoWait) out.push_back(item->info);
        return out;
    }
};

TEST_F(InfoMeTest, ANoticeSlidesInRestsScrollsOutAndTheLineGoesIdle) {
    InfoMe::addInfo(u"Không đủ KI để sử dụng", InfoMe::TYPE_ERROR);
    EXPECT_FALSE(InfoMe::isEmpty());
    InfoMe::update();
    ASSERT_TRUE(InfoMe::info);
    EXPECT_EQ(InfoMe::info->f, MyFont::text_red);
    // The update that takes the notice places it at the right edge of the 1336 wide screen without
    // moving it yet.
    EXPECT_EQ(InfoMe::x, 1336);
    EXPECT_EQ(InfoMe::p1, InfoMe::STATE_SLIDE_IN);
    InfoMe::update();
    // Each slide step covers a third of the distance left to 264: -1072 / 3 truncates to -357, so
    // x becomes 979.
    EXPECT_EQ(InfoMe::x, 1336 + (264 - 1336) / 3);
    EXPECT_GT(TicksUntil(InfoMe::STATE_REST), 0);
    // The slide ends at 266 and not 264, because (264 - 266) / 3 is 0 in integer division and the
    // line can get no closer.
    EXPECT_EQ(InfoMe::x, 266);
    EXPECT_EQ(TicksUntil(InfoMe::STATE_SCROLL_OUT), 21);
    EXPECT_GT(TicksUntil(InfoMe::STATE_PAUSE), 0);
    // Scrolling out is over once the right end of the text has passed left of 264.
    EXPECT_LT(InfoMe::x + InfoMe::strWidth, 264);
    EXPECT_EQ(TicksUntil(InfoMe::STATE_IDLE), 11);
    // An idle line already counts as empty although info still holds the old notice; the next
    // update clears it.
    EXPECT_TRUE(InfoMe::isEmpty());
    InfoMe::update();
    EXPECT_FALSE(InfoMe::info);
}

TEST_F(InfoMeTest, FontsFollowTheType) {
    struct Case {
        int type;
        std::shared_ptr<MyFont>* font;
    } const cases[] = {{0, &MyFont::text_red}, {1, &MyFont::text_yellow}, {2, &MyFont::text_white}};
    for (const Case& c : cases) {
        InfoMe::ResetForTests();
        InfoMe::addInfo(u"thông báo", c.type);
        ASSERT_EQ(InfoMe::infoWait.size(), 1u);
        EXPECT_EQ(InfoMe::infoWait[0]->f, *c.font);
        EXPECT_EQ(InfoMe::infoWait[0]->speed, 20);
    }
}

TEST_F(InfoMeTest, RepeatsAreDroppedWhetherShownOrWaiting) {
    InfoMe::addInfo(u"Túi đầy", InfoMe::TYPE_ERROR);
    InfoMe::addInfo(u"Túi đầy", InfoMe::TYPE_ERROR);
    EXPECT_EQ(InfoMe::infoWait.size(), 1u);
    // This update moves the notice from the waiting list to the screen, so the third add is
    // compared with the shown text.
    InfoMe::update();
    InfoMe::addInfo(u"Túi đầy", InfoMe::TYPE_ERROR);
    EXPECT_TRUE(InfoMe::infoWait.empty());
}

TEST_F(InfoMeTest, BeyondTenWaitingTheOldestGoFirst) {
    InfoMe::addInfo(u"trên màn hình", 0);
    InfoMe::update();
    // With one notice on screen, "a" to "l" are added. Eleven stay waiting, from "b" to "l", since
    // the twelfth add pushes out "a".
    for (int i = 0; i < 12; ++i) InfoMe::addInfo(u"lỗi số " + std::u16string(1, u'a' + i), InfoMe::TYPE_ERROR);
    auto waiting = Waiting();
    ASSERT_EQ(waiting.size(), 11u);
    EXPECT_EQ(waiting.front(), u"lỗi số b");
    EXPECT_EQ(waiting.back(), u"lỗi số l");
}

TEST_F(InfoMeTest, ReceivedItemsMergeIntoTheRestingLine) {
    InfoMe::addInfo(u"Bạn nhận được 5 xu.", InfoMe::TYPE_RECIVE_ITEM);
    TicksUntil(InfoMe::STATE_REST);
    // Goes some way into the rest first; after the merge the line is still resting, with p2 back
    // at 0.
    for (int i = 0; i < 5; ++i) InfoMe::update();
    InfoMe::addInfo(u"Bạn nhận được 3 kim cương", InfoMe::TYPE_RECIVE_ITEM);
    EXPECT_TRUE(InfoMe::infoWait.empty());
    // The merge drops the first text's final full stop and the second's repeated opening words,
    // then joins the two with a comma.
    EXPECT_EQ(InfoMe::info->info, u"Bạn nhận được 5 xu, 3 kim cương");
    EXPECT_EQ(InfoMe::p1, InfoMe::STATE_REST);
    EXPECT_EQ(InfoMe::p2, 0);
}

TEST_F(InfoMeTest, AMergeWhileSlidingInStopsWhereItIsAndKeepsTheOldWidth) {
    InfoMe::addInfo(u"Bạn nhận được 1.000 vàng", InfoMe::TYPE_RECIVE_ITEM);
    InfoMe::update();
    // The second update has started the slide, so x is between the edge and the resting place when
    // the merge comes.
    InfoMe::update();
    const int x = InfoMe::x;
    const int width = InfoMe::strWidth;
    InfoMe::addInfo(u"Bạn nhận được 2 ngọc", InfoMe::TYPE_RECIVE_ITEM);
    // The dot inside "1.000" goes too, so the merged text reads "1000".
    EXPECT_EQ(InfoMe::info->info, u"Bạn nhận được 1000 vàng, 2 ngọc");
    EXPECT_EQ(InfoMe::p1, InfoMe::STATE_REST);
    EXPECT_EQ(InfoMe::x, x);
    EXPECT_EQ(InfoMe::strWidth, width);
}

TEST_F(InfoMeTest, WhileScrollingOutANoticeMergesIntoTheLastWaitingOne) {
    InfoMe::addInfo(u"Bạn nhận được 5 xu", InfoMe::TYPE_RECIVE_ITEM);
    TicksUntil(InfoMe::STATE_SCROLL_OUT);
    // The line leaving the screen takes no more text, so this notice waits, and the next one
    // merges into it.
    InfoMe::addInfo(u"Bạn nhận được 7 vàng", InfoMe::TYPE_RECIVE_ITEM);
    EXPECT_EQ(InfoMe::info->info, u"Bạn nhận được 5 xu");
    InfoMe::addInfo(u"Bạn nhận được 9 ngọc", InfoMe::TYPE_RECIVE_ITEM);
    EXPECT_EQ(Waiting(), (std::vector<std::u16string>{u"Bạn nhận được 7 vàng, 9 ngọc"}));
}

TEST_F(InfoMeTest, OnlyLongReceivedItemNoticesMerge) {
    struct Case {
        std::u16string first, second;
        int type;
        size_t waiting;
    } const cases[] = {
        {u"Bạn nhận được 5 xu", u"Bạn nhận được 3 xu", InfoMe::TYPE_ERROR, 2},
        {u"Bạn nhận được 5 xu", u"Bạn nhận được 3 xu", 2, 2},
        {u"Nhận 5", u"Nhận 6", InfoMe::TYPE_RECIVE_ITEM, 2},
        {u"Bạn nhận được 5 xu", u"Bạn mất 3 xu nhé", InfoMe::TYPE_RECIVE_ITEM, 2},
        {u"Bạn nhận được 5 xu", u"Bạn nhận được 3 xu", InfoMe::TYPE_RECIVE_ITEM, 1},
    };
    // No update runs here, so both notices stay in infoWait and its size shows whether they
    // merged: 2 for separate, 1 for merged.
    for (const Case& c : cases) {
        InfoMe::ResetForTests();
        InfoMe::addInfo(c.first, c.type);
        InfoMe::addInfo(c.second, c.type);
        EXPECT_EQ(InfoMe::infoWait.size(), c.waiting) << std::string(c.second.begin(), c.second.end());
    }
}

TEST_F(InfoMeTest, PaintIsHiddenBehindADialogWithACentreButton) {
    InfoMe::addInfo(u"x", 0);
    InfoMe::update();
    InfoMe::Paint(g);
    EXPECT_FALSE(backend.Draws().empty());
    DisplayManager::instance().StartDialogOk(u"OK?");
    // Without this the draws of the first paint would still be in the record.
    backend.ClearRecord();
    InfoMe::Paint(g);
    EXPECT_TRUE(backend.Draws().empty());
}

}  // namespace
