/*
 * Plays a small game world over scripted connections. Start opens the game server and an HTTP list
 * naming its port, and a thread then keeps a few connection scripts queued ahead of the clients.
 * Each script is a copy of the shared one plus handlers that hold one World, so connections share
 * no game state. A request's command picks a World method, which reads the payload through Fields,
 * changes the state and answers through Reply. Login has to come first, as it fills the monsters
 * and the bag; MapLoaded then lets Tick move the second player and revive monsters.
 */
#include "ScriptedWorld.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "WireBuilder.h"
#include "WorldLooks.h"
#include "WorldMessages.h"

namespace testserver {

namespace {
// Scripts kept queued ahead of the connections still to come.
constexpr int kQueuedAhead = 4;

// Requests.
constexpr int8_t kLogin = -124;
constexpr int8_t kFinishLoadMap = -115;
constexpr int8_t kChatMap = -112;
constexpr int8_t kChatGlobal = -111;
constexpr int8_t kOpenMenu = -93;
constexpr int8_t kConfirmMenu = -92;
constexpr int8_t kItemAction = -88;
constexpr int8_t kBuyItem = -78;
constexpr int8_t kUseSkill = -72;
// Requests the client sends with the wait box up, which this world has nothing for.
constexpr int8_t kWaitingRequests[] = {-75, -74, -44, -23};
// Messages.
constexpr int8_t kMapInfo = -121;
constexpr int8_t kInfoPlayer = -117;
constexpr int8_t kPlayerMove = -114;
constexpr int8_t kInfoMe = -109;
constexpr int8_t kMonsterHp = -106;
constexpr int8_t kMonsterRevive = -105;
constexpr int8_t kMonsterDie = -100;
constexpr int8_t kNpcChat = -91;
constexpr int8_t kInfoMeText = -87;
constexpr int8_t kShop = -82;
// The same number as kOpenMenu: a command can mean one thing as a request and another as a
// message, so the two lists are kept apart.
constexpr int8_t kNpcMenu = -93;

constexpr int kUseItem = 0;       // item action: use
constexpr int kFood = 595;        // the bag's food: a use restores hit points
constexpr int kFoodHp = 100;
constexpr int kBagSlots = 10;
// The second player walks the floor between these x, from where he comes in (OtherPlayerInfo
// brings him in at x 600).
constexpr int kWalkStart = 600, kWalkLeft = 520, kWalkRight = 1000, kWalkStep = 40, kWalkY = world::kTestFloorY;
constexpr int kMenuConfirmDialog = 9;  // the yes/no dialog's answers, not an NPC's menu

// Sent as a notice of type 0, so that a request this world has no content for still gets an
// answer.
const std::u16string kNothingHere = u"Ở thế giới thử chưa có việc này";

// A request's fields in order; a field missing or bytes left over fail the request.
class Fields {
public:
    explicit Fields(const Frame& request) : in_(request.payload) {}
    int b() { return in_.ReadSByte(); }
    int32_t i() { return in_.ReadInt(); }
    std::u16string u() { return in_.ReadUTF(); }
    // Called after the last read and before a handler changes any state, so a request of the wrong
    // length throws and leaves the world as it was.
    void End() const {
        if (in_.Available() != 0) throw std::runtime_error(std::to_string(in_.Available()) + " bytes left over");
    }

private:
    MyReader in_;
};

// Pairs what goes to the client with what stays here: the shop message carries only data, and name
// is used in Buy's notice.
struct ShopEntry {
    world::ShopItemData data;
    std::u16string name;
};

// The shop's pages, with the names the notices use.
const std::vector<std::vector<ShopEntry>>& ShopStock() {
    // The outer index is the page number that Buy receives. It also picks the title from
    // kShopPages, where at() throws if there are more pages here than titles, so a new page needs
    // an entry in both lists.
    static const std::vector<std::vector<ShopEntry>> stock = {
        {{{1, {0, 1, {{47, 3}}}, 0, 200}, u"Áo vải thô"}},
        {{{2, {kFood, 1, {}}, 0, 20}, u"Bánh bao"}},
    };
    return stock;
}

// One connection's world: the own character's bag, hit points and coins, the monsters, the
// second player. Touched only by that connection's thread.
class World {
public:
    using Reply = GameServerScript::Reply;

