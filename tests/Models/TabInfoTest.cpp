// The panel's tab buttons and its detail pop-up: the shared tabs, the tab's look, the pop-up's
// line mark-up, its layout, stars, scrolling and the events it takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"

namespace {

using namespace panelpics;

// The pop-up is centred on the 1336 × 768 screen and then raised by 30, so every expected position
// below is counted from this corner.
constexpr int kBoxX = (1336 - kInfoW) / 2;       // 348
constexpr int kBoxY = (768 - kInfoH) / 2 - 30;  // 154

// Gives each test a fresh pop-up and a listener that records the actions performed. The tests
// paint into the recording backend and read positions, colours and picture widths from its draws.
class TabInfoTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Texts are recorded as texts, with their colour and size.
        TextCache::SetEnabled(false);
        info = std::make_unique<TabInfo>();
    }
    // The pop-up goes before the base fixture is torn down, the reverse of the order in SetUp. The
    // text cache is a global switch, so it is turned on again for the tests that follow.
    void TearDown() override {
        info.reset();
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }

    // Returns copies in drawing order, which stay usable after the record is cleared.
    std::vector<engine::RecordedDraw> Texts() const {
        std::vector<engine::RecordedDraw> out;
        for (const auto& d : backend.Draws())
            if (d.kind == engine::DrawKind::Text) out.push_back(d);
        return out;
    }
    // The colour a font's text is recorded in.
    engine::Color ColourOf(const std::shared_ptr<MyFont>& font) {
        // Wipes the backend's record, so that the sample "x" is the only text in it.
        backend.ClearRecord();
        font->DrawString(g, u"x", 0, 0, 0);
        return Texts().at(0).color;
    }
    // Leaves the position unset: ShowInfo places the buttons it is given.
    std::shared_ptr<Command> Button(int action) {
        auto c = std::make_shared<Command>();
        c->w = 100;
        c->h = 40;
        c->actionListener = &listener;
        c->actionId = action;
        return c;
    }

    std::unique_ptr<TabInfo> info;
    FakeListener listener;
};

TEST(TabPanelShared, OneSharedTabPerTypeInTypeOrder) {
    const std::vector<std::u16string> captions = {
        u"Trang bị",  u"Kỹ năng",   u"Cường hóa",  u"Cửa hàng",  u"Chính tuyến", u"Phụ tuyến", u"Khu vực",
        u"Bạn bè",    u"Kẻ thù",    u"Bảng XH",    u"Điểm đến",  u"Thành tựu",   u"Thông báo", u"Tổ đội",
        u"Thế giới",  u"Bang hội",  u"Tổ đội",     u"Tin nhắn",  u"Giao dịch",   u"Thông tin", u"Thành viên",
        u"Thông tin", u"Cài đặt",   u"PK",         u"Thông báo", u"Quản trò",    u"Đệ tử",     u"Quà tặng",
        u"Nhiệm vụ",  u"Danh sách", u"Mục tiêu",   u"Thú nuôi"};
    // Asserted first, because the loop indexes both lists by type.
    ASSERT_EQ(TabPanel::All().size(), captions.size());
    for (int t = 0; t < TabPanel::kTypeCount; ++t) {
        EXPECT_EQ(TabPanel::All()[t]->type, t);
        EXPECT_EQ(TabPanel::All()[t]->name, captions[t]) << t;
    }
    // Named statics are the same objects; captions repeat, so types tell tabs apart.
    EXPECT_EQ(TabPanel::tabInventory, TabPanel::All()[0]);
    // Types 13 and 16 share the caption "Tổ đội", so a lookup by caption could not tell them
    // apart.
    EXPECT_EQ(TabPanel::tabChatTeam->type, 16);
    EXPECT_EQ(TabPanel::tabTeam->name, TabPanel::tabChatTeam->name);
    EXPECT_NE(TabPanel::tabTeam, TabPanel::tabChatTeam);
    EXPECT_EQ(TabPanel::tabPet->type, 31);
}

