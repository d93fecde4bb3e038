/*
 * Turns the bytes of a binary object-graph stream into an NrbfDocument, or throws NrbfFormatError.
 * Read takes the header, then one record after another until the end record; a record with values
 * nested in it calls back into ReadRecord, with depth counting the levels. An id is claimed when
 * its record begins and gets its final index once the content is stored. References stay plain ids
 * and are checked after the last record, because they may point forwards. Charge keeps a running
 * total of memory, to bound how far a small input can unfold.
 */
#include "data/save/NrbfReader.h"

#include <string>

#include "data/save/NrbfFormatError.h"

namespace {

// Fewest stream bytes that one value of the type takes. Zero marks a type that is not supported,
// which ReadPrimitiveType relies on to refuse it.
std::size_t PrimitiveSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
        case NrbfPrimitiveType::Char:  // at least one byte of UTF-8
            return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16: return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single: return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

std::string RecordName(NrbfRecordType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

// The memory budget grows with the input, and the fixed allowance gives short streams room for
// their bookkeeping.
NrbfReader::NrbfReader(std::span<const std::uint8_t> input)
    : in(input), memoryLimit(kMemoryFactor * input.size() + kMemoryAllowance) {}

// The node index gets the input size as its near limit, so ids beyond the byte count go to hashing
// instead of stretching a table.
NrbfDocument NrbfReader::Read(std::span<const std::uint8_t> input) {
    NrbfReader reader(input);
    // Room for what a stream of this size usually holds (a record takes at
    // least five bytes, an object with its members about twenty).
    reader.document.nodes = NrbfNodeIndex(input.size());
    reader.document.nodes.Reserve(input.size() / 16);
    reader.document.objects.reserve(input.size() / 24);
    reader.ReadStream();
    // Objects keep pointers to their class descriptions, which stay valid because each description
    // sits in its own allocation and the move hands over just the owners.
    return std::move(reader.document);
}

// Adds an estimate of what is about to be stored, or was just read, and throws once the total
// passes the limit.
void NrbfReader::Charge(std::size_t bytes) {
    memoryUsed += bytes;
    if (memoryUsed > memoryLimit) throw NrbfFormatError("stream content too large for its size");
}

void NrbfReader::ReadStream() {
    ReadHeader();
    for (;;) {
        const auto type = static_cast<NrbfRecordType>(in.Byte());
        if (type == NrbfRecordType::MessageEnd) break;
        ReadRecord(type, 0, true);
    }
    if (!in.AtEnd()) throw NrbfFormatError("bytes after the end record");
    CheckReferences();
    // FindObject also rejects a root id that names an array or a string.
    if (!document.FindObject(document.rootId)) throw NrbfFormatError("root object missing");
}

void NrbfReader::ReadHeader() {
    if (static_cast<NrbfRecordType>(in.Byte()) != NrbfRecordType::SerializedStreamHeader) {
        throw NrbfFormatError("not a binary object-graph stream (no header record)");
    }
    document.rootId = in.Int32();
    document.headerId = in.Int32();
    const std::int32_t major = in.Int32();
    const std::int32_t minor = in.Int32();
    if (major != 1 || minor != 0) {
        throw NrbfFormatError("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
    }
    if (document.rootId <= 0) throw NrbfFormatError("root id not positive");
}

NrbfValue NrbfReader::ReadValueRecord(int depth) {
    return ReadRecord(static_cast<NrbfRecordType>(in.Byte()), depth, false);
}

// Reads the record whose type byte the caller has already taken. Objects, arrays and texts are
// stored in the document and come back as a reference; typed primitives, references and nulls come
// back as the value itself, and are accepted only where a value is expected.
NrbfValue NrbfReader::ReadRecord(NrbfRecordType type, int depth, bool topLevel) {
    // Checked before any recursion, so that a deeply nested stream ends in an exception instead of
    // using up the call stack.
    if (depth > kMaxNesting) throw NrbfFormatError("objects nested too deeply");
    if (type == NrbfRecordType::BinaryLibrary) {
        ReadLibrary();
        // At top level the main loop fetches the next record; inside a record a value must still
        // follow, so the loop below reads on to it.
        if (topLevel) return NrbfValue::Null();
        // Library records stand before the record that needs them.
        while ((type = static_cast<NrbfRecordType>(in.Byte())) == NrbfRecordType::BinaryLibrary) ReadLibrary();
    }
    switch (type) {
        case NrbfRecordType::ClassWithMembersAndTypes: return ReadClassWithMembersAndTypes(false, depth);
        case NrbfRecordType::SystemClassWithMembersAndTypes: return ReadClassWithMembersAndTypes(true, depth);
        case NrbfRecordType::ClassWithId: return ReadClassWithId(depth);
        case NrbfRecordType::BinaryObjectString: return ReadObjectString();
        case NrbfRecordType::BinaryArray: return ReadBinaryArray(depth);
        case NrbfRecordType::ArraySinglePrimitive: return ReadArraySinglePrimitive();
        case NrbfRecordType::ArraySingleObject: return ReadArraySingle(NrbfBinaryType::Object, depth);
        case NrbfRecordType::ArraySingleString: return ReadArraySingle(NrbfBinaryType::String, depth);
        default: break;
    }
    if (!topLevel) {
        switch (type) {
            case NrbfRecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
            case NrbfRecordType::MemberReference: {
                const std::int32_t id = in.Int32();
                if (id == 0) throw NrbfFormatError("reference to id 0");
                return NrbfValue::Reference(id);
            }
            case NrbfRecordType::ObjectNull: return NrbfValue::Null();
            default: break;
        }
    }
    throw NrbfFormatError("unexpected record " + RecordName(type) + " at byte " + std::to_string(in.Position() - 1));
}

void NrbfReader::ReadLibrary() {
    const std::int32_t id = in.Int32();
    std::string name = in.LengthPrefixedString();
    Charge(name.size() + sizeof(std::string));
    // Library id 0 is kept for system classes, and emplace refuses an id already present, so a
    // later record cannot rename a library.
    if (id <= 0 || !document.libraries.emplace(id, std::move(name)).second) {
        throw NrbfFormatError("bad or repeated library id " + std::to_string(id));
    }
}

// The id is taken at once, so that nothing nested inside the record reuses it.
std::int32_t NrbfReader::ReadNewId(NrbfNodeKind kind) {
    const std::int32_t id = in.Int32();
    if (id == 0) throw NrbfFormatError("object id 0");
    // SIZE_MAX holds the place until Register sets the real index, so the node must not be
    // followed into a vector before then.
    if (!document.nodes.Add(id, NrbfDocument::Node{kind, SIZE_MAX}))
        throw NrbfFormatError("object id " + std::to_string(id) + " used twice");
    return id;
}

// Reads a count and refuses one that the rest of the input cannot hold. Dividing the remaining
// bytes avoids an overflowing product: with 10 bytes left and 3 per item, 3 passes and 4 throws.
// With minBytesEach 0 only the sign is checked, and the caller has to bound the count.
std::int32_t NrbfReader::ReadCount(std::size_t minBytesEach) {
    const std::int32_t count = in.Int32();
    if (count < 0) throw NrbfFormatError("negative count");
    if (minBytesEach > 0 && static_cast<std::size_t>(count) > in.Remaining() / minBytesEach) {
        throw NrbfFormatError("count " + std::to_string(count) + " larger than the stream can hold");
    }
    return count;
}

NrbfPrimitiveType NrbfReader::ReadPrimitiveType() {
    const auto type = static_cast<NrbfPrimitiveType>(in.Byte());
    if (PrimitiveSize(type) == 0) {
        throw NrbfFormatError("unsupported primitive type " + std::to_string(static_cast<int>(type)));
    }
    return type;
}

// Reads the extra type data that goes with binaryType, which must be set before the call. An
// unknown type has to throw, because the length of its extra data is not known.
void NrbfReader::ReadAdditionalInfo(NrbfMemberInfo& member) {
    switch (member.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: member.primitiveType = ReadPrimitiveType(); break;
        case NrbfBinaryType::SystemClass:
            member.typeName = in.LengthPrefixedString();
            Charge(member.typeName.size());
            break;
        case NrbfBinaryType::Class:
            member.typeName = in.LengthPrefixedString();
            Charge(member.typeName.size());
            member.libraryId = in.Int32();
            if (!document.libraries.contains(member.libraryId)) {
                throw NrbfFormatError("member type names unknown library " + std::to_string(member.libraryId));
            }
            break;
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray: break;
        default:
            throw NrbfFormatError("unknown member binary type " + std::to_string(static_cast<int>(member.binaryType)));
    }
}

// Reads a class description together with the first object of that class. The stream holds all
// names, then all binary types, then the extra type data, so the members are passed over three
// times.
NrbfValue NrbfReader::ReadClassWithMembersAndTypes(bool systemClass, int depth) {
    const std::int32_t id = ReadNewId(NrbfNodeKind::Object);
    auto classInfo = std::make_unique<NrbfClassInfo>();
    classInfo->isSystemClass = systemClass;
    classInfo->name = in.LengthPrefixedString();
    // Each member takes at least a name length byte, a binary type byte and one value byte.
    const std::int32_t count = ReadCount(3);
    // Charged before the resize, so an excessive count throws before the memory is taken.
    Charge(sizeof(NrbfClassInfo) + classInfo->name.size() + count * sizeof(NrbfMemberInfo));
    classInfo->members.resize(static_cast<std::size_t>(count));
    for (auto& member : classInfo->members) {
        member.name = in.LengthPrefixedString();
        Charge(member.name.size());
    }
    for (auto& member : classInfo->members) member.binaryType = static_cast<NrbfBinaryType>(in.Byte());
    for (auto& member : classInfo->members) ReadAdditionalInfo(member);
    if (!systemClass) {
        classInfo->libraryId = in.Int32();
        if (!document.libraries.contains(classInfo->libraryId)) {
            throw NrbfFormatError("class " + classInfo->name + " names unknown library " +
                                  std::to_string(classInfo->libraryId));
        }
    }
    const NrbfClassInfo* info = classInfo.get();
    document.classes.push_back(std::move(classInfo));
    // Entered before the values are read, so that a nested object of the same class can already
    // refer to this record by id.
    document.classesByRecordId.emplace(id, info);
    return ReadObjectValues(id, info, depth);
}

// Reads an object that reuses an earlier description. Unlike a plain reference, the class record
// must come first in the stream, because its members decide how the following bytes are read.
NrbfValue NrbfReader::ReadClassWithId(int depth) {
    const std::int32_t id = ReadNewId(NrbfNodeKind::Object);
    const std::int32_t metadataId = in.Int32();
    const auto it = document.classesByRecordId.find(metadataId);
    if (it == document.classesByRecordId.end()) {
        throw NrbfFormatError("object " + std::to_string(id) + " refers to unknown class record " +
                              std::to_string(metadataId));
    }
    return ReadObjectValues(id, it->second, depth);
}

// Reads one value per member in class order. Nested objects are finished first and so stand before
// their owner in document.objects, which is why the index is taken only after the push.
NrbfValue NrbfReader::ReadObjectValues(std::int32_t id, const NrbfClassInfo* classInfo, int depth) {
    // Every member value takes at least one byte.
    in.Require(classInfo->members.size());
    NrbfObject object{.id = id, .classInfo = classInfo, .values = std::pmr::vector<NrbfValue>(document.Arena())};
    Charge(sizeof(NrbfObject) + classInfo->members.size() * sizeof(NrbfValue));
    object.values.reserve(classInfo->members.size());
    for (const auto& member : classInfo->members) object.values.push_back(ReadMemberValue(member, depth + 1));
    document.objects.push_back(std::move(object));
    return Register(id, NrbfNodeKind::Object, document.objects.size() - 1);
}

// Replaces the placeholder index set by ReadNewId and returns the reference that an enclosing
// record stores. The flat 64 is charged on top of the content.
NrbfValue NrbfReader::Register(std::int32_t id, NrbfNodeKind kind, std::size_t index) {
    *document.nodes.Find(id) = NrbfDocument::Node{kind, index};
    Charge(64);
    return NrbfValue::Reference(id);
}

NrbfValue NrbfReader::ReadMemberValue(const NrbfMemberInfo& member, int depth) {
    // The class description already gives a primitive member's type, so its bytes follow without a
    // record type; any other member is a full record.
    if (member.binaryType == NrbfBinaryType::Primitive) return ReadPrimitive(member.primitiveType);
    return ReadValueRecord(depth);
}

NrbfValue NrbfReader::ReadPrimitive(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean: return NrbfValue::Primitive(type, in.Bool() ? 1 : 0);
        case NrbfPrimitiveType::Byte: return NrbfValue::Primitive(type, in.Byte());
        case NrbfPrimitiveType::SByte:
            // Goes through int8_t so that the sign extends: byte 0xFF is kept as -1 in all 64
            // bits, not as 255.
            return NrbfValue::Primitive(type, static_cast<std::uint64_t>(static_cast<std::int8_t>(in.Byte())));
        case NrbfPrimitiveType::Char: {
            const std::uint8_t lead = in.Byte();
            std::uint32_t codePoint = lead;
            // The lead byte gives the number of continuation bytes, or -1 for a byte that cannot
            // start a character. For E2 82 AC extra is 2, the mask 0x0F leaves 2, and the two
            // rounds give 130 and then 8364, which is U+20AC.
            const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
            if (extra < 0 || lead > 0xF4) throw NrbfFormatError("bad UTF-8 character");
            if (extra > 0) codePoint = lead & (0x3F >> extra);
            for (int i = 0; i < extra; ++i) {
                const std::uint8_t next = in.Byte();
                if ((next & 0xC0) != 0x80) throw NrbfFormatError("bad UTF-8 character");
                codePoint = (codePoint << 6) | (next & 0x3F);
            }
            return NrbfValue::Primitive(type, codePoint);
        }
        case NrbfPrimitiveType::Int16:
            return NrbfValue::Primitive(type, static_cast<std::uint64_t>(static_cast<std::int64_t>(in.Int16())));
        case NrbfPrimitiveType::UInt16: return NrbfValue::Primitive(type, static_cast<std::uint16_t>(in.Int16()));
        case NrbfPrimitiveType::Int32:
            return NrbfValue::Primitive(type, static_cast<std::uint64_t>(static_cast<std::int64_t>(in.Int32())));
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single: return NrbfValue::Primitive(type, static_cast<std::uint32_t>(in.Int32()));
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime: return NrbfValue::Primitive(type, static_cast<std::uint64_t>(in.Int64()));
        default: throw NrbfFormatError("unsupported primitive type " + std::to_string(static_cast<int>(type)));
    }
}

NrbfValue NrbfReader::ReadObjectString() {
    const std::int32_t id = ReadNewId(NrbfNodeKind::String);
    NrbfString text{id, in.LengthPrefixedString()};
    Charge(sizeof(NrbfString) + text.text.size());
    document.strings.push_back(std::move(text));
    return Register(id, NrbfNodeKind::String, document.strings.size() - 1);
}

// An array whose entries the document keeps.
NrbfArray NrbfReader::NewArray() {
    // A pmr vector's allocator is fixed at construction, so the arena has to be passed here and
    // cannot be assigned later.
    return NrbfArray{.id = 0,
                     .length = 0,
                     .elementType = NrbfBinaryType::Object,
                     .elementPrimitive = NrbfPrimitiveType::Null,
                     .elementTypeName = {},
                     .elementLibraryId = 0,
                     .entries = std::pmr::vector<NrbfArrayEntry>(document.Arena())};
}

NrbfValue NrbfReader::ReadBinaryArray(int depth) {
    NrbfArray array = NewArray();
    array.id = ReadNewId(NrbfNodeKind::Array);
    const auto kind = static_cast<NrbfArrayKind>(in.Byte());
    const std::int32_t rank = in.Int32();
    if (kind != NrbfArrayKind::Single || rank != 1) throw NrbfFormatError("only single-dimension arrays are supported");
    // The length is not held against the bytes left, because one short record can stand for many
    // nulls; ReadArrayElements bounds primitive elements itself.
    array.length = ReadCount(0);
    NrbfMemberInfo elementInfo;
    elementInfo.binaryType = static_cast<NrbfBinaryType>(in.Byte());
    ReadAdditionalInfo(elementInfo);
    if (elementInfo.binaryType == NrbfBinaryType::PrimitiveArray) {
        throw NrbfFormatError("arrays of arrays are not supported");
    }
    array.elementType = elementInfo.binaryType;
    array.elementPrimitive = elementInfo.primitiveType;
    array.elementTypeName = std::move(elementInfo.typeName);
    array.elementLibraryId = elementInfo.libraryId;
    Charge(sizeof(NrbfArray) + array.elementTypeName.size());
    ReadArrayElements(array, depth);
    const std::int32_t id = array.id;
    document.arrays.push_back(std::move(array));
    return Register(id, NrbfNodeKind::Array, document.arrays.size() - 1);
}

NrbfValue NrbfReader::ReadArraySinglePrimitive() {
    NrbfArray array = NewArray();
    array.id = ReadNewId(NrbfNodeKind::Array);
    array.length = ReadCount(0);
    array.elementType = NrbfBinaryType::Primitive;
    array.elementPrimitive = ReadPrimitiveType();
    ReadArrayElements(array, 0);
    const std::int32_t id = array.id;
    document.arrays.push_back(std::move(array));
    return Register(id, NrbfNodeKind::Array, document.arrays.size() - 1);
}

NrbfValue NrbfReader::ReadArraySingle(NrbfBinaryType elementType, int depth) {
    NrbfArray array = NewArray();
    array.id = ReadNewId(NrbfNodeKind::Array);
    array.length = ReadCount(0);
    array.elementType = elementType;
    ReadArrayElements(array, depth);
    const std::int32_t id = array.id;
    document.arrays.push_back(std::move(array));
    return Register(id, NrbfNodeKind::Array, document.arrays.size() - 1);
}

// Fills the entries in one of two ways. Primitive elements are packed without record types and
// each gets an entry; other elements are records, where runs of nulls only advance the index.
void NrbfReader::ReadArrayElements(NrbfArray& array, int depth) {
    const auto length = static_cast<std::size_t>(array.length);
    if (array.elementType == NrbfBinaryType::Primitive) {
        const std::size_t size = PrimitiveSize(array.elementPrimitive);
        // Checked before the reserve, as the length is just a number from the stream. For Char
        // this is a lower bound, and each read still checks for the end.
        if (size == 0 || length > in.Remaining() / size) throw NrbfFormatError("array longer than the stream");
        Charge(length * sizeof(NrbfArrayEntry));
        array.entries.reserve(length);
        for (std::size_t i = 0; i < length; ++i) {
            array.entries.push_back({static_cast<std::int32_t>(i), ReadPrimitive(array.elementPrimitive)});
        }
        return;
    }
    // For length 5, an object, a null run of 3 and another object give entries at 0 and 4.
    std::size_t index = 0;
    while (index < length) {
        const auto type = static_cast<NrbfRecordType>(in.Byte());
        std::size_t nulls = 0;
        if (type == NrbfRecordType::ObjectNullMultiple256) {
            nulls = in.Byte();
        } else if (type == NrbfRecordType::ObjectNullMultiple) {
            const std::int32_t count = in.Int32();
            nulls = count < 0 ? 0 : static_cast<std::size_t>(count);
        } else if (type == NrbfRecordType::ObjectNull) {
            nulls = 1;
        } else {
            Charge(sizeof(NrbfArrayEntry));
            array.entries.push_back({static_cast<std::int32_t>(index), ReadRecord(type, depth + 1, false)});
            ++index;
            continue;
        }
        // An empty run, or a negative count turned into 0 above, is refused too, so each pass
        // either advances the index or throws. Subtracting cannot wrap, since index is below
        // length here.
        if (nulls == 0 || nulls > length - index) throw NrbfFormatError("null run outside the array");
        index += nulls;
    }
}

// A reference to a node of any kind passes, so whoever follows one still has to check for the kind
// it expects.
void NrbfReader::CheckReferences() const {
    auto check = [this](const NrbfValue& value) {
        if (value.kind == NrbfValueKind::Reference && !document.FindNode(value.ReferenceId())) {
            throw NrbfFormatError("reference to missing object " + std::to_string(value.ReferenceId()));
        }
    };
    for (const auto& object : document.objects) {
        for (const auto& value : object.values) check(value);
    }
    for (const auto& array : document.arrays) {
        for (const auto& entry : array.entries) check(entry.value);
    }
}
