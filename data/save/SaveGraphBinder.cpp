/*
 * Takes typed values out of a parsed document and throws NrbfFormatError as soon as one does not
 * fit. Lookups build on each other: ObjectOf checks the class, Member finds the value, Primitive
 * checks its type, and the typed getters only convert the bits. Lists go through List first, which
 * checks their size, and then through the entry method for their element type. Methods that copy
 * texts or entries charge one shared budget, so what a small file can make this code allocate
 * stays bounded.
 */
#include "data/save/SaveGraphBinder.h"

#include <bit>

#include "data/save/NrbfFormatError.h"
#include "data/save/SaveTypeNames.h"

namespace {

constexpr std::size_t kMemoryFactor = 64;
constexpr std::size_t kMemoryAllowance = 64 * 1024;
// The low 62 bits of a .NET date are its ticks; the top two say which kind of time it is.
constexpr std::uint64_t kTicksMask = (1ULL << 62) - 1;
constexpr std::int64_t kMaxDateTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

std::string Where(const NrbfObject& object, std::string_view memberName) {
    return object.classInfo->name + "." + std::string(memberName);
}

}  // namespace

// The budget grows with the file: 1000 bytes allow 64 * 1000 + 65536 = 129536 bytes. The fixed
// part leaves room for tiny files.
SaveGraphBinder::SaveGraphBinder(const NrbfDocument& doc, std::size_t fileSize)
    : document(doc), budget(kMemoryFactor * fileSize + kMemoryAllowance) {
    made.resize(doc.objects.size());
}

// Call this before allocating, so that an oversized request fails first. The sum never goes down:
// it counts all that was handed out, not what is still held.
void SaveGraphBinder::Charge(std::size_t bytes) {
    used += bytes;
    if (used > budget) throw NrbfFormatError("game state too large for the file's size");
}

const NrbfObject& SaveGraphBinder::ObjectOf(const NrbfValue& value, std::string_view className) const {
    if (value.kind != NrbfValueKind::Reference)
        throw NrbfFormatError("expected a " + std::string(className) + " object");
    // Ids are shared by several kinds of record, so an id that exists may still name a text or an
    // array, and the lookup then gives no object.
    const NrbfObject* object = document.FindObject(value.ReferenceId());
    if (!object)
        throw NrbfFormatError("expected a " + std::string(className) + " object, found another kind of record");
    if (object->classInfo->name != className) {
        throw NrbfFormatError("expected a " + std::string(className) + " object, found " + object->classInfo->name);
    }
    return *object;
}

// Never returns a missing value, so callers can use the result without a check of their own.
const NrbfValue& SaveGraphBinder::Member(const NrbfObject& object, std::string_view memberName) const {
    const NrbfValue* value = object.Member(memberName);
    if (!value) throw NrbfFormatError("member " + Where(object, memberName) + " missing");
    return *value;
}

// `name` wins when both are present. When neither is, the error speaks of `other`, since the
// fallback goes through Member.
const NrbfValue& SaveGraphBinder::MemberEither(const NrbfObject& object, std::string_view name,
                                               std::string_view other) const {
    const NrbfValue* value = object.Member(name);
    return value ? *value : Member(object, other);
}

const NrbfValue& SaveGraphBinder::Primitive(const NrbfObject& object, std::string_view memberName,
                                            NrbfPrimitiveType type) const {
    const NrbfValue& value = Member(object, memberName);
    // The type must match exactly and nothing is converted: an Int64 is refused where an Int32 is
    // expected, even if its value would fit. The getters below rely on this when they cast the
    // bits.
    if (value.kind != NrbfValueKind::Primitive || value.primitiveType != type) {
        throw NrbfFormatError("member " + Where(object, memberName) + " has the wrong type");
    }
    return value;
}

std::int32_t SaveGraphBinder::Int(const NrbfObject& object, std::string_view memberName) const {
    // Only the low 32 bits count, so 0xFFFFFFFF comes out as -1.
    return static_cast<std::int32_t>(Primitive(object, memberName, NrbfPrimitiveType::Int32).bits);
}

