// The scripted world program as a person uses it: started on its own (it picks a free port on
// 127.0.0.1 and prints the client's line), the whole client headless logs in through it and
// meets each piece of the world: the monsters on the map, the second player walking and his chat
// line, the NPC's menu, the shop, a monster fought to death, the own chat line and a meal from
// the bag. On SIGTERM the program says whether every request it got could be read.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>

#include "ClientFixture.h"
#include "Commands/CmdMenu.h"
#include "Commands/CmdMessage.h"
#include "Displays/Menu.h"
#include "Entites/Monster.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "ScriptedWorld.h"
#include "WorldMessages.h"
#include "XSession.h"

namespace {

using testserver::ScriptedWorld;

// The program's standard output, read line by line.
class Output {
public:
    Output() {
        if (::pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
    }
    ~Output() {
        CloseWriteEnd();
        if (fds_[0] >= 0) ::close(fds_[0]);
    }
    int WriteEnd() const { return fds_[1]; }
    void CloseWriteEnd() {
        if (fds_[1] >= 0) ::close(fds_[1]);
        fds_[1] = -1;
    }
    // The first line holding `mark`, within the time; empty when none came.
    std::string LineWith(const std::string& mark, int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            for (size_t eol; (eol = text_.find('\n')) != std::string::npos;) {
                std::string line = text_.substr(0, eol);
                text_.erase(0, eol + 1);
                if (line.find(mark) != std::string::npos) return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {};
            pollfd readable{fds_[0], POLLIN, 0};
            if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[512];
            const ssize_t n = ::read(fds_[0], chunk, sizeof chunk);
            if (n <= 0) return {};
            text_.append(chunk, static_cast<size_t>(n));
        }
    }

private:
    int fds_[2];
    std::string text_;
};

class ScriptedWorldTest : public ClientFixture {
protected:
    void TearDown() override {
        ClientFixture::TearDown();
        program.reset();
    }
    // The program as a person starts it, its output read here.
    void StartProgram() {
        program = std::make_unique<xsession::Child>(std::vector<std::string>{GAME_SCRIPTED_WORLD_PATH},
                                                    xsession::CleanEnvironment(), -1, output.WriteEnd());
        output.CloseWriteEnd();
    }
    // From the login screen into the map.
    void LogIn() {
        ASSERT_TRUE(RunUntil([&] { return AtLogin(); }, 20000));
        TypeLogin("may01", "matkhau9");
        ASSERT_TRUE(RunUntil(InGame, 10000)) << "the login did not enter the world";
    }
    // Hits the monster until the world says it died.
    void Kill(const std::shared_ptr<Monster>& mob) {
        for (int64_t hp = mob->hp - ScriptedWorld::kHitDamage; hp > 0; hp -= ScriptedWorld::kHitDamage) {
            Service::UseSkill(Player::me->mySkill, mob);
            ASSERT_TRUE(RunUntil([&] { return mob->hp == hp; })) << "the hit to " << hp << " was not shown";
            EXPECT_FALSE(mob->IsDead());
        }
        Service::UseSkill(Player::me->mySkill, mob);
        ASSERT_TRUE(RunUntil([&] { return mob->IsDead(); })) << "the last hit did not kill";
    }

    static GameScreen& Game() { return *ScreenManager::instance->gameScreen; }
    static Panel& ThePanel() { return *ScreenManager::instance->panel; }
    static bool InGame() {
        return ScreenManager::instance && ScreenManager::instance->currentScreen == &Game() && !Player::isLoadingMap;
    }
    static std::shared_ptr<CmdMessage> LineFrom(int id, const std::u16string& text) {
        for (const auto& row : ThePanel().cmdChatGlobals)
            if (row->player && row->player->id == id && row->message == text) return row;
        return nullptr;
    }

