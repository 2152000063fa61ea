// The task, area, ranking, destination, achievement, notification, mini-game, reward and gift
// tabs painted through the recording backend with the fixture's picture sizes and a set tick:
// where each text and picture lands, the empty texts, the grid and column layouts and limits,
// and the task tab with its step index before, on and past the last step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Commands/CmdAchievement.h"
#include "Commands/CmdArea.h"
#include "Commands/CmdGift.h"
#include "Commands/CmdMap.h"
#include "Commands/CmdPlayerMiniGame.h"
#include "Commands/CmdTop.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/TextCache.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Map.h"
#include "Models/MapTemplate.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "Tasks/Task.h"
#include "Tasks/TaskDaily.h"

namespace {

using namespace panelpics;

// Fixture shared by the tests below. A test fills plain data rows, hands them to the panel through
// SetType or one of the Show methods, calls Paint, and then compares what the backend recorded
// with positions worked out from the panel's own fields. The panel and the player are made anew
// for each test, while the tick, the area id and the map name are statics that outlive a test, so
// they are saved and put back around it.
class PanelListsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // This switch is static too, so TearDown turns it on again for the tests that follow.
        TextCache::SetEnabled(false);
        panel = InstallPanel();
        Player::me = std::make_shared<Player>();
        savedTick = GameCanvas::gameTick;
        savedArea = Map::areaId;
        savedMapName = Map::name;
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an ASSERT leaves a test early, so the statics are
        // restored after a failed test as well.
        GameCanvas::gameTick = savedTick;
        Map::areaId = savedArea;
        Map::name = savedMapName;
        TextCache::SetEnabled(true);
        PanelFixture::TearDown();
    }
    void Paint() {
        // The old record is dropped first, so a lookup after Paint sees this paint only; otherwise
        // a text from an earlier paint could satisfy a check that it is drawn, or break one that
        // it is gone.
        backend.ClearRecord();
        panel->Paint(g);
    }
    // The texts drawn after the frame's tab captions, in order.
    std::vector<std::u16string> ListTexts() const {
        std::vector<std::u16string> out;
        for (const auto& d : TextDraws()) {
            const std::u16string text = Utf8::Decode(d.text);
            bool caption = false;
            // A text counts as a caption by equality alone, wherever it was drawn. List content
            // that reads exactly like a tab's caption would be left out as well, so test data has
            // to differ from the captions.
            for (const auto& tab : panel->tabs) caption = caption || tab->caption == text;
            if (!caption) out.push_back(text);
        }
        return out;
    }
    static int LineH() { return MyFont::text_white->GetHeight(); }
    static std::shared_ptr<Player> Person(const std::u16string& name, int gender) {
        auto p = std::make_shared<Player>();
        p->name = name;
        p->gender = gender;
        return p;
    }

    std::shared_ptr<Panel> panel;
    int savedTick = 0;
    int savedArea = 0;
    std::u16string savedMapName;
};

// ---- Tasks. ----

std::shared_ptr<Task> ThreeStepTask(int index) {
    // Builds a task whose current step is index; an index below 0 or above 2 is allowed and stands
    // for no current step. One unit of progress is recorded for the current step.
    auto task = std::make_shared<Task>();
    task->name = u"Đường về";
    task->index = index;
    task->param = 1;
    // The third value is the step's target count and the last one its note. A target of 1 prints
    // no counter, targets 3 and 2 print as [1/3] and [1/2] while the step is current, and an empty
    // note prints no note line.
    task->subTasks = {{u"Đi", -1, 1, u"Bắt đầu"}, {u"Đánh", -1, 3, u""}, {u"Nói", -1, 2, u"Gặp trưởng làng"}};
    return task;
}