TEST_F(TabInfoTest, ATabShowsItsStateAndASelectedTabIsWhiteAndLower) {
    TabPanel tab(u"Tổ đội", 13);
    tab.image = Picture(100, 40);
    tab.imageFocus = Picture(101, 40);
    tab.imageClick = Picture(102, 40);
    tab.w = 100;
    tab.h = 40;
    tab.caption = tab.name;
    struct Case {
        bool click, focus, select;
        int pictureW;
    };
    int selectedY = 0, plainY = 0;
    // The third case is both clicked and focused, and the click picture wins. Selection alone
    // keeps the plain picture and changes only the caption's colour and height.
    for (const Case& c : {Case{false, false, true, 100}, Case{false, true, false, 101}, Case{true, true, false, 102}}) {
        tab.isClick = c.click;
        tab.isFocus = c.focus;
        backend.ClearRecord();
        tab.Paint(g, c.select);
        ASSERT_EQ(backend.Draws().size(), 2u);
        EXPECT_EQ(backend.Draws()[0].textureWidth, c.pictureW);
        const auto& caption = backend.Draws()[1];
        EXPECT_EQ(caption.text, Utf8::Encode(u"Tổ đội"));
        const auto captionColour = caption.color;
        const auto& font = c.select ? MyFont::text_white : MyFont::text_blue;
        EXPECT_EQ(captionColour, ColourOf(font));
        (c.select ? selectedY : plainY) = static_cast<int>(caption.dst.y);
    }
    EXPECT_EQ(selectedY - plainY, 2);
}

TEST(TabInfoMarkUp, TheCodeChoosesSizeAndColourAndAnythingElseIsWhite) {
    // No fixture runs for this test, so it creates the fonts itself and drops them at the end.
    MyFont::Init();
    struct Case {
        std::u16string line;
        // Points at the static font slot, which is read only when the case is compared.
        const std::shared_ptr<MyFont>* font;
        std::u16string text;
    };
    // The letter gives the size and the digit the colour. '/' comes just before '0' in the
    // character table and '8' just after '7', so those rows probe both ends of the digit range. An
    // unknown code is still cut off: "x3a" leaves "a" in white.
    const std::vector<Case> cases = {
        {u"n0Áo", &MyFont::text_white, u"Áo"},
        {u"n1a", &MyFont::text_yellow, u"a"},
        {u"n2a", &MyFont::text_black, u"a"},
        {u"n3a", &MyFont::text_red, u"a"},
        {u"n4a", &MyFont::text_grey, u"a"},
        {u"n5a", &MyFont::text_brown, u"a"},
        {u"n6a", &MyFont::text_blue, u"a"},
        {u"n7Kích cấp độ", &MyFont::text_green, u"Kích cấp độ"},
        {u"m0a", &MyFont::text_mini_white, u"a"},
        {u"m3a", &MyFont::text_mini_red, u"a"},
        {u"m5(+4)", &MyFont::text_mini_brown, u"(+4)"},
        {u"m7a", &MyFont::text_mini_green, u"a"},
        {u"b0a", &MyFont::text_big_white, u"a"},
        {u"b6a", &MyFont::text_big_blue, u"a"},
        {u"b7a", &MyFont::text_big_green, u"a"},
        {u"N1upper", &MyFont::text_white, u"upper"},
        {u"n8above", &MyFont::text_white, u"above"},
        {u"n/a", &MyFont::text_white, u"a"},
        {u"x3a", &MyFont::text_white, u"a"},
        {u"n7", &MyFont::text_green, u""},
        // Too short to hold a code: empty and white.
        {u"n", &MyFont::text_white, u""},
        {u"", &MyFont::text_white, u""},
    };
    for (const Case& c : cases) {
        const TabInfo::Line line = TabInfo::ParseLine(c.line);
        EXPECT_EQ(line.font, *c.font) << Utf8::Encode(c.line);
        EXPECT_EQ(line.text, c.text) << Utf8::Encode(c.line);
    }
    // Only the first two characters count, so the text after the code may be anything.
    EXPECT_EQ(TabInfo::GetFont(u"n5 and more"), MyFont::text_brown);
    EXPECT_EQ(TabInfo::GetFont(u"m"), MyFont::text_white);
    MyFont::ResetForTests();
}

