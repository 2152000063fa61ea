/*
 * Paints a small set of pictures in code, encodes them as PNG and serves them by icon id, so that
 * the scripted server's world has something to show. DrawAll builds the map from icon id to
 * picture bytes, and Icons keeps it. AmendTables makes the frame, monster and skill paint tables
 * name those ids, Character uses the frames and the punch, and AnswerIcons looks requested ids up
 * in the map. The icon constants tie the two sides together: an offset changed in the drawing or
 * in a table alone shows a wrong picture or none.
 */
#include "WorldLooks.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/PictureEncoder.h"
#include "Entites/MonsterManager.h"
#include "Frames/FrameManager.h"
#include "GameServerScript.h"
#include "IOs/MyReader.h"
#include "PackPainter.h"
#include "Skills/SkillManager.h"
#include "WireBuilder.h"

namespace testserver::looks {

namespace {

using pack::Painter;
using pack::Rgba;

constexpr int8_t kIcon = -22;
// The same table numbers as in TableFixtures.cpp, where 4 is monsters, 7 frames and 10 skill
// paints.
constexpr int kMonsterTable = 4, kFrameTable = 7, kSkillPaintTable = 10;

// The pose keys the punch's steps name, as every frame of the world answers them.
constexpr int kPoseWindUp = 1, kPoseStrike = 2;

// Icon ids: a block of poses per frame template (see FramePoses), then the rest.
constexpr int kHeadIcons = 9500, kOwnBodyIcons = 9520, kWalkerBodyIcons = 9540;
constexpr int kDinosaurIcons = 3000;  // move 3000-3002, injure 3003, attack 3004 (the fixture's ids)
constexpr int kBirdIcons = 3010;      // move 3010-3011, injure 3012, attack 3013
constexpr int kNpcIcons = 7100;       // standing 7100-7101, portrait 7102 (the fixture's ids)
constexpr int kShirtIcon = 2100, kBunIcon = 2200, kPunchIcon = 700;

// The poses one frame template draws, in the order of its block of icon ids.
enum Pose { Stand, Breathe, Run1, Run2, Air, Injure, Dead, WindUp, Strike, PoseCount };

// The first component is the top byte: 0x11223344 gives 0x11, 0x22, 0x33, 0x44.
Rgba Of(uint32_t rgba) {
    return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16), static_cast<uint8_t>(rgba >> 8),
            static_cast<uint8_t>(rgba)};
}

const Rgba kSkin{240, 200, 160}, kHair{62, 40, 30}, kDark{30, 30, 40}, kTrousers{44, 52, 86}, kShoe{70, 44, 30},
    kWhite{246, 246, 240};

// ---- Characters: a head and a body, facing right, anchored at their bottom centre ----

// The head in the top 40 rows of its picture.
void DrawHead(Painter& p, Pose pose) {
    if (pose == Dead) return;  // the lying body carries its head
    const float drop = pose == Breathe ? 1.0f : 0.0f;
    p.Fill(pack::Circle(20, 23 + drop, 14), kSkin);
    // The hair is a circle of radius 16 cut off from row 20 down, which leaves a cap over rows 5
    // to 20 and the face free below it.
    p.Fill(pack::Subtract(pack::Circle(20, 21 + drop, 16), pack::RoundRect(0, 20 + drop, 40, 30, 0)), kHair);
    p.Fill(pack::Polygon({6, 20 + drop, 18, 20 + drop, 10, 27 + drop}), kHair);
    if (pose == Injure) {
        p.Fill(pack::Segment(25, 22, 30, 26, 2), kDark);
        p.Fill(pack::Segment(25, 26, 30, 22, 2), kDark);
    } else {
        p.Fill(pack::Circle(28, 24 + drop, 2.2f), kDark);
    }
    p.Fill(pack::Segment(25, 31 + drop, 30, 30 + drop, 1.6f), Rgba{170, 80, 70});
}

// Where a body's limbs go in one pose: hips to feet, shoulders to hands (front and back).
struct Limbs {
    // Positions are pixels in the 52 × 64 body picture. A foot at y 60 stands on the ground: its
    // shoe reaches 3 further down, to 63.
    float frontFootX, frontFootY, backFootX, backFootY;
    float frontHandX, frontHandY, backHandX, backHandY;
    // Lowers the torso's top edge while its bottom stays at the hips. For Injure, DrawBody takes
    // 10 + 2 as the top and 32 - 2 as the height, which ends at 42 as in the other upright poses.
    float torsoDrop;
};

