// The shop of both scenes, one template: the run's panel opened from the
// paused run's currency bar, and the menu scene's screen opened from the main
// menu. Shared cases run in both.
#include <tuple>

#include "data/Localization.h"
#include "menus/MenuSceneFixture.h"
#include "menus/ShopMenuScript.h"

namespace {

constexpr const char* kShop = "Canvas/ShopScreen";

enum class ShopScene { Run, Menus };

class Shop : public MenuScene {
protected:
    void Open(ShopScene scene) {
        if (scene == ShopScene::Run) {
            StartRun();
            Script(R"(
                press Canvas/HeadstartScreen/PlayButton
                seconds 3
                press Canvas/HUD/PauseButton
                press Canvas/HUDGroup/CoinGroup/CoinButton
                seconds 0.5
            )");
        } else {
            OpenMenus();
            Script("press Canvas/MainMenuScreen/ShopButton\nseconds 0.5");
        }
        shop = At(kShop)->GetComponent<ShopMenuScript>();
        ASSERT_NE(shop, nullptr);
    }
    static int Headstarts() { return InventoryManager::Consumables()->Headstarts(); }
    static int MysteryBoxScreens() {
        int n = 0;
        for (engine::Transform* root : engine::Engine::Get().RootTransforms())
            if (root->sceneObject().name() == "MysteryBoxScreen(Clone)" && !root->sceneObject().IsDestroyed()) ++n;
        return n;
    }
    ShopMenuScript* shop = nullptr;
};

class ShopPanel : public Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        Open(ShopScene::Run);
    }
};

TEST_F(ShopPanel, CurrencyBarOpensItOnTheBundlesTabGrownToFullSize) {
    Script(R"(
        expect active Canvas/ShopScreen true
        expect active Canvas/ShopScreen/ShopBg/Bundles true
        expect active Canvas/ShopScreen/ShopBg/HeadStartGroup false
        expect active Canvas/ShopScreen/ShopBg/BundlesButton/BundlesButtonActive true
        press Canvas/ShopScreen/ShopBg/BoostsButton
        expect active Canvas/ShopScreen/ShopBg/Bundles false
        expect active Canvas/ShopScreen/ShopBg/HeadStartGroup true
        expect active Canvas/ShopScreen/ShopBg/MysteryBoxGroup true
    )");
    EXPECT_FLOAT_EQ(At(kShop)->transform().localScale().x, 1.0f);
    EXPECT_FALSE(shop->canLerp);
    EXPECT_EQ(TextAt("Canvas/ShopScreen/ShopBg/HeadStartGroup/Count"),
              Localization::GetText("ShopBoosts_HeadStartQuantityText") + " 0");
}

struct PurchaseCase {
    const char* what;
    const char* press;
    int gold;
    bool bought;
    const char* popup;
};

class Purchase : public Shop, public ::testing::WithParamInterface<std::tuple<ShopScene, PurchaseCase>> {};