TEST_F(PanelListsTest, TheTaskTabShowsTheDoneStepsAndTheCurrentOneForEveryIndex) {
    struct Case {
        const char* name;
        int index;
        std::vector<std::u16string> steps;  // in order, after the task's name
        int current;                        // which of them sways, -1 for none
        std::u16string note;                // empty: no note
    };
    // Finished steps print their full count whatever param holds: at index 2 the second step reads
    // [3/3] while the third shows param, [1/2]. From index 3 on all three are finished, none sways
    // and no note is left.
    const std::vector<Case> cases = {
        {"negative: no step, no failure", -1, {}, -1, u""},
        {"first", 0, {u"- Đi"}, 0, u"Ghi chú: Bắt đầu"},
        {"middle, no note", 1, {u"- Đi", u"- Đánh [1/3]"}, 1, u""},
        {"last", 2, {u"- Đi", u"- Đánh [3/3]", u"- Nói [1/2]"}, 2, u"Ghi chú: Gặp trưởng làng"},
        {"past the last: every step done", 3, {u"- Đi", u"- Đánh [3/3]", u"- Nói [2/2]"}, -1, u""},
        {"far past", 1000, {u"- Đi", u"- Đánh [3/3]", u"- Nói [2/2]"}, -1, u""},
    };
    const auto off = TextOffset(MyFont::text_white);
    // One tick from each half of the sway: 5 % 30 = 5 is below 16 and shifts the current step by 3
    // pixels, 20 % 30 = 20 is not and leaves it in line with the others.
    for (int tick : {5, 20}) {
        GameCanvas::gameTick = tick;
        const int sway = tick % 30 < 16 ? 3 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at tick " + std::to_string(tick));
            Player::me->task = ThreeStepTask(c.index);
            panel->SetType(TabPanel::tabTask->type);
            Paint();
            std::vector<std::u16string> expected = {u"Đường về"};
            expected.insert(expected.end(), c.steps.begin(), c.steps.end());
            if (!c.note.empty()) expected.push_back(c.note);
            EXPECT_EQ(ListTexts(), expected);
            for (size_t k = 0; k < c.steps.size(); ++k) {
                const auto d = TextOf(c.steps[k]);
                // An ASSERT and not an EXPECT, because d is dereferenced right after it.
                ASSERT_TRUE(d);
                const int nudge = static_cast<int>(k) == c.current ? sway : 0;
                EXPECT_EQ(d->dst.x, panel->xScroll + 20 + nudge + off.first) << k;
                // The task's name takes the first line, so step k stands on line k + 1: the second
                // step (k = 1) is expected at yScroll + 15 + 2 * LineH(), plus the font's own
                // offset.
                EXPECT_EQ(d->dst.y, panel->yScroll + 15 + static_cast<int>(k + 1) * LineH() + off.second) << k;
            }
            if (!c.note.empty()) {
                const auto d = TextOf(c.note);
                ASSERT_TRUE(d);
                // The note comes after the name and all steps shown, with 5 pixels more than the
                // step spacing (20 instead of 15). With three steps it starts at yScroll + 20 + 4
                // * LineH().
                EXPECT_EQ(d->dst.y,
                          panel->yScroll + 20 + static_cast<int>(c.steps.size() + 1) * LineH() + off.second);
            }
            EXPECT_EQ(panel->cmyLim, 0) << "short content needs no scrolling";
        }
    }
}

TEST_F(PanelListsTest, TheTaskTabsShowTheirOwnEmptyTextsAndScrollALongNote) {
    const auto off = TextOffset(MyFont::text_white);
    // The player from SetUp has been given neither a task nor a daily task, so both tabs take
    // their empty branch.
    panel->SetType(TabPanel::tabTask->type);
    Paint();
    EXPECT_EQ(ListTexts(), std::vector<std::u16string>{u"Hiện tại không có nhiệm vụ nào"});
    EXPECT_EQ(TextOf(u"Hiện tại không có nhiệm vụ nào")->dst.x, panel->xScroll + 20 + off.first);
    panel->SetType(TabPanel::tabTaskOrther->type);
    Paint();
    EXPECT_EQ(ListTexts(), std::vector<std::u16string>{u"Hiện tại chưa có nhiệm vụ nào"});

    // A note of many words wraps to many lines and the tab scrolls.
    auto task = ThreeStepTask(0);
    std::u16string note;
    for (int i = 0; i < 400; ++i) note += u"chữ ";
    task->subTasks[0].description = note;
    Player::me->task = task;
    panel->SetType(TabPanel::tabTask->type);
    Paint();
    // Two of the texts are not the note: the task's name and the single step shown at index 0. The
    // rest are the note's wrapped lines.
    const size_t lines = ListTexts().size() - 2;
    ASSERT_GT(lines, 3u);
    // This is the top of the note's last line, measured from yScroll. The name is at 15, the step
    // one line lower, and the note starts at 20 + 2 * LineH(), so its last line is at 20 + (lines
    // + 1) * LineH(). The limit below adds that line's height and 8 pixels of margin.
    const int a = 15 + LineH() + 5 + static_cast<int>(lines) * LineH();
    EXPECT_EQ(panel->cmyLim, std::max(0, a + LineH() - panel->hScroll + 8));
}

