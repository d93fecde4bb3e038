#pragma once
// `highway-hopper scene format [--check] FILE...`: rewrites scene and
// template files in their canonical form (see SceneFileFormat). With --check
// nothing is written; each file not in that form is named and the exit code
// is 1. Returns 2 for a usage error or a file that cannot be read or parsed.
#include <ostream>
#include <string>
#include <vector>

int RunSceneFormat(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
