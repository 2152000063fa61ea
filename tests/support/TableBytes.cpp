/*
 * Keeps a hand-written sample of each of eleven data tables, as the bytes a reader takes, together
 * with a check of what must be found once they are loaded. The checks look only at shared state,
 * the managers' tables and the stored version, so an entry's bytes have to be loaded before its
 * check runs. They also expect no entries but the sample's own, so a table must not keep older
 * ones. Each check looks its entries up by id, or compares the whole list, and then compares the
 * fields.
 */
#include "TableBytes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "Games/DataTables.h"
#include "Games/GameCanvas.h"
#include "Items/ItemManager.h"
#include "Skills/SkillManager.h"

namespace tablebytes {

namespace {

// Bytes as written below (0 to 255), as the signed bytes a reader takes.
std::vector<int8_t> Bytes(std::initializer_list<int> values) {
    // The values are ints because 0xFF in a braced list of int8_t would be a narrowing error. The
    // cast turns 0xFF into -1 and 0xC3 into -61.
    std::vector<int8_t> out;
    for (int v : values) out.push_back(static_cast<int8_t>(v));
    return out;
}

// Every sample opens with a version byte of 0x07, so a change to that byte has to go together with
// VERSION.
void ExpectVersion(int index) { EXPECT_EQ(DataTables::StoredVersion(index), VERSION); }

// The only entry of a table, or a failure.
template <class Table>
auto Only(const Table& table, int id) {
    // EXPECT does not stop the function, so a wrong size and a missing id are both reported in one
    // run.
    EXPECT_EQ(table.size(), 1u);
    auto entry = table.Find(id);
    EXPECT_TRUE(entry) << "no entry " << id;
    // May be empty, with the failure already recorded. The caller has to test it before use.
    return entry;
}

std::vector<Table> Build() {
    // Numbers wider than a byte stand high byte first: 0x01, 0x2C is 300. A string's 16-bit length
    // counts its UTF-8 bytes and not its characters, so "Áo" has length 3. The number given first
    // in each entry is the one its check passes to ExpectVersion.
    return {
        {0, "item templates",
         Bytes({0x07,                          // version
                0x00, 0x01,                    // one template
                0x01, 0x2C,                    // id 300
                0x00, 0x03, 0xC3, 0x81, 0x6F,  // name "Áo"
                0x00, 0x05, 0x42, 0xE1, 0xBB, 0x81, 0x6E,  // description "Bền"
                0xFF,                          // gender -1
                0x06,                          // type 6
                0x08, 0x34,                    // icon 2100
                0x01,                          // isUp
                0x00, 0x0F,                    // level 15
                0x01, 0x00, 0x01}),            // isMaster, not isDisciple, isPet
         [] {
             ExpectVersion(0);
             auto t = Only(ItemManager::instance().ItemTemplates(), 300);
             // Only has already reported the missing entry; going on would dereference nothing and
             // end the whole test run.
             if (!t) return;
             // Comparing tuples checks several fields in one statement. The literals are compared
             // as text, through the string's own comparison.
             EXPECT_EQ(std::tie(t->name, t->description), std::make_tuple(u"Áo", u"Bền"));
             // The gender byte 0xFF has to be read as signed: unsigned, it would give 255 and not
             // -1.
             EXPECT_EQ(std::tie(t->gender, t->type, t->iconId, t->levelRequire), std::make_tuple(-1, 6, 2100, 15));
             // isDisciple is the one false flag, so mixing it up with either neighbour fails the
             // check.
             EXPECT_EQ(std::tie(t->isUp, t->isMaster, t->isDisciple, t->isPet), std::make_tuple(true, true, false, true));
         }},
        {1, "item option templates",
         Bytes({0x07, 0x00, 0x01,
                0x00, 0x2F,                                                  // id 47
                0x00, 0x09, 0x47, 0x69, 0xC3, 0xA1, 0x70, 0x20, 0x2B, 0x23, 0x25,  // "Giáp +#%"
                0x02}),                                                      // type 2
         [] {
             ExpectVersion(1);
             auto t = Only(ItemManager::instance().ItemOptionTemplates(), 47);
             if (!t) return;
             // The name has 8 characters in 9 bytes, as "á" takes two. The "#" has to stay in the
             // stored template as it was sent.
             EXPECT_EQ(t->name, u"Giáp +#%");
             EXPECT_EQ(t->type, 2);
         }},
        {2, "NPC templates",
         Bytes({0x07, 0x00, 0x01,
                0x05,                                      // id 5 (8-bit)
                0x00, 0x06, 0x42, 0xC3, 0xA0, 0x20, 0x42, 0x61,  // name "Bà Ba"
                0x02, 0x1B, 0xBC, 0x1B, 0xBD,              // icons 7100, 7101
                0x1B, 0xBE,                                // avatar 7102
                0xFD, 0x04,                                // dx -3, dy 4 (8-bit)
                0x00, 0x28, 0x00, 0x46}),                  // w 40, h 70
         [] {
             ExpectVersion(2);
             auto t = Only(NpcManager::instance().NpcTemplates(), 5);
             if (!t) return;
             EXPECT_EQ(t->name, u"Bà Ba");
             // Comparing the whole vector checks the count and the order as well as the ids.
             EXPECT_EQ(t->icons, (std::vector<int>{7100, 7101}));
             // The avatar follows the icon list with no marker between them, so a miscounted list
             // would shift it and everything after it. The offsets are single signed bytes, 0xFD
             // for -3, while w and h take two; reading dx as 16 bits would swallow dy.
             EXPECT_EQ(std::tie(t->avatar, t->dx, t->dy, t->w, t->h), std::make_tuple(7102, -3, 4, 40, 70));
         }},
        {3, "effects",
         Bytes({0x07,
                0x00, 0x01,                    // one frame set
                0x00, 0x0A,                    // id 10
                0xFF, 0xFD, 0x00, 0x0C,        // dx -3, dy 12
                0x00, 0x50,                    // delay 80
                0x02, 0x01, 0xF5, 0x01, 0xF6,  // icons 501, 502
                0x00, 0x01,                    // one timed-state kind
                0x00, 0x01,                    // id 1
                0x00, 0x0A,                    // frame set 10
                0x10, 0x04,                    // icon 4100
                0x00, 0x01}),                  // not cleared at death, stuns
         [] {
             ExpectVersion(3);
             const auto tables = EffectManager::instance().Effects();
             auto image = Only(tables.effectImages, 10);
             auto kind = Only(tables.effectTemplates, 1);
             // Both entries are needed below, since the timed-state kind is also compared with the
             // frame set it points to.
             if (!image || !kind) return;
             EXPECT_EQ(std::tie(image->dx, image->dy, image->delay), std::make_tuple(-3, 12, int64_t{80}));
             EXPECT_EQ(image->icons, (std::vector<int>{501, 502}));
             // The bytes carry only the frame set's id, 10. The loaded kind must refer to the
             // entry found in the table, so the id has to be resolved during loading.
             EXPECT_EQ(kind->effectImage, image);
             EXPECT_EQ(kind->iconId, 4100);
             // The two flags have opposite values, so reading them in the wrong order fails.
             EXPECT_EQ(std::tie(kind->isClearWhenDie, kind->isStun), std::make_tuple(false, true));
         }},
        {4, "monsters",
         Bytes({0x07,
                0x01,                                      // one projectile (8-bit count)
                0x02,                                      // id 2
                0x01,                                      // falls from the sky
                0x01, 0x0C, 0x1C, 0x00, 0x05, 0xFF, 0xF6, 0x28,              // charge: 3100; 5, -10; 40
                0x02, 0x0C, 0x1D, 0x0C, 0x1E, 0x00, 0x06, 0xFF, 0xEC, 0x1E,  // flight: 3101, 3102; 6, -20; 30
                0x01, 0x0C, 0x1F, 0x00, 0x07, 0xFF, 0xE2, 0x32,              // impact: 3103; 7, -30; 50
                0x00, 0x01,                                // one monster
                0x00, 0x0C,                                // id 12
                0x00, 0x03, 0x48, 0x65, 0x6F,              // name "Heo"
                0x00, 0x78,                                // range 120
                0x03, 0x01,                                // speed 3, type 1
                0x02,                                      // projectile 2
                0x03, 0x0B, 0xB8, 0x0B, 0xB9, 0x0B, 0xBA,  // move icons 3000, 3001, 3002
                0x0B, 0xBB, 0x0B, 0xBC,                    // hit 3003, attack 3004
                0x00, 0x3C, 0x00, 0x2D,                    // w 60, h 45
                0xFC, 0x02}),                              // dx -4, dy 2 (8-bit)
         [] {
             ExpectVersion(4);
             // Projectiles and monsters come from one load and are fetched together, so the link
             // between them can be compared below.
             const auto tables = MonsterManager::instance().MonsterTables();
             auto dart = Only(tables.monsterDartTemplates, 2);
             auto t = Only(tables.monsterTemplates, 12);
             if (!dart || !t) return;
             EXPECT_TRUE(dart->isMeteorite);
             // The three phases share one layout: an 8-bit icon count, 16-bit icons, two 16-bit
             // offsets and an 8-bit last value. Their numbers all differ, so a phase stored in
             // another's place fails. The offset 0xFF, 0xF6 is -10.
             EXPECT_EQ(dart->light, (DartTemplateInfo{{3100}, 5, -10, 40}));
             EXPECT_EQ(dart->bullet, (DartTemplateInfo{{3101, 3102}, 6, -20, 30}));
             EXPECT_EQ(dart->explode, (DartTemplateInfo{{3103}, 7, -30, 50}));
             EXPECT_EQ(t->name, u"Heo");
             EXPECT_EQ(std::tie(t->rangeMove, t->speed, t->type), std::make_tuple(120, 3, 1));
             // The monster's bytes name its projectile by the 8-bit id 2; what is stored must be
             // the projectile entry itself.
             EXPECT_EQ(t->dart, dart);
             EXPECT_EQ(t->iconsMove, (std::vector<int>{3000, 3001, 3002}));
             // The hit and attack icons follow the counted move icons without a count of their
             // own. The monster's offsets are 8-bit, 0xFC for -4, unlike the 16-bit ones of its
             // projectile.
             EXPECT_EQ(std::tie(t->iconInjure, t->iconAttack, t->w, t->h, t->dx, t->dy),
                       std::make_tuple(3003, 3004, 60, 45, -4, 2));
         }},
        {5, "medals",
         Bytes({0x07,
                0x01,                          // one medal (8-bit count)
                0x03,                          // id 3
                0xFF, 0xFE, 0xFF, 0xD8,        // dx -2, dy -40
                0x00, 0x96,                    // delay 150
                0x02, 0x1B, 0x59, 0x1B, 0x5A}),  // icons 7001, 7002
         [] {
             ExpectVersion(5);
             auto m = Only(FrameManager::instance().Medals(), 3);
             if (!m) return;
             // The delay takes two bytes: 150 does not fit a signed byte, where 0x96 would come
             // out as -106. The offsets are 16-bit as well, 0xFF, 0xD8 being -40.
             EXPECT_EQ(std::tie(m->dx, m->dy, m->delay), std::make_tuple(-2, -40, 150));
             EXPECT_EQ(m->icons, (std::vector<int>{7001, 7002}));
         }},
        {6, "levels",
         Bytes({0x07, 0x00, 0x01,
                0x00, 0x02,                                                        // id 2
                0x00, 0x0A, 0x54, 0xE1, 0xBA, 0xAD, 0x70, 0x20, 0x73, 0xE1, 0xBB, 0xB1,  // "Tập sự"
                0x00, 0x00, 0x00, 0x01, 0x2A, 0x05, 0xF2, 0x00}),                  // power 5 000 000 000
         [] {
             ExpectVersion(6);
             // The levels are compared as a whole list, so an extra or missing level fails too.
             // The power needs all 64 bits of its field: 5 000 000 000 is beyond 32 bits, and its
             // low half alone would give 705 032 704.
             EXPECT_EQ(GameCanvas::Levels(), (std::vector<Level>{{2, u"Tập sự", 5'000'000'000LL}}));
         }},
        {7, "frames",
         Bytes({0x07, 0x00, 0x01,
                0x01, 0xF4, 0x23, 0x28, 0x23, 0x29,  // id 500, portrait 9000, chat 9001
                0x01, 0x03, 0x84,                    // dead: 900
                0x02, 0x03, 0x85, 0x03, 0x86,        // stand: 901, 902
                0x03, 0x03, 0x87, 0x03, 0x88, 0x03, 0x89,  // run: 903, 904, 905
                0x03, 0x8A, 0x03, 0x8B, 0x03, 0x8C, 0x03, 0x8D,  // fly 906, jump 907, fall 908, injure 909
                0x02, 0x01, 0x03, 0x8E, 0x0E, 0x03, 0x8F,  // poses: 1 → 910, 14 → 911
                0xFF, 0xF6, 0x00, 0x04,              // dx -10, dy 4
                0x00, 0x28, 0x00, 0x40}),            // width 40, height 64
         [] {
             ExpectVersion(7);
             auto f = Only(FrameManager::instance().Frames(), 500);
             if (!f) return;
             // The portrait icon, sent first, is stored as hpBar; the chat icon follows it.
             EXPECT_EQ(std::tie(f->hpBar, f->chat), std::make_tuple(9000, 9001));
             EXPECT_EQ(f->dead, (std::vector<int>{900}));
             // The dead, stand and run lists hold one, two and three icons, each behind its own
             // count, so a list stored under another's name fails by its length too.
             EXPECT_EQ(f->stand, (std::vector<int>{901, 902}));
             EXPECT_EQ(f->run, (std::vector<int>{903, 904, 905}));
             // These four are single icons with no count before them, unlike the lists around
             // them.
             EXPECT_EQ(std::tie(f->fly, f->jump, f->fall, f->injure), std::make_tuple(906, 907, 908, 909));
             // Each pose is an 8-bit number with a 16-bit icon, kept as a pair in the order sent.
             // The numbers may have gaps, here from 1 to 14, so a pose's position in the list is
             // not its number.
             EXPECT_EQ(f->action, (std::vector<std::pair<int, int>>{{1, 910}, {14, 911}}));
             EXPECT_EQ(std::tie(f->dx, f->dy, f->width, f->height), std::make_tuple(-10, 4, 40, 64));
         }},
        {8, "mounts",
         Bytes({0x07,
                0x01,                                      // one mount (8-bit count)
                0x0C,                                      // id 12
                0x00, 0x05, 0x00, 0x14,                    // dx 5, dy 20
                0x00, 0x5A,                                // delay 90
                0x03, 0x1F, 0xA4, 0x1F, 0xA5, 0x1F, 0xA6,  // icons 8100, 8101, 8102
                0x01}),                                    // in front of the rider
         [] {
             ExpectVersion(8);
             auto m = Only(FrameManager::instance().Mounts(), 12);
             if (!m) return;
             // The layer is the last byte, behind the icon list, so it comes out right only if the
             // whole list was read with the right width.
             EXPECT_EQ(std::tie(m->dx, m->dy, m->delay, m->layer), std::make_tuple(5, 20, 90, 1));
             EXPECT_EQ(m->icons, (std::vector<int>{8100, 8101, 8102}));
         }},
        // Two bags: their flags come after both, in the bags' order.
        {9, "bags",
         Bytes({0x07,
                0x02,                                // two bags (8-bit count)
                0x14,                                // id 20
                0x00, 0x08, 0xFF, 0xF4,              // dxFly 8, dyFly -12
                0x00, 0x64,                          // delay 100
                0x02, 0x17, 0xD4, 0x17, 0xD5,        // icons 6100, 6101
                0x15, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // id 21, no offset, no delay, no icons
                0x01, 0x00}),                        // bag 20 flies, bag 21 does not
         [] {
             ExpectVersion(9);
             const auto bags = FrameManager::instance().Bags();
             // Only does not fit here, as it demands a single entry; the size and the two ids are
             // checked by hand.
             EXPECT_EQ(bags.size(), 2u);
             auto flying = bags.Find(20), still = bags.Find(21);
             // ASSERT returns from the enclosing function, which must return void; here that ends
             // this check alone, before a missing bag is dereferenced.
             ASSERT_TRUE(flying && still);
             EXPECT_EQ(std::tie(flying->dxFly, flying->dyFly, flying->delay), std::make_tuple(8, -12, 100));
             EXPECT_EQ(flying->icons, (std::vector<int>{6100, 6101}));
             // The flags follow the last bag, one byte for each in the same order. A reader that
             // took a flag straight after each bag would use bag 21's id byte, 0x15, as bag 20's
             // flag. Different values for the two bags show that the order is kept.
             EXPECT_EQ(std::tie(flying->isFly, still->isFly), std::make_tuple(true, false));
         }},
        {10, "skill animations",
         Bytes({0x07,
                0x00, 0x01,                    // one projectile
                0x00, 0xC8,                    // id 200 (16-bit from the server)
                0x00, 0x01,                    // not at the target, a beam
                0x02, 0x07, 0xD0, 0x07, 0xD1, 0x00, 0x0C, 0xFF, 0xE2, 0x19,  // flight: 2000, 2001; 12, -30; 25
                0x01, 0x0F, 0xA0, 0x00, 0x03, 0x00, 0x04, 0x3C,              // impact: 4000; 3, 4; 60
                0x00, 0x01,                    // one effect image
                0x00, 0x28,                    // id 40
                0x02, 0x04, 0x10, 0x04, 0x11,  // icons 1040, 1041
                0xFF, 0xFB, 0x00, 0x07,        // dx -5, dy 7
                0x00, 0x01,                    // one animation
                0x00, 0x24,                    // id 36
                0x00, 0x04, 0xFF, 0xF7,        // dxFly 4, dyFly -9
                0x01,                          // one step
                0xFF, 0xFF,                    // no sound
                0x00, 0xC8,                    // projectile 200
                0x01, 0xF4,                    // charge 500 ms
                0x02, 0x00, 0x0B, 0x00, 0x0C,  // poses 11, 12
                0x01, 0x00, 0x28, 0x02}),      // effect image 40, twice
         [] {
             ExpectVersion(10);
             const auto tables = SkillManager::instance().PaintTables();
             auto dart = Only(tables.darts, 200);
             auto image = Only(tables.effects, 40);
             auto paint = Only(tables.paints, 36);
             // All three entries are fetched before the test, so one run reports each that is
             // missing.
             if (!dart || !image || !paint) return;
             EXPECT_EQ(std::tie(dart->isTarget, dart->isLine), std::make_tuple(false, true));
             // Laid out like a phase of a monster's projectile, but there are two phases here,
             // flight and impact, with no charge.
             EXPECT_EQ(dart->bullet, (DartTemplateInfo{{2000, 2001}, 12, -30, 25}));
             EXPECT_EQ(dart->explode, (DartTemplateInfo{{4000}, 3, 4, 60}));
             EXPECT_EQ(image->icons, (std::vector<int>{1040, 1041}));
             EXPECT_EQ(std::tie(image->dx, image->dy), std::make_tuple(-5, 7));
             EXPECT_EQ(std::tie(paint->dxFly, paint->dyFly), std::make_tuple(4, -9));
             // An ASSERT, because the first step is taken next and an empty list has none.
             ASSERT_EQ(paint->info.size(), 1u);
             const auto& step = *paint->info[0];
             // The sound id 0xFF, 0xFF means none and has to be stored as an empty value, not kept
             // as an id.
             EXPECT_FALSE(step.sound);
             // The step names its projectile by the id 200, which must have been resolved to the
             // table's entry.
             EXPECT_EQ(step.dart, dart);
             EXPECT_EQ(step.timeOut, 500);
             // Poses are 16-bit here, while the frames table sends its pose numbers as single
             // bytes.
             EXPECT_EQ(step.action, (std::vector<int>{11, 12}));
             ASSERT_EQ(step.effects.size(), 1u);
             // The effect's image id, 40, is resolved in the same way; the byte behind it is the
             // repeat count, 2.
             EXPECT_EQ(step.effects[0]->effectInfo, image);
             EXPECT_EQ(step.effects[0]->loop, 2);
         }},
    };
}

}  // namespace

const std::vector<Table>& All() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. Building only stores the bytes and the checks; no check runs here.
    static const std::vector<Table> tables = Build();
    return tables;
}

}  // namespace tablebytes
