#pragma once
// Deployment settings (service keys and identifiers), read from the text
// resource "settings/services" (JSON object of strings). An environment
// variable HH_SETTING_<KEY> (the key in upper case) overrides a value, so a
// build never needs its keys in the code.
#include <string>

namespace engine {

class Settings {
public:
    // The value, or `fallback` when neither the environment nor the file has it.
    static std::string Get(const std::string& key, const std::string& fallback = "");
    // Forgets the cached file (tests).
    static void Reload();
};

}  // namespace engine
