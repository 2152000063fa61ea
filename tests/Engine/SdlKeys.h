#pragma once
// SDL key codes used by the engine tests (the values of SDL's stable key code table), so the
// tests need not include SDL.
namespace sdlkeys {
constexpr int kEscape = 27;
constexpr int kDelete = 127;
constexpr int kF1 = 0x4000003A;
constexpr int kF2 = 0x4000003B;
constexpr int kF3 = 0x4000003C;
constexpr int kRight = 0x4000004F;
constexpr int kLeft = 0x40000050;
constexpr int kDown = 0x40000051;
constexpr int kUp = 0x40000052;
constexpr int kKeypadEnter = 0x40000058;
constexpr int kKeypad1 = 0x40000059;
constexpr int kKeypad9 = 0x40000061;
constexpr int kKeypad0 = 0x40000062;
constexpr int kKeypadPlus = 0x40000057;
constexpr int kKeypadEquals = 0x40000067;
constexpr int kLeftCtrl = 0x400000E0;
constexpr int kLeftShift = 0x400000E1;
constexpr int kRightShift = 0x400000E5;
}  // namespace sdlkeys
