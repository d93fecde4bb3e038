/*
 * Holds the process-wide table behind the shared materials, keyed by name; shared pointers let a
 * material outlive its entry while somebody still holds it.
 */
#include "platform/render/MaterialLibrary.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Material>>& Materials() {
    static std::map<std::string, std::shared_ptr<Material>> materials;
    return materials;
}
}  // namespace

std::shared_ptr<Material> MaterialLibrary::Find(const std::string& name) {
    auto it = Materials().find(name);
    return it == Materials().end() ? nullptr : it->second;
}

std::shared_ptr<Material> MaterialLibrary::Get(const std::string& name) {
    // Indexing inserts an empty slot for a new name, which the next line fills before anyone sees
    // it.
    auto& slot = Materials()[name];
    if (!slot) slot = std::make_shared<Material>(name);
    return slot;
}

std::shared_ptr<Material> MaterialLibrary::Define(const Material& material) {
    auto& slot = Materials()[material.name()];
    // Swaps the pointer and leaves the old object alone, so earlier holders keep the previous
    // material.
    slot = std::make_shared<Material>(material);
    return slot;
}

void MaterialLibrary::Clear() { Materials().clear(); }

}  // namespace engine
