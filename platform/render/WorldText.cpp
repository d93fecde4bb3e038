/*
 * Exposes the text, its colour and its line height by name.
 */
#include "platform/render/WorldText.h"

#include "platform/FieldVisitor.h"

namespace engine {

void WorldText::VisitFields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("color", color);
    v.Field("size", size);
}

}  // namespace engine