    explicit World(const ScriptedWorld::Pace& pace) : pace_(pace) {}

    // The fields are read to check the request's layout and their values are dropped, so any user
    // and password get in. The whole object is then replaced, so a second login on the same
    // connection starts afresh.
    void Login(const Frame& request, Reply& reply) {
        Fields in(request);
        in.u();  // version
        in.u();  // user
        in.u();  // password
        in.b();  // login version
        in.End();
        *this = World(pace_);
        // The reset left mobs_ and bag_ empty. The last value, -1, marks the monster as alive.
        for (const auto& m : map_.monsters) mobs_.push_back({m.id, m.levelStatus, m.maxHp, m.hp, -1});
        bag_ = ScriptedWorld::StartingBag();
        reply.Send(kInfoMe, world::OwnFullInfo(me_));
        reply.Send(kInfoMe, world::OwnBag(bag_));
        reply.Send(kMapInfo, world::MapInfo(map_));
    }

    // The map is up on the client: the second player arrives and greets.
    void MapLoaded(const Frame& request, Reply& reply) {
        Fields(request).End();
        // A map loaded again brings no second arrival and no extra greeting.
        if (entered_) return;
        entered_ = true;
        reply.Send(kInfoPlayer, world::OtherPlayerInfo(ScriptedWorld::kWalkerId, ScriptedWorld::kWalkerName, kWalkY, {},
                                                        looks::kHead, looks::kWalkerBody));
        Say(reply);
    }

    void Tick(Reply& reply) {
        // Ticks before the map is up are dropped, so no move is sent for a player the client has
        // not been told of, and ticks_ counts from his arrival.
        if (!entered_) return;
        ++ticks_;
        // The turn is decided before the step, so he stays within both ends. At 1000 the next step
        // would give 1040, so the direction flips and he goes to 960; at 520 he turns back to 560.
        if (walkerX_ + walkerStep_ > kWalkRight || walkerX_ + walkerStep_ < kWalkLeft) walkerStep_ = -walkerStep_;
        walkerX_ += walkerStep_;
        reply.Send(kPlayerMove, wire::Builder().i(ScriptedWorld::kWalkerId).s(walkerX_).s(kWalkY).Bytes());
        // ticksPerLine is a divisor and must not be 0. With the default pace, 16 ticks of 500 ms
        // give a line every 8 seconds.
        if (ticks_ % pace_.ticksPerLine == 0) Say(reply);
        for (Mob& mob : mobs_) {
            // The order of the two tests matters: a living monster (-1) is skipped before the
            // increment, so only the dead are counted. A death sets 0, and with reviveTicks at 20
            // the twentieth tick after it revives the monster.
            if (mob.deadFor < 0 || ++mob.deadFor < pace_.reviveTicks) continue;
            mob.deadFor = -1;
            mob.hp = mob.maxHp;
            reply.Send(kMonsterRevive, wire::Builder().i(mob.id).b(mob.levelStatus).l(mob.hp).Bytes());
        }
    }

