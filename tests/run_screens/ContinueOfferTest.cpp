/*
 * Checks the offer to continue after a fall: which goals it shows, where its groups sit, how its
 * timer ends and when the currency bar is visible. The rule tests call ContinuePopup's static
 * functions with plain numbers. The others set up run, mission and wallet state first and then
 * open the popup through SetContinuePop, because they check what that opening displays. The last
 * test covers the captured-car card, which draws on the same vehicle picture list.
 */
#include <memory>
#include <vector>

#include "run/DeathFixture.h"
#include "run_screens/CarCapturedUI.h"
#include "run_screens/ScreenChildren.h"

namespace {

class ContinueOffer : public DeathFixture {
protected:
    // Builds an active mission that has done the given steps out of total. The test puts it
    // straight into the active list.
    static MissionPtr MissionAt(int uid, int steps, int total) {
        auto mission = std::make_shared<Mission>();
        mission->uid = uid;
        mission->progressCounter = steps;
        mission->targetCount = total;
        mission->status = MissionStatus::Active;
        return mission;
    }
    engine::SceneObject* Popup() { return menus->continuePopup.Get(); }
    engine::Vector3 Position(const char* path) {
        return dynamic_cast<engine::RectTransform*>(&Child(Popup(), path)->transform())->anchoredPosition3D();
    }
    bool Shown(const char* path) { return Child(Popup(), path)->activeSelf(); }
    std::string Text(const std::string& path) { return ScreenChildren::GetText(*Popup(), path); }
};

TEST(ContinueOfferRules, ScoreGoalIsCloseBelowTheBest) {
    struct Case {
        int score, best;
        bool goal;
    };
    // The lower bound is exclusive: 80 of 100 is no goal, 81 is. Matching or beating the best is
    // no goal either, and a best of 0 gives none.
    for (const Case& c : std::vector<Case>{
             {81, 100, true}, {80, 100, false}, {100, 100, false}, {0, 0, false}, {99, 100, true}, {101, 100, false}})
        EXPECT_EQ(ContinuePopup::IsScoreGoal(c.score, c.best), c.goal) << c.score << "/" << c.best;
}

TEST(ContinueOfferRules, MissionGoalIsMoreThanSeventyPerCentAndNotDone) {
    struct Case {
        int steps, total;
        bool goal;
    };
    // Exactly 70 % is still out (7 of 10), while 71 of 100 is in. A finished mission is no goal,
    // and a total of 0 must give false whatever the steps, as in 3 of 0.
    for (const Case& c : std::vector<Case>{
             {7, 10, false}, {8, 10, true}, {10, 10, false}, {0, 0, false}, {3, 0, false}, {71, 100, true}})
        EXPECT_EQ(ContinuePopup::IsMissionGoal(c.steps, c.total), c.goal) << c.steps << "/" << c.total;
}

// One combination of goals and the heights it must produce. The heights are checked for hidden
// groups as well, so scoreY is -22 in the cases without a score goal, and captureY has a value
// although the capture group is hidden throughout.
struct LayoutCase {
    const char* name;
    bool mission;
    bool score;
    float continueY;
    float scoreY;
    float captureY;
};

class ContinueOfferLayout : public ContinueOffer, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ContinueOfferLayout, GoalsPlaceTheGroups) {
    const LayoutCase& c = GetParam();
    Start();
    ProgressManager::Stats()->SetNewHighscore(100);
    // Against the best of 100 set above, 90 counts as close and 10 does not.
    run->currentScore = c.score ? 90 : 10;
    // The first mission above 70 % (and below 100 %) among the first three is the goal.
    ProgressManager::MissionsManager()->activeMissions = {MissionAt(4, 10, 10), MissionAt(7, c.mission ? 9 : 2, 10),
                                                          MissionAt(9, c.mission ? 95 : 7, c.mission ? 100 : 10)};
    menus->SetContinuePop(true, true, false);
    EXPECT_EQ(Shown("ContinueScoreGroup"), c.score);
    EXPECT_EQ(Shown("ContinueMissionGroup"), c.mission);
    EXPECT_FALSE(Shown("ContinueVehicleCaptureGroup"));
    EXPECT_EQ(Position("ContinueGroup").y, c.continueY);
    EXPECT_EQ(Position("ContinueScoreGroup").y, c.scoreY);
    EXPECT_EQ(Position("ContinueVehicleCaptureGroup").y, c.captureY);
    // With a mission goal the list holds 10/10, 9/10 and 95/100. The first is complete and is
    // passed over, and the last would qualify too, so reading 9 and /10 shows that the earlier
    // match wins.
    if (c.mission) {
        const std::string base = "ContinueMissionGroup/Container/StatusNumbersGroup/";
        EXPECT_EQ(Text(base + "Progress"), "9");
        EXPECT_EQ(Text(base + "Total"), "/10");
    }
    if (c.score) {
        EXPECT_EQ(Text("ContinueScoreGroup/Container/CurrentVsHighScoreGroup/Progress"), "90");
        EXPECT_EQ(Text("ContinueScoreGroup/Container/CurrentVsHighScoreGroup/Total"), "100");
    }
    EXPECT_EQ(Text("ContinueGroup/ContinueWithPremiumButton/Value"), "1");
}

