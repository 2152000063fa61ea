#pragma once
// The key codes the client understands: text keys and control keys. A character key
// carries its character's code; control keys carry the codes below.
#include <vector>

class MyKeyMap {
public:
    static constexpr int F1 = 282;
    static constexpr int F2 = 283;
    static constexpr int TAB = 9;
    static constexpr int UP = 273;
    static constexpr int DOWN = 274;
    static constexpr int LEFT = 276;
    static constexpr int RIGHT = 275;
    static constexpr int RETURN = 13;
    static constexpr int BACKSPACE = 8;
    static constexpr int LEFT_SHIFT = 304;
    static constexpr int RIGHT_SHIFT = 303;
    static constexpr int KEYPAD_ENTER = 271;
    static constexpr int KEYPAD_EQUALS = 272;

    // The engine's code of a key to the client's (0 for a key the client has no code for).
    static int FromEngine(int engineKey);
    static const std::vector<int>& KeyInputs();
    static const std::vector<int>& KeyActions();
    static bool IsKnown(int code);
    // The code a key gives with Shift held; letters and unlisted codes stay as they are.
    static int Shifted(int code);
};
