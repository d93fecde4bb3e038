/*
 * Keeps preferences in one process-wide Store, filled from the file at the first get or set and
 * written back whole by Flush. Loading sorts each entry into usable values or unreadable ones;
 * getters see only the usable ones, while Flush writes both. Setters and deletes touch memory
 * alone and mark the store pending, so nothing reaches the disk until Flush, or a load of another
 * file, runs.
 */
#include "platform/PreferenceStore.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/PersistentData.h"

namespace engine {
namespace {
using Value = std::variant<int, std::string>;
// A key sits in at most one of the two maps: loading puts it in one, and Changed takes it out of
// unreadable when it is set or deleted.
struct Store {
    std::map<std::string, Value> values;
    // Values of the file that the store cannot hold, written back as they stood.
    std::map<std::string, nlohmann::json> unreadable;
    std::string file;
    // Also true after a missing or damaged file, so that getters do not read the disk again on
    // each call.
    bool loaded = false;
    bool pending = false;
    // The file could not be read nor moved aside: it is never written over.
    bool keepFile = false;
};
Store& S() {
    static Store store;
    return store;
}
// Has to come before any access to the maps: LoadFrom replaces the whole Store, so a value set
// without it would be lost at the next get.
void EnsureLoaded() {
    if (!S().loaded) PreferenceStore::Load();
}
// Without the erase, a deleted key would come back, as Flush would write its unreadable value
// again.
void Changed(const std::string& key) {
    S().unreadable.erase(key);
    S().pending = true;
}

// An int when the number is one, else nothing.
std::optional<int> IntValue(const nlohmann::json& value) {
    // Unsigned is tested first because is_number_integer is true for unsigned numbers too:
    // 18446744073709551615 read as int64 would become -1 and pass the range check. A number such
    // as 3.0 is a float, matches neither branch and gives nothing.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

// The file could not be used: moved aside when it can be, else kept untouched.
void SetAside(const std::string& file, const std::string& reason) {
    std::string whyNotMoved;
    if (const auto movedTo = PersistentData::MoveAside(file, whyNotMoved)) {
        DebugLog::Error("Preference file " + file + " is damaged (" + reason + "); moved aside as " + *movedTo +
                        "; starting with no preferences");
        return;
    }
    // Set on the current Store, so LoadFrom must have replaced the old one before calling this; it
    // holds until the next load or reset.
    S().keepFile = true;
    DebugLog::Error("Preference file " + file + " is damaged (" + reason + ") and could not be moved aside (" +
                    whyNotMoved + "); starting with no preferences, and nothing is written over the file");
}
}  // namespace

void PreferenceStore::Load() { LoadFrom(PersistentData::Path() + "/prefs.json"); }

void PreferenceStore::LoadFrom(const std::string& file) {
    // Must precede the replacement below, which drops pending changes together with the file name
    // they belong to.
    if (S().loaded) Flush();
    S() = Store{};
    S().file = file;
    S().loaded = true;
    auto read = PersistentData::Read(file, kMaxFileBytes);
    // An empty store with keepFile unset: the first Flush after a change creates the file.
    if (read.outcome == PersistentData::FileRead::Outcome::Missing) return;
    if (!read.Ok()) {
        SetAside(file, read.reason);
        return;
    }
    bool tooDeep = false;
    const auto json = nlohmann::json::parse(
        read.bytes.begin(), read.bytes.end(),
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Only notes the depth; returning true keeps every value. The final false argument
            // makes a syntax error give a discarded value instead of an exception.
            if (depth > kMaxNesting) tooDeep = true;
            return true;
        },
        false);
    if (json.is_discarded() || !json.is_object() || tooDeep) {
        SetAside(file, json.is_discarded() ? "not JSON"
                       : tooDeep           ? "values nested more than " + std::to_string(kMaxNesting) + " deep"
                                           : "not an object");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (const auto number = IntValue(value)) {
            // Stored directly instead of through SetInt, so that loading alone leaves nothing
            // pending.
            S().values[key] = *number;
        } else if (value.is_string()) {
            S().values[key] = value.get<std::string>();
        } else {
            S().unreadable[key] = value;
            DebugLog::Warning("Preference \"" + key + "\" in " + file + " holds " +
                              value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                              ", neither a text nor a number in the int range; it reads as absent");
        }
    }
}

// Does not trigger a load, so the name is empty until the first one.
const std::string& PreferenceStore::File() { return S().file; }

void PreferenceStore::ResetForTests() { S() = Store{}; }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    // Types are not converted: after SetString("n", "5"), GetInt("n", 1) returns 1, though
    // HasKey("n") is true.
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
    Changed(key);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    S().values[key] = value;
    Changed(key);
}

bool PreferenceStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return S().values.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    S().values.erase(key);
    Changed(key);
}

void PreferenceStore::DeleteAll() {
    EnsureLoaded();
    S().values.clear();
    S().unreadable.clear();
    S().pending = true;
}

bool PreferenceStore::HasPendingChanges() { return S().pending; }

void PreferenceStore::Flush() {
    Store& store = S();
    if (!store.pending) return;
    // Cleared before the write, so a failing disk is not tried again every frame. The next change
    // sets it again, and that write carries the earlier changes too, since the whole store is
    // written.
    store.pending = false;
    if (store.keepFile) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : store.unreadable) json[key] = value;
    for (const auto& [key, value] : store.values) std::visit([&](const auto& v) { json[key] = v; }, value);
    // SetString accepts any bytes; with the replace handler, invalid UTF-8 is written as a
    // replacement character, where the default handler would throw.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!PersistentData::WriteAllDurable(store.file, std::vector<std::uint8_t>(text.begin(), text.end()))) {
        DebugLog::Error("Could not write preferences to " + store.file + "; the changes stay in memory");
    }
}

}  // namespace engine
