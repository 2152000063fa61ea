#include <gtest/gtest.h>

#include "WidgetFixture.h"

namespace {

using InfoDlgTest = WidgetFixture;

TEST_F(InfoDlgTest, ThePleaseWaitStateEndsByItselfAfter1000Ticks) {
    InfoDlg::ShowWait();
    EXPECT_TRUE(InfoDlg::IsLock());
    for (int i = 0; i < 999; ++i) InfoDlg::Update();
    EXPECT_TRUE(InfoDlg::IsLock());
    InfoDlg::Update();
    EXPECT_FALSE(InfoDlg::IsLock());
    EXPECT_FALSE(InfoDlg::isShow);
}

TEST_F(InfoDlgTest, ShowKeepsTheLockAndANullTitleChangesNothing) {
    InfoDlg::Show(std::nullopt, std::u16string(u"s"), 5);
    EXPECT_FALSE(InfoDlg::isShow);
    InfoDlg::Show(std::u16string(u"t"), std::nullopt, 0);
    for (int i = 0; i < 5000; ++i) InfoDlg::Update();
    EXPECT_TRUE(InfoDlg::isShow);
    InfoDlg::ShowWait();
    InfoDlg::Show(std::u16string(u"Khu vực"), std::u16string(u"1"), 30);
    EXPECT_TRUE(InfoDlg::IsLock());
    EXPECT_EQ(InfoDlg::delay, 30);
    InfoDlg::Hide();
    EXPECT_EQ(InfoDlg::title, u"");
    EXPECT_FALSE(InfoDlg::subtitle);
    EXPECT_FALSE(InfoDlg::IsLock());
}

TEST_F(InfoDlgTest, TheInformationBoxPaintsBoxAndLines) {
    InfoDlg::Show(std::u16string(u"Làng Aru"), std::u16string(u"Khu vực: 1"), 30);
    InfoDlg::Paint(g);
    // The box, then the two lines.
    int draws = 0;
    for (const auto& draw : backend.Draws()) draws += draw.kind == engine::DrawKind::Texture;
    EXPECT_GE(draws, 3);
    InfoDlg::Hide();
    backend.ClearRecord();
    InfoDlg::Paint(g);
    EXPECT_TRUE(backend.Draws().empty());
}

}  // namespace
