/*
 * Checks an NPC's animation by counting updates and its painting by searching the recorded draws.
 * MakeNpc builds an NPC at (400, 500) from a template made on the spot, and GiveTask sets the task
 * whose current step decides on the marker. Pictures are recognised by their width. Focus, task
 * and loading flag are shared player state, so tests set them before Paint, and the recorder is
 * cleared between two paintings that are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Entites/Npc.h"
#include "Tasks/Task.h"
#include "WorldObjectFixture.h"

namespace {

constexpr int kSelect = 77;
constexpr int kQuestion = 33;

class NpcTest : public WorldObjectFixture {
protected:
    void SetUp() override {
        WorldObjectFixture::SetUp();
        GameScreen::imgSelect = Picture(kSelect, 20);
        // Icons 300 to 303 are 30 to 33 wide, so the last shares the marker's width of 33; marker
        // counts rely on NPCs with fewer than four pictures.
        for (int i = 0; i < 4; ++i) SetIcon(300 + i, 30 + i, 40);
    }
    void TearDown() override {
        GameScreen::imgSelect = nullptr;
        WorldObjectFixture::TearDown();
    }

    std::shared_ptr<Npc> MakeNpc(int templateId, int pictures) {
        auto t = std::make_shared<NpcTemplate>();
        t->id = templateId;
        t->name = u"Ông Ba Làng";
        for (int i = 0; i < pictures; ++i) t->icons.push_back(300 + i);
        t->w = 50;
        t->h = 80;
        t->dy = 4;
        auto npc = std::make_shared<Npc>();
        npc->template_ = t;
        npc->x = 400;
        npc->y = 500;
        // Init takes w and h from template_, so the template has to be set first.
        npc->Init();
        Npc::imgQuesion = Picture(kQuestion, 20);
        return npc;
    }

    static void GiveTask(int npcId) {
        auto task = std::make_shared<Task>();
        TaskSub step;
        step.npcId = npcId;
        task->subTasks.push_back(step);
        Player::me->task = task;
    }

    // The y of the first text draw of the NPC's name (the shadow comes first, 2 pixels lower).
    double NameY() const {
        for (const auto& draw : Draws(engine::DrawKind::Text))
            if (draw.text == "Ông Ba Làng") return draw.dst.y;
        // ASSERT macros need a void function, so the failure is added by hand and a dummy value
        // returned.
        ADD_FAILURE() << "no name drawn";
        return 0;
    }
};

TEST_F(NpcTest, InitTakesTheBodySizeFromTheTemplate) {
    auto npc = MakeNpc(5, 1);
    EXPECT_EQ(npc->w, 50);
    EXPECT_EQ(npc->h, 80);
}

TEST_F(NpcTest, TwoPicturesBreatheOnA31TickCycle) {
    auto npc = MakeNpc(5, 2);
    std::string frames;
    for (int i = 0; i < 62; ++i) {
        npc->Update();
        frames += static_cast<char>('0' + npc->frame);
    }
    // 4 + 10 + 5 + 10 + 2 = 31 updates. The two at the end join the four at the start of the next
    // cycle, so across the seam picture 0 stays for six.
    const std::string cycle = "0000" "1111111111" "00000" "1111111111" "00";
    EXPECT_EQ(frames, cycle + cycle);
}

TEST_F(NpcTest, OtherTemplatesStepOnePictureEverySixTicks) {
    struct Case {
        int pictures;
        std::string frames;  // after each of 30 updates
    };
    // Picture 0 lasts five updates the first time, since the first update already counts as tick
    // 1, and six from then on. One picture or none keeps frame at 0, the latter without a
    // remainder by zero.
    const std::vector<Case> cases = {
        {4, "000001111112222223333330000001"},
        {3, "000001111112222220000001111112"},
        {1, "000000000000000000000000000000"},
        {0, "000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        auto npc = MakeNpc(5, c.pictures);
        std::string frames;
        for (int i = 0; i < 30; ++i) {
            npc->Update();
            frames += static_cast<char>('0' + npc->frame);
        }
        EXPECT_EQ(frames, c.frames) << c.pictures << " pictures";
    }
}

TEST_F(NpcTest, PaintsItsPictureMirroredWhenFacingLeft) {
    auto npc = MakeNpc(5, 2);
    npc->dir = -1;
    npc->Paint(g);
    const auto body = PicturesOfWidth(30);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_NE(body[0].flip, engine::FlipNone);
    // Centred on x 400, with the feet at y 500 plus the template's dy of 4.
    EXPECT_EQ(body[0].dst.x + body[0].dst.w / 2, 400);
    EXPECT_EQ(body[0].dst.y + body[0].dst.h, 504);
}

TEST_F(NpcTest, FocusRaisesTheNameAndTheTaskMarkerBy15) {
    auto npc = MakeNpc(5, 2);
    // The step names id 5, the template's id, so the marker is painted in both rounds and its two
    // heights can be compared.
    GiveTask(5);
    npc->Paint(g);
    const double nameY = NameY();
    ASSERT_EQ(PicturesOfWidth(kQuestion).size(), 1u);
    const double markerY = PicturesOfWidth(kQuestion)[0].dst.y;
    EXPECT_TRUE(PicturesOfWidth(kSelect).empty());

    recorder.ClearRecord();
    Player::me->npcFocus = npc;
    npc->Paint(g);
    EXPECT_EQ(NameY(), nameY - 15);
    ASSERT_EQ(PicturesOfWidth(kQuestion).size(), 1u);
    EXPECT_EQ(PicturesOfWidth(kQuestion)[0].dst.y, markerY - 15);
    EXPECT_EQ(PicturesOfWidth(kSelect).size(), 1u);
    Player::me->npcFocus = nullptr;
}

TEST_F(NpcTest, TaskMarkerOnlyOverTheNpcTheCurrentStepNames) {
    struct Case {
        const char* what;
        int stepNpc;
        int index;
        bool marked;
    };
    // GiveTask adds a single step, which makes 0 the one valid index; 3 and -1 lie outside and
    // must yield no marker, not a read past the list.
    const std::vector<Case> cases = {
        {"this NPC", 5, 0, true},
        {"another NPC", 6, 0, false},
        {"no NPC", -1, 0, false},
        {"index past the steps", 5, 3, false},
        {"negative index", 5, -1, false},
    };
    for (const Case& c : cases) {
        recorder.ClearRecord();
        auto npc = MakeNpc(5, 1);
        GiveTask(c.stepNpc);
        Player::me->task->index = c.index;
        npc->Paint(g);
        EXPECT_EQ(PicturesOfWidth(kQuestion).size(), c.marked ? 1u : 0u) << c.what;
    }
    // The server finishes the task's last step: its NPC loses the marker.
    recorder.ClearRecord();
    auto npc = MakeNpc(5, 1);
    GiveTask(5);
    Player::me->task->index = static_cast<int>(Player::me->task->subTasks.size()) - 1;
    Player::me->task->StepDone();
    npc->Paint(g);
    EXPECT_TRUE(PicturesOfWidth(kQuestion).empty());
    recorder.ClearRecord();
    Player::me->task = nullptr;
    MakeNpc(5, 1)->Paint(g);
    EXPECT_TRUE(PicturesOfWidth(kQuestion).empty());
}

TEST_F(NpcTest, TaskMarkerBobsWithTheAnimation) {
    auto npc = MakeNpc(5, 2);
    GiveTask(5);
    npc->Paint(g);
    const double restY = PicturesOfWidth(kQuestion)[0].dst.y;
    // Setting frame directly saves the updates that would lead to picture 1; the marker then sits
    // 2 pixels higher.
    npc->frame = 1;
    recorder.ClearRecord();
    npc->Paint(g);
    EXPECT_EQ(PicturesOfWidth(kQuestion)[0].dst.y, restY - 2);
}

TEST_F(NpcTest, ChatBubbleIsPaintedOverTheNpc) {
    auto npc = MakeNpc(5, 1);
    npc->AddChatInfo(u"Chào cháu");
    npc->Update();
    npc->Paint(g);
    const auto texts = Texts();
    // The search compares whole strings, so the text must be short enough to be drawn in one
    // piece.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Chào cháu"), texts.end());
}

TEST_F(NpcTest, NothingIsPaintedForHiddenNpcsNoPicturesLoadingOrOutOfView) {
    struct Case {
        const char* what;
        int templateId;
        int pictures;
        int x;
        bool loading;
    };
    const std::vector<Case> cases = {
        {"template 3", 3, 2, 400, false},
        {"no pictures", 5, 0, 400, false},
        {"map loading", 5, 2, 400, true},
        {"outside the view", 5, 2, 1336 + 101, false},
    };
    for (const Case& c : cases) {
        recorder.ClearRecord();
        auto npc = MakeNpc(c.templateId, c.pictures);
        npc->x = c.x;
        // With a chat added the check covers the bubble too: the draw list has to be empty, not
        // just lack a body.
        npc->AddChatInfo(u"Chào cháu");
        Player::isLoadingMap = c.loading;
        npc->Paint(g);
        EXPECT_TRUE(recorder.Draws().empty()) << c.what;
    }
    Player::isLoadingMap = false;
}

}  // namespace
