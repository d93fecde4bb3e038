/*
 * Derives the height afresh from the clock each frame, repeating about every 0.63 seconds.
 */
#include "menus/Arrow.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"

void Arrow::OnUpdate() {
    const float phase = kBobRate * static_cast<float>(engine::Time::RealTime());
    transform().SetLocalPosition({0, std::sin(phase), 0});
}
