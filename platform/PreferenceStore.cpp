#include "platform/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/PersistentData.h"

namespace engine {
namespace {
using Value = std::variant<int, std::string>;
struct Store {
    std::map<std::string, Value> values;
    std::string file;
    bool loaded = false;
};
Store& S() {
    static Store store;
    return store;
}
void EnsureLoaded() {
    if (!S().loaded) PreferenceStore::Load();
}
}  // namespace

void PreferenceStore::Load() { LoadFrom(PersistentData::Path() + "/prefs.json"); }

void PreferenceStore::LoadFrom(const std::string& file) {
    S().values.clear();
    S().file = file;
    S().loaded = true;
    auto bytes = PersistentData::ReadAll(file);
    if (!bytes) return;
    try {
        auto json = nlohmann::json::parse(bytes->begin(), bytes->end());
        if (!json.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, value] : json.items()) {
            if (value.is_number_integer()) S().values[key] = value.get<int>();
            else if (value.is_string()) S().values[key] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        S().values.clear();
        DebugLog::Error("Preference file " + file + " is damaged (" + e.what() + "); starting with no preferences");
    }
}

const std::string& PreferenceStore::File() { return S().file; }

void PreferenceStore::ResetForTests() { S() = Store{}; }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    S().values[key] = value;
    Flush();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    S().values[key] = value;
    Flush();
}

bool PreferenceStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return S().values.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    S().values.erase(key);
    Flush();
}

void PreferenceStore::DeleteAll() {
    EnsureLoaded();
    S().values.clear();
    Flush();
}

void PreferenceStore::Flush() {
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : S().values) std::visit([&](auto& v) { json[key] = v; }, value);
    std::string text = json.dump(2);
    if (!PersistentData::WriteAllDurable(S().file, std::vector<std::uint8_t>(text.begin(), text.end())))
        DebugLog::Error("Could not write preferences to " + S().file);
}

}  // namespace engine