TEST_F(PanelListsTest, TheDailyTaskShowsItsCountAndNote) {
    // Tick 0 falls in the swaying half, which is why the daily step is expected at 23, that is 20
    // + 3.
    GameCanvas::gameTick = 0;
    auto daily = std::make_shared<TaskDaily>();
    daily->name = u"Diệt quái";
    daily->param = 4;
    daily->maxParam = 10;
    daily->description = u"Ở rừng";
    Player::me->taskDaily = daily;
    panel->SetType(TabPanel::tabTaskOrther->type);
    Paint();
    EXPECT_EQ(ListTexts(), (std::vector<std::u16string>{u"Nhiệm vụ hàng ngày", u"- Diệt quái [4/10]", u"Ghi chú: Ở rừng"}));
    const auto off = TextOffset(MyFont::text_white);
    EXPECT_EQ(TextOf(u"- Diệt quái [4/10]")->dst.x, panel->xScroll + 23 + off.first);
    EXPECT_EQ(TextOf(u"- Diệt quái [4/10]")->dst.y, panel->yScroll + LineH() + 15 + off.second);
    EXPECT_EQ(TextOf(u"Ghi chú: Ở rừng")->dst.y, panel->yScroll + 2 * LineH() + 20 + off.second);
    EXPECT_EQ(panel->cmyLim, 0);
}

// ---- Areas, ranking, destinations, achievements. ----

std::vector<std::shared_ptr<CmdArea>> Areas(Panel& panel, int n) {
    // Row i carries area id i, 10 + i players and i teams, so a text found on screen can be traced
    // to its row: "11/20" can only come from area 1.
    std::vector<std::shared_ptr<CmdArea>> rows;
    for (int i = 0; i < n; ++i) {
        auto row = std::make_shared<CmdArea>(&panel, PanelAction::AreaRow, i);
        row->areaId = i;
        row->numPlayer = 10 + i;
        row->maxPlayer = 20;
        row->numTeam = i;
        rows.push_back(row);
    }
    return rows;
}

TEST_F(PanelListsTest, TheAreaGridLeavesRoomForTheHeaderAndCountsItsLines) {
    panel->ShowAreas(Areas(*panel, 5));
    // The list starts 115 pixels below the panel's top, which keeps the header's texts at 40 and
    // 70 out of it.
    EXPECT_EQ(panel->yScroll, panel->y + 115);
    EXPECT_EQ(panel->hScroll, panel->h - 140);
    EXPECT_EQ(panel->Areas()[1]->x, panel->xScroll + 7 + kShopW + 7);
    EXPECT_EQ(panel->Areas()[4]->x, panel->xScroll + 7);
    EXPECT_EQ(panel->Areas()[4]->y, panel->yScroll + 7 + 2 * (kShopH + 7));
    // Five rows in two columns make three lines, the last one half filled; rounding down to two
    // would leave the fifth row out of reach of scrolling.
    EXPECT_EQ(panel->cmyLim, std::max(0, 3 * (kShopH + 7) - panel->hScroll + 7));
    EXPECT_EQ(panel->Areas()[4]->w, kShopW);
}

