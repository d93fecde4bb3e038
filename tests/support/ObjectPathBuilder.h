#pragma once
// Test helper: the objects of a "/"-separated path below a parent, made where
// they are missing and reused where they exist; returns the last one. With
// `rect` the new objects carry rect transforms (UI objects).
#include <memory>
#include <string>

#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

inline engine::SceneObject* BuildObjectPath(engine::SceneObject& parent, const std::string& path, bool rect = false) {
    engine::Transform* at = &parent.transform();
    const engine::ObjectPath names(path);
    for (const std::string& name : names.names()) {
        engine::Transform* existing = engine::ObjectPath(name).Below(*at, true);
        if (existing) at = existing;
        else if (rect)
            at = &engine::SceneObject::CreateWith(name, std::make_unique<engine::RectTransform>(), at)->transform();
        else at = &engine::SceneObject::Create(name, at)->transform();
    }
    return &at->sceneObject();
}
