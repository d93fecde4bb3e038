/*
 * Turns a script line into words, and words into numbers. Split scans once from left to right, and
 * the first character of a word decides how it is read: `#` ends the line, a quote runs to its
 * closing quote, and anything else runs to the next blank.
 */
#include "platform/script/ScriptLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

bool ScriptLine::Split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        // Tested only where a word begins, so the # in `a#b` stays part of the word.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < n) {
                    char e = line[i++];
                    word += e == 'n' ? '\n' : e;
                } else {
                    word += d;
                }
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
        } else {
            while (i < n && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        // Pushed even when empty, so a pair of quotes gives an empty word.
        words.push_back(std::move(word));
    }
    return true;
}

bool ScriptLine::ToInt(const std::string& word, int& out) {
    // Overflow sets ec, and trailing text leaves end short: `12x` fails although out already holds
    // 12.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

bool ScriptLine::ToFloat(const std::string& word, float& out) {
    // strtof would consume nothing, and the end test below would pass an empty word as 0.
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(out);
}

}  // namespace engine
