#pragma once
// A capsule on the current map. An arrival (type 1) falls from the top with a character inside,
// lands with a shake and a hole, lets the character out and flies away empty; a departure (type 0)
// falls empty beside a character, takes it on board and carries it up and out of the map.
#include <array>
#include <memory>

class Image;
class MyGraphics;
class Player;

class Spaceship {
public:
    static constexpr int TYPE_DEPARTURE = 0;
    static constexpr int TYPE_ARRIVAL = 1;

    static std::array<std::shared_ptr<Image>, 2> imagesSpaceship;     // closed, open
    static std::array<std::shared_ptr<Image>, 2> imagesSpaceshipVip;  // closed, open
    static std::shared_ptr<Image> imageHole;
    // Map-shake counter: the map picture shakes while it is 1 or more.
    static int tShock;
    // Exhaust server icons by capsule level.
    static constexpr int iconsFire[2][4] = {{88, 89, 90, 91}, {254, 255, 256, 257}};

    // Loads the pictures once; the constructor calls it.
    static void LoadImages();
    static void ResetForTests();

    Spaceship(std::shared_ptr<Player> player, int type);

    void Update();
    void Paint(MyGraphics& g);
    void PaintHole(MyGraphics& g);
    bool IsPaint() const;

    int x = 0, y = 0;
    int type = 0;
    bool isMe = false;
    int y2 = 0;
    std::shared_ptr<Player> player;
    int dir = 1;
    bool isUp = false, isDown = false;
    bool isPaintFire = false;
    int tPrepare = 0;
    int speed = 5;
    int tDelayHole = 0;
    bool isPaintHole = false;
    bool isShock = false;
    int ticks = 0;
    int level = 0;
    std::shared_ptr<Image> imageSpaceship, imageSpaceshipOpen;

private:
    static bool imagesLoaded;
    // Whether the search below found ground; without it the capsule lands on its landing line.
    bool hasGround = false;

    void UpdateDescent();
    void UpdateRise();
    void Release();
    void RemoveFromMap();
    // The exhaust icon of this capsule's level, or -1 for a level without exhaust pictures.
    int FireIcon() const;
};
