// The built client in a real X server, driven by real key and pointer events: Xvfb started by
// the test on a display it picks, the input tool (xdotool) typing and clicking into the window,
// the scripted world as the server: the server list, the login, the map, the own character
// walking and jumping under the arrow keys, a monster hunted down, the bag opened from the HUD
// and its food eaten, a world chat line typed and sent, the panel closed, the logout. The world checks every request's bytes; each step's frame is
// kept as a PNG under the build's frames folder (the client writes it on SIGUSR1).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Commands/CmdAuto.h"
#include "Commands/CmdChangeFocus.h"
#include "Commands/Command.h"
#include "Commands/ItemPanel.h"
#include "Controllers/Controller.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Entites/Player.h"
#include "FrameFixture.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/MyFont.h"
#include "InputCustoms/TextField.h"
#include "IOs/MyReader.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Models/TabInfo.h"
#include "Networks/Message.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "ScriptedWorld.h"
#include "TableFixtures.h"
#include "TestEnv.h"
#include "WorldMessages.h"
#include "XSession.h"
#include "Eventually.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1336, kHeight = 768;
// The monster the hunt goes for (the nearest ordinary one) and the world's hits it takes.
const int kHunted = world::TestMap().monsters[0].id;
const int kHitsToKill = static_cast<int>((world::TestMap().monsters[0].hp + testserver::ScriptedWorld::kHitDamage - 1) /
                                         testserver::ScriptedWorld::kHitDamage);
// Typed with plain keys only: no letter the Vietnamese typing turns into a mark.
constexpr const char* kChatLine = "chao moi nguoi";

void Settle(int millis) { std::this_thread::sleep_for(std::chrono::milliseconds(millis)); }

struct Point {
    int x = -1, y = -1;
};
Point CentreOf(const Command& c) { return {c.x + c.w / 2, c.y + c.h / 2}; }

// Where the client's buttons and cells stand in its window, from the client's own layout code:
// the screens and the panel built in this process at the window's size with the same resource
// pack, the panel opened on the bag the world gives (its food shown in the item pop-up) and on
// the world chat, the exit question asked, as the player will have them. The pointer then goes
// where a player aims.
struct Layout {
    Point autoButton, bagButton, messButton, logoutButton;
    Point food;       // the bag's first slot
    Point useButton;  // "Sử dụng" in the food's pop-up
    Point bagClose;
    Point chatField, chatSend, chatClose;  // the world chat tab's input, its send button, the panel's close
    Point exitYes;                         // "Có" of the exit question

    static Layout Probe() {
        Layout out;
        GameCanvas::Initialize();
        GameCanvas::w = kWidth;
        GameCanvas::h = kHeight;
        ScreenManager::Instance().Init();
        MyFont::Init();
        world::FillTemplates();
        tablefixtures::Fill(1, 1);  // the item options the bag's shirt carries
        GameScreen& game = *ScreenManager::instance->gameScreen;
        out.autoButton = CentreOf(*game.cmdAuto);
        out.bagButton = CentreOf(*game.cmdBag);
        out.messButton = CentreOf(*game.cmdMess);
        out.logoutButton = CentreOf(*game.cmdLogout);

        // The own character and bag as the world sends them at the login.
        Controller controller(&ScreenManager::Instance());
        Player::me = std::make_shared<Player>();
        controller.OnMessage(std::make_shared<Message>(-109, world::OwnFullInfo(world::TestCharacter())));
        controller.OnMessage(std::make_shared<Message>(-109, world::OwnBag(testserver::ScriptedWorld::StartingBag())));
        const std::shared_ptr<Item> food = Player::me->itemsBag.empty() ? nullptr : Player::me->itemsBag[0];
        Panel& panel = *ScreenManager::instance->panel;
        panel.SetType(TabPanel::tabInventory->type);
        panel.Show();
        out.bagClose = CentreOf(*panel.cmdClose);
        // The first slot's cell, holding the food as its paint gives it.
        if (food && !panel.items.empty() && panel.items[0]) {
            panel.items[0]->item = food;
            out.food = CentreOf(*panel.items[0]);
            panel.items[0]->PerformAction();
        }
        if (panel.tabInfo && panel.tabInfo->isShow)
            for (const auto& c : panel.tabInfo->commands)
                if (c->caption == u"Sử dụng") out.useButton = CentreOf(*c);
        panel.Close();

        panel.SetType(TabPanel::tabChatGlobal->type);
        panel.Show();
        out.chatField = {panel.textChat->x + panel.textChat->w / 2, panel.textChat->y + panel.textChat->h / 2};
        out.chatSend = CentreOf(*panel.cmdChat);
        out.chatClose = CentreOf(*panel.cmdClose);
        panel.Close();

        game.Perform(GameScreen::ACTION_LOGOUT, -1);
        const auto& dialog = DisplayManager::instance().dialog;
        if (dialog && dialog->isShow && dialog->cmdLeft) out.exitYes = CentreOf(*dialog->cmdLeft);
        return out;
    }
    bool Complete() const {
        for (const Point& p : {autoButton, bagButton, messButton, logoutButton, food, useButton, bagClose, chatField,
                               chatSend, chatClose, exitYes})
            if (p.x < 0 || p.y < 0) return false;
        return true;
    }
};

class RealWindowTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        layout = Layout::Probe();
        ASSERT_TRUE(layout.Complete()) << "the client's layout lacks a button the road presses";
        display = std::make_unique<xsession::XServer>(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << "no X server could start, so the real window cannot be tested: "
                                        << display->Error();
        frames = fs::path(GAME_FRAME_DIR) / "real-window";
        fs::remove_all(frames);
        fs::create_directories(frames);
        world.Start();
        auto env = xsession::CleanEnvironment();
        env["DISPLAY"] = display->Display();
        env["SDL_AUDIODRIVER"] = "dummy";
        env["GAME_DATA_DIR"] = data.path();
        env["GAME_SERVER_LIST_URL"] = world.ListUrl();
        env["GAME_SNAPSHOT_DIR"] = frames.string();
        env["GAME_BROWSER"] = "true";
        // The display's own libraries (X, D-Bus) keep allocations until exit; the headless tests
        // check the client's own for leaks.
        env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1";
        client = std::make_unique<xsession::Child>(std::vector<std::string>{GAME_CLIENT_PATH}, env);
    }

    void TearDown() override {
        if (client && client->Running()) {
            client->Signal(SIGTERM);
            client->Wait(20000);
        }
        client.reset();
        world.Stop();
        display.reset();
        FrameFixture::TearDown();
    }

    // Runs the input tool against the test's display.
    std::string Xdo(std::vector<std::string> args, int timeoutMs = 10000) {
        args.insert(args.begin(), "xdotool");
        bool ok = false;
        const std::string out = xsession::Run(args, {{"DISPLAY", display->Display()}}, ok, timeoutMs);
        EXPECT_TRUE(ok) << "xdotool " << args[1] << " failed";
        return out;
    }

    // The client's frame as it stands, kept as <n>-<step>.png.
    void Snap(const std::string& step) {
        ++snaps;
        const fs::path written = frames / ("frame-" + std::to_string(snaps) + ".png");
        client->Signal(SIGUSR1);
        ASSERT_TRUE(Eventually([&] { return fs::exists(written); }, 10000)) << "no frame for " << step;
        const std::string name = (snaps < 10 ? "0" : "") + std::to_string(snaps) + "-" + step + ".png";
        fs::rename(written, frames / name);
        EXPECT_GT(fs::file_size(frames / name), 1000u) << name;
    }

    // A press and release of the left button at a point of the window.
    void Click(const std::string& window, int x, int y) {
        Xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
        Xdo({"mousedown", "1"});
        Settle(100);
        Xdo({"mouseup", "1"});
    }

    void Click(const std::string& window, Point p) { Click(window, p.x, p.y); }
    // A click, the time the client takes to answer it, then its frame kept as that step.
    void ClickAndSnap(const std::string& window, Point p, const std::string& step, int settleMs = 800) {
        Click(window, p);
        Settle(settleMs);
        Snap(step);
    }

    std::vector<testserver::Frame> Requests() const { return world.Game().Received(); }
    struct Move {
        int x, y;
    };
    // The own character's hits on the monster of that id.
    int HitsOn(int id) const {
        int n = 0;
        for (const auto& f : Requests()) {
            if (f.command != -72 || f.payload.size() != 6) continue;
            MyReader in(f.payload);
            in.ReadSByte();
            n += in.ReadSByte() == 1 && in.ReadInt() == id;
        }
        return n;
    }
    // The own character's position reports, in order.
    std::vector<Move> Moves() const {
        std::vector<Move> out;
        for (const auto& f : Requests()) {
            if (f.command != -114 || f.payload.size() != 4) continue;
            MyReader in(f.payload);
            const int x = in.ReadShort();
            out.push_back({x, in.ReadShort()});
        }
        return out;
    }
    size_t CountOf(int command) const {
        size_t n = 0;
        for (const auto& f : Requests()) n += f.command == command;
        return n;
    }

    std::unique_ptr<xsession::XServer> display;
    testserver::ScriptedWorld world;
    testenv::TempDir data;
    fs::path frames;
    std::unique_ptr<xsession::Child> client;
    int snaps = 0;
    Layout layout;
};

