/*
 * Translates engine key codes into the client's and answers questions about the client's codes.
 * FromEngine comes first; the other functions expect the code it returns. Text keys and control
 * keys are kept in two separate lists, and IsKnown accepts a code found in either.
 */
#include "Commons/MyKeyMap.h"

#include <algorithm>
#include <utility>

#include "Engine/Input.h"

int MyKeyMap::FromEngine(int engineKey) {
    // Character keys, Backspace, Tab and Return have the same codes on both sides.
    if ((engineKey >= 32 && engineKey <= 126) || engineKey == BACKSPACE || engineKey == TAB || engineKey == RETURN)
        return engineKey;
    // Only keys whose codes may differ between the two sides need a row here; a key without one
    // ends up as 0.
    static const std::pair<int, int> named[] = {
        {engine::keys::kF1, F1},
        {engine::keys::kF2, F2},
        {engine::keys::kUp, UP},
        {engine::keys::kDown, DOWN},
        {engine::keys::kLeft, LEFT},
        {engine::keys::kRight, RIGHT},
        {engine::keys::kLeftShift, LEFT_SHIFT},
        {engine::keys::kRightShift, RIGHT_SHIFT},
        {engine::keys::kKeypadEnter, KEYPAD_ENTER},
        {engine::keys::kKeypadEquals, KEYPAD_EQUALS},
    };
    for (const auto& [key, code] : named)
        if (key == engineKey) return code;
    // 0 is in neither key list, so IsKnown refuses it.
    return 0;
}

// Space, punctuation, digits and lower-case letters. Capitals are left out, so IsKnown(65) is
// false although FromEngine lets 65 through. The list is built once and the reference stays valid.
const std::vector<int>& MyKeyMap::KeyInputs() {
    static const std::vector<int> keys = [] {
        std::vector<int> k;
        for (int c = 'a'; c <= 'z'; ++c) k.push_back(c);
        k.push_back(32);
        k.push_back(96);
        for (int c = '0'; c <= '9'; ++c) k.push_back(c);
        // Together with 32 and 96 above, these cover the ASCII punctuation; KEYPAD_EQUALS is the
        // one entry that isn't a character code.
        for (int c : {45, 43, 126, 33, 64, 35, 36, 37, 94, 38, 42, 40, 41, 95, 91, 93, 92, 59, 34, 46, 44,
                      47, 123, 125, 124, 60, 62, 63, 58, KEYPAD_EQUALS, 61, 39})
            k.push_back(c);
        return k;
    }();
    return keys;
}

const std::vector<int>& MyKeyMap::KeyActions() {
    static const std::vector<int> keys = {F1,        F2,        TAB,        UP,          DOWN,       LEFT,
                                          RIGHT,     RETURN,    BACKSPACE,  LEFT_SHIFT,  RIGHT_SHIFT, KEYPAD_ENTER};
    return keys;
}

bool MyKeyMap::IsKnown(int code) {
    const auto& inputs = KeyInputs();
    const auto& actions = KeyActions();
    return std::find(inputs.begin(), inputs.end(), code) != inputs.end() ||
           std::find(actions.begin(), actions.end(), code) != actions.end();
}

// Pairs follow the US keyboard: 50 ('2') gives 64 ('@'). No shifted code is also a plain one, so a
// second call changes nothing.
int MyKeyMap::Shifted(int code) {
    static const std::pair<int, int> table[] = {
        {39, 34}, {44, 60}, {45, 95}, {46, 62}, {47, 63}, {48, 41}, {49, 33}, {50, 64}, {51, 35}, {52, 36}, {53, 37},
        {54, 94}, {55, 38}, {56, 42}, {57, 40}, {59, 58}, {61, 43}, {91, 123}, {92, 124}, {93, 125}, {96, 126}};
    for (const auto& [plain, shifted] : table)
        if (plain == code) return shifted;
    return code;
}
