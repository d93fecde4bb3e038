#pragma once
// Whole numbers for display: digits grouped by thousands with ",".
#include <string>

namespace engine {

// 1234567 -> "1,234,567"; 0 -> "0"; -1234 -> "-1,234".
std::string FormatThousands(long long value);
// As FormatThousands, but 0 gives the empty text.
std::string FormatThousandsOrEmpty(long long value);
// Reads a number written with or without the separators (surrounding blanks
// allowed); false, leaving out unchanged, when the text is not such a number.
bool ParseThousands(const std::string& text, long long* out);

}  // namespace engine
