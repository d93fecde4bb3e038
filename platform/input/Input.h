#pragma once
// The pointer (one finger, or the mouse), the touch count and the back key.
//
// The front-end or the script driver feeds events between frames (Feed*);
// the input phase of the next frame (BeginFrame, installed by
// InstallInputHook) makes them that frame's state: the edges "pressed" and
// "released" hold for exactly that one frame, the held state and position
// until the next change. A press and a release fed between the same two
// frames give one frame with both edges and the pointer not held.
// Positions are screen pixels, origin at the top-left corner, y down.
// Main thread only.
#include <vector>

#include "platform/Vector2.h"

namespace engine {

class Input {
public:
    struct PointerEvent {
        enum class Kind { Down, Move, Up };
        Kind kind;
        Vector2 position;
    };

    // Feeding.
    static void FeedPointerDown(const Vector2& position);
    static void FeedPointerMove(const Vector2& position);
    static void FeedPointerUp(const Vector2& position);
    // Fingers down besides the primary pointer (0 or more).
    static void SetExtraTouches(int count);
    static void FeedBackKey();

    // Frame side: latches what was fed since the last call.
    static void BeginFrame();
    // Forgets everything (tests, scene-independent restarts).
    static void Reset();

    // Reading, during a frame.
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();
    static Vector2 PointerPosition();
    static int TouchCount();
    static float Dpi();  // engine::Screen::dpi
    static bool BackPressed();
    // This frame's pointer events, in the order they were fed.
    static const std::vector<PointerEvent>& FrameEvents();
};

}  // namespace engine
