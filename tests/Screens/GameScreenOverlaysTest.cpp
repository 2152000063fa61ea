// The game screen's overlays by a set clock and a set tick counter: the item spin for one to
// nine rewards (it announces what it shows under its line), the wish-dragon call's ticks, and the
// chat banner, also after leaving the game.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Displays/InfoMe.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectManager.h"
#include "Engine/Clock.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/MyFont.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/InfoItem.h"
#include "Models/Map.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Notices.h"
#include "WidgetFixture.h"
#include "TableFill.h"

namespace {

constexpr int64_t kStart = 1'800'000'000'000;

using testenv::Notices;

std::shared_ptr<Item> Reward(const std::u16string& name, int type, int quantity) {
    auto item = std::make_shared<Item>();
    item->template_ = std::make_shared<ItemTemplate>();
    item->template_->name = name;
    item->template_->type = type;
    item->template_->iconId = 3000;
    item->quantity = quantity;
    return item;
}

class GameScreenOverlaysTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::Clock::Set(kStart);
        Map::ResetForTests();
        GameScreen::ResetStatics();
        ScreenManager& manager = ScreenManager::Instance();
        manager.w = GameCanvas::w;
        manager.h = GameCanvas::h;
        manager.gameScreen = std::make_shared<GameScreen>(&manager);
        screen = manager.gameScreen.get();
    }
    void TearDown() override {
        Player::ResetStatics();
        ScreenManager::ResetForTests();
        Map::ResetForTests();
        GameScreen::ResetStatics();
        engine::Clock::UseRealTime();
        WidgetFixture::TearDown();
    }

    // One game tick of the overlays, 20 ms of the clock.
    void Tick() {
        GameCanvas::gameTick += 1;
        engine::Clock::Advance(20);
        if (screen->isPaintItemSpin) screen->UpdateItemSpin();
        screen->UpdateCallDragon();
        screen->updateChatVip();
    }

    GameScreen* screen = nullptr;
};

// Rewards named "Quà 0" ... "Quà n-1": the strip stops with the seventh (or the last of fewer)
// under its centre line, and a second later announces exactly that item.
TEST_F(GameScreenOverlaysTest, TheSpinStopsOnThePrizeAndAnnouncesWhatItShowsForOneToNineRewards) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(std::to_string(n) + " rewards");
        InfoMe::ResetForTests();
        screen->itemSpins.clear();
        for (int i = 0; i < n; ++i) {
            std::u16string name = u"Quà ";
            name += static_cast<char16_t>(u'0' + i);
            screen->itemSpins.push_back(Reward(name, 0, 1));
        }
        screen->StartItemSpin();
        ASSERT_TRUE(screen->isPaintItemSpin);
        ASSERT_EQ(screen->itemSpins.size(), static_cast<size_t>(3 * n));
        EXPECT_EQ(screen->xPaintItemSpin, (1336 - 375) / 2);
        EXPECT_EQ(screen->yPaintItemSpin, 768 / 2 - 150);
        EXPECT_EQ(screen->cmxPaintItemSpin, screen->xPaintItemSpin + 37);

        int ticks = 0;
        while (screen->cmxPaintItemSpin != screen->cmxToPaintItemSpin && ticks < 1000) {
            Tick();
            ++ticks;
        }
        ASSERT_LT(ticks, 1000);
        // What lies under the line once stopped: an item of the strip, a copy of the prize.
        const int offset = screen->xPaintItemSpin + screen->wPaintItemSpin / 2 - screen->cmxPaintItemSpin;
        ASSERT_GE(offset, 0);
        ASSERT_EQ(offset % 75, 0);
        const int shown = offset / 75;
        ASSERT_LT(shown, 3 * n);
        const int prize = n >= 7 ? 6 : n - 1;
        EXPECT_EQ(shown, 2 * n + prize);
        if (n == 7) {
            EXPECT_EQ(shown, 20);
        }
        const std::u16string announced = u"Bạn nhận được " + screen->itemSpins[static_cast<size_t>(shown)]->template_->name;

        // Nothing until a second has passed since the strip stopped.
        for (int t = 0; t < 50; ++t) Tick();
        EXPECT_TRUE(Notices().empty());
        EXPECT_TRUE(screen->isPaintItemSpin);
        Tick();
        EXPECT_FALSE(screen->isPaintItemSpin);
        EXPECT_EQ(Notices(), std::vector<std::u16string>{announced});
        EXPECT_EQ(announced, u"Bạn nhận được " + screen->itemSpins[static_cast<size_t>(prize)]->template_->name);
    }
}

