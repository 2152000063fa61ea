/*
 * Turns the plain structs of the test world into message payloads, and provides a ready-made map
 * and character to start from. Each function returning bytes makes its own builder, appends fields
 * in a fixed order and hands back the result. No field names go out, so the order of the calls is
 * the format: a field moved, added or left out shifts the meaning of everything after it. WornList
 * and SheetFromName append to the caller's builder instead, so that they can form part of a larger
 * message. FillTemplates builds no message; it loads the tables that the ids in these messages
 * refer to.
 */
#include "WorldMessages.h"

#include <memory>

#include "TableFixtures.h"
#include "WireBuilder.h"

namespace world {

namespace {
void Shorts(wire::Builder& out, const std::vector<int>& values) {
    out.bList(values, [](wire::Builder& o, int v) { o.s(v); });
}
void Ints(wire::Builder& out, const std::vector<int>& values) {
    out.bList(values, [](wire::Builder& o, int v) { o.i(v); });
}
void ShortRows(wire::Builder& out, const std::vector<std::vector<int>>& rows) {
    out.bList(rows, [](wire::Builder& o, const std::vector<int>& row) { Shorts(o, row); });
}
void IntRows(wire::Builder& out, const std::vector<std::vector<int>>& rows) {
    out.bList(rows, [](wire::Builder& o, const std::vector<int>& row) { Ints(o, row); });
}
void Texts(wire::Builder& out, const std::vector<std::u16string>& texts) {
    out.bList(texts, [](wire::Builder& o, const std::u16string& t) { o.u(t); });
}

// Shared by worn items and shop items, so a change to the pair's layout reaches bags, character
// sheets and shops alike.
void Options(wire::Builder& out, const std::vector<std::pair<int, int>>& options) {
    out.bList(options, [](wire::Builder& o, const std::pair<int, int>& option) { o.s(option.first).i(option.second); });
}
// An item record: the template id, -1 alone for an empty slot.
void WornRecord(wire::Builder& out, const Worn& item) {
    out.s(item.templateId);
    // An empty slot ends here, so the default quantity of 1 in a Worn{-1} is never sent.
    if (item.templateId == -1) return;
    out.i(item.quantity);
    Options(out, item.options);
}

void Skill(wire::Builder& out, const SkillData& s) {
    out.b(s.templateId);
    Texts(out, s.names);
    // This text, like the one with its two number lists further down, is fixed here and not taken
    // from SkillData, so a test cannot vary it through the struct.
    Texts(out, {u"Một cú đấm"});
    out.b(s.type).boolean(s.isProactive);
    Shorts(out, s.icons);
    ShortRows(out, s.dx);
    ShortRows(out, s.dy);
    out.s(s.levelRequire).b(s.maxLevel).b(s.maxUpgrade);
    Ints(out, s.pointUpgrade);
    IntRows(out, s.coolDown);
    out.b(s.typeMana);
    IntRows(out, s.manaUse);
    out.b(1).b(0).u(u"Sát thương #%");
    Shorts(out, {100, 110});
    Shorts(out, {120});
    out.b(s.level).b(s.upgrade).i(s.point).b(s.coolDownReduction);
    // The field is there only for a proactive skill with a level above 0. The default skill (level
    // 1, proactive) carries it, with the value 0; setting level to 0 makes the record shorter, and
    // the paints then follow the cool-down reduction directly.
    if (s.level > 0 && s.isProactive) out.l(s.timeCanUse);
    out.bList(s.paints, [](wire::Builder& o, const std::pair<std::u16string, int>& p) { o.u(p.first).s(p.second); });
}
}  // namespace

MapData TestMap() {
    MapData map;
    map.rows = 8;
    map.columns = 30;
    // Tiles are laid out row by row, one character each: 6 rows of 30 '0' and then 2 rows of 30
    // '1', 240 in all. At 72 pixels a tile, row 6 starts at 6 × 72 = 432, which has to stay equal
    // to kTestFloorY.
    for (int r = 0; r < map.rows; ++r) map.tiles += std::u16string(static_cast<size_t>(map.columns), r >= 6 ? u'1' : u'0');
    map.colours = {120, 180, 240, 90, 150, 90, 70, 120, 70, 50, 90, 50};
    map.x = 400;
    map.y = kTestFloorY;
    // The map is 30 × 72 = 2160 pixels wide, so the exit at 2130 lies 30 pixels inside the right
    // edge.
    map.waypoints = {{2130, 432, 1, u"Làng Gió"}};
    map.npcs = {{5, 700, kTestFloorY}};
    // Values follow the member order of MonsterData. The first monster (id 71) stands on the
    // floor, already hurt at 180 of 200; the second (id 72) is at y 300, 132 pixels above the
    // floor, with its full 400.
    map.monsters = {{0, 1, 71, 3, 0, 1170, kTestFloorY, 200, 180, 0}, {0, 300, 72, 5, 1, 1470, 300, 400, 400, 0}};
    map.items = {{9001, 0, 900, kTestFloorY}};
    return map;
}

CharacterData TestCharacter() { return CharacterData{}; }

std::vector<int8_t> MapInfo(const MapData& map) {
    wire::Builder out;
    out.s(map.mapId);
    // Without the template the area comes straight after the map id, so the receiver must already
    // hold this map's size, tiles, layers and colours.
    if (map.withTemplate) {
        out.s(map.bgrId).u(map.name).s(map.rows).s(map.columns).u(map.tiles);
        // No count is written ahead of the 3 layers or the 12 colours; their number is fixed by
        // the array types, and resizing an array changes the format.
        for (int layer : map.layers) out.s(layer);
        for (int colour : map.colours) out.s(colour);
    }
    out.b(map.area).s(map.x).s(map.y);
    out.bList(map.waypoints, [](wire::Builder& o, const WaypointData& w) { o.s(w.x).s(w.y).b(w.type).u(w.name); });
    out.bList(map.npcs, [](wire::Builder& o, const NpcData& n) { o.b(n.templateId).s(n.x).s(n.y); });
    out.bList(map.monsters, [](wire::Builder& o, const MonsterData& m) {
        o.b(m.kind).s(m.templateId).i(m.id).s(m.level).b(m.levelStatus).s(m.xFirst).s(m.yFirst).l(m.maxHp).l(m.hp).b(
            m.status);
    });
    out.sList(map.items, [](wire::Builder& o, const ItemData& i) { o.i(i.id).s(i.templateId).s(i.x).s(i.y); });
    // This tests whether a value is present, not whether it is true. The default holds false and
    // so is still written; only an empty optional leaves the field out.
    if (map.showDragon) out.boolean(*map.showDragon);
    return out.Bytes();
}

std::vector<int8_t> OwnFullInfo(const CharacterData& me) {
    wire::Builder out;
    out.b(0).i(me.id).u(me.name).b(me.gender).l(me.power).l(me.potential).s(me.level).s(me.pointSkill);
    out.s(me.head).s(me.body).s(me.mount).s(me.bag).s(me.medal);
    out.s(me.baseDamage).s(me.baseHp).s(me.baseMp).s(me.baseConstitution);
    // The four potential costs, like the six texts below, go out without a count.
    for (int64_t up : me.potentialUps) out.l(up);
    out.l(me.maxHp).l(me.maxMp).l(me.hp).l(me.mp);
    out.b(me.speed).b(me.pointPk).s(me.pointActivity).b(me.countBarrack);
    for (const auto& text : me.texts) out.u(text);
    out.l(me.maxDamage).l(me.xu).i(me.diamond).b(me.spaceship);
    out.bList(me.skills, [](wire::Builder& o, const SkillData& s) { Skill(o, s); });
    out.bList(me.keySkills, [](wire::Builder& o, int id) { o.b(id); });
    out.b(me.selectedSkill);
    out.bList(me.effects, [](wire::Builder& o, const std::pair<int, int64_t>& e) { o.s(e.first).l(e.second); });
    return out.Bytes();
}

std::vector<int8_t> OtherPlayerInfo(int id, const std::u16string& name, int y, const std::vector<int>& effects,
                                    int head, int body) {
    wire::Builder w;
    // Apart from the id, name, head, body, y and effects, every figure is a constant of this
    // function, including the x of 600.
    w.i(id).u(name).b(1).s(head).s(body).s(-1).s(-1).s(-1).s(600).s(y).l(900).l(800).b(0).b(2).s(7).b(0).b(6);
    w.i(44).u(u"Mây Xanh").b(3);
    w.bList(effects, [](wire::Builder& o, int e) {
        o.s(e);
        // An empty entry has no duration: effects {1, -1} go out as 1, 5000, -1.
        if (e != -1) o.l(5000);
    });
    return w.Bytes();
}

void WornList(wire::Builder& out, const std::vector<Worn>& slots) {
    out.bList(slots, [](wire::Builder& b, const Worn& s) { WornRecord(b, s); });
}

// Only the name, gender, worn items and clan vary. The figures between them are those the view
// tests read back, so changing one here means changing those tests too.
void SheetFromName(wire::Builder& out, const std::u16string& name, int gender, const std::vector<Worn>& worn,
                   const std::u16string& clan) {
    out.u(name).b(gender).l(123456789).s(2).s(kSheetLookFrame).s(kSheetLookFrame);
    out.l(5000).l(3000).l(4500).l(2500).b(9).b(3).s(120).b(4);
    out.u(u"5%").u(u"12%").u(u"3%").u(u"1%").u(u"2%").u(u"4%").l(777);
    WornList(out, worn);
    out.u(clan);
}

std::vector<int8_t> OwnBag(const std::vector<Worn>& slots) {
    wire::Builder out;
    out.b(11).b(0);
    WornList(out, slots);
    return out.Bytes();
}

std::vector<int8_t> OwnBagSlot(int slot, const Worn& item) {
    wire::Builder out;
    // The slot number comes before a single record with no list around it. An item with template
    // id -1 therefore empties that slot.
    out.b(11).b(1).b(slot);
    WornRecord(out, item);
    return out.Bytes();
}

std::vector<int8_t> Shop(const std::vector<ShopPage>& pages) {
    wire::Builder out;
    out.b(0).bList(pages, [](wire::Builder& o, const ShopPage& page) {
        o.u(page.name).sList(page.items, [](wire::Builder& oi, const ShopItemData& e) {
            // Written out field by field because the price sits between the template id and the
            // quantity. Unlike WornRecord it has no short form: an item with template id -1 would
            // still be followed by price, quantity and options.
            oi.i(e.id).s(e.item.templateId).b(e.typePrice).i(e.price).i(e.item.quantity);
            Options(oi, e.item.options);
        });
    });
    return out.Bytes();
}

void FillTemplates() {
    // Table 1 is not among them, so a test that needs it has to fill it itself.
    for (int table : {0, 2, 3, 4}) tablefixtures::Fill(table, 1);
}

}  // namespace world