Limbs LimbsOf(Pose pose) {
    switch (pose) {
        case Breathe: return {28, 60, 20, 60, 30, 37, 18, 37, 1};
        case Run1: return {36, 58, 12, 58, 34, 30, 14, 34, 0};
        case Run2: return {30, 60, 19, 59, 28, 36, 22, 36, 0};
        case Air: return {34, 50, 16, 54, 36, 20, 12, 22, 0};
        case Injure: return {30, 60, 18, 60, 16, 22, 12, 30, 2};
        case WindUp: return {32, 60, 16, 60, 18, 30, 14, 36, 1};
        case Strike: return {36, 60, 14, 60, 46, 22, 20, 36, 0};
        // Stand ends up here; Dead does not, since DrawBody returns before it asks for limbs.
        default: return {29, 60, 19, 60, 31, 37, 17, 37, 0};
    }
}

void DrawBody(Painter& p, Pose pose, Rgba shirt) {
    if (pose == Dead) {
        // Lying on its back, the head at the left.
        p.Fill(pack::Segment(34, 18, 58, 20, 8), kTrousers);
        p.Fill(pack::Segment(34, 14, 58, 12, 8), kTrousers);
        p.Fill(pack::RoundRect(14, 6, 24, 16, 5), shirt);
        p.Fill(pack::Circle(8, 12, 8), kSkin);
        p.Fill(pack::Segment(4, 10, 7, 10, 1.6f), kDark);
        return;
    }
    const Limbs l = LimbsOf(pose);
    const float top = 10 + l.torsoDrop;
    // Painted from back to front: the darkened back arm and leg, the front leg, the torso over the
    // hips, the belt, and the front arm on top.
    p.Fill(pack::Segment(18, top + 4, l.backHandX, l.backHandY, 7), pack::Mix(shirt, kDark, 0.3f));
    p.Fill(pack::Circle(l.backHandX, l.backHandY, 4), kSkin);
    p.Fill(pack::Segment(20, 42, l.backFootX, l.backFootY - 2, 8), pack::Mix(kTrousers, kDark, 0.3f));
    p.Fill(pack::Ellipse(l.backFootX + 2, l.backFootY, 5, 3), kShoe);
    p.Fill(pack::Segment(28, 42, l.frontFootX, l.frontFootY - 2, 8), kTrousers);
    p.Fill(pack::Ellipse(l.frontFootX + 2, l.frontFootY, 5, 3), kShoe);
    p.Fill(pack::RoundRect(14, top, 20, 32 - l.torsoDrop, 6), shirt);
    p.Fill(pack::RoundRect(14, 38, 20, 5, 2), kDark);
    p.Fill(pack::Segment(30, top + 4, l.frontHandX, l.frontHandY, 7), shirt);
    p.Fill(pack::Circle(l.frontHandX, l.frontHandY, pose == Strike ? 5.0f : 4.0f), kSkin);
}

// ---- Monsters and the NPC ----

// The dinosaur: leg phase 0-2 for the walk, `hurt` tints it, `bite` opens the jaw.
void DrawDinosaur(Painter& p, int phase, bool hurt, bool bite) {
    const Rgba skin = hurt ? Rgba{200, 90, 70} : Of(kDinosaur);
    const Rgba belly{200, 222, 140};
    // Horizontal shifts of the back and front leg by phase. In phase 0 the back foot is at 18 - 4
    // = 14 and the front one at 38 + 4 = 42; in phase 1 neither is shifted. phase indexes this
    // array, so it has to be 0 to 2.
    const float legs[3][2] = {{-4, 4}, {0, 0}, {4, -4}};
    p.Fill(pack::Segment(20 + legs[phase][0], 34, 18 + legs[phase][0], 44, 6), pack::Mix(skin, kDark, 0.3f));
    p.Fill(pack::Polygon({2, 20, 18, 22, 18, 32}), skin);
    p.Fill(pack::Ellipse(28, 28, 16, 10), skin);
    p.Fill(pack::Ellipse(28, 32, 11, 5), belly);
    p.Fill(pack::Segment(36 + legs[phase][1], 34, 38 + legs[phase][1], 44, 6), skin);
    p.Fill(pack::Segment(40, 24, 46, 12, 8), skin);
    p.Fill(pack::RoundRect(40, 4, 18, 11, 4), skin);
    if (bite) p.Fill(pack::Polygon({50, 11, 58, 10, 58, 16}), Rgba{150, 40, 40});
    p.Fill(pack::Circle(50, 8, 1.8f), kDark);
}

