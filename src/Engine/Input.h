#pragma once
// Per-frame input state, as the engine reports it to the client on every GUI event.
#include <set>

namespace engine {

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
    // SDL key code to the client's key code (0 when there is none); shift is not applied here.
    static int MapKey(int sdlKeyCode);
};

}  // namespace engine
