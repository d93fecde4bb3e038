#pragma once
// The shortest decimal text that reads back as the same float: 0.02f prints
// as "0.02", not as the digits of its double widening (0.019999999552965164).
// Whole values print without a fraction ("5"). Used wherever a float is
// written for people to read: scene files, save dumps.
#include <string>

namespace engine {

std::string ShortestFloatText(float value);

// The double nearest to the shortest text of `value`: a JSON writer then
// prints it as that text.
double ShortestFloatAsDouble(float value);

}  // namespace engine
