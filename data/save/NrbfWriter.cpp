/*
 * Turns an object graph into bytes breadth first: Write numbers the root, writes the header, then
 * drains a queue whose entries call back into the public methods here. Those methods append to
 * `out` at once, and Reference may add further objects to the queue, so the loop ends when no new
 * object turns up. Ids, the met tables and the class record tables are shared by all these calls,
 * which makes the order of calls part of the output. None of that state is reset at the end, so
 * one writer serves one stream.
 */
#include "data/save/NrbfWriter.h"

#include <algorithm>

#include "data/save/NrbfEnums.h"

namespace {

void RecordType(NrbfByteWriter& out, NrbfRecordType type) { out.Byte(static_cast<std::uint8_t>(type)); }

}  // namespace

NrbfWriter::NrbfWriter(std::string library) : libraryName(std::move(library)) {}

std::vector<std::uint8_t> NrbfWriter::Write(Identity root, const Work& rootWork, std::size_t expectedSize) {
    // About one identity per 24 bytes of output, one text per 100.
    out.Reserve(expectedSize);
    // These are only guesses to avoid rehashing: 2400 expected bytes reserve room for 100
    // identities and 24 texts. Size 0 reserves nothing and the tables grow as they fill.
    thingIds.reserve(expectedSize / 24);
    textIds.reserve(expectedSize / 100);
    queue.reserve(expectedSize / 24);
    bool isNew = false;
    const std::int32_t rootId = MeetThing(root, isNew);
    RecordType(out, NrbfRecordType::SerializedStreamHeader);
    out.Int32(rootId);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);
    // The root is queued by hand because Reference would also write a member reference, and no
    // member points at the root here.
    queue.push_back({rootId, rootWork});
    while (next < queue.size()) {
        // A copy, not a reference: the callback may push to `queue` and move its storage while
        // this entry is still in use.
        const Pending pending = queue[next++];
        pending.work.write(*this, pending.id, pending.work);
    }
    RecordType(out, NrbfRecordType::MessageEnd);
    return out.TakeBytes();
}

std::vector<std::uint8_t> NrbfWriter::Write(Identity root, Body rootBody) {
    Work work;
    // Work holds a plain function pointer, so the lambda captures nothing and finds the body
    // through `object`. That pointer stays valid because `rootBody` lives until the inner Write
    // has returned.
    work.write = [](NrbfWriter& writer, std::int32_t id, const Work& self) {
        (*static_cast<const Body*>(self.object))(writer, id);
    };
    work.object = &rootBody;
    return Write(root, work);
}

// Meeting A, B, A on a fresh writer gives 1, 2, 1, and the next new thing gets 4, since the second
// A used up 3. Had A been met twice in a row, the repeat would have used no number.
std::int32_t NrbfWriter::MeetThing(Identity identity, bool& isNew) {
    if (previousKind == MetKind::Thing && previousThing == identity) {
        isNew = false;
        return previousId;
    }
    const std::int32_t number = nextId++;
    const auto [it, inserted] = thingIds.emplace(identity, number);
    isNew = inserted;
    previousKind = MetKind::Thing;
    previousThing = identity;
    previousId = it->second;
    return previousId;
}

// Texts are matched by content, so equal strings of different objects share one id. They draw on
// the same counter and the same "just before" state as things, so a text met between two meetings
// of one object makes the second meeting use up a number.
std::int32_t NrbfWriter::MeetText(const std::string& text, bool& isNew) {
    if (previousKind == MetKind::Text && previousText == text) {
        isNew = false;
        return previousId;
    }
    const std::int32_t number = nextId++;
    const auto [it, inserted] = textIds.emplace(text, number);
    isNew = inserted;
    previousKind = MetKind::Text;
    previousText = text;
    previousId = it->second;
    return previousId;
}

// The first call writes a whole record, so it must come between records, never after the kind byte
// of another one. Ids start at 1, which leaves 0 free to mean "not written yet".
std::int32_t NrbfWriter::LibraryId() {
    if (libraryId == 0) {
        // The library is met like a text of its own kind.
        static const char libraryTag = 0;
        bool isNew = false;
        libraryId = MeetThing({&libraryTag, IdentityKind::Object}, isNew);
        RecordType(out, NrbfRecordType::BinaryLibrary);
        out.Int32(libraryId);
        out.LengthPrefixedString(libraryName);
    }
    return libraryId;
}

