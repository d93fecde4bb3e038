/*
 * Puts scene files into canonical form, or checks that they are. Each file is read whole,
 * formatted in memory and compared with its own text, so a file already in form is not written to.
 * The files are handled in argument order.
 */
#include "app/SceneFormatCommand.h"

#include <fstream>
#include <sstream>

#include "platform/scene/SceneError.h"
#include "platform/scene/SceneFileFormat.h"

namespace {

// Binary mode keeps line endings as they are on disk, so the later comparison is byte for byte.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffered text, so a write that fails only at this point still shows in
    // the returned state.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int RunSceneFormat(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool check = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--check") check = true;
        else files.push_back(a);
    }
    if (files.empty()) {
        err << "usage: highway-hopper scene format [--check] FILE...\n";
        return 2;
    }
    int result = 0;
    for (const std::string& file : files) {
        std::string text;
        if (!ReadFile(file, text)) {
            err << "scene format: cannot read " << file << "\n";
            return 2;
        }
        std::string canonical;
        try {
            canonical = engine::SceneFileFormat::Format(text, file);
        } catch (const engine::SceneError& e) {
            err << "scene format: " << e.what() << "\n";
            return 2;
        }
        if (canonical == text) continue;
        // A mismatch under --check sets 1 and the loop goes on to name the rest. Read, parse and
        // write errors return 2 at once, when earlier files may already have been rewritten.
        if (check) {
            out << file << " is not in the canonical form (run: highway-hopper scene format " << file << ")\n";
            result = 1;
        } else if (!WriteFile(file, canonical)) {
            err << "scene format: cannot write " << file << "\n";
            return 2;
        } else {
            out << "formatted " << file << "\n";
        }
    }
    return result;
}
