#pragma once
// Reads a component's configured fields (FieldVisitor) into one JSON object,
// in the form scene files write them: numbers as their shortest text, vectors
// and colours as lists, rotations as Euler degrees, templates by name and
// object references as the target's path from its root ("/Root/Child"), or
// null. The run-time value of a field is what is read, so the script driver
// shows a live component through the same field list that loads it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/FieldVisitor.h"

namespace engine {

class JsonFieldWriter : public FieldVisitor {
public:
    // Every configured field of `component`, in VisitFields order.
    static nlohmann::ordered_json Fields(Component& component);

    // Single values in that form.
    static nlohmann::ordered_json Number(float value);
    static nlohmann::ordered_json Vector(const Vector3& value);

    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, Vector2& value) override;
    void Field(const char* name, Vector3& value) override;
    void Field(const char* name, Quaternion& value) override;
    void Field(const char* name, Color& value) override;
    void Field(const char* name, AnimationCurve& value) override;
    void Field(const char* name, TemplateRef& value) override;
    void Field(const char* name, ObjectRefBase& value) override;
    void Field(const char* name, std::vector<int>& value) override;
    void Field(const char* name, std::vector<float>& value) override;
    void Field(const char* name, std::vector<std::string>& value) override;
    void Field(const char* name, std::vector<Vector3>& value) override;
    void Field(const char* name, std::vector<Color>& value) override;
    void Field(const char* name, std::vector<TemplateRef>& value) override;
    using FieldVisitor::Field;

protected:
    void RefList(const char* name, const std::function<Resizer>& resize, std::size_t currentSize) override;

private:
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

}  // namespace engine
