// The shipped clothing screen, opened from the main menu as a player opens it:
// tabs, the snapping list of cards, the dressed character, buying and wearing
// with the save's statuses, the not-enough popup and its mystery box, the
// camera's poses and the back key.
#include <map>
#include <string>
#include <vector>

#include "data/ClothingItemBaseInventory.h"
#include "data/Localization.h"
#include "data/PlayerProfile.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "menus/ClothingItemIdentifier.h"
#include "menus/GearItem.h"
#include "menus/GearMenuScript.h"
#include "menus/MenuSceneFixture.h"
#include "menus/MysteryBoxScript.h"
#include "menus/ScrollSnapper.h"

namespace {

constexpr const char* kScreen = "Canvas/CostumeScreen";
constexpr const char* kPopup = "Canvas/CostumeScreen/CannotAffordPopup";
constexpr const char* kOffer = "Canvas/CostumeScreen/CannotAffordPopup/PopupBg/MysteryBoxGroup/BuyButton";

// Drives the screen through scripted input and reads the results from the scene, the inventories,
// the save file and the captured analytics. Open has to come first, because Cards and the tests
// use `gear` unchecked; a test that opens the screen another way must set it itself.
class ClothingScreen : public MenuScene {
protected:
    // A later launch whose clothing screen was seen before, unless `firstVisit`;
    // `shape` sets the wallet and inventories before the screen opens.
    void Open(bool firstVisit = false, const std::function<void()>& shape = {}) {
        OpenMenus();
        // The flag and the wallet are written before the button press, because the choice of the
        // opening category and the cards' marks depend on them.
        PlayerProfile::SetHasSeenGearScreenTutorial(firstVisit ? 0 : 1);
        if (shape) shape();
        Press("Canvas/MainMenuScreen/GearButton");
        gear = At(kScreen)->GetComponent<GearMenuScript>();
        ASSERT_NE(gear, nullptr);
    }
    static ClothingItemBaseInventory& Inventory(CostumeItemTypes type) { return *InventoryManager::Clothing(type); }
    // Looks up by uid, not by card position or by the selected index, which counts from 1. The
    // Racing Jacket is uid 1, CardAt(1) and selected index 2.
    static ClothingItemStatus Status(CostumeItemTypes type, int uid) {
        return Inventory(type).GetItemForID(uid)->status;
    }
    // The statuses of a category as the save file holds them, in list order.
    static std::vector<ClothingItemStatus> SavedStatuses(CostumeItemTypes type) {
        // Loads the file anew, so a change that was made in memory but not saved fails the
        // comparison. Without a save the result is empty, which matches no expected list.
        const auto saved = GameStateManager::LoadSavedStateFromDisk();
        std::vector<ClothingItemStatus> statuses;
        if (!saved) return statuses;
        std::shared_ptr<ClothingItemBaseInventory> inventory;
        // A new category needs its own case: `inventory` starts null and is dereferenced below.
        switch (type) {
            case CostumeItemTypes::Accessories: inventory = saved->clothingAccessoriesInventory; break;
            case CostumeItemTypes::Top: inventory = saved->clothingTopsInventory; break;
            case CostumeItemTypes::Bottom: inventory = saved->clothingBottomsInventory; break;
            case CostumeItemTypes::Shoes: inventory = saved->footwearInventory; break;
        }
        for (const auto& item : inventory->ItemsList()) statuses.push_back(item->status);
        return statuses;
    }
    // The uids the clothing screen's character shows, by category.
    static std::map<CostumeItemTypes, std::vector<int>> Worn() {
        // A category that shows nothing gets no key at all. Tests therefore check absence with
        // count(), and at() throws, failing the test, if the expected category is missing.
        std::map<CostumeItemTypes, std::vector<int>> shown;
        for (auto* id : At("CostumeItems/DisplayCharacter")->GetComponentsInChildren<ClothingItemIdentifier>(true))
            if (id->sceneObject().activeSelf()) shown[id->type].push_back(id->uid);
        return shown;
    }
    // A press and the frame after it, in which the screen shows its result.
    void Press(const std::string& path) { Script("press \"" + path + "\"\nframes 1"); }
    int Cards() const { return gear->scrollviewContent->transform().childCount(); }
    // Drags the list by `cards` cards towards its end, holds still until it stops, then lets it settle.
    void Browse(int cards) {
        // One card is 108 units of drag, and dragging up moves towards the end: Browse(2) drags by
        // -216 and takes the selection from 1 to 3. The pause before the release leaves no speed
        // to carry the list past the wanted card.
        Script("hold 108 465\ndrag 0 " + std::to_string(-108 * cards) + " 12\nframes 40\nrelease\nseconds 0.6");
    }
    static engine::Vector3 Camera() { return At("MenuCamera")->transform().position(); }
    static engine::Vector3 CameraAngles() { return At("MenuCamera")->transform().rotation().EulerAngles(); }
    static void ExpectPose(const engine::Vector3& position, const engine::Vector3& angles, const char* what) {
        EXPECT_NEAR(engine::Vector3::Distance(Camera(), position), 0, 1e-4) << what;
        // Compares the angle between two rotations rather than their Euler angles, because one
        // rotation can be written in several ways: 350 and -10 degrees are the same turn.
        EXPECT_LT(
            engine::Quaternion::Angle(engine::Quaternion::Euler(angles), At("MenuCamera")->transform().rotation()),
            0.01f)
            << what;
    }

