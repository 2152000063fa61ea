/*
 * Checks where and how loops and timed states are drawn, by painting into a RecordingRenderer and
 * reading the textures back as short strings. The fixture supplies one 20 by 30 picture, a frame
 * set that uses it, a timed-state kind and a player at (500, 400). The expected positions follow
 * from these numbers, so changing any of them in SetUp changes the strings in the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Effects/EffectLoop.h"
#include "Effects/EffectManager.h"
#include "Effects/EffectTime.h"
#include "Engine/Clock.h"
#include "Engine/RecordingRenderer.h"
#include "Entites/Player.h"
#include "Frames/Frame.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "TableFill.h"
#include "FrameFixture.h"

namespace {

class EffectPaintTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::Renderer::SetCurrent(&backend);
        GraphicManager::instance().images[5] = Image::createImage(20, 30);
        auto& m = EffectManager::instance();
        // Offsets 6 and 4 belong to the frame set; a timed state uses them, while an attached loop
        // uses those passed to it.
        fill::EffectImage(1, std::make_shared<EffectImage>(1, 6, 4, 30, std::vector<int>{5}));
        auto kind = std::make_shared<EffectTimeTemplate>();
        kind->id = 7;
        kind->effectImage = m.FindEffectImage(1);
        fill::EffectTemplate(7, kind);
        player = std::make_shared<Player>();
        player->x = 500;
        player->y = 400;
        player->hp = 10;
    }
    void TearDown() override {
        // The current renderer points at a member of this fixture, so it is unset before the
        // fixture goes away.
        engine::Renderer::SetCurrent(nullptr);
        player.reset();
        FrameFixture::TearDown();
    }
    std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (const auto& d : backend.Draws()) {
            // Skips draws that are not textures. Positions are cut to whole pixels, and a turn or
            // mirror is added only when there is one.
            if (d.kind != engine::DrawKind::Texture) continue;
            std::string line = std::to_string(static_cast<int>(d.dst.x)) + "," + std::to_string(static_cast<int>(d.dst.y));
            if (d.flip & engine::FlipHorizontal) line += " flipped";
            if (d.angle != 0) line += " turned " + std::to_string(static_cast<int>(d.angle));
            out.push_back(line);
        }
        // Emptying the record here means a call returns just what was painted since the previous
        // one.
        backend.ClearRecord();
        return out;
    }

    engine::RecordingRenderer backend{1336, 768};
    MyGraphics g;
    std::shared_ptr<Player> player;
};

TEST_F(EffectPaintTest, AFreeLoopWithNoPlaysLeftIsNotPaintedButAnAttachedOneIs) {
    // The second argument, 0, is the number of plays: it keeps a free loop from painting but not
    // an attached one.
    auto free = EffectLoop::At(1, 0, 100, 100, StaticObj::VCENTER_HCENTER, 0);
    ASSERT_TRUE(free);
    free->Paint(g);
    EXPECT_TRUE(Drawn().empty());
    auto attached = EffectLoop::Attached(player.get(), 1, 0, 0, 0, StaticObj::VCENTER_HCENTER, 0);
    ASSERT_TRUE(attached);
    attached->Paint(g);
    EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(EffectPaintTest, AnAttachedLoopMirrorsAndAnchorsByTheEntitysCurrentFacing) {
    auto made = EffectLoop::Attached(player.get(), 1, 1, 10, 5, -1);
    ASSERT_TRUE(made);
    EffectLoop& loop = *made;
    loop.Paint(g);
    // Facing right: at (x − dx, y − dy), anchored bottom-right, not mirrored.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"470,365"}));
    player->dir = -1;
    player->x = 900;  // the effect stays where the entity stood
    loop.Paint(g);
    // Facing left: at (x + dx, y − dy), anchored bottom-left, mirrored.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"510,365 flipped"}));
}

TEST_F(EffectPaintTest, ATimedStateOnAFlyingPlayerIsTurned) {
    auto body = std::make_shared<Frame>();
    body->template_ = std::make_shared<FrameTemplate>();
    // The player counts as flying when the body's icon equals this value: 40 is standing, 44 is
    // flying.
    body->template_->fly = 44;
    body->icon = 40;
    player->body = body;
    EffectTime state(player.get(), 7, 5000);
    state.Update();
    // Update may have moved the frame on; the set has one frame, at index 0.
    state.tick = 0;
    state.Paint(g);
    // Standing: at (x − dx·dir, y + dy), anchored bottom-centre.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"484,374"}));
    body->icon = 44;
    state.Paint(g);
    auto facingRight = Drawn();
    ASSERT_EQ(facingRight.size(), 1u);
    // The picture is turned 270 degrees facing right and 90 facing left, so it follows the
    // direction of flight.
    EXPECT_NE(facingRight[0].find("turned 270"), std::string::npos) << facingRight[0];
    player->dir = -1;
    state.Paint(g);
    auto facingLeft = Drawn();
    ASSERT_EQ(facingLeft.size(), 1u);
    EXPECT_NE(facingLeft[0].find("turned 90"), std::string::npos) << facingLeft[0];
}

TEST_F(EffectPaintTest, AnEndedStateIsNotPainted) {
    EffectTime state(player.get(), 7, 5000);
    // Ends the state directly, without an update or a clock step.
    state.time = 0;
    state.Paint(g);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
