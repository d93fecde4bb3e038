#pragma once
// Surface values of a renderer: named colour properties ("_Color",
// "_TintColor", "_EmissionColor", always present) and named float
// properties. Materials are shared through std::shared_ptr; a renderer makes
// its own copy on the first call of Renderer::material().
#include <map>
#include <string>

#include "platform/Color.h"

namespace engine {

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kTintColor = "_TintColor";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    explicit Material(std::string name = "");

    const std::string& name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    // "_Color".
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& c) { SetColor(kColor, c); }

    bool HasProperty(const std::string& property) const;
    // A colour property not set on this material reads as Color::Clear().
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value);
    // A float property not set reads as 0.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);

    // What the front-end draws: _Color times _TintColor, and the emission added.
    Color SurfaceColor() const;
    Color Emission() const { return GetColor(kEmissionColor); }

private:
    std::string name_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