float SaveGraphBinder::Float(const NrbfObject& object, std::string_view memberName) const {
    // The bits are the float's pattern, not a number to convert: 0x3F800000 becomes 1.0f, where a
    // plain cast would give 1065353216.
    return std::bit_cast<float>(
        static_cast<std::uint32_t>(Primitive(object, memberName, NrbfPrimitiveType::Single).bits));
}

bool SaveGraphBinder::Bool(const NrbfObject& object, std::string_view memberName) const {
    return Primitive(object, memberName, NrbfPrimitiveType::Boolean).bits != 0;
}

// Ticks are 100 nanoseconds, so one second is 10000000. The value is signed and negative spans
// pass.
std::int64_t SaveGraphBinder::TimeSpanTicks(const NrbfObject& object, std::string_view memberName) const {
    return static_cast<std::int64_t>(Primitive(object, memberName, NrbfPrimitiveType::TimeSpan).bits);
}

std::uint64_t SaveGraphBinder::DateBits(const NrbfObject& object, std::string_view memberName) const {
    const std::uint64_t raw = Primitive(object, memberName, NrbfPrimitiveType::DateTime).bits;
    // The mask is for the check alone: with the kind bits left in, a valid date could look too
    // large or negative. The raw value is returned with those bits intact.
    if (static_cast<std::int64_t>(raw & kTicksMask) > kMaxDateTicks) {
        throw NrbfFormatError("member " + Where(object, memberName) + " is not a valid date");
    }
    return raw;
}

std::string SaveGraphBinder::Text(const NrbfObject& object, std::string_view memberName) {
    const NrbfValue& value = Member(object, memberName);
    // A null text becomes an empty one, so callers cannot tell the two apart.
    if (value.IsNull()) return {};
    const NrbfString* text =
        value.kind == NrbfValueKind::Reference ? document.FindString(value.ReferenceId()) : nullptr;
    if (!text) throw NrbfFormatError("member " + Where(object, memberName) + " is not a text");
    // Charged per copy, not per stored string: two members that share one 100-byte text cost 200.
    Charge(text->text.size());
    return text->text;
}

// Accepts a null, an Int32 in place, or a boxed object. Anything else is an error, not an empty
// result.
std::optional<std::int32_t> SaveGraphBinder::OptionalInt(const NrbfObject& object, std::string_view memberName) const {
    const NrbfValue& value = Member(object, memberName);
    if (value.IsNull()) return std::nullopt;
    if (value.kind == NrbfValueKind::Primitive && value.primitiveType == NrbfPrimitiveType::Int32) {
        return static_cast<std::int32_t>(value.bits);
    }
    // A boxed integer written as an object of the platform's integer type.
    if (value.kind == NrbfValueKind::Reference) {
        const NrbfObject* boxed = document.FindObject(value.ReferenceId());
        // The class name is checked before `m_value` is read, so an object of another class ends
        // in the error below instead of one about a missing member.
        if (boxed && boxed->classInfo->name == SaveTypeNames::kInt32) return Int(*boxed, "m_value");
    }
    throw NrbfFormatError("member " + Where(object, memberName) + " is not an optional integer");
}

std::int32_t SaveGraphBinder::Enum(const NrbfObject& object, std::string_view memberName, std::string_view enumName,
                                   std::int32_t count) const {
    const NrbfObject& value = ObjectOf(Member(object, memberName), enumName);
    const std::int32_t number = Int(value, "value__");
    // Valid numbers run from 0 to `count` - 1: with a count of 3, both 3 and -1 are refused.
    // Callers can thus cast the result to an enumeration numbered without gaps from 0.
    if (number < 0 || number >= count) {
        throw NrbfFormatError("member " + Where(object, memberName) + " holds " + std::to_string(number) +
                              ", not a value of " + std::string(enumName));
    }
    return number;
}

