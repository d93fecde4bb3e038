#include "menus/UpgradePopupManager.h"

#include <array>
#include <cstdio>
#include <string>

#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "data/Localization.h"
#include "data/SportsCarInventory.h"
#include "menus/GarageMenuScript.h"
#include "menus/NotEnoughCashPopupHandler.h"
#include "menus/TutorialManager.h"
#include "menus/Upgrade.h"
#include "menus/WidgetAccess.h"
#include "platform/DebugLog.h"
#include "platform/ObjectRefs.h"
#include "platform/ui/Button.h"
#include "run/GameController.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

namespace {

// An upgrade kind: its fixed title, the string-table key of its description
// (one bracketed placeholder for the strength) and the factor the strength
// is shown with.
struct UpgradeKind {
    const char* title;
    const char* descriptionKey;
    float shownFactor;
};
constexpr std::array<UpgradeKind, kCarCollectionUpgradesIDsCount> kUpgradeKinds = {{
    {"Cash Money!", "Garage_Upgrade1", 1},
    {"Velmoor", "Garage_Upgrade2", 1},
    {"On the Run", "Garage_Upgrade3", 1},
    {"Jump!", "Garage_Upgrade4", 1},
    {"Stick the Landing", "Garage_Upgrade5", 1},
    {"Trust Me", "Garage_Upgrade6", 100},
    {"GTA", "Garage_Upgrade7", 1},
}};

bool IsUpgradeKind(int id) { return id >= 0 && id < kCarCollectionUpgradesIDsCount; }

// A strength as the general number format shows it: 0.25, 2, 25.
std::string GeneralNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

TutorialManager* Tutorial() { return GameController::instance ? GameController::instance->tutorialManager : nullptr; }

TutorialStage LiveStage() {
    TutorialManager* tutorial = Tutorial();
    return tutorial ? tutorial->GetTutorialStage() : TutorialStage::PostTutorial;
}

CurrencyManager* Wallet() { return InventoryManager::Currencies().get(); }

bool CanAfford(const Cost& cost) { return Wallet() && Wallet()->CanAfford(cost); }

void LogEvent(CustomAnalyticsEvent event, AnalyticsEventData data) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->LogCustomEvent(ToString(event), std::move(data));
}

}  // namespace

void UpgradePopupManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("carName", carName);
    v.Field("collectionCount", collectionCount);
    v.Field("RaceTimerRemainingText", RaceTimerRemainingText);
    v.Field("upgrades", upgrades);
    v.Field("notEnoughCarPartPopup", notEnoughCarPartPopup);
    v.Field("upgradeButton", upgradeButton);
    v.Field("upgradeButtonText", upgradeButtonText);
    v.Field("bonusText", bonusText);
    v.Field("cheatRaceConfirmationPopup", cheatRaceConfirmationPopup);
    v.Field("cheatConfirmationPopupCost", cheatConfirmationPopupCost);
    v.Field("carSprite", carSprite);
    v.Field("cheatButton", cheatButton);
}

const std::string& UpgradePopupManager::UpgradeTitle(int upgradeID) {
    static const std::array<std::string, kCarCollectionUpgradesIDsCount> titles = [] {
        std::array<std::string, kCarCollectionUpgradesIDsCount> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = kUpgradeKinds[i].title;
        return all;
    }();
    static const std::string none;
    return IsUpgradeKind(upgradeID) ? titles[static_cast<std::size_t>(upgradeID)] : none;
}

void UpgradePopupManager::Init(const SportsCarDataPtr& car) {
    upgradesTitle.assign(kCarCollectionUpgradesIDsCount, "");
    upgradesDescription.assign(kCarCollectionUpgradesIDsCount, "");
    if (!car) return;
    for (const auto& level : car->upgrades) {
        if (!level || !IsUpgradeKind(level->id)) continue;
        const auto id = static_cast<std::size_t>(level->id);
        upgradesTitle[id] = kUpgradeKinds[id].title;
        upgradesDescription[id] = Localization::GetText(kUpgradeKinds[id].descriptionKey,
                                                        {GeneralNumber(level->reward * kUpgradeKinds[id].shownFactor)});
    }
}

int UpgradePopupManager::GetUpgradeIDIndex(int activeUpId) const {
    if (!carData) return -1;
    for (std::size_t i = 0; i < carData->upgrades.size(); ++i)
        if (carData->upgrades[i] && carData->upgrades[i]->id == activeUpId) return static_cast<int>(i);
    return -1;
}

