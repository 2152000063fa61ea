#include "Engine/Input.h"

#include <SDL.h>

namespace engine {

FrameInput& Input::Current() {
    static FrameInput state;
    return state;
}

void Input::BeginFrame() {
    FrameInput& state = Current();
    state.pointerDown = false;
    state.pointerUp = false;
    state.wheel = 0;
    state.anyKeyDown = false;
}

float Input::TakeWheel() {
    FrameInput& state = Current();
    const float wheel = state.wheel;
    state.wheel = 0;
    return wheel;
}

int Input::MapKey(int sdlKeyCode) {
    // Printable ASCII (SDL gives letters in lower case) and the control keys that share
    // their ASCII code: Backspace 8, Tab 9, Return 13.
    if ((sdlKeyCode >= 32 && sdlKeyCode <= 126) || sdlKeyCode == SDLK_BACKSPACE || sdlKeyCode == SDLK_TAB ||
        sdlKeyCode == SDLK_RETURN) {
        return sdlKeyCode;
    }
    // Only the keypad's Enter and equals have codes; its digits and signs are other keys.
    switch (sdlKeyCode) {
        case SDLK_F1: return keys::kF1;
        case SDLK_F2: return keys::kF2;
        case SDLK_UP: return keys::kUp;
        case SDLK_DOWN: return keys::kDown;
        case SDLK_LEFT: return keys::kLeft;
        case SDLK_RIGHT: return keys::kRight;
        case SDLK_LSHIFT: return keys::kLeftShift;
        case SDLK_RSHIFT: return keys::kRightShift;
        case SDLK_KP_ENTER: return keys::kKeypadEnter;
        case SDLK_KP_EQUALS: return keys::kKeypadEquals;
        default: return keys::kNone;
    }
}

}  // namespace engine
