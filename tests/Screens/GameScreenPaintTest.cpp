// The game screen's paint through the recording backend with a set clock: the order of the
// world, the HUD and the overlays, the screen flash, the bars with no maximum, the task box,
// the countdowns and low graphics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/SoftwareRenderer.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "Entites/Npc.h"
#include "Entites/PlayerStatus.h"
#include "GameScreenFixture.h"
#include "Models/MapTemplate.h"
#include "Screens/Panel.h"
#include "Tasks/Task.h"

namespace {

// Entities that draw one picture of their own width, so the recorder shows who was painted when.
template <class Base>
class Marked : public Base {
public:
    template <class... Args>
    explicit Marked(int width, Args&&... args) : Base(std::forward<Args>(args)...), picture_(Image::createImage(width, 1)) {}
    void Paint(MyGraphics& g) override { g.DrawImage(picture_, 0, 0, 20); }

private:
    std::shared_ptr<Image> picture_;
};

constexpr int kMe = 11, kPlayerMoving = 12, kPlayerAttacking = 13, kMonsterMoving = 21, kMonsterAttacking = 22,
              kPetMoving = 23, kNpc = 31, kItem = 41, kBar = 301, kBag = 302, kTaskBox = 303, kHpFill = 150;

class PaintTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        EnterWorld();
        GameScreen& s = screen();
        s.imgBar = Picture(kBar, 2);
        s.cmdBag->image = s.cmdBag->imageFocus = Picture(kBag, 2);
        s.imgBgrTask = Picture(kTaskBox, 100);
        s.imgBarHp = Picture(kHpFill, 2);
    }
    void PlaceMarkedWorld() {
        GameScreen& s = screen();
        auto me = std::make_shared<Marked<Player>>(kMe);
        me->x = 400;
        me->y = world::kTestFloorY;
        me->maxHp = me->hp = 10;
        Player::me = me;
        auto moving = std::make_shared<Marked<Player>>(kPlayerMoving);
        auto attacking = std::make_shared<Marked<Player>>(kPlayerAttacking);
        attacking->status = PlayerStatus::ACTION;
        s.players = {attacking, moving};
        auto walker = std::make_shared<Marked<Monster>>(kMonsterMoving, 1);
        auto hitter = std::make_shared<Marked<Monster>>(kMonsterAttacking, 1);
        hitter->status = MonsterStatus::ATTACK;
        auto pet = std::make_shared<Marked<MonsterPet>>(kPetMoving, 300);
        s.monsters = {hitter, pet, walker};
        s.npcs = {std::make_shared<Marked<Npc>>(kNpc)};
        s.itemMaps = {std::make_shared<Marked<ItemMap>>(kItem)};
    }
    // The widths of the marked pictures drawn, in order.
    std::vector<int> Marks() const {
        static const std::vector<int> marks{kMe,  kPlayerMoving, kPlayerAttacking, kMonsterMoving, kMonsterAttacking,
                                            kPetMoving, kNpc, kItem, kBar, kBag, kTaskBox};
        std::vector<int> out;
        for (const auto& d : Pictures())
            if (std::find(marks.begin(), marks.end(), d.textureWidth) != marks.end()) out.push_back(d.textureWidth);
        return out;
    }
    // Whether a frame painted on the software backend is white where the world would show.
    bool PaintsWhite() {
        engine::SoftwareRenderer soft(1336, 768);
        MyGraphics::ResetForTests();
        engine::Renderer::SetCurrent(&soft);
        MyGraphics frame;
        screen().Paint(frame);
        const bool white = soft.ReadPixel(668, 300) == 0xFFFFFFFFu;
        engine::Renderer::SetCurrent(&recorder);
        MyGraphics::ResetForTests();
        return white;
    }
    void PaintFrame() {
        recorder.ClearRecord();
        screen().Paint(g);
    }
};

TEST_F(PaintTest, TheWorldInItsLayersThenTheHud) {
    PlaceMarkedWorld();
    Player::me->task = std::make_shared<Task>();
    PaintFrame();
    // Walking monsters before the characters, pets after them, others after that, attacking
    // characters over everything that moves, then the items; the HUD over the world.
    EXPECT_EQ(Marks(), (std::vector<int>{kNpc, kMonsterMoving, kPlayerMoving, kMe, kPetMoving, kMonsterAttacking,
                                         kPlayerAttacking, kItem, kBag, kBar, kTaskBox}));
}

TEST_F(PaintTest, WithTheMenuOrPanelOpenTheButtonsHideButTheBarsAndTaskStay) {
    PlaceMarkedWorld();
    Player::me->task = std::make_shared<Task>();
    ScreenManager::instance->panel->Show();
    PaintFrame();
    const auto marks = Marks();
    EXPECT_EQ(std::count(marks.begin(), marks.end(), kBag), 0);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), kBar), 1);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), kTaskBox), 1);
}

TEST_F(PaintTest, BlindnessFlickersWhiteThenShowsOnlyTheOwnCharacterAndHud) {
    PlaceMarkedWorld();
    Player::me->isBlind = true;
    GameScreen& s = screen();
    s.dem = 0;
    // Frames 1 to 29 white on ticks divisible by 4, 30 to 50 on ticks divisible by 3.
    for (int frame = 1; frame <= 50; ++frame) {
        GameCanvas::gameTick = frame;
        const bool white = frame <= 29 ? frame % 4 == 0 : frame % 3 == 0;
        EXPECT_EQ(PaintsWhite(), white) << frame;
    }
    EXPECT_EQ(s.dem, 50);
    // From the 51st frame on: white, with only the own character and the HUD over it.
    GameCanvas::gameTick = 51;
    PaintFrame();
    EXPECT_EQ(Marks(), (std::vector<int>{kMe, kBag, kBar}));
    GameCanvas::gameTick = 52;
    EXPECT_TRUE(PaintsWhite());
    // Blindness over: the world again, the count kept for the next time.
    Player::me->isBlind = false;
    EXPECT_FALSE(PaintsWhite());
    EXPECT_EQ(s.dem, 52);
}

