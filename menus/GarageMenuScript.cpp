// GarageMenuScript: building the list, the headings, entering and leaving
// the garage and the tutorial's first tile.
#include "menus/GarageMenuScript.h"

#include <algorithm>

#include "data/InventoryManager.h"
#include "data/LocalClock.h"
#include "data/Localization.h"
#include "data/SportsCarInventory.h"
#include "menus/CollectionGroupAlignmentAdjuster.h"
#include "menus/CollectionItem.h"
#include "menus/CollectionTypeHeadingSetter.h"
#include "menus/MenuController.h"
#include "menus/NextUpgrade.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "run/GameController.h"
#include "services/LocalNotificationManager.h"

namespace {
// Returns an empty string for an index outside the list: with three sprites, 2 gives the last one
// and both -1 and 3 give "".
std::string At(const std::vector<std::string>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : "";
}
}  // namespace

// Finds the garage by its fixed place in the scene and returns null if the canvas, the screen or
// the component is missing. Moving or renaming either object breaks the tiles and button handlers
// that rely on this lookup.
GarageMenuScript* GarageMenuScript::InScene() {
    engine::SceneObject* canvas = engine::SceneObject::Find("/Canvas");
    engine::Transform* screen = canvas ? canvas->transform().Find("GarageScreen") : nullptr;
    return screen ? screen->sceneObject().GetComponent<GarageMenuScript>() : nullptr;
}

void GarageMenuScript::VisitFields(engine::FieldVisitor& v) {
    BaseMenu::VisitFields(v);
    v.Field("scrollViewContent", scrollViewContent);
    v.Field("collectionGroup", collectionGroup);
    v.Field("collectionItem", collectionItem);
    v.Field("rarityHeading", rarityHeading);
    v.Field("upgradePopup", upgradePopup);
    v.Field("NotEnoughCurrencyPopup", NotEnoughCurrencyPopup);
    v.Field("carUnlockedPopup", carUnlockedPopup);
    v.Field("carUnlockConfirmationPopup", carUnlockConfirmationPopup);
    v.Field("doubleIncomeButton", doubleIncomeButton);
    v.Field("vehicleSprites", vehicleSprites);
    v.Field("lockedVehicleSprites", lockedVehicleSprites);
    v.Field("strikeSprites", strikeSprites);
    v.Field("upgradesSprites", upgradesSprites);
    v.Field("collectionBackgroundSprites", collectionBackgroundSprites);
    v.Field("collectionEffectTemplate", collectionEffectTemplate);
}

std::string GarageMenuScript::VehicleSprite(int uid) const { return At(vehicleSprites, uid); }
std::string GarageMenuScript::LockedVehicleSprite(int uid) const { return At(lockedVehicleSprites, uid); }
std::string GarageMenuScript::BackgroundSprite(int rarity) const { return At(collectionBackgroundSprites, rarity); }
std::string GarageMenuScript::UpgradeSprite(int upgradeID) const { return At(upgradesSprites, upgradeID); }

// The tutorial's lessons are tied to the collection with ID 0; null when there is no inventory or
// no such collection.
SportsCarDataPtr GarageMenuScript::TutorialCar() {
    const auto& garage = InventoryManager::SportsCars();
    return garage ? garage->GetCarForID(0) : nullptr;
}

// The unlock lesson needs the price of car 0, and other lessons the cost of its next upgrade. With
// no car or no upgrade left the answer is false.
bool GarageMenuScript::LessonAffordable(TutorialStage lesson) {
    const SportsCarDataPtr first = TutorialCar();
    if (!first) return false;
    if (lesson == TutorialStage::GarageCollectionUnlock) return CanAfford(first->unlockCost);
    const CarCollectionUpgrade* next = NextUpgradeOf(*first);
    return next && CanAfford(next->cost);
}

// Reads the stage from the manager each time, unlike the stage member, which Enable may set
// differently. Without a manager the tutorial counts as over.
TutorialStage GarageMenuScript::LiveStage() const {
    TutorialManager* manager = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    return manager ? manager->GetTutorialStage() : TutorialStage::PostTutorial;
}

void GarageMenuScript::Show(MenuType type) {
    if (menuController) menuController->ShowMenu(type);
}

void GarageMenuScript::Init() {
    BaseMenu::Init();
    if (GameController::instance) GameController::instance->SetVehicleSprites(vehicleSprites);
    // The list is built here, so the inventory must be loaded before Init for its collections to
    // appear.
    SetupCollectionItems();
    if (LocalNotificationManager::instance) {
        const LocalDateTime now = LocalClock::Now();
        // The delay's count is added straight to the clock's ticks, so both must be in the same
        // unit; the time keeps the kind of the clock it was read from.
        LocalNotificationManager::instance->ScheduleLocalNotification(
            LocalDateTime{now.ticks + kReminderDelay.count(), now.kind}, kReminderTitle, kReminderText, kReminderId);
    }
}

