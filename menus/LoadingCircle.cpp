/*
 * Scales each turn by frame time: 0.02 seconds at 200 gives 4 degrees.
 */
#include "menus/LoadingCircle.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

void LoadingCircle::OnUpdate() { transform().Rotate({0, 0, -rotateSpeed * engine::Time::DeltaTime()}); }
