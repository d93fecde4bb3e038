#pragma once
// Copies made at run time. Each returns the new root object, named as its
// original with "(Clone)" appended, or null (logged) when the template is
// unknown or fails to build. Components of the copy see their configured
// values and the given placement in OnCreate.
//
// Without a position the root keeps the original's local position, rotation
// and scale under `parent`; a live original copied to the roots keeps its
// world position and rotation. With a position and rotation those are world
// values.
#include <string>

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"

namespace engine {

SceneObject* Instantiate(const TemplateRef& original, Transform* parent = nullptr);
SceneObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
SceneObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
SceneObject* Instantiate(const std::string& templateName, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
// A copy of a live object (or of a template's prototype, which copies the template).
SceneObject* Instantiate(SceneObject* original, Transform* parent = nullptr);
SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

}  // namespace engine
