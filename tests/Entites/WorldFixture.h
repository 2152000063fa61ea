#pragma once
// A small tile map built in code, a game screen with its camera, and a fresh own character.
//
//   column: 0 1 2 3 4 5 6 7 8 9 10 11
//   row 0   . . . . . . . . . . .  .
//   row 1   . . . . . . . . . . .  .
//   row 2   . . . # . . . . . . .  .      ceiling block: x 216..287, y 144..215
//   row 3   . . . . . . . # . . .  .      wall column:   x 504..575, y 216..359
//   row 4   . . . . . . . # . . .  .
//   row 5   # # # # # # # # # # #  #      floor: top row y = 360
//
// An exit of type 0 stands at the left edge on the floor (x 0..20, y 210..360).
#include <memory>
#include <string>
#include <vector>

#include "GraphicCustoms/MyGraphics.h"
#include "FrameFixture.h"

class Player;
class GameScreen;

class WorldFixture : public FrameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows of '#' (solid) and '.' (open), all of one length.
    static void BuildMap(const std::vector<std::string>& rows);

    GameScreen& Screen();
    std::shared_ptr<Player> me;

    static constexpr int kFloorY = 360;
};