    // A skill used on a monster hits it; the last hit kills it.
    void UseSkill(const Frame& request, Reply& reply) {
        Fields in(request);
        in.b();  // skill template
        // With the skill template alone there is no target to read, and reading on would run past
        // the payload's end.
        if (request.payload.size() == 1) return;
        const int kind = in.b();
        const int id = in.i();
        in.End();
        if (kind != 1) return;
        const auto mob = std::find_if(mobs_.begin(), mobs_.end(), [&](const Mob& m) { return m.id == id; });
        // A hit on a dead monster is ignored; otherwise it would restart the revive count and send
        // a second death.
        if (mob == mobs_.end() || mob->deadFor >= 0) return;
        // Hit points stop at 0: a monster with 100 goes to 40, then to 0 and not -20. The messages
        // still report the full kHitDamage.
        mob->hp = std::max<int64_t>(0, mob->hp - ScriptedWorld::kHitDamage);
        if (mob->hp > 0) {
            reply.Send(kMonsterHp, wire::Builder().i(id).l(ScriptedWorld::kHitDamage).l(mob->hp).boolean(false).Bytes());
        } else {
            mob->deadFor = 0;
            reply.Send(kMonsterDie, wire::Builder().i(id).l(ScriptedWorld::kHitDamage).boolean(false).Bytes());
        }
    }

    void OpenMenu(const Frame& request, Reply& reply) {
        Fields in(request);
        const int npc = in.b();
        in.End();
        if (npc != ScriptedWorld::kNpc) return Notice(reply, 0, kNothingHere);
        wire::Builder menu;
        menu.b(npc).u(ScriptedWorld::kMenuTitle);
        // The client answers with a row number, so the order of kMenuRows has to agree with
        // kShopRow and kTalkRow.
        menu.bList(ScriptedWorld::kMenuRows, [](wire::Builder& o, const std::u16string& row) { o.u(row); });
        reply.Send(kNpcMenu, menu.Bytes());
    }

    void ConfirmMenu(const Frame& request, Reply& reply) {
        Fields in(request);
        const int npc = in.b();
        const int row = in.b();
        in.End();
        // A dialog's answer arrives under the same command, with 9 where the NPC's id would be. It
        // is dropped without a notice.
        if (npc == kMenuConfirmDialog) return;
        if (npc != ScriptedWorld::kNpc) return Notice(reply, 0, kNothingHere);
        // A row with no branch, such as the closing row 2, gets no answer.
        if (row == ScriptedWorld::kShopRow) {
            std::vector<world::ShopPage> pages;
            for (size_t p = 0; p < ShopStock().size(); ++p) {
                pages.push_back({ScriptedWorld::kShopPages.at(p), {}});
                for (const auto& entry : ShopStock()[p]) pages.back().items.push_back(entry.data);
            }
            reply.Send(kShop, world::Shop(pages));
        } else if (row == ScriptedWorld::kTalkRow) {
            reply.Send(kNpcChat, wire::Builder().b(npc).u(u"Đồi Mây hôm nay lộng gió, cháu đi cẩn thận nhé!").Bytes());
        }
    }

    // A purchase: the price off the coins, the item in the first empty slot.
    void Buy(const Frame& request, Reply& reply) {
        Fields in(request);
        const int page = in.b();
        const int id = in.i();
        in.End();
        const ShopEntry* entry = nullptr;
        // The sign is tested before the cast, since -1 would turn into a huge index. The item must
        // be on the page named: id 2 asked for on page 0 is not found.
        if (page >= 0 && static_cast<size_t>(page) < ShopStock().size())
            for (const auto& e : ShopStock()[static_cast<size_t>(page)])
                if (e.data.id == id) entry = &e;
        if (!entry) return Notice(reply, 0, u"Vật phẩm không còn bán");
        if (me_.xu < entry->data.price) return Notice(reply, 0, u"Bạn không đủ xu");
        // A purchase takes a slot of its own, even when the bag already holds the same item. All
        // refusals come before the first change, so the coins and the bag change together or not
        // at all.
        const auto slot = std::find_if(bag_.begin(), bag_.end(), [](const world::Worn& w) { return w.templateId == -1; });
        if (slot == bag_.end()) return Notice(reply, 0, u"Túi đồ đã đầy");
        *slot = entry->data.item;
        me_.xu -= entry->data.price;
        reply.Send(kInfoMe, world::OwnBagSlot(static_cast<int>(slot - bag_.begin()), *slot));
        reply.Send(kInfoMe, wire::Builder().b(24).l(me_.xu).Bytes());
        Notice(reply, 1, u"Mua thành công " + entry->name);
    }

