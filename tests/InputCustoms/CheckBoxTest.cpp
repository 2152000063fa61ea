#include <gtest/gtest.h>

#include "WidgetFixture.h"

namespace {

using CheckBoxTest = WidgetFixture;

TEST_F(CheckBoxTest, ClicksInsideToggleAndMovesHover) {
    CheckBox box(100, 50);
    EXPECT_EQ(box.width, 40);
    EXPECT_EQ(box.height, 40);
    box.pointerClicked(140, 90);  // the far corner counts
    EXPECT_TRUE(box.isCheck);
    box.pointerClicked(100, 50);
    EXPECT_FALSE(box.isCheck);
    box.pointerClicked(141, 60);
    EXPECT_FALSE(box.isCheck);
    box.pointerReleased(120, 70);
    EXPECT_FALSE(box.isCheck);
    box.pointerMove(120, 70);
    EXPECT_TRUE(box.isFocus);
    box.pointerMove(99, 70);
    EXPECT_FALSE(box.isFocus);
}

TEST_F(CheckBoxTest, PaintsThePictureOfItsState) {
    CheckBox::LoadImages();
    for (size_t i = 0; i < CheckBox::images.size(); ++i) CheckBox::images[i] = Picture(10 + static_cast<int>(i), 10);
    CheckBox box(5, 6);
    struct Case {
        bool check, focus;
        int width;
    } const cases[] = {{false, false, 10}, {false, true, 11}, {true, false, 12}, {true, true, 13}};
    for (const Case& c : cases) {
        box.isCheck = c.check;
        box.isFocus = c.focus;
        backend.ClearRecord();
        box.paint(g);
        std::vector<engine::RecordedDraw> pictures;
        for (const auto& draw : backend.Draws())
            if (draw.kind == engine::DrawKind::Texture) pictures.push_back(draw);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].textureWidth, c.width);
        EXPECT_EQ(pictures[0].dst.x, 5);
    }
}

}  // namespace
