/*
 * Turns an NrbfDocument into bytes in one pass. The constructor scans the document for the highest
 * id and for the arrays that back lists, then Encode writes the records in order, with WriteObject
 * and WriteArray passing their contents to Value and Raw. The output buffer, the table of classes
 * already written and the next free id are shared by all of them. They belong to a single stream,
 * so an Encoder serves one Encode call.
 */
#pragma once
// Test helper: writes a read (and possibly altered) NrbfDocument back as a
// stream, the way another writer might: every object, then every array, then
// every text as top-level records (forward references included), nested
// negative-id objects inline. Options write each text anew at every use and
// give list arrays extra capacity.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/save/NrbfByteWriter.h"
#include "data/save/NrbfDocument.h"
#include "data/save/SaveTypeNames.h"

namespace save_encode {

// With textsAnew the top-level text records are left out, since each use carries its own copy. The
// extraCapacity slots are added only to arrays behind lists and hold nulls or zeros; the list
// objects themselves are written unchanged.
struct Options {
    bool textsAnew = false;
    std::int32_t extraCapacity = 0;
};

class Encoder {
public:
    Encoder(const NrbfDocument& document, Options options) : doc(document), opts(options) {
        // Starts new ids above every id in use: with ids 1 to 40 and some negative ones, the first
        // fresh id is 41.
        for (const auto& [id, node] : doc.nodes) freshId = std::max(freshId, id + 1);
        // An array is known to back a list only through the list object's _items reference, so
        // those ids are collected before any array is written.
        for (const auto& object : doc.objects) {
            if (!SaveTypeNames::ListElementType(object.classInfo->name).empty()) {
                const NrbfValue* items = object.Member("_items");
                if (items && items->kind == NrbfValueKind::Reference) listArrays.insert(items->ReferenceId());
            }
        }
    }

    std::vector<std::uint8_t> Encode() {
        Record(NrbfRecordType::SerializedStreamHeader);
        out.Int32(doc.rootId);
        out.Int32(doc.headerId);
        // The 1 and 0 are the major and minor version of the format.
        out.Int32(1);
        out.Int32(0);
        // Libraries come first because class records name them by id.
        for (const auto& [id, name] : doc.libraries) {
            Record(NrbfRecordType::BinaryLibrary);
            out.Int32(id);
            out.LengthPrefixedString(name);
        }
        for (const auto& object : doc.objects) {
            // Objects with negative ids are skipped here; Value writes them inside the object or
            // array that holds them.
            if (object.id > 0) WriteObject(object);
        }
        for (const auto& array : doc.arrays) WriteArray(array);
        if (!opts.textsAnew) {
            for (const auto& text : doc.strings) {
                Record(NrbfRecordType::BinaryObjectString);
                out.Int32(text.id);
                out.LengthPrefixedString(text.text);
            }
        }
        Record(NrbfRecordType::MessageEnd);
        return out.TakeBytes();
    }

private:
    void Record(NrbfRecordType type) { out.Byte(static_cast<std::uint8_t>(type)); }

    // Writes the extra description that some member types need. Types such as String and Object
    // need none, so nothing is written for them; a reader would take any extra byte as the start
    // of the next field.
    void TypeInfo(NrbfBinaryType type, NrbfPrimitiveType primitive, const std::string& name, std::int32_t library) {
        if (type == NrbfBinaryType::Primitive || type == NrbfBinaryType::PrimitiveArray) {
            out.Byte(static_cast<std::uint8_t>(primitive));
        } else if (type == NrbfBinaryType::SystemClass) {
            out.LengthPrefixedString(name);
        } else if (type == NrbfBinaryType::Class) {
            out.LengthPrefixedString(name);
            out.Int32(library);
        }
    }

    // The first object of a class carries the full class description, and later ones point to that
    // object's id. If objects 3 and 8 share a class, 3 writes the member list and 8 writes only
    // its own id followed by 3. Sharing is decided by the address of the class info, not by the
    // class name.
    void WriteObject(const NrbfObject& object) {
        const auto known = classIds.find(object.classInfo);
        if (known != classIds.end()) {
            Record(NrbfRecordType::ClassWithId);
            out.Int32(object.id);
            out.Int32(known->second);
        } else {
            const NrbfClassInfo& info = *object.classInfo;
            // Registered before the values are written, so a nested object of the same class can
            // already refer back to this one.
            classIds.emplace(object.classInfo, object.id);
            Record(info.isSystemClass ? NrbfRecordType::SystemClassWithMembersAndTypes
                                      : NrbfRecordType::ClassWithMembersAndTypes);
            out.Int32(object.id);
            out.LengthPrefixedString(info.name);
            out.Int32(static_cast<std::int32_t>(info.members.size()));
            // The format wants all names, then all type bytes, then all extra type details, hence
            // three loops over the same members.
            for (const auto& member : info.members) out.LengthPrefixedString(member.name);
            for (const auto& member : info.members) out.Byte(static_cast<std::uint8_t>(member.binaryType));
            for (const auto& member : info.members) {
                TypeInfo(member.binaryType, member.primitiveType, member.typeName, member.libraryId);
            }
            if (!info.isSystemClass) out.Int32(info.libraryId);
        }
        // Values run parallel to the class members. A primitive member is written bare, since its
        // type is already in the class description; anything else becomes a record of its own.
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            const NrbfMemberInfo& member = object.classInfo->members[i];
            if (member.binaryType == NrbfBinaryType::Primitive) {
                Raw(member.primitiveType, object.values[i].bits);
            } else {
                Value(object.values[i]);
            }
        }
    }

