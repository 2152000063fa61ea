// The game screen's paint through the recording backend with a set clock: the order of the
// world, the HUD and the overlays, the screen flash, the bars with no maximum, the task box,
// the countdowns and low graphics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Effects/EffectTime.h"
#include "Effects/EffectTimeTemplate.h"
#include "Engine/SoftwareRenderer.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "Entites/Npc.h"
#include "Entites/PlayerStatus.h"
#include "GameScreenFixture.h"
#include "Models/MapTemplate.h"
#include "Models/Level.h"
#include "Screens/Panel.h"
#include "TableFill.h"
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
    // A frame painted on the software backend, to read its pixels.
    std::unique_ptr<engine::SoftwareRenderer> PaintPixels() {
        auto soft = std::make_unique<engine::SoftwareRenderer>(1336, 768);
        MyGraphics::ResetForTests();
        engine::Renderer::SetCurrent(soft.get());
        MyGraphics frame;
        screen().Paint(frame);
        engine::Renderer::SetCurrent(&recorder);
        MyGraphics::ResetForTests();
        return soft;
    }
    // The map's NPC of template 5, the one the task steps below name.
    std::shared_ptr<Npc> TaskNpc() {
        for (const auto& npc : screen().npcs)
            if (npc->template_ && npc->template_->id == 5) return npc;
        return nullptr;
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

// ---- The hint arrow, the experience strip, the effect icons, the fusion flash, the dragon. ----

// The arrow at the screen's edge points to the current step's NPC while that NPC is off screen:
// mirrored at the left edge for an NPC to the left, plain at the right edge for one to the right,
// bobbing 3 pixels every 15 ticks; none when the NPC is on screen, at the own character's x, not on
// the map, or when the step names none or lies past the steps.
TEST_F(PaintTest, TheWayHintPointsToTheTaskNpcOffScreen) {
    constexpr int kArrowW = 40, kArrowH = 30;
    SetIcon(283, kArrowW, kArrowH);
    enum Side { None, Left, Right };
    struct Case {
        const char* what;
        int cmx, meX, npcX, npcId, index, tick;
        Side side;
        int offset;
    };
    const std::vector<Case> cases = {
        {"to the right", 0, 400, 2100, 5, 0, 3, Right, 5},
        {"to the right, the other half of the bob", 0, 400, 2100, 5, 0, 20, Right, 8},
        {"to the left", 800, 1500, 100, 5, 0, 14, Left, 5},
        {"to the left, the other half of the bob", 800, 1500, 100, 5, 0, 15, Left, 8},
        {"on screen", 0, 400, 700, 5, 0, 3, None, 0},
        {"at the own character's x", 0, 2100, 2100, 5, 0, 3, None, 0},
        {"a step naming no NPC", 0, 400, 2100, -1, 0, 3, None, 0},
        {"an NPC not on the map", 0, 400, 2100, 77, 0, 3, None, 0},
        {"a step past the last", 0, 400, 2100, 5, 4, 3, None, 0},
    };
    const auto npc = TaskNpc();
    ASSERT_TRUE(npc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScreen& s = screen();
        s.cmx = s.cmxTo = c.cmx;
        Player::me->x = c.meX;
        npc->x = c.npcX;
        auto task = std::make_shared<Task>();
        task->subTasks = {TaskSub{u"Gặp trưởng làng", c.npcId, 0, u""}};
        task->index = c.index;
        Player::me->task = task;
        GameCanvas::gameTick = c.tick;
        PaintFrame();
        const auto arrows = PicturesOfWidth(kArrowW);
        if (c.side == None) {
            EXPECT_TRUE(arrows.empty());
            // The frame went on past the arrow.
            EXPECT_EQ(PicturesOfWidth(kBar).size(), 1u);
            continue;
        }
        ASSERT_EQ(arrows.size(), 1u);
        const auto& a = arrows[0];
        EXPECT_EQ(a.dst.y, 768 / 2 - kArrowH) << "standing on the screen's middle";
        if (c.side == Left) {
            EXPECT_EQ(a.dst.x, c.offset);
            EXPECT_EQ(a.flip, engine::FlipHorizontal);
        } else {
            EXPECT_EQ(a.dst.x, 1336 - c.offset - kArrowW);
            EXPECT_EQ(a.flip, engine::FlipNone);
        }
    }
}

// The strip along the bottom edge: the dark strip, the light fill of the part of the level gained
// over its lower five rows, the edge lines above and below, and ten ticks across; at the last
// level the fill is whole; while the chat banner runs there is no strip.
TEST_F(PaintTest, TheExperienceStripFillsWithThePartOfTheLevelGained) {
    constexpr uint32_t kStrip = 0x5E7B00FFu, kFill = 0x60E500FFu, kLine = 0x6B2000FFu;
    constexpr int W = 1336, H = 768;
    struct Case {
        const char* what;
        std::vector<Level> levels;
        int64_t power;
        int filled;
    };
    const std::vector<Level> two = {{3, u"", 1000}, {4, u"", 2000}};
    const std::vector<Case> cases = {
        {"a quarter of the way", two, 1250, W / 4},
        {"at the level's start", two, 1000, 0},
        {"one short of the next", two, 1999, W * 999 / 1000},
        {"the last level", {{3, u"", 1000}}, 1500, W},
    };
    Player::me->level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameCanvas::SetLevels(1, c.levels);
        Player::me->power = c.power;
        auto soft = PaintPixels();
        // Columns clear of the ticks (at i × W / 10 − 1) on either side of the fill's end.
        for (int x : {c.filled - 2, c.filled + 1}) {
            if (x < 0 || x >= W) continue;
            SCOPED_TRACE(x);
            EXPECT_EQ(soft->ReadPixel(x, H - 7), kLine);
            EXPECT_EQ(soft->ReadPixel(x, H - 6), kStrip);
            for (int y = H - 5; y < H - 1; ++y) EXPECT_EQ(soft->ReadPixel(x, y), x < c.filled ? kFill : kStrip) << y;
            EXPECT_EQ(soft->ReadPixel(x, H - 1), kLine);
            EXPECT_NE(soft->ReadPixel(x, H - 8), kLine) << "seven rows high";
        }
        for (int i = 1; i < 10; ++i)
            for (int y = H - 7; y < H; ++y) EXPECT_EQ(soft->ReadPixel(i * W / 10 - 1, y), kLine) << "tick " << i;
    }
    screen().startChat = true;
    auto soft = PaintPixels();
    for (int y = H - 7; y < H; ++y)
        for (int x : {W / 4 - 2, W / 2 + 3, 1000}) {
            const uint32_t pixel = soft->ReadPixel(x, y);
            EXPECT_TRUE(pixel != kStrip && pixel != kFill && pixel != kLine) << x << "," << y;
        }
    screen().startChat = false;
}

