#pragma once
// Drives the engine from a line-based script, as the headless run and the
// tests do: frames of a fixed 1/60 s, the pointer and the back key fed as a
// player would, and checks of what the scene shows. The commands are listed
// in docs/scene-files.md. Expects the input hook (InstallInputHook) and the
// physics hook to be installed; main thread only.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Vector2.h"

namespace engine {

class SceneObject;

class ScriptDriver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // `print` writes to out.
    explicit ScriptDriver(std::ostream& out);

    // Runs one line; an empty result is success, anything else the error.
    std::string RunLine(const std::string& line);
    // Runs the lines in order and stops at the first error, returned as
    // "<source>:<line number>: <error>"; empty when every line passed.
    std::string RunScript(const std::string& text, const std::string& source = "script");

    // An object by "/"-separated path from a root (inactive objects
    // included), else by global name or path among active objects.
    static SceneObject* FindPath(const std::string& path);

private:
    using Words = std::vector<std::string>;
    using Command = std::string (ScriptDriver::*)(const Words&);

    std::string Load(const Words& w);
    std::string Frames(const Words& w);
    std::string Seconds(const Words& w);
    std::string Press(const Words& w);
    std::string Hold(const Words& w);
    std::string Release(const Words& w);
    std::string Drag(const Words& w);
    std::string Back(const Words& w);
    std::string Print(const Words& w);
    std::string Expect(const Words& w);

    // The value of `what` ("text", "active", "fill") at path, as printed.
    std::string Read(const std::string& what, const std::string& path, std::string& value, float* number);
    void Step(int frames);

    std::ostream& out_;
    std::map<std::string, std::pair<Command, std::string>> commands_;  // name -> (call, usage)
    Vector2 pointer_;
    bool held_ = false;
};

}  // namespace engine
