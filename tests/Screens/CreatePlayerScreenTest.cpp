// The character creation screen without a network: its layout, the name rule, the hero choice,
// the preview's demonstrations by a set clock (and that the preview sends nothing), cancel, and a
// headless screenshot written beside the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Controllers/Controller.h"
#include "Dialogs/InfoDlg.h"
#include "Engine/Clock.h"
#include "Engine/SoftwareRenderer.h"
#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "Frames/FrameManager.h"
#include "Frames/FrameTemplate.h"
#include "GraphicCustoms/TextCache.h"
#include "IOs/MyReader.h"
#include "InputCustoms/TextField.h"
#include "PngFile.h"
#include "ScreenFixture.h"
#include "Screens/CreatePlayerScreen.h"
#include "Skills/SkillManager.h"
#include "Skills/SkillPaint.h"
#include "Skills/SkillPaintInfo.h"
#include "TableFill.h"
#include "Games/GameReset.h"

namespace {

// The key code handed to KeyPress for the Return key.
constexpr int kReturn = 13;
// A fixed start in milliseconds. Tests move time on only with Clock::Advance, so every expected
// time is an exact sum of steps.
constexpr int64_t kStart = 1'800'000'000'000;

// Path, width, height and one flat RGBA colour for each picture. The plain, focus and click
// variants differ in colour, so a single pixel tells which state of a button was painted. The
// layout test also relies on the sizes: field 360 wide, OK 100 wide, hero buttons 200 wide, return
// button 70 high.
const std::vector<screentest::Picture> kCreationPictures = {
    {"MainImages/CreatePlayers/img_soil", 300, 60, 0x7A5230FFu},
    {"MainImages/CreatePlayers/input_name_player", 360, 64, 0xF1E4C8FFu},
    {"MainImages/CreatePlayers/btn_confirm_name", 100, 64, 0x2F9E44FFu},
    {"MainImages/CreatePlayers/btn_confirm_name_focus", 100, 64, 0x40B856FFu},
    {"MainImages/CreatePlayers/btn_confirm_name_click", 100, 64, 0x1F7E34FFu},
    {"MainImages/CreatePlayers/btn_return", 90, 70, 0x8E2B2BFFu},
    {"MainImages/CreatePlayers/btn_return_focus", 90, 70, 0xA53B3BFFu},
    {"MainImages/CreatePlayers/btn_return_click", 90, 70, 0x701B1BFFu},
    {"MainImages/CreatePlayers/btn_select_player", 200, 60, 0x3B5BA5FFu},
    {"MainImages/CreatePlayers/btn_select_player_focus", 200, 60, 0x4C6CC6FFu},
    {"MainImages/CreatePlayers/btn_select_player_click", 200, 60, 0xE0A030FFu},
};

// Looks through this test's own pictures first and falls back to the shared list of screentest, so
// a caller can ask for either kind by path.
uint32_t Colour(const std::string& path) {
    for (const auto& picture : kCreationPictures)
        if (picture.path == path) return picture.rgba;
    return screentest::PictureAt(path).rgba;
}

class CreatePlayerScreenTest : public ScreenFixture {
protected:
    // The pictures and the set clock have to be in place before a test calls Start, because the
    // screen built there takes its sizes from the pictures and its skill timer from the clock.
    void SetUp() override {
        ScreenFixture::SetUp();
        for (const auto& picture : kCreationPictures) WritePicture(picture);
        engine::Clock::Set(kStart);
        CreatePlayerScreen::ResetForTests();
    }
    // Undoes SetUp in reverse: the screen's static state first, then the clock, which is shared by
    // the whole process and would stay frozen for later tests.
    void TearDown() override {
        CreatePlayerScreen::ResetForTests();
        engine::Clock::UseRealTime();
        ScreenFixture::TearDown();
    }

