/*
 * Looks up a named view and reads its current value as JSON. Find gives the table entry, whose
 * word count tells the caller how many words to pass. Read answers the views without an object
 * itself, resolves the path for the others and passes them to ReadObject, which leaves component
 * fields to ReadField. Errors travel back as the returned string, and `value` is set only when
 * that string is empty.
 */
#include "platform/script/ScriptViews.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/WorldText.h"
#include "platform/scene/JsonFieldWriter.h"
#include "platform/script/ScriptMotion.h"
#include "platform/script/ScriptPaths.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
using Kind = ScriptViews::Kind;
using Form = ScriptViews::Form;

// Each row holds the name, the kind, the number of words after the name and the form of an
// expected value. A new row also needs a case in Read or ReadObject, because the default there
// returns success without setting a value. The order here is the order in which Names lists the
// views.
constexpr ScriptViews::View kViews[] = {
    {"text", Kind::Text, 1, Form::Text},           {"active", Kind::Active, 1, Form::Flag},
    {"fill", Kind::Fill, 1, Form::Number},         {"exists", Kind::Exists, 1, Form::Flag},
    {"position", Kind::Position, 1, Form::Axes},   {"rotation", Kind::Rotation, 1, Form::Angles},
    {"scale", Kind::Scale, 1, Form::Axes},         {"speed", Kind::Speed, 1, Form::Number},
    {"field", Kind::Field, 2, Form::Value},        {"timescale", Kind::TimeScale, 0, Form::Number},
    {"gametime", Kind::GameTime, 0, Form::Number}, {"frame", Kind::Frame, 0, Form::Number},
};

// Euler angles come from inverse trigonometry: 15 reads back as 15.000001.
constexpr float kDegreeStep = 1e-4f;
// Rounds to the nearest step: 15.000001 is about 150000.01 steps, which becomes 150000 and so 15
// again.
Vector3 RoundedDegrees(const Vector3& e) {
    auto round = [](float a) { return std::round(a / kDegreeStep) * kDegreeStep; };
    return {round(e.x), round(e.y), round(e.z)};
}

std::string Join(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    return list;
}
}  // namespace

// The result points into the static table, so it stays valid and the caller does not own it.
const ScriptViews::View* ScriptViews::Find(const std::string& name) {
    for (const View& v : kViews)
        if (name == v.name) return &v;
    return nullptr;
}

std::string ScriptViews::Names() {
    std::vector<std::string> names;
    for (const View& v : kViews) names.push_back(v.name);
    return Join(names);
}

// `words` must hold at least view.words entries. The count is not checked here, and words[0] is
// read for every view that takes a path.
std::string ScriptViews::Read(const View& view, const Words& words, Json& value) const {
    switch (view.kind) {
        // Views without words have to return from this switch, since the code after it reads
        // words[0].
        case Kind::TimeScale: value = JsonFieldWriter::Number(Time::TimeScale()); return "";
        case Kind::GameTime: value = Time::GameTime(); return "";
        case Kind::Frame: value = Time::FrameCount(); return "";
        default: break;
    }
    SceneObject* object = ScriptPaths::Find(words[0]);
    // Answered before the null check, because a missing object is a valid result for this view and
    // an error for the others.
    if (view.kind == Kind::Exists) {
        value = object != nullptr;
        return "";
    }
    if (!object) return ScriptPaths::NoObject(words[0]);
    return ReadObject(view, *object, words, value);
}

std::string ScriptViews::ReadObject(const View& view, SceneObject& object, const Words& words, Json& value) const {
    const std::string& path = words[0];
    const Transform& t = object.transform();
    switch (view.kind) {
        case Kind::Active: value = object.activeInHierarchy(); return "";
        // A Text component wins over a WorldText on the same object.
        case Kind::Text:
            if (Text* text = object.GetComponent<Text>()) value = text->text;
            else if (WorldText* worldText = object.GetComponent<WorldText>()) value = worldText->text;
            else return "no text at '" + path + "'";
            return "";
        case Kind::Fill:
            if (Image* image = object.GetComponent<Image>()) value = JsonFieldWriter::Number(image->fillAmount());
            else return "no image at '" + path + "'";
            return "";
        case Kind::Position: value = JsonFieldWriter::Vector(t.position()); return "";
        case Kind::Rotation: value = JsonFieldWriter::Vector(RoundedDegrees(t.eulerAngles())); return "";
        // World scale, so the scale of the parents is included.
        case Kind::Scale: value = JsonFieldWriter::Vector(t.lossyScale()); return "";
        case Kind::Speed: {
            float speed = 0;
            // Fails unless the object was remembered just before the latest frame, for instance
            // when it has only now appeared.
            if (!motion_.Speed(object, speed))
                return "no speed at '" + path + "' yet: it needs a frame run with the object there";
            value = JsonFieldWriter::Number(speed);
            return "";
        }
        case Kind::Field: return ReadField(object, words, value);
        default: return "";
    }
}

std::string ScriptViews::ReadField(SceneObject& object, const Words& words, Json& value) {
    const std::string& path = words[0];
    const std::string& name = words[1];
    const std::size_t dot = name.find('.');
    // Both sides of the first dot must be non-empty: `Mover.speed` splits into `Mover` and
    // `speed`, while `Mover`, `.speed` and `Mover.` are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        return "a field is named Component.field, not '" + name + "'";
    const std::string type = name.substr(0, dot), field = name.substr(dot + 1);
    Component* component = nullptr;
    std::vector<std::string> types;
    for (const auto& c : object.Components()) {
        // Destroyed components and those without a type name can neither match nor appear in the
        // error message.
        if (c->IsDestroyed() || c->TypeName().empty()) continue;
        // The first component of a type is the one read. The loop still runs to the end, so that
        // `types` is complete for the message.
        if (!component && c->TypeName() == type) component = c.get();
        types.push_back(c->TypeName());
    }
    if (!component)
        return "no component '" + type + "' at '" + path + "'; " +
               (types.empty() ? "it has none with a scene-file name" : "it has " + Join(types));
    const Json fields = JsonFieldWriter::Fields(*component);
    if (auto it = fields.find(field); it != fields.end()) {
        value = *it;
        return "";
    }
    std::vector<std::string> names;
    // The keys are listed only after the lookup has failed, so a misspelt field name is answered
    // with the ones that exist.
    for (auto it = fields.begin(); it != fields.end(); ++it) names.push_back(it.key());
    return type + " at '" + path + "' has no field '" + field + "'; " +
           (names.empty() ? "it has no configured fields" : "its fields: " + Join(names));
}

}  // namespace engine
