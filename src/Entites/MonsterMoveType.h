#pragma once
// How a monster template moves.

struct MonsterMoveType {
    // Stays in place and breathes.
    static constexpr int STAND = 0;
    // Walks left and right.
    static constexpr int RUN = 1;
    // Flies left and right and bobs up and down.
    static constexpr int FLY = 2;
};
