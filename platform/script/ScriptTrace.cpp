/*
 * Writes one JSON line per frame about the traced paths. Paths are looked up again for each line,
 * so objects may come and go during a run, and speeds come from the ScriptMotion that took its
 * snapshot before the frame.
 */
#include "platform/script/ScriptTrace.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/scene/JsonFieldWriter.h"
#include "platform/script/ScriptMotion.h"
#include "platform/script/ScriptPaths.h"

namespace engine {

void ScriptTrace::Add(const std::string& path) {
    // A path given twice is kept once, in the place of its first mention.
    if (std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.push_back(path);
}

void ScriptTrace::WriteFrame(const ScriptMotion& motion) {
    if (!out_) return;
    using Json = nlohmann::ordered_json;
    Json line = {{"frame", Time::FrameCount()},
                 {"gameTime", Time::GameTime()},
                 {"timeScale", JsonFieldWriter::Number(Time::TimeScale())}};
    // Starts as an object, so that with no paths the line holds {} and not null.
    Json values = Json::object();
    for (const std::string& path : paths_) {
        SceneObject* o = ScriptPaths::Find(path);
        if (!o) {
            values[path] = nullptr;
            continue;
        }
        float speed = 0;
        // An unknown speed is written as null, which keeps it apart from the 0 of an object at
        // rest.
        const bool known = motion.Speed(*o, speed);
        values[path] = {{"position", JsonFieldWriter::Vector(o->transform().position())},
                        {"speed", known ? JsonFieldWriter::Number(speed) : Json(nullptr)},
                        {"active", o->activeInHierarchy()}};
    }
    line["paths"] = values;
    *out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace engine