void DrawBird(Painter& p, bool wingUp, bool hurt, bool peck) {
    const Rgba feathers = hurt ? Rgba{230, 90, 90} : Of(kBird);
    p.Fill(pack::Ellipse(18, 18, 12, 8), feathers);
    p.Fill(pack::Circle(30, 12, 6), feathers);
    p.Fill(pack::Polygon({35, 10, peck ? 42.0f : 40.0f, peck ? 14.0f : 12.0f, 35, 14}), Rgba{250, 200, 60});
    p.Fill(pack::Circle(31, 11, 1.5f), kDark);
    p.Fill(wingUp ? pack::Polygon({10, 16, 22, 16, 14, 2}) : pack::Polygon({10, 18, 22, 18, 14, 29}),
           pack::Mix(feathers, kDark, 0.25f));
}

// The old man of the village with his staff; `lean` tilts it.
void DrawNpc(Painter& p, bool lean) {
    const float tip = lean ? 3.0f : 0.0f;
    p.Fill(pack::Segment(32 + tip, 22, 34, 68, 3), Rgba{120, 80, 40});
    p.Fill(pack::Polygon({10, 68, 30, 68, 26, 26, 14, 26}), Of(kRobe));
    p.Fill(pack::Circle(20, 18, 9), kSkin);
    p.Fill(pack::Polygon({13, 20, 27, 20, 20, 36}), kWhite);
    p.Fill(pack::Circle(23, 16, 1.5f), kDark);
    p.Fill(pack::Circle(31 + tip, 30, 3), kSkin);
}

void DrawNpcPortrait(Painter& p) {
    p.Fill(pack::RoundRect(0, 0, 48, 48, 8), Rgba{60, 70, 100});
    p.Fill(pack::Circle(24, 22, 14), kSkin);
    p.Fill(pack::Polygon({12, 26, 36, 26, 24, 46}), kWhite);
    p.Fill(pack::Circle(19, 19, 2), kDark);
    p.Fill(pack::Circle(29, 19, 2), kDark);
}

// ---- Items and the skill button ----

void DrawShirt(Painter& p) {
    p.Fill(pack::Polygon({4, 10, 12, 4, 20, 4, 28, 10, 24, 15, 22, 13, 22, 28, 10, 28, 10, 13, 8, 15}),
           Rgba{196, 168, 112});
    p.Fill(pack::Segment(14, 5, 18, 5, 2), Rgba{140, 110, 70});
}

void DrawBun(Painter& p) {
    p.Fill(pack::Ellipse(16, 19, 13, 9), kWhite);
    p.Fill(pack::Segment(16, 11, 16, 16, 1.5f), Rgba{200, 190, 170});
    p.Fill(pack::Segment(11, 13, 14, 16, 1.5f), Rgba{200, 190, 170});
    p.Fill(pack::Segment(21, 13, 18, 16, 1.5f), Rgba{200, 190, 170});
}

void DrawFist(Painter& p) {
    p.Fill(pack::RoundRect(0, 0, 32, 32, 6), Rgba{90, 60, 40});
    p.Fill(pack::RoundRect(7, 9, 18, 14, 5), kSkin);
    for (float x : {10.0f, 15.0f, 20.0f}) p.Fill(pack::Segment(x, 11, x, 15, 1.2f), Rgba{200, 150, 120});
}

// Runs draw on a new painter of w × h pixels and returns the encoded picture as signed bytes, the
// type message payloads are made of. An empty result from the encoder throws here, so that no icon
// id is answered with zero bytes.
std::vector<int8_t> Png(int w, int h, const std::function<void(Painter&)>& draw) {
    Painter painter(w, h);
    draw(painter);
    const std::vector<uint8_t> bytes = engine::PictureEncoder::EncodePng(*painter.Texture());
    if (bytes.empty()) throw std::runtime_error("a picture of the scripted world does not encode");
    return {bytes.begin(), bytes.end()};
}

