#pragma once
// Reading side of the save file's typed values: looks up members by name in a
// read NrbfDocument and checks each value's kind before the game sees it.
// Game objects made from the document are kept by object, so an object
// met twice is made once. The memory it hands out is charged to a budget
// bound to the size of the file. Throws NrbfFormatError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/save/NrbfDocument.h"

class SaveGraphBinder {
public:
    SaveGraphBinder(const NrbfDocument& document, std::size_t fileSize);

    const NrbfDocument& Document() const { return document; }

    // The object a value refers to, which must be of the named class.
    const NrbfObject& ObjectOf(const NrbfValue& value, std::string_view className) const;
    const NrbfValue& Member(const NrbfObject& object, std::string_view memberName) const;
    // The member under its own name or, failing that, under a second name.
    const NrbfValue& MemberEither(const NrbfObject& object, std::string_view name, std::string_view other) const;

    std::int32_t Int(const NrbfObject& object, std::string_view memberName) const;
    float Float(const NrbfObject& object, std::string_view memberName) const;
    bool Bool(const NrbfObject& object, std::string_view memberName) const;
    std::int64_t TimeSpanTicks(const NrbfObject& object, std::string_view memberName) const;
    // The 64 bits of a date as saved (ticks and kind, every kind accepted);
    // the ticks are checked to lie within the calendar.
    std::uint64_t DateBits(const NrbfObject& object, std::string_view memberName) const;
    // A null text reads as empty.
    std::string Text(const NrbfObject& object, std::string_view memberName);
    std::optional<std::int32_t> OptionalInt(const NrbfObject& object, std::string_view memberName) const;
    // An enumeration value of the named type, in [0, count).
    std::int32_t Enum(const NrbfObject& object, std::string_view memberName, std::string_view enumName,
                      std::int32_t count) const;

    // A generic list member: its array, entry count and change counter.
    struct ListView {
        const NrbfArray* items = nullptr;
        std::int32_t size = 0;
        std::int32_t capacity = 0;
        std::int32_t version = 0;
    };
    ListView List(const NrbfValue& value, std::string_view elementTypeName) const;
    // The first `size` values of a list's array; null entries are refused.
    std::vector<const NrbfValue*> ObjectEntries(const ListView& list);
    std::vector<std::int32_t> Int32Entries(const ListView& list);
    std::vector<float> SingleEntries(const ListView& list);

    // The game object made for a value of the named class: null for a null
    // value, the one already made for that id, or a new one from `make`.
    template <class T, class Make>
    std::shared_ptr<T> Made(const NrbfValue& value, std::string_view className, Make&& make) {
        if (value.IsNull()) return nullptr;
        const NrbfObject& object = ObjectOf(value, className);
        std::shared_ptr<void>& slot = made[static_cast<std::size_t>(&object - document.objects.data())];
        if (slot) return std::static_pointer_cast<T>(slot);
        Charge(sizeof(T) + 64);
        auto result = make(object);
        slot = std::const_pointer_cast<std::remove_const_t<T>>(result);
        return result;
    }
    void Charge(std::size_t bytes);

private:
    const NrbfValue& Primitive(const NrbfObject& object, std::string_view memberName, NrbfPrimitiveType type) const;

    const NrbfDocument& document;
    std::vector<std::shared_ptr<void>> made;  // by the object's place in the document
    std::size_t budget;
    std::size_t used = 0;
};
