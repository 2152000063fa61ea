/*
 * Drives the static InfoDlg box through showing, counting down, painting and hiding. The tests let
 * time pass by calling Update in loops, one call for each tick. The box's state is static, so the
 * order of Show, ShowWait and Hide within a test decides what the later checks see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphicCustoms/TextCache.h"
#include "WidgetFixture.h"

namespace {

using InfoDlgTest = WidgetFixture;

TEST_F(InfoDlgTest, ThePleaseWaitStateEndsByItselfAfter1000Ticks) {
    InfoDlg::ShowWait();
    EXPECT_TRUE(InfoDlg::IsLock());
    // 999 updates leave the lock in place; the thousandth releases it and closes the box in the
    // same call.
    for (int i = 0; i < 999; ++i) InfoDlg::Update();
    EXPECT_TRUE(InfoDlg::IsLock());
    InfoDlg::Update();
    EXPECT_FALSE(InfoDlg::IsLock());
    EXPECT_FALSE(InfoDlg::isShow);
}

TEST_F(InfoDlgTest, ShowKeepsTheLockAndANullTitleChangesNothing) {
    InfoDlg::Show(std::nullopt, std::u16string(u"s"), 5);
    EXPECT_FALSE(InfoDlg::isShow);
    // A delay of 0 sets no countdown: the box is still up after 5000 updates.
    InfoDlg::Show(std::u16string(u"t"), std::nullopt, 0);
    for (int i = 0; i < 5000; ++i) InfoDlg::Update();
    EXPECT_TRUE(InfoDlg::isShow);
    InfoDlg::ShowWait();
    // Show replaces the wait box's texts and delay but leaves its lock set, and Hide then releases
    // it.
    InfoDlg::Show(std::u16string(u"Khu vực"), std::u16string(u"1"), 30);
    EXPECT_TRUE(InfoDlg::IsLock());
    EXPECT_EQ(InfoDlg::delay, 30);
    InfoDlg::Hide();
    EXPECT_EQ(InfoDlg::title, u"");
    EXPECT_FALSE(InfoDlg::subtitle);
    EXPECT_FALSE(InfoDlg::IsLock());
}

TEST_F(InfoDlgTest, TheInformationBoxPaintsBoxAndLines) {
    // Text reaches the recorder as text, so the lines can be read back.
    TextCache::Clear();
    // The switch is static, so it is turned back on at the end for later tests.
    TextCache::SetEnabled(false);
    struct Line {
        std::string text;
        float y;
    };
    auto paint = [&] {
        backend.ClearRecord();
        InfoDlg::Paint(g);
        std::vector<Line> lines;
        bool boxFirst = false;
        // A fill or picture counts as the box only while no text has been recorded yet.
        for (const auto& draw : backend.Draws()) {
            // The box is a fill or a rounded picture.
            if ((draw.kind == engine::DrawKind::Fill || draw.kind == engine::DrawKind::Texture) && lines.empty())
                boxFirst = true;
            if (draw.kind == engine::DrawKind::Text) lines.push_back({draw.text, draw.dst.y});
        }
        EXPECT_TRUE(boxFirst) << "the box comes before its lines";
        return lines;
    };
    InfoDlg::Show(std::u16string(u"Làng Sen"), std::u16string(u"Khu vực: 1"), 30);
    auto lines = paint();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Làng Sen");
    EXPECT_EQ(lines[1].text, "Khu vực: 1");
    EXPECT_LT(lines[0].y, lines[1].y);

    InfoDlg::Show(std::u16string(u"Làng Sen"), std::nullopt, 30);
    lines = paint();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Làng Sen");

    InfoDlg::Hide();
    backend.ClearRecord();
    InfoDlg::Paint(g);
    EXPECT_TRUE(backend.Draws().empty());
    TextCache::SetEnabled(true);
}

}  // namespace