std::map<int, std::vector<int8_t>> DrawAll() {
    std::map<int, std::vector<int8_t>> icons;
    for (int pose = 0; pose < PoseCount; ++pose) {
        const Pose p = static_cast<Pose>(pose);
        // The lying body is wide and low, the others upright. As pictures stand on a common bottom
        // line, a 64-high body begins at row 26 of the 90-high head picture, so its torso starts
        // at row 36 and meets the chin at row 37. The dead pose's head is an empty 1 × 1 picture,
        // so that its icon id still has an answer.
        const int bodyW = p == Dead ? 64 : 52, bodyH = p == Dead ? 24 : 64;
        // A head is drawn at the top of a picture as tall as the body and head together, so that
        // it sits on the body with no offset: the map adds a frame's dy, the outfit view takes
        // it away.
        icons[kHeadIcons + pose] = p == Dead ? Png(1, 1, [](Painter&) {}) : Png(40, 90, [p](Painter& d) { DrawHead(d, p); });
        icons[kOwnBodyIcons + pose] = Png(bodyW, bodyH, [p](Painter& d) { DrawBody(d, p, Of(kOwnShirt)); });
        icons[kWalkerBodyIcons + pose] = Png(bodyW, bodyH, [p](Painter& d) { DrawBody(d, p, Of(kWalkerShirt)); });
    }
    // 60 × 45 is the w and h the fixture gives this monster, so its table entry is left as it is.
    for (int phase = 0; phase < 3; ++phase)
        icons[kDinosaurIcons + phase] = Png(60, 45, [phase](Painter& d) { DrawDinosaur(d, phase, false, false); });
    icons[kDinosaurIcons + 3] = Png(60, 45, [](Painter& d) { DrawDinosaur(d, 1, true, false); });
    icons[kDinosaurIcons + 4] = Png(60, 45, [](Painter& d) { DrawDinosaur(d, 1, false, true); });
    icons[kBirdIcons] = Png(44, 30, [](Painter& d) { DrawBird(d, true, false, false); });
    icons[kBirdIcons + 1] = Png(44, 30, [](Painter& d) { DrawBird(d, false, false, false); });
    icons[kBirdIcons + 2] = Png(44, 30, [](Painter& d) { DrawBird(d, false, true, false); });
    icons[kBirdIcons + 3] = Png(44, 30, [](Painter& d) { DrawBird(d, true, false, true); });
    icons[kNpcIcons] = Png(40, 70, [](Painter& d) { DrawNpc(d, false); });
    icons[kNpcIcons + 1] = Png(40, 70, [](Painter& d) { DrawNpc(d, true); });
    icons[kNpcIcons + 2] = Png(48, 48, DrawNpcPortrait);
    icons[kShirtIcon] = Png(32, 32, DrawShirt);
    icons[kBunIcon] = Png(32, 32, DrawBun);
    icons[kPunchIcon] = Png(32, 32, DrawFist);
    return icons;
}

// A head or body drawing the block of poses from `first` on.
std::shared_ptr<FrameTemplate> FramePoses(int id, int first) {
    // With first = 9500, stand is 9500 and 9501, run 9502 and 9503, the air poses 9504, injure
    // 9505, dead 9506, and the punch poses 9507 and 9508. The blocks of icon ids start 20 apart,
    // more than the nine poses, so they do not overlap.
    auto frame = std::make_shared<FrameTemplate>();
    frame->id = id;
    frame->stand = {first + Stand, first + Breathe};
    frame->run = {first + Run1, first + Run2};
    frame->jump = frame->fall = frame->fly = first + Air;
    frame->injure = first + Injure;
    frame->dead = {first + Dead, first + Dead};
    frame->action = {{kPoseWindUp, first + WindUp}, {kPoseStrike, first + Strike}};
    frame->width = 52;
    frame->height = 90;
    return frame;
}

