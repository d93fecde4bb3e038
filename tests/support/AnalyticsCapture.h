#pragma once
// Test helper: a fresh analytics component (on its own scene object) as the
// instance, the three stand-in files emptied, and read-back of what each
// service received.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/SceneObject.h"
#include "platform/services/AnalyticsStandIns.h"
#include "services/AnalyticsManager.h"

class AnalyticsCapture {
public:
    AnalyticsCapture() {
        engine::AnalyticsStandIns::ClearAll();
        AnalyticsManager::instance = nullptr;
        object = engine::SceneObject::Create("Analytics");
        manager = object->AddComponent<AnalyticsManager>();
    }
    // The engine may have been reset (and the object freed) before this runs.
    ~AnalyticsCapture() {
        if (engine::SceneObject* o = object.Get()) engine::SceneObject::DestroyImmediate(o);
    }
    AnalyticsCapture(const AnalyticsCapture&) = delete;
    AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

    AnalyticsManager& Manager() { return *manager; }

    static std::vector<nlohmann::ordered_json> Engine() {
        return engine::AnalyticsStandIns::EngineAnalytics().ReadLines();
    }
    static std::vector<nlohmann::ordered_json> Mobile() {
        return engine::AnalyticsStandIns::MobileAnalytics().ReadLines();
    }
    static std::vector<nlohmann::ordered_json> Attribution() {
        return engine::AnalyticsStandIns::Attribution().ReadLines();
    }

    // Event names in the order the engine analytics service received them.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& line : Engine()) names.push_back(line["event"].get<std::string>());
        return names;
    }
    // The lines of one event name as the engine analytics service received them.
    static std::vector<nlohmann::ordered_json> EngineLines(const std::string& name) {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& line : Engine())
            if (line["event"] == name) found.push_back(line);
        return found;
    }
    // The parameters of a line as {key: value}, for compact comparisons.
    static nlohmann::ordered_json Values(const nlohmann::ordered_json& line) {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& p : line["params"]) values[p["key"].get<std::string>()] = p["value"];
        return values;
    }
    static void Clear() { engine::AnalyticsStandIns::ClearAll(); }

private:
    engine::Ref<engine::SceneObject> object;
    AnalyticsManager* manager = nullptr;
};