    // The screens, a connected server manager, the heroes' frames and demonstrations, and the
    // creation screen current, as the creation message leaves it.
    CreatePlayerScreen& Start(int w = kPcW, int h = kPcH) {
        StartScreens(w, h);
        StartServers({{u"Mây 1", "127.0.0.1", 1707}}, true);
        SetTablesCurrent(true);
        // Each hero's row holds the ids of its frames, head first and body second. Every id gets a
        // bare template carrying nothing but that id, which is enough for HeadOf and BodyOf to
        // tell the heroes apart.
        for (const auto& row : CreatePlayerScreen::parts)
            for (int id : row) {
                auto frame = std::make_shared<FrameTemplate>();
                frame->id = id;
                fill::Frame(id, frame);
            }
        for (int id : CreatePlayerScreen::skillPaints) {
            // One charging step of 500 ms: the demonstration lasts half a second.
            auto paint = std::make_shared<SkillPaint>();
            paint->id = id;
            auto step = std::make_shared<SkillPaintInfo>();
            step->timeOut = 500;
            step->action = {1, 1};
            paint->info = {step};
            fill::SkillPaint(id, paint);
        }
        // After a login the own character is a fresh object of its own.
        Player::me = std::make_shared<Player>();
        // Goes through the controller's own handler with an empty payload instead of building the
        // screen directly, so each test starts from the state a real creation message leaves.
        Controller(manager).StartCreatePlayerScreen(*std::make_shared<Message>(int8_t{-123}, std::vector<int8_t>{}));
        // The manager owns the screen. The reference holds until the manager's screens are reset,
        // so a test that resets and starts again must take a new one.
        return *manager->createPlayerScreen;
    }

    // Gives -1 when the part was never set, so a missing head shows up as a failed comparison and
    // not as a null access.
    static int HeadOf(const CreatePlayerScreen& s) { return s.player->head ? s.player->head->template_->id : -1; }
    static int BodyOf(const CreatePlayerScreen& s) { return s.player->body ? s.player->body->template_->id : -1; }
};

TEST_F(CreatePlayerScreenTest, TheCreationMessageMakesTheScreenOnceAndShowsIt) {
    CreatePlayerScreen& screen = Start();
    EXPECT_EQ(manager->currentScreen, &screen);
    EXPECT_FALSE(Player::isLoadingMap);
    // The typed text serves as a marker: if the second message built a new screen or cleared the
    // field, the name would be gone.
    screen.textField->SetText(u"Người cũ");
    login->SwitchToMe();
    Controller(manager).StartCreatePlayerScreen(*std::make_shared<Message>(int8_t{-123}, std::vector<int8_t>{}));
    EXPECT_EQ(manager->createPlayerScreen.get(), &screen);
    EXPECT_EQ(manager->currentScreen, &screen);
    EXPECT_EQ(screen.textField->GetText(), u"Người cũ");
}

TEST_F(CreatePlayerScreenTest, LaysOutThePreviewTheFieldAndTheButtons) {
    struct Case {
        int W, H;
    };
    for (const Case c : {Case{kPcW, kPcH}, Case{kPhoneW, kPhoneH}}) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        CreatePlayerScreen& s = Start(c.W, c.H);
        EXPECT_EQ(s.player->x, c.W / 2);
        EXPECT_EQ(s.yPlayer, c.H / 2 + 100);
        EXPECT_EQ(s.focus->x, c.W - 100);
        EXPECT_EQ(s.player->level, 69);
        EXPECT_EQ(s.player->medal, 2);
        EXPECT_EQ(s.textField->maxTextLength, 10);
        EXPECT_EQ(s.textField->name, u"Tên nhân vật");
        EXPECT_EQ(s.textField->command, s.cmdOk);
        EXPECT_EQ(s.textField->y, s.yPlayer + 150);
        // Field and OK centred as a pair with 20 px between them.
        EXPECT_EQ(s.cmdOk->w, 100);
        // The pair is 360 of field plus 120 for the gap of 20 and the button of 100, 480 in all,
        // so the field starts 240 left of the middle.
        EXPECT_EQ(s.textField->x, c.W / 2 - (360 + 120) / 2);
        EXPECT_EQ(s.cmdOk->x, s.textField->x + 360 + 20);
        EXPECT_EQ(s.cmdOk->caption, u"OK");
        // Three hero buttons in a centred row, 50 px apart.
        for (int i = 0; i < 3; ++i) {
            // Three buttons of 200 and three gaps of 50 make 750, less the gap after the last
            // button: a row of 700. At a width of 1336 the buttons would start at 318, 568 and
            // 818.
            EXPECT_EQ(s.cmdNames[static_cast<size_t>(i)]->x, (c.W - 150 - 600 + 50) / 2 + i * 250);
            EXPECT_EQ(s.cmdNames[static_cast<size_t>(i)]->y, s.yPlayer - 330);
            EXPECT_EQ(s.cmdNames[static_cast<size_t>(i)]->caption, CreatePlayerScreen::names[static_cast<size_t>(i)]);
            EXPECT_FALSE(s.cmdNames[static_cast<size_t>(i)]->isZoomText);
        }
        EXPECT_EQ(s.cmdCancel->x, 0);
        // The return button is 70 high and stands 20 above the bottom edge.
        EXPECT_EQ(s.cmdCancel->y, c.H - 70 - 20);
        // Which hero is chosen at first is left open. Only the range is checked, and that the
        // preview wears the head of whichever hero it is.
        EXPECT_GE(s.indexSelect, 0);
        EXPECT_LE(s.indexSelect, 2);
        EXPECT_EQ(HeadOf(s), CreatePlayerScreen::parts[static_cast<size_t>(s.indexSelect)][0]);
        // Drops the screens of this size, so that the next Start lays everything out afresh for
        // the other one.
        GameReset::ResetForTests();
    }
}

