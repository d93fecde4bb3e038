#pragma once
// The garage (type GarageScreen), at the scene path "Canvas/GarageScreen":
// every sports-car collection as a tile in a scrolling list, grouped by
// rarity under headings that count the revealed collections. A tap unlocks a
// Locked collection for cash (after a confirmation), collects the income of
// one whose race has ended (starting the next race), or opens the upgrade
// popup. A rewarded video (placement Repairs) doubles the pending income of
// every collection with captured cars. While shown it keeps the races up to
// date, saving the game state when a race has started, ended or changed its
// double flag. It also carries the garage steps of the menu tutorial.
//
// Ownership: the headings, groups and tiles are children of the scroll
// content, made at Init from the templates, held through references that
// read as null once gone; the collections belong to the live garage
// (InventoryManager::SportsCars()). Main loop only; the button handlers may
// be called from any frame phase.
#include <array>
#include <string>
#include <vector>

#include "data/SportsCarData.h"
#include "data/TimeSpan.h"
#include "menus/BaseMenu.h"
#include "menus/CarRarity.h"
#include "menus/TutorialStage.h"
#include "platform/Sequence.h"
#include "platform/ui/Button.h"

class AdPluginManager;
class CollectionItem;
class TutorialManager;

class GarageMenuScript : public BaseMenu {
public:
    // The collect effect is removed this long (game time) after it starts.
    static constexpr float kCollectEffectLifetime = 2;
    // The tile's child the collect effect is drawn just behind.
    static constexpr const char* kCarImageChild = "CollectionCarImage";
    // The reminder of waiting income, scheduled again at each set-up.
    static constexpr TimeSpan kReminderDelay = std::chrono::hours(24);
    static constexpr const char* kReminderTitle = "Reminder!";
    static constexpr const char* kReminderText = "Your cash is ready to collect";
    static constexpr int kReminderId = 247;

    engine::ObjectRef<engine::SceneObject> scrollViewContent;
    engine::TemplateRef collectionGroup;
    engine::TemplateRef collectionItem;
    engine::TemplateRef rarityHeading;
    engine::ObjectRef<engine::SceneObject> upgradePopup;
    engine::ObjectRef<engine::SceneObject> NotEnoughCurrencyPopup;
    engine::ObjectRef<engine::SceneObject> carUnlockedPopup;
    engine::ObjectRef<engine::SceneObject> carUnlockConfirmationPopup;
    engine::ObjectRef<engine::Button> doubleIncomeButton;
    std::vector<std::string> vehicleSprites;               // by car uid
    std::vector<std::string> lockedVehicleSprites;         // by car uid
    std::vector<std::string> strikeSprites;                // by rarity
    std::vector<std::string> upgradesSprites;              // by upgrade id
    std::vector<std::string> collectionBackgroundSprites;  // by rarity
    engine::TemplateRef collectionEffectTemplate;

    std::array<std::vector<engine::Ref<engine::SceneObject>>, kCarRarityCount> rarityWiseSeperatedCollectionItems;
    SportsCarDataPtr localCarData;
    engine::Ref<CollectionItem> localCollectionItem;
    std::array<std::vector<SportsCarDataPtr>, kCarRarityCount> raritywiseSeperatedCarlists;
    std::vector<engine::Ref<engine::SceneObject>> headingsList;
    bool tutorialItemInstatiated = false;
    // The stage whose rules this visit follows, read at Enable: the live
    // stage, or PostTutorial when the lesson of the stage of arrival (the
    // first unlock, the first upgrade) cannot be paid for on this visit.
    TutorialStage stage = TutorialStage::PostTutorial;
    engine::Ref<TutorialManager> tutorial;

    // The garage of the open menu scene (active or not), or null.
    static GarageMenuScript* InScene();

    void VisitFields(engine::FieldVisitor& v) override;

    void Init() override;
    void Disable() override;
    void Enable() override;

    void CollectionItemButtonCallback(const SportsCarDataPtr& _cardata, CollectionItem* collectionItem);
    void CarUnlockConfirmationYes();
    // True when the collection of the last tap can still be paid for;
    // otherwise opens the not-enough-cash popup.
    bool UnlockStillAffordable();
    void HomeButtonCallBack();
    void UpgradePopupBackButton();
    void DoubleButtonCalbback();
    void OnRewardeVideoClosedCallHandler(bool videoFinshed);

    // The pictures by uid, rarity and upgrade id; empty for one the lists lack.
    std::string VehicleSprite(int uid) const;
    std::string LockedVehicleSprite(int uid) const;
    std::string BackgroundSprite(int rarity) const;
    std::string UpgradeSprite(int upgradeID) const;

    void SetupCollectionItems();
    void SetHeadingString(engine::SceneObject* rarityHeadinTransform, int rarity, int unlockCount, int totalCount);
    void CollectionHeaderUpdater();
    void UpdateDoubleButton();
    bool CheckDoubleRequirement() const;
    void CollectionState(const SportsCarDataPtr& carData, CollectionItem* _collectionItem);
    void CollectRaceIncome(const SportsCarDataPtr& given);
    void EnableDoubleBounsOnPopulatedCollections();
    engine::Sequence GarageFirstItemInstantiator();

protected:
    void OnUpdate() override;

private:
    // Car 0, whose unlock and upgrade the tutorial teaches; null without a garage.
    static SportsCarDataPtr TutorialCar();
    static bool CanAfford(const CostPtr& cost);
    TutorialStage LiveStage() const;
    // True when the player can pay for the lesson of the stage of arrival.
    static bool LessonAffordable(TutorialStage lesson);
    // The garage's own tile of a collection, or null.
    CollectionItem* TileOf(int uid) const;
    void Show(MenuType type);
    void OpenUpgradePopup(const SportsCarDataPtr& car);
    void ShowNotEnoughCash();
    void RefreshTile(CollectionItem* item, const SportsCarDataPtr& car);
    void PlayCollectEffect(CollectionItem& item);
    bool ListsPictureOf(const SportsCarData& car) const;
    AdPluginManager* Ads();

    engine::Ref<AdPluginManager> ads;
};
