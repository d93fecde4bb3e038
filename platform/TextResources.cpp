/*
 * Resolves a resource path to text, trying in-memory overrides first and then files under a root
 * folder. The root is settled at first use and can be replaced later. Replacing it or changing the
 * overrides bumps a counter that caches can compare; edits to files on disk do not.
 */
#include "platform/TextResources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#ifndef HH_ASSETS_DIR
#define HH_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
std::string& RootRef() {
    static std::string root = [] {
        if (const char* env = std::getenv("HH_ASSETS")) return std::string(env);
        return std::string(HH_ASSETS_DIR);
    }();
    return root;
}
std::map<std::string, std::string>& Overrides() {
    static std::map<std::string, std::string> overrides;
    return overrides;
}
std::uint64_t generation = 0;
}  // namespace

std::optional<std::string> TextResources::Load(const std::string& path) {
    if (auto it = Overrides().find(path); it != Overrides().end()) return it->second;
    // Any ".." refuses the path, even inside a name such as "a..b"; overrides are matched before
    // this test.
    if (path.find("..") != std::string::npos) return std::nullopt;
    // The first match wins: with both x.csv and x.json present, "x" gives the CSV. The empty
    // suffix accepts a path that already carries its extension.
    for (const char* ext : {".csv", ".txt", ".json", ""}) {
        std::filesystem::path file = std::filesystem::path(RootRef()) / (path + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

void TextResources::SetRoot(const std::string& assetsDir) {
    RootRef() = assetsDir;
    ++generation;
}
const std::string& TextResources::Root() { return RootRef(); }
void TextResources::SetOverride(const std::string& path, std::string text) {
    Overrides()[path] = std::move(text);
    ++generation;
}
void TextResources::ClearOverrides() {
    Overrides().clear();
    ++generation;
}
std::uint64_t TextResources::Generation() { return generation; }

}  // namespace engine
