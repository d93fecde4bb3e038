/*
 * Opens mystery boxes of types 1 to 3 through GameController and compares seven currency balances
 * before and after, so the tests see what was really credited and not only what the screen shows.
 * The fixture stores the stage after the tutorial and loads StartUp; Show then sets the type,
 * makes the screen and runs a frame before it hands back the script. The rarity test repeats this
 * for forty seeds and closes each box before the next is shown. Single tests cover the back key,
 * the localized texts and the box flag of a run in progress.
 */
#include "data/Localization.h"
#include "menus/MysteryBoxScript.h"
#include "menus/SplashScreen.h"
#include "platform/ui/Image.h"
#include "run_screens/ShippedRunFixture.h"

namespace {

// A box pays clothing in exactly one of these four currencies; the rarity test counts how many of
// them grew.
constexpr CurrencyType kClothing[] = {CurrencyType::ClothingTop, CurrencyType::ClothingBottom,
                                      CurrencyType::ClothingAccessories, CurrencyType::Footwear};

class MysteryBox : public ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        StoreStage(TutorialStage::PostTutorial);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        SplashScreen::StandAside();  // the boxes are shown in the first scene, which stays
    }
    // The type has to be set before the screen is made. A null screen is recorded as a failure and
    // handed on as null, so a caller that goes on to use the box needs its own check.
    MysteryBoxScript* Show(int type) {
        GameController::instance->SetMysteryBox(type);
        engine::SceneObject* screen = GameController::instance->ShowMysteryBox();
        EXPECT_NE(screen, nullptr);
        Frames(1);
        return screen ? screen->GetComponent<MysteryBoxScript>() : nullptr;
    }
    static std::map<CurrencyType, int> Balances() {
        std::map<CurrencyType, int> all;
        for (CurrencyType t :
             {CurrencyType::Standard, CurrencyType::Premium, CurrencyType::CarParts, CurrencyType::ClothingTop,
              CurrencyType::ClothingBottom, CurrencyType::ClothingAccessories, CurrencyType::Footwear})
            all[t] = Balance(t);
        return all;
    }
    // An empty reference counts as hidden, and so does an active object below an inactive parent.
    static bool Shown(const engine::ObjectRef<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

// What one box type may pay: cash from cashMin to cashMax before any doubling, gold as a fixed
// sum, carParts in full or not at all, and clothing as the sum added to a single clothing
// currency.
struct RarityCase {
    int type;
    int cashMin, cashMax, gold, carParts, clothing;
};

class BoxRarity : public MysteryBox, public ::testing::WithParamInterface<RarityCase> {};

TEST_P(BoxRarity, OpeningCreditsEveryRolledRewardOnce) {
    const RarityCase& c = GetParam();
    // Doubling and car parts depend on the roll. These flags prove that the forty seeds reached
    // the different outcomes, so the branches below are not passed over unnoticed.
    bool sawDoubled = false, sawParts = false, sawNoParts = false;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        MysteryBoxScript* box = Show(c.type);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(Shown(box->continueButton));
        EXPECT_FALSE(Shown(box->rewardsContainer));
        const auto before = Balances();
        // Two presses at different places, with the balances read after both: a second credit
        // would break the exact gold and clothing sums below.
        Script("hold 100 100\nrelease\nhold 50 50\nrelease");
        ASSERT_TRUE(box->isOpened);
        const auto after = Balances();
        const int cash = after.at(CurrencyType::Standard) - before.at(CurrencyType::Standard);
        // Doubling is inferred from cash above the plain maximum. For type 1, 180 exceeds 150, so
        // it must be even and lie between 100 and 300. A doubled 60 gives 120, which counts as
        // plain here and still passes the lower bound. For types 2 and 3 even the doubled minimum,
        // 302 or 602, is above the maximum.
        const bool doubled = cash > c.cashMax;
        sawDoubled = sawDoubled || doubled;
        if (doubled) {
            EXPECT_EQ(cash % 2, 0) << "seed " << seed;
            EXPECT_GE(cash, 2 * c.cashMin);
            EXPECT_LE(cash, 2 * c.cashMax);
        } else {
            EXPECT_GE(cash, c.cashMin) << "seed " << seed;
        }
        EXPECT_EQ(cash, box->cashAdded);
        EXPECT_EQ(after.at(CurrencyType::Premium) - before.at(CurrencyType::Premium), c.gold);
        const int parts = after.at(CurrencyType::CarParts) - before.at(CurrencyType::CarParts);
        EXPECT_TRUE(parts == 0 || parts == c.carParts) << parts;
        (parts ? sawParts : sawNoParts) = true;
        int clothingCurrencies = 0;
        for (CurrencyType t : kClothing) {
            const int gained = after.at(t) - before.at(t);
            if (gained == 0) continue;
            ++clothingCurrencies;
            EXPECT_EQ(gained, c.clothing);
        }
        EXPECT_EQ(clothingCurrencies, 1) << "seed " << seed;
        EXPECT_TRUE(Shown(box->continueButton));
        EXPECT_TRUE(Shown(box->cashContainer));
        EXPECT_TRUE(Shown(box->clothesContainer));
        EXPECT_TRUE(Shown(box->cogContainer));
        EXPECT_EQ(Shown(box->goldContainer), parts > 0) << "the gold moves into the car-part slot";
        // The cog container is visible either way, so only its text and sprite tell gold from car
        // parts.
        if (parts == 0) {
            EXPECT_EQ(box->cogText->GetComponent<engine::Text>()->text, std::to_string(c.gold));
            EXPECT_EQ(box->cogImage->GetComponent<engine::Image>()->sprite,
                      box->goldImage->GetComponent<engine::Image>()->sprite);
        }
        box->BackButtonCallBack();
        Frames(1);
    }
    EXPECT_TRUE(sawDoubled);
    EXPECT_TRUE(sawNoParts);
    // Type 1 may go through all its seeds without car parts; types 2 and 3 must yield them at
    // least once.
    if (c.type > 1) {
        EXPECT_TRUE(sawParts);
    }
}

