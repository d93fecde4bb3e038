#pragma once
// `highway-hopper --headless --seed N --script FILE [--trace FILE.jsonl]`: frames of a fixed
// 1/60 s without a window, driven by a script (platform/script/ScriptDriver.h).
// Registers the engine's own component types, installs the physics and input
// hooks and registers the scene files; the game's types and handlers must be
// registered before the call. Returns the process exit code: 0 when every
// line passed, 1 when a line failed or the start scene did not load, 2 when
// the script could not be read or the trace not written.
#include <string>

struct HeadlessOptions {
    long long seed = -1;     // below 0: the random source keeps its default seed
    std::string script;      // the script file (required)
    std::string startScene;  // loaded before the script when not empty
    std::string trace;       // when not empty: a JSON line per frame written there (ScriptTrace)
};

int RunHeadless(const HeadlessOptions& options);