TEST_F(PanelListsTest, TheAreaHeaderShowsTheCurrentAreasRowOnlyWhenTheListHasIt) {
    struct Case {
        int areaId;
        int rows;
        bool hasCounts;
    };
    const auto off = TextOffset(MyFont::text_white);
    Map::name = u"Làng Mây";
    // The ids cover a listed area (1 of 0 and 1), the first id past the list, a negative id, and
    // an id that would fit if the list were not empty.
    for (const Case& c : {Case{1, 2, true}, Case{2, 2, false}, Case{-1, 2, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.areaId);
        Map::areaId = c.areaId;
        panel->ShowAreas(Areas(*panel, c.rows));
        Paint();
        const std::u16string id = Utils::NumberToString(c.areaId);
        ASSERT_TRUE(TextOf(u"Khu vực: " + id));
        EXPECT_EQ(TextOf(u"Khu vực: " + id)->dst.x, panel->xScroll + 100 + off.first);
        EXPECT_EQ(TextOf(u"Khu vực: " + id)->dst.y, panel->y + 40 + off.second);
        EXPECT_EQ(TextOf(u"Làng Mây")->dst.y, panel->y + 70 + off.second);
        const auto area = DrawsOfWidth(kAreaW);
        ASSERT_EQ(area.size(), 1u);
        EXPECT_EQ(area[0].dst.x, panel->x + 30);
        EXPECT_EQ(area[0].dst.y, panel->y + 20);
        // The expected text follows the numbering of the Areas helper, so area 1 gives 11/20. For
        // the other three cases no row holds that count, and the text must be missing altogether.
        const std::u16string counts = u"Dân số: " + Utils::NumberToString(10 + c.areaId) + u"/20";
        EXPECT_EQ(TextOf(counts) != nullptr, c.hasCounts);
        // Row 1 prints the same team text inside the list, so finding it is not enough: its y must
        // be the header's. The null test comes first because the text is absent in some cases.
        EXPECT_EQ((TextOf(u"Tổ đội: " + id) != nullptr) && TextOf(u"Tổ đội: " + id)->dst.y == panel->y + 70 + off.second,
                  c.hasCounts);
        if (c.hasCounts) {
            const auto d = TextOf(counts);
            EXPECT_EQ(d->dst.x, panel->xScroll + panel->wScroll - MyFont::text_white->GetWidth(counts) + off.first)
                << "right-aligned";
        }
        EXPECT_EQ(TextOf(u"Hiện không có khu vực nào") != nullptr, c.rows == 0);
    }
}

TEST_F(PanelListsTest, AnAreaRowShowsItsSquareAndCounts) {
    auto areas = Areas(*panel, 2);
    areas[1]->isColorRed = true;
    panel->ShowAreas(areas);
    Paint();
    const auto& plain = *panel->Areas()[0];
    const auto& red = *panel->Areas()[1];
    // The rounded square is filled band by band; its full-width middle band is 55 wide and
    // 55 - 2 × 6 high.
    int squares = 0;
    // A texture width of 1 picks out fills stretched from a single pixel and skips pictures that
    // happen to have the same size on screen. Matches are counted, so both a missing square and a
    // second one fail the check after the loop.
    for (const auto& d : backend.Draws())
        if (d.kind == engine::DrawKind::Texture && d.textureWidth == 1 && d.dst.w == 55 && d.dst.h == 43) {
            EXPECT_EQ(d.dst.x, red.x + 15);
            EXPECT_EQ(d.dst.y, red.y + 15 + 6);
            ++squares;
        }
    const bool redSquare = squares == 1;
    EXPECT_TRUE(redSquare);
    const auto cells = DrawsOfWidth(kCellW);
    ASSERT_EQ(cells.size(), 1u) << "only the plain row draws the item frame";
    EXPECT_EQ(cells[0].dst.x, plain.x + 15);
    const auto off = TextOffset(MyFont::text_white);
    const auto d = TextOf(u"Dân số: 11/20");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->dst.x, red.x + kCellW + 30 + off.first);
    // The two text lines and the 5 pixel gap between them are centred in the row as one block, so
    // the first line starts at half of what the row's height leaves over.
    EXPECT_EQ(d->dst.y, red.y + (red.h - 2 * LineH() - 5) / 2 + off.second);
    EXPECT_EQ(TextOf(u"Tổ đội: 1")->dst.y, d->dst.y + LineH() + 5);
}

TEST_F(PanelListsTest, RankingRowsAreNumberedFromOneAndGreenWhenOnline) {
    std::vector<std::shared_ptr<CmdTop>> rows;
    for (int i = 0; i < 2; ++i) {
        auto row = std::make_shared<CmdTop>(panel.get(), PanelAction::TopRow, i);
        row->topId = i;
        // The second player's gender, 9, is outside the panel's pictures on purpose: the row must
        // still print its text and simply go without a picture.
        row->player = Person(i == 0 ? u"Mây" : u"Gió", i == 0 ? 1 : 9);
        row->isOnline = i == 0;
        row->description = u"Hạng";
        rows.push_back(row);
    }
    panel->ShowTops(rows);
    Paint();
    const auto first = TextOf(u"Top 1: Mây");
    const auto second = TextOf(u"Top 2: Gió");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->color, TextProbe(MyFont::text_green).color);
    EXPECT_EQ(second->color, TextProbe(MyFont::text_white).color);
    EXPECT_EQ(first->dst.x, panel->Tops()[0]->x + 90 + TextOffset(MyFont::text_green).first);
    EXPECT_EQ(DrawsOfWidth(kGenderW + 1).size(), 1u) << "a gender the panel has no picture for draws none";
    panel->Tops()[0]->isClick = true;
    Paint();
    // The text is looked up again since the earlier pointer describes the paint before the press.
    // Pressed, the row moves its text from 90 to 95 and changes to the mini font, whose offset
    // differs.
    EXPECT_EQ(TextOf(u"Top 1: Mây")->dst.x, panel->Tops()[0]->x + 95 + TextOffset(MyFont::text_mini_green).first);
    panel->ShowTops({});
    Paint();
    EXPECT_EQ(ListTexts(), std::vector<std::u16string>{u"Danh sách trống"});
}