SaveGraphBinder::ListView SaveGraphBinder::List(const NrbfValue& value, std::string_view elementTypeName) const {
    if (value.kind != NrbfValueKind::Reference)
        throw NrbfFormatError("expected a list of " + std::string(elementTypeName));
    const NrbfObject* list = document.FindObject(value.ReferenceId());
    // The element type is worked out from the list's own class name and must match exactly, so a
    // list of ints is not taken for a list of floats.
    if (!list || SaveTypeNames::ListElementType(list->classInfo->name) != elementTypeName) {
        throw NrbfFormatError("expected a list of " + std::string(elementTypeName));
    }
    ListView view;
    const NrbfValue& items = Member(*list, "_items");
    view.size = Int(*list, "_size");
    view.version = Int(*list, "_version");
    // The array is stored in the view within the condition; the kind is tested first, so the id is
    // only asked of a reference.
    if (items.kind != NrbfValueKind::Reference || !(view.items = document.FindArray(items.ReferenceId()))) {
        throw NrbfFormatError("list of " + std::string(elementTypeName) + " without its array");
    }
    view.capacity = view.items->length;
    // The array may be longer than the list, such as 3 entries in use out of 4. Refusing negative
    // sizes here is what lets the entry methods cast `size` to an unsigned type.
    if (view.size < 0 || view.size > view.capacity) {
        throw NrbfFormatError("list of " + std::string(elementTypeName) + " holds more entries than its array");
    }
    return view;
}

// The pointers lead into the list's own array and are valid only as long as it is. Slots beyond
// `size` are not looked at, so unused capacity may be null.
std::vector<const NrbfValue*> SaveGraphBinder::ObjectEntries(const ListView& list) {
    const NrbfArray& array = *list.items;
    if (array.elementType == NrbfBinaryType::Primitive) throw NrbfFormatError("list of objects holds primitives");
    const auto size = static_cast<std::size_t>(list.size);
    if (array.entries.size() < size) throw NrbfFormatError("list holds null entries");
    // Covers the pointer stored here plus one shared pointer for each entry.
    Charge(size * (sizeof(void*) + sizeof(std::shared_ptr<void>)));
    std::vector<const NrbfValue*> values;
    values.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        const NrbfArrayEntry& entry = array.entries[i];
        // Entries carry their array position, so a gap shows as a mismatch: positions 0 and 2 with
        // a size of 2 fail at i = 1, where position 1 is absent.
        if (entry.index != static_cast<std::int32_t>(i)) throw NrbfFormatError("list holds null entries");
        values.push_back(&entry.value);
    }
    return values;
}

std::vector<std::int32_t> SaveGraphBinder::Int32Entries(const ListView& list) {
    const NrbfArray& array = *list.items;
    // One check of the array's type covers the whole list, so the loop can cast each value's bits
    // without testing them again.
    if (array.elementType != NrbfBinaryType::Primitive || array.elementPrimitive != NrbfPrimitiveType::Int32) {
        throw NrbfFormatError("list of integers without an integer array");
    }
    const auto size = static_cast<std::size_t>(list.size);
    Charge(size * sizeof(std::int32_t));
    std::vector<std::int32_t> values;
    values.reserve(size);
    for (std::size_t i = 0; i < size; ++i) values.push_back(static_cast<std::int32_t>(array.entries[i].value.bits));
    return values;
}

std::vector<float> SaveGraphBinder::SingleEntries(const ListView& list) {
    const NrbfArray& array = *list.items;
    if (array.elementType != NrbfBinaryType::Primitive || array.elementPrimitive != NrbfPrimitiveType::Single) {
        throw NrbfFormatError("list of floats without a float array");
    }
    const auto size = static_cast<std::size_t>(list.size);
    Charge(size * sizeof(float));
    std::vector<float> values;
    values.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        // As in Float, the low 32 bits are reinterpreted, not converted.
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(array.entries[i].value.bits)));
    }
    return values;
}
