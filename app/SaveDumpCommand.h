#pragma once
// "highway-hopper save dump FILE": prints the object graph of a save file as
// JSON. Returns the process exit code: 0 when printed, 1 when the file cannot
// be read (the reason goes to standard error).
#include <ostream>
#include <string>

int RunSaveDump(const std::string& file, std::ostream& out);
