#pragma once
// Writes one object graph as a binary object-graph stream: header, then one
// record per object in the order the objects are met (first in, first out),
// then the end record. It numbers ids with one counter as the stream's
// standard writer does: a first meeting takes the next number, a later one
// reuses the old id but still uses up a number unless it is the very thing
// met just before; a nested enumeration value takes the next number negated.
// Class records are written once per class name, later objects of the class
// refer to the first record. The game's classes belong to one library.
//
// A queued object is written by its Work: first its record (ClassRecord, or
// one of the array records), then, for a class, its member values in member
// order. Everything a Work points at must outlive Write.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/save/NrbfByteWriter.h"
#include "data/save/NrbfDocument.h"

class NrbfWriter {
public:
    // The writing of one queued object: `write` is called with its id and
    // the Work itself, whose other fields are the writer's to read.
    struct Work {
        void (*write)(NrbfWriter&, std::int32_t id, const Work&) = nullptr;
        const void* object = nullptr;
        const void* owner = nullptr;
        const void* kind = nullptr;
        std::int32_t count = 0;
    };
    // A root written by one call, for small streams.
    using Body = std::function<void(NrbfWriter&, std::int32_t id)>;

    // What a meeting is about: game objects, lists and list storage arrays are
    // told apart, since a list may live at the address of its owner.
    enum class IdentityKind : std::uint8_t { Object, List, Array };
    struct Identity {
        const void* address = nullptr;
        IdentityKind kind = IdentityKind::Object;
        bool operator==(const Identity&) const = default;
    };

    explicit NrbfWriter(std::string libraryName);

    // The whole stream for the graph below `root`. `expectedSize` (bytes)
    // sizes the output and the identity tables up front.
    std::vector<std::uint8_t> Write(Identity root, const Work& rootWork, std::size_t expectedSize = 0);
    std::vector<std::uint8_t> Write(Identity root, Body rootBody);

    // Records of a queued object. A layout with a record key is found by it;
    // one without, by its name.
    void ClassRecord(std::int32_t id, const NrbfClassInfo& layout);
    void BeginObjectArray(std::int32_t id, const std::string& elementClassName, std::int32_t length);
    void EndObjectArray();
    void Int32Array(std::int32_t id, const std::vector<int>& values, std::int32_t length);
    void SingleArray(std::int32_t id, const std::vector<float>& values, std::int32_t length);

    // Member values (and object-array elements: Reference, Null).
    void Int32(std::int32_t value) { out.Int32(value); }
    void Int64(std::int64_t value) { out.Int64(value); }
    void Single(float value) { out.Single(value); }
    void Bool(bool value) { out.Bool(value); }
    void Text(const std::string& text);
    // A member reference; the object is queued the first time it is met.
    void Reference(Identity identity, const Work& work);
    void Null();
    // `count` null elements of an object array.
    void NullRun(std::size_t count) { pendingNulls += count; }
    // An enumeration value, under the layout of its enumeration (one member "value__").
    void Enum(const NrbfClassInfo& enumLayout, std::int32_t value);
    void Enum(const std::string& enumName, std::int32_t value);
    void OptionalInt(std::optional<std::int32_t> value);

private:
    struct Pending {
        std::int32_t id;
        Work work;
    };
    enum class MetKind : std::uint8_t { None, Thing, Text };

    std::int32_t MeetThing(Identity identity, bool& isNew);
    std::int32_t MeetText(const std::string& text, bool& isNew);
    std::int32_t LibraryId();
    void FlushNulls();
    void MemberTypeInfo(const NrbfMemberInfo& member);
    // The id of the record written for the layout's class, 0 when none yet.
    std::int32_t& RecordFor(const NrbfClassInfo& layout);

    struct IdentityHash {
        std::size_t operator()(const Identity& identity) const {
            return std::hash<const void*>()(identity.address) ^ static_cast<std::size_t>(identity.kind);
        }
    };

    NrbfByteWriter out;
    std::string libraryName;
    std::int32_t libraryId = 0;
    std::int32_t nextId = 1;
    std::unordered_map<Identity, std::int32_t, IdentityHash> thingIds;
    std::unordered_map<std::string, std::int32_t> textIds;
    std::unordered_map<std::string, std::int32_t> recordsByName;
    std::vector<std::int32_t> recordsByKey;  // by NrbfClassInfo::recordKey; 0 where none yet
    MetKind previousKind = MetKind::None;
    Identity previousThing;
    std::string previousText;
    std::int32_t previousId = 0;
    std::vector<Pending> queue;  // first in, first out from `next`
    std::size_t next = 0;
    std::size_t pendingNulls = 0;
    bool inObjectArray = false;
};