void UpgradePopupManager::SetUpgradeProperties(const SportsCarDataPtr& _cardata) {
    garageMenuScript = GarageMenuScript::InScene();
    carData = _cardata;
    if (!carData) return;
    const SportsCarData& car = *carData;
    widgets::SetText(carName, car.name);
    if (garageMenuScript) widgets::SetSprite(carSprite, garageMenuScript->VehicleSprite(car.uid));
    widgets::SetText(bonusText,
                     "<sprite=0>" + std::to_string(car.IncomePerVehicle ? car.IncomePerVehicle->Amount() : 0));
    widgets::SetText(collectionCount,
                     std::to_string(car.collectionCount) + "/" + std::to_string(car.collectionCountLimit));
    Init(carData);
    const bool more = car.currentLevel < 4;
    widgets::SetText(upgradeButtonText, Localization::GetText(more ? "Garage_UpgradePopup_UpgradeButton"
                                                                   : "Garage_UpgradePopup_UpgradeMaxButton"));
    if (upgradeButton)
        if (auto* button = upgradeButton->GetComponent<engine::Button>()) button->SetEnabled(more);
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        Upgrade* row = upgrades[i] ? upgrades[i]->GetComponent<Upgrade>() : nullptr;
        if (!row) continue;
        if (i >= car.upgrades.size() || !car.upgrades[i]) {
            engine::DebugLog::Warning("Collection " + std::to_string(car.uid) + " has no upgrade level " +
                                      std::to_string(i) + "; its row is left as it was");
            continue;
        }
        const CarCollectionUpgrade& level = *car.upgrades[i];
        const int index = static_cast<int>(i);
        const bool bought = index <= car.currentLevel;
        const bool next = index == car.currentLevel + 1;
        const std::string title = IsUpgradeKind(level.id) ? upgradesTitle[static_cast<std::size_t>(level.id)] : "";
        const std::string description =
            IsUpgradeKind(level.id) ? upgradesDescription[static_cast<std::size_t>(level.id)] : "";
        row->SetProperties(level.id, next, bought, bought, !bought, title, description,
                           std::to_string(level.cost ? level.cost->Amount() : 0));
        if (next) activeUpgradeId = level.id;
    }
}

void UpgradePopupManager::OnUpdate() {
    if (!carData) return;
    const int cost = carData->CalculateCheatCost();
    KeepTutorialRaceRunning();
    UpdateTimer(*carData);
    UpdateCheatButton(*carData);
    widgets::SetText(cheatConfirmationPopupCost, std::to_string(cost));
}

void UpgradePopupManager::KeepTutorialRaceRunning() {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial || tutorial->GetTutorialStage() != TutorialStage::CheatRace || tutorial->TutorialCheatConfirmed())
        return;
    const auto& cars = InventoryManager::SportsCars();
    const SportsCarDataPtr first = cars ? cars->GetCarForID(0) : nullptr;
    if (!first || first->HasRaceActive()) return;
    first->StartRace();
    SaveGarage();
}

