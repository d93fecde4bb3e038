#include "platform/script/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/Engine.h"
#include "platform/ObjectPath.h"
#include "platform/input/Input.h"
#include "platform/render/WorldText.h"
#include "platform/script/ScriptLine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"

namespace engine {

namespace {
bool ParseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string Show(const std::string& what, const std::string& value) { return what == "text" ? Quote(value) : value; }
}  // namespace

ScriptDriver::ScriptDriver(std::ostream& out) : out_(out) {
    commands_ = {
        {"load", {&ScriptDriver::Load, "load SCENE"}},
        {"frames", {&ScriptDriver::Frames, "frames N"}},
        {"seconds", {&ScriptDriver::Seconds, "seconds S"}},
        {"press", {&ScriptDriver::Press, "press PATH"}},
        {"hold", {&ScriptDriver::Hold, "hold X Y"}},
        {"release", {&ScriptDriver::Release, "release"}},
        {"drag", {&ScriptDriver::Drag, "drag DX DY [STEPS]"}},
        {"back", {&ScriptDriver::Back, "back"}},
        {"print", {&ScriptDriver::Print, "print text|active|fill PATH"}},
        {"expect",
         {&ScriptDriver::Expect,
          "expect text PATH TEXT | expect active PATH true|false | expect fill PATH VALUE [TOLERANCE]"}},
    };
}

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

std::string ScriptDriver::RunScript(const std::string& text, const std::string& source) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error = RunLine(line);
        if (!error.empty()) return source + ":" + std::to_string(number) + ": " + error;
    }
    return "";
}

SceneObject* ScriptDriver::FindPath(const std::string& path) {
    if (path.empty() || path == "/") return nullptr;
    const ObjectPath objectPath(path);
    if (SceneObject* found = objectPath.FromRoot(true)) return found;
    return objectPath.anchored() ? nullptr : Engine::Get().Find(path);
}

void ScriptDriver::Step(int frames) { Engine::Get().RunFrames(frames, kFrameTime); }

std::string ScriptDriver::Load(const Words& w) {
    if (w.size() != 2) return "usage";
    if (!Engine::Get().HasScene(w[1])) return "no scene '" + w[1] + "'";
    if (!Engine::Get().LoadSceneNow(w[1])) return "scene '" + w[1] + "' failed to load (the log says why)";
    return "";
}

std::string ScriptDriver::Frames(const Words& w) {
    int n = 0;
    if (w.size() != 2 || !ParseInt(w[1], n) || n < 0) return "usage";
    Step(n);
    return "";
}

std::string ScriptDriver::Seconds(const Words& w) {
    float s = 0;
    if (w.size() != 2 || !ParseFloat(w[1], s) || s < 0) return "usage";
    Engine::Get().RunSeconds(s, kFrameTime);
    return "";
}

std::string ScriptDriver::Press(const Words& w) {
    if (w.size() != 2) return "usage";
    SceneObject* o = FindPath(w[1]);
    if (!o) return "no object at '" + w[1] + "'";
    Selectable* widget = o->GetComponent<Selectable>();
    if (!widget) return "no button or toggle at '" + w[1] + "'";
    std::string why;
    if (!CanPress(*widget, &why)) return "cannot press '" + w[1] + "': " + why;
    if (!engine::Press(*widget)) return "cannot press '" + w[1] + "'";
    return "";
}

std::string ScriptDriver::Hold(const Words& w) {
    Vector2 at;
    if (w.size() != 3 || !ParseFloat(w[1], at.x) || !ParseFloat(w[2], at.y)) return "usage";
    if (held_) return "the pointer is already held";
    pointer_ = at;
    held_ = true;
    Input::FeedPointerDown(pointer_);
    Step(1);
    return "";
}

std::string ScriptDriver::Release(const Words& w) {
    if (w.size() != 1) return "usage";
    if (!held_) return "the pointer is not held";
    held_ = false;
    Input::FeedPointerUp(pointer_);
    Step(1);
    return "";
}

std::string ScriptDriver::Drag(const Words& w) {
    Vector2 by;
    int steps = 10;
    if (w.size() < 3 || w.size() > 4 || !ParseFloat(w[1], by.x) || !ParseFloat(w[2], by.y)) return "usage";
    if (w.size() == 4 && (!ParseInt(w[3], steps) || steps < 1)) return "usage";
    if (!held_) return "drag needs a held pointer (hold X Y first)";
    Vector2 start = pointer_;
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        pointer_ = {start.x + by.x * t, start.y + by.y * t};
        Input::FeedPointerMove(pointer_);
        Step(1);
    }
    return "";
}

std::string ScriptDriver::Back(const Words& w) {
    if (w.size() != 1) return "usage";
    Input::FeedBackKey();
    Step(1);
    return "";
}

std::string ScriptDriver::Read(const std::string& what, const std::string& path, std::string& value, float* number) {
    SceneObject* o = FindPath(path);
    if (what != "text" && what != "active" && what != "fill")
        return "unknown value '" + what + "' (text, active or fill)";
    if (!o) return "no object at '" + path + "'";
    if (what == "active") {
        value = o->activeInHierarchy() ? "true" : "false";
    } else if (what == "text") {
        if (Text* t = o->GetComponent<Text>()) value = t->text;
        else if (WorldText* wt = o->GetComponent<WorldText>()) value = wt->text;
        else return "no text at '" + path + "'";
    } else {
        Image* image = o->GetComponent<Image>();
        if (!image) return "no image at '" + path + "'";
        if (number) *number = image->fillAmount();
        std::ostringstream s;
        s << image->fillAmount();
        value = s.str();
    }
    return "";
}

std::string ScriptDriver::Print(const Words& w) {
    if (w.size() != 3) return "usage";
    std::string value;
    std::string error = Read(w[1], w[2], value, nullptr);
    if (!error.empty()) return error;
    out_ << w[1] << " " << w[2] << " = " << Show(w[1], value) << "\n";
    return "";
}

std::string ScriptDriver::Expect(const Words& w) {
    if (w.size() < 4) return "usage";
    const std::string& what = w[1];
    const std::string& path = w[2];
    std::string value;
    float number = 0;
    std::string error = Read(what, path, value, &number);
    if (!error.empty()) return error;
    bool ok = false;
    if (what == "fill") {
        float wanted = 0, tolerance = 0.001f;
        if (w.size() > 5 || !ParseFloat(w[3], wanted) || (w.size() == 5 && !ParseFloat(w[4], tolerance)))
            return "usage";
        ok = std::fabs(number - wanted) <= tolerance;
    } else {
        if (w.size() != 4) return "usage";
        if (what == "active" && w[3] != "true" && w[3] != "false") return "usage";
        ok = value == w[3];
    }
    if (ok) return "";
    return "expected " + what + " at '" + path + "' to be " + Show(what, w[3]) + ", found " + Show(what, value);
}

}  // namespace engine
