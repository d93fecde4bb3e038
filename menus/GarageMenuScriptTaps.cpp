// GarageMenuScript: what a tap on a tile does by the collection's look and
// the tutorial stage, the unlock and the collected income.
#include <string>

#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "data/Localization.h"
#include "data/SportsCarInventory.h"
#include "menus/CarConfirmationPopupHandler.h"
#include "menus/CarUnlockPopupHandler.h"
#include "menus/CollectionItem.h"
#include "menus/CollectionLook.h"
#include "menus/GarageMenuScript.h"
#include "menus/NotEnoughCashPopupHandler.h"
#include "menus/TutorialManager.h"
#include "menus/UpgradePopupManager.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "run/AudioManager.h"
#include "run/GameController.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

// A missing cost or wallet counts as not affordable. Callers rely on this: after a true result
// they dereference the cost and the wallet without another check.
bool GarageMenuScript::CanAfford(const CostPtr& cost) {
    const auto& wallet = InventoryManager::Currencies();
    return cost && wallet && wallet->CanAfford(*cost);
}

// Tiles that are gone, or that carry no collection yet, are passed over. The scene keeps ownership
// of the tile returned.
CollectionItem* GarageMenuScript::TileOf(int uid) const {
    for (const auto& tiles : rarityWiseSeperatedCollectionItems)
        for (const auto& tile : tiles)
            if (auto* item = tile ? tile->GetComponent<CollectionItem>() : nullptr)
                if (item->carData && item->carData->uid == uid) return item;
    return nullptr;
}

// The pictures are looked up again by uid and rarity at each call, so this can follow any change
// of the collection's state. A null tile or collection is ignored, which lets callers pass on the
// result of TileOf or a reference that may have gone.
void GarageMenuScript::RefreshTile(CollectionItem* item, const SportsCarDataPtr& car) {
    if (!item || !car) return;
    item->UpdateProperties(car, LockedVehicleSprite(car->uid), VehicleSprite(car->uid),
                           BackgroundSprite(car->GetRarity()));
}

void GarageMenuScript::OpenUpgradePopup(const SportsCarDataPtr& car) {
    if (!upgradePopup) return;
    upgradePopup->SetActive(true);
    if (auto* popup = upgradePopup->GetComponent<UpgradePopupManager>()) popup->SetUpgradeProperties(car);
}

void GarageMenuScript::ShowNotEnoughCash() {
    if (!NotEnoughCurrencyPopup) return;
    NotEnoughCurrencyPopup->SetActive(true);
    if (auto* popup = NotEnoughCurrencyPopup->GetComponent<NotEnoughCashPopupHandler>())
        popup->SetPopupProperties(Localization::GetText("Garage_NotEnoughCurrency_Cash_Heading"),
                                  Localization::GetText("Garage_NotEnoughCurrency_Cash_Description"));
}

// The tapped collection and its tile are stored first, because the unlock is confirmed in a later
// call: UnlockStillAffordable and CarUnlockConfirmationYes work on these two fields, not on
// arguments. The look is taken once, before anything changes, so a tap on a finished race collects
// and does not also open the popup of the race it starts.
void GarageMenuScript::CollectionItemButtonCallback(const SportsCarDataPtr& _cardata, CollectionItem* item) {
    if (!_cardata) return;
    localCarData = _cardata;
    localCollectionItem = item;
    switch (LookOf(*_cardata)) {
        case CollectionLook::Racing:
            // In the upgrade lesson the tutorial presents the popup in place of the garage. While
            // the live stage is CompleteMission, a tap on a racing collection opens nothing.
            if (stage == TutorialStage::UpgradeCollection) {
                if (tutorial) tutorial->ShowCarUpgradePopUp(_cardata);
            } else if (LiveStage() != TutorialStage::CompleteMission) {
                OpenUpgradePopup(_cardata);
            }
            break;
        case CollectionLook::Collect: CollectionState(_cardata, item); break;
        case CollectionLook::Unlocked: OpenUpgradePopup(_cardata); break;
        case CollectionLook::Locked:
            // This check comes before both confirmation branches. It also proves that unlockCost
            // is not null, which the price text further down depends on.
            if (!CanAfford(_cardata->unlockCost)) {
                ShowNotEnoughCash();
            } else if (stage == TutorialStage::GarageCollectionUnlock) {
                if (tutorial) tutorial->ShowCarUnlockConfirmationPopUp(_cardata, VehicleSprite(_cardata->uid));
            } else if (carUnlockConfirmationPopup) {
                if (auto* popup = carUnlockConfirmationPopup->GetComponent<CarConfirmationPopupHandler>())
                    popup->SetPopupProperties(_cardata->name, VehicleSprite(_cardata->uid),
                                              std::to_string(_cardata->unlockCost->Amount()));
                carUnlockConfirmationPopup->SetActive(true);
            }
            break;
    }
    // After a collected race the tile must leave its Collect look. For a Locked collection nothing
    // has been unlocked yet, since that waits for the confirmation.
    RefreshTile(item, _cardata);
}

