/*
 * Builds trees of scene objects by recursing over JSON descriptions. BuildObject creates an object
 * or, through BuildTemplate, a copy of a template; ApplyKeys then lays the description's keys over
 * it and recurses into the children. ReadFields hands component values to JsonFieldReader, which
 * queues object references in pendingRefs_, so ResolveRefs has to follow the building calls.
 * built_ records the created objects so that DestroyBuilt can undo a failed build.
 */
#include "platform/scene/ObjectBuilder.h"

#include <algorithm>
#include <map>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/ObjectPath.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/Templates.h"
#include "platform/scene/TransformFactory.h"

namespace engine {

using nlohmann::json;

namespace {
// Keys outside this set are errors, so a new object key must be added here as well as handled in
// ApplyKeys.
const std::set<std::string> kObjectKeys = {"name",     "template", "active", "layer",      "tag",      "position",
                                           "rotation", "scale",    "rect",   "components", "children", "overrides"};
// The builder reads these keys of a component entry itself. They are passed as reserved so that
// CheckAllUsed does not report them as unknown fields.
const std::set<std::string> kComponentKeys = {"component", "enabled"};

std::string Join(const std::string& file, const std::string& path) { return path.empty() ? file : file + ": " + path; }

const json& Member(const json& object, const char* key) { return object.at(key); }

void RequireKind(bool ok, const std::string& where, const char* key, const char* what, const json& j) {
    if (!ok) throw SceneError(where, std::string("'") + key + "' must be " + what + ", found " + j.dump());
}
}  // namespace

SceneObject* ObjectBuilder::Build(const json& description, Transform* parent, const std::string& file) {
    // The fresh context has no root and no default name: the object built here becomes the start
    // of relative reference paths, and it needs a name of its own unless it comes from a template.
    FileContext context{file, nullptr, ""};
    return BuildObject(description, parent, context, "");
}

SceneObject* ObjectBuilder::BuildTemplate(const std::string& name, Transform* parent, const std::string& where) {
    // The stack holds only the templates being built at this moment. Using A twice side by side is
    // fine, while A containing B containing A throws here instead of recursing without end.
    if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end())
        throw SceneError(where, "template '" + name + "' contains itself");
    // The lambda allows a reference to be initialised inside a try. A load error is thrown again
    // under `where`, so the message also names the place that asked for the template.
    const TemplateData& data = [&]() -> const TemplateData& {
        try {
            return Templates::Load(name);
        } catch (const SceneError& e) {
            throw SceneError(where, e.what());
        }
    }();
    templateStack_.push_back(name);
    // A template has its own context, so relative references inside it start at its own root and
    // not at the root of the file that uses it.
    FileContext context{data.file(), nullptr, data.rootName()};
    SceneObject* object = nullptr;
    try {
        object = BuildObject(data.description(), parent, context, "");
    } catch (...) {
        // Without this, a later build of the same template by this builder would be refused as
        // containing itself.
        templateStack_.pop_back();
        throw;
    }
    templateStack_.pop_back();
    return object;
}

SceneObject* ObjectBuilder::BuildObject(const json& description, Transform* parent, FileContext& context,
                                        const std::string& parentPath) {
    std::string where = Join(context.file, parentPath);
    if (!description.is_object())
        throw SceneError(where, "an object description must be a JSON object, found " + description.dump());
    // Only the first object of a context may use the default name. Its children are built after
    // context.root is set, so each needs a "name" or a "template".
    std::string name = context.root ? "" : context.defaultName;
    if (description.contains("name")) {
        const json& n = Member(description, "name");
        RequireKind(n.is_string() && !n.get<std::string>().empty(), where, "name", "a non-empty string", n);
        name = n.get<std::string>();
    }
    bool fromTemplate = description.contains("template");
    if (name.empty() && !fromTemplate) throw SceneError(where, "object without a \"name\"");
    // Provisional for a template used without a name: under "Canvas" it reads "Canvas/" until the
    // object exists and its name is known.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    where = Join(context.file, path);
    for (auto it = description.begin(); it != description.end(); ++it)
        if (!kObjectKeys.count(it.key()) || (it.key() == "overrides" && !fromTemplate))
            throw SceneError(where, "unknown key '" + it.key() + "'");

    SceneObject* object = nullptr;
    if (fromTemplate) {
        const json& t = Member(description, "template");
        RequireKind(t.is_string(), where, "template", "a template name", t);
        // The copy returns with the template's own keys applied, so this description's keys go on
        // top. The nested BuildObject has already recorded it in built_.
        object = BuildTemplate(t.get<std::string>(), parent, where);
        if (name.empty()) {
            name = object->name();
            path = parentPath.empty() ? name : parentPath + "/" + name;
        } else {
            object->SetName(name);
        }
    } else {
        // The kind of transform is chosen here because ApplyTransform only fills in "rect" values
        // and refuses them on an object without a rect transform.
        std::unique_ptr<Transform> transform = description.contains("rect") ? TransformFactory::MakeRect() : nullptr;
        object = SceneObject::CreateWith(name, std::move(transform), parent);
        // Recorded before any key is applied, so that DestroyBuilt finds the object even if
        // ApplyKeys throws.
        built_.emplace_back(object);
    }
    // Must be set before ApplyKeys, which passes the root on with every queued reference and to
    // the children.
    if (!context.root) context.root = object;
    ApplyKeys(*object, description, context, path, fromTemplate);
    return object;
}

