// The shipped main menu: what each opening shows by tutorial stage, the
// badges by balance, the dressed character and Play.
#include "menus/DisplayCharacterController.h"
#include "menus/MenuSceneFixture.h"

namespace {

constexpr const char* kGearBadge = "Canvas/MainMenuScreen/GearButton/IndicationButton";
constexpr const char* kGearHint = "Canvas/MainMenuScreen/GearTutorial";
constexpr const char* kShopBadge = "Canvas/MainMenuScreen/ShopButton/ShopIndicationImage";
constexpr const char* kUpgradeBadge = "Canvas/MainMenuScreen/GarageButton/GarageUpgradeIndicator";
constexpr const char* kCollectBadge = "Canvas/MainMenuScreen/GarageButton/GarageCollectionIndicator";

// Reads the object's own flag and ignores its parents, so a badge's state can be told even while
// something above it is hidden. The path has to exist, since the result is used unchecked.
bool OwnFlag(const std::string& path) { return engine::ScriptDriver::FindPath(path)->activeSelf(); }

using MainMenu = MenuScene;

// What one opening of the menu shows at a stage: whether the story screen is open, the stage the
// opening leaves behind, and whether the badges and the clothing hint are on.
struct StageCase {
    TutorialStage stage;
    bool story;
    TutorialStage after;
    bool badges;
};

class MainMenuByStage : public MainMenu, public ::testing::WithParamInterface<StageCase> {};

TEST_P(MainMenuByStage, EachOpeningShowsWhatTheStageAsksFor) {
    const StageCase& c = GetParam();
    LoadFirstScene(c.stage);
    // Both balances are high enough to light the badges: 10 gold counts as 2 in the shop and 40
    // buys a top. A badge that stays off is therefore held back by the stage and not by an empty
    // wallet.
    SetBalance(CurrencyType::Premium, 10);
    SetBalance(CurrencyType::ClothingTop, 40);
    OpenTitle();
    EXPECT_TRUE(ActiveAt(kMainMenu));
    EXPECT_EQ(ActiveAt("Canvas/StoryScreen"), c.story);
    EXPECT_EQ(Stage(), c.after);
    EXPECT_EQ(OwnFlag(kShopBadge), c.badges);
    EXPECT_EQ(OwnFlag(kGearBadge), c.badges);
    EXPECT_EQ(OwnFlag(kGearHint), c.badges) << "the clothing screen was never visited";
}

// TutorialComplete is the one stage here that the opening itself moves on. It ends at
// PostTutorial, yet its badges stay off for that opening.
INSTANTIATE_TEST_SUITE_P(
    Stages, MainMenuByStage,
    ::testing::Values(StageCase{TutorialStage::ShowStory, true, TutorialStage::ShowStory, false},
                      StageCase{TutorialStage::TapToPlay, false, TutorialStage::TapToPlay, false},
                      StageCase{TutorialStage::CaptureCar, false, TutorialStage::CaptureCar, false},
                      StageCase{TutorialStage::TutorialComplete, false, TutorialStage::PostTutorial, false},
                      StageCase{TutorialStage::PostTutorial, false, TutorialStage::PostTutorial, true}),
    [](const auto& info) { return TutorialStageName(info.param.stage); });

TEST_F(MainMenu, TheFirstOpeningAfterTheTutorialShowsNoBadgesTheNextDoes) {
    LoadFirstScene(TutorialStage::TutorialComplete);
    SetBalance(CurrencyType::Premium, 5);
    OpenTitle();
    EXPECT_FALSE(OwnFlag(kShopBadge));
    // The first opening has already moved the stage to PostTutorial, so this one is treated as an
    // ordinary opening and the 5 gold count as 1.
    ShowMainMenu();
    EXPECT_TRUE(OwnFlag(kShopBadge));
    EXPECT_EQ(TextAt(std::string(kShopBadge) + "/Number"), "1");
}

struct ShopCase {
    int gold;
    bool shown;
    const char* number;
};

class ShopBadge : public MainMenu, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopBadge, CountsTheGoldThatWaitsToBeSpent) {
    const ShopCase& c = GetParam();
    LoadFirstScene(TutorialStage::PostTutorial);
    SetBalance(CurrencyType::Premium, c.gold);
    OpenTitle();
    EXPECT_EQ(OwnFlag(kShopBadge), c.shown) << c.gold;
    // The number is checked for hidden badges too: with 4 gold the badge is off but its text still
    // has to read 0.
    EXPECT_EQ(TextAt(std::string(kShopBadge) + "/Number"), c.number) << c.gold;
}

