#pragma once
// One tile of the garage list: a collection in one of its four looks
// (CollectionLook.h). Every frame it keeps the upgrade badge, the double-
// income tag, the income and the race bar current, and turns itself to the
// Collect look as soon as its race has ended. A tap goes to the garage. The
// menu tutorial makes one working copy of a tile. Main loop only.
#include <string>

#include "data/SportsCarData.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class GarageMenuScript;

class CollectionItem : public engine::Component {
public:
    // A captured count from this number on shows as "99+".
    static constexpr int kCountShownInFull = 100;

    engine::ObjectRef<engine::Text> collectionName;
    engine::ObjectRef<engine::Image> collectionLockImage;
    engine::ObjectRef<engine::Image> collectonBackGround;
    std::string collectonBackGroundCollectStateImage;  // sprite of the Collect look's background
    engine::ObjectRef<engine::Text> collectionCount;
    engine::ObjectRef<engine::Image> collectionUnlockedCar;  // carries the ActiveRaceEffect
    engine::ObjectRef<engine::Image> collectionlockedCar;
    engine::ObjectRef<engine::Image> UnlockGroup;
    engine::ObjectRef<engine::Text> incomeEarned;
    engine::ObjectRef<engine::Image> upgradeAvailable;
    engine::ObjectRef<engine::Image> upgradeUnAvailable;  // hidden in the Locked and Collect looks, never shown
    engine::ObjectRef<engine::Text> unlockCost;
    engine::ObjectRef<engine::SceneObject> progressBar;
    engine::ObjectRef<engine::Image> ProgressBarFiller;
    engine::ObjectRef<engine::SceneObject> doubleTag;
    engine::ObjectRef<engine::SceneObject> cashCollectGroup;
    engine::ObjectRef<engine::SceneObject> collectionCountGroup;
    std::string greenFont;  // price font when the price can be paid
    std::string whiteFont;

    SportsCarDataPtr carData;
    // The garage at "Canvas/GarageScreen", taken at creation.
    engine::Ref<GarageMenuScript> garageMenuScript;

    void VisitFields(engine::FieldVisitor& v) override;

    // Shows the collection in the look of its state.
    void SetProperties(const SportsCarDataPtr& _carData, const std::string& carSpriteLocked,
                       const std::string& carSpriteUnLocked, const std::string& _collectionBackground);
    void UpdateProperties(const SportsCarDataPtr& _updatedData, const std::string& _carSpriteLocked,
                          const std::string& _carSpriteUnLocked, const std::string& _collectionBackground);
    // The tile's button.
    void HandleCollectionClick();
    void UpdateProgressbar(TimeSpan elapsedTime, TimeSpan totalTime);
    void UpdateFontColour();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowUpgradeBadge();
    void EnableRaceEffect(bool allowed);
};
