/*
 * Ties the names used in scene files to C++ component types and their button methods.
 * RegisterMenuComponents adds the shop and box types itself, then calls one helper for each group
 * of screens, the garage's included. Most handlers sit in tables of name and member pointer, which
 * a loop passes to Handler. Handler joins type and name into a key and stores a function that
 * finds its target from the pressed button, so no button method runs during registration.
 */
#include "menus/MenuComponents.h"

#include <string>
#include <utility>

#include "data/WealthStateManager.h"
#include "menus/Arrow.h"
#include "menus/ButtonEventDetector.h"
#include "menus/CustomToggle.h"
#include "menus/GearItem.h"
#include "menus/GearMenuScript.h"
#include "menus/IAPItem.h"
#include "menus/IdleAnimationController.h"
#include "menus/GarageComponents.h"
#include "menus/LoadingCircle.h"
#include "menus/LeaderboardMenuScript.h"
#include "menus/LeadderboardRow.h"
#include "menus/LoadingScreen.h"
#include "menus/LocalizationManagerMenus.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuController.h"
#include "menus/MysteryBoxMenuController.h"
#include "menus/MysteryBoxScript.h"
#include "menus/Progressbar.h"
#include "menus/ScrollSnapper.h"
#include "menus/SettingMenuScript.h"
#include "menus/SettingsButton.h"
#include "menus/ShopMenuScript.h"
#include "menus/SparkleRandomizer.h"
#include "menus/SplashScreen.h"
#include "menus/StoryScreen.h"
#include "menus/VisitMenuIndicator.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

namespace {
// T fixes both the class the method belongs to and the component searched for. The type string is
// separate text that the compiler cannot check against T, so the two must be kept in step by hand.
// StoryScreen with NextButton gives the key "StoryScreen.NextButton".
template <class T> void Handler(const std::string& type, const std::string& name, void (T::*method)()) {
    // The lambda keeps its own copy of the member pointer, so it can outlive the local tables the
    // pointers come from.
    engine::ComponentRegistry::RegisterHandler(type + "." + name, [method](engine::SceneObject& button) {
        // The target is looked up at each press, because no scene is loaded yet at registration.
        // If no T is on the button or above it, the press does nothing.
        if (T* target = button.GetComponentInParent<T>()) (target->*method)();
    });
}

// The menu scene: switcher, screens, story, splash, text table, wealth display.
void RegisterMenuScene() {
    using engine::ComponentRegistry;
    // Scene files match the string, not the C++ name. A class can be renamed alone, but a changed
    // string needs the scene files changed with it.
    ComponentRegistry::Register<MenuController>("MenuController");
    ComponentRegistry::Register<MainMenuScript>("MainMenuScript");
    // MainMenuScript::Enable looks for this type and for WealthStateManager on its own object each
    // time the main menu opens.
    ComponentRegistry::Register<VisitMenuIndicator>("VisitMenuIndicator");
    ComponentRegistry::Register<WealthStateManager>("WealthStateManager");
    // Needs no button handler: the switcher opens it through ShowMenu, and its Enable starts the
    // wait.
    ComponentRegistry::Register<LoadingScreen>("LoadingScreen");
    ComponentRegistry::Register<StoryScreen>("StoryScreen");
    ComponentRegistry::Register<SplashScreen>("SplashScreen");
    // Starts ahead of MenuController because of its SetUpOrder of -10, not because of its place in
    // this list.
    ComponentRegistry::Register<LocalizationManagerMenus>("LocalizationManagerMenus");
    // From here down to LoadingCircle only the type names are registered; these components get no
    // button handler in this function.
    ComponentRegistry::Register<ScrollSnapper>("ScrollSnapper");
    ComponentRegistry::Register<Arrow>("Arrow");
    ComponentRegistry::Register<IdleAnimationController>("IdleAnimationController");
    ComponentRegistry::Register<SparkleRandomizer>("SparkleRandomizer");
    ComponentRegistry::Register<Progressbar>("Progressbar");
    ComponentRegistry::Register<ButtonEventDetector>("ButtonEventDetector");
    ComponentRegistry::Register<LoadingCircle>("LoadingCircle");

    // The names and methods are paired by hand. All the methods share one signature, so two
    // swapped entries would still compile and the buttons would do each other's work.
    const std::pair<const char*, void (MainMenuScript::*)()> mainMenu[] = {
        {"SettingsButttonCallback", &MainMenuScript::SettingsButttonCallback},
        {"CostumeButttonCallback", &MainMenuScript::CostumeButttonCallback},
        {"LeaderboardButttonCallback", &MainMenuScript::LeaderboardButttonCallback},
        {"GarageButttonCallback", &MainMenuScript::GarageButttonCallback},
        {"GarageButttonCallbackFromTutorialForUpgrade", &MainMenuScript::GarageButttonCallbackFromTutorialForUpgrade},
        {"ShopButttonCallback", &MainMenuScript::ShopButttonCallback},
        {"PlayButttonCallback", &MainMenuScript::PlayButttonCallback},
    };
    // The names go into the keys letter for letter, odd spellings included, so correcting one here
    // would cut off the buttons that use it.
    for (const auto& [name, method] : mainMenu) Handler<MainMenuScript>("MainMenuScript", name, method);
    Handler<StoryScreen>("StoryScreen", "NextButton", &StoryScreen::NextButton);
}

// The clothing, settings and leaderboard screens and the box screen's slot in the switcher.
void RegisterMenuScreens() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GearMenuScript>("GearMenuScript");
    ComponentRegistry::Register<GearItem>("GearItem");
    ComponentRegistry::Register<SettingMenuScript>("SettingMenuScript");
    ComponentRegistry::Register<SettingsButton>("SettingsButton");
    ComponentRegistry::Register<CustomToggle>("CustomToggle");
    ComponentRegistry::Register<LeaderboardMenuScript>("LeaderboardMenuScript");
    ComponentRegistry::Register<LeadderboardRow>("LeadderboardRow");
    // A separate type from MysteryBoxScript, which RegisterMenuComponents adds; a scene file names
    // each on its own.
    ComponentRegistry::Register<MysteryBoxMenuController>("MysteryBoxMenuController");

