#pragma once
// Reads and writes of a screen's named children, by path below the screen's
// own object. A missing child or widget is skipped (the scene data binds the
// names). Main loop only.
#include <string>

#include "platform/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class ScreenChildren {
public:
    static engine::SceneObject* Child(engine::SceneObject& screen, const std::string& path);
    static void SetActive(engine::SceneObject& screen, const std::string& path, bool active);
    static void SetText(engine::SceneObject& screen, const std::string& path, const std::string& text);
    static std::string GetText(engine::SceneObject& screen, const std::string& path);
    static void SetFill(engine::SceneObject& screen, const std::string& path, float fill);
    // The sprite of the image on the child; empty shows no picture (the image is off).
    static void SetSprite(engine::SceneObject& screen, const std::string& path, const std::string& sprite);
    static void SetAnchoredPosition(engine::SceneObject& screen, const std::string& path, const engine::Vector3& p);
    static void SetLocalScale(engine::SceneObject& screen, const std::string& path, const engine::Vector3& s);
};