// With the spin off, the seventh reward is announced at once; fewer than seven announce nothing.
TEST_F(GameScreenOverlaysTest, WithTheSpinOffThePrizeIsAnnouncedAtOnce) {
    struct Case {
        int n;
        std::u16string announced;  // empty for none
    };
    for (const Case& c : {Case{7, u"Bạn nhận được Quà 6"}, Case{9, u"Bạn nhận được Quà 6"}, Case{6, u""},
                          Case{3, u""}, Case{1, u""}}) {
        SCOPED_TRACE(c.n);
        InfoMe::ResetForTests();
        screen->isShowSpin = false;
        screen->itemSpins.clear();
        for (int i = 0; i < c.n; ++i) {
            std::u16string name = u"Quà ";
            name += static_cast<char16_t>(u'0' + i);
            screen->itemSpins.push_back(Reward(name, 0, 1));
        }
        screen->StartItemSpin();
        EXPECT_FALSE(screen->isPaintItemSpin);
        EXPECT_EQ(screen->itemSpins.size(), static_cast<size_t>(c.n));
        EXPECT_EQ(Notices(), c.announced.empty() ? std::vector<std::u16string>{} : std::vector<std::u16string>{c.announced});
    }
    // No rewards: nothing to announce.
    InfoMe::ResetForTests();
    screen->itemSpins.clear();
    screen->StartItemSpin();
    EXPECT_TRUE(Notices().empty());
}

TEST_F(GameScreenOverlaysTest, TheAnnouncementNamesCoinsDiamondsAndQuantities) {
    struct Case {
        std::shared_ptr<Item> prize;
        std::u16string text;
    };
    const Case cases[] = {
        {Reward(u"Túi xu", Item::TYPE_YEN, 5000), u"Bạn nhận được 5000 xu"},
        {Reward(u"Hộp ngọc", Item::TYPE_DIAMOND, 20), u"Bạn nhận được 20 kim cương"},
        {Reward(u"Hạt sen", 6, 3), u"Bạn nhận được 3 Hạt sen"},
        {Reward(u"Áo vải", 0, 1), u"Bạn nhận được Áo vải"},
    };
    for (const Case& c : cases) {
        InfoMe::ResetForTests();
        GameScreen::AnnounceSpinPrize(*c.prize);
        EXPECT_EQ(Notices(), std::vector<std::u16string>{c.text});
    }
}

TEST_F(GameScreenOverlaysTest, TheStripIsPaintedInsideItsBoxWithTheCentreLine) {
    for (int i = 0; i < 7; ++i) screen->itemSpins.push_back(Reward(u"Quà", 0, 1));
    screen->StartItemSpin();
    backend.ClearRecord();
    screen->PaintItemSpin(g);
    bool line = false, box = false;
    // Filled shapes may be recorded as fills or as stretched pictures.
    for (const auto& draw : backend.Draws()) {
        if (draw.kind != engine::DrawKind::Fill && draw.kind != engine::DrawKind::Texture) continue;
        if (draw.dst.w == 1 && draw.dst.x == screen->xPaintItemSpin + 187 && draw.dst.h == 75) line = true;
        if (draw.dst.x >= screen->xPaintItemSpin && draw.dst.x + draw.dst.w <= screen->xPaintItemSpin + 375 &&
            draw.dst.w > 300)
            box = true;
    }
    EXPECT_TRUE(line);
    EXPECT_TRUE(box);
    screen->isPaintItemSpin = false;
    backend.ClearRecord();
    screen->PaintItemSpin(g);
    EXPECT_TRUE(backend.Draws().empty());
}

