#pragma once
// Turns SDL events into the engine's input and application events: the
// left mouse button is the finger, Escape or Backspace the back key;
// minimising and restoring the window pause and resume the application,
// focus changes are its focus events, closing the window its quit.
union SDL_Event;

namespace frontend {

class WindowEvents {
public:
    // The drawable size over the window size, for mouse coordinates.
    void SetPixelScale(float x, float y) {
        scaleX_ = x;
        scaleY_ = y;
    }
    // False once the window was closed.
    bool Handle(const SDL_Event& event);
    bool Minimised() const { return minimised_; }

private:
    float scaleX_ = 1, scaleY_ = 1;
    bool minimised_ = false;
    bool pointerDown_ = false;
};

}  // namespace frontend