TEST_P(Purchase, EnoughGoldBuysAndTooLittleOpensThePopup) {
    Open(std::get<0>(GetParam()));
    const PurchaseCase& c = std::get<1>(GetParam());
    SetBalance(CurrencyType::Premium, c.gold);
    const int cash = Balance(CurrencyType::Standard);
    const std::string card = std::string(c.press);
    if (card.find("Bundles") == std::string::npos) Script("press Canvas/ShopScreen/ShopBg/BoostsButton");
    AnalyticsCapture::Clear();
    Script("press \"" + card + "\"");
    const bool headstart = card.find("HeadStartGroup") != std::string::npos;
    const bool box = card.find("MysteryBoxGroup") != std::string::npos;
    const int price = headstart ? 5 : box ? 10 : c.gold;
    EXPECT_EQ(Balance(CurrencyType::Premium), c.bought ? c.gold - price : c.gold) << c.what;
    EXPECT_EQ(ActiveAt(std::string(kShop) + "/" + c.popup), !c.bought) << c.what;
    if (headstart) {
        EXPECT_EQ(Headstarts(), c.bought ? 1 : 0) << c.what;
        if (c.bought) {
            EXPECT_EQ(TextAt("Canvas/ShopScreen/ShopBg/HeadStartGroup/Count"),
                      Localization::GetText("ShopBoosts_HeadStartQuantityText") + " 1");
        }
    }
    if (box) {
        EXPECT_EQ(MysteryBoxScreens(), c.bought ? 1 : 0) << c.what;
    }
    if (!headstart && !box) {
        EXPECT_EQ(Balance(CurrencyType::Standard), c.bought ? cash + 1000 : cash) << c.what;
        if (c.bought) {
            const engine::Vector3 price = At(card + "/Price")->transform().position();
            EXPECT_FLOAT_EQ(GameController::instance->lastTappedPos.x, price.x);
            EXPECT_FLOAT_EQ(GameController::instance->lastTappedPos.y, price.y);
        }
    }
    const char* event = headstart ? "headstart_purchased" : box ? "mystery_box_purchased" : "cash_bundle_purchased";
    EXPECT_EQ(AnalyticsCapture::EngineLines(event).size(), c.bought ? 1u : 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Purchase,
    ::testing::Combine(
        ::testing::Values(ShopScene::Run, ShopScene::Menus),
        ::testing::Values(PurchaseCase{"head-start with 5", "Canvas/ShopScreen/ShopBg/HeadStartGroup/BuyButton", 5,
                                       true, "NotEnoughCurrencyPopupBoosts"},
                          PurchaseCase{"head-start with 4", "Canvas/ShopScreen/ShopBg/HeadStartGroup/BuyButton", 4,
                                       false, "NotEnoughCurrencyPopupBoosts"},
                          PurchaseCase{"box with 10", "Canvas/ShopScreen/ShopBg/MysteryBoxGroup/BuyButton", 10, true,
                                       "NotEnoughCurrencyPopupBoosts"},
                          PurchaseCase{"box with 9", "Canvas/ShopScreen/ShopBg/MysteryBoxGroup/BuyButton", 9, false,
                                       "NotEnoughCurrencyPopupBoosts"},
                          PurchaseCase{"card for all the gold",
                                       "Canvas/ShopScreen/ShopBg/Bundles/Scroll View/Viewport/Content/BuyCashItem1", 10,
                                       true, "NotEnoughCurrencyPopupBundles"},
                          PurchaseCase{"card for one gold too many",
                                       "Canvas/ShopScreen/ShopBg/Bundles/Scroll View/Viewport/Content/BuyCashItem1", 9,
                                       false, "NotEnoughCurrencyPopupBundles"})));

TEST_F(ShopPanel, BundlesPopupOkResetsItsMessage) {
    SetBalance(CurrencyType::Premium, 0);
    Script(R"(
        press "Canvas/ShopScreen/ShopBg/Bundles/Scroll View/Viewport/Content/BuyCashItem2"
        expect active Canvas/ShopScreen/NotEnoughCurrencyPopupBundles true
        press Canvas/ShopScreen/NotEnoughCurrencyPopupBundles/Container/Button
        expect active Canvas/ShopScreen/NotEnoughCurrencyPopupBundles false
        expect text Canvas/ShopScreen/NotEnoughCurrencyPopupBundles/Container/DescriptionText "You don't have enough currency!"
    )");
}

TEST_F(ShopPanel, CloseButtonShrinksThePanelAwayAndHidesIt) {
    Script("press Canvas/ShopScreen/ShopBg/CloseButton");
    EXPECT_TRUE(shop->canClose);
    Frames(3);
    EXPECT_TRUE(ActiveAt(kShop));
    EXPECT_LT(At(kShop)->transform().localScale().x, 1.0f);
    Script(R"(
        seconds 0.5
        expect active Canvas/ShopScreen false
        expect active Canvas/PauseScreen true
    )");
    EXPECT_EQ(At(kShop)->transform().localScale().x, 0.0f);
}

TEST_F(ShopPanel, BackKeyClosesThePrizesPopupBeforeTheNotEnoughPopup) {
    SetBalance(CurrencyType::Premium, 0);
    Script(R"(
        press Canvas/ShopScreen/ShopBg/BoostsButton
        press Canvas/ShopScreen/ShopBg/HeadStartGroup/BuyButton
    )");
    shop->ShowPrizes();
    shop->HandleAndroidBackButton();
    EXPECT_FALSE(ActiveAt("Canvas/ShopScreen/PrizesPopup"));
    EXPECT_TRUE(ActiveAt("Canvas/ShopScreen/NotEnoughCurrencyPopupBoosts"));
    shop->HandleAndroidBackButton();
    EXPECT_FALSE(ActiveAt("Canvas/ShopScreen/NotEnoughCurrencyPopupBoosts"));
    EXPECT_FALSE(shop->canClose);
    shop->HandleAndroidBackButton();
    EXPECT_TRUE(shop->canClose);
}

TEST_F(ShopPanel, ReopenedAfterACloseCutShortItStaysOpen) {
    Script(R"(
        press Canvas/ShopScreen/ShopBg/CloseButton
        back
        expect active Canvas/ShopScreen false
    )");
    menus->ShowShop();
    Script(R"(
        seconds 1
        expect active Canvas/ShopScreen true
    )");
    EXPECT_FLOAT_EQ(At(kShop)->transform().localScale().x, 1.0f);
}

// The panel's own back step comes with the press that hides it: the popup it
// closes stays closed when the panel opens again.
TEST_F(ShopPanel, BackKeyInTheRunTakesThePanelsOwnBackStepOnce) {
    SetBalance(CurrencyType::Premium, 0);
    Script(R"(
        press Canvas/ShopScreen/ShopBg/BoostsButton
        press Canvas/ShopScreen/ShopBg/HeadStartGroup/BuyButton
        expect active Canvas/ShopScreen/NotEnoughCurrencyPopupBoosts true
    )");
    shop->ShowPrizes();
    Script(R"(
        back
        expect active Canvas/ShopScreen false
        expect active Canvas/PauseScreen true
    )");
    // The hidden panel's popups keep their own flags.
    EXPECT_FALSE(At("Canvas/ShopScreen/PrizesPopup")->activeSelf());
    EXPECT_TRUE(At("Canvas/ShopScreen/NotEnoughCurrencyPopupBoosts")->activeSelf()) << "one step per press";
    menus->ShowShop();
    Script(R"(
        seconds 0.5
        back
        expect active Canvas/ShopScreen false
    )");
    menus->ShowShop();
    Script(R"(
        seconds 0.5
        expect active Canvas/ShopScreen true
        expect active Canvas/ShopScreen/NotEnoughCurrencyPopupBoosts false
    )");
}

TEST_F(ShopPanel, BackKeyInTheRunHidesThePanelAtOnce) {
    Script(R"(
        back
        expect active Canvas/ShopScreen false
        expect active Canvas/PauseScreen true
    )");
}

}  // namespace

