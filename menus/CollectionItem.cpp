/*
 * Draws one collection's tile from its record and keeps it current. SetProperties picks the
 * widgets for the record's look, and OnUpdate then refreshes the parts that change with time or
 * with the wallet. When the record is Populated and no race runs, OnUpdate redraws the whole tile
 * through SetProperties, which gives the Collect look. A tap hands the record and the tile itself
 * to the garage.
 */
#include "menus/CollectionItem.h"

#include <algorithm>
#include <chrono>

#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "data/SportsCarInventory.h"
#include "menus/ActiveRaceEffect.h"
#include "menus/CollectionLook.h"
#include "menus/GarageMenuScript.h"
#include "menus/NextUpgrade.h"
#include "menus/WidgetAccess.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Text.h"

namespace {
// A missing price or a missing wallet counts as not affordable, so neither can light the badge or
// the green price.
bool CanAfford(const CostPtr& cost) {
    const auto& wallet = InventoryManager::Currencies();
    return cost && wallet && wallet->CanAfford(*cost);
}
}  // namespace

void CollectionItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("collectionName", collectionName);
    v.Field("collectionLockImage", collectionLockImage);
    v.Field("collectonBackGround", collectonBackGround);
    v.Field("collectonBackGroundCollectStateImage", collectonBackGroundCollectStateImage);
    v.Field("collectionCount", collectionCount);
    v.Field("collectionUnlockedCar", collectionUnlockedCar);
    v.Field("collectionlockedCar", collectionlockedCar);
    v.Field("UnlockGroup", UnlockGroup);
    v.Field("incomeEarned", incomeEarned);
    v.Field("upgradeAvailable", upgradeAvailable);
    v.Field("upgradeUnAvailable", upgradeUnAvailable);
    v.Field("unlockCost", unlockCost);
    v.Field("progressBar", progressBar);
    v.Field("ProgressBarFiller", ProgressBarFiller);
    v.Field("doubleTag", doubleTag);
    v.Field("cashCollectGroup", cashCollectGroup);
    v.Field("collectionCountGroup", collectionCountGroup);
    v.Field("greenFont", greenFont);
    v.Field("whiteFont", whiteFont);
}

void CollectionItem::OnCreate() { garageMenuScript = GarageMenuScript::InScene(); }

// The effect sits on the unlocked car's own object, so it is looked up there at each call; a tile
// without the picture or the effect is left alone.
void CollectionItem::EnableRaceEffect(bool allowed) {
    if (!collectionUnlockedCar) return;
    if (auto* effect = collectionUnlockedCar->sceneObject().GetComponent<ActiveRaceEffect>())
        effect->EnableEffect(allowed);
}

// Each look sets only part of the widgets and leaves the others as they stood. When a tile can
// change from one look to another, check that whatever the old look switched is set again by the
// new one.
void CollectionItem::SetProperties(const SportsCarDataPtr& _carData, const std::string& carSpriteLocked,
                                   const std::string& carSpriteUnLocked, const std::string& _collectionBackground) {
    widgets::SetShown(collectionLockImage, false);
    // The record is stored before the null check, so a null one also detaches the tile: OnUpdate
    // then does nothing and the widgets keep their last contents.
    carData = _carData;
    if (!carData) return;
    const SportsCarData& car = *carData;
    widgets::SetText(collectionName, car.name);
    widgets::SetSprite(collectionlockedCar, carSpriteLocked);
    widgets::SetSprite(collectionUnlockedCar, carSpriteUnLocked);
    // A count of 99 shows as "99", and 100 already shows as "99+".
    widgets::SetText(collectionCount,
                     car.collectionCount >= kCountShownInFull ? "99+" : std::to_string(car.collectionCount));
    const CollectionLook look = LookOf(car);
    const bool locked = look == CollectionLook::Locked;
    const bool collect = look == CollectionLook::Collect;
    widgets::SetShown(collectionlockedCar, locked);
    widgets::SetShown(unlockCost, locked);
    widgets::SetShown(UnlockGroup, locked);
    widgets::SetShown(incomeEarned, !locked);
    // The Locked look ends here, before the background, race bar and count group are touched. The
    // price font is set at once so that it is right before the first OnUpdate.
    if (locked) {
        widgets::SetText(unlockCost,
                         "<sprite=0>" + engine::FormatThousandsOrEmpty(car.unlockCost ? car.unlockCost->Amount() : 0));
        widgets::SetShown(upgradeAvailable, false);
        widgets::SetShown(upgradeUnAvailable, false);
        UpdateFontColour();
        return;
    }
    // In the Collect look the tile's own background replaces the one passed in, and the name and
    // count are hidden.
    widgets::SetSprite(collectonBackGround, collect ? collectonBackGroundCollectStateImage : _collectionBackground);
    widgets::SetShown(collectionName, !collect);
    engine::ObjectRefs::SetActive(progressBar, true);
    engine::ObjectRefs::SetActive(collectionCountGroup, !collect);
    switch (look) {
        case CollectionLook::Unlocked:
            widgets::SetText(incomeEarned, std::to_string(car.CalculateIncome()));
            // With no car captured there is no race to measure, so the bar is emptied.
            if (ProgressBarFiller) ProgressBarFiller->SetFillAmount(0);
            break;
        case CollectionLook::Racing:
            widgets::SetText(incomeEarned, engine::FormatThousandsOrEmpty(car.CalculateIncome()));
            widgets::SetShown(collectionUnlockedCar, true);
            engine::ObjectRefs::SetActive(cashCollectGroup, false);
            engine::ObjectRefs::SetActive(doubleTag, car.HasDoubleBonusActive());
            EnableRaceEffect(true);
            break;
        case CollectionLook::Collect:
            widgets::SetText(incomeEarned, engine::FormatThousandsOrEmpty(car.CalculateIncome()));
            widgets::SetShown(collectionUnlockedCar, false);
            // The cash group takes the place of the car's picture, and the race effect on that
            // picture is switched off with it.
            engine::ObjectRefs::SetActive(cashCollectGroup, true);
            widgets::SetShown(upgradeAvailable, false);
            widgets::SetShown(upgradeUnAvailable, false);
            EnableRaceEffect(false);
            break;
        case CollectionLook::Locked: break;
    }
}

