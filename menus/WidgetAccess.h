#pragma once
// Writes to the widgets a component holds through configured references to
// the widget components; a reference that reads as null (not configured, or
// destroyed) is skipped. References to plain objects use engine::ObjectRefs.
#include <string>

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace widgets {

// Switches the widget's object on or off.
template <class T> void SetShown(const engine::ObjectRef<T>& widget, bool shown) {
    if (widget) widget->sceneObject().SetActive(shown);
}
inline void SetText(const engine::ObjectRef<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
inline void SetSprite(const engine::ObjectRef<engine::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace widgets