    // Belongs to the scene and is not owned here; null until the screen has been opened.
    GearMenuScript* gear = nullptr;
};

TEST_F(ClothingScreen, OpensOnTheWornTopAndDressesTheCharacter) {
    Open();
    EXPECT_TRUE(ActiveAt(kScreen));
    EXPECT_FALSE(ActiveAt(kMainMenu));
    EXPECT_FALSE(ActiveAt(kPopup));
    EXPECT_EQ(gear->currentSubmenu, CostumeItemTypes::Top);
    EXPECT_EQ(Cards(), 4);
    // The selected index counts from 1 while CardAt counts from 0, so the worn top, uid 0, is
    // CardAt(0) and index 1.
    EXPECT_EQ(gear->currentlySelectedItemIndex, 1);
    EXPECT_EQ(TextAt("Canvas/CostumeScreen/ItemName"), "Plain Tee");
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/Equipped"));
    EXPECT_FALSE(ActiveAt("Canvas/CostumeScreen/BuyButton"));
    EXPECT_EQ(TextAt("Canvas/CostumeScreen/Equipped/Label"), Localization::GetText("Gear_Cant_EquipButtonText"));
    const auto worn = Worn();
    EXPECT_EQ(worn.at(CostumeItemTypes::Top), std::vector<int>{0});
    EXPECT_EQ(worn.at(CostumeItemTypes::Bottom), std::vector<int>{0});
    EXPECT_EQ(worn.count(CostumeItemTypes::Accessories), 0u) << "a new game wears no accessory";
    // The "Inactive" object marks the tabs that are not chosen, so it is off for the current tab
    // and on for the others.
    EXPECT_FALSE(ActiveAt("Canvas/CostumeScreen/Tabs/TopTab/Inactive"));
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/Tabs/AccessoriesTab/Inactive"));
    EXPECT_TRUE(ActiveAt("Canvas/HUDGroup"));
    // The cards: the worn one, then the locked ones with their prices.
    EXPECT_TRUE(gear->CardAt(0)->equippedGroup->activeSelf());
    EXPECT_TRUE(gear->CardAt(1)->lockedImage->activeSelf());
    EXPECT_EQ(gear->CardAt(1)->costText->text, "40");
    EXPECT_EQ(gear->CardAt(1)->itemPreviewImage->sprite, "gear_top_1");
    EXPECT_TRUE(gear->CardAt(1)->topImage->activeSelf());
    EXPECT_FALSE(gear->CardAt(1)->accessoryImage->activeSelf());
}

TEST_F(ClothingScreen, SwitchingTabsReplacesTheCardsAtOnceAndRestsOnTheWornOrTopCard) {
    Open();
    // Called directly instead of through Press, which would run a frame. The card checks up to
    // Frames(1) thus see what the call itself did, and the checks after it see what the screen's
    // next update added.
    gear->ShowAccessories();
    EXPECT_EQ(Cards(), 4) << "the tops' cards are gone in the same frame";
    EXPECT_TRUE(gear->CardAt(0)->accessoryImage->activeSelf());
    EXPECT_EQ(gear->CardAt(0)->costText->text, "20");
    Frames(1);
    EXPECT_EQ(gear->currentSubmenu, CostumeItemTypes::Accessories);
    EXPECT_EQ(gear->currentlySelectedItemIndex, 1) << "no accessory is worn: the top card";
    EXPECT_EQ(TextAt("Canvas/CostumeScreen/ItemName"), "Aviator Shades");
    EXPECT_EQ(Worn().at(CostumeItemTypes::Accessories), std::vector<int>{0}) << "previewed from the next frame";
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/BuyButton"));
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/BuyButton/AccessoryIcon"));
    EXPECT_FALSE(ActiveAt("Canvas/CostumeScreen/BuyButton/TopIcon"));
    EXPECT_EQ(TextAt("Canvas/CostumeScreen/BuyButton/AccessoryCost"), "20");
    EXPECT_FALSE(ActiveAt("Canvas/CostumeScreen/Tabs/AccessoriesTab/Inactive"));
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/Tabs/TopTab/Inactive"));

    Script("press Canvas/CostumeScreen/Tabs/ShoesTab");
    EXPECT_EQ(gear->currentSubmenu, CostumeItemTypes::Shoes);
    EXPECT_EQ(Cards(), 4);
    EXPECT_EQ(gear->currentlySelectedItemIndex, 1);
    // The accessory was never bought. Changing the tab leaves the earlier category's preview on
    // the character, so Worn() reports what is shown and not what is owned or equipped.
    EXPECT_EQ(Worn().at(CostumeItemTypes::Accessories), std::vector<int>{0}) << "the preview stays while shoes show";
}

TEST_F(ClothingScreen, BrowsingPreviewsTheSelectedCardOnTheCharacter) {
    Open();
    Browse(2);
    // Index 3 is CardAt(2), the top with uid 2.
    EXPECT_EQ(gear->currentlySelectedItemIndex, 3);
    EXPECT_EQ(TextAt("Canvas/CostumeScreen/ItemName"), "Striped Hoodie");
    EXPECT_EQ(Worn().at(CostumeItemTypes::Top), std::vector<int>{2});
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/BuyButton"));
    EXPECT_EQ(TextAt("Canvas/CostumeScreen/BuyButton/TopCost"), "80");
    EXPECT_EQ(Status(CostumeItemTypes::Top, 2), ClothingItemStatus::Locked) << "a preview is not a purchase";
    // The worn top is back at the next opening.
    Press("Canvas/CostumeScreen/BackButton");
    // The test goes on using `gear` from the first opening, so it relies on the component
    // outliving the closing of the screen. The inventory never changed, so the opening dresses the
    // character from its statuses and drops the preview.
    Press("Canvas/MainMenuScreen/GearButton");
    EXPECT_EQ(Worn().at(CostumeItemTypes::Top), std::vector<int>{0});
    EXPECT_EQ(gear->currentlySelectedItemIndex, 1);
}

// The jacket costs 40, so 50 coins leave 10. A purchase also wears the item, which moves two
// statuses: the new top goes from Locked to Equipped and the old one from Equipped to Unlocked.
// Both must reach the save, because a file with only one of them would hold two worn tops or none.
TEST_F(ClothingScreen, BuyingPaysPutsTheItemOnAndSavesEveryStatus) {
    Open(false, [] { SetBalance(CurrencyType::ClothingTop, 50); });
    Browse(1);
    ASSERT_EQ(TextAt("Canvas/CostumeScreen/ItemName"), "Racing Jacket");
    // Opening and browsing may log events of their own; from here on the capture holds what the
    // purchase and the later change of top log.
    AnalyticsCapture::Clear();
    Press("Canvas/CostumeScreen/BuyButton");
    EXPECT_EQ(Balance(CurrencyType::ClothingTop), 10);
    EXPECT_EQ(TextAt("Canvas/CostumeScreen/Balances/Tops/Amount"), "10");
    EXPECT_EQ(Status(CostumeItemTypes::Top, 1), ClothingItemStatus::Equipped);
    EXPECT_EQ(Status(CostumeItemTypes::Top, 0), ClothingItemStatus::Unlocked);
    EXPECT_EQ(SavedStatuses(CostumeItemTypes::Top),
              (std::vector<ClothingItemStatus>{ClothingItemStatus::Unlocked, ClothingItemStatus::Equipped,
                                               ClothingItemStatus::Locked, ClothingItemStatus::Locked}));
    const auto unlocked = AnalyticsCapture::EngineLines("costume_item_unlocked");
    // An ASSERT, since the next check reads element 0. The ordered_json comparison below also
    // fixes the order of the fields, not just their values.
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(
        AnalyticsCapture::Values(unlocked[0]),
        (nlohmann::ordered_json{
            {"item_type", "Top"}, {"item_id", 1}, {"item_cost_amount", 40}, {"item_cost_currency", "ClothingTop"}}));
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/Equipped"));
    EXPECT_FALSE(ActiveAt("Canvas/CostumeScreen/BuyButton"));
    EXPECT_EQ(Worn().at(CostumeItemTypes::Top), std::vector<int>{1});
    EXPECT_TRUE(gear->CardAt(1)->equippedGroup->activeSelf());
    EXPECT_TRUE(gear->CardAt(0)->ownedGroup->activeSelf()) << "the old top lost its worn mark";

    // Wearing the old top again: the jacket stays owned, both saved.
    Script("hold 108 465\ndrag 0 108 12\nframes 40\nrelease\nseconds 0.6");
    ASSERT_EQ(TextAt("Canvas/CostumeScreen/ItemName"), "Plain Tee");
    // The third state of the button area: an owned top that is not worn shows EquipButton, where a
    // locked one shows BuyButton and the worn one shows Equipped.
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/EquipButton"));
    Press("Canvas/CostumeScreen/EquipButton");
    EXPECT_EQ(SavedStatuses(CostumeItemTypes::Top),
              (std::vector<ClothingItemStatus>{ClothingItemStatus::Equipped, ClothingItemStatus::Unlocked,
                                               ClothingItemStatus::Locked, ClothingItemStatus::Locked}));
    EXPECT_EQ(Worn().at(CostumeItemTypes::Top), std::vector<int>{0});
    // The capture was not cleared after the purchase, so one line in total means that wearing an
    // owned item logs no second unlock.
    EXPECT_EQ(AnalyticsCapture::EngineLines("costume_item_unlocked").size(), 1u);
}

TEST_F(ClothingScreen, AfterAPurchaseTheCardsLoseTheirAffordableMarkButTheBadgesFollowTheWallet) {
    // 140 coins cover the jacket at 40 and the hoodie at 80, each taken alone. After the jacket
    // 100 are left, still enough for the hoodie, yet its card loses the mark while the tab's badge
    // stays.
    Open(false, [] { SetBalance(CurrencyType::ClothingTop, 140); });
    EXPECT_TRUE(gear->CardAt(1)->affordImage->activeSelf());
    EXPECT_TRUE(gear->CardAt(2)->affordImage->activeSelf());
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/Tabs/TopTab/Indicator"));
    Browse(1);
    Press("Canvas/CostumeScreen/BuyButton");
    EXPECT_EQ(Balance(CurrencyType::ClothingTop), 100);
    EXPECT_FALSE(gear->CardAt(2)->affordImage->activeSelf()) << "until the category is shown again";
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/Tabs/TopTab/Indicator")) << "the hoodie is still affordable";
    // The wallet is changed behind the screen's back: one frame is enough for the badge to follow,
    // with no tab press or reopening. The shoes' badge below lights up the same way while the tops
    // are still showing.
    SetBalance(CurrencyType::ClothingTop, 0);
    Frames(1);
    EXPECT_FALSE(ActiveAt("Canvas/CostumeScreen/Tabs/TopTab/Indicator"));
    SetBalance(CurrencyType::Footwear, 40);
    Frames(1);
    EXPECT_TRUE(ActiveAt("Canvas/CostumeScreen/Tabs/ShoesTab/Indicator"));
}

// `gold` is the Premium balance before the purchase is tried, and `offer` tells whether the popup
// shows the mystery box button. If it does not, the not-enough text and its button must show
// instead.
struct PopupCase {
    int gold;
    bool offer;
};

class NotEnough : public ClothingScreen, public ::testing::WithParamInterface<PopupCase> {};

// The offer shows above 10 gold but a box costs 10: with 11 one box is bought and 1 gold is left.
TEST_P(NotEnough, APurchaseShortOfCoinsOffersABoxAboveTenGold) {
    const PopupCase& c = GetParam();
    // Only the gold is set. The top coins stay as the fresh game has them, too few for the Neon
    // Vest, so the purchase fails in every case.
    Open(false, [&] { SetBalance(CurrencyType::Premium, c.gold); });
    Browse(3);
    ASSERT_EQ(TextAt("Canvas/CostumeScreen/ItemName"), "Neon Vest");
    Press("Canvas/CostumeScreen/BuyButton");
    EXPECT_EQ(Status(CostumeItemTypes::Top, 3), ClothingItemStatus::Locked);
    EXPECT_TRUE(ActiveAt(kPopup));
    EXPECT_EQ(ActiveAt(kOffer), c.offer) << c.gold;
    EXPECT_EQ(ActiveAt("Canvas/CostumeScreen/CannotAffordPopup/PopupBg/NotEnoughCashText"), !c.offer);
    EXPECT_EQ(ActiveAt("Canvas/CostumeScreen/CannotAffordPopup/PopupBg/NotEnoughCashButton"), !c.offer);
    EXPECT_EQ(TextAt("Canvas/CostumeScreen/CannotAffordPopup/PopupBg/HeadingLabel"),
              Localization::GetText("Gear_Cant_Buy_Title"));
    if (!c.offer) {
        // Without the offer there is no button to press, so the method is called directly to test
        // the price check by itself. With 10 gold the box opens although it was not offered; with
        // 9 it stays shut.
        gear->OpenMysteryBox();
        EXPECT_EQ(MysteryBoxScript::AnyShown(), c.gold >= 10) << "the box itself costs 10";
        return;
    }
    AnalyticsCapture::Clear();
    Script("press " + std::string(kOffer));
    EXPECT_EQ(Balance(CurrencyType::Premium), c.gold - 10);
    EXPECT_TRUE(MysteryBoxScript::AnyShown());
    EXPECT_TRUE(ActiveAt(kPopup)) << "the popup stays behind the box";
    const auto bought = AnalyticsCapture::EngineLines("mystery_box_purchased");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(AnalyticsCapture::Values(bought[0]),
              (nlohmann::ordered_json{{"cost_amount", 10}, {"cost_currency", "Premium"}}));
}

// The values sit around the two limits: 9 gets neither offer nor box, 10 could pay for a box but
// is not offered one, 11 is the first to get the offer, and 25 lies well above, leaving 15 after
// the box.
INSTANTIATE_TEST_SUITE_P(Gold, NotEnough,
                         ::testing::Values(PopupCase{9, false}, PopupCase{10, false}, PopupCase{11, true},
                                           PopupCase{25, true}));

TEST_F(ClothingScreen, TheBackKeyClosesThePopupFirstAndLeavesTheBoxScreenItsOwnPresses) {
    // 30 gold is above the offer's limit, so the script can reach the box through the popup.
    Open(false, [] { SetBalance(CurrencyType::Premium, 30); });
    Browse(3);
    Script("press Canvas/CostumeScreen/BuyButton\npress " + std::string(kOffer));
    ASSERT_TRUE(MysteryBoxScript::AnyShown());
    // Each back press may undo one layer at most. The popup has to survive the first two, which
    // fall to the box screen; the third closes the popup and the fourth returns to the main menu.
    // Two layers closing on one press would fail a check in between.
    Script("back");
    EXPECT_TRUE(ActiveAt(kPopup)) << "the press opened the box and nothing else";
    // The box is checked one frame after the press that closes it.
    Script("back\nframes 1");
    EXPECT_FALSE(MysteryBoxScript::AnyShown());
    EXPECT_TRUE(ActiveAt(kPopup)) << "closing the box leaves the screen below it";
    Script("back");
    EXPECT_FALSE(ActiveAt(kPopup));
    EXPECT_TRUE(ActiveAt(kScreen));
    Script("back");
    EXPECT_FALSE(ActiveAt(kScreen));
    EXPECT_TRUE(ActiveAt(kMainMenu));
}

TEST_F(ClothingScreen, TheCameraStartsInItsOpeningPoseAndGlidesToTheTabsPoses) {
    OpenMenus();
    PlayerProfile::SetHasSeenGearScreenTutorial(1);
    // Opened through the controller and not through Open, whose Press runs a frame afterwards: the
    // camera would already have left the opening pose before it could be checked.
    controller->ShowMenu(MenuType::GearScreen);
    gear = At(kScreen)->GetComponent<GearMenuScript>();
    ExpectPose(GearMenuScript::kOpeningPosition, GearMenuScript::kOpeningRotation, "opening");
    Frames(1);
    // One frame of 1/60 s covers 3/60 of the way.
    EXPECT_NEAR(Camera().x, -3.0f + 1.25f * 0.05f, 1e-5);
    // canLerpPos is true while the camera is on its way and drops once it has arrived. The 180
    // frames below are 3 seconds at 1/60 s each, time enough to finish the glide.
    EXPECT_TRUE(gear->canLerpPos);
    Frames(180);
    EXPECT_FALSE(gear->canLerpPos);
    ExpectPose(GearMenuScript::kNormalPosition, GearMenuScript::kNormalRotation, "normal");

    // The camera already rests in the pose these two tabs use, so neither press may start a glide.
    // Accessories have a pose of their own, so entering and leaving that tab are what set the
    // camera moving.
    Script("press Canvas/CostumeScreen/Tabs/BottomTab\npress Canvas/CostumeScreen/Tabs/ShoesTab");
    EXPECT_FALSE(gear->canLerpPos) << "tops, bottoms and shoes share the normal pose";
    ExpectPose(GearMenuScript::kNormalPosition, GearMenuScript::kNormalRotation, "shoes");
    Script("press Canvas/CostumeScreen/Tabs/AccessoriesTab\nseconds 3");
    ExpectPose(GearMenuScript::kAccessoriesPosition, GearMenuScript::kAccessoriesRotation, "accessories");
    Script("press Canvas/CostumeScreen/Tabs/BottomTab");
    EXPECT_TRUE(gear->canLerpPos);
    Script("seconds 3");
    ExpectPose(GearMenuScript::kNormalPosition, GearMenuScript::kNormalRotation, "back from accessories");
}

struct FirstVisitCase {
    const char* what;
    CurrencyType currency;
    int balance;
    CostumeItemTypes shown;
    // The stored "seen" flag expected after the opening: 0 means the first visit is still to come,
    // 1 that it has been used up.
    int preference;
};

class FirstVisit : public ClothingScreen, public ::testing::WithParamInterface<FirstVisitCase> {};

// Open(true) stores 0, then the screen picks its category from the wallet. With nothing affordable
// it falls back to the tops and leaves the flag at 0, so a later opening can still make the
// choice; otherwise the flag becomes 1.
TEST_P(FirstVisit, OpensOnACategoryWithSomethingToBuyOnce) {
    const FirstVisitCase& c = GetParam();
    Open(true, [&] { SetBalance(c.currency, c.balance); });
    EXPECT_EQ(gear->currentSubmenu, c.shown) << c.what;
    EXPECT_EQ(PlayerProfile::GetHasSeenGearScreenTutorial(), c.preference) << c.what;
    // The other cases end in the shared normal pose, so this is the one where the camera shows
    // that the category was really switched.
    if (c.shown == CostumeItemTypes::Accessories) {
        Script("seconds 3");
        ExpectPose(GearMenuScript::kAccessoriesPosition, GearMenuScript::kAccessoriesRotation, c.what);
    }
}

// Two balances equal a price exactly, 20 for the Aviator Shades and 40 for the Racing Jacket, so
// an item counts as affordable when the wallet just covers it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstVisit,
    ::testing::Values(FirstVisitCase{"nothing affordable", CurrencyType::ClothingTop, 0, CostumeItemTypes::Top, 0},
                      FirstVisitCase{"an accessory only", CurrencyType::ClothingAccessories, 20,
                                     CostumeItemTypes::Accessories, 1},
                      FirstVisitCase{"shoes only", CurrencyType::Footwear, 500, CostumeItemTypes::Shoes, 1},
                      FirstVisitCase{"a top", CurrencyType::ClothingTop, 40, CostumeItemTypes::Top, 1}));

// The list is cut to one picture before ShowBottoms builds the cards. All four cards must still
// appear: card 0 takes the picture, card 3 gets an empty sprite name instead of a read past the
// end of the list, and the mismatch is logged with both counts.
TEST_F(ClothingScreen, APictureListShorterThanTheItemsShowsNoPicture) {
    Open();
    gear->bottomImages = {"gear_bottom_0"};
    gear->ShowBottoms();
    ASSERT_EQ(Cards(), 4);
    EXPECT_EQ(gear->CardAt(0)->itemPreviewImage->sprite, "gear_bottom_0");
    EXPECT_EQ(gear->CardAt(3)->itemPreviewImage->sprite, "");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("has 1 pictures for 4 items of Bottom"));
}

}  // namespace
