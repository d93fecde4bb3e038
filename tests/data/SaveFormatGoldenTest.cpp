/*
 * Pins the save format down to single bytes and ids. Small streams and records are spelled out
 * with Expect and compared with the writer's output, either whole or as a run found somewhere
 * inside it. Ids and references are easier to follow after reading, so other tests parse the bytes
 * with NrbfReader and inspect the document. Several tests need both, taking ids from the parsed
 * document to build the expected bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SaveSampleState.h"
#include "data/save/GameStateWriter.h"
#include "data/save/NrbfByteWriter.h"
#include "data/save/NrbfReader.h"
#include "data/save/NrbfWriter.h"
#include "data/save/SaveClassLayouts.h"
#include "data/save/SaveTypeNames.h"
#include "data/save/SavedListShapes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds expected byte sequences field by field.
class Expect {
public:
    Expect& B(std::uint8_t value) {
        return Do([&](NrbfByteWriter& w) { w.Byte(value); });
    }
    Expect& I(std::int32_t value) {
        return Do([&](NrbfByteWriter& w) { w.Int32(value); });
    }
    Expect& S(std::string_view text) {
        return Do([&](NrbfByteWriter& w) { w.LengthPrefixedString(text); });
    }
    // Takes the bytes out of the writer, so call it once, at the end of the chain.
    Bytes Done() { return w.TakeBytes(); }

private:
    // Returns the builder itself so that calls can be chained in the order of the bytes.
    template <class F> Expect& Do(F f) {
        f(w);
        return *this;
    }
    NrbfByteWriter w;
};

// The needle must occur as one unbroken run; its position does not matter.
bool Contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

class SaveFormat : public ::testing::Test {
protected:
    void TearDown() override { SavedListShapes::Clear(); }
};

// Compares a complete stream, so an extra or missing byte anywhere fails the test.
TEST_F(SaveFormat, OneObjectStreamHasHeaderLibraryClassNestedEnumAndEnd) {
    const CostPtr cost = MakeCost(250, CurrencyType::CarParts);
    NrbfWriter writer{std::string(SaveTypeNames::kGameLibrary)};
    const Bytes bytes =
        writer.Write({cost.get(), NrbfWriter::IdentityKind::Object}, [&](NrbfWriter& w, std::int32_t id) {
            w.ClassRecord(id, SaveClassLayouts::Cost());
            w.Int32(cost->Amount());
            w.Enum("CurrencyType", static_cast<std::int32_t>(cost->Currency()));
        });
    // After the member names, 0 and 4 say that amount is primitive and currency a class; 8 is
    // Int32, and the enum's name and library follow. Ids come from one count: root 1, library 2,
    // then the enum as -3, negative because it is nested.
    const Bytes expected = Expect()
                               .B(0)
                               .I(1)
                               .I(-1)
                               .I(1)
                               .I(0)  // header: root 1
                               .B(12)
                               .I(2)
                               .S(SaveTypeNames::kGameLibrary)  // library 2
                               .B(5)
                               .I(1)
                               .S("Cost")
                               .I(2)
                               .S("amount")
                               .S("currency")  // class record
                               .B(0)
                               .B(4)
                               .B(8)
                               .S("CurrencyType")
                               .I(2)
                               .I(2)    // types, library
                               .I(250)  // amount
                               .B(5)
                               .I(-3)
                               .S("CurrencyType")
                               .I(1)
                               .S("value__")
                               .B(0)
                               .B(8)
                               .I(2)  // nested enum
                               .I(6)  // CarParts
                               .B(11)
                               .Done();
    EXPECT_EQ(bytes, expected);
}

TEST_F(SaveFormat, RootIsOneLibraryTwoAndTheNineMembersThreeToEleven) {
    const NrbfDocument document = NrbfReader::Read(GameStateWriter::Write(save_sample::State()));
    EXPECT_EQ(document.rootId, 1);
    EXPECT_EQ(document.headerId, -1);
    ASSERT_EQ(document.libraries.count(2), 1u);
    EXPECT_EQ(document.libraries.at(2), SaveTypeNames::kGameLibrary);
    const NrbfObject* root = document.FindObject(1);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->classInfo->name, "GameState");
    // Nine members are references, numbered in member order from 3 for the first to 11 for the
    // ninth. The tenth, the remaining distance, is a plain number and has no id.
    for (std::int32_t i = 0; i < 9; ++i) EXPECT_EQ(root->values[static_cast<std::size_t>(i)].ReferenceId(), 3 + i);
}

TEST_F(SaveFormat, ClothingMembersReferToOneListAndUseOneNumber) {
    const NrbfDocument document = NrbfReader::Read(GameStateWriter::Write(save_sample::State()));
    // Tops are the third member of the root, hence id 5, and bottoms follow with 6.
    const NrbfObject* tops = document.FindObject(5);
    ASSERT_TRUE(tops);
    EXPECT_EQ(tops->classInfo->name, "ClothingTopInventory");
    ASSERT_EQ(tops->classInfo->members.size(), 2u);
    // A field held by a base class is stored under the base class name, a plus sign and the field
    // name, so the same list appears under two members.
    EXPECT_EQ(tops->classInfo->members[1].name, "ClothingItemBaseInventory+listOfItems");
    EXPECT_EQ(tops->values[0].ReferenceId(), tops->values[1].ReferenceId());
    // If the second mention of the tops list had used up a number, the bottoms list would be two
    // ids further on, not one.
    const NrbfObject* bottoms = document.FindObject(6);
    ASSERT_TRUE(bottoms);
    EXPECT_EQ(bottoms->values[0].ReferenceId(), tops->values[0].ReferenceId() + 1)
        << "the repeated member takes no number";
}

// One list size and the bytes expected after its last reference.
struct ListCase {
    int entries;
    Bytes tail;  // the records after the entries' references
};

class SaveListArrays : public SaveFormat, public ::testing::WithParamInterface<ListCase> {};

// The array is written at the list's capacity, not its entry count, and the unused slots become
// null records. Ten entries at capacity 16 leave 16 - 10 = 6 slots, written as byte 13 and a count
// of 6.
TEST_P(SaveListArrays, StorageArrayHasCapacityLengthWithNullRun) {
    const ListCase& c = GetParam();
    auto state = save_sample::State(c.entries, 3);
    const Bytes bytes = GameStateWriter::Write(state);
    const NrbfDocument document = NrbfReader::Read(bytes);
    // The array's id depends on everything numbered before it, so it is looked up by element type
    // rather than fixed here.
    const NrbfArray* cars = nullptr;
    for (const auto& array : document.arrays) {
        if (array.elementTypeName == "SportsCarData") cars = &array;
    }
    ASSERT_TRUE(cars);
    Expect head;
    // In order: array record, id, single-dimensional, rank 1, length, element type class, class
    // name, library 2. The length is 8 for the cases of 7 and 8 entries and 16 for 10.
    head.B(7).I(cars->id).B(0).I(1).I(c.entries <= 8 ? 8 : 16).B(4).S("SportsCarData").I(2);
    Bytes expected = head.Done();
    for (const auto& entry : cars->entries) {
        // Byte 9 marks a reference; the cars themselves are written elsewhere in the stream.
        const Bytes reference = Expect().B(9).I(entry.value.ReferenceId()).Done();
        expected.insert(expected.end(), reference.begin(), reference.end());
    }
    EXPECT_EQ(static_cast<int>(cars->entries.size()), c.entries);
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_TRUE(Contains(bytes, expected));
}

INSTANTIATE_TEST_SUITE_P(Capacities, SaveListArrays,
                         ::testing::Values(ListCase{7, {10}},      // capacity 8: one null record
                                           ListCase{10, {13, 6}},  // capacity 16: a run of 6
                                           ListCase{8, {}}));      // full: no null record

TEST_F(SaveFormat, OptionalIntsAreNullOrPrimitiveTypedAndTheFirstObjectNamesTheirType) {
    const Bytes bytes = GameStateWriter::Write(save_sample::State());
    // The first mission's event has no data id: its class record names the optional type.
    const Bytes record = Expect()
                             .S("MissionEventData")
                             .I(3)
                             .S("dataType")
                             .S("id")
                             .S("value")
                             .B(4)
                             .B(3)
                             .B(3)
                             .S("MissionEventDataType")
                             .I(2)
                             .S(SaveTypeNames::NullableInt32())
                             .S(SaveTypeNames::NullableInt32())
                             .I(2)
                             .Done();
    EXPECT_TRUE(Contains(bytes, record));
    const NrbfDocument document = NrbfReader::Read(bytes);
    std::vector<const NrbfObject*> data;
    for (const auto& object : document.objects) {
        if (object.classInfo->name == "MissionEventData") data.push_back(&object);
    }
    // Guards the two index accesses below.
    ASSERT_GE(data.size(), 2u);
    EXPECT_TRUE(data[0]->Member("id")->IsNull());
    EXPECT_EQ(data[1]->Member("id")->kind, NrbfValueKind::Primitive);
    EXPECT_EQ(data[1]->Member("id")->primitiveType, NrbfPrimitiveType::Int32);
    EXPECT_EQ(data[1]->Member("id")->bits, 3u);
    // The first 8 is the record for a typed primitive, the second the type Int32, followed by the
    // value 3.
    EXPECT_TRUE(Contains(bytes, Expect().B(8).B(8).I(3).Done())) << "member primitive typed Int32 3";
}

// The class description is written once, with the first object, so that object's values decide the
// type names. With id set to 7 and value still empty, id is named as a plain integer and value as
// an optional one. The final 2 is the library id that closes the class record.
TEST_F(SaveFormat, AFirstOptionalIntWithAValueNamesThePlainIntegerType) {
    auto state = save_sample::State();
    state->missionsManager->allMissions[0]->trackedEvent->data->id = 7;
    const Bytes bytes = GameStateWriter::Write(state);
    const Bytes members = Expect().S(SaveTypeNames::kInt32).S(SaveTypeNames::NullableInt32()).I(2).Done();
    EXPECT_TRUE(Contains(bytes, members));
}

// A list class described a second time would add its name to the collected names twice.
TEST_F(SaveFormat, ListsOfOneElementTypeShareOneClassRecord) {
    const NrbfDocument document = NrbfReader::Read(GameStateWriter::Write(save_sample::State()));
    std::vector<std::string> listClasses;
    for (const auto& info : document.classes) {
        if (info->isSystemClass) listClasses.push_back(info->name);
    }
    // Duplicates are removed from a sorted copy, since unique only drops neighbours; equal sizes
    // then mean that no name was repeated.
    std::vector<std::string> unique = listClasses;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(listClasses.size(), unique.size());
    EXPECT_EQ(listClasses.size(), 7u);
    EXPECT_TRUE(std::count(listClasses.begin(), listClasses.end(),
                           "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
                           "Culture=neutral, PublicKeyToken=b77a5c561934e089]]"));
}

}  // namespace
