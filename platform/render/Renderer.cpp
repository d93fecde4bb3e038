/*
 * Resolves a renderer's material on first request and keeps it, with an optional private copy that
 * takes precedence when drawing.
 */
#include "platform/render/Renderer.h"

#include <utility>

#include "platform/FieldVisitor.h"
#include "platform/render/MaterialLibrary.h"

namespace engine {

void Renderer::VisitFields(FieldVisitor& v) {
    v.Field("material", materialName);
    v.Field("color", color);
    v.Field("tintColor", tintColor);
    v.Field("emissionColor", emissionColor);
}

void Renderer::EnsureShared() {
    // Once resolved, later changes to the name or colours have no effect; setting a null shared
    // material makes the next request resolve again.
    if (shared_) return;
    if (!materialName.empty()) shared_ = MaterialLibrary::Find(materialName);
    if (shared_) return;
    Material made(materialName);
    made.SetColor(Material::kColor, color);
    made.SetColor(Material::kTintColor, tintColor);
    made.SetColor(Material::kEmissionColor, emissionColor);
    // An unnamed material stays out of the library, otherwise all unnamed renderers would share
    // one entry.
    shared_ = materialName.empty() ? std::make_shared<Material>(made) : MaterialLibrary::Define(made);
}

Material& Renderer::sharedMaterial() {
    EnsureShared();
    return *shared_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    // Without this, DrawnMaterial would go on returning the old private copy.
    instance_.reset();
    if (shared_) materialName = shared_->name();
}

Material& Renderer::material() {
    if (!instance_) {
        EnsureShared();
        instance_ = std::make_shared<Material>(*shared_);
        instance_->SetName(shared_->name() + " (Instance)");
    }
    return *instance_;
}

const Material& Renderer::DrawnMaterial() {
    if (instance_) return *instance_;
    return sharedMaterial();
}

}  // namespace engine
