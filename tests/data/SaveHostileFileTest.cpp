/*
 * Feeds damaged, malformed and contradictory save data to GameStateReader::Read and expects an
 * NrbfFormatError, or in a few tests a state that loads within bounds. The bytes come about in
 * three ways: a small valid save is cut or altered, records are spelled one by one through Stream,
 * or the valid save is parsed to an NrbfDocument, changed and encoded again by
 * save_encode::Encode. Parameterised cases hold functions instead of finished data, so an input is
 * built when its test runs. SavedListShapes is shared by all of them, so the fixture clears it
 * after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SaveDocumentEncoder.h"
#include "SaveSampleState.h"
#include "data/save/GameStateReader.h"
#include "data/save/GameStateWriter.h"
#include "data/save/NrbfByteWriter.h"
#include "data/save/NrbfFormatError.h"
#include "data/save/NrbfReader.h"
#include "data/save/SaveTypeNames.h"
#include "data/save/SavedListShapes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class SaveHostile : public ::testing::Test {
protected:
    // The two parameterised fixtures below inherit this, so list shapes left by a load in one test
    // cannot affect what the next test writes.
    void TearDown() override { SavedListShapes::Clear(); }

    // The second argument is the number of missions; the null-run test at the end counts on the 3.
    // The state is small because the cut test parses one prefix for each byte, so its work grows
    // with the square of the file's size.
    static Bytes Small() { return GameStateWriter::Write(save_sample::State(2, 3)); }

    // Reading either gives a state or refuses with a format error; nothing else.
    static bool LoadsOrRefuses(const Bytes& bytes) {
        // Catches the one expected type. Another exception, such as std::bad_alloc or
        // std::out_of_range, escapes and fails the calling test, and a null state returned without
        // an exception gives false.
        try {
            return GameStateReader::Read(bytes) != nullptr;
        } catch (const NrbfFormatError&) {
            return true;
        }
    }
};

TEST_F(SaveHostile, EveryCutShortFileIsRefused) {
    const Bytes bytes = Small();
    // Runs from the empty file up to one byte short of the whole, so a save that lacks just its
    // last byte has to be refused too.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(GameStateReader::Read(cut), NrbfFormatError) << "cut at " << length;
    }
}

TEST_F(SaveHostile, EveryDamagedByteLoadsOrIsRefused) {
    // Every byte of the class records at the front, then a sample of the rest
    // (the fuzz target goes further).
    const Bytes bytes = Small();
    // Applied by XOR, so the byte is sure to change: 0x01 flips the lowest bit, 0x80 the highest
    // and 0xFF all eight.
    const std::uint8_t changes[] = {0x01, 0x80, 0xFF};
    // i % 3 picks the mask. As 7 % 3 is 1, the masks keep taking turns in the sampled part too:
    // 2048, 2055 and 2062 get masks 2, 0 and 1.
    for (std::size_t i = 0; i < bytes.size(); i += i < 2048 ? 1 : 7) {
        Bytes damaged = bytes;
        damaged[i] ^= changes[i % 3];
        // Loading is a valid outcome here, because a changed letter or number can still be a legal
        // value.
        EXPECT_TRUE(LoadsOrRefuses(damaged)) << "byte " << i;
    }
}

// Hand-made streams around the generic records.
class Stream {
public:
    // Makes object 1 the root, which is why the cases below give their first object the id 1.
    Stream() { Header(1); }
    // Seventeen bytes: record code 0, then the root id, the header id, major version 1 and minor
    // version 0.
    Stream& Header(std::int32_t root) {
        w.Byte(0);
        w.Int32(root);
        w.Int32(-1);
        w.Int32(1);
        w.Int32(0);
        return *this;
    }
    // Like the other writing methods, returns the stream so that a record reads as one chain.
    // Nothing checks the order or the values, which is what lets a case spell an illegal stream.
    Stream& B(std::uint8_t value) {
        w.Byte(value);
        return *this;
    }
    Stream& I(std::int32_t value) {
        w.Int32(value);
        return *this;
    }
    // The length prefix is worked out from the text, so a case that needs a false length, such as
    // HugeTextLength, writes the prefix with B() instead.
    Stream& S(std::string_view text) {
        w.LengthPrefixedString(text);
        return *this;
    }
    // Declares library id 2, the number that class records give after their member types.
    // UnknownLibrary names 9 there, which no record declares.
    Stream& Library() { return B(12).I(2).S("L"); }
    // A class record "C" with one int member.
    Stream& IntObject(std::int32_t id) { return B(5).I(id).S("C").I(1).S("a").B(0).B(8).I(2).I(7); }
    Stream& End() { return B(11); }
    // Adds no end record: a case that wants one calls End() first, and HeaderOnly stops without
    // it.
    Bytes Done() { return w.TakeBytes(); }

private:
    NrbfByteWriter w;
};

struct StreamCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // ::testing::Values is evaluated when the tests are registered; a function keeps the large
    // streams from being built until their own test runs.
    std::function<Bytes()> bytes;
};

class SaveHostileStream : public SaveHostile, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(SaveHostileStream, IsRefusedWithoutCrashOrLargeAllocation) {
    // The exact type matters: std::bad_alloc or std::length_error, raised by taking a huge
    // declared count at its word, would fail the test.
    EXPECT_THROW(GameStateReader::Read(GetParam().bytes()), NrbfFormatError);
}

// Puts 299,997 library records between a class record and the value of its one member. A reader
// that called itself once for each of them would use up the stack.
Bytes ManyLibrariesBeforeAMember() {
    Stream s;
    s.Library();
    // Leaves the member's value open: the last number is the class's library id, and the value
    // follows only after the loop.
    s.B(5).I(1).S("C").I(1).S("a").B(1).I(2);
    for (int id = 3; id < 300000; ++id) s.B(12).I(id).S("");
    // 10 is the null record, which at last fills the open member.
    return s.B(10).End().Done();
}

Bytes DeepNesting() {
    // Objects whose one member holds the next object inline, ten thousand deep.
    Stream s;
    s.Library();
    // Member type 4 carries a class name and a library id of its own, so the second "C" and the
    // first 2 describe the member, while the last 2 is the library of the outer class.
    s.B(5).I(1).S("C").I(1).S("a").B(4).S("C").I(2).I(2);
    // Record 1 takes its layout from an earlier object, here object 1, so a level costs nine
    // bytes: the code, its own id and that object's id.
    for (int i = 2; i < 10000; ++i) s.B(1).I(i).I(1);
    // No value closes the innermost object, so the data ends with 9,999 objects open. A stack
    // overflow could not be caught as an exception, so the reader has to limit the depth itself.
    return s.Done();
}

// HugeTextLength spells its length in groups of seven bits, lowest first: four times 0x7F and then
// 7 << 28 make 0x7FFFFFFF. OverlongLengthPrefix uses six bytes where a 32-bit length takes at most
// five. NullRunPastArrayEnd puts 4 nulls into an array of 3. In HugeNullRunArrayIsNoGameState the
// run matches the array's length, so the array itself is consistent and is refused as a root.
INSTANTIATE_TEST_SUITE_P(
    Streams, SaveHostileStream,
    ::testing::Values(
        StreamCase{"Empty", [] { return Bytes{}; }},
        StreamCase{"Text", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }},
        StreamCase{"HeaderOnly", [] { return Stream().Done(); }},
        StreamCase{"SecondHeader", [] { return Stream().B(0).Done(); }},
        StreamCase{"WrongVersion",
                   [] {
                       // Written without Stream, whose constructor puts version 1 in the header.
                       // The difference is the third Int32, 2 in place of 1.
                       NrbfByteWriter w;
                       w.Byte(0);
                       w.Int32(1);
                       w.Int32(-1);
                       w.Int32(2);
                       w.Int32(0);
                       w.Byte(11);
                       return w.TakeBytes();
                   }},
        StreamCase{"NoRoot", [] { return Stream().End().Done(); }},
        StreamCase{"RootIsAText", [] { return Stream().B(6).I(1).S("x").End().Done(); }},
        StreamCase{"WrongRootClass", [] { return Stream().Library().IntObject(1).End().Done(); }},
        StreamCase{"TrailingBytes", [] { return Stream().Library().IntObject(1).End().B(0).Done(); }},
        StreamCase{"HugeTextLength",
                   [] { return Stream().B(6).I(1).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0x07).End().Done(); }},
        StreamCase{"OverlongLengthPrefix",
                   [] { return Stream().B(6).I(1).B(0x80).B(0x80).B(0x80).B(0x80).B(0x80).B(0).End().Done(); }},
        StreamCase{"HugeMemberCount", [] { return Stream().Library().B(5).I(1).S("C").I(0x7FFFFFFF).End().Done(); }},
        StreamCase{"NegativeMemberCount", [] { return Stream().Library().B(5).I(1).S("C").I(-1).End().Done(); }},
        StreamCase{"UnknownLibrary",
                   [] { return Stream().B(5).I(1).S("C").I(1).S("a").B(0).B(8).I(9).I(7).End().Done(); }},
        StreamCase{"UnknownBinaryType",
                   [] { return Stream().Library().B(5).I(1).S("C").I(1).S("a").B(9).I(2).End().Done(); }},
        StreamCase{"DecimalMember",
                   [] { return Stream().Library().B(5).I(1).S("C").I(1).S("a").B(0).B(5).I(2).S("1").End().Done(); }},
        StreamCase{"DuplicateId", [] { return Stream().Library().IntObject(1).IntObject(1).End().Done(); }},
        StreamCase{"IdZero", [] { return Stream().Library().IntObject(0).End().Done(); }},
        StreamCase{"ClassWithUnknownRecord", [] { return Stream().Library().B(1).I(1).I(99).I(7).End().Done(); }},
        StreamCase{"ReferenceToMissingObject",
                   [] { return Stream().Library().B(5).I(1).S("C").I(1).S("a").B(1).I(2).B(9).I(42).End().Done(); }},
        StreamCase{"NullRunAsMember",
                   [] { return Stream().Library().B(5).I(1).S("C").I(1).S("a").B(1).I(2).B(13).B(2).End().Done(); }},
        StreamCase{"NestedHeader",
                   [] { return Stream().Library().B(5).I(1).S("C").I(1).S("a").B(1).I(2).B(0).End().Done(); }},
        StreamCase{"PrimitiveArrayLongerThanFile", [] { return Stream().B(15).I(1).I(0x7FFFFFFF).B(8).End().Done(); }},
        StreamCase{"NegativeArrayLength", [] { return Stream().B(16).I(1).I(-5).End().Done(); }},
        StreamCase{"NullRunPastArrayEnd", [] { return Stream().B(16).I(1).I(3).B(13).B(4).End().Done(); }},
        StreamCase{"EmptyNullRun", [] { return Stream().B(16).I(1).I(3).B(13).B(0).End().Done(); }},
        StreamCase{"HugeNullRunArrayIsNoGameState",
                   [] { return Stream().B(16).I(1).I(0x7FFFFFFF).B(14).I(0x7FFFFFFF).End().Done(); }},
        StreamCase{"MultiDimensionalArray",
                   [] { return Stream().B(7).I(1).B(2).I(2).I(2).I(2).B(0).B(8).End().Done(); }},
        StreamCase{"BooleanNotZeroOrOne",
                   [] { return Stream().Library().B(5).I(1).S("C").I(1).S("a").B(0).B(1).I(2).B(7).End().Done(); }},
        StreamCase{"DeepNesting", DeepNesting}, StreamCase{"ManyLibrariesBeforeAMember", ManyLibrariesBeforeAMember}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes to a valid document, written back as a stream.
struct DocumentCase {
    const char* name;
    // Alters the document in place. The test parses a new one for each case, so changes do not add
    // up.
    std::function<void(NrbfDocument&)> change;
};

// Gives a reference into document.objects, so edits reach the document; it holds as long as no
// object is added or removed.
NrbfObject& FirstOf(NrbfDocument& document, const std::string& className) {
    for (auto& object : document.objects) {
        if (object.classInfo->name == className) return object;
    }
    // The change runs outside EXPECT_THROW and this is not an NrbfFormatError, so a class missing
    // from the sample fails the test and cannot pass for a refusal.
    throw std::logic_error("no " + className);
}

// Finds a list by its element type, taken from the generic class name. The cases then reach the
// list's size as values[1].
NrbfObject& FirstList(NrbfDocument& document, const std::string& elementType) {
    for (auto& object : document.objects) {
        if (SaveTypeNames::ListElementType(object.classInfo->name) == elementType) return object;
    }
    throw std::logic_error("no list of " + elementType);
}

// Gives the class description, which holds the member names and types, so a case can alter the
// layout and leave the objects' values alone.
NrbfClassInfo& ClassNamed(NrbfDocument& document, const std::string& className) {
    for (auto& info : document.classes) {
        if (info->name == className) return *info;
    }
    throw std::logic_error("no class " + className);
}

// The class must have the member, since the index is used unchecked. The value's type is not
// compared with the declared one, which is how a case stores a wrong type.
void SetMember(NrbfDocument&, NrbfObject& object, const std::string& member, NrbfValue value) {
    object.values[static_cast<std::size_t>(object.classInfo->MemberIndex(member))] = value;
}

class SaveHostileDocument : public SaveHostile, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(SaveHostileDocument, IsRefused) {
    NrbfDocument document = NrbfReader::Read(Small());
    GetParam().change(document);
    // Going back through bytes sends the change down the same path as a file, so the refusal may
    // come from parsing the records or from building the state.
    EXPECT_THROW(GameStateReader::Read(save_encode::Encode(document)), NrbfFormatError);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SaveHostileDocument,
    ::testing::Values(
        DocumentCase{"EnumOutOfRange",
                     [](NrbfDocument& d) {
                         // An enum is saved as an object of its own, with its number as the first
                         // value.
                         auto& value = FirstOf(d, "CurrencyType");
                         value.values[0].bits = 99;
                     }},
        DocumentCase{"NegativeEnum",
                     [](NrbfDocument& d) {
                         auto& value = FirstOf(d, "MissionStatus");
                         // The cast sets all 64 bits, so the low 32 are still -1 when taken as an
                         // Int32.
                         value.values[0].bits = static_cast<std::uint64_t>(-1);
                     }},
        DocumentCase{"WalletWithSixAccounts",
                     [](NrbfDocument& d) { FirstList(d, "CurrencyAccount").values[1].bits = 6; }},
        DocumentCase{"ListSizeBeyondCapacity", [](NrbfDocument& d) { FirstList(d, "Mission").values[1].bits = 1000; }},
        DocumentCase{
            "NegativeListSize",
            [](NrbfDocument& d) { FirstList(d, "SportsCarData").values[1].bits = static_cast<std::uint64_t>(-2); }},
        DocumentCase{"IntListSizeBeyondCapacity",
                     [](NrbfDocument& d) { FirstList(d, "System.Int32").values[1].bits = 17; }},
        DocumentCase{"NullEntryInsideList",
                     [](NrbfDocument& d) {
                         const auto id = FirstList(d, "SportsCarData").Member("_items")->ReferenceId();
                         for (auto& array : d.arrays) {
                             // The list's size and the array's length stay as they were, so a
                             // place that the size counts now has no entry and stands for null.
                             if (array.id == id) array.entries.erase(array.entries.begin());
                         }
                     }},
        DocumentCase{"MissingMember", [](NrbfDocument& d) { ClassNamed(d, "StatsManager").members[3].name = "other"; }},
        DocumentCase{"MemberOfWrongType",
                     [](NrbfDocument& d) {
                         ClassNamed(d, "StatsManager").members[0].primitiveType = NrbfPrimitiveType::Single;
                     }},
        DocumentCase{"GameStateWithoutStatistics",
                     [](NrbfDocument& d) { SetMember(d, FirstOf(d, "GameState"), "statsManager", NrbfValue::Null()); }},
        DocumentCase{"WrongClassForMember",
                     [](NrbfDocument& d) {
                         auto& root = FirstOf(d, "GameState");
                         const auto wallet = root.values[0];
                         // The reference leads to an object that exists, so what has to be noticed
                         // is its class.
                         SetMember(d, root, "statsManager", wallet);
                     }},
        DocumentCase{"ListOfTheWrongElement",
                     [](NrbfDocument& d) {
                         auto& garage = FirstOf(d, "SportsCarInventory");
                         const auto accounts = FirstOf(d, "CurrencyManager").values[0];
                         // The garage now refers to a well-formed list whose elements are
                         // accounts, so checking that the member is a list would not be enough.
                         SetMember(d, garage, "allSportsCars", accounts);
                     }},
        DocumentCase{"RootPointsAtItself",
                     [](NrbfDocument& d) {
                         auto& root = FirstOf(d, "GameState");
                         SetMember(d, root, "currencyAccounts", NrbfValue::Reference(root.id));
                     }},
        DocumentCase{"TextWhereObjectExpected",
                     [](NrbfDocument& d) {
                         // Texts have ids that references can name just as objects have, so this
                         // one resolves, but to a string.
                         SetMember(d, FirstOf(d, "Mission"), "trackedEvent", NrbfValue::Reference(d.strings[0].id));
                     }},
        DocumentCase{"UpgradeLevelOutOfRange",
                     [](NrbfDocument& d) {
                         SetMember(d, FirstOf(d, "SportsCarData"), "currentLevel",
                                   NrbfValue::Primitive(NrbfPrimitiveType::Int32, 9));
                     }},
        DocumentCase{"DateBeyondTheCalendar",
                     [](NrbfDocument& d) {
                         // All 62 tick bits are set and both kind bits are clear:
                         // 4,611,686,018,427,387,903 ticks, while the last .NET date has
                         // 3,155,378,975,999,999,999.
                         SetMember(d, FirstOf(d, "SportsCarData"), "raceStartTime",
                                   NrbfValue::Primitive(NrbfPrimitiveType::DateTime, (1ULL << 62) - 1));
                     }},
        DocumentCase{"OptionalIntOfWrongType",
                     [](NrbfDocument& d) {
                         // The number would be fine; its width is not, as an optional int is held
                         // as an Int32.
                         SetMember(d, FirstOf(d, "MissionEventData"), "id",
                                   NrbfValue::Primitive(NrbfPrimitiveType::Int64, 3));
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveHostile, OneTextUsedEverywhereStaysWithinTheBudget) {
    // A long text referenced from every text member would multiply memory;
    // the reader refuses once the copies pass a multiple of the file's size.
    auto state = save_sample::State(200, 200);
    const std::string longText(20000, 'x');
    for (auto& car : state->sportsCarsInventory->allSportsCars) car->name = car->rarity = longText;
    // The 200 missions alone hold the text 400 times, which is 8,000,000 characters once each
    // member has its own copy.
    for (auto& mission : state->missionsManager->allMissions) mission->title = mission->descripttion = longText;
    EXPECT_THROW(GameStateReader::Read(GameStateWriter::Write(state)), NrbfFormatError);
}

TEST_F(SaveHostile, AWideNullRunListLoadsWithoutAllocatingItsCapacity) {
    NrbfDocument document = NrbfReader::Read(Small());
    const auto id = FirstList(document, "Mission").Member("_items")->ReferenceId();
    for (auto& array : document.arrays) {
        // Raises the length alone to 2,147,483,632 and adds no entries, so all the new places are
        // null.
        if (array.id == id) array.length = 0x7FFFFFF0;
    }
    const auto bytes = save_encode::Encode(document);
    const auto state = GameStateReader::Read(bytes);
    ASSERT_TRUE(state);
    // The number of missions follows the list's size, not the length of its array.
    EXPECT_EQ(state->missionsManager->allMissions.size(), 3u);
    EXPECT_LT(GameStateWriter::Write(state).size(), 2 * bytes.size()) << "the capacity is kept as a number";
}

}  // namespace