void CollectionItem::UpdateProperties(const SportsCarDataPtr& _updatedData, const std::string& _carSpriteLocked,
                                      const std::string& _carSpriteUnLocked, const std::string& _collectionBackground) {
    carData = _updatedData;
    SetProperties(carData, _carSpriteLocked, _carSpriteUnLocked, _collectionBackground);
}

void CollectionItem::HandleCollectionClick() {
    if (garageMenuScript) garageMenuScript->CollectionItemButtonCallback(carData, this);
}

// Fills the bar with the elapsed share of the race: 30 seconds of 120 give 0.25. Totals under one
// second count as one second, which also keeps a zero duration from dividing by zero.
void CollectionItem::UpdateProgressbar(TimeSpan elapsedTime, TimeSpan totalTime) {
    if (!ProgressBarFiller) return;
    const double elapsed = std::chrono::duration<double>(elapsedTime).count();
    const double total = std::chrono::duration<double>(totalTime).count();
    ProgressBarFiller->SetFillAmount(static_cast<float>(elapsed / std::max(1.0, total)));
}

void CollectionItem::UpdateFontColour() {
    if (!unlockCost || !carData) return;
    // White is set first and green replaces it only for a Locked collection the wallet can pay
    // for, so the price turns white again once the cash is spent elsewhere.
    unlockCost->font = whiteFont;
    if (carData->status == CarStatus::Locked && CanAfford(carData->unlockCost)) unlockCost->font = greenFont;
}

// Needs a record; OnUpdate checks for it before calling. The badge shows only when the collection
// is Unlocked or Racing, a next upgrade exists and its cost can be paid.
void CollectionItem::ShowUpgradeBadge() {
    const SportsCarData& car = *carData;
    const bool unlockedOrRacing = car.status == CarStatus::Unlocked || LookOf(car) == CollectionLook::Racing;
    const CarCollectionUpgrade* next = NextUpgradeOf(car);
    widgets::SetShown(upgradeAvailable, unlockedOrRacing && next && CanAfford(next->cost));
}

void CollectionItem::OnUpdate() {
    if (!carData) return;
    ShowUpgradeBadge();
    engine::ObjectRefs::SetActive(doubleTag, carData->HasDoubleBonusActive());
    // Locked and Unlocked collections have no race, so their income text and bar stay as
    // SetProperties left them.
    if (carData->status == CarStatus::Populated) {
        widgets::SetText(incomeEarned, engine::FormatThousandsOrEmpty(carData->CalculateIncome()));
        if (carData->HasRaceActive()) {
            UpdateProgressbar(carData->GetRaceTimeElapsed(), carData->raceDuration);
        } else {
            // The race is over but the status is still Populated, so this branch repeats each
            // frame until a race starts or the status changes.
            if (ProgressBarFiller) ProgressBarFiller->SetFillAmount(1);
            const auto& cars = InventoryManager::SportsCars();
            // Takes the inventory's record for this uid in case the tile holds an older one.
            // Without an inventory, or when the lookup finds nothing, the tile keeps its own
            // record.
            const SportsCarDataPtr record = cars ? cars->GetCarForID(carData->uid) : carData;
            // The pictures already on the tile are passed back in, so the redraw changes the look
            // and not the car.
            SetProperties(record ? record : carData, collectionlockedCar ? collectionlockedCar->sprite : "",
                          collectionUnlockedCar ? collectionUnlockedCar->sprite : "",
                          collectonBackGroundCollectStateImage);
        }
    }
    UpdateFontColour();
}
