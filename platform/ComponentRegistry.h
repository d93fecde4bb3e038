#pragma once
// Component types by the names scene files use. Each layer registers its
// types once at start-up (engine::RegisterPlatformComponents and the game's
// own registration), before any scene is loaded.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T> static void Register(const std::string& typeName) {
        Add(typeName, [typeName] {
            auto c = std::make_unique<T>();
            c->typeName_ = typeName;
            return std::unique_ptr<Component>(std::move(c));
        });
    }
    static void Add(const std::string& typeName, Factory factory);
    static bool Has(const std::string& typeName);
    // Null when no such type is registered.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static std::vector<std::string> Names();

    // Button handlers by name: "GameplayManager.PauseButton" style keys bound
    // to a call on the component of that type found on the given object.
    using Handler = std::function<void(SceneObject& buttonObject)>;
    static void RegisterHandler(const std::string& name, Handler handler);
    static bool HasHandler(const std::string& name);
    static const Handler* FindHandler(const std::string& name);
    // Registers "<type>.<name>" for each method: a click calls it on the
    // nearest T on the button's object or above it (nothing when there is none).
    template <class T>
    static void RegisterHandlers(const std::string& type,
                                 std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
        for (const auto& [name, method] : methods)
            RegisterHandler(type + "." + name, [method](SceneObject& button) {
                if (T* target = button.GetComponentInParent<T>()) (target->*method)();
            });
    }
};

}  // namespace engine
