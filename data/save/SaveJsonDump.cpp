/*
 * Walks the object graph depth first from the root reference and builds ordered JSON on the way.
 * Value is the hub: it settles nulls, primitives and texts itself and hands objects and arrays to
 * Object and Array, which call it back for their children. The node count and the set of ids on
 * the current path are shared by the whole walk; the first bounds the output, the second breaks
 * cycles.
 */
#include "data/save/SaveJsonDump.h"

#include <bit>
#include <unordered_set>

#include "data/save/NrbfFormatError.h"
#include "data/save/SaveTypeNames.h"
#include "platform/FloatText.h"

namespace {

using Json = nlohmann::ordered_json;

class Printer {
public:
    explicit Printer(const NrbfDocument& doc) : document(doc) {}

    Json Value(const NrbfValue& value, int depth) {
        // The 1,000,000th node still passes and the next one throws. Objects reached by separate
        // paths are printed in full again, so this count, not the size of the file, limits the
        // output.
        if (++nodes > SaveJsonDump::kMaxNodes) throw NrbfFormatError("graph too large to print");
        switch (value.kind) {
            case NrbfValueKind::Null: return nullptr;
            case NrbfValueKind::Primitive: return Primitive(value);
            case NrbfValueKind::Reference: break;
        }
        const std::int32_t id = value.ReferenceId();
        if (const NrbfString* text = document.FindString(id)) return text->text;
        // Depth 64 is still expanded; at 65 a reference to an object or array prints as $ref even
        // when it is not on the path. Texts were returned above, so they never do.
        if (depth > SaveJsonDump::kMaxDepth || onPath.contains(id)) return Json{{"$ref", id}};
        onPath.insert(id);
        Json result;
        if (const NrbfObject* object = document.FindObject(id)) {
            result = Object(*object, depth);
        } else if (const NrbfArray* array = document.FindArray(id)) {
            result = Array(*array, array->length, depth);
        }
        // Only ancestors stay in the set, so a sibling that shares this object prints it in full.
        // An id that is neither object nor array leaves the result null.
        onPath.erase(id);
        return result;
    }

private:
    static Json Primitive(const NrbfValue& value) {
        const std::uint64_t bits = value.bits;
        switch (value.primitiveType) {
            case NrbfPrimitiveType::Boolean: return bits != 0;
            case NrbfPrimitiveType::Single:
                return engine::ShortestFloatAsDouble(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
            case NrbfPrimitiveType::Double: return std::bit_cast<double>(bits);
            case NrbfPrimitiveType::Byte:
            case NrbfPrimitiveType::UInt16:
            case NrbfPrimitiveType::UInt32:
            case NrbfPrimitiveType::UInt64:
            case NrbfPrimitiveType::Char: return bits;
            case NrbfPrimitiveType::DateTime:
                // The low 62 bits are the ticks and the top two the kind: 0x4000000000000005 gives
                // ticks 5, kind 1.
                return Json{{"ticks", static_cast<std::int64_t>(bits & ((1ULL << 62) - 1))},
                            {"kind", static_cast<int>(bits >> 62)}};
            default:  // signed integers and time spans (ticks)
                return static_cast<std::int64_t>(bits);
        }
    }

    Json Object(const NrbfObject& object, int depth) {
        const NrbfClassInfo& info = *object.classInfo;
        // An enumeration value, or a boxed platform integer: the number itself.
        if (info.members.size() == 1 && (info.members[0].name == "value__" || info.members[0].name == "m_value")) {
            return Value(object.values[0], depth + 1);
        }
        if (!SaveTypeNames::ListElementType(info.name).empty()) {
            const NrbfValue* items = object.Member("_items");
            const NrbfValue* size = object.Member("_size");
            // The array is looked up directly instead of through Value, so it adds no node or path
            // entry of its own. A list of unexpected shape falls through and prints as a plain
            // object.
            const NrbfArray* array =
                items && items->kind == NrbfValueKind::Reference ? document.FindArray(items->ReferenceId()) : nullptr;
            if (array && size && size->kind == NrbfValueKind::Primitive) {
                const auto count = static_cast<std::int64_t>(size->bits);
                if (count >= 0 && count <= array->length) {
                    return Array(*array, static_cast<std::int32_t>(count), depth);
                }
            }
        }
        Json result = Json::object();
        for (std::size_t i = 0; i < info.members.size(); ++i) {
            result[info.members[i].name] = Value(object.values[i], depth + 1);
        }
        return result;
    }

    // Entries are sparse and must ascend by index, since the loop stops at the first one past
    // count. With count 5 and entries at 1 and 3 the result is null, a, null, b, null.
    Json Array(const NrbfArray& array, std::int32_t count, int depth) {
        Json result = Json::array();
        std::int32_t next = 0;
        for (const auto& entry : array.entries) {
            if (entry.index >= count) break;
            for (; next < entry.index; ++next) Null(result);
            result.push_back(Value(entry.value, depth + 1));
            next = entry.index + 1;
        }
        for (; next < count; ++next) Null(result);
        return result;
    }

    // Filled-in nulls count as nodes too, so a huge length with few entries meets the limit.
    void Null(Json& array) {
        if (++nodes > SaveJsonDump::kMaxNodes) throw NrbfFormatError("graph too large to print");
        array.push_back(nullptr);
    }

    const NrbfDocument& document;
    std::unordered_set<std::int32_t> onPath;
    std::size_t nodes = 0;
};

}  // namespace

nlohmann::ordered_json SaveJsonDump::ToJson(const NrbfDocument& document) {
    return Printer(document).Value(NrbfValue::Reference(document.rootId), 0);
}
