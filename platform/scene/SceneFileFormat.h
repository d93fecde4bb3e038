#pragma once
// The one canonical text of a scene or template file, so that a one-value
// change is a one-line diff:
//  - two-space indentation, keys in the order written, one key per line;
//  - a list of plain values (a vector, a colour, a list of names) on one line,
//    and a list of such lists (curve keys) on one line when it fits;
//  - numbers as the shortest text that reads back as the same float (every
//    number in a scene file is read as an int or a float).
// `highway-hopper scene format` writes files in this form; CI checks every
// shipped file is in it. Formatting never changes what the loader builds.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class SceneFileFormat {
public:
    // The canonical text of a file's JSON text (ending with a newline).
    // Throws SceneError (naming `file`) for text that is not JSON.
    static std::string Format(const std::string& text, const std::string& file);

    // One value on one line in the files' number form ("[1, 0.5, 2]"), as
    // messages and the script driver show values.
    static std::string OneLine(const nlohmann::ordered_json& value);

    // A line of at most this many characters keeps a list of lists on one line.
    static constexpr std::size_t kMaxInlineWidth = 100;
};

}  // namespace engine
