// From the login into the world, end to end: the real client headless against the scripted game
// server, which answers the login with the own character and the test map; then the own character
// walks and jumps under key events and the server receives its position reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "ClientFixture.h"
#include "Controllers/Controller.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Engine/Input.h"
#include "Entites/Monster.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Games/GameCanvas.h"
#include "Commons/MyKeyMap.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Models/Map.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "WorldMessages.h"

namespace {

constexpr int8_t kFinishLoadMap = -115;
constexpr int8_t kPlayerMove = -114;

class EnterWorldTest : public ClientFixture {
protected:
    GameScreen* Game() const { return ScreenManager::instance ? ScreenManager::instance->gameScreen.get() : nullptr; }
    bool InGame() const {
        return Game() && ScreenManager::instance->currentScreen == Game() && !Player::isLoadingMap;
    }
    // A key going down or up, as the engine delivers it.
    void Key(engine::GuiEventType type, int code) {
        engine::Input::Current().anyKeyDown = type == engine::GuiEventType::KeyDown;
        main->OnGuiEvent({type, code});
        engine::Input::Current().anyKeyDown = false;
    }
    // Runs ticks and GUI events while pred holds the world in view; notes the lowest y.
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            main->OnFixedTick();
            main->OnGuiEvent({engine::GuiEventType::Repaint, 0});
            lowestY = std::min(lowestY, Player::me->y);
            CheckCamera();
        }
    }
    // The camera stays inside its bounds: 30 px off the map's sides, the map's bottom.
    void CheckCamera() const {
        const GameScreen& s = *Game();
        const int w = ScreenManager::instance->w;
        const int h = ScreenManager::instance->h;
        EXPECT_GE(s.cmx, std::min(30, Map::width - w - 30));
        EXPECT_LE(s.cmx, std::max(30, Map::width - w - 30));
        EXPECT_LE(s.cmy, std::max(0, Map::height - h));
    }
    struct Report {
        int x, y;
    };
    std::vector<Report> Reports() const {
        std::vector<Report> out;
        for (const auto& frame : game.Received()) {
            if (frame.command != kPlayerMove) continue;
            EXPECT_EQ(frame.payload.size(), 4u);
            MyReader in(frame.payload);
            const int x = in.ReadShort();
            out.push_back({x, in.ReadShort()});
        }
        return out;
    }
    int Count(int8_t command) const {
        const auto frames = game.Received();
        return static_cast<int>(std::count_if(frames.begin(), frames.end(), [&](const auto& f) { return f.command == command; }));
    }
    int lowestY = 1 << 20;
};

TEST_F(EnterWorldTest, TheLoginEntersTheMapAndTheOwnCharacterWalksAndJumpsThere) {
    server.EnterWorldOnLogin(world::TestCharacter(), world::TestMap());
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    Service::Login(u"mây", u"mật khẩu");
    ASSERT_TRUE(RunUntil([&] { return InGame(); }));
    ASSERT_TRUE(RunUntil([&] { return Count(kFinishLoadMap) >= 1; }));
    RunUntil([] { return false; }, 100);
    EXPECT_EQ(Count(kFinishLoadMap), 1);
    EXPECT_TRUE(game.Errors().empty());
    GameScreen& s = *Game();
    ASSERT_TRUE(Player::me);
    EXPECT_EQ(Player::me->name, u"mây trắng");
    EXPECT_EQ(Map::mapId, 21);
    EXPECT_EQ(s.npcs.size(), 1u);
    EXPECT_EQ(s.monsters.size(), 2u);
    EXPECT_EQ(s.itemMaps.size(), 1u);
    EXPECT_FALSE(Player::isLogin);

    // Standing on the floor first.
    Run(20);
    EXPECT_EQ(Player::me->y, world::kTestFloorY);
    const int startX = Player::me->x;

    // Right held for a while: the character walks right on the floor.
    Key(engine::GuiEventType::KeyDown, engine::keys::kRight);
    Run(25);
    Key(engine::GuiEventType::KeyUp, engine::keys::kRight);
    Run(20);
    EXPECT_GT(Player::me->x, startX + 50);
    EXPECT_EQ(Player::me->y, world::kTestFloorY);
    EXPECT_EQ(Player::me->dir, 1);

    // Up: a jump that leaves the floor and lands on it again.
    lowestY = Player::me->y;
    Key(engine::GuiEventType::KeyDown, engine::keys::kUp);
    Run(4);
    Key(engine::GuiEventType::KeyUp, engine::keys::kUp);
    Run(60);
    EXPECT_LT(lowestY, world::kTestFloorY - 20);
    EXPECT_EQ(Player::me->y, world::kTestFloorY);

    // What the server heard: position reports of where the character stood, the last one its
    // last sent position, none on the screen's first ticks before it moved.
    ASSERT_TRUE(RunUntil([&] { return !Reports().empty() && Reports().back().x == Player::me->xSend; }));
    const auto reports = Reports();
    ASSERT_GE(reports.size(), 2u);
    for (const Report& r : reports) {
        EXPECT_GE(r.x, startX);
        EXPECT_LE(r.x, Player::me->x);
        EXPECT_LE(r.y, world::kTestFloorY);
        EXPECT_GT(r.y, 0);
    }
    EXPECT_EQ(reports.back().x, Player::me->xSend);
    EXPECT_EQ(reports.back().y, Player::me->ySend);
    // The camera follows the character.
    EXPECT_EQ(s.cmxTo, std::clamp(Player::me->x - ScreenManager::instance->w / 2, 30,
                                  std::max(30, Map::width - ScreenManager::instance->w - 30)));
}

