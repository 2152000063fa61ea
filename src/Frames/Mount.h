#pragma once
// One character's mount: it flies in from behind the screen's edge when the character has
// flown far and high enough, carries it, and flies off again when it comes down.
#include <memory>

#include "Frames/MountTemplate.h"

class MyGraphics;
class Rider;

class Mount {
public:
    std::shared_ptr<MountTemplate> template_;
    int x = 0;
    int y = 0;
    int dir = 0;
    int speed = 0;
    int disX = 0;
    int playerX = 0;
    bool isStart = false;
    bool isEnd = false;
    bool isShow = false;

    // Drawn only while arriving, ridden or leaving; behind the rider for layer 0, in front for 1.
    void PaintBehind(MyGraphics& g) const;
    void PaintFront(MyGraphics& g) const;
    void Start(Rider& rider);
    void End(Rider& rider);
    void Update(Rider& rider);

private:
    void PaintLayer(MyGraphics& g, int layer) const;
};
