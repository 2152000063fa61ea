// The scripted world program as a person uses it: started on its own (it picks a free port on
// 127.0.0.1 and prints the client's line), the whole client headless logs in through it and
// meets each piece of the world: the monsters on the map, the second player walking and his chat
// line, the NPC's menu, the shop, a monster fought to death, the own chat line and a meal from
// the bag. On SIGTERM the program says whether every request it got could be read. In process,
// the world answers the client's icon requests with its own pictures, so that a painted frame
// shows the characters and the monsters, and its punch plays without the screen's white flash.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "ClientFixture.h"
#include "Commands/CmdMenu.h"
#include "Commands/CmdMessage.h"
#include "Displays/Menu.h"
#include "Engine/Clock.h"
#include "Engine/SoftwareRenderer.h"
#include "Frames/Frame.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Entites/Monster.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "PngFile.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Models/TabPanel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "ScriptedWorld.h"
#include "Skills/SkillPaint.h"
#include "WorldLooks.h"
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
        for (const auto& row : ThePanel().CmdChatGlobals())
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
    ASSERT_EQ(panel.ItemsShop().size(), ScriptedWorld::kShopPages.size());
    for (size_t p = 0; p < panel.ItemsShop().size(); ++p) {
        EXPECT_EQ(panel.ItemsShop()[p].first, ScriptedWorld::kShopPages[p]);
        EXPECT_EQ(panel.ItemsShop()[p].second.size(), 1u);
    }
    // Buying the food: the coins go down by its price and it lands in the first free slot.
    const int64_t xu = Player::me->xu;
    const auto food = panel.ItemsShop()[1].second.at(0);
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

// One frame of the whole canvas painted on the headless software screen: painted twice, since
// an icon whose bytes have arrived becomes an image at its first draw and shows from the next.
class PaintedFrame {
public:
    PaintedFrame() : screen_(GameCanvas::w, GameCanvas::h) {
        engine::Renderer* kept = engine::Renderer::Current();
        engine::Renderer::SetCurrent(&screen_);
        for (int i = 0; i < 2; ++i) {
            MyGraphics g;
            GameCanvas::Paint(g);
            g.Reset();
        }
        engine::Renderer::SetCurrent(kept);
    }
    // Pixels of exactly that colour in the box around (x, y) on the screen.
    int CountAround(int x, int y, int halfWidth, int up, int down, uint32_t rgba) {
        int n = 0;
        for (int py = y - up; py <= y + down; ++py)
            for (int px = x - halfWidth; px <= x + halfWidth; ++px)
                if (px >= 0 && py >= 0 && px < screen_.Width() && py < screen_.Height()) n += screen_.ReadPixel(px, py) == rgba;
        return n;
    }
    // The share of the screen that is pure white.
    double WhiteShare() {
        const int all = screen_.Width() * screen_.Height();
        return static_cast<double>(CountAround(screen_.Width() / 2, 0, screen_.Width() / 2, 0, screen_.Height(), 0xFFFFFFFFu)) / all;
    }
    void Keep(const std::string& name) {
        EXPECT_TRUE(testenv::WriteScreen(screen_, std::filesystem::path(GAME_FRAME_DIR) / name));
    }

private:
    engine::SoftwareRenderer screen_;
};

// The icon ids the client asked the world for.
std::set<int> AskedIcons(const ScriptedWorld& world) {
    std::set<int> ids;
    for (const auto& f : world.Game().Received())
        if (f.command == -22 && f.payload.size() == 2)
            ids.insert(static_cast<int16_t>(static_cast<uint8_t>(f.payload[0]) << 8 | static_cast<uint8_t>(f.payload[1])));
    return ids;
}

// The icon's bytes are in the client, as an image already made or waiting to be.
bool Arrived(int id) {
    GraphicManager& icons = GraphicManager::instance();
    return icons.images.count(id) != 0 || icons.HasIconData(id);
}

// Every id asked for that the world has a picture for has arrived.
bool AllArrived(const std::set<int>& asked) {
    for (int id : asked)
        if (testserver::looks::Icons().count(id) && !Arrived(id)) return false;
    return true;
}