void AddFrames() {
    // Starts from the frames already installed, so the fixture's 500 and 7 stay in the table.
    OrderedTable<FrameTemplate> frames = FrameManager::instance().Frames();
    frames.AddUnique(kHead, FramePoses(kHead, kHeadIcons), "frame");
    frames.AddUnique(kOwnBody, FramePoses(kOwnBody, kOwnBodyIcons), "frame");
    frames.AddUnique(kWalkerBody, FramePoses(kWalkerBody, kWalkerBodyIcons), "frame");
    FrameManager::instance().SetFrames(kTableVersion, std::move(frames));
}

void GiveTheBirdPictures() {
    MonsterManager::Tables tables = MonsterManager::instance().MonsterTables();
    // 300 is the bird that FillMonsters adds, so the fixture's fill has to come first.
    const auto bird = tables.monsterTemplates.Require(300, "monster template");
    // A copy: the fixture's own template object stays as it is.
    auto drawn = std::make_shared<MonsterTemplate>(*bird);
    drawn->iconsMove = {kBirdIcons, kBirdIcons + 1};
    drawn->iconInjure = kBirdIcons + 2;
    drawn->iconAttack = kBirdIcons + 3;
    drawn->w = 44;
    drawn->h = 30;
    // Built anew in the old order with only entry 300 exchanged; the others keep their objects.
    OrderedTable<MonsterTemplate> templates;
    for (const auto& [id, entry] : tables.monsterTemplates) templates.Add(id, id == 300 ? drawn : entry);
    tables.monsterTemplates = std::move(templates);
    MonsterManager::instance().SetMonsterTemplates(kTableVersion, std::move(tables));
}

// The punch: a wind-up and a strike, each held a moment; no effect, no projectile.
void AddPunch() {
    SkillManager::Tables tables = SkillManager::instance().PaintTables();
    auto punch = std::make_shared<SkillPaint>();
    punch->id = kPunchPaint;
    for (int pose : {kPoseWindUp, kPoseStrike}) {
        auto step = std::make_shared<SkillPaintInfo>();
        step->timeOut = 150;
        // These are the keys that FramePoses puts into a frame's action pairs, not icon ids, so
        // one paint works for each frame that has both keys.
        step->action = {pose, pose};
        punch->info.push_back(step);
    }
    tables.paints.AddUnique(punch->id, punch, "skill paint");
    SkillManager::instance().SetPaints(kTableVersion, std::move(tables));
}

}  // namespace

const std::map<int, std::vector<int8_t>>& Icons() {
    // Drawn and encoded on the first call and kept until the process ends, so the reference stays
    // valid for the handler that captures it.
    static const std::map<int, std::vector<int8_t>> icons = DrawAll();
    return icons;
}

world::CharacterData Character() {
    world::CharacterData me = world::TestCharacter();
    me.head = kHead;
    me.body = kOwnBody;
    for (auto& skill : me.skills) skill.paints = {{u"100", kPunchPaint}};
    return me;
}

// Hands the script one amendment per table. Each starts from what its manager holds and installs
// the result under kTableVersion, the same version given here, so the two have to change together.
void AmendTables(GameServerScript& script) {
    script.SetTableVersion(kFrameTable, kTableVersion, AddFrames);
    script.SetTableVersion(kMonsterTable, kTableVersion, GiveTheBirdPictures);
    script.SetTableVersion(kSkillPaintTable, kTableVersion, AddPunch);
}

void AnswerIcons(GameServerScript& script) {
    const auto& icons = Icons();
    script.On(kIcon, [&icons](const Frame& request, GameServerScript::Reply& reply) {
        MyReader in(request.payload);
        const int id = in.ReadShort();
        // The request is a 16-bit icon id and nothing else; bytes beyond it mean it was written in
        // another layout than the one read here.
        if (in.Available() != 0) throw std::runtime_error(std::to_string(in.Available()) + " bytes left over");
        const auto found = icons.find(id);
        // An id without a drawn picture, such as the fixture's 9000, gets no reply and is not an
        // error.
        if (found == icons.end()) return;
        wire::Builder out;
        // The answer is the 16-bit id, a 32-bit length and the picture's bytes: a picture of 400
        // bytes makes a payload of 406.
        out.s(id).i(static_cast<int32_t>(found->second.size()));
        std::vector<int8_t> payload = out.Bytes();
        payload.insert(payload.end(), found->second.begin(), found->second.end());
        reply.SendLong(kIcon, std::move(payload));
    });
}

}  // namespace testserver::looks