TEST_F(RealWindowTest, APlayerLogsInAndPlaysInTheWorldWithRealKeys) {
    // A fresh data folder: the list is fetched first. By then the window and its renderer are
    // made: the video driver may drop the first window it shows and open another while the
    // renderer starts, so the window taken is the shown one of the process that takes the focus.
    ASSERT_TRUE(Eventually([&] { return !world.ListRequests().empty(); }, 30000)) << "the list was never asked for";
    std::string window;
    ASSERT_TRUE(Eventually(
        [&] {
            bool found = false;
            const std::string ids = xsession::Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(client->pid())},
                                                  {{"DISPLAY", display->Display()}}, found);
            if (!found || ids.empty()) return false;
            window = ids.substr(0, ids.find('\n'));
            bool focused = false;
            xsession::Run({"xdotool", "windowfocus", window}, {{"DISPLAY", display->Display()}}, focused);
            return focused;
        },
        30000))
        << "the client's window never appeared";

    // The list shown, one server in the middle of the window.
    EXPECT_EQ(world.ListRequests(), std::vector<std::string>{"/api/admin/get-server"});
    Settle(1500);
    Snap("server-list");
    Click(window, kWidth / 2, kHeight / 2);

    // The server picked: key, version list and every table, then the login screen.
    ASSERT_TRUE(Eventually([&] { return CountOf(-125) >= 12; }, 30000)) << "the tables were not all asked for";
    Settle(1500);
    Snap("login");
    Xdo({"key", "Tab"});
    Xdo({"type", "--delay", "60", "may01"});
    Xdo({"key", "Tab"});
    Xdo({"type", "--delay", "60", "matkhau9"});
    Settle(500);
    Snap("login-typed");
    Xdo({"key", "Return"});
    ASSERT_TRUE(Eventually([&] { return CountOf(-124) == 1; }, 20000)) << "no login arrived";

    // The map: the game screen reports it loaded; the second player comes in and greets.
    ASSERT_TRUE(Eventually([&] { return CountOf(-115) == 1; }, 20000)) << "the map never finished loading";
    Settle(2500);
    Snap("map");

    // Right held: the own character walks right on the floor, and says where it went.
    Xdo({"keydown", "Right"});
    Settle(1200);
    Xdo({"keyup", "Right"});
    ASSERT_TRUE(Eventually([&] { return !Moves().empty() && Moves().back().x > world::TestMap().x + 50; }, 10000))
        << "no walk to the right was reported";
    Settle(800);
    Snap("walked-right");
    const Move afterRight = Moves().back();
    EXPECT_EQ(afterRight.y, world::kTestFloorY);

    // Left held a shorter while: back part of the way.
    Xdo({"keydown", "Left"});
    Settle(500);
    Xdo({"keyup", "Left"});
    ASSERT_TRUE(Eventually([&] { return Moves().back().x < afterRight.x; }, 10000)) << "no walk to the left was reported";
    Settle(800);
    Snap("walked-left");

    // Up: a jump off the floor, reported on the way up, and back down on it.
    const size_t beforeJump = Moves().size();
    Xdo({"keydown", "Up"});
    Settle(150);
    Xdo({"keyup", "Up"});
    Settle(250);
    Snap("jumping");
    ASSERT_TRUE(Eventually(
        [&] {
            const auto moves = Moves();
            bool rose = false;
            for (size_t i = beforeJump; i < moves.size(); ++i) rose = rose || moves[i].y < world::kTestFloorY - 20;
            return rose && moves.back().y == world::kTestFloorY;
        },
        10000))
        << "no jump and landing were reported";
    Settle(500);
    Snap("landed");

    // A monster fought: the HUD's auto button starts the hunt, which walks to the nearest
    // monster and hits it until the world says it died; the button again stops the hunt.
    Click(window, layout.autoButton);
    ASSERT_TRUE(Eventually([&] { return HitsOn(kHunted) >= kHitsToKill; }, 30000))
        << "the hunt never brought the monster down";
    // The frame once the last hit's numbers have risen over the fallen monster.
    Settle(1000);
    Snap("monster-fought");
    Click(window, layout.autoButton);
    Settle(500);

    // The bag opened from the HUD's bag button, the food chosen and eaten: the world takes one
    // off the stack and gives the hit points back.
    ClickAndSnap(window, layout.bagButton, "bag", 1000);
    ClickAndSnap(window, layout.food, "food-chosen");
    Click(window, layout.useButton);
    ASSERT_TRUE(Eventually([&] { return CountOf(-88) == 1; }, 10000)) << "the food was not used";
    Settle(800);
    Snap("food-eaten");
    Click(window, layout.bagClose);
    Settle(800);

    // A world chat line: the HUD's message button opens the world chat, the line is typed in its
    // field and sent with its button; the world echoes it back into the list.
    ClickAndSnap(window, layout.messButton, "world-chat", 1000);
    Click(window, layout.chatField);
    Xdo({"type", "--delay", "60", kChatLine});
    Settle(500);
    Snap("chat-typed");
    Click(window, layout.chatSend);
    ASSERT_TRUE(Eventually([&] { return CountOf(-111) == 1; }, 10000)) << "the chat line was not sent";
    Settle(1000);
    Snap("chat-sent");

    // The panel closed by its own button: the map again.
    ClickAndSnap(window, layout.chatClose, "panel-closed");

    // Logout: the HUD's button asks, "Có" leaves; the connection ends and the login screen shows.
    ClickAndSnap(window, layout.logoutButton, "exit-question");
    Click(window, layout.exitYes);
    ASSERT_TRUE(world.Game().WaitForClosed(1, 10000)) << "the logout did not end the connection";
    Settle(1500);
    Snap("logged-out");
    EXPECT_TRUE(client->Running());

    // Every request, byte for byte.
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].command, -128);
    std::vector<int> tables;
    for (size_t i = 1; i < requests.size(); ++i) {
        const auto& r = requests[i];
        SCOPED_TRACE("request " + std::to_string(i) + ", command " + std::to_string(r.command));
        MyReader fields(r.payload);
        switch (r.command) {
            case -125:
                ASSERT_EQ(r.payload.size(), 1u);
                tables.push_back(r.payload[0]);
                break;
            case -124:
                EXPECT_EQ(fields.ReadUTF(), u"0.7.8");
                EXPECT_EQ(fields.ReadUTF(), u"may01");
                EXPECT_EQ(fields.ReadUTF(), u"matkhau9");
                EXPECT_EQ(fields.ReadSByte(), 1);
                EXPECT_EQ(fields.Available(), 0);
                break;
            case -115:  // the map loaded: no fields
                EXPECT_TRUE(r.payload.empty());
                break;
            case -114: {  // a position: inside the map, above its floor's top
                ASSERT_EQ(r.payload.size(), 4u);
                const int x = fields.ReadShort();
                const int y = fields.ReadShort();
                EXPECT_GT(x, 0);
                EXPECT_LT(x, world::TestMap().columns * 72);
                EXPECT_GT(y, 0);
                EXPECT_LE(y, world::kTestFloorY);
                break;
            }
            case -88:  // the bag's first slot used
                EXPECT_EQ(r.payload, (std::vector<int8_t>{0, 0}));
                break;
            case -72: {  // the attack skill on a monster of the map
                ASSERT_EQ(r.payload.size(), 6u);
                EXPECT_EQ(fields.ReadSByte(), world::SkillData().templateId);
                EXPECT_EQ(fields.ReadSByte(), 1);
                const int id = fields.ReadInt();
                EXPECT_TRUE(id == 71 || id == 72) << id;
                break;
            }
            case -108: {  // a projectile's hit: a monster, or nothing
                const int kind = fields.ReadSByte();
                if (kind != -1) {
                    EXPECT_EQ(kind, 1);
                    const int id = fields.ReadInt();
                    EXPECT_TRUE(id == 71 || id == 72) << id;
                }
                EXPECT_EQ(fields.Available(), 0);
                break;
            }
            case -111:  // the world chat line as typed
                EXPECT_EQ(fields.ReadUTF(), Utf8::Decode(kChatLine));
                EXPECT_EQ(fields.Available(), 0);
                break;
            case -22:
                // A picture the screen needs from the server: its 16-bit id alone, never a negative one.
                ASSERT_EQ(r.payload.size(), 2u);
                EXPECT_GE(fields.ReadShort(), 0);
                break;
            default:
                ADD_FAILURE() << "a request the road does not make";
        }
    }
    EXPECT_EQ(tables, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(CountOf(-124), 1u);
    EXPECT_TRUE(world.Game().Errors().empty());

    // Quitting ends the client cleanly (the sanitizers report at exit).
    client->Signal(SIGTERM);
    EXPECT_EQ(client->Wait(30000), 0);
}

}  // namespace
