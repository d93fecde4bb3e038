#pragma once
// Text resources loaded by path relative to the assets folder, without an
// extension: "CSVs/CarCollections" reads assets/CSVs/CarCollections.csv
// (or .txt, or the bare name). Tests may register in-memory overrides.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class TextResources {
public:
    // Returns the text, or nothing when no such resource exists.
    static std::optional<std::string> Load(const std::string& path);

    static void SetRoot(const std::string& assetsDir);
    static const std::string& Root();

    // An override shadows the file of the same path until cleared.
    static void SetOverride(const std::string& path, std::string text);
    static void ClearOverrides();

    // Changes whenever what Load answers may change (a new root, an override
    // set or cleared): caches of what was loaded compare it.
    static std::uint64_t Generation();
};

}  // namespace engine
