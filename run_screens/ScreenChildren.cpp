/*
 * Looks up a screen's children by path and reads or writes one property of them: active state,
 * text, fill, sprite, position or scale. Child does the lookup for the other methods, which then
 * find the widget they need on the result. Nothing is cached, so each call searches again and sees
 * the scene as it stands.
 */
#include "run_screens/ScreenChildren.h"

#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

engine::SceneObject* ScreenChildren::Child(engine::SceneObject& screen, const std::string& path) {
    engine::Transform* child = screen.transform().Find(path);
    return child ? &child->sceneObject() : nullptr;
}

void ScreenChildren::SetActive(engine::SceneObject& screen, const std::string& path, bool active) {
    if (engine::SceneObject* child = Child(screen, path)) child->SetActive(active);
}

// Hands the lookup result on untested, so it may pass null; the other writers here test the child
// first.
void ScreenChildren::SetText(engine::SceneObject& screen, const std::string& path, const std::string& text) {
    engine::ObjectRefs::SetText(Child(screen, path), text);
}

// An empty result can mean a missing child, a child without a text widget, or a text that is
// empty; callers can't tell these apart.
std::string ScreenChildren::GetText(engine::SceneObject& screen, const std::string& path) {
    if (engine::SceneObject* child = Child(screen, path))
        if (auto* widget = child->GetComponent<engine::Text>()) return widget->text;
    return {};
}

void ScreenChildren::SetFill(engine::SceneObject& screen, const std::string& path, float fill) {
    if (engine::SceneObject* child = Child(screen, path))
        if (auto* image = child->GetComponent<engine::Image>()) image->SetFillAmount(fill);
}

// A non-empty sprite also switches the image back on, undoing an earlier call with an empty one.
void ScreenChildren::SetSprite(engine::SceneObject& screen, const std::string& path, const std::string& sprite) {
    if (engine::SceneObject* child = Child(screen, path))
        if (auto* image = child->GetComponent<engine::Image>()) {
            image->sprite = sprite;
            image->SetEnabled(!sprite.empty());  // an image without a sprite would draw a plain rectangle
        }
}

void ScreenChildren::SetAnchoredPosition(engine::SceneObject& screen, const std::string& path,
                                         const engine::Vector3& p) {
    // The cast picks out UI children; one with a plain transform has no anchored position and
    // stays where it is.
    if (engine::SceneObject* child = Child(screen, path))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&child->transform())) rect->SetAnchoredPosition3D(p);
}

void ScreenChildren::SetLocalScale(engine::SceneObject& screen, const std::string& path, const engine::Vector3& s) {
    if (engine::SceneObject* child = Child(screen, path)) child->transform().SetLocalScale(s);
}
