/*
 * Checks how SDL key codes turn into engine key codes, and which parts of the shared input state a
 * new frame clears.
 */
#include <gtest/gtest.h>

#include "Engine/Input.h"
#include "SdlKeys.h"

namespace {

struct KeyCase {
    const char* name;
    int sdlKey;
    // 0 stands for a key without an engine code.
    int expected;
};

TEST(InputMapKey, MapsSdlKeysToEngineCodes) {
    // The printable characters listed, and backspace, tab and return, keep their number; the named
    // keys go through constants on both sides. Unmapped and negative codes must give 0 rather than
    // pass through.
    const KeyCase cases[] = {
        {"a", 'a', 97},
        {"z", 'z', 122},
        {"space", ' ', 32},
        {"digit 0", '0', 48},
        {"tilde", '~', 126},
        {"apostrophe", '\'', 39},
        {"backspace", 8, 8},
        {"tab", 9, 9},
        {"return", 13, 13},
        {"F1", sdlkeys::kF1, engine::keys::kF1},
        {"F2", sdlkeys::kF2, engine::keys::kF2},
        {"up", sdlkeys::kUp, engine::keys::kUp},
        {"down", sdlkeys::kDown, engine::keys::kDown},
        {"left", sdlkeys::kLeft, engine::keys::kLeft},
        {"right", sdlkeys::kRight, engine::keys::kRight},
        {"left shift", sdlkeys::kLeftShift, engine::keys::kLeftShift},
        {"right shift", sdlkeys::kRightShift, engine::keys::kRightShift},
        {"keypad enter", sdlkeys::kKeypadEnter, engine::keys::kKeypadEnter},
        {"keypad equals", sdlkeys::kKeypadEquals, engine::keys::kKeypadEquals},
        {"keypad 0 has no code", sdlkeys::kKeypad0, 0},
        {"keypad 1 has no code", sdlkeys::kKeypad1, 0},
        {"keypad 9 has no code", sdlkeys::kKeypad9, 0},
        {"keypad plus has no code", sdlkeys::kKeypadPlus, 0},
        {"escape has no code", sdlkeys::kEscape, 0},
        {"delete has no code", sdlkeys::kDelete, 0},
        {"F3 has no code", sdlkeys::kF3, 0},
        {"left ctrl has no code", sdlkeys::kLeftCtrl, 0},
        {"negative", -5, 0},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(engine::Input::MapKey(c.sdlKey), c.expected) << c.name;
    }
}

TEST(InputFrame, BeginFrameClearsFrameFlagsButKeepsHeldState) {
    // A reference to the live state, so the checks below see what BeginFrame changed without
    // fetching it again.
    engine::FrameInput& input = engine::Input::Current();
    // Each field gets a value other than false or zero, so a cleared field can be told from an
    // untouched one.
    input = engine::FrameInput{true, true, 10, 20, 0.1f, true, true, true};
    engine::Input::BeginFrame();
    EXPECT_FALSE(input.pointerDown);
    EXPECT_FALSE(input.pointerUp);
    EXPECT_FALSE(input.anyKeyDown);
    EXPECT_EQ(input.wheel, 0);
    EXPECT_EQ(input.pointerX, 10);
    EXPECT_EQ(input.pointerY, 20);
    // Modifiers outlive the frame: a held key sends no new press, so clearing them would lose
    // Shift for later keys.
    EXPECT_TRUE(input.shiftHeld);
    EXPECT_TRUE(input.ctrlHeld);
}

}  // namespace
