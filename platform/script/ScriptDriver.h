#pragma once
// Drives the engine from a line-based script, as the headless run and the
// tests do: frames of a fixed 1/60 s, two pointers, the back key and the
// screen density set as a player's phone would, checks of what the scene
// shows and holds (ScriptViews), and a per-frame trace. The commands are
// listed in docs/scene-files.md. Expects the input hook (InstallInputHook)
// and the physics hook to be installed; main thread only.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Vector2.h"
#include "platform/script/ScriptMotion.h"
#include "platform/script/ScriptTrace.h"
#include "platform/script/ScriptViews.h"

namespace engine {

class SceneObject;

class ScriptDriver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // `print` and `exists` write to out.
    explicit ScriptDriver(std::ostream& out);

    // Where `trace` lines go, one JSON line per frame (ScriptTrace); without
    // one, `trace` commands are accepted and record nothing.
    void SetTraceOutput(std::ostream* trace) { trace_.SetOutput(trace); }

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

    // ScriptDriver.cpp: scenes, time, the trace.
    std::string Load(const Words& w);
    std::string Frames(const Words& w);
    std::string Seconds(const Words& w);
    std::string Trace(const Words& w);
    // ScriptDriverInput.cpp: what a player does.
    std::string Press(const Words& w);
    std::string Hold(const Words& w);
    std::string Release(const Words& w);
    std::string Drag(const Words& w);
    std::string Hold2(const Words& w);
    std::string Release2(const Words& w);
    std::string Back(const Words& w);
    std::string Dpi(const Words& w);
    // ScriptDriverChecks.cpp: what the scene shows.
    std::string Print(const Words& w);
    std::string Exists(const Words& w);
    std::string Expect(const Words& w);
    // The view named by w[1] and its words; "usage" or an error when they do not fit.
    std::string ReadView(const Words& w, const ScriptViews::View*& view, ScriptViews::Json& value);

    // One frame; `last` when it ends a command, so that speeds can be read after it.
    void RunFrame(bool last);
    void Step(int frames);

    std::ostream& out_;
    std::map<std::string, std::pair<Command, std::string>> commands_;  // name -> (call, usage)
    ScriptMotion motion_;
    ScriptViews views_{motion_};
    ScriptTrace trace_;
    Vector2 pointer_;
    bool held_ = false;
    bool secondHeld_ = false;
};

}  // namespace engine
