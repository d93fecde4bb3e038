/*
 * Opens the window and its OpenGL context, runs the frame loop and takes everything down again in
 * reverse order. Each pass of the loop handles the waiting events, updates the screen size,
 * advances the engine, draws the scene and then the interface over it, syncs the sound and swaps
 * the buffers. The drawing objects live inside Loop, so they are gone before RunWindow deletes the
 * context they depend on.
 */
#include "app/frontend/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/frontend/AudioMixer.h"
#include "app/frontend/PngWriter.h"
#include "app/frontend/SceneRenderer.h"
#include "app/frontend/TextCache.h"
#include "app/frontend/UiRenderer.h"
#include "app/frontend/WindowEvents.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/services/WebPages.h"

namespace frontend {
namespace {

// How long a minimised window waits for an event before looking again.
constexpr int kMinimisedWaitMs = 100;

// Reads the back buffer, so it has to run after drawing and before the swap, which leaves that
// buffer's content undefined.
bool SaveScreenshot(const std::string& path, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    // By default OpenGL pads rows to 4 bytes: a width of 541 takes 1623 bytes per row but would be
    // written as 1624, past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::uint8_t> rows(pixels.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    // OpenGL delivers the bottom row first, so the rows are turned over for the image file.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + (height - 1 - y) * stride, stride, rows.begin() + y * stride);
    if (!PngWriter::Write(path, width, height, rows)) {
        engine::DebugLog::Error("Screenshot could not be written: " + path);
        return false;
    }
    engine::DebugLog::Info("Screenshot written: " + path);
    return true;
}

// Everything that needs the GL context; made after it and gone before it.
struct Drawing {
    // Must stay the first member: the two renderers below are built with a reference to it, and
    // members are destroyed in reverse order.
    TextCache text;
    SceneRenderer scene{text};
    UiRenderer ui{text};
};

int Loop(SDL_Window* window, const WindowOptions& options) {
    Drawing drawing;
    AudioMixer mixer;
    if (options.sound) mixer.Open();
    WindowEvents events;
    auto& engine = engine::Engine::Get();
    int result = 0;
    std::uint64_t last = SDL_GetPerformanceCounter();
    const int shotFrame = options.frames > 0 ? options.frames : 1;
    for (int frame = 1;; ++frame) {
        bool open = true;
        // Handle stands on the left of && so that events queued after a close are still handled.
        for (SDL_Event e; SDL_PollEvent(&e);) open = events.Handle(e) && open;
        if (!open) break;
        // Minimised, the game runs on only when it asked to run in the background.
        if (events.Minimised() && !engine::Application::runInBackground) {
            // With a null event SDL only waits and leaves the event in the queue for the next
            // poll.
            SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
            // Restarting the clock keeps the minimised time out of the next measured frame, and
            // taking back the frame number makes only drawn frames count towards options.frames.
            last = SDL_GetPerformanceCounter();
            --frame;
            continue;
        }

        int w = 0, h = 0, ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // A portrait game keeps a window taller than it is wide.
        if (engine::Screen::orientation == engine::ScreenOrientation::Portrait && ww > wh) {
            SDL_SetWindowSize(window, wh, ww);
            // Read again because the window system may not grant the requested size.
            SDL_GetWindowSize(window, &ww, &wh);
        }
        SDL_GL_GetDrawableSize(window, &w, &h);
        engine::Screen::width = std::max(1, w);
        engine::Screen::height = std::max(1, h);
        engine::Screen::portrait = h >= w;
        // On a high-density display a window 540 wide may have 1080 pixels, a scale of 2. Events
        // polled in the next pass use this value.
        events.SetPixelScale(ww > 0 ? static_cast<float>(w) / ww : 1, wh > 0 ? static_cast<float>(h) / wh : 1);

        std::uint64_t now = SDL_GetPerformanceCounter();
        float measured = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        // After a stall of 2 seconds the game advances by only 0.25. A fixed frame time is passed
        // on as it is.
        engine.Frame(options.frameTime > 0 ? options.frameTime : std::clamp(measured, 0.0f, 0.25f));

        drawing.scene.Draw(engine::Screen::width, engine::Screen::height);
        drawing.ui.Draw(engine::Screen::width, engine::Screen::height);
        drawing.text.EndFrame();
        mixer.Sync();
        if (!options.screenshotPath.empty() && frame == shotFrame &&
            !SaveScreenshot(options.screenshotPath, engine::Screen::width, engine::Screen::height))
            result = 1;
        SDL_GL_SwapWindow(window);
        if (engine.QuitRequested()) break;
        if (options.frames > 0 && frame >= options.frames) break;
    }
    return result;
}

}  // namespace

int RunWindow(const WindowOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::DebugLog::Error(std::string("No window: ") + SDL_GetError());
        return 2;
    }
    // SDL reads these attributes when it creates the window, so they have to come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, options.width), std::max(1, options.height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        engine::DebugLog::Error(std::string("No window: ") + SDL_GetError());
        SDL_Quit();
        return 2;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        engine::DebugLog::Error(std::string("No OpenGL context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    // A fixed frame time need not wait for the display, so vertical sync is off for it.
    SDL_GL_SetSwapInterval(options.frameTime > 0 ? 0 : 1);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        engine::Screen::dpi = ddpi;

    // Web links open in the desktop's browser (SDL starts xdg-open with the link as its one argument).
    engine::WebPages::SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });

    int result = Loop(window, options);

    // The engine outlives the window, and the opener must not call SDL after SDL_Quit.
    engine::WebPages::SetOpener({});
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}

}  // namespace frontend
