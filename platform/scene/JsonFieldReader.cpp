/*
 * Turns JSON values into typed component fields, with one Field overload per type. Each overload
 * goes through Take, which looks up the key and marks it as used, and then through a checked
 * conversion that throws SceneError for a value of the wrong kind. CheckAllUsed compares the
 * object's keys with the marked ones, so it has to run after the component's fields were visited.
 * Object references take another way: RecordRef appends a pointer to the reference to a list owned
 * by the caller, which binds it later.
 */
#include "platform/scene/JsonFieldReader.h"

#include <cmath>
#include <cstdint>

#include "platform/ComponentRegistry.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/Templates.h"

namespace engine {

using nlohmann::json;

namespace {
std::string Kind(const json& j) { return j.type_name(); }

// Gives the kind and the JSON text of the value, for example "expected a string, found number 5".
// Being noreturn, it can end a converter that has no value to return.
[[noreturn]] void Expected(const std::string& where, const char* what, const json& j) {
    throw SceneError(where, std::string("expected ") + what + ", found " + Kind(j) + " " + j.dump());
}

bool ReadBool(const json& j, const std::string& where) {
    if (!j.is_boolean()) Expected(where, "true or false", j);
    return j.get<bool>();
}

int ReadInt(const json& j, const std::string& where) {
    if (j.is_number_integer()) {
        // Read wider than int so that 3000000000 fails the range check instead of being narrowed.
        long long v = j.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) Expected(where, "a whole number in int range", j);
        return static_cast<int>(v);
    }
    if (j.is_number_float()) {
        double v = j.get<double>();
        // A number written with a decimal point or exponent counts as whole if it has no fraction:
        // 2.0 gives 2, while 2.5 is refused. The range is tested before the cast because
        // converting a double outside int's range is undefined behaviour.
        if (std::floor(v) == v && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    }
    Expected(where, "a whole number", j);
}

std::string ReadString(const json& j, const std::string& where) {
    if (!j.is_string()) Expected(where, "a string", j);
    return j.get<std::string>();
}

// Both bounds are inclusive. A wrong element is reported with the whole array, so the message
// shows it in its context.
std::vector<float> ReadNumbers(const json& j, const std::string& where, std::size_t minCount, std::size_t maxCount,
                               const char* what) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) Expected(where, what, j);
    std::vector<float> out;
    for (const json& e : j) {
        if (!e.is_number()) Expected(where, what, j);
        out.push_back(e.get<float>());
    }
    return out;
}

Vector2 ReadVector2(const json& j, const std::string& where) {
    auto n = ReadNumbers(j, where, 2, 2, "[x, y]");
    return {n[0], n[1]};
}

Color ReadColor(const json& j, const std::string& where) {
    auto n = ReadNumbers(j, where, 3, 4, "[r, g, b] or [r, g, b, a]");
    // Three numbers mean full alpha: [1, 0, 0] becomes (1, 0, 0, 1).
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

AnimationCurve ReadCurve(const json& j, const std::string& where) {
    const char* what = "a list of keys [time, value] or [time, value, inTangent, outTangent]";
    if (!j.is_array()) Expected(where, what, j);
    AnimationCurve curve;
    for (const json& k : j) {
        auto n = ReadNumbers(k, where, 2, 4, what);
        // ReadNumbers lets 2 to 4 entries through, but three would give an inTangent without an
        // outTangent, so that length is refused here.
        if (n.size() == 3) Expected(where, what, k);
        AnimationCurve::Key key;
        key.time = n[0];
        key.value = n[1];
        if (n.size() == 4) {
            key.inTangent = n[2];
            key.outTangent = n[3];
        }
        curve.keys.push_back(key);
    }
    return curve;
}

TemplateRef ReadTemplate(const json& j, const std::string& where) {
    // Null gives a default TemplateRef and an empty string passes unchecked. Any other name must
    // already be known to Templates, so a misspelt one fails while the file is read.
    if (j.is_null()) return {};
    std::string name = ReadString(j, where);
    if (!name.empty() && !Templates::Exists(name)) throw SceneError(where, "unknown template '" + name + "'");
    return {name};
}
}  // namespace

JsonFieldReader::JsonFieldReader(const json& values, std::string where, SceneObject* fileRoot,
                                 std::vector<PendingRef>& pendingRefs)
    : values_(values), where_(std::move(where)), fileRoot_(fileRoot), pendingRefs_(pendingRefs) {}

