/*
 * Binds the names used in scene files to the garage's component types and button methods. Each
 * button handler is a small function that finds its target component from the pressed button and
 * then calls one method on it. Three finders serve the different layouts: the scene's garage, the
 * nearest component above the button, and a special search for the upgrade popup.
 */
#include "menus/GarageComponents.h"

#include <string>
#include <utility>

#include "menus/ActiveRaceEffect.h"
#include "menus/CarConfirmationPopupHandler.h"
#include "menus/CarUnlockPopupHandler.h"
#include "menus/CollectionGroupAlignmentAdjuster.h"
#include "menus/CollectionItem.h"
#include "menus/CollectionTypeHeadingSetter.h"
#include "menus/GarageMenuScript.h"
#include "menus/NotEnoughCashPopupHandler.h"
#include "menus/Upgrade.h"
#include "menus/UpgradePopupManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace {
using engine::ComponentRegistry;

// Handlers take no arguments and return nothing; a method of another shape cannot be listed below.
template <class T> using Method = void (T::*)();

// Registers one handler per listed method under type, dot and name, such as
// "CollectionItem.HandleCollectionClick". A name must match the text in the scene files exactly,
// so renaming a method does not call for renaming its string.
template <class T, class Find>
void Handlers(const std::string& type, std::initializer_list<std::pair<const char*, Method<T>>> methods, Find find) {
    for (const auto& [name, method] : methods)
        ComponentRegistry::RegisterHandler(type + "." + name, [method, find](engine::SceneObject& button) {
            // The target is looked up at each press, so copies of a tile or popup made later work
            // too. A press that finds no target does nothing.
            if (T* target = find(button)) (target->*method)();
        });
}

// Suits buttons that live inside the component they drive; with many tiles in the list, each
// button reaches its own.
template <class T> T* Above(engine::SceneObject& button) { return button.GetComponentInParent<T>(); }

// The button's place does not matter here, which lets buttons outside the garage's own objects use
// its handlers.
GarageMenuScript* Garage(engine::SceneObject&) { return GarageMenuScript::InScene(); }

// The direct way up is tried first. The cheat confirmation may stand outside its popup, so the
// search then goes through the popups and asks which one refers to the confirmation holding this
// button.
UpgradePopupManager* PopupOf(engine::SceneObject& button) {
    if (auto* popup = button.GetComponentInParent<UpgradePopupManager>()) return popup;
    // Inactive popups are included, so a popup that is switched off can still be matched to its
    // confirmation.
    for (UpgradePopupManager* popup : engine::Engine::Get().FindObjectsOfType<UpgradePopupManager>(true)) {
        engine::SceneObject* confirmation = popup->cheatRaceConfirmationPopup.Get();
        if (confirmation && button.transform().IsChildOf(&confirmation->transform())) return popup;
    }
    return nullptr;
}
}  // namespace

void RegisterGarageComponents() {
    ComponentRegistry::Register<GarageMenuScript>("GarageMenuScript");
    ComponentRegistry::Register<CollectionItem>("CollectionItem");
    ComponentRegistry::Register<CollectionGroupAlignmentAdjuster>("CollectionGroupAlignmentAdjuster");
    ComponentRegistry::Register<CollectionTypeHeadingSetter>("CollectionTypeHeadingSetter");
    ComponentRegistry::Register<ActiveRaceEffect>("ActiveRaceEffect");
    ComponentRegistry::Register<UpgradePopupManager>("UpgradePopupManager");
    ComponentRegistry::Register<Upgrade>("Upgrade");
    ComponentRegistry::Register<CarConfirmationPopupHandler>("CarConfirmationPopupHandler");
    ComponentRegistry::Register<CarUnlockPopupHandler>("CarUnlockPopupHandler");
    ComponentRegistry::Register<NotEnoughCashPopupHandler>("NotEnoughCashPopupHandler");

    // The spelling of these names is part of the contract with the scene files, odd as some of
    // them are.
    Handlers<GarageMenuScript>("GarageMenuScript",
                               {{"HomeButtonCallBack", &GarageMenuScript::HomeButtonCallBack},
                                {"UpgradePopupBackButton", &GarageMenuScript::UpgradePopupBackButton},
                                {"DoubleButtonCalbback", &GarageMenuScript::DoubleButtonCalbback}},
                               Garage);
    Handlers<UpgradePopupManager>(
        "UpgradePopupManager",
        {{"UpgradeButtonCallBack", &UpgradePopupManager::UpgradeButtonCallBack},
         {"CheatButtonCallback", &UpgradePopupManager::CheatButtonCallback},
         {"CheatWithGoldCallback", &UpgradePopupManager::CheatWithGoldCallback},
         {"CheatWithGoldBackButonCallback", &UpgradePopupManager::CheatWithGoldBackButonCallback}},
        PopupOf);
    Handlers<CollectionItem>("CollectionItem", {{"HandleCollectionClick", &CollectionItem::HandleCollectionClick}},
                             Above<CollectionItem>);
    Handlers<CarConfirmationPopupHandler>("CarConfirmationPopupHandler",
                                          {{"YesButtonCallback", &CarConfirmationPopupHandler::YesButtonCallback},
                                           {"NoButtonCallback", &CarConfirmationPopupHandler::NoButtonCallback}},
                                          Above<CarConfirmationPopupHandler>);
    Handlers<CarUnlockPopupHandler>("CarUnlockPopupHandler",
                                    {{"OkButtonCallback", &CarUnlockPopupHandler::OkButtonCallback}},
                                    Above<CarUnlockPopupHandler>);
    Handlers<NotEnoughCashPopupHandler>(
        "NotEnoughCashPopupHandler",
        {{"NotEnoughCurrencyPopupBackButton", &NotEnoughCashPopupHandler::NotEnoughCurrencyPopupBackButton},
         {"BackButtonCallback", &NotEnoughCashPopupHandler::BackButtonCallback}},
        Above<NotEnoughCashPopupHandler>);
}
