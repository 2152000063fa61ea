#pragma once
// A character on the map. The own character is `Player::me`; the movement flags and the
// loading flags are shared state read by the frame, the pad and the physics.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class Player {
public:
    virtual ~Player() = default;

    int id = 0;
    std::u16string name;

    static std::shared_ptr<Player> me;
    // A map is loading: the canvas covers the screen with the loading overlay.
    static std::atomic<bool> isLoadingMap;
    // A login is in progress: the loading overlay shows as well.
    static bool isLogin;
    // The own character's movement requests, set by the keys and the game pad.
    static bool isMoveUp;
    static bool isMoveDown;
    static bool isMoveLeft;
    static bool isMoveRight;
    static void ResetStatics();
};
