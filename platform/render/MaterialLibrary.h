#pragma once
// Materials shared by name across renderers, particle systems and game
// components that fade a whole family of objects at once. Main thread only.
#include <memory>
#include <string>

#include "platform/render/Material.h"

namespace engine {

class MaterialLibrary {
public:
    // Null when no material of that name was defined.
    static std::shared_ptr<Material> Find(const std::string& name);
    // The material of that name; a new white one when none was defined.
    static std::shared_ptr<Material> Get(const std::string& name);
    // Defines (or replaces) the shared material of that name; returns it.
    static std::shared_ptr<Material> Define(const Material& material);
    // Forgets every shared material (renderers keep the ones they hold).
    static void Clear();
};

}  // namespace engine
