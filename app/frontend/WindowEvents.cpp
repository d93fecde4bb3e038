/*
 * Translates one SDL event at a time into calls on the engine and its input. Two flags carry state
 * from event to event: whether a press was passed on and not yet released, and whether the window
 * is minimised. They keep presses and releases in pairs and let pause and resume go out only on a
 * change.
 */
#include "app/frontend/WindowEvents.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace frontend {

bool WindowEvents::Handle(const SDL_Event& e) {
    auto& engine = engine::Engine::Get();
    // SDL reports the mouse in window units; with a scale of 2, (100, 200) becomes pixel (200,
    // 400).
    auto at = [&](int x, int y) {
        return engine::Vector2(static_cast<float>(x) * scaleX_, static_cast<float>(y) * scaleY_);
    };
    switch (e.type) {
        case SDL_QUIT: engine.SendApplicationQuit(); return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                pointerDown_ = true;
                engine::Input::FeedPointerDown(at(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was passed on, so one that follows a loss
            // of focus is not sent twice.
            if (e.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                pointerDown_ = false;
                engine::Input::FeedPointerUp(at(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION: engine::Input::FeedPointerMove(at(e.motion.x, e.motion.y)); break;
        case SDL_KEYDOWN:
            // Key repeats are dropped: holding Escape goes back once.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                                  e.key.keysym.sym == SDLK_AC_BACK))
                engine::Input::FeedBackKey();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!minimised_) engine.SendApplicationPause(true);
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // A window also reports being shown without having been minimised; that must
                    // not send a resume.
                    if (minimised_) engine.SendApplicationPause(false);
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SendApplicationFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The button may be released over another window, so the press is ended here,
                    // at the current mouse position and before the engine hears of the lost focus.
                    if (pointerDown_) {
                        pointerDown_ = false;
                        int x = 0, y = 0;
                        SDL_GetMouseState(&x, &y);
                        engine::Input::FeedPointerUp(at(x, y));
                    }
                    engine.SendApplicationFocus(false);
                    break;
                default: break;
            }
            break;
        default: break;
    }
    return true;
}

}  // namespace frontend