// The uid is the index into both sprite lists, so both must be long enough. With ten normal and
// eight locked pictures, uid 8 is refused.
bool GarageMenuScript::ListsPictureOf(const SportsCarData& car) const {
    const auto fits = [&](const std::vector<std::string>& sprites) {
        return car.uid >= 0 && car.uid < static_cast<int>(sprites.size());
    };
    return fits(vehicleSprites) && fits(lockedVehicleSprites);
}

// Sorts the collections by rarity first, then builds a heading and a grid for each group and fills
// the grid with tiles. Collections that are refused in the first pass are missing from the tiles
// and from the heading's counts alike.
void GarageMenuScript::SetupCollectionItems() {
    for (auto& cars : raritywiseSeperatedCarlists) cars.clear();
    for (auto& tiles : rarityWiseSeperatedCollectionItems) tiles.clear();
    headingsList.clear();
    if (const auto& garage = InventoryManager::SportsCars()) {
        for (const SportsCarDataPtr& car : garage->CarsList()) {
            if (!car) continue;
            const int rarity = car->GetRarity();
            // The rarity becomes an array index below, so a value outside the groups must be
            // stopped here.
            if (!IsCarRarity(rarity)) {
                engine::DebugLog::Error("DEBUG: garage: collection " + std::to_string(car->uid) + " has rarity " +
                                        std::to_string(rarity) + ", not one of the " + std::to_string(kCarRarityCount) +
                                        " groups; its tile is left out");
                continue;
            }
            if (!ListsPictureOf(*car)) {
                engine::DebugLog::Error("DEBUG: garage: no picture for collection " + std::to_string(car->uid) +
                                        " in the vehicle sprite lists; its tile is left out");
                continue;
            }
            raritywiseSeperatedCarlists[static_cast<std::size_t>(rarity)].push_back(car);
        }
    }
    engine::Transform* content = scrollViewContent ? &scrollViewContent->transform() : nullptr;
    if (!content) {
        engine::DebugLog::Error("DEBUG: garage: no scroll content; the list is empty");
        return;
    }
    // Groups are created in rarity order, heading before grid, and that is the order of the
    // children under the content. An empty group still gets both.
    for (int rarity = 0; rarity < kCarRarityCount; ++rarity) {
        engine::SceneObject* heading = engine::Instantiate(rarityHeading, content);
        engine::SceneObject* group = engine::Instantiate(collectionGroup, content);
        // The grid is fitted to the screen before its tiles are added.
        if (group)
            if (auto* adjuster = group->GetComponent<CollectionGroupAlignmentAdjuster>())
                adjuster->ScreenRatioAdjuster();
        const auto r = static_cast<std::size_t>(rarity);
        for (const SportsCarDataPtr& car : raritywiseSeperatedCarlists[r]) {
            engine::SceneObject* tile = group ? engine::Instantiate(collectionItem, &group->transform()) : nullptr;
            auto* item = tile ? tile->GetComponent<CollectionItem>() : nullptr;
            // A tile that could not be made, or that lacks its CollectionItem, is left out of the
            // tile list, while its car stays in the car list. The two lists then no longer match
            // by index.
            if (!item) continue;
            item->SetProperties(car, LockedVehicleSprite(car->uid), VehicleSprite(car->uid), BackgroundSprite(rarity));
            rarityWiseSeperatedCollectionItems[r].push_back(tile);
        }
        // Pushed even when null, because CollectionHeaderUpdater takes the index in this list as
        // the rarity.
        headingsList.push_back(heading);
    }
    // Runs after the loop since it needs the finished headings and car lists.
    CollectionHeaderUpdater();
    // An empty heading below the last group keeps it clear of the screen's edge.
    if (engine::SceneObject* spacer = engine::Instantiate(rarityHeading, content))
        if (auto* setter = spacer->GetComponent<CollectionTypeHeadingSetter>())
            setter->SetHeaderProperties("", "", "", false);
}

// Accepts a null heading and a rarity outside the groups by doing nothing, so callers can pass
// list entries unchecked.
void GarageMenuScript::SetHeadingString(engine::SceneObject* rarityHeadinTransform, int rarity, int unlockCount,
                                        int totalCount) {
    if (!rarityHeadinTransform || !IsCarRarity(rarity)) return;
    auto* setter = rarityHeadinTransform->GetComponent<CollectionTypeHeadingSetter>();
    if (!setter) return;
    const std::string name = Localization::GetText(kCarRarityNameKeys[static_cast<std::size_t>(rarity)]);
    const std::string count = "(" + std::to_string(unlockCount) + "/" + std::to_string(totalCount) + ")";
    setter->SetHeaderProperties(name, count, At(strikeSprites, rarity), true);
}

// Recounts from the records each time, so a heading follows an unlock without rebuilding the list.
// Five cars of which three are Locked give "(2/5)".
void GarageMenuScript::CollectionHeaderUpdater() {
    for (std::size_t r = 0; r < headingsList.size() && r < raritywiseSeperatedCarlists.size(); ++r) {
        const auto& cars = raritywiseSeperatedCarlists[r];
        // The records are used without a null check because SetupCollectionItems leaves null ones
        // out.
        const int revealed = static_cast<int>(std::count_if(
            cars.begin(), cars.end(), [](const SportsCarDataPtr& car) { return car->status != CarStatus::Locked; }));
        SetHeadingString(headingsList[r].Get(), static_cast<int>(r), revealed, static_cast<int>(cars.size()));
    }
}

