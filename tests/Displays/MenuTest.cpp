/*
 * Exercises the Menu row of CmdMenu entries: layout, scrolling, choice by pointer or key, and
 * closing. StartAt lays out the entries it is given, pointer and key calls then move, choose or
 * dismiss, and Update eases the scroll. Entries report to the FakeListener, so a test tells a
 * performed choice from a plain dismissal by the recorded calls. Screen size and pictures must be
 * set before the menu is opened, because the layout is worked out from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Displays/Menu.h"
#include "Commons/MyKeyMap.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "WidgetFixture.h"

namespace {

class MenuTest : public WidgetFixture {
protected:
    // n entries of the given picture width (120 high), actions 1 … n.
    std::vector<std::shared_ptr<CmdMenu>> Entries(int n, int width = 200) {
        // The pictures replace the loaded ones before any entry is built, since a CmdMenu already
        // has its width when its constructor returns.
        CmdMenu::LoadImages();
        CmdMenu::imgMenu = Picture(width, 120);
        CmdMenu::imgMenuFocus = Picture(width, 120);
        CmdMenu::imgMenuClick = Picture(width, 120);
        std::vector<std::shared_ptr<CmdMenu>> entries;
        for (int i = 1; i <= n; ++i)
            entries.push_back(std::make_shared<CmdMenu>(u"Mục " + std::u16string(1, u'0' + i), &listener, i));
        return entries;
    }
    void Settle() {
        // Enough updates for the scroll to come to rest at its target.
        for (int i = 0; i < 40; ++i) menu.Update();
    }
    FakeListener listener;
    Menu menu;
};

TEST_F(MenuTest, AShortRowIsCentredAndCannotScroll) {
    auto entries = Entries(3);
    menu.StartAt(entries);
    ASSERT_TRUE(menu.isShow);
    // Three entries of 200 with gaps of 10 take 3 * 210 - 10 = 620, and (1336 - 620) / 2 = 358.
    // The next entries follow at steps of 210.
    EXPECT_EQ(menu.x, 358);
    EXPECT_EQ(menu.y, 768 - 120 - 20);
    EXPECT_EQ(entries[0]->x, 358);
    EXPECT_EQ(entries[1]->x, 568);
    EXPECT_EQ(entries[2]->x, 778);
    EXPECT_EQ(menu.cmxLim, 0);
    EXPECT_EQ(menu.wScroll, 620);
    EXPECT_EQ(menu.indexSelect, 0);
}

TEST_F(MenuTest, AWideRowStartsAtTheLeftAndScrollsToItsLimit) {
    // Must come before StartAt, which uses the width for the layout.
    GameCanvas::w = 1280;
    menu.StartAt(Entries(10));
    EXPECT_EQ(menu.x, 10);
    EXPECT_EQ(menu.wScroll, 1270);
    // The ten entries take 10 * 210 = 2100 and 1270 of that is visible, which leaves 830 to
    // scroll.
    EXPECT_EQ(menu.cmxLim, 830);
    // Drag left by 1000 pixels: the row follows, then springs back to its limit.
    Press(1000, 700);
    menu.PointerClicked(1000, 700);
    menu.PointerMove(0, 700);
    menu.Update();
    // While the finger is down the target may pass the limit of 830; the updates after the release
    // bring it back.
    EXPECT_EQ(menu.cmxTo, 1000);
    GameCanvas::PointerReleaseX = 0;
    GameCanvas::PointerReleaseY = 700;
    menu.PointerReleased(0, 700);
    EXPECT_TRUE(menu.isShow);  // released past the entries' end: nothing taken, still open
    Settle();
    EXPECT_EQ(menu.cmxTo, 830);
    EXPECT_EQ(menu.cmx, 830);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(MenuTest, ATapPerformsTheEntryAndCloses) {
    auto entries = Entries(3);
    menu.StartAt(entries);
    const int px = entries[1]->x + 10, py = entries[1]->y + 10;
    Press(px, py);
    menu.PointerClicked(px, py);
    EXPECT_EQ(menu.indexSelect, 1);
    // 39 pixels of movement still count as a tap; 40 make it a drag, as the next test shows.
    Release(px + 39, py);
    menu.PointerReleased(px + 39, py);
    EXPECT_FALSE(menu.isShow);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].actionId, 2);
}

TEST_F(MenuTest, ADragOf40PixelsClosesWithoutPerforming) {
    auto entries = Entries(3);
    menu.StartAt(entries);
    const int px = entries[0]->x + 10, py = entries[0]->y + 10;
    Press(px, py);
    menu.PointerClicked(px, py);
    Release(px + 40, py);
    menu.PointerReleased(px + 40, py);
    EXPECT_FALSE(menu.isShow);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(MenuTest, AReleaseOutsideTheRowDismissesTheMenu) {
    menu.StartAt(Entries(3));
    // No press comes before this release, and the menu closes all the same.
    menu.PointerReleased(5, 5);
    EXPECT_FALSE(menu.isShow);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(MenuTest, KeysMoveTheSelectionAroundTheRowAndReturnPerformsIt) {
    menu.StartAt(Entries(4));
    struct Step {
        int key;
        // DOWN and LEFT step back and UP, RIGHT and TAB step forward, wrapping at both ends: from
        // 0, DOWN gives 3 and UP returns to 0. A key without a meaning here leaves the selection
        // alone.
        int selected;
    } const steps[] = {{MyKeyMap::DOWN, 3}, {MyKeyMap::UP, 0},    {MyKeyMap::RIGHT, 1},
                       {MyKeyMap::TAB, 2},  {MyKeyMap::LEFT, 1}, {'x', 1}};
    for (const Step& s : steps) {
        menu.KeyPress(s.key);
        EXPECT_EQ(menu.indexSelect, s.selected);
    }
    // Scrolls by the selected index plus one, times the step of 210, less half the screen width:
    // 420 - 668 = -248.
    EXPECT_EQ(menu.cmxTo, 2 * 210 - 668);
    menu.KeyPress(MyKeyMap::RETURN);
    EXPECT_FALSE(menu.isShow);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].actionId, 2);
}

TEST_F(MenuTest, OnAPhoneNothingIsSelectedUntilTouchedOrMoved) {
    Main::isPC = false;
    menu.StartAt(Entries(2));
    EXPECT_EQ(menu.indexSelect, -1);
    // With the selection at -1 there is nothing to perform, so RETURN leaves the menu open.
    menu.KeyPress(MyKeyMap::RETURN);
    EXPECT_TRUE(menu.isShow);
    // Stepping back from -1 wraps to the last of the two entries, index 1.
    menu.KeyPress(MyKeyMap::DOWN);
    EXPECT_EQ(menu.indexSelect, 1);
    menu.KeyPress(MyKeyMap::F2);
    EXPECT_FALSE(menu.isShow);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(MenuTest, EmptyListsOpenOnlyWithATitle) {
    menu.StartAt({});
    EXPECT_FALSE(menu.isShow);
    menu.StartAt({}, u"Bạn muốn gì?", 5);
    EXPECT_TRUE(menu.isShow);
    EXPECT_EQ(menu.subTitle.size(), 1u);
    EXPECT_GE(menu.wPopup, 640);
    EXPECT_NO_THROW(menu.Paint(g));
    // With no entries, RETURN and the arrow have nothing to act on and must not close the box; a
    // release does.
    menu.KeyPress(MyKeyMap::RETURN);
    menu.KeyPress(MyKeyMap::DOWN);
    EXPECT_TRUE(menu.isShow);
    menu.PointerReleased(700, 700);
    EXPECT_FALSE(menu.isShow);
}

TEST_F(MenuTest, MissingPicturesFallBackTo90AndPaintWithoutFailing) {
    // Built without Entries, so no test pictures are set and the size falls back to 90 each way.
    auto entry = std::make_shared<CmdMenu>(u"Một hai ba bốn năm sáu bảy", &listener, 1);
    EXPECT_EQ(entry->w, 90);
    menu.StartAt({entry}, u"Tiêu đề", 12);
    EXPECT_EQ(menu.y, 768 - 90 - 20);
    EXPECT_NO_THROW(menu.Paint(g));
}

TEST_F(MenuTest, TheWaitBoxOpenedByTheChosenEntryIsHiddenByTheClose) {
    class Waiting : public IActionListener {
    public:
        void Perform(int, const ActionObject&) override {
            // Perform runs before the menu finishes closing, and the close hides the box again,
            // lock included.
            InfoDlg::ShowWait();
            ++performed;
        }
        int performed = 0;
    } waiting;
    auto entries = Entries(1);
    entries[0]->actionListener = &waiting;
    menu.StartAt(entries);
    const int px = entries[0]->x + 1, py = entries[0]->y + 1;
    Press(px, py);
    menu.PointerClicked(px, py);
    Release(px, py);
    menu.PointerReleased(px, py);
    // Without this check the missing lock could also mean that the entry was not performed.
    EXPECT_EQ(waiting.performed, 1) << "the entry ran";
    EXPECT_FALSE(InfoDlg::IsLock());
}

TEST_F(MenuTest, TheSummoningSceneFreezesTheMenu) {
    // Creates the gameScreen whose flag is set below.
    ScreenManager::Instance().Init();
    menu.StartAt(Entries(2));
    ScreenManager::instance->gameScreen->isPaintCombine = true;
    // F2 and a release outside the row would each close the menu otherwise; with the flag set both
    // are ignored and nothing is painted.
    menu.KeyPress(MyKeyMap::F2);
    menu.PointerReleased(1, 1);
    EXPECT_TRUE(menu.isShow);
    backend.ClearRecord();
    menu.Paint(g);
    EXPECT_TRUE(backend.Draws().empty());
}

}  // namespace
