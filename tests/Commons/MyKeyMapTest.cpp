/*
 * Feeds engine key codes through the key map and compares the results with the client's codes.
 * Printable characters keep their value, sampled at both ends with 32 and 126, while special keys
 * are translated by name.
 */
#include <gtest/gtest.h>

#include "Engine/Input.h"
#include "Commons/MyKeyMap.h"

namespace {

TEST(MyKeyMap, EngineKeysBecomeTheClientsCodes) {
    struct Case {
        const char* name;
        int engineKey;
        // Zero stands for no client code. Code 127, just past the tilde, gives it, and so does a
        // client code passed in as if it were the engine's.
        int expected;
    };
    const Case cases[] = {
        {"letter", 'a', 'a'},
        {"space", ' ', 32},
        {"tilde", '~', 126},
        {"backspace", engine::keys::kBackspace, MyKeyMap::BACKSPACE},
        {"tab", engine::keys::kTab, MyKeyMap::TAB},
        {"return", engine::keys::kReturn, MyKeyMap::RETURN},
        {"F1", engine::keys::kF1, MyKeyMap::F1},
        {"F2", engine::keys::kF2, MyKeyMap::F2},
        {"up", engine::keys::kUp, MyKeyMap::UP},
        {"down", engine::keys::kDown, MyKeyMap::DOWN},
        {"left", engine::keys::kLeft, MyKeyMap::LEFT},
        {"right", engine::keys::kRight, MyKeyMap::RIGHT},
        {"left shift", engine::keys::kLeftShift, MyKeyMap::LEFT_SHIFT},
        {"right shift", engine::keys::kRightShift, MyKeyMap::RIGHT_SHIFT},
        {"keypad enter", engine::keys::kKeypadEnter, MyKeyMap::KEYPAD_ENTER},
        {"keypad equals", engine::keys::kKeypadEquals, MyKeyMap::KEYPAD_EQUALS},
        {"no key", engine::keys::kNone, 0},
        {"delete is no character", 127, 0},
        {"a client code is no engine key", MyKeyMap::F1, 0},
        {"negative", -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MyKeyMap::FromEngine(c.engineKey), c.expected) << c.name;
}

}  // namespace