void GarageMenuScript::Disable() { sceneObject().SetActive(false); }

// Moves the tutorial on to the lesson that fits this visit, shows the garage, then starts the
// lesson if the player can pay for it. The stage is read again after each change, so the later
// checks see the result of the earlier ones: a visit may pass from VisitGarage to the unlock
// lesson and, if car 0 is already unlocked, straight past it.
void GarageMenuScript::Enable() {
    tutorial = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    stage = LiveStage();
    // A stage other than PostTutorial can only come from a live manager, which is why tutorial is
    // used without a null check from here on.
    if (stage == TutorialStage::VisitGarageAfterCapture) {
        tutorial->HideVisitGarageAfterCapture();
        tutorial->SetTutorialStage(TutorialStage::UpgradeCollection);
        stage = LiveStage();
    }
    if (stage == TutorialStage::VisitGarage) {
        tutorial->HideVisitGarage();
        tutorial->SetTutorialStage(TutorialStage::GarageCollectionUnlock);
        stage = LiveStage();
    }
    const SportsCarDataPtr first = TutorialCar();
    // Car 0 paid and unlocked, but the unlocked popup's OK never came (the
    // player left in between): the unlock step is over.
    if (stage == TutorialStage::GarageCollectionUnlock && first && first->status != CarStatus::Locked) {
        tutorial->HideVisitGarage();
        tutorial->FinishCollectionUnlockStep();
        stage = LiveStage();
    }
    // Every upgrade of car 0 bought before the lesson: it has nothing left to
    // teach, and the cheat lesson lives in its popup, so the tutorial ends.
    if (stage == TutorialStage::UpgradeCollection && first && !NextUpgradeOf(*first)) {
        tutorial->FinishTutorial();
        stage = LiveStage();
    }
    sceneObject().SetActive(true);
    if (stage == TutorialStage::UpgradeCollection || stage == TutorialStage::GarageCollectionUnlock) {
        if (stage == TutorialStage::UpgradeCollection) tutorial->HideVisitGarageAfterCapture();
        else tutorial->HideVisitGarage();
        // The lesson's cover hides Home and its popups close only by paying:
        // a player who cannot pay gets the garage as outside the tutorial, and
        // the lesson waits at its stage for a visit where they can.
        if (!LessonAffordable(stage)) {
            // Only the member changes. The manager still holds the lesson's stage, so the next
            // Enable reads it afresh and checks the wallet again.
            stage = TutorialStage::PostTutorial;
        } else if (!tutorialItemInstatiated) {
            // The flag lets the sequence start once, however often the garage is entered. It stays
            // false while the lesson is unaffordable, so a later visit can still start it.
            StartSequence(GarageFirstItemInstantiator(), "GarageFirstItemInstantiator");
            tutorialItemInstatiated = true;
        }
    }
    UpdateDoubleButton();
}

// Hands the first tile of the Common group to the tutorial. The checks for affordability look at
// car 0 instead, so the lesson relies on car 0 leading that group.
engine::Sequence GarageMenuScript::GarageFirstItemInstantiator() {
    // The tiles and cars are read after the wait, so the checks below see the lists as they are
    // when the tutorial uses them.
    co_await engine::EndOfFrame{};
    const auto& tiles = rarityWiseSeperatedCollectionItems[0];
    const auto& cars = raritywiseSeperatedCarlists[0];
    // The tile reference is tested as well as the list, since an entry can be empty. The flag set
    // in Enable stays set after this failure, so the sequence is not tried again.
    if (!tutorial || tiles.empty() || cars.empty() || !tiles.front()) {
        engine::DebugLog::Error("DEBUG: garage: no first tile of the first group for the tutorial");
        co_return;
    }
    const SportsCarDataPtr& car = cars.front();
    tutorial->ShowUnlockCollection(tiles.front().Get(), car, LockedVehicleSprite(car->uid), VehicleSprite(car->uid),
                                   BackgroundSprite(0));
}

void GarageMenuScript::HomeButtonCallBack() {
    // The live stage is asked, not the member, because the tutorial can move on while the garage
    // is open. In the cheat lesson, Home ends the tutorial and the player stays in the garage; a
    // second press then leads to the main menu.
    if (LiveStage() == TutorialStage::CheatRace) {
        // Reaching CheatRace proves that the controller and its manager exist, so neither is
        // checked.
        GameController::instance->tutorialManager->FinishTutorial();
        Show(MenuType::GarageScreen);
        return;
    }
    Show(MenuType::MainMenuScreen);
}

// Closes the upgrade popup itself and then asks for the garage screen; without a menu controller
// only the closing happens.
void GarageMenuScript::UpgradePopupBackButton() {
    engine::ObjectRefs::SetActive(upgradePopup, false);
    Show(MenuType::GarageScreen);
}
