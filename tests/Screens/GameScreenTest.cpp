// The game screen's world state: camera, hit texts, banners, finders and the lock counter.
#include <gtest/gtest.h>

#include <string>

#include "Commands/CmdMessage.h"
#include "Controllers/Controller.h"
#include "Dialogs/ChatTextField.h"
#include "Displays/InfoMe.h"
#include "Engine/Clock.h"
#include "Engine/RecordingRenderer.h"
#include "Frames/Frame.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "Effects/Effect.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/FlyText.h"
#include "InputCustoms/TextField.h"
#include "Models/InfoItem.h"
#include "Models/Map.h"
#include "Models/TextGlobal.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "FrameFixture.h"

namespace {

// Tests GameScreen's own state without entering a world: a test sets public fields, calls one
// update method or a whole tick, and reads the fields back. SetUp makes a new screen for each
// test; the ScreenManager owns it and the fixture keeps only a bare pointer. The map size, the own
// character and the hit text slots are static, so they do not belong to that screen object. The
// paint test at the end builds on the same fixture and reads the draw order from a recording
// backend.
class GameScreenTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ScreenManager& manager = ScreenManager::Instance();
        manager.w = 1336;
        manager.h = 768;
        manager.gameScreen = std::make_shared<GameScreen>(&manager);
        screen = manager.gameScreen.get();
        Map::width = 72 * 60;
        Map::height = 72 * 20;
    }
    GameScreen* screen = nullptr;
};

// An effect whose update can fail.
class Probe : public Effect {
public:
    bool clear = false;
    bool fail = false;
    int updates = 0;
    void Paint(MyGraphics&) override {}
    void Update() override {
        // Counted before the throw, so a failing update is counted too.
        ++updates;
        if (fail) throw std::runtime_error("probe");
    }
    bool IsClear() override { return clear; }
};

TEST_F(GameScreenTest, LoadCameraKeepsTheTargetInsideTheMap) {
    struct Case {
        int mapW, mapH, x, y;
        int cmxTo, cmyTo;
    };
    // In the middle of the map x is 2000 - 1336 / 2 = 1332 and y is 1000 - 548 = 452, as 768 * 5 /
    // 7 is cut to 548. Otherwise x is held between 30 and the map's width - 1336 - 30, and y
    // between 0 and its height - 768. On the map 1000 wide the upper bound is -366, below the
    // lower one, and still wins, so the upper bound has to be applied last.
    const std::vector<Case> cases = {
        {4320, 1440, 2000, 1000, 2000 - 668, 1000 - 768 * 5 / 7},
        {4320, 1440, 100, 100, 30, 0},                          // left edge: 30, not 0
        {4320, 1440, 4300, 1430, 4320 - 1336 - 30, 1440 - 768},  // right and bottom bounds
        {1000, 500, 600, 300, 1000 - 1336 - 30, 500 - 768},      // a small map: the upper bound wins
    };
    for (const Case& c : cases) {
        Map::width = c.mapW;
        Map::height = c.mapH;
        screen->LoadCamera(c.x, c.y);
        EXPECT_EQ(screen->cmxTo, c.cmxTo) << c.x;
        EXPECT_EQ(screen->cmyTo, c.cmyTo) << c.y;
    }
}