TEST_F(PaintTest, AFreezeFlashEndsAfterItsFiftyFirstFrame) {
    PlaceMarkedWorld();
    GameScreen& s = screen();
    s.isUseFreez = true;
    s.dem = 50;
    EXPECT_TRUE(PaintsWhite());
    EXPECT_EQ(s.dem, 0);
    EXPECT_FALSE(s.isUseFreez);
    GameCanvas::gameTick = 4;
    EXPECT_FALSE(PaintsWhite());
}

TEST_F(PaintTest, BarsWithNoMaximumShowNoFillAndTheFrameGoesOn) {
    GameScreen& s = screen();
    auto target = std::make_shared<Monster>(1);
    target->level = 3;
    struct Case {
        int64_t shown, maximum;
        int fill;  // drawn width, 0 for none
    };
    for (const Case c : {Case{50, 0, 0}, Case{0, 0, 0}, Case{50, 100, 75}, Case{500, 100, 150}}) {
        SCOPED_TRACE(std::to_string(c.shown) + "/" + std::to_string(c.maximum));
        target->hpShow = target->hp = c.shown;
        target->maxHp = c.maximum;
        Player::me->monsterFocus = target;
        Player::me->maxHp = 0;
        s.hp = 10;
        PaintFrame();
        std::vector<float> fills;
        for (const auto& d : PicturesOfWidth(kHpFill)) fills.push_back(d.dst.w);
        EXPECT_EQ(fills, c.fill ? std::vector<float>{static_cast<float>(c.fill)} : std::vector<float>{});
        // The target's name plate comes after the fill: the frame went on.
        const auto texts = Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Khủng long (lv3)"), texts.end());
    }
}

TEST_F(PaintTest, TheTaskBoxShowsTheStepAndSurvivesAStepOutOfRange) {
    auto task = std::make_shared<Task>();
    task->subTasks = {TaskSub{u"Đi gặp bà Lụa", 5, 0, u""}, TaskSub{u"Diệt sói", -1, 10, u""}};
    task->index = 1;
    task->param = 3;
    Player::me->task = task;
    screen().timeSolo = 45;
    screen().timeEndSolo = engine::Clock::NowMillis() + 45000;
    PaintFrame();
    auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "NHIỆM VỤ CHÍNH:"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Diệt sói [3/10]"), texts.end());
    // The count goes on: the box shows the new one, not the one it laid out before.
    task->param = 4;
    PaintFrame();
    texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Diệt sói [4/10]"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Diệt sói [3/10]"), texts.end());
    // A finished task's index lies past its steps: the heading alone, and the frame goes on.
    task->index = 7;
    PaintFrame();
    texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "NHIỆM VỤ CHÍNH:"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Thời gian thi đấu: 45 giây"), texts.end());
}

TEST_F(PaintTest, CountdownsInWordsAndTheirPlaces) {
    struct Case {
        int64_t seconds;
        std::u16string text;
    };
    for (const Case& c : {Case{3605, u"1 giờ"}, Case{3601, u"1 giờ"}, Case{3600, u"60 phút"}, Case{125, u"2 phút"},
                          Case{61, u"1 phút"}, Case{60, u"60 giây"}, Case{45, u"45 giây"}, Case{-3, u"-3 giây"}})
        EXPECT_EQ(GameScreen::FormatTime(c.seconds), c.text) << c.seconds;
    GameScreen& s = screen();
    s.timeSolo = 1;
    s.timeEndSolo = engine::Clock::NowMillis() + 125000;
    s.TimeRemaining = 1;
    s.TimeEndRemaining = engine::Clock::NowMillis() + 3605000;
    PaintFrame();
    std::map<std::string, float> y;
    for (const auto& d : Draws(engine::DrawKind::Text)) y[d.text] = d.dst.y;
    ASSERT_TRUE(y.contains("Thời gian thi đấu: 2 phút"));
    ASSERT_TRUE(y.contains("Thời gian còn lại: 1 giờ"));
    EXPECT_LT(y["Thời gian còn lại: 1 giờ"], y["Thời gian thi đấu: 2 phút"]);
    // Ended: no more lines.
    engine::Clock::Advance(3606000);
    PaintFrame();
    for (const auto& t : Texts()) EXPECT_EQ(t.find("Thời gian"), std::string::npos);
    EXPECT_EQ(s.timeSolo, -3481);
}

TEST_F(PaintTest, LowGraphicsLeavesOutTheBackgroundLayers) {
    for (int id : Map::template_->imgsBgr) Map::imgBgrs[id] = Picture(500 + id, 40);
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low);
        GraphicManager::instance().isLowGraphic = low;
        PaintFrame();
        EXPECT_EQ(PicturesOfWidth(500).empty(), low);
        EXPECT_EQ(PicturesOfWidth(502).empty(), low);
        // The HUD is drawn either way.
        EXPECT_EQ(PicturesOfWidth(kBar).size(), 1u);
    }
}

}  // namespace