// The own character's timed effects that have an icon show it in a cell of their own: leftwards
// from the auto button, seven to a row, the next rows above; an effect without an icon takes no
// place in the run.
TEST_F(PaintTest, TheEffectIconsRunLeftwardsSevenToARowThenUpwards) {
    constexpr int kCellW = 46, kCellH = 40;
    auto shown = std::make_shared<EffectTimeTemplate>();
    shown->id = 41;
    shown->iconId = 9041;
    auto hidden = std::make_shared<EffectTimeTemplate>();
    hidden->id = 42;
    fill::EffectTemplate(shown->id, shown);
    fill::EffectTemplate(hidden->id, hidden);
    SetIcon(9041, 20, 20);
    Player& me = *Player::me;
    me.effects.clear();
    for (int i = 0; i < 10; ++i) {
        auto effect = std::make_shared<EffectTime>(&me, i == 2 ? hidden->id : shown->id, 60'000);
        effect->w = kCellW;
        effect->h = kCellH;
        me.effects.push_back(effect);
    }
    EffectTime::imgBgr = Picture(kCellW, kCellH);
    PaintFrame();
    EffectTime::ResetForTests();
    const GameScreen& s = screen();
    const auto cells = PicturesOfWidth(kCellW);
    ASSERT_EQ(cells.size(), 9u);
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        // Each cell's bottom-right corner.
        const int x = s.cmdAuto->x - 7 - (kCellW + 7) * (n % 7);
        const int y = s.cmdBean->y + s.cmdBean->h - (kCellH + 7) * (n / 7);
        EXPECT_EQ(cells[n].dst.x + cells[n].dst.w, x);
        EXPECT_EQ(cells[n].dst.y + cells[n].dst.h, y);
    }
    me.effects.clear();
}

