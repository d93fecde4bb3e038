/*
 * Moves the menu scene from one screen to another. ShowMenu works in a fixed order: note the
 * screen being left, switch the listed screens, set the camera and 3D groups, then set the
 * currency bar. Noting must come before switching, because it reads the active flags that the
 * switch changes. OnStart prepares the screens and opens the first one through the same path.
 */
#include "menus/MenuController.h"

#include <initializer_list>
#include <utility>

#include "data/Localization.h"
#include "platform/ObjectRefs.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "run/GameController.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

using engine::ObjectRefs;

namespace {
using Group = std::pair<const engine::ObjectRef<engine::SceneObject>*, bool>;

void SwitchGroups(std::initializer_list<Group> groups) {
    for (const auto& [group, on] : groups) ObjectRefs::SetActive(*group, on);
}
}  // namespace

void MenuController::VisitFields(engine::FieldVisitor& v) {
    v.Field("menusList", menusList);
    v.Field("garageCamera", garageCamera);
    v.Field("mainMenuCamera", mainMenuCamera);
    v.Field("costumeMenuCamera", costumeMenuCamera);
    v.Field("camera", camera);
    v.Field("garageRoom", garageRoom);
    v.Field("garageItems", garageItems);
    v.Field("costumeItems", costumeItems);
    v.Field("mainMenuGroupParent", mainMenuGroupParent);
    v.Field("ratingsPopup", ratingsPopup);
    v.Field("hudBar", hudBar);
}

void MenuController::OnStart() {
    Localization::Init();
    // LoadingScreen waits in game time, so a time scale left at 0 would keep its wait from ending.
    engine::Time::SetTimeScale(1);
    // Needed when the first screen is one such as LoadingScreen, for which PlaceCamera returns
    // before it touches the groups.
    ObjectRefs::SetActive(garageRoom, false);
    ObjectRefs::SetActive(garageItems, false);
    // Every listed screen is prepared before ShowMenu below enables or disables one.
    for (const auto& screen : menusList)
        if (screen) screen->Init();
    MenuType first = GameController::instance ? GameController::instance->GetMenuType() : MenuType::MainMenuScreen;
    // A screen that is not in the scene (yet) opens the main menu instead of an empty scene.
    if (!IsListed(first)) {
        engine::DebugLog::Warning("DEBUG: the menu scene has no screen " + MenuTypeName(first) +
                                  "; opening the main menu");
        first = MenuType::MainMenuScreen;
    }
    ShowMenu(first);
    ObjectRefs::SetActive(ratingsPopup, false);
}

bool MenuController::IsListed(MenuType type) const {
    for (const auto& screen : menusList)
        if (screen && screen->Type() == type) return true;
    return false;
}

void MenuController::ShowMenu(MenuType type) {
    TakePreviousMenu(type);
    SwitchScreens(type);
    PlaceCamera(type);
    ShowCurrencyBar(type);
}

void MenuController::TakePreviousMenu(MenuType type) {
    // There is no early exit, so the last active screen of another type wins. Going from garage to
    // shop stores GarageScreen; asking for the shop again, with the garage now inactive, leaves
    // that value in place.
    for (const auto& screen : menusList)
        if (screen && screen->sceneObject().activeSelf() && screen->Type() != type) previousMenu = screen->Type();
}

void MenuController::SwitchScreens(MenuType type) {
    // Disable also runs on screens already hidden, and Enable on one already open, so both must
    // stand repeated calls. A new screen that comes earlier in the list is enabled before the old
    // one is disabled.
    for (const auto& screen : menusList) {
        if (!screen) continue;
        if (screen->Type() != type) {
            screen->Disable();
            continue;
        }
        screen->Enable();
        if (AnalyticsManager::instance)
            AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::nav_menu),
                                                       {{"menu_opened", MenuTypeName(type)}});
    }
}

void MenuController::PlaceCamera(MenuType type) {
    const engine::ObjectRef<engine::Transform>* anchor = nullptr;
    float fieldOfView = 0;
    switch (type) {
        case MenuType::MainMenuScreen:
        case MenuType::ShopScreen:
            anchor = &mainMenuCamera;
            fieldOfView = kMainMenuFieldOfView;
            break;
        case MenuType::GarageScreen:
            anchor = &garageCamera;
            fieldOfView = kGarageFieldOfView;
            break;
        case MenuType::GearScreen:
            anchor = &costumeMenuCamera;
            fieldOfView = kCostumeFieldOfView;
            break;
        // Types without an anchor keep the camera and groups as they were: settings opened from
        // the main menu still have the main menu's group behind them.
        default: return;
    }
    // The pointer is set in each case that gets here; the test is whether the anchor object still
    // exists. Without it the camera stays put, but the field of view below is still applied.
    if (camera && *anchor) {
        engine::Transform& t = camera->transform();
        t.SetPosition((*anchor)->position());
        t.SetRotation((*anchor)->rotation());
        t.SetLocalScale((*anchor)->localScale());
    }
    if (camera)
        if (auto* lens = camera->GetComponent<engine::Camera>()) lens->fieldOfView = fieldOfView;
    switch (type) {
        case MenuType::GarageScreen:
            SwitchGroups(
                {{&garageRoom, true}, {&garageItems, true}, {&mainMenuGroupParent, false}, {&costumeItems, false}});
            break;
        case MenuType::GearScreen:
            SwitchGroups(
                {{&garageRoom, true}, {&mainMenuGroupParent, false}, {&garageItems, false}, {&costumeItems, true}});
            break;
        // Only the main menu and the shop get here, since the remaining types returned above.
        default:
            SwitchGroups(
                {{&mainMenuGroupParent, true}, {&garageRoom, false}, {&garageItems, false}, {&costumeItems, false}});
            break;
    }
}

void MenuController::ShowCurrencyBar(MenuType type) {
    const bool fullScreen =
        type == MenuType::MainMenuScreen || type == MenuType::MysteryBoxScreen || type == MenuType::LoadingScreen;
    // The main menu turns both objects off and the shop turns both on, although they share an
    // anchor. PlaceCamera has already run, so the camera is in position before it is switched on.
    ObjectRefs::SetActive(hudBar, !fullScreen);
    // The screens with the bar look through the menu camera; the others do not need it.
    ObjectRefs::SetActive(camera, !fullScreen);
}
