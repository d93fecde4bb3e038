/*
 * Checks the missions that MissionGenerator builds from a serial number once the presets are used
 * up. The serial picks one of five templates by its remainder modulo 5 and also scales the target,
 * the skip cost and the reward. Score targets depend on the player's multiplier as well, so the
 * fixture runs StartUp before a mission is generated. Table cases pin down exact texts and
 * numbers, and separate tests cover the multiplier, repeatability and the template list.
 */
#include <gtest/gtest.h>

#include <string>

#include "StoreFixture.h"
#include "data/MissionGenerator.h"

namespace {

// One expected mission. An attemptsLimit of 1 goes with the texts that end in "in a run", and -1
// goes with a mission that keeps its progress across runs.
struct GeneratedCase {
    int serial;
    std::string description;
    int target;
    int attemptsLimit;
    MissionEventType type;
    MissionEventDataType dataType;
};

class StoreMissionGeneratorTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        StartUp();
    }
};

class StoreGeneratedMissionTest : public StoreMissionGeneratorTest,
                                  public ::testing::WithParamInterface<GeneratedCase> {};

TEST_P(StoreGeneratedMissionTest, FollowsTheTemplateOfItsSerialNumber) {
    const GeneratedCase& c = GetParam();
    const MissionPtr mission = MissionGenerator::SharedInstance().GenerateMission(c.serial);
    EXPECT_EQ(mission->uid, c.serial);
    EXPECT_EQ(mission->descripttion, c.description);
    EXPECT_EQ(mission->targetCount, c.target);
    EXPECT_EQ(mission->attemptsLimit, c.attemptsLimit);
    EXPECT_EQ(mission->trackedEvent->type, c.type);
    EXPECT_EQ(mission->trackedEvent->data->dataType, c.dataType);
    // An empty id and value leave the tracked event open, so it accepts any id of its data type.
    EXPECT_FALSE(mission->trackedEvent->data->id);
    EXPECT_FALSE(mission->trackedEvent->data->value);
    // Cost and reward grow in a straight line from serial 0: serial 0 costs 40 and pays 2, serial
    // 9 costs 400 and pays 20.
    EXPECT_EQ(mission->skipCost->Amount(), 40 * (c.serial + 1));
    EXPECT_EQ(mission->skipCost->Currency(), CurrencyType::Standard);
    EXPECT_EQ(mission->reward->Amount(), 2 * (c.serial + 1));
    EXPECT_EQ(mission->reward->Currency(), CurrencyType::CarParts);
    EXPECT_EQ(mission->title, "");
    EXPECT_EQ(mission->status, MissionStatus::Unstarted);
}

using T = MissionEventType;
using D = MissionEventDataType;

// Serials that differ by a multiple of 5 share a template: 0 and 50 collect cash, 1 and 16 collect
// mystery boxes, 3 and 53 evade, 9 and 49 jump. Cash for serial 50 is 5568 x 51 = 283968.
INSTANTIATE_TEST_SUITE_P(
    Serials, StoreGeneratedMissionTest,
    ::testing::Values(GeneratedCase{0, "Collect 5568 cash in a run.", 5568, 1, T::CollectInGameplay, D::Currency},
                      GeneratedCase{1, "Collect 3 mystery boxes.", 3, -1, T::CollectInGameplay, D::MysteryBox},
                      GeneratedCase{3, "Evade the cops 1 times in a run.", 1, 1, T::Evade, D::Unspecified},
                      GeneratedCase{7, "Score 4296 in a run.", 4296, 1, T::Score, D::Unspecified},
                      GeneratedCase{9, "Jump on 14 normal vehicles in a run.", 14, 1, T::JumpOn, D::TrafficVehicle},
                      GeneratedCase{16, "Collect 12 mystery boxes.", 12, -1, T::CollectInGameplay, D::MysteryBox},
                      GeneratedCase{49, "Jump on 70 normal vehicles in a run.", 70, 1, T::JumpOn, D::TrafficVehicle},
                      GeneratedCase{50, "Collect 283968 cash in a run.", 5568 * 51, 1, T::CollectInGameplay,
                                    D::Currency},
                      GeneratedCase{53, "Evade the cops 8 times in a run.", 8, 1, T::Evade, D::Unspecified}));

TEST_F(StoreMissionGeneratorTest, ScoreTargetsScaleWithTheMultiplier) {
    ProgressManager::Stats()->scoreMultiplier = 3;
    EXPECT_EQ(MissionGenerator::SharedInstance().GenerateMission(7)->targetCount, 3 * 4296);
    // The text must be built from the scaled target, 3 x 4296 = 12888, or the panel would show a
    // different goal from the one counted.
    EXPECT_EQ(MissionGenerator::SharedInstance().GenerateMission(7)->descripttion, "Score 12888 in a run.");
}

TEST_F(StoreMissionGeneratorTest, TheSameSerialGivesEqualMissions) {
    const MissionPtr a = MissionGenerator::SharedInstance().GenerateMission(12);
    const MissionPtr b = MissionGenerator::SharedInstance().GenerateMission(12);
    // Two calls give separate objects, so progress on one mission cannot leak into another of the
    // same serial.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->uid, b->uid);
    EXPECT_EQ(a->descripttion, b->descripttion);
    EXPECT_EQ(a->targetCount, b->targetCount);
    EXPECT_EQ(a->skipCost->Amount(), b->skipCost->Amount());
    EXPECT_EQ(a->reward->Amount(), b->reward->Amount());
    EXPECT_EQ(a->trackedEvent->type, b->trackedEvent->type);
}

TEST_F(StoreMissionGeneratorTest, TemplatesAreTheFiveFixedOnes) {
    const auto templates = MissionGenerator::ListTemplateMissions();
    ASSERT_EQ(templates.size(), 5u);
    EXPECT_EQ(templates[0]->descripttion, "Collect Cash");
    EXPECT_EQ(templates[4]->descripttion, "Jump");
    // Comparing addresses shows that index 7 wraps to 2 (7 modulo 5) and that the stored template
    // itself is returned, not a copy.
    EXPECT_EQ(&MissionGenerator::SharedInstance().GetATemplateMission(2),
              &MissionGenerator::SharedInstance().GetATemplateMission(7));
}

}  // namespace
