#pragma once
// Splits one line of a driver script into words: blanks separate words,
// double quotes group a word with blanks in it (\" and \\ inside quotes
// stand for themselves, \n for a line break), and '#' outside quotes starts
// a comment.
#include <string>
#include <vector>

namespace engine {

class ScriptLine {
public:
    // False (with the reason in error) for an unterminated quote.
    static bool Split(const std::string& line, std::vector<std::string>& words, std::string& error);

    // A whole word as a number; false for anything else (and for a float that
    // is not finite).
    static bool ToInt(const std::string& word, int& out);
    static bool ToFloat(const std::string& word, float& out);
};

}  // namespace engine
