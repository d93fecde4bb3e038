#pragma once
// Registration of the user-interface types for scene files.
//
// Component type names: "Canvas", "CanvasScaler", "Image", "Text", "Button",
// "Toggle", "ScrollRect", "GridLayoutGroup", "VerticalLayoutGroup",
// "ContentSizeFitter", "Mask", "EventSystem". A scene object marked as a
// user-interface object gets its transform from MakeRectTransform; its fields
// are those of RectTransform::VisitFields (anchorMin, anchorMax, pivot,
// sizeDelta, anchoredPosition) besides the Transform's scale and rotation.
#include <memory>
#include <string>

namespace engine {

class SceneObject;
class Transform;

void RegisterUiComponents();
std::unique_ptr<Transform> MakeRectTransform();
// True when every button and toggle in the subtree (inactive ones too) names
// either no handler or a registered one; otherwise false with the first
// offender in error.
bool ValidateUiHandlers(const SceneObject& root, std::string* error);

}  // namespace engine
