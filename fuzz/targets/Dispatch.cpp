// The dispatcher with a world in place: the first input byte picks a command of the command
// table, the rest is the message's payload. The world is the one a player stands in: the own
// character with a bag, box and equipment, a tile map with a monster, an NPC and another player,
// the panel built and open on the bag, every data table filled. The handler's failures are caught
// by the dispatcher; after it the game screen and the panel must still update and paint.
#include <cstdlib>
#include <memory>
#include <vector>

#include "Controllers/Controller.h"
#include "Engine/Clock.h"
#include "Engine/RecordingRenderer.h"
#include "Engine/Render.h"
#include "Entites/Monster.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "Games/Main.h"
#include "GraphicCustoms/MyGraphics.h"
#include "IOs/Rms.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Models/Map.h"
#include "Networks/Message.h"
#include "Networks/ServerManager.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "TableFixtures.h"

namespace {

constexpr int kShirt = 0;   // item templates of the table fixtures
constexpr int kBean = 595;
constexpr int kMonsterTemplate = 1;

std::shared_ptr<Item> MakeItem(int templateId, int quantity, int slot) {
    auto item = std::make_shared<Item>();
    item->template_ = ItemManager::instance().GetItemTemplate(templateId);
    item->quantity = quantity;
    item->indexUI = slot;
    return item;
}

// The frame started once per process: screens, the server manager and its dispatcher, an
// unconnected session (requests stay queued), no server list reachable.
Main& TheMain() {
    static Main* main = [] {
        ::setenv("GAME_DATA_DIR", Rms::persistentDataPath.c_str(), 1);
        ::setenv("GAME_SERVER_LIST_URL", "http://127.0.0.1:9", 1);
        engine::Clock::Set(1'800'000'000'000);
        auto* m = new Main();
        for (int i = 0; i < 10; ++i) m->OnFixedTick();
        return m;
    }();
    return *main;
}

// A floor of solid tiles under open rows.
void SetFloorMap(int columns, int rows, int floorRow) {
    Map::row = rows;
    Map::column = columns;
    Map::width = Map::size * columns;
    Map::height = Map::size * rows;
    Map::maps.assign(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(columns) + 1, 0));
    for (int r = floorRow; r < rows; ++r)
        for (int c = 0; c < columns; ++c) Map::maps[static_cast<size_t>(r)][static_cast<size_t>(c)] = 1;
}

// The world every input starts from, rebuilt so that each input runs alone.
void FreshWorld() {
    engine::Clock::Set(1'800'000'000'000);
    Controller::isStopReadMessage = false;
    for (int table = 0; table <= 10; ++table) tablefixtures::Fill(table, 1);
    GameScreen::ResetStatics();
    Map::ResetForTests();
    SetFloorMap(40, 12, 10);
    ScreenManager& screens = *ScreenManager::instance;
    GameScreen& game = *screens.gameScreen;
    screens.currentScreen = &game;

    Player::me = std::make_shared<Player>();
    Player& me = *Player::me;
    me.id = 77;
    me.name = u"may01";
    me.x = 400;
    me.y = 10 * Map::size;
    me.h = 96;
    me.hp = me.maxHp = 500;
    me.itemsBag = {MakeItem(kShirt, 1, 0), MakeItem(kBean, 5, 1), nullptr, nullptr};
    me.itemsBox = {MakeItem(kBean, 9, 0), nullptr, MakeItem(kShirt, 1, 2)};
    me.itemsBody = std::vector<std::shared_ptr<Item>>(8);
    me.itemsBody[0] = MakeItem(kShirt, 1, 0);

    auto monster = std::make_shared<Monster>(kMonsterTemplate);
    monster->id = 5;
    monster->x = monster->xFirst = 600;
    monster->y = monster->yFirst = me.y;
    monster->hp = monster->maxHp = 100;
    auto npc = std::make_shared<Npc>();
    npc->id = 3;
    npc->x = 300;
    npc->y = me.y;
    auto other = std::make_shared<Player>();
    other->id = 88;
    other->name = u"khach";
    other->x = 500;
    other->y = me.y;
    game.monsters = {monster};
    game.npcs = {npc};
    game.players = {other};
    game.itemMaps.clear();
    game.effects.clear();
    game.flyTexts.clear();

    screens.panel = std::make_shared<Panel>(&screens);
    screens.panel->SetType(0);
    screens.panel->Show();
}

}  // namespace

FUZZ_TARGET(dispatch) {
    fuzz::Setup();
    if (size == 0) return 0;
    Main& main = TheMain();
    (void)main;
    fuzz::Check(ServerManager::instance && ServerManager::instance->controller, "the dispatcher is not up");
    FreshWorld();
    const auto routes = Controller::Routes();
    const Controller::Route& route = routes[data[0] % routes.size()];
    auto message = std::make_shared<Message>(static_cast<int8_t>(route.command), fuzz::Signed(data + 1, size - 1));
    ServerManager::instance->controller->OnMessage(message);

    // The world the handler left must still run and paint.
    static engine::RecordingRenderer recorder(1336, 768);
    recorder.ClearRecord();
    engine::Renderer* previous = engine::Renderer::Current();
    engine::Renderer::SetCurrent(&recorder);
    ScreenManager& screens = *ScreenManager::instance;
    MyGraphics g;
    if (screens.currentScreen) {
        screens.currentScreen->Update();
        screens.currentScreen->Paint(g);
    }
    if (screens.panel && screens.panel->isShow) {
        screens.panel->Update();
        screens.panel->Paint(g);
    }
    engine::Renderer::SetCurrent(previous);
    return 0;
}
