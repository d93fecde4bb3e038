/*
 * Hands the light's four settings to a field visitor, each under its name.
 */
#include "platform/render/Light.h"

#include "platform/FieldVisitor.h"

namespace engine {

void Light::VisitFields(FieldVisitor& v) {
    v.Field("type", type);
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("range", range);
}

}  // namespace engine