TEST_F(ScriptedWorldTest, TheWorldIsDrawnWithItsOwnPicturesAndThePunchDoesNotFlash) {
    namespace looks = testserver::looks;
    ScriptedWorld world;
    world.Start();
    StartClient(world.ListUrl());
    LogIn();
    if (HasFatalFailure()) return;
    GameScreen& game = Game();
    ASSERT_TRUE(RunUntil([&] { return game.FindPlayerInMap(ScriptedWorld::kWalkerId) != nullptr; }));
    const auto walker = game.FindPlayerInMap(ScriptedWorld::kWalkerId);
    ASSERT_TRUE(Player::me->head && Player::me->body && walker->head && walker->body) << "a frame is not in the tables";
    EXPECT_EQ(Player::me->body->template_->id, looks::kOwnBody);
    EXPECT_EQ(walker->body->template_->id, looks::kWalkerBody);

    // The bag open beside the map, so that its items are asked for too.
    Panel& panel = ThePanel();
    panel.SetType(TabPanel::tabInventory->type);
    panel.Show();
    const auto arrived = [](const std::vector<int>& ids) {
        return std::all_of(ids.begin(), ids.end(), [](int id) { return Arrived(id); });
    };
    const int ownStand = Player::me->body->template_->stand.at(0), walkerStand = walker->body->template_->stand.at(0);
    const int headStand = Player::me->head->template_->stand.at(0);
    const int dinosaur = game.FindMonsterInMap(71)->template_->iconsMove.at(0);
    const int bird = game.FindMonsterInMap(72)->template_->iconsMove.at(0);
    const int npc = game.FindNpcInMap(ScriptedWorld::kNpc)->template_->icons.at(0);
    const int shirt = Player::me->itemsBag.at(1)->template_->iconId, bun = Player::me->itemsBag.at(0)->template_->iconId;
    // Each of these is asked for, answered and decoded.
    ASSERT_TRUE(RunUntil([&] { return arrived({ownStand, walkerStand, headStand, dinosaur, bird, npc, shirt, bun}); }, 10000))
        << "a picture of the world never came; asked for: " << testing::PrintToString(AskedIcons(world));
    std::set<int> asked = AskedIcons(world);
    for (int id : {ownStand, walkerStand, headStand, dinosaur, bird, npc, shirt, bun}) EXPECT_TRUE(asked.count(id)) << id;
    // Whatever else was asked for and the world draws arrives too (an id the world has no picture
    // for gets no answer and is asked for again later), each a picture that decodes.
    EXPECT_TRUE(RunUntil([&] { return AllArrived(asked); }));
    for (int id : asked) {
        const auto found = looks::Icons().find(id);
        if (found == looks::Icons().end()) continue;
        const auto& bytes = found->second;
        EXPECT_TRUE(engine::Texture::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << id;
    }
    panel.Close();

    // A painted frame: the own character's shirt at its place, the dinosaur at its place.
    ASSERT_TRUE(RunUntil([&] { return AllArrived(AskedIcons(world)); }));
    {
        PaintedFrame frame;
        frame.Keep("scripted_world.png");
        const int meX = Player::me->x - game.cmx, meY = Player::me->y - game.cmy;
        EXPECT_GT(frame.CountAround(meX, meY, 30, 90, 0, looks::kOwnShirt), 100) << "the own character is not drawn";
        const auto mob = game.FindMonsterInMap(71);
        EXPECT_GT(frame.CountAround(mob->x - game.cmx, mob->y - game.cmy, 40, 60, 10, looks::kDinosaur), 100)
            << "the monster is not drawn";
    }

    // The punch: its wind-up and strike poses, the screen never whitened.
    const auto mob = game.FindMonsterInMap(71);
    ASSERT_TRUE(Player::me->mySkill);
    const int hp = static_cast<int>(mob->hp);
    Player::me->SetAttack(mob);
    ASSERT_TRUE(Player::me->skillPaint);
    EXPECT_EQ(Player::me->skillPaint->id, looks::kPunchPaint);
    std::set<int> poses;
    bool whitened = false;
    // The test's clock stands still: each tick moves it on by a frame's time, so the steps end.
    RunUntil([&] {
        engine::Clock::Advance(20);
        if (Player::me->body) poses.insert(Player::me->body->icon);
        whitened = whitened || game.isUseFreez;
        return !Player::me->skillPaint;
    }, 3000);
    EXPECT_FALSE(Player::me->skillPaint) << "the punch never ended";
    const auto& own = *Player::me->body->template_;
    EXPECT_TRUE(poses.count(*own.ActionIcon(1)) && poses.count(*own.ActionIcon(2)))
        << "the punch's poses were not shown: " << testing::PrintToString(poses);
    EXPECT_FALSE(whitened);
    EXPECT_TRUE(RunUntil([&] { return mob->hp == hp - ScriptedWorld::kHitDamage; })) << "the punch did not hit";
    PaintedFrame after;
    after.Keep("scripted_world_punch.png");
    EXPECT_LT(after.WhiteShare(), 0.2);
    EXPECT_TRUE(world.Game().Errors().empty());
}

}  // namespace
