// Cash in the run: values by distance, the note doubled and raised by the
// ridden car's TrustMe upgrade, piles and bags as they are, mystery boxes in
// pick-up order, pick-ups by distance with their floating value, and the
// head-start from the in-run button to its end.
#include <cmath>

#include "RoadFixture.h"
#include "data/CashDropValues.h"
#include "data/ConsumablesManager.h"
#include "data/SportsCarInventory.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Instantiate.h"
#include "run/CashMultiplier.h"
#include "run/Collectable.h"
#include "run/Nitro.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

namespace {

class RoadCash : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        // The floating value shown on collecting: CashMultiplier sits on the group, and the text
        // it fills in is on the child named Visual, where the tests look it up.
        DefineTemplate("TestCashFx", R"({"name":"TestCashFx","children":[{"name":"MultiplierGroup","components":[)"
                                     R"({"component":"CashMultiplier"}],"children":[{"name":"Visual","components":[)"
                                     R"({"component":"WorldText","text":"$","color":[1,0.9,0.2,1]}]}]}]})");
        // The four pick-ups differ in their collectableType alone: 0 note, 1 mystery box, 2 bag, 3
        // pile.
        for (auto [name, type] :
             {std::pair{"TestNote", 0}, std::pair{"TestBox", 1}, std::pair{"TestBag", 2}, std::pair{"TestPile", 3}})
            DefineTemplate(name, std::string(R"({"name":")") + name +
                                     R"(","components":[{"component":"Collectable","collectableType":)" +
                                     std::to_string(type) +
                                     R"(,"collectedParticles":"TestCashFx"}],"children":[{"name":"Visual"}]})");
    }

    void StartWithCollector() {
        StartRun();
        // Pick-ups measure their distance to this child of the player, so it has to exist before
        // one is dropped.
        engine::SceneObject::Create("Collector", &player->transform());
        Unpause();
    }

    // A traffic vehicle of the car `uid` ridden by the player, through a traffic manager kept out of the frame loop.
    void RideCar(int uid) {
        engine::SceneObject* holder = engine::SceneObject::Create("TrafficStandIn");
        // Switched off before the components are added, and the car hangs under it, so neither the
        // manager nor the vehicle runs. The test fills in the two things the upgrade look-up
        // needs, the vehicle's ID and the mounted reference.
        holder->SetActive(false);
        traffic = holder->AddComponent<VehicleManager>();
        engine::SceneObject* car = engine::SceneObject::Create("Car", &holder->transform());
        car->AddComponent<Vehicle>()->vehicleID = uid;
        traffic->currentMounted = &car->transform();
        GameplayManager::vehicleManager = traffic;
    }

    // Gives the car of `uid` one bought level: TrustMe with the reward.
    static void BuyTrustMe(int uid, float reward) {
        SportsCarDataPtr car = InventoryManager::SportsCars()->GetCarForID(uid);
        ASSERT_NE(car, nullptr);
        auto level = std::make_shared<CarCollectionUpgrade>();
        level->id = static_cast<int>(CarCollectionUpgradesIDs::TrustMe);
        level->reward = reward;
        // Replaces the car's whole upgrade list with this one entry, so level 0, the first, is the
        // one bought and no other upgrade can affect the sums.
        car->upgrades = {level};
        car->currentLevel = 0;
    }

    // Creates the pick-up one unit ahead of the collector, near enough to be collected in the next
    // running frame.
    engine::SceneObject* DropAtCollector(const char* name) {
        const engine::Vector3 at = player->transform().Find("Collector")->position() + engine::Vector3{0, 0, 1};
        return engine::Instantiate(std::string(name), at, engine::Quaternion::Identity());
    }

    VehicleManager* traffic = nullptr;
};

TEST_F(RoadCash, ValuesFollowTheCashDropTableByDistance) {
    StartWithCollector();
    const CashDropValues& table = GameItemsCatalogue::CashValues();
    for (float z : {0.0f, 800.0f, 2500.0f, 7000.0f}) {
        MoveTo(z);
        Frames(1);
        EXPECT_EQ(run->GetCurrentSingleCashValue(), table.GetCashValueForDistance(z)) << z;
        EXPECT_EQ(run->GetCashPileCollectedValue(), table.GetCashPileValueForDistance(z)) << z;
        EXPECT_EQ(run->GetCashBagCollectedValue(), table.GetCashBagValueForDistance(z)) << z;
    }
}

struct NoteCase {
    int base;
    float trustMe;  // 0: no upgrade
    int perNote;
};

