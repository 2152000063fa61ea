/*
 * Exercises a banner that shows queued chat messages one at a time, 600 by 80 pixels on a screen
 * 1336 wide. The tests queue rows with AddInfo, move engine::Clock by hand and call update, then
 * read the queue and the text position. The paint tests look at the draws the backend recorded
 * instead. The timing tests call update once before advancing the clock, and measure the five
 * seconds from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Commands/CmdMessage.h"
#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "Frames/FrameTemplate.h"
#include "WidgetFixture.h"

namespace {

class TextGlobalTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        TextGlobal::LoadImages();
        TextGlobal::imgBgr = Picture(600, 80);
        banner = std::make_unique<TextGlobal>(1336);
    }
    // Sender id 0 stands for the server and gets no avatar, so the default 7 makes the row come
    // from a player.
    std::shared_ptr<CmdMessage> Row(const std::u16string& text, int id = 7) {
        auto sender = std::make_shared<Player>();
        sender->id = id;
        sender->name = u"Người chơi";
        return std::make_shared<CmdMessage>(nullptr, 52, sender, text);
    }
    std::unique_ptr<TextGlobal> banner;
};

TEST_F(TextGlobalTest, TheBannerSitsCentredNearTheTop) {
    EXPECT_EQ(banner->w, 600);
    EXPECT_EQ(banner->h, 80);
    EXPECT_EQ(banner->x, (1336 - 600) / 2);
    EXPECT_EQ(banner->y, 125);
    EXPECT_EQ(banner->xText, banner->x + 80);
}

TEST_F(TextGlobalTest, AShortMessageLeavesAfterFiveSeconds) {
    banner->AddInfo(Row(u"xin chào"));
    banner->AddInfo(Row(u"tạm biệt"));
    banner->update();
    engine::Clock::Advance(5000);
    banner->update();
    EXPECT_EQ(banner->infos.size(), 2u);
    // The limit is exclusive: at exactly 5000 ms the row stays, at 5001 it goes.
    engine::Clock::Advance(1);
    banner->update();
    ASSERT_EQ(banner->infos.size(), 1u);
    EXPECT_EQ(banner->infos.front()->Text(), u"tạm biệt");
    EXPECT_EQ(banner->last, 0);
}

TEST_F(TextGlobalTest, ALongMessageScrollsFourPixelsATickAfterItsFiveSeconds) {
    // Growing the text by measured width, past 715 pixels, makes it long enough to scroll whatever
    // the font's metrics are.
    std::u16string text;
    while (MyFont::text_white->GetWidth(text) <= 600 - 85 + 200) text += u"chat thế giới ";
    const int mw = MyFont::text_white->GetWidth(text);
    banner->AddInfo(Row(text));
    banner->update();
    engine::Clock::Advance(5001);
    banner->update();
    // The update that finds the time over already takes the first step, from 448 to 444, which is
    // why ticks starts at 1.
    EXPECT_EQ(banner->xText, banner->x + 80 - 4);
    int ticks = 1;
    // The cap ends the loop if the queue never empties, and the assertion after it then reports
    // the failure.
    while (!banner->infos.empty() && ticks < 10000) {
        banner->update();
        ++ticks;
    }
    ASSERT_TRUE(banner->infos.empty());
    // It scrolled until its right end passed x + 150.
    const int needed = (banner->x + 80 + mw - (banner->x + 150)) / 4 + 1;
    EXPECT_NEAR(ticks, needed, 1);
    EXPECT_EQ(banner->xText, banner->x + 80);
}

TEST_F(TextGlobalTest, TheQueueKeepsTheNewestTwenty) {
    // The rows run from A to Y; dropping the five oldest, A to E, leaves F in front.
    for (int i = 0; i < 25; ++i) banner->AddInfo(Row(u"tin " + std::u16string(1, u'A' + i)));
    ASSERT_EQ(banner->infos.size(), 20u);
    EXPECT_EQ(banner->infos.front()->Text(), u"tin F");
    // Rows appended straight to the queue are trimmed on the next update as well.
    for (int i = 0; i < 5; ++i) banner->infos.push_back(Row(u"thêm"));
    banner->update();
    EXPECT_EQ(banner->infos.size(), 20u);
}

TEST_F(TextGlobalTest, PaintDrawsOnlyWithAMessage) {
    banner->Paint(g);
    int pictures = 0;
    for (const auto& draw : backend.Draws()) pictures += draw.kind == engine::DrawKind::Texture;
    EXPECT_EQ(pictures, 0);
    // With id 0 no avatar is drawn, so it cannot make up for one of the three expected pictures.
    banner->AddInfo(Row(u"xin chào", 0));
    banner->Paint(g);
    for (const auto& draw : backend.Draws()) pictures += draw.kind == engine::DrawKind::Texture;
    EXPECT_GE(pictures, 3);  // background, name, message
}

TEST_F(TextGlobalTest, ThePlayersChatAvatarStandsOnTheBannersLowerLeft) {
    GraphicManager::instance().images[41] = Picture(30, 40);
    struct Case {
        const char* what;
        int id;
        int chatIcon;  // -2: no head frame
        bool drawn;
    } const cases[] = {
        {"a player with a chat icon", 7, 41, true},
        {"the server as sender", 0, 41, false},
        {"a head without chat icon", 7, -1, false},
        {"no head frame", 7, -2, false},
    };
    for (const Case& c : cases) {
        // A row left from the case before would stay in front and be painted in place of this one.
        banner->infos.clear();
        auto row = Row(u"xin chào", c.id);
        if (c.chatIcon != -2) {
            row->player->head = std::make_shared<Frame>();
            row->player->head->template_ = std::make_shared<FrameTemplate>();
            row->player->head->template_->chat = c.chatIcon;
        }
        banner->AddInfo(row);
        backend.ClearRecord();
        banner->Paint(g);
        int avatars = 0;
        for (const auto& draw : backend.Draws()) {
            // The avatar is recognised by its 30 by 40 size, the size given to image 41 above.
            if (draw.kind != engine::DrawKind::Texture || draw.textureWidth != 30 || draw.textureHeight != 40) continue;
            ++avatars;
            EXPECT_EQ(draw.dst.x, banner->x + 15) << c.what;
            EXPECT_EQ(draw.dst.y, banner->y + 62 - 40) << c.what;
        }
        // The position checks run only for avatars that were found, so the count is what catches a
        // missing or doubled one.
        EXPECT_EQ(avatars, c.drawn ? 1 : 0) << c.what;
    }
}

}  // namespace
