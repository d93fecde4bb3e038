#pragma once
// The menu tutorial's stage; only moves forward. Stored as an int preference.
#include <array>
#include <string_view>

#include "data/EnumNames.h"

enum class TutorialStage : int {
    ShowStory = 0,
    TapToPlay = 1,
    CollectCash = 2,
    VisitGarage = 3,
    GarageCollectionUnlock = 4,
    CaptureCar = 5,
    CompleteMission = 6,
    VisitGarageAfterCapture = 7,
    UpgradeCollection = 8,
    CheatRace = 9,
    TutorialComplete = 10,
    PostTutorial = 11,
};

inline constexpr std::array<std::string_view, 12> kTutorialStageNames = {"ShowStory",
                                                                         "TapToPlay",
                                                                         "CollectCash",
                                                                         "VisitGarage",
                                                                         "GarageCollectionUnlock",
                                                                         "CaptureCar",
                                                                         "CompleteMission",
                                                                         "VisitGarageAfterCapture",
                                                                         "UpgradeCollection",
                                                                         "CheatRace",
                                                                         "TutorialComplete",
                                                                         "PostTutorial"};

// The value's name; the decimal value for a stage outside the list.
std::string TutorialStageName(TutorialStage stage);
