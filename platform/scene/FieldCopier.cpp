/*
 * Copies component fields in two visits: the first stores the source's values in a table by field
 * name, the second writes them into the target's fields of the same names. The table is the only
 * link between the two, so neither component needs to know the other. Object references are
 * treated apart: their paths are copied at once, while their targets go into a list for the caller
 * to bind. The same first visit also serves to list a component's reference paths.
 */
#include "platform/scene/FieldCopier.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

namespace {
// A reference reduced to plain data: the object it points at, not owned, and its path.
struct RefValue {
    SceneObject* target = nullptr;
    std::string path;
};

using Value = std::variant<bool, int, float, std::string, Vector2, Vector3, Quaternion, Color, AnimationCurve,
                           TemplateRef, RefValue, std::vector<int>, std::vector<float>, std::vector<std::string>,
                           std::vector<Vector3>, std::vector<Color>, std::vector<TemplateRef>, std::vector<RefValue>>;
using Values = std::map<std::string, Value>;

// Reads every field of the source into a table of values by name.
class Capture : public FieldVisitor {
public:
    // Keeps a reference to the caller's table, which must outlive the visitor.
    explicit Capture(Values& values) : values_(values) {}
    // Each overload stores a copy under the field's name, so later changes to the source do not
    // reach the table. If two fields share a name, the later one wins.
    void Field(const char* n, bool& v) override { values_[n] = v; }
    void Field(const char* n, int& v) override { values_[n] = v; }
    void Field(const char* n, float& v) override { values_[n] = v; }
    void Field(const char* n, std::string& v) override { values_[n] = v; }
    void Field(const char* n, Vector2& v) override { values_[n] = v; }
    void Field(const char* n, Vector3& v) override { values_[n] = v; }
    void Field(const char* n, Quaternion& v) override { values_[n] = v; }
    void Field(const char* n, Color& v) override { values_[n] = v; }
    void Field(const char* n, AnimationCurve& v) override { values_[n] = v; }
    void Field(const char* n, TemplateRef& v) override { values_[n] = v; }
    void Field(const char* n, ObjectRefBase& v) override { values_[n] = RefValue{v.Object(), v.path}; }
    void Field(const char* n, std::vector<int>& v) override { values_[n] = v; }
    void Field(const char* n, std::vector<float>& v) override { values_[n] = v; }
    void Field(const char* n, std::vector<std::string>& v) override { values_[n] = v; }
    void Field(const char* n, std::vector<Vector3>& v) override { values_[n] = v; }
    void Field(const char* n, std::vector<Color>& v) override { values_[n] = v; }
    void Field(const char* n, std::vector<TemplateRef>& v) override { values_[n] = v; }
    using FieldVisitor::Field;

protected:
    void RefList(const char* n, const std::function<Resizer>& resize, std::size_t currentSize) override {
        std::vector<RefValue> list;
        // Asking for the list at its current size gives access to the elements without changing
        // their number.
        for (ObjectRefBase* e : resize(currentSize)) list.push_back({e->Object(), e->path});
        values_[n] = std::move(list);
    }

private:
    Values& values_;
};

// Writes the captured values into the copy's fields of the same names.
class Apply : public FieldVisitor {
public:
    // Pending references are appended, so one list can gather those of several components.
    Apply(const Values& values, std::vector<FieldCopier::PendingRef>& refs) : values_(values), refs_(refs) {}
    void Field(const char* n, bool& v) override { Put(n, v); }
    void Field(const char* n, int& v) override { Put(n, v); }
    void Field(const char* n, float& v) override { Put(n, v); }
    void Field(const char* n, std::string& v) override { Put(n, v); }
    void Field(const char* n, Vector2& v) override { Put(n, v); }
    void Field(const char* n, Vector3& v) override { Put(n, v); }
    void Field(const char* n, Quaternion& v) override { Put(n, v); }
    void Field(const char* n, Color& v) override { Put(n, v); }
    void Field(const char* n, AnimationCurve& v) override { Put(n, v); }
    // A template reference is copied like a plain value; it does not go into the pending list.
    void Field(const char* n, TemplateRef& v) override { Put(n, v); }
    // Goes through Record instead of Put, because the source's target may need replacing by its
    // counterpart in the copy.
    void Field(const char* n, ObjectRefBase& v) override {
        if (const RefValue* r = Find<RefValue>(n)) Record(v, *r);
    }
    void Field(const char* n, std::vector<int>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<float>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<std::string>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<Vector3>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<Color>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<TemplateRef>& v) override { Put(n, v); }
    using FieldVisitor::Field;

protected:
    void RefList(const char* n, const std::function<Resizer>& resize, std::size_t) override {
        const auto* list = Find<std::vector<RefValue>>(n);
        if (!list) return;
        // The target's list takes the captured length before any element is recorded, so a
        // captured list of three gives three elements to fill. The pending entries hold the
        // addresses of these elements, so the list must not be resized until the caller has bound
        // them.
        std::vector<ObjectRefBase*> elements = resize(list->size());
        for (std::size_t i = 0; i < elements.size(); ++i) Record(*elements[i], (*list)[i]);
    }

private:
    template <class T> const T* Find(const char* n) const {
        // A missing name and a value of another type both give null. The type must match exactly:
        // a captured int is not found when a float is asked for.
        auto it = values_.find(n);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    template <class T> void Put(const char* n, T& v) {
        // When nothing matches, the field keeps the value it had.
        if (const T* found = Find<T>(n)) v = *found;
    }
    void Record(ObjectRefBase& ref, const RefValue& value) {
        ref.path = value.path;
        // Stores the address of the target's own reference, so that component must stay alive
        // until the references are bound.
        refs_.push_back({&ref, value.target});
    }

    const Values& values_;
    std::vector<FieldCopier::PendingRef>& refs_;
};
}  // namespace

void FieldCopier::Copy(Component& from, Component& to, std::vector<PendingRef>& refs) {
    Values values;
    Capture capture(values);
    // The source is read completely before the target is written. The table can die with this
    // call, since Apply copies out of it.
    from.VisitFields(capture);
    Apply apply(values, refs);
    to.VisitFields(apply);
}

std::vector<std::string> FieldCopier::RefPaths(Component& component) {
    Values values;
    Capture capture(values);
    component.VisitFields(capture);
    std::vector<std::string> paths;
    // The map is ordered by name, so paths come out by field name and not in visiting order:
    // "anchor" comes before "target". Lists keep their element order, and empty paths are
    // included.
    for (const auto& [name, value] : values) {
        if (const auto* ref = std::get_if<RefValue>(&value)) paths.push_back(ref->path);
        if (const auto* list = std::get_if<std::vector<RefValue>>(&value))
            for (const RefValue& r : *list) paths.push_back(r.path);
    }
    return paths;
}

}  // namespace engine
