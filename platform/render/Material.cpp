/*
 * Colours and floats are kept in separate maps by property name; writing creates a missing entry,
 * while reading one returns a default and adds nothing.
 */
#include "platform/render/Material.h"

#include <utility>

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {
    // White leaves the product in SurfaceColor unchanged, and black emission adds no light.
    colors_[kColor] = Color::White();
    colors_[kTintColor] = Color::White();
    colors_[kEmissionColor] = Color::Black();
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) != 0 || floats_.count(property) != 0;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::Clear() : it->second;
}

void Material::SetColor(const std::string& property, const Color& value) { colors_[property] = value; }

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

Color Material::SurfaceColor() const {
    Color c = GetColor(kColor), t = GetColor(kTintColor);
    // Multiplied channel by channel, alpha included: two alphas of 0.5 give 0.25.
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

}  // namespace engine
