/*
 * Picks one component to blink at creation, then on each update writes back its starting colour
 * with an alpha taken from the game time.
 */
#include "run/AlphaBlinker.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void AlphaBlinker::OnCreate() {
    if (auto* image = GetComponent<engine::Image>()) {
        target = Target::Image;
        startingColor = image->color;
    } else if (auto* text = GetComponent<engine::Text>()) {
        target = Target::Text;
        startingColor = text->color;
    } else if (auto* renderer = GetComponent<engine::Renderer>()) {
        target = Target::Renderer;
        startingColor = renderer->material().color();
    }
}

void AlphaBlinker::OnUpdate() {
    engine::Color c = startingColor;
    // Maps the sine from -1..1 to 0..1, replacing the starting alpha: 0.5 at time 0, with a full
    // cycle about every 0.63 seconds.
    c.a = 0.5f + 0.5f * std::sin(10 * static_cast<float>(engine::Time::GameTime()));
    switch (target) {
        case Target::Image:
            // Looked up anew on each update, so a component that is gone is skipped and no stale
            // pointer is kept.
            if (auto* image = GetComponent<engine::Image>()) image->color = c;
            break;
        case Target::Text:
            if (auto* text = GetComponent<engine::Text>()) text->color = c;
            break;
        case Target::Renderer:
            if (auto* renderer = GetComponent<engine::Renderer>()) renderer->material().SetColor(c);
            break;
        case Target::None: break;
    }
}
