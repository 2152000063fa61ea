// The panel's item cell and small button: size, look by state, and the pointer rules they keep.
#include <gtest/gtest.h>

#include "Commands/CmdBag.h"
#include "Commands/CmdMini.h"
#include "Commands/ItemPanel.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/TextCache.h"
#include "PanelFixture.h"
#include "Screens/Panel.h"

namespace {

using namespace panelpics;

// Sets up the panel's pictures and reads paints back from the backend's record. Pictures are told
// apart by their width alone, so the looks compared in a test need pictures of different widths.
class PanelCellTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Caption() looks for draws of kind Text, so captions have to be drawn as text in these
        // tests.
        TextCache::SetEnabled(false);
        Panel::imgBgrItem = GameCanvas::LoadImage("MainImages/Panels/img_bgr_item");
        Panel::imgSelectItem = GameCanvas::LoadImage("MainImages/Panels/img_click_item");
    }
    void TearDown() override {
        // The switch is static and would carry over into later tests if it were left off.
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }
    // Widths of the recorded pictures in draw order, with text draws skipped, so one comparison
    // checks which pictures were drawn, how many and in what sequence.
    std::vector<int> PictureWidths() const {
        std::vector<int> out;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Texture) out.push_back(d.textureWidth);
        return out;
    }
    // The first text draw, or null when no text was drawn. The pointer leads into the backend's
    // record, so copy what is needed before the next ClearRecord.
    const engine::RecordedDraw* Caption() const {
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text) return &d;
        return nullptr;
    }
    FakeListener listener;
};

TEST_F(PanelCellTest, AnEmptyCellDrawsItsBackgroundAndTheMarkOnlyWhilePressed) {
    ItemPanel cell(&listener, 3, 4);
    EXPECT_EQ(cell.w, kCellW);
    EXPECT_EQ(cell.h, kCellH);
    EXPECT_TRUE(cell.isShow);
    cell.x = 100;
    cell.y = 200;
    cell.Paint(g);
    EXPECT_EQ(PictureWidths(), std::vector<int>{kCellW});

    // Pressed: the mark overhangs the cell by 5 at the top and left.
    ASSERT_TRUE(cell.PointerClicked(110, 210));
    backend.ClearRecord();
    cell.Paint(g, u"Áo");
    ASSERT_EQ(PictureWidths(), (std::vector<int>{kCellW, kSelectW}));
    // Index 1 is the mark, because the background is drawn first and the mark over it: 100 - 5 =
    // 95 across and 200 - 5 = 195 down.
    EXPECT_EQ(backend.Draws()[1].dst.x, 95);
    EXPECT_EQ(backend.Draws()[1].dst.y, 195);
    EXPECT_EQ(Caption(), nullptr) << "the slot's name is not drawn";

    // Dragged off and released: no action, no mark left.
    Press(110, 210);
    Release(300, 300);
    // The release is refused, yet it ends the pressed state, so the next paint shows the
    // background alone.
    EXPECT_FALSE(cell.PointerReleased(300, 300));
    backend.ClearRecord();
    cell.Paint(g);
    EXPECT_EQ(PictureWidths(), std::vector<int>{kCellW});
    EXPECT_TRUE(listener.calls.empty());
    // A tap performs the cell's action with its object.
    Press(110, 210);
    Release(110, 210);
    // The canvas already holds both points here. That is enough, since the travel is judged at the
    // release and comes to 0.
    cell.PointerClicked(110, 210);
    EXPECT_TRUE(cell.PointerReleased(110, 210));
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].actionId, 3);
    EXPECT_EQ(std::get<int>(listener.calls[0].p), 4);
}

