/*
 * Parses JSON text into a tree and writes it back in one fixed layout. Writer::Value chooses the
 * form of each value: objects and mixed lists go to Object and List, which put one entry on a line
 * and call Value again one level deeper, while plain values and short nested lists end as a single
 * piece of text. Text that does not parse becomes a SceneError before anything is written.
 */
#include "platform/scene/SceneFileFormat.h"

#include <nlohmann/json.hpp>

#include "platform/FloatText.h"
#include "platform/scene/SceneError.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

bool IsPlain(const Json& j) { return !j.is_object() && !j.is_array(); }

// An empty list passes, so it is written as "[]" on one line.
bool IsPlainList(const Json& j) {
    if (!j.is_array()) return false;
    for (const Json& e : j)
        if (!IsPlain(e)) return false;
    return true;
}

// Every element must itself be a plain list: [[0, 1], [2]] qualifies, while [[0, 1], 2] does not
// and is spread over lines.
bool IsListOfPlainLists(const Json& j) {
    if (!j.is_array() || j.empty()) return false;
    for (const Json& e : j)
        if (!IsPlainList(e)) return false;
    return true;
}

// Floats are narrowed to float first, so digits beyond that precision are dropped. Integers,
// strings, booleans and null use the library's own text, where the replace handler substitutes
// invalid UTF-8 instead of throwing.
std::string Plain(const Json& j) {
    if (j.is_number_float()) return ShortestFloatText(static_cast<float>(j.get<double>()));
    // Texts read from files are valid UTF-8; others (a script's words, a text set at run time) may not be.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Nested lists recurse, and an object inside a list comes out in the library's compact form. Value
// calls this only for lists without objects, but OneLine may pass any list.
std::string InlineList(const Json& list) {
    std::string out = "[";
    bool first = true;
    for (const Json& e : list) {
        if (!first) out += ", ";
        first = false;
        out += e.is_array() ? InlineList(e) : Plain(e);
    }
    return out + "]";
}

class Writer {
public:
    std::string out;

    // column is how many characters already stand on the current line, indentation and key
    // included; it only matters for the width test. A plain list stays on one line however long it
    // is.
    void Value(const Json& j, int depth, std::size_t column) {
        if (j.is_object()) return Object(j, depth);
        if (j.is_array()) {
            if (IsPlainList(j)) return Append(InlineList(j));
            if (IsListOfPlainLists(j)) {
                std::string line = InlineList(j);
                // For a top-level key "keys", the indent takes 2 characters and the quoted key
                // with its colon and space takes 8, so column is 10 and a list of up to 90
                // characters stays inline.
                if (column + line.size() <= SceneFileFormat::kMaxInlineWidth) return Append(line);
            }
            return List(j, depth);
        }
        Append(Plain(j));
    }

private:
    void Append(const std::string& s) { out += s; }
    void Indent(int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

    void Object(const Json& j, int depth) {
        if (j.empty()) return Append("{}");
        out += "{\n";
        std::size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i) {
            Indent(depth + 1);
            // Dumping the key as a JSON string adds the quotes and escapes. Its finished length is
            // then part of the column passed to Value.
            std::string key = Json(it.key()).dump() + ": ";
            out += key;
            Value(it.value(), depth + 1, static_cast<std::size_t>(depth + 1) * 2 + key.size());
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        Indent(depth);
        out += "}";
    }

    void List(const Json& j, int depth) {
        out += "[\n";
        for (std::size_t i = 0; i < j.size(); ++i) {
            Indent(depth + 1);
            Value(j[i], depth + 1, static_cast<std::size_t>(depth + 1) * 2);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        Indent(depth);
        out += "]";
    }
};

}  // namespace

std::string SceneFileFormat::OneLine(const Json& value) { return value.is_array() ? InlineList(value) : Plain(value); }

std::string SceneFileFormat::Format(const std::string& text, const std::string& file) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw SceneError(file, std::string("bad JSON: ") + e.what());
    }
    Writer w;
    w.Value(j, 0, 0);
    return w.out + "\n";
}

}  // namespace engine