    // Writes just as many bytes as the type takes, lowest byte first: a 16-bit 0x0102 becomes 02
    // 01.
    void Raw(NrbfPrimitiveType type, std::uint64_t bits) {
        switch (type) {
            case NrbfPrimitiveType::Boolean:
            case NrbfPrimitiveType::Byte:
            case NrbfPrimitiveType::SByte:
            case NrbfPrimitiveType::Char:  // ASCII only in these tests
                out.Byte(static_cast<std::uint8_t>(bits));
                break;
            case NrbfPrimitiveType::Int16:
            case NrbfPrimitiveType::UInt16:
                out.Byte(static_cast<std::uint8_t>(bits));
                out.Byte(static_cast<std::uint8_t>(bits >> 8));
                break;
            case NrbfPrimitiveType::Int32:
            case NrbfPrimitiveType::UInt32:
            case NrbfPrimitiveType::Single:
                // Keeps the low 32 bits as they are, so a Single is written as its bit pattern
                // without numeric conversion.
                out.Int32(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
                break;
            default: out.Int64(static_cast<std::int64_t>(bits)); break;
        }
    }

    void Value(const NrbfValue& value) {
        if (value.kind == NrbfValueKind::Null) {
            Record(NrbfRecordType::ObjectNull);
        } else if (value.kind == NrbfValueKind::Primitive) {
            // Here the member's declared type is not primitive, so the value must bring its own
            // type byte.
            Record(NrbfRecordType::MemberPrimitiveTyped);
            out.Byte(static_cast<std::uint8_t>(value.primitiveType));
            Raw(value.primitiveType, value.bits);
        } else if (const NrbfObject* nested = doc.FindObject(value.ReferenceId()); nested && nested->id < 0) {
            WriteObject(*nested);
        } else if (const NrbfString* text = doc.FindString(value.ReferenceId()); text && opts.textsAnew) {
            Record(NrbfRecordType::BinaryObjectString);
            // Each use takes a new id, so one text used twice might appear as 41 and 42; ids may
            // not repeat within a stream.
            out.Int32(freshId++);
            out.LengthPrefixedString(text->text);
        } else {
            Record(NrbfRecordType::MemberReference);
            out.Int32(value.ReferenceId());
        }
    }

    // Picks one of three record forms by element type. Primitive elements are bare values and have
    // no null records, so their spare slots are filled with zeros.
    void WriteArray(const NrbfArray& array) {
        // Spare slots are added to the declared length only: a list array of 8 with 5 extra is
        // written as 13.
        const std::int32_t length = array.length + (listArrays.contains(array.id) ? opts.extraCapacity : 0);
        if (array.elementType == NrbfBinaryType::Primitive) {
            Record(NrbfRecordType::ArraySinglePrimitive);
            out.Int32(array.id);
            out.Int32(length);
            out.Byte(static_cast<std::uint8_t>(array.elementPrimitive));
            for (const auto& entry : array.entries) Raw(array.elementPrimitive, entry.value.bits);
            for (std::int32_t i = array.length; i < length; ++i) Raw(array.elementPrimitive, 0);
            return;
        }
        if (array.elementType == NrbfBinaryType::Object || array.elementType == NrbfBinaryType::String) {
            Record(array.elementType == NrbfBinaryType::Object ? NrbfRecordType::ArraySingleObject
                                                               : NrbfRecordType::ArraySingleString);
            out.Int32(array.id);
            out.Int32(length);
        } else {
            Record(NrbfRecordType::BinaryArray);
            out.Int32(array.id);
            // Marks a single-dimensional array without lower bounds; the rank of 1 and the length
            // follow.
            out.Byte(0);
            out.Int32(1);
            out.Int32(length);
            out.Byte(static_cast<std::uint8_t>(array.elementType));
            TypeInfo(array.elementType, array.elementPrimitive, array.elementTypeName, array.elementLibraryId);
        }
        // Holds the first slot not yet written, which relies on entries being in ascending index
        // order. With entries at 0, 1 and 4 and length 8, slots 2 and 3 become a run of two nulls
        // and the closing call writes three more.
        std::int32_t next = 0;
        for (const auto& entry : array.entries) {
            Nulls(entry.index - next);
            Value(entry.value);
            next = entry.index + 1;
        }
        Nulls(length - next);
    }

    // Uses the shortest record for a run: none for 0, a plain null for 1, a one-byte count up to
    // 255 and a four-byte count from 256.
    void Nulls(std::int32_t count) {
        if (count == 1) {
            Record(NrbfRecordType::ObjectNull);
        } else if (count > 1 && count < 256) {
            Record(NrbfRecordType::ObjectNullMultiple256);
            out.Byte(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            Record(NrbfRecordType::ObjectNullMultiple);
            out.Int32(count);
        }
    }

    // Held by reference, as are the class infos used as keys below, so the document must outlive
    // the encoder.
    const NrbfDocument& doc;
    Options opts;
    NrbfByteWriter out;
    std::int32_t freshId = 1;
    std::set<std::int32_t> listArrays;
    std::unordered_map<const NrbfClassInfo*, std::int32_t> classIds;
};

inline std::vector<std::uint8_t> Encode(const NrbfDocument& document, Options options = {}) {
    return Encoder(document, options).Encode();
}

}  // namespace save_encode
