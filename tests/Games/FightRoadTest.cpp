// A fight, end to end: the real client headless against the scripted game server. After the map
// has loaded the server adds a monster; the own character targets it (Tab), attacks (Return) and
// walks into reach, and the server hears the use of the skill at it; the server's damage and
// death messages show their hit texts and take the monster off the map. Then another player
// walks in, moves, and leaves once the own character has walked on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "ClientFixture.h"
#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Entites/Monster.h"
#include "Entites/Player.h"
#include "IOs/MyReader.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "WireBuilder.h"
#include "WorldMessages.h"

namespace {

using W = wire::Builder;
constexpr int8_t kUseSkill = -72;
constexpr int8_t kPlayerMove = -114;
constexpr int kMob = 81;
constexpr int kOther = 3003;

std::vector<int8_t> InfoPlayer(int id, const std::u16string& name, int x, int y) {
    W w;
    w.i(id).u(name).b(1).s(-1).s(-1).s(-1).s(-1).s(-1).s(x).s(y).l(500).l(500).b(0).b(0).s(3).b(0).b(4);
    return w.i(-1).b(0).b(0).Bytes();
}

// What the scripted server keeps between requests; only its connection thread touches it.
struct Fight {
    std::atomic<int> hits{0};
    std::atomic<int> lastX{0};
    std::atomic<int> xAtKill{-1};
    std::atomic<bool> otherLeft{false};
};

class FightRoadTest : public ClientFixture {
protected:
    GameScreen& Game() const { return *ScreenManager::instance->gameScreen; }
    bool InGame() const {
        return ScreenManager::instance && ScreenManager::instance->gameScreen &&
               ScreenManager::instance->currentScreen == ScreenManager::instance->gameScreen.get() &&
               !Player::isLoadingMap;
    }
    // Ticks and GUI events with the clock stepping a frame's time each, until pred holds.
    bool Play(const std::function<bool()>& pred, int timeoutMs = 8000) {
        return RunUntil(
            [&] {
                engine::Clock::Advance(16);
                return pred();
            },
            timeoutMs);
    }
    void Key(engine::GuiEventType type, int code) {
        engine::Input::Current().anyKeyDown = type == engine::GuiEventType::KeyDown;
        main->OnGuiEvent({type, code});
        engine::Input::Current().anyKeyDown = false;
    }
    std::vector<testserver::Frame> Frames(int8_t command) const {
        std::vector<testserver::Frame> out;
        for (const auto& frame : game.Received())
            if (frame.command == command) out.push_back(frame);
        return out;
    }
    static bool FlyTextShown(const std::u16string& text) {
        for (int i = 0; i < GameScreen::kFlyTextSlots; ++i)
            if (GameScreen::flyTextState[i] != -1 && GameScreen::flyTextString[i] == text) return true;
        return false;
    }
};

TEST_F(FightRoadTest, TheOwnCharacterFightsAMonsterTheServerAddsToItsDeathAndSeesAPlayerPass) {
    world::CharacterData me = world::TestCharacter();
    me.skills[0].dx = {{120, 120}};
    me.skills[0].dy = {{60, 60}};
    world::MapData map = world::TestMap();
    map.npcs.clear();
    map.items.clear();
    map.monsters.clear();
    server.EnterWorldOnLogin(me, map);

    auto fight = std::make_shared<Fight>();
    // The map loaded: a monster of template 1 appears 200 px right of the own character.
    server.On(-115, [](const testserver::Frame&, testserver::GameServerScript::Reply& reply) {
        reply.Send(-120, W().b(0).s(1).i(kMob).s(4).b(0).s(600).s(world::kTestFloorY).l(200).l(200).b(0).Bytes());
    });
    // The first hit takes 30; the second kills, the monster leaves, and another player arrives
    // and walks.
    server.On(kUseSkill, [fight](const testserver::Frame&, testserver::GameServerScript::Reply& reply) {
        const int hit = ++fight->hits;
        if (hit == 1) reply.Send(-106, W().i(kMob).l(30).l(170).boolean(false).Bytes());
        if (hit != 2) return;
        fight->xAtKill = fight->lastX.load();
        reply.Send(-100, W().i(kMob).l(170).boolean(false).Bytes());
        reply.Send(-119, W().i(kMob).Bytes());
        reply.Send(-117, InfoPlayer(kOther, u"Gió Bấc", 900, world::kTestFloorY));
        reply.Send(kPlayerMove, W().i(kOther).s(800).s(world::kTestFloorY).Bytes());
    });
    // Once the own character has walked 100 px on from where he made the kill, the other leaves.
    server.On(kPlayerMove, [fight](const testserver::Frame& request, testserver::GameServerScript::Reply& reply) {
        if (request.payload.size() != 4) return;
        MyReader in(request.payload);
        const int x = in.ReadShort();
        fight->lastX = x;
        if (fight->xAtKill < 0 || fight->otherLeft || x < fight->xAtKill + 100) return;
        fight->otherLeft = true;
        reply.Send(-116, W().i(kOther).Bytes());
    });

    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    Service::Login(u"mây", u"mật khẩu");
    ASSERT_TRUE(RunUntil([&] { return InGame(); }));
    ASSERT_TRUE(Play([&] { return Game().FindMonsterInMap(kMob) != nullptr; }));
    const std::shared_ptr<Monster> mob = Game().FindMonsterInMap(kMob);
    Play([] { return false; }, 200);

    // Tab targets the only thing in view; Return twice, quickly, attacks and keeps attacking.
    PressKeys({engine::keys::kTab});
    ASSERT_EQ(Player::me->monsterFocus, mob);
    PressKeys({engine::keys::kReturn});
    engine::Clock::Advance(100);
    PressKeys({engine::keys::kReturn});
    EXPECT_GE(Game().auto_, 1);

    // Out of reach, the character walks up; in reach, the skill's use goes out at the monster.
    ASSERT_TRUE(Play([&] { return !Frames(kUseSkill).empty(); }));
    EXPECT_EQ(Frames(kUseSkill)[0].payload, W().b(2).b(1).i(kMob).Bytes());
    EXPECT_LE(std::abs(Player::me->x - mob->x), 120);
    EXPECT_TRUE(Play([] { return FlyTextShown(u"-30"); }));
    EXPECT_EQ(mob->hp, 170);

    // The cool-down over, the second use; the server's death message and the removal.
    ASSERT_TRUE(Play([&] { return Frames(kUseSkill).size() >= 2 && !Game().FindMonsterInMap(kMob); }));
    EXPECT_EQ(Frames(kUseSkill)[1].payload, W().b(2).b(1).i(kMob).Bytes());
    EXPECT_TRUE(FlyTextShown(u"-170"));
    EXPECT_TRUE(mob->IsDead());
    Play([] { return false; }, 300);
    EXPECT_EQ(Frames(kUseSkill).size(), 2u) << "nothing more is fired at a monster gone from the map";

    // The other player walked in and walks to where the server moved him.
    const std::shared_ptr<Player> other = Game().FindPlayerInMap(kOther);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->name, u"Gió Bấc");
    // The walk ends within 16 px of the point, as every character's does.
    ASSERT_TRUE(Play([&] { return !other->currentMovePoint && std::abs(other->x - 800) <= 16; }));
    EXPECT_LT(other->x, 900);
    EXPECT_EQ(other->y, world::kTestFloorY);

    // The own character walks on to the right; the server then says the other left.
    Key(engine::GuiEventType::KeyDown, engine::keys::kRight);
    EXPECT_TRUE(Play([&] { return !Game().FindPlayerInMap(kOther); }));
    Key(engine::GuiEventType::KeyUp, engine::keys::kRight);
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