TEST_F(PanelListsTest, TheDestinationMarkedAsThePreviousPlaceSaysSo) {
    std::vector<std::shared_ptr<CmdMap>> rows;
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<CmdMap>(panel.get(), PanelAction::MapSpaceshipRow, i);
        row->index = i;
        row->mapTemplate = std::make_shared<MapTemplate>();
        row->mapTemplate->name = u"Bản " + Utils::NumberToString(i);
        row->mapTemplate->planetId = i;
        rows.push_back(row);
    }
    // The same rows are shown twice, first with -1 for no previous place and then with 1, so the
    // mark has to follow the argument of the latest call.
    for (int last : {-1, 1}) {
        SCOPED_TRACE(last);
        panel->ShowDestinations(rows, last);
        Paint();
        EXPECT_EQ(TextOf(u"Chỗ cũ: Bản 1") != nullptr, last == 1);
        // The marked row replaces its plain name instead of adding to it. The check works because
        // TextOf compares whole texts; "Chỗ cũ: Bản 1" does not count as "Bản 1".
        EXPECT_EQ(TextOf(u"Bản 1") != nullptr, last != 1);
        EXPECT_TRUE(TextOf(u"Bản 0"));
        EXPECT_TRUE(TextOf(u"Hành tinh: Kotran"));
        EXPECT_EQ(DrawsOfWidth(kGenderW + 3).size(), 3u);
    }
}

TEST_F(PanelListsTest, AnAchievementShowsItsRewardUntilTaken) {
    std::vector<std::shared_ptr<CmdAchievement>> rows;
    for (int i = 0; i < 2; ++i) {
        auto row = std::make_shared<CmdAchievement>(panel.get(), PanelAction::AchievementRow, i);
        // The index is printed as it is, so it starts from 1 here, unlike topId in the ranking, to
        // which the row adds one.
        row->index = i + 1;
        row->name = u"Tập sự";
        row->description = u"Đánh quái";
        row->param = 3;
        row->maxParam = 5;
        row->diamond = 15;
        row->isReceive = i == 1;
        rows.push_back(row);
    }
    panel->ShowAchievements(rows);
    // Achievements stand in a single column of plates, so the second row is a full plate height
    // and a 7 pixel gap below the first.
    EXPECT_EQ(panel->Achievements()[1]->y, panel->yScroll + 7 + kPlateH + 7);
    EXPECT_EQ(panel->Achievements()[1]->w, kPlateW);
    Paint();
    EXPECT_TRUE(TextOf(u"1. Tập sự"));
    EXPECT_TRUE(TextOf(u"Đánh quái (3/5)"));
    EXPECT_TRUE(TextOf(u"Đã nhận"));
    EXPECT_TRUE(TextOf(u"15"));
    const auto diamonds = DrawsOfWidth(kDiamondW);
    ASSERT_EQ(diamonds.size(), 1u) << "a taken reward shows no diamond";
    // The button ends 15 pixels before the plate's right edge, and the diamond sits 15 pixels
    // inside the button.
    const int bx = panel->Achievements()[0]->x + kPlateW - kSmallW - 15;
    EXPECT_EQ(diamonds[0].dst.x, bx + 15);
    const auto buttons = DrawsOfWidth(kSmallW);
    // Both rows draw the button; the taken one only swaps the diamond and its amount for a text.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].dst.x, bx);
    EXPECT_EQ(buttons[0].dst.y, panel->Achievements()[0]->y + (kPlateH - kSmallH) / 2);
}

// ---- Notifications, mini games, rewards, gifts. ----

