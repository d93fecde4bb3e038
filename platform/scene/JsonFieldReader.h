#pragma once
// Writes the values of one JSON object of a scene file into a component's
// configured fields (FieldVisitor). A field absent from the object keeps its
// code default. Values of the wrong kind, unknown template or handler names and,
// through CheckAllUsed, keys the component does not list throw SceneError.
// Object references are recorded, not resolved: the builder binds them once
// every object of the file exists.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/FieldVisitor.h"

namespace engine {

class JsonFieldReader : public FieldVisitor {
public:
    struct PendingRef {
        ObjectRefBase* ref = nullptr;
        std::string path;
        SceneObject* fileRoot = nullptr;  // relative paths start here
        std::string where;                // location for error messages
    };

    // where: location used in messages ("scenes/Title.json: Canvas/Play: Button").
    JsonFieldReader(const nlohmann::json& values, std::string where, SceneObject* fileRoot,
                    std::vector<PendingRef>& pendingRefs);

    // Throws for any key that no Field call read (reserved keys excepted).
    void CheckAllUsed(const std::set<std::string>& reserved) const;

    // Names of string fields that hold button handler names.
    static bool IsHandlerField(const std::string& name);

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

    // Single values, also used for object keys (position, rotation, scale).
    static float ReadFloat(const nlohmann::json& j, const std::string& where);
    static Vector3 ReadVector3(const nlohmann::json& j, const std::string& where);

protected:
    void RefList(const char* name, const std::function<Resizer>& resize, std::size_t currentSize) override;

private:
    const nlohmann::json* Take(const char* name);
    std::string Where(const char* name) const;
    template <class T, class Read> void ReadList(const char* name, std::vector<T>& value, Read read);
    void RecordRef(ObjectRefBase& ref, const nlohmann::json& j, const std::string& where);

    const nlohmann::json& values_;
    std::string where_;
    SceneObject* fileRoot_;
    std::vector<PendingRef>& pendingRefs_;
    std::set<std::string> used_;
};

}  // namespace engine