// The continue group moves down for the goals shown: -33 for a mission, -27 for a score, -73 for
// both and 0 for neither. The capture group is expected at 72.5 as soon as one goal is shown,
// otherwise at 40.
INSTANTIATE_TEST_SUITE_P(Cases, ContinueOfferLayout,
                         ::testing::Values(LayoutCase{"MissionAndScore", true, true, -73, -22, 72.5f},
                                           LayoutCase{"MissionOnly", true, false, -33, -22, 72.5f},
                                           LayoutCase{"ScoreOnly", false, true, -27, 24, 72.5f},
                                           LayoutCase{"Neither", false, false, 0, -22, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mend: the capture goal shows no picture rather than read outside the picture list.
TEST_F(ContinueOffer, CaptureGoalShowsThePictureOnlyWhenTheListHasIt) {
    Start();
    GameController::instance->SetVehicleSprites({"car0", "car1"});
    run->isCarCaptureInProgress = true;
    // Looks the image up again on each call, so it reads the sprite as the latest opening left it.
    const auto image = [&] {
        return Child(Popup(), "ContinueVehicleCaptureGroup/Container/VehicleImage")
            ->GetComponent<engine::Image>()
            ->sprite;
    };
    // With two pictures, id 2 is the first one past the end and 7 lies well beyond. Valid id 0
    // comes last to prove that the picture returns and the image is enabled again after it was
    // blank.
    for (const auto& [id, picture] :
         std::vector<std::pair<int, std::string>>{{1, "car1"}, {2, ""}, {7, ""}, {0, "car0"}}) {
        run->inCaptureProgressVehicleID = id;
        menus->SetContinuePop(true, true, false);
        EXPECT_TRUE(Shown("ContinueVehicleCaptureGroup"));
        EXPECT_EQ(image(), picture) << id;
        EXPECT_EQ(Child(Popup(), "ContinueVehicleCaptureGroup/Container/VehicleImage")
                      ->GetComponent<engine::Image>()
                      ->enabled(),
                  !picture.empty())
            << id;
        // The name does not depend on the picture list: an id without a picture still shows its
        // car's name if the inventory has that car, and an empty text if not.
        const SportsCarDataPtr car = InventoryManager::SportsCars()->GetCarForID(id);
        EXPECT_EQ(Text("ContinueVehicleCaptureGroup/Container/VehicleName"), car ? car->name : "") << id;
        menus->SetContinuePop(false, false, false);
    }
    // With an empty list even id 0 has no picture. The previous pass showed car0, so a sprite left
    // over from it would be caught here.
    GameController::instance->SetVehicleSprites({});
    run->inCaptureProgressVehicleID = 0;
    menus->SetContinuePop(true, true, false);
    EXPECT_EQ(image(), "");
}

TEST_F(ContinueOffer, ATimerAtExactlyZeroDeclinesInTheNextFrame) {
    Start();
    FallAndWaitForOffer();
    ASSERT_TRUE(OfferOpen());
    // A step of 0.1 s from 0.001 s runs past the end of the timer, yet that call must leave the
    // offer open. The decline belongs to a later frame.
    offer->timerCurrentTime = 0.001f;
    offer->AdvanceTimer(0.1f);
    EXPECT_TRUE(OfferOpen());
    offer->timerCurrentTime = 0;
    // The decline must come in the next frame even though AdOnTop(true) was called just before it.
    offer->AdOnTop(true);
    Frames(1);
    EXPECT_FALSE(OfferOpen());
    EXPECT_TRUE(run->dead);
}

TEST_F(ContinueOffer, CaptureTutorialHidesTheCurrencyBar) {
    Start(TutorialStage::CaptureCar);
    menus->SetContinuePop(true, true, false);
    EXPECT_FALSE(Active("HUDGroup"));
    // The popup is closed before the stage changes, so that the next call is a real opening and
    // has to look at the new stage.
    menus->SetContinuePop(false, false, false);
    GameController::instance->tutorialManager->SetTutorialStage(TutorialStage::PostTutorial);
    menus->SetContinuePop(true, true, false);
    EXPECT_TRUE(Active("HUDGroup"));
}

// The captured-car card: the id clamped to the picture list; no picture for an empty list.
TEST_F(ContinueOffer, CapturedCarCardClampsTheIdAndShowsNoPictureForAnEmptyList) {
    Start();
    // The card is built by hand here, so its image and name references must be set and both
    // children given their components before UpdateForVehicle is called.
    engine::SceneObject* card = engine::SceneObject::Create("CarCapturedUI", &canvas->transform());
    auto* ui = card->AddComponent<CarCapturedUI>();
    ui->carImage = Child(card, "Image");
    ui->carName = Child(card, "Name");
    Child(card, "Image")->AddComponent<engine::Image>();
    Child(card, "Name")->AddComponent<engine::Text>();
    struct Case {
        std::vector<std::string> pictures;
        int id;
        std::string picture;
        int nameOf;
    };
    // The name follows the clamped id: id 5 with two pictures shows picture b and the name of car
    // 1. With no pictures there is no upper limit, so 2 stays 2, but -1 still becomes 0.
    const std::vector<Case> cases = {{{"a", "b", "c"}, 1, "b", 1},
                                     {{"a", "b"}, 5, "b", 1},
                                     {{"a", "b"}, -3, "a", 0},
                                     {{}, 2, "", 2},
                                     {{}, -1, "", 0}};
    for (const Case& c : cases) {
        GameController::instance->SetVehicleSprites(c.pictures);
        ui->UpdateForVehicle(c.id);
        EXPECT_EQ(Child(card, "Image")->GetComponent<engine::Image>()->sprite, c.picture) << c.id;
        EXPECT_EQ(Child(card, "Image")->GetComponent<engine::Image>()->enabled(), !c.picture.empty()) << c.id;
        const SportsCarDataPtr car = InventoryManager::SportsCars()->GetCarForID(c.nameOf);
        EXPECT_EQ(Child(card, "Name")->GetComponent<engine::Text>()->text, car ? car->name : "") << c.id;
    }
}

}  // namespace
