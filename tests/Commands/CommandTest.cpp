/*
 * Drives a button through presses, moves, releases and paints, and reads the outcome from its
 * flags, a recording listener and the draws the backend records. A press or release goes to the
 * canvas first and to the button second, because the button judges how far the pointer travelled
 * by the canvas's points. A handler's return value says whether the button took the event, which
 * is separate from whether the listener was called: a drag, or a button without an action, takes
 * the release and performs nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GraphicCustoms/StaticObj.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "WidgetFixture.h"

namespace {

// Each test starts with a shown button at (100, 100). At 220 by 65 its box runs from 100 to 320
// across and from 100 to 165 down, both ends included; the coordinates in the tests are chosen
// around those edges.
class CommandTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        button = std::make_unique<Command>(u"Mua", &listener, 5, ActionObject(42));
        button->x = 100;
        button->y = 100;
    }
    // A press at (px, py) and a release at (rx, ry), both recorded by the canvas first.
    bool Tap(int px, int py, int rx, int ry) {
        Press(px, py);
        button->PointerClicked(px, py);
        Release(rx, ry);
        return button->PointerReleased(rx, ry);
    }

    // Declared before the button, which is given its address: members are destroyed in reverse
    // order, so the listener outlives the button.
    FakeListener listener;
    std::unique_ptr<Command> button;
};

TEST_F(CommandTest, TheStandardButtonIs220By65AndShown) {
    EXPECT_EQ(button->w, 220);
    EXPECT_EQ(button->h, 65);
    EXPECT_TRUE(button->isShow);
    EXPECT_TRUE(button->isZoomText);
    EXPECT_EQ(button->anchor, StaticObj::TOP_LEFT);
    Command empty;
    EXPECT_EQ(empty.w, 0);
    EXPECT_EQ(empty.anchor, StaticObj::TOP_LEFT);
    EXPECT_FALSE(empty.actionListener);
}

TEST_F(CommandTest, ATapPerformsOnReleaseInsideAndADragDoesNot) {
    struct Case {
        int px, py, rx, ry;
        bool taken;
        bool performed;
    } const cases[] = {
        {100, 100, 139, 100, true, true},    // 39 pixels still counts as a tap
        {100, 100, 140, 100, true, false},   // 40 is a drag: taken, not performed
        {150, 100, 150, 139, true, true},
        {150, 100, 150, 140, true, false},
        {320, 165, 320, 165, true, true},    // the right and bottom edges are inside
        {50, 50, 120, 120, false, false},    // pressed outside, released inside
        {120, 120, 321, 120, false, false},  // pressed inside, released outside
    };
    for (const Case& c : cases) {
        // The calls pile up across taps, so they are cleared for the count below to belong to this
        // case alone.
        listener.calls.clear();
        EXPECT_EQ(Tap(c.px, c.py, c.rx, c.ry), c.taken) << c.px << "," << c.py << " → " << c.rx << "," << c.ry;
        EXPECT_EQ(listener.calls.size(), c.performed ? 1u : 0u) << c.rx << "," << c.ry;
        // Holds for the refused releases too: a press that ends outside must not leave the button
        // looking pressed.
        EXPECT_FALSE(button->isClick);
    }
}

TEST_F(CommandTest, TheListenerGetsTheActionAndTheObject) {
    // Set by hand so that the last check shows the performed tap clearing the focus.
    button->isFocus = true;
    ASSERT_TRUE(Tap(110, 110, 110, 110));
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].actionId, 5);
    EXPECT_EQ(std::get<int>(listener.calls[0].p), 42);
    EXPECT_FALSE(button->isFocus);
}

TEST_F(CommandTest, TheTravelIsMeasuredOnTheCanvasPointsNotTheShiftedOnes) {
    // A scrolling owner hands shifted coordinates; the canvas saw a drag of 60 pixels.
    Press(100, 100);
    // The button sees the same point twice, a travel of 0, while the canvas went from x = 100 to
    // 160. Sixty is past the limit of 39, so the release is taken but nothing is performed.
    button->PointerClicked(150, 120);
    Release(160, 100);
    EXPECT_TRUE(button->PointerReleased(150, 120));
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(CommandTest, IdZeroOrNoListenerConsumesTheTapButPerformsNothing) {
    for (int id : {0, -3}) {
        button->actionId = id;
        EXPECT_TRUE(Tap(110, 110, 110, 110));
    }
    // A valid id again, so that the missing listener is the only thing left to stop the action.
    button->actionId = 5;
    button->actionListener = nullptr;
    EXPECT_TRUE(Tap(110, 110, 110, 110));
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(CommandTest, AHiddenCommandTakesNothingAndForgetsItsState) {
    button->isFocus = true;
    button->isClick = true;
    button->isShow = false;
    EXPECT_FALSE(button->PointerMove(110, 110));
    EXPECT_FALSE(button->isFocus);
    EXPECT_FALSE(button->isClick);
    // The move above has already cleared the flag; it is set again to show that a refused release
    // clears it as well.
    button->isClick = true;
    EXPECT_FALSE(button->PointerReleased(110, 110));
    EXPECT_FALSE(button->isClick);
    EXPECT_FALSE(button->PointerClicked(110, 110));
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(CommandTest, MoveFocusesWhileOverTheBox) {
    EXPECT_TRUE(button->PointerMove(200, 120));
    EXPECT_TRUE(button->isFocus);
    EXPECT_FALSE(button->PointerMove(10, 10));
    EXPECT_FALSE(button->isFocus);
}

TEST_F(CommandTest, ACentreAnchoredBoxSurroundsItsPosition) {
    Command centred(std::shared_ptr<Image>(), std::shared_ptr<Image>(), std::shared_ptr<Image>(), &listener, 1);
    centred.w = 100;
    centred.h = 50;
    centred.x = 300;
    centred.y = 200;
    centred.anchor = StaticObj::VCENTER_HCENTER;
    // Size 100 by 50 around (300, 200) gives 250 to 350 across and 175 to 225 down. The first two
    // points are opposite corners, the other four lie one pixel beyond each side.
    struct Case {
        int x, y;
        bool inside;
    } const cases[] = {{250, 175, true}, {350, 225, true}, {249, 200, false}, {351, 200, false},
                       {300, 174, false}, {300, 226, false}};
    for (const Case& c : cases) EXPECT_EQ(centred.PointerClicked(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(CommandTest, ACommandThatFollowsTheCameraIsHitInMapPixels) {
    ScreenManager::Instance().Init();
    ScreenManager::instance->gameScreen->cmx = 1000;
    ScreenManager::instance->gameScreen->cmy = 500;
    button->x = 1100;
    button->y = 600;
    button->isFollowWithCamera = true;
    // The camera offset is added to the pointer: (100, 100) becomes (1100, 600), the button's
    // corner. The second press becomes (2100, 1100), far outside, although its raw numbers equal
    // the button's position.
    EXPECT_TRUE(button->PointerClicked(100, 100));
    EXPECT_FALSE(button->PointerClicked(1100, 600));
}

TEST_F(CommandTest, APictureButtonFromAMissingPictureIs90SquareInvisibleButClickable) {
    Command missing("MainImages/none_a", "MainImages/none_b", "MainImages/none_c", &listener, 9, {});
    EXPECT_EQ(missing.w, 90);
    EXPECT_EQ(missing.h, 90);
    missing.Paint(g);
    EXPECT_TRUE(backend.Draws().empty());
    Press(10, 10);
    EXPECT_TRUE(missing.PointerClicked(10, 10));
    Release(10, 10);
    EXPECT_TRUE(missing.PointerReleased(10, 10));
    EXPECT_EQ(listener.calls.size(), 1u);
    Command sized(Picture(64, 32), Picture(64, 32), Picture(64, 32), &listener, 1);
    EXPECT_EQ(sized.w, 64);
    EXPECT_EQ(sized.h, 32);
}

TEST_F(CommandTest, PaintShowsThePictureOfTheStateAndTheCaption) {
    // Three widths one pixel apart, so the recorded texture width tells which picture was drawn.
    button->image = Picture(220, 65);
    button->imageFocus = Picture(221, 65);
    button->imageClick = Picture(222, 65);
    struct Case {
        bool focus, click;
        // A press wins over focus: with both flags set the pressed picture, 222 wide, is expected.
        int width;
    } const cases[] = {{false, false, 220}, {true, false, 221}, {true, true, 222}, {false, true, 222}};
    for (const Case& c : cases) {
        button->isFocus = c.focus;
        button->isClick = c.click;
        backend.ClearRecord();
        button->Paint(g);
        ASSERT_FALSE(backend.Draws().empty());
        const auto& first = backend.Draws().front();
        EXPECT_EQ(first.textureWidth, c.width);
        EXPECT_EQ(first.dst.x, 100);
        EXPECT_EQ(first.dst.y, 100);
        EXPECT_GT(backend.Draws().size(), 1u);  // the caption follows the picture
    }
    button->isShow = false;
    backend.ClearRecord();
    button->Paint(g);
    EXPECT_TRUE(backend.Draws().empty());
}

}  // namespace