// Writes what must follow a member's type byte; kinds that need nothing more, such as strings,
// fall to the default. The Class case reads `libraryId` directly and relies on ClassRecord having
// called LibraryId before.
void NrbfWriter::MemberTypeInfo(const NrbfMemberInfo& member) {
    switch (member.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: out.Byte(static_cast<std::uint8_t>(member.primitiveType)); break;
        case NrbfBinaryType::SystemClass: out.LengthPrefixedString(member.typeName); break;
        case NrbfBinaryType::Class:
            out.LengthPrefixedString(member.typeName);
            out.Int32(libraryId);
            break;
        default: break;
    }
}

std::int32_t& NrbfWriter::RecordFor(const NrbfClassInfo& layout) {
    if (layout.recordKey < 0) return recordsByName[layout.name];
    const auto key = static_cast<std::size_t>(layout.recordKey);
    // Key 5 with two slots present grows the table to six, the new ones holding 0.
    if (key >= recordsByKey.size()) recordsByKey.resize(key + 1, 0);
    std::int32_t& id = recordsByKey[key];
    // The class may already have been written through a layout without a key; its id is then taken
    // over, so the class is not described twice.
    if (id == 0)
        if (const auto it = recordsByName.find(layout.name); it != recordsByName.end()) id = it->second;
    return id;
}

// Writes only the record's head; the caller must follow it with the member values in layout order.
// The first object of a class carries the full description, and later ones give their own id and
// that first object's id.
void NrbfWriter::ClassRecord(std::int32_t id, const NrbfClassInfo& layout) {
    std::int32_t& known = RecordFor(layout);
    if (known != 0) {
        RecordType(out, NrbfRecordType::ClassWithId);
        out.Int32(id);
        out.Int32(known);
        return;
    }
    // The library record must stand before this one. A system class needs it too when a member is
    // of a game class, as in a list whose `_items` is an array of game objects.
    bool needsLibrary = !layout.isSystemClass;
    for (const auto& member : layout.members) needsLibrary |= member.binaryType == NrbfBinaryType::Class;
    if (needsLibrary) LibraryId();
    known = id;
    if (layout.recordKey >= 0) recordsByName.emplace(layout.name, id);
    RecordType(out, layout.isSystemClass ? NrbfRecordType::SystemClassWithMembersAndTypes
                                         : NrbfRecordType::ClassWithMembersAndTypes);
    out.Int32(id);
    out.LengthPrefixedString(layout.name);
    out.Int32(static_cast<std::int32_t>(layout.members.size()));
    // The format keeps names, type bytes and type details as three separate runs, hence three
    // passes over the same members.
    for (const auto& member : layout.members) out.LengthPrefixedString(member.name);
    for (const auto& member : layout.members) out.Byte(static_cast<std::uint8_t>(member.binaryType));
    for (const auto& member : layout.members) MemberTypeInfo(member);
    if (!layout.isSystemClass) out.Int32(libraryId);
}

// The elements follow through Reference, Null or NullRun. Nothing here counts them, so the caller
// must supply exactly `length` and then call EndObjectArray, or trailing nulls stay unwritten.
void NrbfWriter::BeginObjectArray(std::int32_t id, const std::string& elementClassName, std::int32_t length) {
    const std::int32_t library = LibraryId();
    RecordType(out, NrbfRecordType::BinaryArray);
    out.Int32(id);
    out.Byte(static_cast<std::uint8_t>(NrbfArrayKind::Single));
    out.Int32(1);
    out.Int32(length);
    out.Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
    out.LengthPrefixedString(elementClassName);
    out.Int32(library);
    pendingNulls = 0;
    inObjectArray = true;
}

void NrbfWriter::EndObjectArray() {
    FlushNulls();
    inObjectArray = false;
}