TEST_F(TabInfoTest, TheBoxIsCentred30PixelsHighAndItsButtonsRunLeftFromTheCorner) {
    EXPECT_EQ(info->x, kBoxX);
    EXPECT_EQ(info->y, kBoxY);
    EXPECT_EQ(info->cmdClose->x, kBoxX + kInfoW - kInfoCloseW - 15);
    EXPECT_EQ(info->cmdClose->y, kBoxY + 15);
    info->ShowInfo(u"Áo", u"n0a", -1, 0, 0, {Button(6), Button(9), Button(10)});
    ASSERT_EQ(info->commands.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The first button passed sits in the right corner, and each later one is 110 further
        // left: its own width of 100 and a gap of 10.
        EXPECT_EQ(info->commands[i]->x, kBoxX + kInfoW - 15 - 100 - i * 110);
        EXPECT_EQ(info->commands[i]->y, kBoxY + kInfoH - 15 - 40);
    }
    // The text area is inset by 20 at the left and right and by 60 at the top and bottom, which
    // leaves room for the title and the buttons.
    EXPECT_EQ(info->xScroll, kBoxX + 20);
    EXPECT_EQ(info->yScroll, kBoxY + 60);
    EXPECT_EQ(info->wScroll, kInfoW - 40);
    EXPECT_EQ(info->hScroll, kInfoH - 120);
}

TEST_F(TabInfoTest, LinesAreSplitAtEveryBarAndEachAdvancesByTheWhiteLineHeight) {
    struct Case {
        std::u16string info;
        std::vector<std::string> texts;  // drawn after the title, in order
        std::vector<int> lineOf;         // the line (counted from 1) each text stands on
    };
    const std::vector<Case> cases = {
        {u"n0one line", {"one line"}, {1}},
        {u"n0first|n7second", {"first", "second"}, {1, 2}},
        // Empty lines from two marks in a row or a trailing mark are blank, and the rest paints.
        {u"n0a||n3b", {"a", "b"}, {1, 3}},
        {u"n0a|", {"a"}, {1}},
        {u"|n|n0c", {"c"}, {3}},
    };
    const int lineH = MyFont::text_white->GetHeight();
    for (const Case& c : cases) {
        info->ShowInfo(u"Tiêu đề", c.info, -1, 0, 0, {});
        backend.ClearRecord();
        // An empty line has no code to read, and must not throw while painting.
        ASSERT_NO_THROW(info->Paint(g));
        std::vector<engine::RecordedDraw> texts;
        // Drops empty texts, so a blank line counts the same whether or not it records a draw.
        for (const auto& d : Texts())
            if (!d.text.empty()) texts.push_back(d);
        // One more than the lines expected, for the title.
        ASSERT_EQ(texts.size(), c.texts.size() + 1) << Utf8::Encode(c.info);
        EXPECT_EQ(texts[0].text, Utf8::Encode(u"Tiêu đề"));
        // The first text line stands where a lone line would.
        info->ShowInfo(u"Tiêu đề", u"n0x", -1, 0, 0, {});
        backend.ClearRecord();
        info->Paint(g);
        // Index 0 is the title, so index 1 is the text line used as the baseline.
        const float first = Texts().at(1).dst.y;
        for (size_t i = 1; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.texts[i - 1]);
            EXPECT_EQ(texts[i].dst.y - first, (c.lineOf[i - 1] - 1) * lineH) << Utf8::Encode(c.info) << " " << i;
        }
    }
    // A green line is drawn in the green font's colour, an unknown code in white.
    info->ShowInfo(u"t", u"n7green|xyz", -1, 0, 0, {});
    backend.ClearRecord();
    info->Paint(g);
    // Copied out, because ColourOf clears the record.
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    const auto green = texts[1].color, white = texts[2].color;
    EXPECT_EQ(green, ColourOf(MyFont::text_green));
    EXPECT_EQ(white, ColourOf(MyFont::text_white));
    // Without this the two checks above would also pass if both fonts had one colour.
    EXPECT_NE(green, white);
}