std::string UpgradePopupManager::FormatRaceTime(TimeSpan remaining) {
    if (remaining <= TimeSpan::zero()) return "00:00:00";
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void UpgradePopupManager::UpdateTimer(const SportsCarData& given) {
    const bool racing = given.status == CarStatus::Populated && given.HasRaceActive();
    widgets::SetText(RaceTimerRemainingText, racing ? FormatRaceTime(given.GetRaceTimeRemaining()) : "00:00:00");
}

void UpgradePopupManager::UpdateCheatButton(const SportsCarData& given) {
    if (!cheatButton) return;
    cheatButton->interactable = given.status == CarStatus::Populated && given.HasRaceActive() &&
                                given.GetRaceTimeRemaining() > TimeSpan::zero();
}

void UpgradePopupManager::Purchase(const CarCollectionUpgrade& level) {
    if (Wallet() && level.cost) Wallet()->Deduct(*level.cost);
    const auto& cars = InventoryManager::SportsCars();
    if (!cars) return;
    cars->CollectionLevelUp(carData->uid);
    SetUpgradeProperties(cars->GetCarForID(carData->uid));
}

void UpgradePopupManager::LogUpgraded(const CarCollectionUpgrade& level) const {
    LogEvent(CustomAnalyticsEvent::vehicle_upgraded, {{"vehicle_id", carData->uid},
                                                      {"upgrade_id", level.id},
                                                      {"upgrade_level", carData->currentLevel + 1},
                                                      {"upgrade_cost", level.cost ? level.cost->Amount() : 0}});
}

void UpgradePopupManager::ShowNotEnough(const std::string& title, const std::string& description) {
    engine::ObjectRefs::SetActive(notEnoughCarPartPopup, true);
    if (notEnoughCarPartPopup)
        if (auto* popup = notEnoughCarPartPopup->GetComponent<NotEnoughCashPopupHandler>())
            popup->SetPopupProperties(title, description);
}

bool UpgradePopupManager::InUpgradeLesson() const {
    if (LiveStage() != TutorialStage::UpgradeCollection) return false;
    return !garageMenuScript || garageMenuScript->stage == TutorialStage::UpgradeCollection;
}

void UpgradePopupManager::UpgradeButtonCallBack() {
    if (!carData) return;
    const int index = GetUpgradeIDIndex(activeUpgradeId);
    const CarCollectionUpgradePtr level = index >= 0 ? carData->upgrades[static_cast<std::size_t>(index)] : nullptr;
    const bool affordable = level && level->cost && CanAfford(*level->cost);
    if (InUpgradeLesson()) {
        if (!affordable) return;
        Purchase(*level);
        if (TutorialManager* tutorial = Tutorial()) tutorial->UpgradeButtonCallback(carData);
        LogUpgraded(*level);
        return;
    }
    if (carData->currentLevel > 3) {
        widgets::SetText(upgradeButtonText, "MAX");
        if (upgradeButton)
            if (auto* button = upgradeButton->GetComponent<engine::Button>()) button->SetEnabled(false);
        return;
    }
    if (!level) return;
    if (!affordable) {
        ShowNotEnough(Localization::GetText("Garage_NotEnoughCurrency_CarParts_Heading"),
                      Localization::GetText("Garage_NotEnoughCurrency_CarParts_Description"));
        return;
    }
    Purchase(*level);
    LogUpgraded(*level);
    if (carData->currentLevel == 4)
        LogEvent(CustomAnalyticsEvent::vehicle_upgrades_maxed, {{"vehicle_id", carData->uid}});
}

void UpgradePopupManager::CheatButtonCallback() {
    if (LiveStage() == TutorialStage::CheatRace) {
        if (TutorialManager* tutorial = Tutorial()) tutorial->CheatButtonCallbackTutorial();
        return;
    }
    engine::ObjectRefs::SetActive(cheatRaceConfirmationPopup, true);
}

void UpgradePopupManager::CheatWithGoldCallback() {
    if (!carData) return;
    if (LiveStage() == TutorialStage::CheatRace) {
        ProcessRaceResult();
        return;
    }
    const int cost = carData->CalculateCheatCost();
    const Cost price(cost, CurrencyType::Premium);
    if (!CanAfford(price)) {
        ShowNotEnough("Not Enough Gold", "Buy gold from shop");
        return;
    }
    Wallet()->Deduct(price);
    ProcessRaceResult();
    engine::ObjectRefs::SetActive(cheatRaceConfirmationPopup, false);
    LogEvent(CustomAnalyticsEvent::vehicle_race_cheat_used, {{"vehicle_id", carData->uid}, {"cheat_gold_cost", cost}});
}

void UpgradePopupManager::CheatWithGoldBackButonCallback() {
    engine::ObjectRefs::SetActive(cheatRaceConfirmationPopup, false);
}

void UpgradePopupManager::SaveGarage() {
    if (const auto& cars = InventoryManager::SportsCars()) cars->SaveToGameState();
}

void UpgradePopupManager::ProcessRaceResult() {
    TutorialManager* tutorial = Tutorial();
    if (tutorial && tutorial->GetTutorialStage() == TutorialStage::CheatRace) {
        const auto& cars = InventoryManager::SportsCars();
        if (const SportsCarDataPtr first = cars ? cars->GetCarForID(0) : nullptr) first->HandleRaceDurationComplete();
        tutorial->SetTutorialCheatConfirmed();
        SaveGarage();
        tutorial->HideCheatButtonCallbackTutorial();
        return;
    }
    if (carData) carData->HandleRaceDurationComplete();
    SaveGarage();
    sceneObject().SetActive(false);
}
