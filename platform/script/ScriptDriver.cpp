/*
 * Runs a text script against the engine, one command per line. RunScript feeds lines to RunLine,
 * which splits off the words, finds the first in commands_ and calls the member function stored
 * there. Handlers answer with a string: empty for success, "usage" for wrong arguments, or an
 * error text. Commands that pass time go through RunFrame, which ties together the engine step,
 * the remembered positions and the trace.
 */
#include "platform/script/ScriptDriver.h"

#include <sstream>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/script/ScriptLine.h"
#include "platform/script/ScriptPaths.h"

namespace engine {

ScriptDriver::ScriptDriver(std::ostream& out) : out_(out) {
    const std::string views =
        "text|active|fill|exists|position|rotation|scale|speed PATH | field PATH "
        "Component.field | timescale | gametime | frame";
    // Each entry pairs a handler with the usage text shown when its arguments do not fit; RunLine
    // recognises only names listed here.
    commands_ = {
        {"load", {&ScriptDriver::Load, "load SCENE"}},
        {"frames", {&ScriptDriver::Frames, "frames N"}},
        {"seconds", {&ScriptDriver::Seconds, "seconds S"}},
        {"trace", {&ScriptDriver::Trace, "trace PATH..."}},
        {"press", {&ScriptDriver::Press, "press PATH"}},
        {"hold", {&ScriptDriver::Hold, "hold X Y"}},
        {"release", {&ScriptDriver::Release, "release"}},
        {"drag", {&ScriptDriver::Drag, "drag DX DY [STEPS]"}},
        {"hold2", {&ScriptDriver::Hold2, "hold2 X Y"}},
        {"release2", {&ScriptDriver::Release2, "release2"}},
        {"back", {&ScriptDriver::Back, "back"}},
        {"dpi", {&ScriptDriver::Dpi, "dpi N (N > 0)"}},
        {"print", {&ScriptDriver::Print, "print " + views}},
        {"exists", {&ScriptDriver::Exists, "exists PATH"}},
        {"expect",
         {&ScriptDriver::Expect,
          "expect text PATH TEXT | expect active|exists PATH true|false | expect fill|speed PATH VALUE [TOLERANCE] | "
          "expect position|rotation|scale PATH X Y Z [TOLERANCE] | expect field PATH Component.field VALUE "
          "[TOLERANCE] | expect timescale|gametime|frame VALUE [TOLERANCE]"}},
    };
}

// A line without words succeeds and does nothing. The handler gets the command itself as words[0],
// so one argument means a size of 2. The exact result "usage" is a signal, replaced here by the
// command's usage text.
std::string ScriptDriver::RunLine(const std::string& line) {
    Words words;
    std::string error;
    if (!ScriptLine::Split(line, words, error)) return error;
    if (words.empty()) return "";
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return "unknown command '" + words[0] + "'";
    std::string result = (this->*(it->second.first))(words);
    if (result == "usage") return "usage: " + it->second.second;
    return result;
}

// Counting starts at 1 and includes blank lines, so an unknown command foo on the third line gives
// "script:3: unknown command 'foo'".
std::string ScriptDriver::RunScript(const std::string& text, const std::string& source) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the line feed, so text with Windows line endings would leave a
        // carriage return on the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error = RunLine(line);
        if (!error.empty()) return source + ":" + std::to_string(number) + ": " + error;
    }
    return "";
}

SceneObject* ScriptDriver::FindPath(const std::string& path) { return ScriptPaths::Find(path); }

// The positions must be stored before Frame moves anything. A frame that is neither last nor
// traced stores none, which spares the work in long runs.
void ScriptDriver::RunFrame(bool last) {
    // Positions before the frame give speeds after it: every object's before
    // a command's last frame, the traced ones' before each traced frame.
    if (last) motion_.RememberEveryObject();
    else if (trace_.writing()) motion_.Remember(trace_.paths());
    Engine::Get().Frame(kFrameTime);
    trace_.WriteFrame(motion_);
}

// Step(3) passes false, false, true; Step(0) runs no frame.
void ScriptDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(i + 1 == frames);
}

std::string ScriptDriver::Load(const Words& w) {
    if (w.size() != 2) return "usage";
    // Checked apart from loading, so a misspelt name and a scene that fails to build give
    // different messages.
    if (!Engine::Get().HasScene(w[1])) return "no scene '" + w[1] + "'";
    if (!Engine::Get().LoadSceneNow(w[1])) return "scene '" + w[1] + "' failed to load (the log says why)";
    return "";
}

std::string ScriptDriver::Frames(const Words& w) {
    int n = 0;
    if (w.size() != 2 || !ScriptLine::ToInt(w[1], n) || n < 0) return "usage";
    Step(n);
    return "";
}

// The tolerance keeps a clock a hair short of s from costing an extra frame. Whether a frame is
// the last must be decided before it runs, so it is flagged when at most one and a half frames
// remain: with 0.05 s left, 0.025 falls short and the flag is false; with one frame left it is
// true. The half frame leaves room for rounding, and with a little over one frame left two frames
// in a row can be flagged.
std::string ScriptDriver::Seconds(const Words& w) {
    float s = 0;
    if (w.size() != 2 || !ScriptLine::ToFloat(w[1], s) || s < 0) return "usage";
    // Whole frames until at least s seconds of real time have passed.
    const double end = Time::RealTime() + s - Time::kRunLengthTolerance;
    while (Time::RealTime() < end) RunFrame(Time::RealTime() + kFrameTime * 1.5 >= end);
    return "";
}

std::string ScriptDriver::Trace(const Words& w) {
    // w[0] is the command, so a bare trace is a usage error and the paths start at index 1.
    if (w.size() < 2) return "usage";
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i].empty()) return "usage";
        trace_.Add(w[i]);
    }
    return "";
}

}  // namespace engine