// The wallet is asked again here because the balance at the tap need not be the balance at the
// confirmation. On failure the tile is redrawn along with the popup, and the caller must not
// deduct anything. Without an earlier tap there is no collection, and the answer is false with no
// popup.
bool GarageMenuScript::UnlockStillAffordable() {
    if (!localCarData) return false;
    if (CanAfford(localCarData->unlockCost)) return true;
    ShowNotEnoughCash();
    RefreshTile(localCollectionItem.Get(), localCarData);
    return false;
}

void GarageMenuScript::CarUnlockConfirmationYes() {
    if (!UnlockStillAffordable()) return;
    const auto& garage = InventoryManager::SportsCars();
    // The garage is checked before the cash is taken, so the player does not pay when there is
    // nothing to unlock the collection in. The wallet needs no check of its own, as
    // UnlockStillAffordable has just returned true.
    if (!garage) return;
    InventoryManager::Currencies()->Deduct(*localCarData->unlockCost);
    garage->UnlockCar(localCarData->uid);
    if (LiveStage() == TutorialStage::GarageCollectionUnlock) {
        // The tutorial shows its own unlocked popup. The tap was on its copy,
        // so the garage's own tile beneath it takes the Unlocked look here.
        RefreshTile(TileOf(localCarData->uid), localCarData);
        return;
    }
    if (carUnlockedPopup) {
        carUnlockedPopup->SetActive(true);
        if (auto* popup = carUnlockedPopup->GetComponent<CarUnlockPopupHandler>())
            popup->SetPopupProperties(localCarData->name, VehicleSprite(localCarData->uid));
    }
    RefreshTile(localCollectionItem.Get(), localCarData);
}

void GarageMenuScript::CollectionState(const SportsCarDataPtr& carData, CollectionItem* _collectionItem) {
    if (GameController::instance && _collectionItem)
        GameController::instance->lastTappedPos = _collectionItem->transform().position();
    AudioManager::Play("CashCollected");
    const auto& garage = InventoryManager::SportsCars();
    // The live garage's own entry is looked up by uid, and the income and the new race go to that
    // entry. If the garage no longer has it, nothing is collected and no race starts.
    const SportsCarDataPtr car = garage ? garage->GetCarForID(carData->uid) : nullptr;
    if (!car) return;
    // The income has to be taken before StartRace, while the collection still holds the race that
    // has ended.
    CollectRaceIncome(car);
    car->StartRace();
    // The new race must be on disk at once, not only at the next change.
    garage->SaveToGameState();
    // The button is set now, without waiting for the next frame, because this collection has just
    // left the state that could be doubled.
    UpdateDoubleButton();
    if (_collectionItem) PlayCollectEffect(*_collectionItem);
}

// The income is worked out once, so the amount booked and the amount reported are the same. The
// total is read after the booking and therefore includes this collection's income.
void GarageMenuScript::CollectRaceIncome(const SportsCarDataPtr& given) {
    const auto& garage = InventoryManager::SportsCars();
    if (!given || !garage) return;
    const int income = given->CalculateIncome();
    garage->AddIncomeEarnedValue(given->uid, income);
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::vehicle_race_earning_collected),
                                                   {{"vehicle_id", given->uid},
                                                    {"earning_value", income},
                                                    {"total_earning", garage->GetIncomeEarned(given->uid)}});
}

void GarageMenuScript::PlayCollectEffect(CollectionItem& item) {
    engine::Transform& tile = item.transform();
    engine::SceneObject* effect = engine::Instantiate(collectionEffectTemplate, &tile);
    if (!effect) return;
    // The effect goes to the end first, so that taking the picture's index pushes the picture one
    // place up. With the picture at index 1 of three children, the effect starts at 3 and moves to
    // 1, and the picture becomes 2 and is drawn over it. A tile without the picture child keeps
    // the effect last, in front of its other children.
    effect->transform().SetAsLastSibling();
    if (engine::Transform* picture = tile.Find(kCarImageChild))
        effect->transform().SetSiblingIndex(picture->GetSiblingIndex());
    engine::SceneObject::Destroy(effect, kCollectEffectLifetime);
}