TEST_F(GameScreenOverlaysTest, TheDragonCallRestsCirclesShrinksMergesAndVeils) {
    fill::EffectImage(12, std::make_shared<EffectImage>(12, 0, 0, 80, std::vector<int>{1200}));
    GameCanvas::gameTick = 0;
    screen->StartCallDragon(600, 500);
    EXPECT_EQ(screen->xS, 600);
    EXPECT_EQ(screen->yS, 300);
    // Seven balls 51 degrees apart on the circle, the first straight above the centre.
    ASSERT_EQ(screen->xDotS.size(), 7u);
    EXPECT_EQ(screen->xDotS[0], 600);
    EXPECT_EQ(screen->yDotS[0], 300 - 120);
    for (int i = 0; i < 7; ++i) {
        const double r = std::hypot(screen->xDotS[static_cast<size_t>(i)] - 600, screen->yDotS[static_cast<size_t>(i)] - 300);
        EXPECT_NEAR(r, 120, 2) << "ball " << i;
    }
    const int firstAngle = screen->angleO;
    int firstMove = 0, firstShrink = 0, shrunkToZero = 0, spinEnd = 0, merged = 0, vanished = 0, veiled = 0, done = 0;
    int topSpeed = 0;
    size_t effectsBefore = screen->effects.size();
    size_t effectsAtShrink = 0;
    for (int tick = 1; tick <= 200; ++tick) {
        Tick();
        if (!firstMove && screen->angleO != firstAngle) firstMove = tick;
        if (!firstShrink && screen->rS < 120) {
            firstShrink = tick;
            effectsAtShrink = screen->effects.size();
        }
        if (!shrunkToZero && screen->rS <= 0) shrunkToZero = tick;
        if (!spinEnd && !screen->isSpeedCombine) spinEnd = tick;
        if (!merged && screen->isCompleteEffCombine) merged = tick;
        if (!vanished && !screen->isPaintCombine) vanished = tick;
        if (!veiled && screen->isShowDragon) veiled = tick;
        if (!done && screen->isDoneCombine) done = tick;
        if (screen->speed > topSpeed) topSpeed = screen->speed;
    }
    EXPECT_EQ(firstMove, 10);            // rests its first 9 ticks
    EXPECT_EQ(topSpeed, 41);             // from 1 by 2 every other tick
    EXPECT_EQ(firstShrink, 30);          // shrinks from tick 30
    EXPECT_EQ(effectsAtShrink, effectsBefore + 1);  // the flash effect at the first step
    EXPECT_EQ(shrunkToZero, 53);         // 5 px a tick, 24 ticks
    EXPECT_EQ(spinEnd, 60);              // the next tick divisible by 10
    EXPECT_EQ(merged, 80);               // the next tick divisible by 20
    EXPECT_EQ(vanished, 81);             // the balls vanish with the flash
    EXPECT_TRUE(screen->isUseFreez);
    EXPECT_EQ(veiled, 90);               // 9 more ticks to the veil
    EXPECT_EQ(done, 141);
    EXPECT_EQ(screen->combineSuccess, -1);
    EXPECT_TRUE(screen->isShowDragon);   // the veil stays until the call is closed

    screen->mapDragon = 5;
    screen->areaDragon = 1;
    screen->CloseDragon();
    EXPECT_FALSE(screen->isShowDragon);
    EXPECT_FALSE(screen->isPaintCombine);
    EXPECT_EQ(screen->mapDragon, -1);
    EXPECT_EQ(screen->areaDragon, -1);
    // Closed, the tick does nothing more.
    const int angle = screen->angleO;
    for (int tick = 0; tick < 30; ++tick) Tick();
    EXPECT_EQ(screen->angleO, angle);
}

TEST_F(GameScreenOverlaysTest, WithoutACallTheTickChangesNothing) {
    for (int tick = 0; tick < 100; ++tick) Tick();
    EXPECT_FALSE(screen->isShowDragon);
    EXPECT_FALSE(screen->isPaintCombine);
    EXPECT_EQ(screen->combineSuccess, -1);
}

