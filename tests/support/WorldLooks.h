#pragma once
// What the scripted world looks like: its own pictures, drawn here and sent as PNG bytes when the
// client asks for an icon, and the table entries that name them: a head and two bodies (the own
// character's and the second player's) with every pose, the monsters' and the NPC's pictures, the
// bag's and shop's item icons, the skill's button, and a plain punch as the skill's animation.
// The shared table fixtures are left as they are: the world sends amended copies under a version
// of its own, so a client that cached the fixtures' tables takes the world's.
#include <cstdint>
#include <map>
#include <vector>

#include "WorldMessages.h"

namespace testserver {

class GameServerScript;

namespace looks {

// Frame templates of the world's characters.
constexpr int kHead = 620;
constexpr int kOwnBody = 621;
constexpr int kWalkerBody = 622;
// The skill animation of the world's punch.
constexpr int kPunchPaint = 37;
// The version the world's amended tables are sent under.
constexpr int kTableVersion = 2;

// The colours the pictures are filled with, as the screen shows them (RGBA), for tests that look
// for a character or a monster on a painted frame.
constexpr uint32_t kOwnShirt = 0x346ED6FFu;
constexpr uint32_t kWalkerShirt = 0x3CA05AFFu;
constexpr uint32_t kDinosaur = 0x56A848FFu;
constexpr uint32_t kBird = 0xDC7832FFu;
constexpr uint32_t kRobe = 0x965A32FFu;

// Every icon the world draws, by id: PNG bytes. Drawn once, on the first call; read-only after.
const std::map<int, std::vector<int8_t>>& Icons();

// The world's character: the test character with the world's head and body and the punch.
world::CharacterData Character();

// The world's tables over the shared fixtures: frames, monsters (the bird gets pictures) and
// skill paints. Not while a client runs in this process (the tables are built in the record store).
void AmendTables(GameServerScript& script);

// Answers the client's icon requests with the world's pictures; ids it has none for get nothing.
void AnswerIcons(GameServerScript& script);

}  // namespace looks
}  // namespace testserver