// Picks the shortest record for the run: one null is a bare kind byte, 2 to 255 add a count byte,
// and from 256 on the count takes four bytes. A run of 0 writes nothing, so callers need not check
// first.
void NrbfWriter::FlushNulls() {
    if (pendingNulls == 1) {
        RecordType(out, NrbfRecordType::ObjectNull);
    } else if (pendingNulls >= 2 && pendingNulls <= 255) {
        RecordType(out, NrbfRecordType::ObjectNullMultiple256);
        out.Byte(static_cast<std::uint8_t>(pendingNulls));
    } else if (pendingNulls >= 256) {
        RecordType(out, NrbfRecordType::ObjectNullMultiple);
        out.Int32(static_cast<std::int32_t>(pendingNulls));
    }
    pendingNulls = 0;
}

void NrbfWriter::Int32Array(std::int32_t id, const std::vector<int>& values, std::int32_t length) {
    RecordType(out, NrbfRecordType::ArraySinglePrimitive);
    out.Int32(id);
    out.Int32(length);
    out.Byte(static_cast<std::uint8_t>(NrbfPrimitiveType::Int32));
    // Clamping before the cast keeps a negative length from becoming a huge count. Three values
    // with length 4 give three values and 4 zero bytes; five values with length 4 lose the last.
    const std::size_t count = std::min(values.size(), static_cast<std::size_t>(std::max(length, 0)));
    out.Int32s(values.data(), count);
    out.Zeros((static_cast<std::size_t>(std::max(length, 0)) - count) * 4);
}

void NrbfWriter::SingleArray(std::int32_t id, const std::vector<float>& values, std::int32_t length) {
    RecordType(out, NrbfRecordType::ArraySinglePrimitive);
    out.Int32(id);
    out.Int32(length);
    out.Byte(static_cast<std::uint8_t>(NrbfPrimitiveType::Single));
    // Same cut and padding as in Int32Array; four zero bytes read back as 0.0f.
    const std::size_t count = std::min(values.size(), static_cast<std::size_t>(std::max(length, 0)));
    out.Singles(values.data(), count);
    out.Zeros((static_cast<std::size_t>(std::max(length, 0)) - count) * 4);
}

void NrbfWriter::Text(const std::string& text) {
    // Collected nulls come before this element, so they must be written first to keep their
    // positions.
    FlushNulls();
    bool isNew = false;
    const std::int32_t id = MeetText(text, isNew);
    if (isNew) {
        RecordType(out, NrbfRecordType::BinaryObjectString);
        out.Int32(id);
        out.LengthPrefixedString(text);
    } else {
        RecordType(out, NrbfRecordType::MemberReference);
        out.Int32(id);
    }
}

void NrbfWriter::Reference(Identity identity, const Work& work) {
    FlushNulls();
    bool isNew = false;
    const std::int32_t id = MeetThing(identity, isNew);
    // Only the first meeting's `work` is kept; one passed for a known identity is ignored. The
    // reference written below may therefore point forward to a record that comes later in the
    // stream.
    if (isNew) queue.push_back({id, work});
    RecordType(out, NrbfRecordType::MemberReference);
    out.Int32(id);
}

void NrbfWriter::Null() {
    // Inside an object array nulls are collected into runs; a member null is written at once.
    if (inObjectArray) {
        ++pendingNulls;
    } else {
        RecordType(out, NrbfRecordType::ObjectNull);
    }
}

void NrbfWriter::Enum(const NrbfClassInfo& enumLayout, std::int32_t value) {
    // With the counter at 7 the id is -7 and the next number is 8. The "just before" state is left
    // alone, so an enumeration between two meetings of one object does not separate them.
    const std::int32_t id = -(nextId++);
    ClassRecord(id, enumLayout);
    out.Int32(value);
}

void NrbfWriter::Enum(const std::string& enumName, std::int32_t value) {
    NrbfClassInfo layout;
    layout.name = enumName;
    layout.members.push_back({"value__", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}, 0});
    Enum(layout, value);
}

// The value carries its own kind and type bytes, which is how a reader tells it from the null
// record in the same place.
void NrbfWriter::OptionalInt(std::optional<std::int32_t> value) {
    if (!value) {
        RecordType(out, NrbfRecordType::ObjectNull);
        return;
    }
    RecordType(out, NrbfRecordType::MemberPrimitiveTyped);
    out.Byte(static_cast<std::uint8_t>(NrbfPrimitiveType::Int32));
    out.Int32(*value);
}
