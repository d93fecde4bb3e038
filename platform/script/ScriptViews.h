#pragma once
// What `print` and `expect` read in driver scripts: each view names the words
// it takes (an object path, a component field) and yields a JSON value in the
// form scene files use. Fields come through the components' own field list
// (VisitFields), the one that loads them from scene files.
//
//   text PATH, active PATH, fill PATH, exists PATH,
//   position PATH, rotation PATH, scale PATH (world values; rotation in Euler
//     degrees, to 0.0001 degree),
//   speed PATH (world units per second of game time over the last frame),
//   field PATH Component.field, timescale, gametime, frame
//
// Only `exists` reads a missing object without an error. Main thread only.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ScriptMotion;
class SceneObject;

class ScriptViews {
public:
    using Words = std::vector<std::string>;
    using Json = nlohmann::ordered_json;

    enum class Kind { Text, Active, Fill, Exists, Position, Rotation, Scale, Speed, Field, TimeScale, GameTime, Frame };
    // How an expected value is written after the view's words.
    enum class Form {
        Text,    // one word, compared exactly
        Flag,    // true | false
        Number,  // VALUE [TOLERANCE]
        Axes,    // X Y Z [TOLERANCE]; "*" skips an axis
        Angles,  // as Axes, degrees compared around the circle
        Value,   // the field's value as a scene file writes it [TOLERANCE]
    };
    struct View {
        const char* name;
        Kind kind;
        std::size_t words;  // words after the name: 0, 1 (PATH) or 2 (PATH Component.field)
        Form form;
    };

    // Null for an unknown view name.
    static const View* Find(const std::string& name);
    // "text, active, ..." for messages.
    static std::string Names();

    explicit ScriptViews(const ScriptMotion& motion) : motion_(motion) {}

    // Reads the view; `words` are the view's own words. Empty on success,
    // else the error.
    std::string Read(const View& view, const Words& words, Json& value) const;

private:
    std::string ReadObject(const View& view, SceneObject& object, const Words& words, Json& value) const;
    static std::string ReadField(SceneObject& object, const Words& words, Json& value);

    const ScriptMotion& motion_;
};

}  // namespace engine