    Output output;
    std::unique_ptr<xsession::Child> program;
};

TEST_F(ScriptedWorldTest, TheProgramPlaysTheWholeSmallWorldToTheClient) {
    StartProgram();
    // What a person copies from its output: the list's address.
    const std::string line = output.LineWith("GAME_SERVER_LIST_URL=", 20000);
    ASSERT_FALSE(line.empty()) << "the program printed no client line";
    const size_t at = line.find("GAME_SERVER_LIST_URL=") + std::string("GAME_SERVER_LIST_URL=").size();
    const std::string url = line.substr(at, line.find(' ', at) - at);
    EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
    EXPECT_NE(line.find("/client"), std::string::npos) << line;

    StartClient(url);
    LogIn();
    if (HasFatalFailure()) return;
    GameScreen& game = Game();
    ASSERT_TRUE(Player::me);
    const int myId = world::TestCharacter().id;
    EXPECT_EQ(Player::me->id, myId);

    // The map's monsters, NPC and bag.
    ASSERT_EQ(game.monsters.size(), 2u);
    EXPECT_TRUE(game.FindMonsterInMap(71));
    EXPECT_TRUE(game.FindMonsterInMap(72));
    EXPECT_TRUE(game.FindNpcInMap(ScriptedWorld::kNpc));
    ASSERT_GE(Player::me->itemsBag.size(), 2u);
    ASSERT_TRUE(Player::me->itemsBag[0]);
    EXPECT_EQ(Player::me->itemsBag[0]->template_->id, 595);
    EXPECT_EQ(Player::me->itemsBag[0]->quantity, 5);

    // The second player comes in, greets on the world chat and walks.
    ASSERT_TRUE(RunUntil([&] { return game.FindPlayerInMap(ScriptedWorld::kWalkerId) != nullptr; }));
    const auto walker = game.FindPlayerInMap(ScriptedWorld::kWalkerId);
    EXPECT_EQ(walker->name, ScriptedWorld::kWalkerName);
    ASSERT_TRUE(RunUntil([&] { return LineFrom(ScriptedWorld::kWalkerId, ScriptedWorld::kWalkerLines[0]) != nullptr; }));
    EXPECT_EQ(LineFrom(ScriptedWorld::kWalkerId, ScriptedWorld::kWalkerLines[0])->player->name, walker->name);
    const int firstX = walker->x;
    EXPECT_TRUE(RunUntil([&] { return walker->x != firstX; }, 5000)) << "the second player never walked";

    // The NPC's menu, asked for as a tap on the NPC asks for it.
    Service::OpenMenu(ScriptedWorld::kNpc);
    ASSERT_TRUE(RunUntil([] { return GameCanvas::menu && GameCanvas::menu->isShow; })) << "no NPC menu came";
    EXPECT_EQ(GameCanvas::menu->title, ScriptedWorld::kMenuTitle);
    std::vector<std::u16string> rows;
    for (const auto& row : GameCanvas::menu->commands) rows.push_back(row->caption);
    EXPECT_EQ(rows, ScriptedWorld::kMenuRows);
    GameCanvas::menu->isShow = false;

    // Its shop row: the shop opens with its pages.
    Service::ConfirmMenu(ScriptedWorld::kNpc, ScriptedWorld::kShopRow);
    Panel& panel = ThePanel();
    ASSERT_TRUE(RunUntil([&] { return panel.isShow && panel.type == 3; })) << "the shop did not open";
    ASSERT_EQ(panel.itemsShop.size(), ScriptedWorld::kShopPages.size());
    for (size_t p = 0; p < panel.itemsShop.size(); ++p) {
        EXPECT_EQ(panel.itemsShop[p].first, ScriptedWorld::kShopPages[p]);
        EXPECT_EQ(panel.itemsShop[p].second.size(), 1u);
    }
    // Buying the food: the coins go down by its price and it lands in the first free slot.
    const int64_t xu = Player::me->xu;
    const auto food = panel.itemsShop[1].second.at(0);
    Service::BuyItem(1, food->id);
    ASSERT_TRUE(RunUntil([&] { return Player::me->xu == xu - food->price; }));
    ASSERT_TRUE(Player::me->itemsBag[2]);
    EXPECT_EQ(Player::me->itemsBag[2]->template_->id, 595);
    panel.Close();

    // A monster fought: each hit takes its damage off, the last one kills it.
    const auto mob = game.FindMonsterInMap(71);
    ASSERT_TRUE(mob && Player::me->mySkill);
    Kill(mob);

    // The own world chat line comes back as everyone hears it.
    Service::ChatGlobal(u"Chào Gió Nam!");
    EXPECT_TRUE(RunUntil([&] { return LineFrom(myId, u"Chào Gió Nam!") != nullptr; }));

    // A meal from the bag: one fewer, the hit points back up to the top.
    Service::ItemAction(Service::ACTION_USE_ITEM, 0);
    ASSERT_TRUE(RunUntil([&] { return Player::me->itemsBag[0] && Player::me->itemsBag[0]->quantity == 4; }));
    EXPECT_TRUE(RunUntil([&] { return Player::me->hp == Player::me->maxHp; }));

    // Every request was read to its end.
    StopClient();
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(20000), 0) << "the program found requests it could not read";
}

// The world's clock, quickened: a dead monster comes back whole where it first stood, and the
// second player keeps talking, line after line.
TEST_F(ScriptedWorldTest, MonstersComeBackAndTheSecondPlayerKeepsTalking) {
    ScriptedWorld world(ScriptedWorld::Pace{20, 10, 25});
    world.Start();
    StartClient(world.ListUrl());
    LogIn();
    if (HasFatalFailure()) return;
    GameScreen& game = Game();
    const auto mob = game.FindMonsterInMap(71);
    ASSERT_TRUE(mob && Player::me->mySkill);
    const world::MonsterData first = world::TestMap().monsters[0];
    ASSERT_TRUE(RunUntil([&] { return game.FindPlayerInMap(ScriptedWorld::kWalkerId) != nullptr; }));
    Kill(mob);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return !mob->IsDead(); }, 5000)) << "the monster never came back";
    EXPECT_EQ(mob->hp, first.maxHp);
    EXPECT_EQ(mob->x, first.xFirst);
    for (const auto& line : ScriptedWorld::kWalkerLines)
        EXPECT_TRUE(RunUntil([&] { return LineFrom(ScriptedWorld::kWalkerId, line) != nullptr; }, 5000))
            << "the second player never said a line";
    EXPECT_TRUE(world.Game().Errors().empty());
}

}  // namespace
