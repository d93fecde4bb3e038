/*
 * Plays the same scripted ride twice from one random seed and demands identical positions. The
 * ride records the player at three moments: before the jump, when a target is found, and a second
 * after mounting.
 */
#include <vector>

#include "RidingFixture.h"

namespace {

// A scripted ride: steer, jump, catch the car ahead and ride on.
class RidingReplay : public RidingFixture {
protected:
    std::vector<engine::Vector3> Ride(unsigned seed) {
        // Seeded before the scene is built, so that random draws made while building it repeat as
        // well.
        engine::Random::InitState(seed);
        BuildRiding(TutorialStage::PostTutorial, {"VehicleTinroofSedan", "VehicleKettleVan", "VehicleLugnutPickup"});
        input->SetJump(true);
        std::vector<engine::Vector3> trail;
        auto mark = [&] { trail.push_back(character->transform().position()); };
        const float z = run->GetPlayerPositionZ();
        // Twelve vehicles, 12 units apart from 40 to 172 ahead, go round the four lanes in turn,
        // so the ring meets one wherever the jump leads.
        for (int i = 0; i < 12; ++i) traffic->SpawnVehicle(z + 40 + 12.0f * i, i % 4);
        SettleInput();
        Hold(270);
        for (int i = 1; i <= 10; ++i) DragTo(270 + 4.0f * i);
        Frames(30);
        mark();
        Release();
        caught = FramesUntil([&] { return traffic->IsVehicleAvailableToMount(); }, 240);
        mark();
        engine::Input::FeedPointerDown({270, 500});
        mounted = FramesUntil([&] { return character->playerState == PlayerState::Mounted; }, 240);
        engine::Input::FeedPointerUp({270, 500});
        Frames(60);
        mark();
        return trail;
    }
    bool caught = false;
    bool mounted = false;
};

TEST_F(RidingReplay, TheSameSeedReachesTheSamePositions) {
    const std::vector<engine::Vector3> first = Ride(77);
    ASSERT_TRUE(caught);
    ASSERT_TRUE(mounted);
    EXPECT_GT(first.back().z, first.front().z + 20);
    EXPECT_NE(first.front().x, 3.65f);  // the drag steered off the lane centre
    // The scene is taken down and set up by hand, as both rides run inside one test and the second
    // must start from a fresh scene.
    TearDown();
    SetUp();
    const std::vector<engine::Vector3> second = Ride(77);
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, without a tolerance: any drift between the runs is a failure.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
