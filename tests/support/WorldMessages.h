#pragma once
// The world the scripted server sends after a login, built with the wire builder: the own
// character's full information (INFO_ME sub-command 0) and the map information (MAP_INFO) of a
// small tile map with a waypoint, an NPC, two monsters and an item on the ground; besides, the
// own bag, another player of the map and a shop's pages. Each message is described by a plain
// struct that tests change field by field; the templates its ids name are those of the shared
// table fixtures (NPC 5, monsters 1 and 300, items 0 and 595, timed effect 1).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wire {
class Builder;
}

namespace world {

struct WaypointData {
    int x, y, type;
    std::u16string name;
};
struct NpcData {
    int templateId, x, y;
};
struct MonsterData {
    int kind, templateId, id, level, levelStatus, xFirst, yFirst;
    int64_t maxHp, hp;
    int status;
};
struct ItemData {
    int id, templateId, x, y;
};

struct MapData {
    int mapId = 21;
    // The template's fields go with the message (a map the client does not hold yet).
    bool withTemplate = true;
    int bgrId = 0;
    std::u16string name = u"Đồi Mây";
    int rows = 0, columns = 0;
    std::u16string tiles;
    std::array<int, 3> layers{0, 1, 2};
    std::array<int, 12> colours{};
    int area = 3;
    int x = 0, y = 0;
    std::vector<WaypointData> waypoints;
    std::vector<NpcData> npcs;
    std::vector<MonsterData> monsters;
    std::vector<ItemData> items;
    std::optional<bool> showDragon = false;
};

// The test map, 30 × 8 tiles of 72 pixels:
//   rows 0 to 5 open, rows 6 and 7 solid (the floor's top at y = 432);
//   the own character on the floor at x 400; an exit at the right edge; NPC 5 at x 700;
//   monsters of templates 1 and 300 at x 1200 and 1500; an item of template 0 at x 900.
MapData TestMap();
constexpr int kTestFloorY = 432;

struct SkillData {
    int templateId = 2;
    std::vector<std::u16string> names{u"Đấm", u"Đấm mạnh"};
    int type = 0;
    bool isProactive = true;
    std::vector<int> icons{700};
    std::vector<std::vector<int>> dx{{40, 50}}, dy{{30, 30}};
    int levelRequire = 1, maxLevel = 7, maxUpgrade = 1;
    std::vector<int> pointUpgrade{10};
    std::vector<std::vector<int>> coolDown{{500, 450}};
    int typeMana = 0;
    std::vector<std::vector<int>> manaUse{{5, 6}};
    int level = 1, upgrade = 0, point = 0, coolDownReduction = 0;
    int64_t timeCanUse = 0;
    // Cumulative weights as decimal texts, with the skill paint ids.
    std::vector<std::pair<std::u16string, int>> paints{{u"100", 36}};
};

struct CharacterData {
    int id = 1001;
    std::u16string name = u"mây trắng";
    int gender = 0;
    int64_t power = 1500, potential = 40;
    int level = 1, pointSkill = 2;
    int head = -1, body = -1, mount = -1, bag = -1, medal = -1;
    int baseDamage = 12, baseHp = 100, baseMp = 100, baseConstitution = 5;
    std::array<int64_t, 4> potentialUps{30, 40, 50, 60};
    int64_t maxHp = 500, maxMp = 300, hp = 450, mp = 200;
    int speed = 8, pointPk = 0, pointActivity = 3, countBarrack = 0;
    std::array<std::u16string, 6> texts{u"1%", u"2%", u"3%", u"4%", u"5%", u"6%"};
    int64_t maxDamage = 24, xu = 9500;
    int diamond = 7, spaceship = 0;
    std::vector<SkillData> skills{SkillData{}};
    std::vector<int> keySkills{2, -1};
    int selectedSkill = 2;
    // Timed effects: template id and duration (none by default: the fixtures' kinds stun or blind).
    std::vector<std::pair<int, int64_t>> effects;
};

CharacterData TestCharacter();

// MAP_INFO's payload.
std::vector<int8_t> MapInfo(const MapData& map);
// INFO_ME's payload: sub-command 0 and the full information.
std::vector<int8_t> OwnFullInfo(const CharacterData& me);
// INFO_PLAYER's payload: another player entering the map at (600, y) with the clan "Mây Xanh"
// and the timed effects of these template ids (-1 for an empty entry), with these head and body
// frames (-1 for none).
std::vector<int8_t> OtherPlayerInfo(int id, const std::u16string& name, int y, const std::vector<int>& effects = {},
                                    int head = -1, int body = -1);

// One slot of a worn-item list: a template id of -1 for an empty slot.
struct Worn {
    int templateId;
    int quantity = 1;
    std::vector<std::pair<int, int>> options = {};
};
// A worn-item list as the character messages send it: one entry per slot.
void WornList(wire::Builder& out, const std::vector<Worn>& slots);
// INFO_ME sub-command 11 op 0: the whole bag, one slot per entry.
std::vector<int8_t> OwnBag(const std::vector<Worn>& slots);
// INFO_ME sub-command 11 op 1: one bag slot replaced.
std::vector<int8_t> OwnBagSlot(int slot, const Worn& item);

// A shop page's item: its id in the shop, the item and its price.
struct ShopItemData {
    int id = 0;
    Worn item{0};
    int typePrice = 0, price = 0;
};
struct ShopPage {
    std::u16string name;
    std::vector<ShopItemData> items;
};
// SHOP's payload for an ordinary shop (type 0): no seller fields, no shop points.
std::vector<int8_t> Shop(const std::vector<ShopPage>& pages);
// A character sheet (VIEW_PLAYER's player and disciple) from its name on: head and body of the
// look frame 500, the fixed figures the view tests read back, the worn items and the clan's name.
constexpr int kSheetLookFrame = 500;
void SheetFromName(wire::Builder& out, const std::u16string& name, int gender, const std::vector<Worn>& worn,
                   const std::u16string& clan);

// Puts the table fixtures the test world names (items, NPCs, effects, monsters) into the data
// managers, for tests without a server.
void FillTemplates();

}  // namespace world