TEST_F(PanelListsTest, NotificationsWrapAndFollowEachOther) {
    panel->SetType(PanelType::Notification);
    Paint();
    EXPECT_TRUE(ListTexts().empty()) << "an empty list draws nothing, not even an empty text";
    std::vector<std::u16string> lines;
    for (int i = 0; i < 10; ++i) lines.push_back(u"Tin " + Utils::NumberToString(i));
    std::u16string longNotice;
    for (int i = 0; i < 300; ++i) longNotice += u"lời ";
    // The long notice goes last, so however many lines it wraps to, the ten short ones above keep
    // one line each and notice i stays at 10 + i * LineH().
    lines.push_back(longNotice);
    panel->ShowNotifications(lines);
    Paint();
    const auto texts = ListTexts();
    ASSERT_GT(texts.size(), 11u) << "the long one wraps";
    const auto off = TextOffset(MyFont::text_white);
    for (int i = 0; i < 10; ++i) {
        const auto d = TextOf(u"Tin " + Utils::NumberToString(i));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->dst.x, panel->xScroll + 10 + off.first);
        EXPECT_EQ(d->dst.y, panel->yScroll + 10 + i * LineH() + off.second);
    }
    // The top of the last line: the first is at 10, so n lines end with one at 10 + (n - 1) *
    // LineH(); twelve lines give 10 + 11 * LineH().
    const int a = 10 - LineH() + static_cast<int>(texts.size()) * LineH();
    EXPECT_EQ(panel->cmyLim, std::max(0, a + LineH() - panel->hScroll + 8));
}

TEST_F(PanelListsTest, MiniGameHostsAreNumberedFromOne) {
    // The row's action value is 500 while its id is 0. The label "1: Chủ" therefore shows that the
    // number comes from id plus one and not from the value sent on a press.
    auto row = std::make_shared<CmdPlayerMiniGame>(panel.get(), PanelAction::MiniGameRow, 500);
    row->id = 0;
    row->player = Person(u"Chủ", 0);
    row->isOnline = true;
    row->description = u"Oẳn tù tì";
    panel->ShowMiniGames({row});
    Paint();
    const auto d = TextOf(u"1: Chủ");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->color, TextProbe(MyFont::text_green).color);
    EXPECT_TRUE(TextOf(u"Oẳn tù tì"));
    panel->ShowMiniGames({});
    Paint();
    EXPECT_EQ(ListTexts(), std::vector<std::u16string>{u"Danh sách trống"});
}

TEST_F(PanelListsTest, GiftButtonsAreLabelledByTheirType) {
    std::vector<std::shared_ptr<CmdGift>> rows;
    // One row for each type, in the order of the labels checked below, so row i must carry label
    // i.
    for (int type : {0, 1, 2}) {
        auto row = std::make_shared<CmdGift>(panel.get(), PanelAction::GiftRow, type);
        row->index = type + 1;
        row->name = u"Quà";
        row->type = type;
        rows.push_back(row);
    }
    panel->ShowGifts(0, rows);
    Paint();
    const std::vector<std::u16string> labels = {u"Xem", u"Nhận", u"Đã nhận"};
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto d = TextOf(labels[i]);
        ASSERT_TRUE(d) << i;
        const auto& row = *panel->Gifts()[i];
        // The label is centred on the row's middle. The two halves are divided separately, as
        // integers, so merging them into one division could move the result by a pixel when a
        // height is odd.
        EXPECT_EQ(d->dst.y, row.y + row.h / 2 - LineH() / 2 + TextOffset(MyFont::text_white).second);
    }
    EXPECT_TRUE(TextOf(u"3. Quà"));
}

TEST_F(PanelListsTest, RewardsLayOutAsAGridOfTappableItems) {
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<Item>();
        item->template_ = std::make_shared<ItemTemplate>();
        item->template_->name = u"Quà";
        item->template_->iconId = -1;
        item->indexUI = i;
        items.push_back(item);
    }
    panel->ShowRewards(items);
    // The third of three items opens the second line, in the left column.
    EXPECT_EQ(panel->ItemsReward()[2]->y, panel->yScroll + 7 + kShopH + 7);
    EXPECT_EQ(panel->ItemsReward()[2]->x, panel->xScroll + 7);
    EXPECT_EQ(panel->ItemsReward()[2]->actionId, PanelAction::RewardCell);
    // A tap on a cell hands the panel this number, so it has to name the item's place in the list;
    // here the third item gives 2.
    EXPECT_EQ(std::get<int>(panel->ItemsReward()[2]->_object), 2);
    EXPECT_EQ(panel->ItemsReward()[2]->actionListener, panel.get());
    panel->ShowRewards({});
    Paint();
    EXPECT_EQ(ListTexts(), std::vector<std::u16string>{u"Danh sách quà tặng trống"});
}

}  // namespace
