#pragma once
// Thrown by the save-stream reader for anything that is not a well-formed,
// supported stream (cut short, damaged, hostile, another format).
#include <stdexcept>
#include <string>

class NrbfFormatError : public std::runtime_error {
public:
    explicit NrbfFormatError(const std::string& what) : std::runtime_error(what) {}
};
