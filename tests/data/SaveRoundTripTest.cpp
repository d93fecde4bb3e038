/*
 * Checks that a state written by GameStateWriter and read by GameStateReader comes back equal, and
 * that writing it again gives the same bytes. Where comparing states would miss a difference, the
 * tests parse the bytes with NrbfReader and look at date bits, list sizes and array lengths in the
 * records. Documents encoded again by save_encode::Encode stand for files with another layout or
 * other names. The fixture clears the shared SavedListShapes after each test, so shapes kept from
 * one load do not reach the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SaveDocumentEncoder.h"
#include "SaveSampleState.h"
#include "SaveStateComparison.h"
#include "data/save/GameStateReader.h"
#include "data/save/GameStateWriter.h"
#include "data/save/NrbfReader.h"
#include "data/save/SaveTypeNames.h"
#include "data/save/SavedListShapes.h"

namespace {

class SaveRoundTrip : public ::testing::Test {
protected:
    void TearDown() override { SavedListShapes::Clear(); }
};

TEST_F(SaveRoundTrip, ReadBackGivesEqualStateAndSavingAgainGivesIdenticalBytes) {
    const auto state = save_sample::State();
    const auto bytes = GameStateWriter::Write(state);
    const auto loaded = GameStateReader::Read(bytes);
    save_compare::ExpectEqualStates(*state, *loaded);
    EXPECT_EQ(GameStateWriter::Write(loaded), bytes);
    // Writes the original again after the load, so neither the first write nor the read may have
    // altered what it gives.
    EXPECT_EQ(GameStateWriter::Write(state), bytes) << "saving twice without a change";
}

TEST_F(SaveRoundTrip, TimeSpansDatesAndOptionalIntsComeBack) {
    const auto loaded = GameStateReader::Read(GameStateWriter::Write(save_sample::State()));
    const auto& cars = loaded->sportsCarsInventory->allSportsCars;
    EXPECT_EQ(cars[0]->raceStartTime.ticks, 0) << "the smallest date";
    EXPECT_EQ(cars[1]->raceDuration, TimeSpan(2 * 3600 * save_sample::kTicksPerSecond));
    // The one extra tick would be lost if dates were rounded to seconds on the way.
    EXPECT_EQ(cars[1]->raceStartTime.ticks, 63'900'000'000LL * save_sample::kTicksPerSecond + 1);
    const auto& missions = loaded->missionsManager->allMissions;
    EXPECT_FALSE(missions[0]->trackedEvent->data->id.has_value());
    // The comparison with an optional is false when it is empty, so this also checks that the
    // value is present.
    EXPECT_EQ(missions[1]->trackedEvent->data->id, 3);
    EXPECT_FALSE(missions[1]->trackedEvent->data->value.has_value());
}

class DateKinds : public SaveRoundTrip, public ::testing::WithParamInterface<DateKind> {};

// Every kind the platform writes is read and written back bit for bit.
TEST_P(DateKinds, ComeBackAndAreWrittenAsTheyWereRead) {
    constexpr std::int64_t ticks = 63'900'000'000LL * save_sample::kTicksPerSecond + 5;
    const auto state = save_sample::State();
    state->sportsCarsInventory->allSportsCars[1]->raceStartTime = LocalDateTime{ticks, GetParam()};
    const auto bytes = GameStateWriter::Write(state);

    const NrbfDocument document = NrbfReader::Read(bytes);
    // Looks for uid 1, which belongs to the car at index 1, the one changed above.
    const auto car = std::find_if(document.objects.begin(), document.objects.end(), [](const NrbfObject& object) {
        return object.classInfo->name == "SportsCarData" && object.Member("uid")->bits == 1;
    });
    ASSERT_NE(car, document.objects.end());
    // Ticks fill the low 62 bits and the kind the top two: kind 3 adds 0xC000000000000000. The
    // kind is made unsigned before the shift because 2 or 3 moved up by 62 would not fit a signed
    // 64-bit number.
    EXPECT_EQ(car->Member("raceStartTime")->bits,
              static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(GetParam()) << 62));

    const auto loaded = GameStateReader::Read(bytes);
    const LocalDateTime read = loaded->sportsCarsInventory->allSportsCars[1]->raceStartTime;
    EXPECT_EQ(read.ticks, ticks);
    EXPECT_EQ(read.kind, GetParam());
    EXPECT_EQ(GameStateWriter::Write(loaded), bytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DateKinds,
                         ::testing::Values(DateKind::Unspecified, DateKind::Utc, DateKind::Local,
                                           DateKind::LocalAmbiguous));

TEST_F(SaveRoundTrip, SharedObjectsComeBackShared) {
    const auto loaded = GameStateReader::Read(GameStateWriter::Write(save_sample::State()));
    const auto& missions = *loaded->missionsManager;
    ASSERT_EQ(missions.activeMissions.size(), 3u);
    // Compares pointers, not contents: an active mission has to be the same object as the one in
    // the full list, or progress on one would not show in the other.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(missions.activeMissions[i], missions.allMissions[i]);
    const auto& cars = loaded->sportsCarsInventory->allSportsCars;
    EXPECT_EQ(cars[0]->unlockCost, cars[3]->unlockCost) << "one Cost object for every car's unlock price";
    // The counterpart: objects that were separate must not be merged.
    EXPECT_NE(cars[0]->IncomePerVehicle, cars[1]->IncomePerVehicle);
}

TEST_F(SaveRoundTrip, ListCapacityAndChangeCounterAreKeptAndMoveOnWithAChange) {
    const auto state = save_sample::State();
    const auto loaded = GameStateReader::Read(GameStateWriter::Write(state));
    auto& accounts = loaded->currencyAccounts->currencyAccounts;
    // The eighth account. A .NET list grows from 4 to 8 places, so seven accounts already had an
    // array of 8 and this one takes its last place, leaving the capacity as it is.
    accounts.push_back(std::make_shared<CurrencyAccount>());
    const NrbfDocument document = NrbfReader::Read(GameStateWriter::Write(loaded));
    for (const auto& object : document.objects) {
        // Passes over objects that are not lists of accounts, so the checks apply to the wallet's
        // list alone.
        if (SaveTypeNames::ListElementType(object.classInfo->name) != "CurrencyAccount") continue;
        EXPECT_EQ(static_cast<std::int32_t>(object.Member("_size")->bits), 8);
        EXPECT_EQ(static_cast<std::int32_t>(object.Member("_version")->bits), 8) << "7 adds, then one change";
        EXPECT_EQ(document.FindArray(object.Member("_items")->ReferenceId())->length, 8);
    }
}

// The same options serve to encode the file and to work out the capacities expected after loading.
struct ForeignLayout {
    const char* name;
    save_encode::Options options;
};

class SaveForeignLayout : public SaveRoundTrip, public ::testing::WithParamInterface<ForeignLayout> {};

// Another writer's layout: objects, then arrays, then texts; texts written
// anew at each use; lists with other capacities.
TEST_P(SaveForeignLayout, LoadsToTheSameStateAndKeepsItsCapacities) {
    const auto state = save_sample::State();
    const auto foreign = save_encode::Encode(NrbfReader::Read(GameStateWriter::Write(state)), GetParam().options);
    const auto loaded = GameStateReader::Read(foreign);
    // The layout must make no difference to the state; what it leaves behind in the capacities is
    // checked next.
    save_compare::ExpectEqualStates(*state, *loaded);

    const NrbfDocument original = NrbfReader::Read(GameStateWriter::Write(state));
    const NrbfDocument resaved = NrbfReader::Read(GameStateWriter::Write(loaded));
    ASSERT_EQ(original.arrays.size(), resaved.arrays.size());
    for (std::size_t i = 0; i < original.arrays.size(); ++i) {
        // Arrays are matched by position, as the writer orders both documents alike. With 300
        // extra places, an array of 8 has to come back as 308.
        EXPECT_EQ(resaved.arrays[i].length, original.arrays[i].length + GetParam().options.extraCapacity);
    }
}

// The first option writes texts anew at each use and the second adds places to each list. The last
// row combines both, with far more places than the lists need.
INSTANTIATE_TEST_SUITE_P(Layouts, SaveForeignLayout,
                         ::testing::Values(ForeignLayout{"Reordered", {false, 0}},
                                           ForeignLayout{"TextsAnew", {true, 0}},
                                           ForeignLayout{"WiderLists", {false, 5}},
                                           ForeignLayout{"TextsAnewWiderLists", {true, 300}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveRoundTrip, AnyLibraryNameIsAccepted) {
    NrbfDocument document = NrbfReader::Read(GameStateWriter::Write(save_sample::State()));
    for (auto& [id, name] : document.libraries)
        name = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    for (auto& info : document.classes) {
        // The name of a generic list contains the assembly of its element type, so renaming the
        // libraries alone would leave the old name there.
        if (info->name.starts_with(SaveTypeNames::kListPrefix) &&
            info->name.find("HighwayHopper") != std::string::npos) {
            // 13 is the length of the name being replaced; with another number, letters would be
            // left over or lost.
            info->name.replace(info->name.find("HighwayHopper"), 13, "Assembly-CSharp");
        }
    }
    save_compare::ExpectEqualStates(*save_sample::State(), *GameStateReader::Read(save_encode::Encode(document)));
}

}  // namespace