TEST_F(TabInfoTest, StarsLitFromTheLeftPushTheTextDown) {
    info->ShowInfo(u"t", u"n0a", -1, 0, 0, {});
    backend.ClearRecord();
    info->Paint(g);
    // The height of the first line without stars, to measure the shift against.
    const float plainY = Texts()[1].dst.y;

    // The arguments 5 and 2 ask for five stars with two of them lit.
    info->ShowInfo(u"t", u"n0a", -1, 5, 2, {});
    backend.ClearRecord();
    info->Paint(g);
    std::vector<int> stars;
    std::vector<float> xs;
    for (const auto& d : backend.Draws())
        if (d.kind == engine::DrawKind::Texture && (d.textureWidth == kStarW || d.textureWidth == kStarUseW)) {
            stars.push_back(d.textureWidth);
            xs.push_back(d.dst.x);
        }
    EXPECT_EQ(stars, (std::vector<int>{kStarUseW, kStarUseW, kStarW, kStarW, kStarW}));
    ASSERT_EQ(xs.size(), 5u);
    // The first star is lit, so the step to the second is the lit picture's width and a gap of 10.
    EXPECT_EQ(xs[1] - xs[0], kStarUseW + 10);
    // The row of stars takes the lit picture's size and 5 more from the text's height.
    EXPECT_EQ(Texts()[1].dst.y - plainY, kStarUseW + 5);
}

TEST_F(TabInfoTest, TheLimitFollowsTheWrappedTextAndTheWheelStaysInsideIt) {
    info->ShowInfo(u"t", u"n0short", -1, 0, 0, {});
    info->Paint(g);
    // The text fits, so there is nothing to scroll and the wheel leaves the target at 0.
    EXPECT_EQ(info->cmyLim, 0);
    info->PointerScroll(-3);
    EXPECT_EQ(info->cmyTo, 0);

    // Two lines of many words: the first estimate knows two lines, the paint knows the wrapping.
    std::u16string words;
    for (int i = 0; i < 150; ++i) words += u"chữ dài ";
    info->ShowInfo(u"t", u"n0" + words + u"|n0" + words, -1, 0, 0, {});
    // Read before painting, because Paint replaces the limit with one that counts the wrapped
    // lines.
    const int estimate = info->cmyLim;
    backend.ClearRecord();
    info->Paint(g);
    EXPECT_GT(info->cmyLim, estimate);
    EXPECT_GT(Texts().size(), 10u);
    info->PointerScroll(-2);
    // A negative wheel value moves down the text, 20 pixels per step: -2 gives 40.
    EXPECT_EQ(info->cmyTo, 40);
    info->PointerScroll(1000);
    EXPECT_EQ(info->cmyTo, 0);
    info->PointerScroll(-100000);
    // However far the wheel turns, the target stops at the limit, as it stops at 0 the other way.
    EXPECT_EQ(info->cmyTo, info->cmyLim);
    // Eased both ways.
    for (int i = 0; i < 40; ++i) info->Update();
    // Update moves cmy towards cmyTo a part at a time; 40 updates are enough here to land on it
    // exactly.
    EXPECT_EQ(info->cmy, info->cmyLim);
    info->cmyTo = 0;
    for (int i = 0; i < 40; ++i) info->Update();
    EXPECT_EQ(info->cmy, 0);
}