namespace {

// The menu scene's shop screen.
class ShopScreen : public Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        Open(ShopScene::Menus);
    }
};

TEST_F(ShopScreen, TheMainMenuOpensItOnBundlesAndClosingReturnsThere) {
    Script(R"(
        expect active Canvas/ShopScreen true
        expect active Canvas/MainMenuScreen false
        expect active Canvas/ShopScreen/ShopBg/Bundles true
        expect active Canvas/ShopScreen/ShopBg/HeadStartGroup false
        expect active Canvas/HUDGroup true
        expect text Canvas/ShopScreen/BannerImage/Text "Shop"
        expect text "Canvas/ShopScreen/ShopBg/Bundles/Scroll View/Viewport/Content/BuyCashItem3/Description/BestDealTextBg/Label" "Best deal"
        press Canvas/ShopScreen/ShopBg/CloseButton
        seconds 0.5
        expect active Canvas/ShopScreen false
        expect active Canvas/MainMenuScreen true
    )");
    EXPECT_EQ(At(kShop)->transform().localScale().x, ShopMenuScript::kHiddenScale);
}

TEST_F(ShopScreen, TheCurrencyBarOpensItOverTheGarageAndClosingReturnsToTheGarage) {
    Script(R"(
        press Canvas/ShopScreen/ShopBg/CloseButton
        seconds 0.5
        press Canvas/MainMenuScreen/GarageButton
        press Canvas/HUDGroup/CoinGroup/CoinButton
        seconds 0.5
        expect active Canvas/ShopScreen/ShopBg/Bundles true
        expect active Canvas/GarageScreen false
    )");
    EXPECT_TRUE(controller->canOpenBundles);
    Script(R"(
        press Canvas/ShopScreen/ShopBg/BoostsButton
        back
        seconds 0.5
        expect active Canvas/ShopScreen false
        expect active Canvas/GarageScreen true
    )");
    EXPECT_FALSE(controller->canOpenBundles);
}

TEST_F(ShopScreen, ABoxBoughtHereOpensOverTheShopWhichLeavesItTheBackKey) {
    SetBalance(CurrencyType::Premium, 10);
    Script(R"(
        press Canvas/ShopScreen/ShopBg/BoostsButton
        press Canvas/ShopScreen/ShopBg/MysteryBoxGroup/BuyButton
    )");
    ASSERT_EQ(MysteryBoxScreens(), 1);
    EXPECT_EQ(Balance(CurrencyType::Premium), 0);
    const int cash = Balance(CurrencyType::Standard);
    Script("back");
    EXPECT_GT(Balance(CurrencyType::Standard), cash) << "the back key opened the box";
    EXPECT_FALSE(shop->canClose) << "and left the shop alone";
    Script("press MysteryBoxScreen(Clone)/Bg/Continue\nframes 1");
    EXPECT_EQ(MysteryBoxScreens(), 0);
    EXPECT_EQ(GameController::instance->GetMysteryBox(), 0);
    EXPECT_TRUE(ActiveAt(kShop));
    Script("back\nseconds 0.5");
    EXPECT_FALSE(ActiveAt(kShop));
    EXPECT_TRUE(ActiveAt(kMainMenu));
}

}  // namespace
