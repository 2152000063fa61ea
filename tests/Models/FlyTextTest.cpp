/*
 * Checks what a FlyText draws: the banner types show a picture with a five-frame firework beside
 * it, and plain text shows in its own font. The fixture fills FlyText's static slots with pictures
 * of distinct widths, so the textureWidth of a recorded draw tells which picture was painted. The
 * tests set GameCanvas::gameTick by hand, because both the blink and the firework's steps depend
 * on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Models/FlyText.h"
#include "WorldObjectFixture.h"

namespace {

constexpr int kLevelUp1 = 90, kLevelUp2 = 91, kTask1 = 92, kTask2 = 93;

class FlyTextTest : public WorldObjectFixture {
protected:
    void SetUp() override {
        WorldObjectFixture::SetUp();
        FlyText::LoadImages();
        FlyText::levelUp1 = Picture(kLevelUp1, 30);
        FlyText::levelUp2 = Picture(kLevelUp2, 30);
        FlyText::completeTask1 = Picture(kTask1, 30);
        FlyText::completeTask2 = Picture(kTask2, 30);
        // Frame i is 10 + i pixels wide, so a recorded width less 10 gives the frame back.
        for (size_t i = 0; i < FlyText::imgFireworks.size(); ++i)
            SetIcon(FlyText::imgFireworks[i], 10 + static_cast<int>(i), 40);
    }

    static FlyText Banner(int type) {
        FlyText text;
        text.type = type;
        text.x = 400;
        text.y = 300;
        text.dy = -2;
        return text;
    }
};

TEST_F(FlyTextTest, FireworkPlaysFiveFramesOnEvenTicksThenOnlyTheBannerShows) {
    FlyText text = Banner(FlyText::TYPE_LEVEL_UP);
    EXPECT_EQ(text.limitTime, 25);
    std::vector<int> fireworks;
    for (int tick = 0; tick < 14; ++tick) {
        GameCanvas::gameTick = tick;
        recorder.ClearRecord();
        text.Paint(g);
        const auto draws = Pictures();
        ASSERT_FALSE(draws.empty());
        // Two draws are the firework and then the banner; a lone banner is noted as -1.
        fireworks.push_back(draws.size() == 2 ? draws[0].textureWidth - 10 : -1);
        EXPECT_EQ(draws.back().dst.y + draws.back().dst.h, 300);
        text.updateFirework();
    }
    // Painting comes before stepping: tick 0 shows frame 0 and steps to 1, which ticks 1 and 2
    // show. The step on tick 8 goes past frame 4.
    EXPECT_EQ(fireworks, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, -1, -1, -1, -1, -1}));
}

TEST_F(FlyTextTest, BannerPictureBlinksEveryFiveTicks) {
    struct Case {
        int type;
        int first, second;
    };
    for (const Case& c : std::vector<Case>{{FlyText::TYPE_LEVEL_UP, kLevelUp1, kLevelUp2},
                                           {FlyText::TYPE_COMPLETE_TASK, kTask1, kTask2}}) {
        FlyText text = Banner(c.type);
        // Past the last frame, so the banner is the only picture.
        text.indexFirework = 5;
        std::vector<int> shown;
        for (int tick : {0, 4, 5, 9, 10, 15}) {
            GameCanvas::gameTick = tick;
            recorder.ClearRecord();
            text.Paint(g);
            ASSERT_EQ(Pictures().size(), 1u);
            shown.push_back(Pictures()[0].textureWidth);
        }
        EXPECT_EQ(shown, (std::vector<int>{c.first, c.first, c.second, c.second, c.first, c.second}));
    }
}

TEST_F(FlyTextTest, PlainTextIsDrawnInItsFontAndNeverStepsAFirework) {
    FlyText text;
    text.myFont = MyFont::text_white;
    text.text = u"+500";
    text.x = 10;
    text.y = 20;
    // An even tick, on which a banner's firework would step.
    GameCanvas::gameTick = 2;
    text.updateFirework();
    EXPECT_EQ(text.indexFirework, 0);
    text.Paint(g);
    EXPECT_TRUE(Pictures().empty());
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts()[0], "+500");
}

}  // namespace
