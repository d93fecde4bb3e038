#pragma once
// The desktop window: SDL2 with an OpenGL context. Each frame it feeds the
// window's events to the engine, runs Engine::Get().Frame with the real
// frame time (or `frameTime` when set), draws the scene and the user
// interface, and hands the live audio sources to the sound device.
// Screen::width / height follow the window's drawable size.
//
// The caller sets up the engine before (component registration, the input
// hook, the first scene) and keeps it after RunWindow returns.
#include <string>

namespace frontend {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Highway Hopper";
    // Written as PNG after frame `frames` (after the first frame when frames is 0).
    std::string screenshotPath;
    // Frames to run before returning; 0 runs until the window is closed or the game quits.
    int frames = 0;
    // Seconds per frame; 0 uses the measured real time.
    float frameTime = 0;
    bool sound = true;
};

// 0 when the run ended normally; 1 when the screenshot could not be written;
// 2 when no window could be opened (no display, no OpenGL).
int RunWindow(const WindowOptions& options);

}  // namespace frontend