// A fusing character flashes the screen white on every third tick; the own character's fusion
// completes on its 50th frame. Another player's fusion flashes too while he is on screen, and is
// not counted while he is off it.
TEST_F(PaintTest, FusionFlashesWhiteEveryThirdTickUntilItCompletes) {
    Player& me = *Player::me;
    me.isFusion = true;
    me.tFusion = 0;
    for (int frame = 1; frame <= 50; ++frame) {
        GameCanvas::gameTick = frame;
        EXPECT_EQ(PaintsWhite(), frame % 3 == 0) << frame;
        if (frame < 50) {
            EXPECT_EQ(me.tFusion, frame);
        }
    }
    EXPECT_FALSE(me.isFusion);
    EXPECT_EQ(me.tFusion, 0);
    GameCanvas::gameTick = 51;
    EXPECT_FALSE(PaintsWhite()) << "complete: no more flash";

    auto other = std::make_shared<Player>();
    other->isFusion = true;
    other->x = me.x + 100;
    other->y = me.y;
    screen().players = {other};
    GameCanvas::gameTick = 3;
    EXPECT_TRUE(PaintsWhite()) << "another player on screen";
    EXPECT_EQ(other->tFusion, 1);
    other->x = screen().cmx + 1336 + 500;
    EXPECT_FALSE(PaintsWhite()) << "another player off screen";
    EXPECT_EQ(other->tFusion, 1);
}

// The called dragon stands on the ground under the call point on its own map and area only,
// after the walking monsters and before the characters; its four frames step once more than
// 100 ms have passed since the last step.
TEST_F(PaintTest, TheDragonStandsUnderTheCallPointAndStepsItsFourFrames) {
    constexpr int kDragonH = 80;
    for (int i = 0; i < 4; ++i) SetIcon(1202 + i, 51 + i, kDragonH);
    PlaceMarkedWorld();
    GameScreen& s = screen();
    s.isShowDragon = true;
    s.mapDragon = Map::mapId;
    s.areaDragon = Map::areaId;
    s.xS = 600;
    s.indexShowDragon = 0;
    s.lastTimeIndexShowDragon = 0;
    const auto drawnFrame = [&]() -> int {
        PaintFrame();
        int frame = -1;
        for (int i = 0; i < 4; ++i)
            if (!PicturesOfWidth(51 + i).empty()) frame = frame == -1 ? i : -2;
        return frame;
    };
    // The first paint steps from the start; then a step only past 100 ms.
    struct Step {
        int64_t advance;
        int frame;
    };
    for (const Step& step : {Step{0, 1}, Step{0, 1}, Step{100, 1}, Step{1, 2}, Step{101, 3}, Step{101, 0}, Step{101, 1}}) {
        engine::Clock::Advance(step.advance);
        EXPECT_EQ(drawnFrame(), step.frame) << "after " << step.advance << " ms";
    }
    const auto dragon = PicturesOfWidth(52)[0];
    EXPECT_EQ(dragon.dst.x, s.xS - s.cmx - 52 / 2);
    EXPECT_EQ(dragon.dst.y + kDragonH, Map::GetYSd(s.xS) + 50 - s.cmy);
    // Over the walking monster, under the characters.
    const auto& draws = recorder.Draws();
    const auto at = [&](int width) {
        return std::find_if(draws.begin(), draws.end(), [&](const auto& d) {
            return d.kind == engine::DrawKind::Texture && d.textureWidth == width;
        }) - draws.begin();
    };
    EXPECT_LT(at(kMonsterMoving), at(52));
    EXPECT_LT(at(52), at(kPlayerMoving));
    // Another map or area, or no call: no dragon.
    for (const auto& [map, area, shown] : std::vector<std::tuple<int, int, bool>>{
             {Map::mapId + 1, Map::areaId, true}, {Map::mapId, Map::areaId + 1, true}, {Map::mapId, Map::areaId, false}}) {
        s.mapDragon = map;
        s.areaDragon = area;
        s.isShowDragon = shown;
        EXPECT_EQ(drawnFrame(), -1) << map << " " << area << " " << shown;
    }
}

}  // namespace
