#pragma once
// Configured values of components. A component lists its configurable fields
// once, in VisitFields; the scene loader writes values from scene files
// through it, the template copier reads and writes through it, and the save
// of a live object (Instantiate of a live object) reads through it.
//
//   void VisitFields(engine::FieldVisitor& v) override {
//       v.Field("laneCount", laneCount);
//       v.Field("laneWidth", laneWidth);
//       v.Field("target", target);              // engine::ObjectRef<Transform>
//       v.Field("vehicleTemplates", templates); // std::vector<engine::TemplateRef>
//   }
//
// A field not present in a scene file keeps its code default.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace engine {

class SceneObject;
class Component;

// A reference to a scene object, or to a component on it, written in scene
// files as a path. Paths starting with "/" are looked up from the roots of
// the scene being built (inactive objects included); others relative to the
// root object of the file (scene or template) that holds the component.
// The loader resolves them after every object of the file exists.
class ObjectRefBase {
public:
    virtual ~ObjectRefBase() = default;
    std::string path;
    // Sets the target from the resolved object; false when the object lacks the type.
    virtual bool Bind(SceneObject* object) = 0;
    virtual SceneObject* Object() const = 0;
};

template <class T> class ObjectRef : public ObjectRefBase {
public:
    ObjectRef() = default;
    ObjectRef(T* target) : ref_(target) {}
    T* Get() const { return ref_.Get(); }
    T* operator->() const { return ref_.Get(); }
    explicit operator bool() const { return ref_.Get() != nullptr; }
    ObjectRef& operator=(T* target) {
        ref_.Reset(target);
        return *this;
    }
    bool Bind(SceneObject* object) override;
    SceneObject* Object() const override;

private:
    Ref<T> ref_;
};

// A template (a reusable object description under assets/scenes/templates/)
// named by its file name without extension.
struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const TemplateRef& o) const { return name == o.name; }
};

// A curve of (time, value) keys, evaluated with cubic Hermite interpolation
// between keys and clamped outside them.
struct AnimationCurve {
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    std::vector<Key> keys;
    float Evaluate(float time) const;
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, Vector2& value) = 0;
    virtual void Field(const char* name, Vector3& value) = 0;
    virtual void Field(const char* name, Quaternion& value) = 0;  // Euler degrees in files
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, AnimationCurve& value) = 0;
    virtual void Field(const char* name, TemplateRef& value) = 0;
    virtual void Field(const char* name, ObjectRefBase& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<Vector3>& value) = 0;
    virtual void Field(const char* name, std::vector<Color>& value) = 0;
    virtual void Field(const char* name, std::vector<TemplateRef>& value) = 0;
    // Lists of object references: the visitor resizes through `resize` and
    // visits each element.
    template <class T> void Field(const char* name, std::vector<ObjectRef<T>>& value) {
        std::vector<ObjectRefBase*> elements;
        RefList(
            name,
            [&](std::size_t n) {
                value.resize(n);
                elements.clear();
                for (auto& e : value) elements.push_back(&e);
                return elements;
            },
            value.size());
    }
    // Enumerations are stored as their int value.
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0> void Field(const char* name, E& value) {
        int raw = static_cast<int>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }

protected:
    using Resizer = std::vector<ObjectRefBase*>(std::size_t);
    virtual void RefList(const char* name, const std::function<Resizer>& resize, std::size_t currentSize) = 0;
};

}  // namespace engine

#include "platform/SceneObject.h"

namespace engine {
template <class T> bool ObjectRef<T>::Bind(SceneObject* object) {
    if (!object) {
        ref_.Reset();
        return true;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        ref_.Reset(object);
        return true;
    } else {
        T* c = object->GetComponent<T>();
        ref_.Reset(c);
        return c != nullptr;
    }
}
template <class T> SceneObject* ObjectRef<T>::Object() const {
    T* t = ref_.Get();
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) return t;
    else return &t->sceneObject();
}
}  // namespace engine