    // The food is eaten: one less in its slot, hit points back.
    void ItemAction(const Frame& request, Reply& reply) {
        Fields in(request);
        const int type = in.b();
        const int index = in.b();
        in.End();
        // The range tests must precede the lookup in bag_. Before a login the bag is empty, so any
        // index is refused.
        const bool food = type == kUseItem && index >= 0 && static_cast<size_t>(index) < bag_.size() &&
                          bag_[static_cast<size_t>(index)].templateId == kFood;
        if (!food) return Notice(reply, 0, kNothingHere);
        world::Worn& slot = bag_[static_cast<size_t>(index)];
        // Of the starting five, four uses send a new count and the fifth empties the slot. Setting
        // the template id to -1 is what lets Buy fill it again.
        if (--slot.quantity == 0) {
            slot = world::Worn{-1};
            reply.Send(kInfoMe, world::OwnBagSlot(index, slot));
        } else {
            reply.Send(kInfoMe, wire::Builder().b(11).b(2).b(index).i(slot.quantity).Bytes());
        }
        // Healing stops at the maximum, so 30 points below it a use restores 30. The food is spent
        // even at full hit points.
        me_.hp = std::min(me_.maxHp, me_.hp + kFoodHp);
        reply.Send(kInfoMe, wire::Builder().b(51).l(me_.hp).Bytes());
        Notice(reply, 1, u"Bạn vừa ăn một Bánh bao");
    }

    // The own chat lines come back as everyone hears them.
    void Echo(const Frame& request, Reply& reply) {
        Fields in(request);
        const std::u16string text = in.u();
        in.End();
        reply.Send(request.command, wire::Builder().i(me_.id).u(text).Bytes());
    }

    // The payload is not read, so these requests are accepted whatever they carry.
    void NothingHere(Reply& reply) const { Notice(reply, 0, kNothingHere); }

private:
    struct Mob {
        int id, levelStatus;
        int64_t maxHp, hp;
        int deadFor;  // ticks since it died; -1 while alive
    };

    static void Notice(Reply& reply, int type, const std::u16string& text) {
        reply.Send(kInfoMeText, wire::Builder().b(type).u(text).Bytes());
    }

    // The second player's next line, on the world chat and over his head.
    void Say(Reply& reply) {
        // The counter only grows and the remainder wraps it: with three lines, the fourth call
        // says the first line again.
        const std::u16string& line = ScriptedWorld::kWalkerLines[nextLine_++ % ScriptedWorld::kWalkerLines.size()];
        reply.Send(kChatGlobal,
                   wire::Builder().i(ScriptedWorld::kWalkerId).u(ScriptedWorld::kWalkerName).s(-1).u(line).Bytes());
        reply.Send(kChatMap, wire::Builder().i(ScriptedWorld::kWalkerId).u(line).Bytes());
    }

