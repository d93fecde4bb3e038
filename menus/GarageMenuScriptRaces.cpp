// GarageMenuScript: the per-frame work while the garage is shown and the
// double income of a rewarded video.
#include "data/InventoryManager.h"
#include "data/SportsCarInventory.h"
#include "menus/GarageMenuScript.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "services/AdLocation.h"
#include "services/AdPluginManager.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

// The races are brought up to date before the double button is set, so the button follows the
// statuses of this frame. With the two swapped it would lag one frame behind a race that has just
// ended.
void GarageMenuScript::OnUpdate() {
    CollectionHeaderUpdater();
    if (const auto& garage = InventoryManager::SportsCars()) garage->UpdateRacesProgressSavingChanges();
    UpdateDoubleButton();
}

// The manager is searched for on first use and then kept. While none is found, or once the kept
// one is gone, the next call searches again, so callers must accept null.
AdPluginManager* GarageMenuScript::Ads() {
    if (!ads) ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>();
    return ads.Get();
}

// One populated collection without a running double is enough. With no garage, or when every
// populated collection is already doubled, the answer is false.
bool GarageMenuScript::CheckDoubleRequirement() const {
    const auto& garage = InventoryManager::SportsCars();
    if (!garage) return false;
    for (const SportsCarDataPtr& car : garage->CarsList())
        if (car && car->status == CarStatus::Populated && !car->HasDoubleBonusActive()) return true;
    return false;
}

void GarageMenuScript::UpdateDoubleButton() {
    if (!doubleIncomeButton) return;
    AdPluginManager* advertising = Ads();
    doubleIncomeButton->interactable = CheckDoubleRequirement() && advertising && advertising->IsAdAvailable();
}

void GarageMenuScript::DoubleButtonCalbback() {
    if (AdPluginManager* advertising = Ads()) advertising->ShowRewardedVideo(AdLocation::Repairs);
}

void GarageMenuScript::OnRewardeVideoClosedCallHandler(bool videoFinshed) {
    if (!videoFinshed) return;
    // This holds until the next OnUpdate, which works the state out afresh.
    if (doubleIncomeButton) doubleIncomeButton->interactable = false;
    EnableDoubleBounsOnPopulatedCollections();
}

void GarageMenuScript::EnableDoubleBounsOnPopulatedCollections() {
    const auto& garage = InventoryManager::SportsCars();
    if (!garage) return;
    bool doubled = false;
    for (const SportsCarDataPtr& car : garage->CarsList()) {
        if (!car || car->status != CarStatus::Populated) continue;
        garage->EnableDouble(car->uid, true);
        doubled = true;
    }
    // One event covers the whole reward: three populated collections give three EnableDouble calls
    // and a single event, and none populated gives no event.
    if (doubled && AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::garage_earning_doubled), {});
}