// Serves new objects, template copies and overridden children alike. An absent key leaves the
// object as it is, which is how template values survive a partial description.
void ObjectBuilder::ApplyKeys(SceneObject& object, const json& description, const FileContext& context,
                              const std::string& path, bool fromTemplate) {
    std::string where = Join(context.file, path);
    if (description.contains("active")) {
        const json& a = Member(description, "active");
        RequireKind(a.is_boolean(), where, "active", "true or false", a);
        object.SetActive(a.get<bool>());
    }
    if (description.contains("layer")) {
        const json& l = Member(description, "layer");
        RequireKind(l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() < 32, where, "layer",
                    "a whole number 0 to 31", l);
        object.SetLayer(l.get<int>());
    }
    if (description.contains("tag")) {
        const json& t = Member(description, "tag");
        RequireKind(t.is_string(), where, "tag", "a string", t);
        object.tag = t.get<std::string>();
    }
    ApplyTransform(object, description, context, where);
    if (description.contains("components"))
        ApplyComponents(object, Member(description, "components"), context, where, fromTemplate);
    if (description.contains("children")) {
        const json& children = Member(description, "children");
        RequireKind(children.is_array(), where, "children", "a list of objects", children);
        // BuildObject takes a context it may change, hence the copy; the root is already set, so
        // the children leave it alone.
        FileContext childContext = context;
        for (const json& child : children) BuildObject(child, &object.transform(), childContext, path);
    }
    // Comes last so that override paths can also reach children added by this same description.
    if (description.contains("overrides")) ApplyOverrides(object, Member(description, "overrides"), context, path);
}

void ObjectBuilder::ApplyTransform(SceneObject& object, const json& description, const FileContext& context,
                                   const std::string& where) {
    Transform& t = object.transform();
    if (description.contains("position"))
        t.SetLocalPosition(JsonFieldReader::ReadVector3(Member(description, "position"), where + ": position"));
    if (description.contains("rotation"))
        t.SetLocalEulerAngles(JsonFieldReader::ReadVector3(Member(description, "rotation"), where + ": rotation"));
    if (description.contains("scale"))
        t.SetLocalScale(JsonFieldReader::ReadVector3(Member(description, "scale"), where + ": scale"));
    if (description.contains("rect")) {
        const json& rect = Member(description, "rect");
        RequireKind(rect.is_object(), where, "rect", "an object of rect transform fields", rect);
        if (!TransformFactory::IsRect(t))
            throw SceneError(where, "'rect' given for an object without a rect transform");
        // The transform is read like any other component. Nothing is reserved, so each key in
        // "rect" must be one of its fields.
        ReadFields(t, rect, where + ": rect", context.root, {});
    }
}

void ObjectBuilder::ApplyComponents(SceneObject& object, const json& list, const FileContext& context,
                                    const std::string& where, bool merge) {
    RequireKind(list.is_array(), where, "components", "a list of components", list);
    std::map<std::string, int> seen;  // per type name: how many entries matched so far
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("component") || !entry["component"].is_string())
            throw SceneError(where,
                             "a component must be an object naming its \"component\" type, found " + entry.dump());
        std::string type = entry["component"].get<std::string>();
        std::string componentWhere = where + ": " + type;
        Component* target = nullptr;
        if (merge) {
            // With merge, the nth entry of a type goes to the nth live component of that type. On
            // an object with Button, Image, Button, the second "Button" entry starts with wanted =
            // 1, passes the first Button and takes the other. A third entry finds no match and
            // adds a new component.
            int wanted = seen[type]++;
            for (auto& c : object.Components()) {
                if (c->IsDestroyed() || c->TypeName() != type) continue;
                if (wanted-- == 0) {
                    target = c.get();
                    break;
                }
            }
        }
        if (!target) {
            std::unique_ptr<Component> made = ComponentRegistry::Create(type);
            if (!made) throw SceneError(where, "unknown component '" + type + "'");
            target = object.AddComponentInstance(std::move(made));
        }
        // A matched component keeps the values of fields the entry does not mention.
        ReadFields(*target, entry, componentWhere, context.root, kComponentKeys);
        if (entry.contains("enabled")) {
            const json& e = entry["enabled"];
            RequireKind(e.is_boolean(), componentWhere, "enabled", "true or false", e);
            target->SetEnabled(e.get<bool>());
        }
    }
}

