/*
 * Looks a setting up in the environment first, then in a map filled from a JSON text resource by
 * the first lookup that gets that far. The map then serves later lookups until Reload replaces it.
 */
#include "platform/Settings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/TextResources.h"

namespace engine {
namespace {
struct Cache {
    bool loaded = false;
    std::map<std::string, std::string> values;
};
Cache& C() {
    static Cache cache;
    return cache;
}
void Load() {
    // Set before reading, so an absent or malformed file is not tried again on each lookup.
    C().loaded = true;
    C().values.clear();
    auto text = TextResources::Load("settings/services");
    if (!text) return;
    try {
        auto json = nlohmann::json::parse(*text);
        for (auto& [key, value] : json.items())
            if (value.is_string()) C().values[key] = value.get<std::string>();
    } catch (const std::exception& e) {
        DebugLog::Error(std::string("settings/services is not valid JSON: ") + e.what());
    }
}
}  // namespace

std::string Settings::Get(const std::string& key, const std::string& fallback) {
    std::string envName = "HH_SETTING_";
    // toupper is undefined for negative values, hence the unsigned cast; key "abTest" reads
    // HH_SETTING_ABTEST.
    for (char ch : key) envName += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv(envName.c_str()); env && *env) return env;
    if (!C().loaded) Load();
    auto it = C().values.find(key);
    return it == C().values.end() ? fallback : it->second;
}

void Settings::Reload() { C() = Cache{}; }

}  // namespace engine
