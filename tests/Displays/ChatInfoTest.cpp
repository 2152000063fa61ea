/*
 * Checks the speech bubble ChatInfo: how long a text stays, how large its bubble is, and how
 * further texts queue behind the shown one. AddChatInfo fills the bubble, repeated Update calls
 * age it, and Paint draws it while it has text.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"

namespace {

using ChatInfoTest = WidgetFixture;

TEST_F(ChatInfoTest, EachTextStaysAtLeast200TicksOrOneTickPerCharacter) {
    struct Case {
        size_t length;
        int ticks;
    } const cases[] = {{20, 200}, {250, 250}};
    for (const Case& c : cases) {
        ChatInfo bubble;
        bubble.AddChatInfo(std::u16string(c.length, u'a'));
        EXPECT_EQ(bubble.limitTime, c.ticks);
        // Stops one update short of the limit, so the next single update must be the one that
        // removes the text.
        for (int i = 1; i < c.ticks; ++i) bubble.Update();
        EXPECT_FALSE(bubble.says.empty());
        bubble.Update();
        EXPECT_TRUE(bubble.says.empty());
        EXPECT_TRUE(bubble.contents.empty());
    }
}

TEST_F(ChatInfoTest, AShortLineMakesTheSmallestBubble) {
    ChatInfo bubble;
    bubble.AddChatInfo(u"Chào");
    EXPECT_EQ(bubble.w, 200);
    EXPECT_EQ(bubble.h, 80);
    ASSERT_EQ(bubble.says.size(), 1u);
    std::u16string longText;
    for (int i = 0; i < 30; ++i) longText += u"lời nói ";
    ChatInfo big;
    big.AddChatInfo(longText);
    EXPECT_EQ(big.w, 370);
    EXPECT_GT(big.says.size(), 1u);
}

TEST_F(ChatInfoTest, QueuedTextsFollowInTurnAndTheShownOneIsNeverDropped) {
    ChatInfo bubble;
    // Thirteen texts go in and eleven stay: the shown "a" keeps its place at the front, while "b"
    // and "c", the oldest behind it, are dropped.
    for (int i = 0; i < 13; ++i) bubble.AddChatInfo(u"câu " + std::u16string(1, u'a' + i));
    EXPECT_EQ(bubble.content, u"câu a");
    ASSERT_EQ(bubble.contents.size(), 11u);
    EXPECT_EQ(bubble.contents.front(), u"câu a");
    std::vector<std::u16string> shown{bubble.content};
    // Eleven texts of 200 ticks need 2200 updates; 2400 leaves room to see the bubble end up
    // empty.
    for (int tick = 0; tick < 200 * 12; ++tick) {
        bubble.Update();
        if (!bubble.says.empty() && bubble.content != shown.back()) shown.push_back(bubble.content);
    }
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"câu a", u"câu d", u"câu e", u"câu f", u"câu g", u"câu h",
                                                  u"câu i", u"câu j", u"câu k", u"câu l", u"câu m"}));
    EXPECT_TRUE(bubble.says.empty());
}

TEST_F(ChatInfoTest, PaintDrawsNothingWithoutTextAndTheBubbleWithIt) {
    ChatInfo bubble;
    bubble.Paint(g, 400, 300, 1);
    EXPECT_TRUE(backend.Draws().empty());
    bubble.AddChatInfo(u"Xin chào");
    bubble.Paint(g, 400, 300, -1);
    EXPECT_FALSE(backend.Draws().empty());
}

}  // namespace
