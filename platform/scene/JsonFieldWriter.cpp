/*
 * Turns the current field values of a component into an ordered JSON object. Fields sends a
 * temporary writer through the component's VisitFields; each overload stores one entry in values_,
 * which is then returned. The local Write overloads give a type the same form whether it stands
 * alone or inside a list.
 */
#include "platform/scene/JsonFieldWriter.h"

#include "platform/FloatText.h"
#include "platform/SceneObject.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Plain widening to double would print 0.1f as 0.10000000149011612, so the conversion goes through
// ShortestFloatAsDouble.
Json JsonFieldWriter::Number(float value) { return ShortestFloatAsDouble(value); }
Json JsonFieldWriter::Vector(const Vector3& v) { return Json::array({Number(v.x), Number(v.y), Number(v.z)}); }

namespace {
Json Number(float v) { return JsonFieldWriter::Number(v); }
Json Write(const Vector3& v) { return JsonFieldWriter::Vector(v); }
Json Write(const Color& c) { return Json::array({Number(c.r), Number(c.g), Number(c.b), Number(c.a)}); }
Json Write(const TemplateRef& t) { return t.empty() ? Json(nullptr) : Json(t.name); }
Json Write(const ObjectRefBase& ref) {
    // Uses the object bound now rather than ref.path, so a reference changed at run time shows its
    // present target.
    SceneObject* target = ref.Object();
    return target ? Json("/" + target->transform().Path()) : Json(nullptr);
}
template <class T> Json WriteList(const std::vector<T>& list) {
    Json out = Json::array();
    for (const T& e : list) out.push_back(Write(e));
    return out;
}
}  // namespace

Json JsonFieldWriter::Fields(Component& component) {
    JsonFieldWriter writer;
    component.VisitFields(writer);
    return writer.values_;
}

void JsonFieldWriter::Field(const char* name, bool& value) { values_[name] = value; }
void JsonFieldWriter::Field(const char* name, int& value) { values_[name] = value; }
void JsonFieldWriter::Field(const char* name, float& value) { values_[name] = Number(value); }
void JsonFieldWriter::Field(const char* name, std::string& value) { values_[name] = value; }
void JsonFieldWriter::Field(const char* name, Vector2& value) {
    values_[name] = Json::array({Number(value.x), Number(value.y)});
}
void JsonFieldWriter::Field(const char* name, Vector3& value) { values_[name] = Write(value); }
// The angles can differ from those in the file, because several sets of Euler angles describe the
// same rotation.
void JsonFieldWriter::Field(const char* name, Quaternion& value) { values_[name] = Write(value.EulerAngles()); }
void JsonFieldWriter::Field(const char* name, Color& value) { values_[name] = Write(value); }
void JsonFieldWriter::Field(const char* name, AnimationCurve& value) {
    Json keys = Json::array();
    for (const AnimationCurve::Key& k : value.keys) {
        Json key = Json::array({Number(k.time), Number(k.value)});
        // Both tangents are written as soon as one is non-zero, since the reader refuses keys of
        // three numbers: time 0, value 1, inTangent 2 and outTangent 0 give [0, 1, 2, 0].
        if (k.inTangent != 0 || k.outTangent != 0) {
            key.push_back(Number(k.inTangent));
            key.push_back(Number(k.outTangent));
        }
        keys.push_back(key);
    }
    values_[name] = keys;
}
void JsonFieldWriter::Field(const char* name, TemplateRef& value) { values_[name] = Write(value); }
void JsonFieldWriter::Field(const char* name, ObjectRefBase& value) { values_[name] = Write(value); }
void JsonFieldWriter::Field(const char* name, std::vector<int>& value) { values_[name] = value; }
// Converted one by one, as assigning the vector directly would skip Number and show the extra
// digits.
void JsonFieldWriter::Field(const char* name, std::vector<float>& value) {
    Json out = Json::array();
    for (float v : value) out.push_back(Number(v));
    values_[name] = out;
}
void JsonFieldWriter::Field(const char* name, std::vector<std::string>& value) { values_[name] = value; }
void JsonFieldWriter::Field(const char* name, std::vector<Vector3>& value) { values_[name] = WriteList(value); }
void JsonFieldWriter::Field(const char* name, std::vector<Color>& value) { values_[name] = WriteList(value); }
void JsonFieldWriter::Field(const char* name, std::vector<TemplateRef>& value) { values_[name] = WriteList(value); }

void JsonFieldWriter::RefList(const char* name, const std::function<Resizer>& resize, std::size_t currentSize) {
    Json out = Json::array();
    // Passing the current size keeps the list's length while yielding its elements. Unbound ones
    // are written as null, so the others keep their positions.
    for (ObjectRefBase* ref : resize(currentSize)) out.push_back(Write(*ref));
    values_[name] = out;
}

}  // namespace engine
