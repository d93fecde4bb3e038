#pragma once
// Base of everything drawn with a material. The material comes from the
// configured `material` name (shared through MaterialLibrary; the first
// renderer to use an undefined material name defines it with its configured
// colours) or, with no name, is made from the configured colours for this
// renderer alone.
//
// sharedMaterial() is the material the renderer shares; material() gives
// this renderer its own copy on first use, so changes to it reach no other
// renderer. The front-end draws DrawnMaterial().
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    // Configured values.
    std::string materialName;
    Color color = Color::White();
    Color tintColor = Color::White();
    Color emissionColor = Color::Black();

    void VisitFields(FieldVisitor& v) override;

    Material& sharedMaterial();
    void SetSharedMaterial(std::shared_ptr<Material> material);
    Material& material();
    bool HasMaterialInstance() const { return instance_ != nullptr; }
    const Material& DrawnMaterial();

private:
    void EnsureShared();

    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> instance_;
};

}  // namespace engine