// Lengths count characters as the field does: a Vietnamese letter with its marks is one.
TEST_F(CreatePlayerScreenTest, NamesOfFiveToTenCharactersAreSentAndOthersGetTheirDialog) {
    CreatePlayerScreen& screen = Start();
    screen.ChooseHero(2);
    struct Case {
        std::u16string name;
        std::u16string dialog;  // empty: sent
    };
    // The limits are tried from both sides: 4 and 5 characters, 10 and 11. Spaces count too, so
    // "Trần Thị Ý" is exactly 10 (4+1+3+1+1) and is sent, while "Phạm Hồng Ân" is 12 and is
    // refused.
    const Case cases[] = {
        {u"", u"Bạn chưa nhập tên nhân vật"},
        {u"Minh", u"Tên nhân vật quá ngắn"},
        {u"Đạt", u"Tên nhân vật quá ngắn"},
        {u"Quân", u"Tên nhân vật quá ngắn"},
        {u"Minhx", u""},
        {u"Nguyễn", u""},
        {u"Lê Văn", u""},
        {u"Trần Thị Ý", u""},
        {u"abcdefghij", u""},
        {u"abcdefghijk", u"Tên nhân vật không được quá 10 kí tự"},
        {u"Phạm Hồng Ân", u"Tên nhân vật không được quá 10 kí tự"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        // Clears what the previous row left open; otherwise an old dialog or lock would be taken
        // for this row's result.
        TheDialog().isShow = false;
        InfoDlg::Hide();
        // The queue keeps the messages of earlier rows, so each row is judged by how much it
        // grows.
        const size_t before = Queued().size();
        // SetText takes names longer than the field's limit of 10, which is how the too-long rows
        // reach the check in Perform.
        screen.textField->SetText(c.name);
        screen.Perform(CreatePlayerScreen::ACTION_CREATE, {});
        auto queued = Queued();
        if (!c.dialog.empty()) {
            EXPECT_EQ(DialogText(), c.dialog);
            EXPECT_EQ(queued.size(), before);
            EXPECT_FALSE(InfoDlg::isLock);
            continue;
        }
        EXPECT_FALSE(TheDialog().isShow);
        EXPECT_TRUE(InfoDlg::isLock);
        ASSERT_EQ(queued.size(), before + 1);
        Message& sent = queued.back();
        // The message holds the name and then the hero's index as one signed byte. The reads must
        // keep that order, and nothing may be left after them.
        EXPECT_EQ(sent.id, -122);
        EXPECT_EQ(sent.ReadUTF(), c.name);
        EXPECT_EQ(sent.ReadSByte(), 2);
        EXPECT_EQ(sent.dis->Available(), 0);
    }
}

TEST_F(CreatePlayerScreenTest, TheFieldTakesTenCharactersAndReturnPressesOk) {
    CreatePlayerScreen& screen = Start();
    screen.ChooseHero(1);
    screen.textField->isFocus = true;
    // Twelve keys are pressed and the last two are dropped.
    for (char c : std::string("bcbcbcbcbcbc")) screen.KeyPress(c);
    EXPECT_EQ(screen.textField->GetText(), u"bcbcbcbcbc");
    // Return runs the field's command, which is the OK button, so the name passes the same check
    // as a press on OK.
    screen.KeyPress(kReturn);
    auto queued = Queued();
    // Exactly one message: typing by itself sends nothing.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].id, -122);
    EXPECT_EQ(queued[0].ReadUTF(), u"bcbcbcbcbc");
    EXPECT_EQ(queued[0].ReadSByte(), 1);
}

TEST_F(CreatePlayerScreenTest, AHeroButtonChoosesItsHeroAndIsDrawnPressed) {
    CreatePlayerScreen& screen = Start();
    // Ends on hero 1, so the tap on the first button further down has a real change to make.
    for (int hero : {0, 2, 1}) {
        SCOPED_TRACE(hero);
        // Moves the clock before each choice, so timeSkill can match the present time only if this
        // choice set it.
        engine::Clock::Advance(700);
        screen.Perform(CreatePlayerScreen::ACTION_CHOOSE, hero);
        EXPECT_EQ(screen.indexSelect, hero);
        EXPECT_EQ(HeadOf(screen), CreatePlayerScreen::parts[static_cast<size_t>(hero)][0]);
        EXPECT_EQ(BodyOf(screen), CreatePlayerScreen::parts[static_cast<size_t>(hero)][1]);
        EXPECT_EQ(screen.timeSkill, engine::Clock::NowMillis());
        // The pressed look is read after a paint, since it is the drawn state that counts here.
        screen.Paint(g);
        EXPECT_TRUE(screen.cmdNames[static_cast<size_t>(hero)]->isClick);
    }
    // A tap and release on a hero button goes through the same action.
    Command& first = *screen.cmdNames[0];
    // The static pointer positions are set to the same spot as the arguments, 5 px inside the
    // button, so press and release agree whichever of the two is read.
    GameCanvas::PointerClickX = GameCanvas::PointerReleaseX = first.x + 5;
    GameCanvas::PointerClickY = GameCanvas::PointerReleaseY = first.y + 5;
    screen.PointerClicked(first.x + 5, first.y + 5);
    screen.PointerReleased(first.x + 5, first.y + 5);
    EXPECT_EQ(screen.indexSelect, 0);
}

// The preview shows its hero's skill two seconds after the hero was chosen, and again two
// seconds after each demonstration ends; it never sends anything.
TEST_F(CreatePlayerScreenTest, DemonstrationsStartTwoSecondsAfterTheChoiceAndAfterEachEnd) {
    CreatePlayerScreen& screen = Start();
    screen.ChooseHero(1);
    const int64_t chosen = engine::Clock::NowMillis();
    std::vector<int64_t> starts, ends;
    bool running = false;
    // 120 ticks of 50 ms are 6 seconds: room for a wait of two seconds, a demonstration of half a
    // second, and a second wait and start.
    for (int tick = 0; tick < 120; ++tick) {
        engine::Clock::Advance(50);
        screen.Update();
        // The player holds a skillPaint just while a demonstration runs, so a change between two
        // ticks marks a start or an end.
        const bool now = screen.player->skillPaint != nullptr;
        if (now && !running) {
            starts.push_back(engine::Clock::NowMillis());
            EXPECT_EQ(screen.player->skillPaint->id, 41);
            EXPECT_FALSE(screen.player->skillPaint->isFly);
            EXPECT_EQ(screen.player->playerFocus, screen.focus);
        }
        if (!now && running) ends.push_back(engine::Clock::NowMillis());
        running = now;
        // The demonstration must leave the preview standing where the layout put it.
        EXPECT_EQ(screen.player->x, kPcW / 2);
        EXPECT_EQ(screen.player->y, screen.yPlayer);
    }
    ASSERT_GE(starts.size(), 2u);
    ASSERT_GE(ends.size(), 1u);
    // The wait has to exceed 2000 ms, and time moves in steps of 50, so the first tick that can
    // start a demonstration is the one at 2050.
    EXPECT_GT(starts[0] - chosen, 2000);
    EXPECT_LE(starts[0] - chosen, 2050);
    // Measured from the last tick the demonstration still ran.
    EXPECT_GT(starts[1] - ends[0], 2000 - 50);
    // An end is noticed up to one tick late, hence the lower bound of 1950 above; gaps of 2000 and
    // 2050 both pass.
    EXPECT_LE(starts[1] - ends[0], 2050);

    // A new choice restarts the wait.
    screen.ChooseHero(0);
    const int64_t again = engine::Clock::NowMillis();
    // Lets a demonstration that may still be running finish first, so the next one seen belongs to
    // the new choice.
    while (screen.player->skillPaint) {
        engine::Clock::Advance(50);
        screen.Update();
    }
    int64_t next = 0;
    // At most 3 seconds of ticks, so a demonstration that never comes ends the loop with next
    // still 0.
    for (int tick = 0; tick < 60 && !next; ++tick) {
        engine::Clock::Advance(50);
        screen.Update();
        if (screen.player->skillPaint) next = engine::Clock::NowMillis();
    }
    EXPECT_GT(next - again, 2000);
    EXPECT_EQ(screen.player->skillPaint->id, 35);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(CreatePlayerScreenTest, CancelClosesTheConnectionAndReturnsToLogin) {
    CreatePlayerScreen& screen = Start();
    // Without this, the check for a closed connection below could pass on a session that was never
    // open.
    ASSERT_TRUE(ServerManager::instance->session->IsConnected());
    screen.Perform(CreatePlayerScreen::ACTION_CANCEL, {});
    EXPECT_FALSE(ServerManager::instance->session->IsConnected());
    EXPECT_EQ(manager->currentScreen, login);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(CreatePlayerScreenTest, Screenshot) {
    engine::SoftwareRenderer screen{kPcW, kPcH};
    // The text cache is emptied before this renderer is set and again after it is removed, so text
    // cached under one renderer is not drawn with another.
    TextCache::Clear();
    engine::Renderer::SetCurrent(&screen);
    CreatePlayerScreen& creation = Start();
    creation.ChooseHero(1);
    creation.textField->SetText(u"Nguyễn An");
    g.Reset();
    g.SetColor(0);
    g.FillRect(0, 0, kPcW, kPcH);
    GameCanvas::Paint(g);
    // The ground under the preview, the chosen hero's pressed button beside the plain ones, the
    // name field with its text, OK and the return button.
    EXPECT_EQ(screen.ReadPixel(kPcW / 2, creation.yPlayer - 35 + 30), Colour("MainImages/CreatePlayers/img_soil"));
    const auto& buttons = creation.cmdNames;
    // A point 5 px in from the corner lies on the flat colour, away from the caption in the
    // middle.
    EXPECT_EQ(screen.ReadPixel(buttons[1]->x + 5, buttons[1]->y + 5),
              Colour("MainImages/CreatePlayers/btn_select_player_click"));
    EXPECT_EQ(screen.ReadPixel(buttons[0]->x + 5, buttons[0]->y + 5), Colour("MainImages/CreatePlayers/btn_select_player"));
    EXPECT_EQ(screen.ReadPixel(creation.textField->x + 5, creation.textField->y + 5),
              Colour("MainImages/CreatePlayers/input_name_player"));
    EXPECT_EQ(screen.ReadPixel(creation.cmdOk->x + 5, creation.cmdOk->y + 5),
              Colour("MainImages/CreatePlayers/btn_confirm_name"));
    EXPECT_EQ(screen.ReadPixel(5, creation.cmdCancel->y + 5), Colour("MainImages/CreatePlayers/btn_return"));
    // Counts the pixels inside the field that differ from its flat colour. Those are the typed
    // name, so a field painted without its text would stay near 0.
    int ink = 0;
    const uint32_t field = Colour("MainImages/CreatePlayers/input_name_player");
    for (int y = creation.textField->y + 4; y < creation.textField->y + 60; ++y)
        for (int x = creation.textField->x + 4; x < creation.textField->x + 200; ++x) ink += screen.ReadPixel(x, y) != field;
    EXPECT_GT(ink, 20);

    EXPECT_TRUE(testenv::WriteScreen(screen, std::filesystem::path(GAME_FRAME_DIR) / "create_player_screen.png"));
    // The renderer is a local of this test, so the global pointer to it must be cleared before it
    // goes out of scope.
    engine::Renderer::SetCurrent(nullptr);
    TextCache::Clear();
}

}  // namespace