// Case matters: "handler" and "clickHandler" match, but "Handler" alone and "clickhandler" do not.
bool JsonFieldReader::IsHandlerField(const std::string& name) {
    const std::string suffix = "Handler";
    return name == "handler" ||
           (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
}

void JsonFieldReader::CheckAllUsed(const std::set<std::string>& reserved) const {
    for (auto it = values_.begin(); it != values_.end(); ++it)
        if (!used_.count(it.key()) && !reserved.count(it.key()))
            throw SceneError(where_, "unknown field '" + it.key() + "'");
}

// Null means the key is absent, and callers then leave the field alone; a key whose value is JSON
// null is still returned. The pointer leads into values_, which the reader only refers to, so the
// JSON object must outlive the reader.
const json* JsonFieldReader::Take(const char* name) {
    auto it = values_.find(name);
    if (it == values_.end()) return nullptr;
    used_.insert(name);
    return &*it;
}

std::string JsonFieldReader::Where(const char* name) const { return where_ + ": field '" + name + "'"; }

float JsonFieldReader::ReadFloat(const json& j, const std::string& where) {
    if (!j.is_number()) Expected(where, "a number", j);
    return j.get<float>();
}

Vector3 JsonFieldReader::ReadVector3(const json& j, const std::string& where) {
    auto n = ReadNumbers(j, where, 3, 3, "[x, y, z]");
    return {n[0], n[1], n[2]};
}

void JsonFieldReader::Field(const char* name, bool& value) {
    if (const json* j = Take(name)) value = ReadBool(*j, Where(name));
}
void JsonFieldReader::Field(const char* name, int& value) {
    if (const json* j = Take(name)) value = ReadInt(*j, Where(name));
}
void JsonFieldReader::Field(const char* name, float& value) {
    if (const json* j = Take(name)) value = ReadFloat(*j, Where(name));
}
void JsonFieldReader::Field(const char* name, std::string& value) {
    const json* j = Take(name);
    if (!j) return;
    value = ReadString(*j, Where(name));
    // An empty name is let through; any other must be registered. The field has already been
    // assigned when this throws.
    if (IsHandlerField(name) && !value.empty() && !ComponentRegistry::HasHandler(value))
        throw SceneError(where_, "unknown handler '" + value + "'");
}
void JsonFieldReader::Field(const char* name, Vector2& value) {
    if (const json* j = Take(name)) value = ReadVector2(*j, Where(name));
}
void JsonFieldReader::Field(const char* name, Vector3& value) {
    if (const json* j = Take(name)) value = ReadVector3(*j, Where(name));
}
void JsonFieldReader::Field(const char* name, Quaternion& value) {
    // The file gives three Euler angles, not the four parts of a quaternion.
    if (const json* j = Take(name)) value = Quaternion::Euler(ReadVector3(*j, Where(name)));
}
void JsonFieldReader::Field(const char* name, Color& value) {
    if (const json* j = Take(name)) value = ReadColor(*j, Where(name));
}
void JsonFieldReader::Field(const char* name, AnimationCurve& value) {
    if (const json* j = Take(name)) value = ReadCurve(*j, Where(name));
}
void JsonFieldReader::Field(const char* name, TemplateRef& value) {
    if (const json* j = Take(name)) value = ReadTemplate(*j, Where(name));
}
void JsonFieldReader::Field(const char* name, ObjectRefBase& value) {
    if (const json* j = Take(name)) RecordRef(value, *j, Where(name));
}

// Elements gather in a local list that replaces the field only once all have converted. A bad
// element therefore leaves the old content in place, and a good list replaces the defaults instead
// of extending them.
template <class T, class Read> void JsonFieldReader::ReadList(const char* name, std::vector<T>& value, Read read) {
    const json* j = Take(name);
    if (!j) return;
    std::string where = Where(name);
    if (!j->is_array()) Expected(where, "a list", *j);
    std::vector<T> out;
    for (const json& e : *j) out.push_back(read(e, where));
    value = std::move(out);
}

void JsonFieldReader::Field(const char* name, std::vector<int>& value) { ReadList(name, value, ReadInt); }
void JsonFieldReader::Field(const char* name, std::vector<float>& value) { ReadList(name, value, ReadFloat); }
void JsonFieldReader::Field(const char* name, std::vector<std::string>& value) {
    ReadList(name, value, ReadString);
    if (IsHandlerField(name))
        for (const std::string& h : value)
            if (!h.empty() && !ComponentRegistry::HasHandler(h))
                throw SceneError(where_, "unknown handler '" + h + "'");
}
void JsonFieldReader::Field(const char* name, std::vector<Vector3>& value) { ReadList(name, value, ReadVector3); }
void JsonFieldReader::Field(const char* name, std::vector<Color>& value) { ReadList(name, value, ReadColor); }
void JsonFieldReader::Field(const char* name, std::vector<TemplateRef>& value) { ReadList(name, value, ReadTemplate); }

void JsonFieldReader::RefList(const char* name, const std::function<Resizer>& resize, std::size_t) {
    const json* j = Take(name);
    if (!j) return;
    std::string where = Where(name);
    if (!j->is_array()) Expected(where, "a list of object paths", *j);
    // The file decides the length, so the current size is ignored. The addresses returned here go
    // into pendingRefs_, so the list must not be resized again before its references are bound.
    std::vector<ObjectRefBase*> elements = resize(j->size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        RecordRef(*elements[i], (*j)[i], where + "[" + std::to_string(i) + "]");
}

// Null and an empty path unbind the reference at once and queue nothing, which also clears a
// target set earlier.
void JsonFieldReader::RecordRef(ObjectRefBase& ref, const json& j, const std::string& where) {
    if (j.is_null()) {
        ref.path.clear();
        ref.Bind(nullptr);
        return;
    }
    ref.path = ReadString(j, where);
    if (ref.path.empty()) {
        ref.Bind(nullptr);
        return;
    }
    // Only non-empty paths get this far; ObjectBuilder::ResolvePath relies on that when it looks
    // at the first character.
    pendingRefs_.push_back({&ref, ref.path, fileRoot_, where});
}

}  // namespace engine
