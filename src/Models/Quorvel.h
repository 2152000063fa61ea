#pragma once
// A small moving-picture record the game screen keeps a list of.
class Quorvel {
public:
    int x = 0, y = 0;
    int xTo = -999, yTo = -999;
    int count = 0;
    int vy = 0, vx = 0;
    int dir = 0;
    int idImg = 0;
    bool isPaint = true;
    bool isDone = false;
    bool isSetImg = false;
};
