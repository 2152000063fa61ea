#pragma once
// A walk target of the own character (feet point, world pixels).
class MovePoint {
public:
    int xEnd = 0;
    int yEnd = 0;
    int dir = 0;
    int cvx = 0;
    int cvy = 0;
    int status = 0;

    MovePoint(int xEnd, int yEnd) : xEnd(xEnd), yEnd(yEnd) {}
    MovePoint(int xEnd, int yEnd, int act, int dir) : xEnd(xEnd), yEnd(yEnd), dir(dir), status(act) {}
};