TEST_F(PanelCellTest, ASmallButtonPicksItsPictureAndCaptionFontByState) {
    CmdMini button(u"Khóa", &listener, 59);
    EXPECT_EQ(button.w, kMiniW);
    EXPECT_EQ(button.h, kMiniH);
    button.x = 40;
    button.y = 60;
    struct Case {
        bool click, focus;
        int pictureW;
        // The font the caption is drawn with.
        const std::shared_ptr<MyFont>* font;
        // The font whose height centres the caption vertically. In the plain state it is not the
        // drawing font: the text is white but placed by the blue font's height, so changing either
        // font's size can move the caption.
        const std::shared_ptr<MyFont>* placedBy;
    };
    // The focused and pressed pictures are one and two pixels wider than the plain one. The last
    // case sets both flags and expects the pressed look, so a press wins over focus.
    for (const Case& c : {Case{false, false, kMiniW, &MyFont::text_mini_white, &MyFont::text_mini_blue},
                          Case{false, true, kMiniW + 1, &MyFont::text_mini_white, &MyFont::text_mini_white},
                          Case{true, true, kMiniW + 2, &MyFont::text_small_white, &MyFont::text_small_white}}) {
        button.isClick = c.click;
        button.isFocus = c.focus;
        backend.ClearRecord();
        button.Paint(g);
        EXPECT_EQ(PictureWidths(), std::vector<int>{c.pictureW});
        const engine::RecordedDraw* caption = Caption();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->fontSize, (*c.font)->myFont->Size()) << c.click << c.focus;
        // The same text drawn by the font at the expected point lands where the caption did.
        const int captionY = 60 + (kMiniH - (*c.placedBy)->GetHeight()) / 2;
        // Copied, because the record is cleared for the reference draw below.
        const engine::RecordedDraw drawn = *caption;
        backend.ClearRecord();
        (*c.font)->DrawString(g, u"Khóa", 40 + kMiniW / 2, captionY, 2);
        ASSERT_NE(Caption(), nullptr);
        // Comparing two recorded draws spares the test from repeating how the font turns an anchor
        // point into a destination.
        EXPECT_EQ(drawn.dst.y, Caption()->dst.y) << c.click << c.focus;
        EXPECT_EQ(drawn.dst.x, Caption()->dst.x);
    }
    // Centred on its point; any other anchor draws no picture, and the caption stays put.
    button.isClick = button.isFocus = false;
    button.anchor = StaticObj::VCENTER_HCENTER;
    backend.ClearRecord();
    button.Paint(g);
    ASSERT_EQ(PictureWidths(), std::vector<int>{kMiniW});
    // The button's point is now the picture's middle, so the left edge lies half a width to the
    // left of x = 40.
    EXPECT_EQ(backend.Draws()[0].dst.x, 40 - kMiniW / 2);
    button.anchor = StaticObj::BOTTOM_LEFT;
    backend.ClearRecord();
    button.Paint(g);
    EXPECT_TRUE(PictureWidths().empty());
    EXPECT_NE(Caption(), nullptr);
    // Hidden: nothing drawn and no event taken.
    button.isShow = false;
    backend.ClearRecord();
    button.Paint(g);
    EXPECT_TRUE(backend.Draws().empty());
    EXPECT_FALSE(button.PointerClicked(45, 65));
    EXPECT_FALSE(button.PointerMove(45, 65));
    EXPECT_FALSE(button.PointerReleased(45, 65));
}

TEST_F(PanelCellTest, ASmallButtonWithoutItsPictureIs130By40AndStillTakesPresses) {
    // The file must be gone and Command's static state reset before the button is built, since the
    // size is already expected to be the fallback right after construction.
    std::filesystem::remove(resources.path() + "/MainImages/GameCanvas/btn_cmd_mini.png");
    Command::ResetForTests();
    CmdMini button(u"Tìm", &listener, 42);
    EXPECT_EQ(button.w, CmdMini::kMissingWidth);
    EXPECT_EQ(button.h, CmdMini::kMissingHeight);
    // The button was never moved from its default position, so (130, 40) is the far corner, which
    // still counts as inside, and x = 131 is one pixel past the right edge.
    EXPECT_TRUE(button.PointerClicked(130, 40));
    EXPECT_FALSE(button.PointerClicked(131, 20));
}

TEST_F(PanelCellTest, ASubTabButtonDrawsItsSelectedLookFromThePressedPicture) {
    // Equal heights and widths one apart, so the width names the picture. The button takes its own
    // width from the plain one, 100.
    auto plain = Picture(100, 40), focus = Picture(101, 40), pressed = Picture(102, 40);
    CmdBag bag(u"Túi đồ", plain, focus, pressed, &listener, 4, 0);
    EXPECT_EQ(bag.w, 100);
    struct Case {
        bool select, focus;
        int pictureW;
        const std::shared_ptr<MyFont>* font;
    };
    // Selection changes both picture and caption font, while focus changes the picture only: 101
    // with the same blue caption as the plain look.
    for (const Case& c : {Case{true, false, 102, &MyFont::text_mini_white}, Case{false, true, 101, &MyFont::text_mini_blue},
                          Case{false, false, 100, &MyFont::text_mini_blue}}) {
        bag.isFocus = c.focus;
        backend.ClearRecord();
        bag.Paint(g, c.select);
        EXPECT_EQ(PictureWidths(), std::vector<int>{c.pictureW});
        ASSERT_NE(Caption(), nullptr);
        // Held by value, since the record is cleared next. The reference text can be any string
        // because only the colour is compared.
        const engine::Color colour = Caption()->color;
        backend.ClearRecord();
        (*c.font)->DrawString(g, u"x", 0, 0, 0);
        EXPECT_EQ(colour, Caption()->color) << c.select << c.focus;
    }
}

}  // namespace
