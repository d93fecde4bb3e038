#pragma once
// A binary object-graph stream as read, before any game object is made: the
// class descriptions, the objects with their member values, the arrays and
// the texts, all keyed by their object ids. References are ids; the reader has
// checked that every one of them names an object of this document.
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/save/NrbfEnums.h"
#include "data/save/NrbfNodeIndex.h"

struct NrbfMemberInfo {
    std::string name;
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray members
    std::string typeName;                                        // SystemClass and Class members
    std::int32_t libraryId = 0;                                  // Class members
};

struct NrbfClassInfo {
    std::string name;
    bool isSystemClass = false;
    std::int32_t libraryId = 0;  // 0 for system classes
    std::vector<NrbfMemberInfo> members;
    // For writing: one small number for every layout of a class name, by which
    // the writer finds the record it wrote for the class; -1 to find it by name.
    std::int32_t recordKey = -1;

    // Index of the member with that name, or -1. Readers ask for members in
    // about their order, so the search starts after the last one found.
    int MemberIndex(std::string_view memberName) const;

private:
    mutable std::size_t lastFound_ = 0;
};

enum class NrbfValueKind : std::uint8_t { Null, Primitive, Reference };

// One member value or array element. Primitive values keep their raw bits:
// integers sign- or zero-extended, floats and doubles as their bit patterns,
// time spans as ticks, dates as ticks with the kind in the top two bits.
struct NrbfValue {
    NrbfValueKind kind = NrbfValueKind::Null;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;
    std::uint64_t bits = 0;  // the primitive, or the referenced object id

    static NrbfValue Null() { return {}; }
    static NrbfValue Primitive(NrbfPrimitiveType type, std::uint64_t raw) {
        return {NrbfValueKind::Primitive, type, raw};
    }
    static NrbfValue Reference(std::int32_t id) {
        return {NrbfValueKind::Reference, NrbfPrimitiveType::Null,
                static_cast<std::uint64_t>(static_cast<std::int64_t>(id))};
    }
    bool IsNull() const { return kind == NrbfValueKind::Null; }
    std::int32_t ReferenceId() const { return static_cast<std::int32_t>(static_cast<std::int64_t>(bits)); }
};

struct NrbfObject {
    std::int32_t id = 0;
    const NrbfClassInfo* classInfo = nullptr;
    std::pmr::vector<NrbfValue> values;  // one per member of classInfo, in member order

    // The value of the named member, or null when the class has no such member.
    const NrbfValue* Member(std::string_view memberName) const;
};

struct NrbfArrayEntry {
    std::int32_t index = 0;
    NrbfValue value;
};

struct NrbfArray {
    std::int32_t id = 0;
    std::int32_t length = 0;
    NrbfBinaryType elementType = NrbfBinaryType::Object;
    NrbfPrimitiveType elementPrimitive = NrbfPrimitiveType::Null;  // primitive arrays
    std::string elementTypeName;                                   // class element arrays
    std::int32_t elementLibraryId = 0;                             // class element arrays
    // Non-null elements only, in index order (primitive arrays: every element).
    std::pmr::vector<NrbfArrayEntry> entries;
};

struct NrbfString {
    std::int32_t id = 0;
    std::string text;
};

class NrbfDocument {
    // Declared before everything that uses it, so released after it.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_ =
        std::make_unique<std::pmr::monotonic_buffer_resource>();

public:
    // Where the reader keeps member values and array entries: released with
    // the document, in one piece.
    std::pmr::memory_resource* Arena() const { return arena_.get(); }

    std::int32_t rootId = 0;
    std::int32_t headerId = 0;

    std::unordered_map<std::int32_t, std::string> libraries;

    // Owned class descriptions (a class record's id keys its description).
    std::vector<std::unique_ptr<NrbfClassInfo>> classes;
    std::unordered_map<std::int32_t, const NrbfClassInfo*> classesByRecordId;

    std::vector<NrbfObject> objects;
    std::vector<NrbfArray> arrays;
    std::vector<NrbfString> strings;

    using Node = NrbfNode;
    NrbfNodeIndex nodes;

    const NrbfObject* FindObject(std::int32_t id) const;
    const NrbfArray* FindArray(std::int32_t id) const;
    const NrbfString* FindString(std::int32_t id) const;
    const Node* FindNode(std::int32_t id) const;
    // The library name of a class (empty for system classes).
    std::string LibraryName(const NrbfClassInfo& classInfo) const;
};