TEST_F(GameScreenOverlaysTest, BannerLinesScrollInTurnFromTheRightEdge) {
    ASSERT_TRUE(MyFont::text_yellow);
    const std::u16string first = u"Máy chủ bảo trì lúc 10 giờ";
    const std::u16string second = u"Chúc mừng năm mới";
    screen->ChatVip(first);
    screen->ChatVip(second);
    const int width = MyFont::text_yellow->GetWidth(first);
    ASSERT_GT(width, 0);
    EXPECT_EQ(screen->currChatWidth, width);
    EXPECT_EQ(screen->xChatVip, 1336);
    EXPECT_TRUE(screen->startChat);

    // 5 px a paint: the first line leaves once it has moved more than the screen and its width.
    int paints = 0;
    while (GameScreen::chatvips.size() == 2 && paints < 1000) {
        screen->PaintChatVip(g);
        ++paints;
        screen->updateChatVip();
    }
    EXPECT_EQ(paints, (1336 + width) / 5 + 1);
    EXPECT_EQ(GameScreen::chatvips, std::vector<std::u16string>{second});
    EXPECT_EQ(screen->xChatVip, 1336);
    EXPECT_EQ(screen->currChatWidth, MyFont::text_yellow->GetWidth(second));

    // Painted in the bottom strip, clipped to it.
    backend.ClearRecord();
    screen->PaintChatVip(g);
    bool strip = false;
    int inside = 0, outside = 0;
    for (const auto& draw : backend.Draws()) {
        if (draw.kind != engine::DrawKind::Fill && draw.kind != engine::DrawKind::Texture &&
            draw.kind != engine::DrawKind::Text)
            continue;
        if (draw.dst.x == 0 && draw.dst.y == 768 - 26 && draw.dst.w == 1336 && draw.dst.h == 26) {
            strip = true;
            continue;
        }
        const bool clipped = draw.clipped && draw.clip.x == 0 && draw.clip.y == 768 - 26 && draw.clip.h == 26;
        (clipped ? inside : outside) += 1;
    }
    EXPECT_TRUE(strip);
    EXPECT_GT(inside, 0);  // the line's text, kept inside the strip
    EXPECT_EQ(outside, 0);

    // The last line leaves: the banner is idle and a new line starts from the right edge.
    while (!GameScreen::chatvips.empty() && paints < 2000) {
        screen->PaintChatVip(g);
        ++paints;
        screen->updateChatVip();
    }
    EXPECT_FALSE(screen->startChat);
    screen->ChatVip(first);
    EXPECT_EQ(screen->xChatVip, 1336);
}

// Leaving the game mid-line: the banner's whole state goes, so the next line starts at the right
// edge, and an update with nothing queued removes nothing.
TEST_F(GameScreenOverlaysTest, TheBannerAfterLeavingTheGameStartsAfresh) {
    screen->ChatVip(u"Dòng đang chạy");
    screen->ChatVip(u"Dòng chờ");
    for (int i = 0; i < 40; ++i) screen->PaintChatVip(g);
    ASSERT_LT(screen->xChatVip, 1336);
    screen->ResetChatVip();
    EXPECT_TRUE(GameScreen::chatvips.empty());
    EXPECT_FALSE(screen->startChat);
    EXPECT_EQ(screen->currChatWidth, 0);
    screen->ChatVip(u"Dòng mới");
    EXPECT_EQ(screen->xChatVip, 1336);
    EXPECT_EQ(screen->currChatWidth, MyFont::text_yellow->GetWidth(u"Dòng mới"));

    // A banner left running with nothing queued (a state no path should leave) ends quietly.
    GameScreen::chatvips.clear();
    screen->startChat = true;
    screen->xChatVip = -5000;
    screen->updateChatVip();
    EXPECT_FALSE(screen->startChat);
    EXPECT_TRUE(GameScreen::chatvips.empty());
}

}  // namespace