TEST_F(TabInfoTest, PressesOnTheEdgeCloseAndInsideOnlyTheTextScrolls) {
    struct Case {
        const char* what;
        int px, py;
        bool shown, dragging;
    };
    // A press exactly on the left edge, or on kBoxY + kInfoH, counts as outside. The text area
    // starts 60 below the top, so a press at 30 neither closes the pop-up nor starts a drag.
    const std::vector<Case> cases = {
        {"left edge", kBoxX, kBoxY + 100, false, false},
        {"bottom edge", kBoxX + 100, kBoxY + kInfoH, false, false},
        {"outside", 10, 10, false, false},
        {"inside, above the text", kBoxX + 200, kBoxY + 30, true, false},
        {"in the text", kBoxX + 200, kBoxY + 100, true, true},
    };
    for (const Case& c : cases) {
        // Shows the pop-up again, since the case before may have closed it.
        info->ShowInfo(u"t", u"n0a", -1, 0, 0, {});
        info->isPointerDownInScroll = false;
        info->PointerClicked(c.px, c.py);
        EXPECT_EQ(info->isShow, c.shown) << c.what;
        EXPECT_EQ(info->isPointerDownInScroll, c.dragging) << c.what;
        info->PointerReleased(c.px, c.py);
        EXPECT_FALSE(info->isPointerDownInScroll);
    }
    // A drag in the text moves the target with the finger, unclamped while pressed.
    info->ShowInfo(u"t", u"n0a", -1, 0, 0, {});
    info->PointerClicked(kBoxX + 200, kBoxY + 200);
    info->PointerMove(kBoxX + 200, kBoxY + 150);
    info->Update();
    // The finger went up from 200 to 150, so the target grows by 50, past the limit of 0 for this
    // short text.
    EXPECT_EQ(info->cmyTo, 50);
    info->PointerReleased(kBoxX + 200, kBoxY + 150);
    // Once the finger is off, the next Update brings the target back within the limit.
    info->Update();
    EXPECT_EQ(info->cmyTo, 0);
}

TEST_F(TabInfoTest, ButtonsAndKeys) {
    // The close button is its own action 1; a button performs through its own listener.
    info->ShowInfo(u"t", u"n0a", -1, 0, 0, {Button(6), Button(9)});
    const auto& close = *info->cmdClose;
    // The press goes to the fixture before the pop-up's own PointerClicked, and the release
    // likewise before PointerReleased.
    Press(close.x + 2, close.y + 2);
    Release(close.x + 2, close.y + 2);
    info->PointerClicked(close.x + 2, close.y + 2);
    info->PointerReleased(close.x + 2, close.y + 2);
    EXPECT_FALSE(info->isShow);

    info->ShowInfo(u"t", u"n0a", -1, 0, 0, {Button(6), Button(9)});
    // The second button passed stands to the left of the first and carries action 9.
    const auto& left = *info->commands[1];
    Press(left.x + 2, left.y + 2);
    Release(left.x + 2, left.y + 2);
    info->PointerClicked(left.x + 2, left.y + 2);
    info->PointerReleased(left.x + 2, left.y + 2);
    // Exactly one call: the press on the close button went to the pop-up itself and never reached
    // this listener.
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].actionId, 9);

    // F1 performs the leftmost (last passed); with no buttons it does nothing. F2 closes.
    info->KeyPress(MyKeyMap::F1);
    ASSERT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(listener.calls[1].actionId, 9);
    info->ShowInfo(u"t", u"n0a", -1, 0, 0, {});
    info->KeyPress(MyKeyMap::F1);
    // Still two: without buttons F1 adds no call, and it does not close the pop-up either.
    EXPECT_EQ(listener.calls.size(), 2u);
    EXPECT_TRUE(info->isShow);
    info->KeyPress(MyKeyMap::F2);
    EXPECT_FALSE(info->isShow);
    // Other action ids of its own do nothing.
    info->ShowInfo(u"t", u"n0a", -1, 0, 0, {});
    // Calls the pop-up's own listener method directly, with an id it does not know.
    info->Perform(2, {});
    EXPECT_TRUE(info->isShow);
    info->Perform(TabInfo::ACTION_CLOSE, {});
    EXPECT_FALSE(info->isShow);
}

}  // namespace