// The values sit on both sides of each step: the count goes from 0 to 1 at 5 gold and from 1 to 2
// at 10. It stops there, as 500 gold still gives 2.
INSTANTIATE_TEST_SUITE_P(Gold, ShopBadge,
                         ::testing::Values(ShopCase{0, false, "0"}, ShopCase{4, false, "0"}, ShopCase{5, true, "1"},
                                           ShopCase{9, true, "1"}, ShopCase{10, true, "2"}, ShopCase{500, true, "2"}));

// A wallet for the four clothing currencies and the number of items the gear badge should count
// for it.
struct GearCase {
    const char* what;
    int tops, bottoms, accessories, footwear;
    int count;
};

class GearBadge : public MainMenu, public ::testing::WithParamInterface<GearCase> {};

// A new game wears item 0 of tops, bottoms and footwear (their locked items
// cost 40, 80, 150) and no accessory (20, 50, 90, 160).
TEST_P(GearBadge, CountsTheLockedItemsTheWalletCanBuy) {
    const GearCase& c = GetParam();
    LoadFirstScene(TutorialStage::PostTutorial);
    SetBalance(CurrencyType::ClothingTop, c.tops);
    SetBalance(CurrencyType::ClothingBottom, c.bottoms);
    SetBalance(CurrencyType::ClothingAccessories, c.accessories);
    SetBalance(CurrencyType::Footwear, c.footwear);
    OpenTitle();
    EXPECT_EQ(OwnFlag(kGearBadge), c.count > 0) << c.what;
    EXPECT_EQ(TextAt(std::string(kGearBadge) + "/Number"), std::to_string(c.count)) << c.what;
    EXPECT_EQ(OwnFlag(kGearHint), c.count > 0) << c.what;
}

// Each item is held against the full balance on its own, not against what is left after buying
// another: 80 counts both the 40 and the 80 top, though together they cost 120. The last case adds
// up to 13 from three tops, three bottoms, four accessories and three pieces of footwear. In the
// first case 39 and 19 each fall one short of the cheapest item.
INSTANTIATE_TEST_SUITE_P(Balances, GearBadge,
                         ::testing::Values(GearCase{"nothing affordable", 39, 0, 19, 0, 0},
                                           GearCase{"the worn top never counts", 10, 0, 0, 0, 0},
                                           GearCase{"one top", 40, 0, 0, 0, 1}, GearCase{"two tops", 80, 0, 0, 0, 2},
                                           GearCase{"one of each inventory", 40, 40, 20, 40, 4},
                                           GearCase{"everything", 150, 150, 160, 150, 13}));

TEST_F(MainMenu, TheClothingHintStaysHiddenOnceTheClothingScreenWasSeen) {
    LoadFirstScene(TutorialStage::PostTutorial);
    SetBalance(CurrencyType::ClothingTop, 40);
    // Set after the first scene has loaded, as the code goes through the GameController instance,
    // and before the title opens and decides on the hint. The badge does not depend on this flag,
    // only the hint does.
    GameController::instance->profile->SetHasSeenGearScreenTutorial(1);
    OpenTitle();
    EXPECT_TRUE(OwnFlag(kGearBadge));
    EXPECT_FALSE(OwnFlag(kGearHint));
}

TEST_F(MainMenu, OpeningTheClothingScreenHidesTheHint) {
    LoadFirstScene(TutorialStage::PostTutorial);
    SetBalance(CurrencyType::ClothingTop, 40);
    OpenTitle();
    ASSERT_TRUE(OwnFlag(kGearHint));
    // Calls the button's handler directly; the hint has to vanish with that call, without the main
    // menu being opened again.
    mainMenu->CostumeButttonCallback();
    EXPECT_FALSE(OwnFlag(kGearHint));
}

TEST_F(MainMenu, GarageBadgesFollowUpgradesAndWaitingIncome) {
    LoadFirstScene(TutorialStage::PostTutorial);
    OpenTitle();
    EXPECT_FALSE(OwnFlag(kUpgradeBadge));
    EXPECT_FALSE(OwnFlag(kCollectBadge));
    // Car 0 revealed: its first level costs 5 car parts of the 9 a new game holds.
    InventoryManager::SportsCars()->UnlockCar(0);
    // The badges are checked only after another opening, because that is when the menu brings them
    // up to date with changes made in the meantime.
    ShowMainMenu();
    EXPECT_TRUE(OwnFlag(kUpgradeBadge));
    EXPECT_FALSE(OwnFlag(kCollectBadge));
    // Setting the status directly starts no race, which leaves the car in the state that waits to
    // be collected. Emptying the car parts turns the upgrade badge off, so the two badges are seen
    // to change independently.
    InventoryManager::SportsCars()->GetCarForID(0)->status = CarStatus::Populated;
    SetBalance(CurrencyType::CarParts, 0);
    ShowMainMenu();
    EXPECT_FALSE(OwnFlag(kUpgradeBadge));
    EXPECT_TRUE(OwnFlag(kCollectBadge)) << "a populated car without a race waits to be collected";
}