class RoadNotes : public RoadCash, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(RoadNotes, CountDoubleWithTheTrustMeValueRoundedUp) {
    const NoteCase c = GetParam();
    StartWithCollector();
    if (c.trustMe > 0) {
        BuyTrustMe(0, c.trustMe);
        RideCar(0);
    }
    // Sets the base by hand, and no frame runs afterwards, so the value for the distance cannot
    // replace it.
    run->singleCashCollectedValue = c.base;
    EXPECT_EQ(run->GetCurrentSingleCashValue(), c.perNote);
    run->CashCollected({});
    run->CashCollected({});
    // Each note adds twice its value and the event carries the last note alone. With 7 per note,
    // two notes make 28 in total and the event holds 14.
    EXPECT_EQ(run->GetCashCollected(), 4 * c.perNote);
    EXPECT_EQ(IngameTracker::reusableEvent->data->value, 2 * c.perNote);
    EXPECT_EQ(IngameTracker::reusableEvent->type, MissionEventType::CollectInGameplay);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, RoadNotes,
                         ::testing::Values(NoteCase{5, 0, 5}, NoteCase{5, 0.25f, 7}, NoteCase{4, 0.25f, 5},
                                           NoteCase{5, 0.2f, 6}, NoteCase{20, 0.5f, 30}));

TEST_F(RoadCash, PilesAndBagsAddTheirValueWithoutMultipliers) {
    StartWithCollector();
    // The upgrade is active here on purpose: at 0.25 it would turn the pile's 20 into 25 if it
    // were applied.
    BuyTrustMe(0, 0.25f);
    RideCar(0);
    run->cashPileCollectedValue = 20;
    run->cashBagCollectedValue = 50;
    run->CashPileCollected();
    EXPECT_EQ(run->GetCashCollected(), 20);
    EXPECT_EQ(IngameTracker::reusableEvent->data->value, 20);
    run->CashBagCollected();
    EXPECT_EQ(run->GetCashCollected(), 70);
}