void ObjectBuilder::ApplyOverrides(SceneObject& object, const json& overrides, const FileContext& context,
                                   const std::string& path) {
    std::string where = Join(context.file, path);
    RequireKind(overrides.is_object(), where, "overrides", "an object of child paths", overrides);
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        // nlohmann::json iterates its keys in sorted order, not file order, and each path is
        // looked up in the tree as it stands by then. If "A" is renamed to "X", a later entry for
        // its child B must say "X/B".
        Transform* child = object.transform().Find(it.key());
        if (!child) throw SceneError(where, "no child '" + it.key() + "' to override");
        const json& keys = it.value();
        std::string childPath = path + "/" + it.key();
        std::string childWhere = Join(context.file, childPath);
        RequireKind(keys.is_object(), childWhere, "overrides", "an object", keys);
        // The child already exists, so it cannot be given a template here, and deeper objects are
        // reached by a longer path instead of nested overrides.
        for (auto k = keys.begin(); k != keys.end(); ++k)
            if (!kObjectKeys.count(k.key()) || k.key() == "template" || k.key() == "overrides")
                throw SceneError(childWhere, "unknown key '" + k.key() + "'");
        // ApplyKeys does not handle "name", so it is applied here.
        if (keys.contains("name")) {
            const json& n = keys["name"];
            RequireKind(n.is_string() && !n.get<std::string>().empty(), childWhere, "name", "a non-empty string", n);
            child->sceneObject().SetName(n.get<std::string>());
        }
        // True makes component entries merge into the ones the child already has.
        ApplyKeys(child->sceneObject(), keys, context, childPath, true);
    }
}

void ObjectBuilder::ReadFields(Component& component, const json& values, const std::string& where,
                               SceneObject* fileRoot, const std::set<std::string>& reserved) {
    // The reader queues pointers to the component's reference fields, so the component must stay
    // alive until ResolveRefs or DestroyBuilt has emptied the queue.
    JsonFieldReader reader(values, where, fileRoot, pendingRefs_);
    component.VisitFields(reader);
    reader.CheckAllUsed(reserved);
}

// "." is the file's root object, a leading slash starts the search at the scene's roots, and
// anything else, such as "Panel/Title", starts below the file's root object, not at the object
// holding the reference. The path must not be empty, as front() would then be undefined.
SceneObject* ObjectBuilder::ResolvePath(const std::string& path, SceneObject* fileRoot) const {
    if (path == ".") return fileRoot;
    if (path.front() != '/') {
        if (!fileRoot) return nullptr;
        Transform* t = fileRoot->transform().Find(path);
        return t ? &t->sceneObject() : nullptr;
    }
    return ObjectPath::FindFromRoot(path);
}

void ObjectBuilder::ResolveRefs() {
    // Taken out first, so the queue is empty even if a reference throws, and a later call handles
    // only references read since.
    std::vector<JsonFieldReader::PendingRef> pending = std::move(pendingRefs_);
    pendingRefs_.clear();
    for (const auto& p : pending) {
        SceneObject* target = ResolvePath(p.path, p.fileRoot);
        if (!target) throw SceneError(p.where, "no object at '" + p.path + "'");
        if (!p.ref->Bind(target))
            throw SceneError(p.where, "object '" + p.path + "' has no component of the referenced type");
    }
}

void ObjectBuilder::DestroyBuilt() {
    // Parents are recorded before their children, so an entry may already be gone along with its
    // parent; Get is tested for that.
    for (auto& ref : built_)
        if (SceneObject* o = ref.Get()) SceneObject::DestroyImmediate(o);
    built_.clear();
    // The queued pointers lead into components of the objects just destroyed.
    pendingRefs_.clear();
}

}  // namespace engine
