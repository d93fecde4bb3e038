#pragma once
// The trace of a scripted run: one JSON line per frame the driver runs,
//   {"frame": 61, "gameTime": 1.0166, "timeScale": 1,
//    "paths": {"Player": {"position": [0, 1.2, 30.5], "speed": 30, "active": true}, "Gone": null}}
// for every path given by `trace PATH ...` (null while no object is there;
// speed null on the frame an object appears). For bug reports and plots.
#include <ostream>
#include <string>
#include <vector>

namespace engine {

class ScriptMotion;

class ScriptTrace {
public:
    // Lines go to out; without one the trace records nothing.
    void SetOutput(std::ostream* out) { out_ = out; }
    bool writing() const { return out_ != nullptr; }

    void Add(const std::string& path);
    const std::vector<std::string>& paths() const { return paths_; }

    // After a frame; `motion` remembered the paths just before it.
    void WriteFrame(const ScriptMotion& motion);

private:
    std::ostream* out_ = nullptr;
    std::vector<std::string> paths_;
};

}  // namespace engine
