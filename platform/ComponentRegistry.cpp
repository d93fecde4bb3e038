/*
 * Keeps two process-wide maps from name to function, one that makes components and one that
 * answers button clicks. Both are reached only through the accessors below, and registering a name
 * again replaces its earlier entry.
 */
#include "platform/ComponentRegistry.h"

namespace engine {
namespace {
// A function-local static is built at first use, so registration works even from another file's
// static initialisers.
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}
std::map<std::string, ComponentRegistry::Handler>& Handlers() {
    static std::map<std::string, ComponentRegistry::Handler> handlers;
    return handlers;
}
}  // namespace

void ComponentRegistry::Add(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}
bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) != 0; }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) return nullptr;
    return it->second();
}

// The map is ordered, so the names come out sorted, not in registration order.
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

void ComponentRegistry::RegisterHandler(const std::string& name, Handler handler) {
    Handlers()[name] = std::move(handler);
}
bool ComponentRegistry::HasHandler(const std::string& name) { return Handlers().count(name) != 0; }
const ComponentRegistry::Handler* ComponentRegistry::FindHandler(const std::string& name) {
    auto it = Handlers().find(name);
    // Points into the map: later registrations of other names leave it valid, and registering the
    // same name changes the handler it points to.
    return it == Handlers().end() ? nullptr : &it->second;
}

}  // namespace engine
