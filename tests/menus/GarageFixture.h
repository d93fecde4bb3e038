#pragma once
// The shipped first scene and menu scene opened on the garage, as a player
// leaving a run for it would see them: the shipped car table, a local clock
// the test moves, the advertising stand-in past its consent popup, and
// helpers to shape the collections before the garage opens and to tap tiles
// as a player would.
#include <functional>
#include <string>

#include "data/GameStateManager.h"
#include "data/LocalClock.h"
#include "data/SportsCarInventory.h"
#include "menus/CollectionItem.h"
#include "menus/CollectionLook.h"
#include "menus/GarageMenuScript.h"
#include "menus/TutorialManager.h"
#include "menus/UpgradePopupManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiPress.h"
#include "run_screens/ShippedRunFixture.h"

class ShippedGarage : public ShippedRun {
protected:
    static constexpr std::int64_t kTicksPerSecond = 10000000;
    static constexpr const char* kGarage = "Canvas/GarageScreen";
    static constexpr const char* kTutorial = "Canvas/TutorialScreenRevamp";

    void SetUp() override {
        ShippedRun::SetUp();
        now = LocalDateTime{63'900'000'000LL * kTicksPerSecond};
        LocalClock::SetSource([this] { return now; });
        engine::PreferenceStore::SetInt("HasSeenFirstAd", 1);
    }
    void TearDown() override {
        LocalClock::SetSource({});
        ShippedRun::TearDown();
    }

    // A later launch at `stage`; `shape` changes the stores before the menu
    // scene opens on `first` (the garage, as from a run's death screen).
    void OpenMenu(TutorialStage stage, const std::function<void()>& shape = {},
                  MenuType first = MenuType::GarageScreen) {
        StoreStage(stage);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        if (shape) shape();
        GameController::instance->LoadMenu(first);
        Frames(2);
        garage = GarageMenuScript::InScene();
        ASSERT_NE(garage, nullptr);
    }
    void OpenGarage(TutorialStage stage = TutorialStage::PostTutorial, const std::function<void()>& shape = {}) {
        OpenMenu(stage, shape);
    }

    static SportsCarData& Car(int uid) { return *InventoryManager::SportsCars()->GetCarForID(uid); }
    // Captured cars in a collection, its race running or (racing false) ended.
    static void Populate(int uid, int count, bool racing) {
        SportsCarData& car = Car(uid);
        car.status = CarStatus::Populated;
        car.collectionCount = count;
        car.StartRace();
        if (!racing) car.HandleRaceDurationComplete();
    }
    static void Unlock(int uid) { Car(uid).status = CarStatus::Unlocked; }

    // The garage's own tile of a collection (not the tutorial's copy).
    CollectionItem* TileOf(int uid) const {
        for (const auto& tiles : garage->rarityWiseSeperatedCollectionItems)
            for (const auto& tile : tiles)
                if (auto* item = tile ? tile->GetComponent<CollectionItem>() : nullptr)
                    if (item->carData && item->carData->uid == uid) return item;
        return nullptr;
    }
    // The tutorial's copy of the first tile, in its holder.
    static CollectionItem* TutorialTile(const std::string& holder) {
        engine::SceneObject* object = At(std::string(kTutorial) + "/" + holder);
        return object ? object->GetComponentInChildren<CollectionItem>() : nullptr;
    }
    // A press on a tile as a player would make it; fails the test when the tile cannot be pressed.
    static void Tap(CollectionItem* tile) {
        ASSERT_NE(tile, nullptr);
        auto* button = tile->GetComponent<engine::Button>();
        std::string why;
        ASSERT_TRUE(button && engine::CanPress(*button, &why)) << why;
        engine::Press(*button);
    }
    static bool Shown(const std::string& pathBelowCanvas) { return ActiveAt("Canvas/" + pathBelowCanvas); }
    UpgradePopupManager* Popup() const { return garage->upgradePopup->GetComponent<UpgradePopupManager>(); }
    static TutorialManager& Tutorial() { return *GameController::instance->tutorialManager; }
    static TutorialStage Stage() { return Tutorial().GetTutorialStage(); }

    // The game state as the save file holds it now (null when there is none).
    static std::shared_ptr<GameState> Saved() { return GameStateManager::LoadSavedStateFromDisk(); }

    void AdvanceClock(std::int64_t seconds) { now.ticks += seconds * kTicksPerSecond; }

    GarageMenuScript* garage = nullptr;
    LocalDateTime now;
};