TEST_F(RoadCash, BoxesAreKeptInPickUpOrder) {
    StartWithCollector();
    // The repeated 1 shows that equal rarities are kept as separate boxes, and the leading 3 that
    // the list is not sorted.
    for (int rarity : {3, 1, 1}) run->MysteryBoxCollected(rarity);
    EXPECT_EQ(run->mysteryBoxesCollected, (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(IngameTracker::reusableEvent->data->dataType, MissionEventDataType::MysteryBox);
}

TEST_F(RoadCash, ANotePickedUpByDistanceCountsDoubleAndFloatsItsSingleValue) {
    StartWithCollector();
    Frames(1);
    const int single = run->GetCurrentSingleCashValue();
    // Held through a Ref, which turns false once the object is destroyed, so the loop below can
    // watch for its end.
    engine::Ref<engine::SceneObject> note(DropAtCollector("TestNote"));
    Frames(1);
    // The cash is counted in the frame the note is picked up, while it is still flying to the
    // player; its arrival must not count it again.
    EXPECT_EQ(run->GetCashCollected(), 2 * single);
    for (int i = 0; i < 10 && note; ++i) Frames(1);
    EXPECT_FALSE(note) << "the note flew into the player";
    Frames(1);
    CashMultiplier* floating = engine::Engine::Get().FindObjectOfType<CashMultiplier>();
    ASSERT_NE(floating, nullptr);
    auto* text = floating->transform().Find("Visual")->sceneObject().GetComponent<engine::WorldText>();
    // The text shows the single value although the run was credited with double.
    EXPECT_EQ(text->text, "$" + std::to_string(single));
    Frames(30);
    EXPECT_FLOAT_EQ(text->color.a, 0) << "fully faded after a third of a second";
    EXPECT_EQ(run->GetCashCollected(), 2 * single) << "reported once";
}

TEST_F(RoadCash, PickUpsWaitWhileTheRunIsPausedAndHandTheirRarity) {
    StartWithCollector();
    engine::SceneObject* box = DropAtCollector("TestBox");
    // A rarity above the range is held at 3, the highest, and that is what the run receives.
    box->GetComponent<Collectable>()->SetMysteryBoxRarity(7);
    EXPECT_EQ(box->GetComponent<Collectable>()->mysteryBoxRarity, 3);
    run->gamePaused = true;
    // The box lies within reach all this time, so five frames without a pick-up come from the
    // pause, and one frame is enough once it ends.
    Frames(5);
    EXPECT_TRUE(run->mysteryBoxesCollected.empty());
    run->gamePaused = false;
    Frames(1);
    EXPECT_EQ(run->mysteryBoxesCollected, (std::vector<int>{3}));
}

TEST_F(RoadCash, AHeadStartRunsToItsDistanceAndThenOpensTheCentreLane) {
    StartApplication(TutorialStage::PostTutorial);
    MakeRoadObjects();
    // The stock is filled between starting the application, which creates the inventory, and
    // building the run, which is why the shorter StartWithCollector is not used.
    InventoryManager::Consumables()->AddToHeadstarts(1);
    BuildRun();
    ASSERT_TRUE(run->gamePaused) << "behind the pre-run screen";
    run->PlayFromStartScreen();
    Unpause();
    // Read just before the head-start is used, as it moves the end of the current pattern on by
    // its full length of 4000.
    const float patternEnd = run->currentPatternDistance;
    run->UseHeadstart();
    EXPECT_TRUE(run->GetHeadStartMode());
    EXPECT_EQ(InventoryManager::Consumables()->Headstarts(), 0);
    EXPECT_FLOAT_EQ(run->currentPatternDistance, patternEnd + 4000);
    EXPECT_FLOAT_EQ(run->policeBarValue, 0.01f);
    EXPECT_EQ(IngameTracker::reusableEvent->type, MissionEventType::Consume);
    EXPECT_FALSE(run->GetIsCenterLaneClear());
    // Ten units short of the 4000 the mode must still be on; ten units past it the mode is over
    // and the centre lane is free.
    WalkTo(3990, 50);
    EXPECT_TRUE(run->GetHeadStartMode());
    WalkTo(4010, 10);
    EXPECT_FALSE(run->GetHeadStartMode());
    EXPECT_TRUE(run->GetIsCenterLaneClear());
}

TEST_F(RoadCash, AnExpiredHeadStartOfferOpensTheCentreLaneAndKeepsTheStock) {
    StartApplication(TutorialStage::PostTutorial);
    MakeRoadObjects();
    InventoryManager::Consumables()->AddToHeadstarts(1);
    BuildRun();
    // Declining opens the lane at once, with no distance to cover, and the one head-start stays in
    // stock.
    run->DidntUseHeadstart();
    EXPECT_TRUE(run->GetIsCenterLaneClear());
    EXPECT_EQ(InventoryManager::Consumables()->Headstarts(), 1);
}

}  // namespace

namespace {

TEST_F(RoadCash, ANitroIsCollectedOnlyByTheFrontOfTheVehicleRiddenWhenItWasMade) {
    DefineTemplate("TestNitro",
                   R"({"name":"TestNitro","components":[{"component":"Nitro"}],"children":[{"name":"Collector"}]})");
    StartWithCollector();
    // Made while the player has no vehicle, so its list of collectors stays empty for good: it
    // survives even when a car is built at the same spot later.
    engine::Ref<engine::SceneObject> airborne(
        engine::Instantiate(std::string("TestNitro"), {0, 0, 0}, engine::Quaternion::Identity()));
    Frames(2);
    EXPECT_TRUE(airborne);
    EXPECT_TRUE(airborne->GetComponent<Nitro>()->collectorTransforms.empty()) << "made while airborne";

    engine::SceneObject* car = engine::SceneObject::Create("Car");
    engine::SceneObject* front = engine::SceneObject::Create("EndPoint", &car->transform());
    front->transform().SetLocalPosition({0, 0, 40});
    engine::SceneObject* seat = engine::SceneObject::Create("AttachPoint", &car->transform());
    // The nitro finds the car by way of the player's parents, so he must be seated before it is
    // made. Its collector is the car's EndPoint at z 40, one unit from the nitro at 41, while the
    // player himself is far behind.
    player->transform().SetParent(&seat->transform());
    engine::Ref<engine::SceneObject> nitro(
        engine::Instantiate(std::string("TestNitro"), {0, 0, 41}, engine::Quaternion::Identity()));
    // Checked before any frame runs: the collectors are gathered while the nitro is being created.
    ASSERT_EQ(nitro->GetComponent<Nitro>()->collectorTransforms.size(), 1u);
    Frames(1);
    EXPECT_TRUE(nitro->GetComponent<Nitro>()->collected);
    Frames(1);
    EXPECT_FALSE(nitro) << "removed the frame after it was collected";
    EXPECT_TRUE(airborne);
}

}  // namespace
