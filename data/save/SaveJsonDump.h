#pragma once
// The whole object graph of a read save file as JSON: each object's members
// by name in member order, lists as arrays of their entries, enumeration
// values as numbers, time spans as ticks, dates as ticks and kind. An object
// met again on its own path prints as {"$ref": id}. Throws NrbfFormatError
// when the graph is too large to print.
#include <nlohmann/json.hpp>

#include "data/save/NrbfDocument.h"

class SaveJsonDump {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxNodes = 1000000;

    static nlohmann::ordered_json ToJson(const NrbfDocument& document);
};
