#pragma once
// Per-frame input state, as the engine reports it to the client on every GUI event.
#include <set>

namespace engine {

// The engine's key codes, as GuiEvent::key reports them: a character key by its character's code
// (space to '~', letters in lower case), Backspace, Tab and Return by their ASCII codes, the other
// keys the engine reports by the values below; 0 for any other key.
namespace keys {
constexpr int kNone = 0;
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kF1 = 0x10000;
constexpr int kF2 = 0x10001;
constexpr int kUp = 0x10002;
constexpr int kDown = 0x10003;
constexpr int kLeft = 0x10004;
constexpr int kRight = 0x10005;
constexpr int kLeftShift = 0x10006;
constexpr int kRightShift = 0x10007;
constexpr int kKeypadEnter = 0x10008;
constexpr int kKeypadEquals = 0x10009;
}  // namespace keys

struct FrameInput {
    bool pointerDown = false;  // primary button went down in this frame
    bool pointerUp = false;    // primary button went up in this frame
    float pointerX = 0;        // pixels from the left
    float pointerY = 0;        // pixels from the bottom (bottom-up, as the engine reports it)
    float wheel = 0;           // wheel axis of this frame
    bool anyKeyDown = false;   // some key went down in this frame
    bool shiftHeld = false;    // left or right Shift held (during a key event: when that key went down or up)
    bool ctrlHeld = false;     // left or right Ctrl held (likewise)
};

class Input {
public:
    // The state of the frame being delivered. Tests may write it directly.
    static FrameInput& Current();
    // Starts a new frame: the "this frame" flags clear, held state stays.
    static void BeginFrame();
    // The wheel amount of this frame, handed over once: later calls in the frame give 0.
    static float TakeWheel();
    // SDL key code to the engine's key code (keys::kNone when there is none); shift is not applied.
    static int MapKey(int sdlKeyCode);
};

}  // namespace engine