TEST_F(GameScreenTest, CameraCoversAQuarterOfTheGapWithTheFractionCarried) {
    screen->cmxTo = 100;
    screen->UpdateCamera();
    EXPECT_EQ(screen->cmx, 25);
    screen->cmx = 0;
    // cmdx holds the fraction not yet moved. With a gap of 1 each tick earns a quarter pixel, so
    // the camera moves on the fourth; without the carry, 1 / 4 in integers would be 0 on every
    // tick and the target would never be reached.
    screen->cmdx = 0;
    screen->cmxTo = 1;
    std::vector<int> xs;
    for (int i = 0; i < 4; ++i) {
        screen->UpdateCamera();
        xs.push_back(screen->cmx);
    }
    EXPECT_EQ(xs, (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(GameScreenTest, HitTextsMoveSevenTimesThenRestAndStackWhenStartedTogether) {
    screen->StartFlyText(MyFont::text_white, u"-10", 500, 300, 0, -1);
    screen->StartFlyText(MyFont::text_white, u"-20", 510, 300, 0, -1);
    screen->StartFlyText(MyFont::text_white, u"+5", 900, 300, 1, 1);
    // The second text starts 10 pixels beside the first and gets a rise of 60 instead of 30, so
    // the two do not overlap. The third, at 900 and moving down, keeps 30.
    EXPECT_EQ(GameScreen::flyTextYTo[0], 30);
    EXPECT_EQ(GameScreen::flyTextYTo[1], 60);
    EXPECT_EQ(GameScreen::flyTextYTo[2], 30);
    for (int i = 0; i < 20; ++i) screen->UpdateFlyText();
    // All seven moves are over after 20 ticks. The first text has risen 7 * 5 = 35, the stacked
    // one 30 more, and the third has sunk 35 and drifted one pixel right per move, 900 + 7.
    EXPECT_EQ(GameScreen::flyTextY[0], 300 - 35);
    EXPECT_EQ(GameScreen::flyTextY[1], 300 - 65);
    EXPECT_EQ(GameScreen::flyTextY[2], 300 + 35);
    EXPECT_EQ(GameScreen::flyTextX[2], 907);
    // 7 moves and 25 resting ticks free the slot.
    for (int i = 20; i < 31; ++i) screen->UpdateFlyText();
    // 31 ticks have run, one short of 7 + 25 = 32, so the slot is still held; -1 marks it free
    // after the next.
    EXPECT_NE(GameScreen::flyTextState[0], -1);
    screen->UpdateFlyText();
    EXPECT_EQ(GameScreen::flyTextState[0], -1);
}

TEST_F(GameScreenTest, AnEleventhHitTextIsDropped) {
    for (int i = 0; i < 11; ++i) screen->StartFlyText(MyFont::text_white, u"x", 100 * i, 300, 0, -1);
    // Had the eleventh text replaced an older one, that slot would hold 1000 instead of its own
    // 100 * i.
    for (int i = 0; i < GameScreen::kFlyTextSlots; ++i) EXPECT_EQ(GameScreen::flyTextX[i], 100 * i);
}

TEST_F(GameScreenTest, BannersRiseOverTheOwnCharacterAndLeaveAfter25Ticks) {
    Player::me = std::make_shared<Player>();
    Player::me->x = 400;
    Player::me->y = 500;
    screen->levelup();
    screen->completeTask();
    ASSERT_EQ(screen->flyTexts.size(), 2u);
    EXPECT_EQ(screen->flyTexts[0]->type, FlyText::TYPE_LEVEL_UP);
    EXPECT_EQ(screen->flyTexts[1]->type, FlyText::TYPE_COMPLETE_TASK);
    EXPECT_EQ(screen->flyTexts[0]->x, 400);
    // A banner starts 48 above the character's y, at 452.
    EXPECT_EQ(screen->flyTexts[0]->y, 500 - 48);
    for (int i = 0; i < 24; ++i) screen->UpdateFlyText();
    ASSERT_EQ(screen->flyTexts.size(), 2u);
    // After 24 ticks the second banner stands at 404, 48 above where the first one started; the
    // 25th tick removes both.
    EXPECT_EQ(screen->flyTexts[1]->y, 500 - 48 - 48);
    screen->UpdateFlyText();
    EXPECT_TRUE(screen->flyTexts.empty());
}

TEST_F(GameScreenTest, FindersReturnTheFirstMatchOrNone) {
    auto a = std::make_shared<Player>();
    a->id = 7;
    auto b = std::make_shared<Player>();
    b->id = 7;
    // Both players carry id 7, so only a search that stops at the first match returns a.
    screen->players = {a, b};
    EXPECT_EQ(screen->FindPlayerInMap(7), a);
    EXPECT_EQ(screen->FindPlayerInMap(8), nullptr);
    Player::me = std::make_shared<Player>();
    Player::me->id = 9;
    // The own character is not in the players list, and the finder does not add it.
    EXPECT_EQ(screen->FindPlayerInMap(9), nullptr);
}

TEST_F(GameScreenTest, LockCounterResumesMessageReadingOnItsLastTick) {
    Controller::isStopReadMessage = true;
    screen->lockTick = 500;
    // The counter loses one per tick, so 499 ticks leave 1 and reading stays stopped; the 500th
    // brings it to 0 and resumes reading.
    for (int i = 0; i < 499; ++i) screen->Update();
    EXPECT_TRUE(Controller::isStopReadMessage);
    screen->Update();
    EXPECT_FALSE(Controller::isStopReadMessage);
    EXPECT_EQ(screen->lockTick, 0);
}

TEST_F(GameScreenTest, FreeEffectsThatClearOrFailLeaveTheList) {
    auto keep = std::make_shared<Probe>();
    auto cleared = std::make_shared<Probe>();
    cleared->clear = true;
    auto failing = std::make_shared<Probe>();
    failing->fail = true;
    auto last = std::make_shared<Probe>();
    // The two effects to be dropped stand side by side, with a good one behind them. A removal
    // that skipped the next entry, or an exception that ended the loop, would show in the list or
    // in last's update count.
    screen->effects = {keep, cleared, failing, last};
    testing::internal::CaptureStderr();
    screen->Update();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(screen->effects, (std::vector<std::shared_ptr<Effect>>{keep, last}));
    EXPECT_EQ(last->updates, 1);
    EXPECT_NE(log.find("map effect dropped: probe"), std::string::npos) << "the failure is told of";
}

TEST_F(GameScreenTest, TheChatPopUpAndTheBannerAreMadeByTheConstructor) {
    ASSERT_TRUE(screen->chatTxtField);
    EXPECT_EQ(screen->chatTxtField->name, u"Chat");
    // The pop-up knows the screen only as an IChatable, so the pointer is converted to that base
    // before comparing.
    EXPECT_EQ(screen->chatTxtField->parentScreen, static_cast<IChatable*>(screen));
    EXPECT_EQ(screen->chatTxtField->textField->name, u"nhập nội dung chat");
    EXPECT_TRUE(screen->textGlobal);
    EXPECT_TRUE(screen->gamePad);
}

TEST_F(GameScreenTest, TheTickDrivesTheNoticeLineAndTheBanner) {
    InfoMe::ResetForTests();
    // The clock is fixed so that the banner's start time can be compared exactly.
    engine::Clock::Set(50000);
    InfoMe::addInfo(u"Không đủ KI", InfoMe::TYPE_ERROR);
    screen->textGlobal->AddInfo(std::make_shared<CmdMessage>(nullptr, 52, std::make_shared<Player>(), u"xin chào"));
    screen->Update();
    // The notice left the waiting queue for the line, the banner started its five seconds.
    EXPECT_TRUE(InfoMe::infoWait.empty());
    ASSERT_TRUE(InfoMe::info);
    EXPECT_EQ(InfoMe::info->info, u"Không đủ KI");
    EXPECT_EQ(screen->textGlobal->last, 50000);
    // InfoMe's state is static, so it is emptied here as well as at the start, to leave no notice
    // for the next test.
    InfoMe::ResetForTests();
}

TEST_F(GameScreenTest, NothingRunsWhileAMapLoads) {
    Player::isLoadingMap = true;
    screen->lockTick = 3;
    screen->Update();
    // The tick returns before the lock counter, which therefore stays at 3.
    EXPECT_EQ(screen->lockTick, 3);
}

}  // namespace

namespace {

class GameScreenPaintTest : public GameScreenTest {};

TEST_F(GameScreenPaintTest, ShadowsOfAllCharactersLieUnderEveryBody) {
    engine::RecordingRenderer backend(1336, 768);
    engine::Renderer::SetCurrent(&backend);
    GameCanvas::w = 1336;
    GameCanvas::h = 768;
    // The width serves as the picture's name, since the recorder reports texture sizes: 7 for a
    // shadow, 11 for the own body, 12 for the other player's.
    auto picture = [](int w) {
        auto texture = engine::Texture::Create(w, 1);
        texture->Commit();
        auto image = std::make_shared<Image>();
        image->texture = texture;
        image->w = w;
        image->h = 1;
        return image;
    };
    Map::bong = picture(7);
    GraphicManager::instance().images[501] = picture(11);
    GraphicManager::instance().images[502] = picture(12);
    auto withBody = [](int icon, int x) {
        auto p = std::make_shared<Player>();
        p->hp = 10;
        p->x = x;
        p->y = 300;
        p->medal = -1;
        p->body = std::make_shared<Frame>();
        p->body->template_ = std::make_shared<FrameTemplate>();
        p->body->icon = icon;
        return p;
    };
    Player::me = withBody(501, 300);
    screen->players = {withBody(502, 500)};
    MyGraphics g;
    screen->Paint(g);
    std::vector<int> widths;
    for (const auto& d : backend.Draws())
        // The HUD's fills (one-pixel textures) are drawn over the world too.
        if (d.kind == engine::DrawKind::Texture && d.textureHeight == 1 && d.textureWidth > 1)
            widths.push_back(d.textureWidth);
    // Both shadows come first, then the other player's body, then the own character's, which
    // therefore lies on top.
    EXPECT_EQ(widths, (std::vector<int>{7, 7, 12, 11}));
    // The backend is a local object, so the renderer must stop pointing at it before the test
    // returns.
    engine::Renderer::SetCurrent(nullptr);
    GraphicManager::ResetForTests();
}

}  // namespace