// The own spaceship leaves (the server stops the reading of messages for its flight) and, in
// those seconds, the player logs out or the connection goes: what lived for that session goes
// with it, and the next login enters the world again.
TEST_F(EnterWorldTest, ALogoutOrALostConnectionDuringTheOwnDepartureLeavesTheNextLoginWhole) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lost connection" : "logout");
        if (main) StopClient();
        // On the first connection only, the finished map load is answered with a renamed upgrade
        // tab and the own departure; the server goes down when the test says so.
        auto first = std::make_shared<std::atomic<bool>>(true);
        auto drop = std::make_shared<std::atomic<bool>>(false);
        server.Every(20, [drop](testserver::GameServerScript::Reply& reply) {
            if (drop->exchange(false)) reply.Close();
        });
        const int id = world::TestCharacter().id;
        server.On(kFinishLoadMap, [first, id](const testserver::Frame&, testserver::GameServerScript::Reply& reply) {
            if (!first->exchange(false)) return;
            MyWriter rename;
            rename.writeByte(37);
            rename.writeByte(2);
            rename.WriteUTF(u"Ép sao");
            reply.Send(-109, rename.GetData());
            MyWriter leave;
            leave.WriteInt(id);
            reply.Send(-73, leave.GetData());
        });
        server.EnterWorldOnLogin(world::TestCharacter(), world::TestMap());
        const int accepted = game.Accepted();
        StartClient();
        game.Push(server.Build());  // the next connection
        ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
        TypeLogin("may01", "matkhau9");
        ASSERT_TRUE(RunUntil([&] { return InGame() && Controller::isStopReadMessage.load(); }));
        EXPECT_EQ(TabPanel::tabUpgrade->name, u"Ép sao");
        if (lost) {
            *drop = true;
            ASSERT_TRUE(RunUntil([&] { return ScreenManager::instance->currentScreen != Game(); }));
            DisplayManager::instance().dialog->Close();
        } else {
            Game()->Perform(GameScreen::ACTION_LOGOUT, 0);
        }
        ScreenManager* screens = ScreenManager::instance;
        ASSERT_EQ(screens->currentScreen, static_cast<MyScreen*>(screens->loginScreen.get()));
        EXPECT_FALSE(Controller::isStopReadMessage.load());
        EXPECT_EQ(TabPanel::tabUpgrade->name, u"Cường hóa");

        // The next login: the version, the tables' list and the world are read again.
        PressKeys({13});
        ASSERT_TRUE(RunUntil([&] { return InGame(); }));
        EXPECT_EQ(game.Accepted(), accepted + 2);
        EXPECT_TRUE(game.Errors().empty());
    }
}

}  // namespace
