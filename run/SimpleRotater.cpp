/*
 * Turns by a share of unscaled frame time, so frame rate doesn't change the speed.
 */
#include "run/SimpleRotater.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

void SimpleRotater::OnUpdate() { transform().Rotate(rotationVector * engine::Time::UnscaledDeltaTime()); }