TEST_F(MainMenu, ShowsTheCashAndWearsTheWornClothes) {
    LoadFirstScene(TutorialStage::PostTutorial);
    SetBalance(CurrencyType::Standard, 1234567);
    OpenTitle();
    EXPECT_EQ(TextAt("Canvas/MainMenuScreen/WealthGroup/WealthAmount"), "$1,234,567");
    EXPECT_TRUE(ActiveAt("Canvas/MainMenuScreen/WealthGroup/WealthStates/WealthState2"));
    EXPECT_TRUE(ActiveAt("MainMenuGroup/DisplayCharacter/Top0"));
    EXPECT_FALSE(ActiveAt("MainMenuGroup/DisplayCharacter/Top1"));
    EXPECT_FALSE(ActiveAt("MainMenuGroup/DisplayCharacter/Accessory0"));
    // Item 1 has to be unlocked and then be the only one equipped. The loop takes the equipped
    // status from the top worn so far; two equipped tops would leave it open which one the
    // character shows.
    InventoryManager::ClothingTops()->UnlockItem(1, true);
    for (const auto& item : InventoryManager::ClothingTops()->listOfItems)
        item->status = item->uid == 1 ? ClothingItemStatus::Equipped : ClothingItemStatus::Unlocked;
    // The character is dressed again when the menu opens, so both tops are checked: the new one on
    // and the old one off.
    ShowMainMenu();
    EXPECT_TRUE(ActiveAt("MainMenuGroup/DisplayCharacter/Top1"));
    EXPECT_FALSE(ActiveAt("MainMenuGroup/DisplayCharacter/Top0"));
}

// The stage in which Play is pressed and the stage it leaves behind.
struct PlayCase {
    TutorialStage stage;
    TutorialStage after;
};

class MainMenuPlay : public MainMenu, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MainMenuPlay, PlayShowsTheLoadingScreenThenOpensTheRun) {
    const PlayCase& c = GetParam();
    OpenMenus(c.stage);
    // Drops the lines logged while the menus were opening, so the last nav_menu line below has to
    // come from the press.
    AnalyticsCapture::Clear();
    Script("press Canvas/MainMenuScreen/TapToTextContainer");
    EXPECT_EQ(Stage(), c.after) << "moved before the loading screen opens";
    EXPECT_TRUE(ActiveAt("Canvas/LoadingScreen"));
    EXPECT_FALSE(ActiveAt(kMainMenu));
    EXPECT_FALSE(ActiveAt("Canvas/HUDGroup"));
    EXPECT_FALSE(ActiveAt("MenuCamera"));
    // Ends the test if nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(AnalyticsCapture::EngineLines("nav_menu").empty());
    EXPECT_EQ(AnalyticsCapture::Values(AnalyticsCapture::EngineLines("nav_menu").back())["menu_opened"],
              "LoadingScreen");
    // The two waits bracket the half second: at 0.45 the title is still the active scene, at 0.55
    // the run has opened.
    GameSeconds(0.45);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Title") << "the run opens after half a second";
    GameSeconds(0.1);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Gameplay");
}

// Only TapToPlay is moved on by pressing Play. A player already at CollectCash stays there, and
// after the tutorial the stage no longer changes.
INSTANTIATE_TEST_SUITE_P(Stages, MainMenuPlay,
                         ::testing::Values(PlayCase{TutorialStage::TapToPlay, TutorialStage::CollectCash},
                                           PlayCase{TutorialStage::CollectCash, TutorialStage::CollectCash},
                                           PlayCase{TutorialStage::PostTutorial, TutorialStage::PostTutorial}),
                         [](const auto& info) { return TutorialStageName(info.param.stage); });

TEST_F(MainMenu, ShowsAButtonForEveryScreen) {
    OpenMenus();
    for (const char* button :
         {"GearButton", "ShopButton", "SettingsButton", "LeaderboardButton", "TapToTextContainer", "GarageButton"})
        EXPECT_TRUE(ActiveAt(std::string(kMainMenu) + "/" + button)) << button;
}

TEST_F(MainMenu, LeavingARunForTheGarageOpensTheGarageWithTheCurrencyBar) {
    // The second argument picks the screen the menus open with in place of the main menu. The
    // currency bar, HUDGroup, has to be on here, whereas the loading screen hides it.
    OpenMenus(TutorialStage::PostTutorial, MenuType::GarageScreen);
    EXPECT_FALSE(ActiveAt(kMainMenu));
    EXPECT_TRUE(ActiveAt("Canvas/GarageScreen"));
    EXPECT_TRUE(ActiveAt("Canvas/HUDGroup"));
}

}  // namespace
