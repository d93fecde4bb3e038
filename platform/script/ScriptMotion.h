#pragma once
// How fast objects move, for the script driver: before a frame it remembers
// world positions (of every object, or of a few paths); after that frame the
// speed of an object is its change of position over the frame's game time.
// Objects are held by weak reference, so one destroyed in between has no speed.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace engine {

class SceneObject;

class ScriptMotion {
public:
    // Call just before a frame: every object in the scene, or the objects at `paths`.
    void RememberEveryObject();
    void Remember(const std::vector<std::string>& paths);

    // After that frame (and before the next): the object's speed in world
    // units per second of game time, 0 when the frame had no game time (time
    // scale 0). False when the object was not remembered before the last frame.
    bool Speed(const SceneObject& object, float& speed) const;

private:
    void Start();
    void Add(SceneObject& object);

    struct Sample {
        Ref<SceneObject> object;
        Vector3 position;
    };
    std::unordered_map<const SceneObject*, Sample> samples_;
    long frame_ = -1;  // the frame count when remembered
    double gameTime_ = 0;
};

}  // namespace engine
