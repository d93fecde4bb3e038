#pragma once
// A JSON-lines file in the persistent data directory: what a local stand-in
// of an outside service was asked, one JSON object a line, for a person or a
// test to read. The directory is looked up at each call. A line that cannot
// be appended (a full disk, a pipe in the file's place) is logged once per
// file object, naming what was lost first. Texts that are not valid UTF-8 are
// written with their bad bytes replaced. Main loop only, unless the owner
// says otherwise.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonLinesFile {
public:
    // fileName is relative to the data directory.
    explicit JsonLinesFile(std::string fileName);

    // False when the line could not be written; `what` names the line in the
    // loss message ("event \"app_launch\"", "this score").
    bool Append(const nlohmann::ordered_json& line, const std::string& what);
    // The absolute path in the current data directory.
    std::string Path() const;
    // Every line written so far, parsed; lines that do not parse are skipped.
    std::vector<nlohmann::ordered_json> ReadAll() const;
    // Removes the file (a fresh start for tests and tools).
    void Clear() const;

private:
    std::string fileName;
    bool lossLogged = false;
};

}  // namespace engine