    // Login assigns a new World over this one, so the initial values given here are also the ones
    // a new login returns to.
    ScriptedWorld::Pace pace_;
    world::CharacterData me_ = looks::Character();
    world::MapData map_ = world::TestMap();
    std::vector<Mob> mobs_;
    std::vector<world::Worn> bag_;
    bool entered_ = false;
    int ticks_ = 0;
    int walkerX_ = kWalkStart;
    // The sign is the walking direction; Tick flips it at either end.
    int walkerStep_ = kWalkStep;
    size_t nextLine_ = 0;
};
}  // namespace

const std::u16string ScriptedWorld::kWalkerName = u"Gió Nam";
const std::u16string ScriptedWorld::kMenuTitle = u"Ông Ba Làng: Cháu cần gì nào?";
const std::vector<std::u16string> ScriptedWorld::kMenuRows = {u"Cửa hàng", u"Nói chuyện", u"Đóng"};
const std::vector<std::u16string> ScriptedWorld::kShopPages = {u"Trang bị", u"Thức ăn"};
const std::vector<std::u16string> ScriptedWorld::kWalkerLines = {
    u"Chào bạn mới đến Đồi Mây!", u"Ai đi săn khủng long với mình không?", u"Bánh bao ở chỗ ông Ba ngon lắm."};

std::vector<world::Worn> ScriptedWorld::StartingBag() {
    // The bag keeps its ten slots, and a slot's index is its position. With two filled below, the
    // first purchase lands in slot 2 and eight fit before the bag is full.
    std::vector<world::Worn> bag(kBagSlots, world::Worn{-1});
    bag[0] = world::Worn{kFood, 5};
    bag[1] = world::Worn{0, 1, {{47, 3}}};
    return bag;
}

std::vector<uint8_t> ServerListOf(int port, const std::u16string& name) {
    MyWriter w;
    w.writeByte(1);
    w.WriteUTF(name);
    w.WriteUTF(u"127.0.0.1");
    w.WriteShort(port);
    auto data = w.GetData();
    return {data.begin(), data.end()};
}

ScriptedWorld::ScriptedWorld() : ScriptedWorld(Pace{}) {}

ScriptedWorld::ScriptedWorld(Pace pace) : pace_(pace) {
    looks::AmendTables(script);
    looks::AnswerIcons(script);
}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined here
// even if the owner never called Stop.
ScriptedWorld::~ScriptedWorld() { Stop(); }

Script ScriptedWorld::ConnectionScript() const {
    // A copy, so one connection's handlers never pile up on the shared script. The top-up thread
    // makes this copy too, which is why script must not be changed after Start.
    GameServerScript connection = script;
    const auto world = std::make_shared<World>(pace_);
    const auto on = [&](int8_t command, void (World::*handle)(const Frame&, GameServerScript::Reply&)) {
        // The inner lambda outlives this function, so it captures by value; its shared pointer
        // keeps the World alive as long as the handlers exist.
        connection.On(command, [world, handle](const Frame& f, GameServerScript::Reply& r) { ((*world).*handle)(f, r); });
    };
    on(kLogin, &World::Login);
    on(kFinishLoadMap, &World::MapLoaded);
    on(kUseSkill, &World::UseSkill);
    on(kOpenMenu, &World::OpenMenu);
    on(kConfirmMenu, &World::ConfirmMenu);
    on(kBuyItem, &World::Buy);
    on(kItemAction, &World::ItemAction);
    on(kChatGlobal, &World::Echo);
    on(kChatMap, &World::Echo);
    for (int8_t command : kWaitingRequests)
        connection.On(command, [world](const Frame&, GameServerScript::Reply& r) { world->NothingHere(r); });
    connection.Every(pace_.tickMillis, [world](GameServerScript::Reply& r) { world->Tick(r); });
    return connection.Build();
}

void ScriptedWorld::Start() {
    // The game server comes first, because the list has to name its port.
    game_ = std::make_unique<ScriptedServer>();
    http_ = std::make_unique<HttpResponder>(200, ServerListOf(game_->port()));
    for (int i = 0; i < kQueuedAhead; ++i) game_->Push(ConnectionScript());
    // Cleared before the thread starts; after an earlier Stop the loop would otherwise end at
    // once.
    stopping_ = false;
    topUp_ = std::thread([this] {
        int pushed = kQueuedAhead;
        while (!stopping_.load()) {
            // Keeps four scripts beyond the connections accepted: once 3 are accepted, pushed
            // rises to 7.
            while (pushed < game_->Accepted() + kQueuedAhead) {
                game_->Push(ConnectionScript());
                ++pushed;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

void ScriptedWorld::Stop() {
    stopping_ = true;
    // The thread uses game_, so it must have ended before the server is destroyed. A second Stop
    // finds nothing left to join or close.
    if (topUp_.joinable()) topUp_.join();
    http_.reset();
    game_.reset();
}

}  // namespace testserver
