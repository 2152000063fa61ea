// The bag, end to end: the real client headless against the scripted game server, with the
// project's own resource pack. After the login the server fills the bag; the player opens it from
// the HUD, taps an item and uses it through its pop-up, all by pointer events as the engine
// delivers them; the server hears the use and answers with the bag's new count, which the bag tab
// then shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "Commands/ItemPanel.h"
#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Engine/Platform.h"
#include "Engine/RecordingRenderer.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/TextCache.h"
#include "Items/Item.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "WireBuilder.h"
#include "WorldMessages.h"

namespace {

constexpr int8_t kInfoMe = -109;
constexpr int8_t kFinishLoadMap = -115;
constexpr int8_t kItemAction = -88;
// The own character's update sub-commands: the whole bag, one slot's count.
constexpr int8_t kBagList = 11;
constexpr int8_t kBagQuantity = 17;
// Template 595 of the shared item table: a bun, usable by the character himself.
constexpr int kBun = 595;

class BagRoadTest : public ClientFixture {
protected:
    GameScreen* Game() const { return ScreenManager::instance ? ScreenManager::instance->gameScreen.get() : nullptr; }
    Panel& ThePanel() const { return *ScreenManager::instance->panel; }
    bool InGame() const {
        return Game() && ScreenManager::instance->currentScreen == Game() && !Player::isLoadingMap;
    }
    // A press and a release of the primary button at a screen point, as the engine reports them
    // (bottom-up), each in a frame of its own and spaced on the test's clock past the canvas's
    // debounce.
    void Tap(int x, int y) {
        for (bool down : {true, false}) {
            engine::Clock::Advance(60);
            engine::Input::Current() = {};
            engine::Input::Current().pointerX = static_cast<float>(x);
            engine::Input::Current().pointerY = static_cast<float>(engine::Platform::ScreenHeight() - y);
            (down ? engine::Input::Current().pointerDown : engine::Input::Current().pointerUp) = true;
            main->OnGuiEvent({engine::GuiEventType::Other, 0});
            engine::Input::Current() = {};
        }
    }
    void TapMiddle(const Command& c, int dy = 0) { Tap(c.x + c.w / 2, c.y + c.h / 2 + dy); }
    std::vector<testserver::Frame> Received(int8_t command) const {
        std::vector<testserver::Frame> out;
        for (const auto& f : game.Received())
            if (f.command == command) out.push_back(f);
        return out;
    }
    // The texts one paint of the whole canvas draws inside a cell, as a set (an outlined text is
    // drawn twice).
    static std::set<std::string> TextsIn(const Command& cell) {
        engine::RecordingRenderer recorder(ScreenManager::instance->w, ScreenManager::instance->h);
        engine::Renderer* current = engine::Renderer::Current();
        engine::Renderer::SetCurrent(&recorder);
        TextCache::SetEnabled(false);
        MyGraphics g;
        GameCanvas::Paint(g);
        TextCache::SetEnabled(true);
        engine::Renderer::SetCurrent(current);
        std::set<std::string> out;
        for (const auto& d : recorder.Draws())
            if (d.kind == engine::DrawKind::Text && d.dst.x >= cell.x - 20 && d.dst.x <= cell.x + cell.w &&
                d.dst.y >= cell.y && d.dst.y <= cell.y + cell.h)
                out.insert(d.text);
        return out;
    }
};

TEST_F(BagRoadTest, TheBagOpensFromTheHudAnItemIsUsedAndTheServersCountShows) {
    server.EnterWorldOnLogin(world::TestCharacter(), world::TestMap());
    // Once the map is loaded the bag comes: three buns in slot 0, slot 1 empty.
    server.On(kFinishLoadMap, [](const testserver::Frame&, testserver::GameServerScript::Reply& reply) {
        reply.Send(kInfoMe, wire::Builder().b(kBagList).b(0).b(2).s(kBun).i(3).b(0).s(-1).Bytes());
    });
    // A use of slot 0 costs one bun.
    server.On(kItemAction, [](const testserver::Frame& request, testserver::GameServerScript::Reply& reply) {
        if (request.payload == std::vector<int8_t>{0, 0})
            reply.Send(kInfoMe, wire::Builder().b(kBagQuantity).b(0).i(2).Bytes());
    });
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return AtLogin(); }));
    Service::Login(u"mây", u"mật khẩu");
    ASSERT_TRUE(RunUntil([&] { return InGame() && Player::me && Player::me->itemsBag.size() == 2; }));
    ASSERT_TRUE(Player::me->itemsBag[0]);
    EXPECT_EQ(Player::me->itemsBag[0]->quantity, 3);

    // The bag button of the HUD opens the panel on the bag.
    TapMiddle(*Game()->cmdBag);
    Panel& panel = ThePanel();
    ASSERT_TRUE(RunUntil([&] { return panel.isShow; }));
    EXPECT_EQ(panel.type, TabPanel::tabInventory->type);
    ASSERT_EQ(panel.items.size(), 2u);
    RunUntil([] { return false; }, 200);
    const ItemPanel& cell = *panel.items[0];
    EXPECT_EQ(TextsIn(cell), std::set<std::string>{"3"});

    // The bun's cell opens its pop-up, whose "Sử dụng" uses it.
    TapMiddle(cell, -panel.cmy);
    ASSERT_TRUE(RunUntil([&] { return panel.tabInfo->isShow; }));
    std::shared_ptr<Command> use;
    for (const auto& c : panel.tabInfo->commands)
        if (c && c->caption == u"Sử dụng") use = c;
    ASSERT_TRUE(use) << "the pop-up of a usable item offers its use";
    TapMiddle(*use);
    ASSERT_TRUE(RunUntil([&] { return !Received(kItemAction).empty(); }));
    const auto uses = Received(kItemAction);
    ASSERT_EQ(uses.size(), 1u);
    // Use (type 0) of slot 0.
    EXPECT_EQ(uses[0].payload, (std::vector<int8_t>{0, 0}));

    // The server's count reaches the bag, and the bag tab shows it.
    ASSERT_TRUE(RunUntil([&] { return Player::me->itemsBag[0] && Player::me->itemsBag[0]->quantity == 2; }));
    RunUntil([] { return false; }, 100);
    EXPECT_TRUE(panel.isShow);
    EXPECT_EQ(panel.type, TabPanel::tabInventory->type);
    EXPECT_EQ(TextsIn(cell), std::set<std::string>{"2"});
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
