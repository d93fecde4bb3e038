#pragma once
// The failure of a scene or template file: thrown while a file is read and
// built, caught by the loader, which logs it and undoes what was built.
// The message names the file, the object path and the offending name.
#include <stdexcept>
#include <string>

namespace engine {

class SceneError : public std::runtime_error {
public:
    // where: "scenes/Title.json: Canvas/PlayButton" style location.
    SceneError(const std::string& where, const std::string& message)
        : std::runtime_error(where.empty() ? message : where + ": " + message) {}
};

}  // namespace engine