    // Only methods without parameters or result fit this table, so each clothing tab has its own
    // method instead of one method that takes the tab.
    const std::pair<const char*, void (GearMenuScript::*)()> clothing[] = {
        {"ShowTopGear", &GearMenuScript::ShowTopGear},
        {"ShowAccessories", &GearMenuScript::ShowAccessories},
        {"ShowBottoms", &GearMenuScript::ShowBottoms},
        {"ShowShoes", &GearMenuScript::ShowShoes},
        {"BuyCallBack", &GearMenuScript::BuyCallBack},
        {"EquipCallBack", &GearMenuScript::EquipCallBack},
        {"HideNotEnoughPopUp", &GearMenuScript::HideNotEnoughPopUp},
        {"OpenMysteryBox", &GearMenuScript::OpenMysteryBox},
        {"BackButtonCallBack", &GearMenuScript::BackButtonCallBack},
    };
    // The type prefix keeps equal names apart: the shop also has OpenMysteryBox and
    // BackButtonCallBack, but its keys begin with "ShopMenuScript.".
    for (const auto& [name, method] : clothing) Handler<GearMenuScript>("GearMenuScript", name, method);

    const std::pair<const char*, void (SettingMenuScript::*)()> settings[] = {
        {"PrivacyPolicyCallback", &SettingMenuScript::PrivacyPolicyCallback},
        {"TOSPolicyCallback", &SettingMenuScript::TOSPolicyCallback},
        {"AdsPrivacyCallback", &SettingMenuScript::AdsPrivacyCallback},
        {"PrivacyCallback", &SettingMenuScript::PrivacyCallback},
        {"AppodealAgreed", &SettingMenuScript::AppodealAgreed},
        {"AppodealIgnored", &SettingMenuScript::AppodealIgnored},
        {"ShowStory", &SettingMenuScript::ShowStory},
        {"HomeButtonCallback", &SettingMenuScript::HomeButtonCallback},
    };
    for (const auto& [name, method] : settings) Handler<SettingMenuScript>("SettingMenuScript", name, method);
    Handler<SettingsButton>("SettingsButton", "SettingsButtonCallback", &SettingsButton::SettingsButtonCallback);
    // Several toggles can share this one key, because the search starts at the pressed object and
    // so reaches the toggle it belongs to.
    Handler<CustomToggle>("CustomToggle", "OnToggle", &CustomToggle::OnToggle);
    Handler<LeaderboardMenuScript>("LeaderboardMenuScript", "HomeButtonCallback",
                                   &LeaderboardMenuScript::HomeButtonCallback);
}
}  // namespace

void RegisterMenuComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ShopMenuScript>("ShopMenuScript");
    ComponentRegistry::Register<IAPItem>("IAPItem");
    ComponentRegistry::Register<MysteryBoxScript>("MysteryBoxScript");
    RegisterMenuScene();
    // Called from here so that start-up code needs only RegisterMenuComponents to have the
    // garage's types as well.
    RegisterGarageComponents();
    RegisterMenuScreens();

    // ShowBundles is also called directly by MainMenuScript when the shop is opened from the main
    // menu, so a change to it affects both routes.
    const std::pair<const char*, void (ShopMenuScript::*)()> shop[] = {
        {"ShowBoosts", &ShopMenuScript::ShowBoosts},
        {"ShowBundles", &ShopMenuScript::ShowBundles},
        {"BuyHeadStart", &ShopMenuScript::BuyHeadStart},
        {"OpenMysteryBox", &ShopMenuScript::OpenMysteryBox},
        {"ShowPrizes", &ShopMenuScript::ShowPrizes},
        {"HidePrizes", &ShopMenuScript::HidePrizes},
        {"NotEnoughCurrencyPopUpOkCallbackBoosts", &ShopMenuScript::NotEnoughCurrencyPopUpOkCallbackBoosts},
        {"NotEnoughCurrencyPopUpOkCallbackBBundles", &ShopMenuScript::NotEnoughCurrencyPopUpOkCallbackBBundles},
        {"BackButtonCallBack", &ShopMenuScript::BackButtonCallBack},
    };
    for (const auto& [name, method] : shop) Handler<ShopMenuScript>("ShopMenuScript", name, method);
    // As with the toggles, one key serves any number of items; the press acts on the IAPItem found
    // from its own button.
    Handler<IAPItem>("IAPItem", "BuyCashFromGoldBar", &IAPItem::BuyCashFromGoldBar);
    Handler<MysteryBoxScript>("MysteryBoxScript", "BackButtonCallBack", &MysteryBoxScript::BackButtonCallBack);
}