INSTANTIATE_TEST_SUITE_P(Rarities, BoxRarity,
                         ::testing::Values(RarityCase{1, 50, 150, 1, 3, 10}, RarityCase{2, 151, 300, 3, 7, 15},
                                           RarityCase{3, 301, 500, 5, 10, 15}));

TEST_F(MysteryBox, BackKeyOpensAClosedBoxThenClosesTheScreen) {
    engine::Random::InitState(3);
    MysteryBoxScript* box = Show(2);
    // Held as a reference because closing may destroy the screen. The check after the last back
    // key accepts an emptied reference or a scene without an object of that name.
    engine::Ref<engine::SceneObject> screen(&box->sceneObject());
    EXPECT_TRUE(Shown(box->epicMysteryBox));
    EXPECT_FALSE(Shown(box->commonMysteryBox));
    Script("back");
    ASSERT_TRUE(box->isOpened);
    EXPECT_TRUE(Shown(box->epicHeading));
    EXPECT_FALSE(Shown(box->rareHeading));
    const auto opened = Balances();
    Script("hold 100 100\nrelease");
    EXPECT_EQ(Balances(), opened) << "credited once";
    Script("back\nframes 1");
    EXPECT_TRUE(!screen || engine::ScriptDriver::FindPath("MysteryBoxScreen(Clone)") == nullptr);
    EXPECT_EQ(GameController::instance->GetMysteryBox(), 0);
}

TEST_F(MysteryBox, ScreenTextsComeFromTheStringTable) {
    MysteryBoxScript* box = Show(1);
    engine::Transform& root = box->transform();
    EXPECT_EQ(
        root.Find("Bg/BackGround/MysteryBoxContainer/Rare/text")->sceneObject().GetComponent<engine::Text>()->text,
        Localization::GetText("ShopMystery_MysteryBoxRareText"));
    EXPECT_EQ(root.Find("Bg/Continue/text")->sceneObject().GetComponent<engine::Text>()->text,
              Localization::GetText("Tutorial_Garagepop_continue"));
}

TEST_F(MysteryBox, ClosingInARunClearsTheRunsBoxScreenFlag) {
    StartRun();
    // Set by hand, since the box is shown directly through GameController. The first back key
    // opens the box, the second closes it, and closing has to clear the flag.
    run->mysteryBoxScreenShowing = true;
    MysteryBoxScript* box = Show(3);
    Script("back\nback\nframes 1");
    EXPECT_FALSE(run->mysteryBoxScreenShowing);
    (void)box;
}

}  // namespace
