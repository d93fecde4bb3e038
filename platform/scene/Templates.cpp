/*
 * Finds, parses and caches template files by name. Load does the work and throws on failure; Find
 * turns the throw into a log line and null, and Get turns null into a shared invalid object. Two
 * static maps carry the state: Cache owns parsed templates, and Known remembers whether a name has
 * a file.
 */
#include "platform/scene/Templates.h"

#include <map>
#include <memory>

#include "platform/DebugLog.h"
#include "platform/TextResources.h"
#include "platform/scene/SceneError.h"

namespace engine {
namespace {
// Owns the objects that Load, Find and Get hand out. Adding templates does not move them, so those
// references stay good until ClearCache.
std::map<std::string, std::unique_ptr<TemplateData>>& Cache() {
    static std::map<std::string, std::unique_ptr<TemplateData>> cache;
    return cache;
}
// Refuses an empty name, a leading '/' and ".." anywhere, so "ui/Button" passes while "../Button"
// and "a..b" do not.
bool SafeName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/';
}
// Whether a name has a template file, as found under the text resources' current generation.
std::map<std::string, bool>& Known() {
    static std::map<std::string, bool> known;
    static std::uint64_t generation = TextResources::Generation();
    // A new generation drops the remembered answers, both found and not found. Templates already
    // in Cache are kept and are not read again.
    if (generation != TextResources::Generation()) {
        known.clear();
        generation = TextResources::Generation();
    }
    return known;
}
}  // namespace

std::string Templates::ResourcePath(const std::string& name) { return "scenes/templates/" + name; }

bool Templates::Exists(const std::string& name) {
    if (Cache().count(name)) return true;
    // The false placeholder is replaced only when the name is new, so later calls skip the load. A
    // refused name never reaches TextResources and is remembered as false.
    auto [it, added] = Known().try_emplace(name, false);
    if (added) it->second = SafeName(name) && TextResources::Load(ResourcePath(name)).has_value();
    return it->second;
}

const TemplateData& Templates::Load(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return *it->second;
    std::string file = ResourcePath(name) + ".json";
    if (!SafeName(name)) throw SceneError(file, "bad template name '" + name + "'");
    // A name known to have no file skips the load and falls through to the "no such template"
    // error. An unknown name, or one known to exist, is read.
    auto known = Known().find(name);
    std::optional<std::string> text;
    if (known == Known().end() || known->second) text = TextResources::Load(ResourcePath(name));
    Known()[name] = text.has_value();
    if (!text) throw SceneError(file, "no such template '" + name + "'");
    nlohmann::json description;
    try {
        description = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw SceneError(file, std::string("bad JSON: ") + e.what());
    }
    if (!description.is_object()) throw SceneError(file, "a template file holds one object description");
    // Reached only after parsing and the shape check pass, so a malformed file is not cached: each
    // Load reads it again and throws again, though Exists reports true for it.
    auto data = std::make_unique<TemplateData>(name, file, std::move(description));
    const TemplateData& ref = *data;
    Cache()[name] = std::move(data);
    return ref;
}

const TemplateData* Templates::Find(const std::string& name) {
    try {
        return &Load(name);
    } catch (const SceneError& e) {
        DebugLog::Error(e.what());
        return nullptr;
    }
}

const TemplateData& Templates::Get(const std::string& name) {
    // One empty object serves every failed lookup; callers tell it apart by valid().
    static const TemplateData invalid;
    const TemplateData* found = Find(name);
    return found ? *found : invalid;
}

// Compares against prototypes already built and never builds one, at the cost of a walk over the
// whole cache.
const TemplateData* Templates::OfPrototype(const SceneObject* object) {
    if (!object) return nullptr;
    for (auto& [name, data] : Cache())
        if (data->prototype_.Get() == object) return data.get();
    return nullptr;
}

void Templates::ClearCache() {
    // Prototypes go first, while the entries that refer to them still exist. Afterwards every
    // TemplateData reference handed out earlier is dangling.
    for (auto& [name, data] : Cache()) data->DestroyPrototype();
    Cache().clear();
    Known().clear();
}

}  // namespace engine
