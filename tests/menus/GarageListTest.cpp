// The garage list: rarity headings and their counts, tiles left out for bad
// table rows, the captured count, the grid by the screen's shape, the race
// timer's text, and the racing tile's shake drawing nothing from the game's
// seeded rolls.
#include <cmath>
#include <string>

#include "GarageFixture.h"
#include "data/Localization.h"
#include "menus/ActiveRaceEffect.h"
#include "menus/CollectionGroupAlignmentAdjuster.h"
#include "menus/CollectionTypeHeadingSetter.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

// rarity indexes the four keys without a check, so it must lie in 0 to 3; count comes with its
// brackets, as in "(2/5)".
std::string Heading(int rarity, const std::string& count) {
    static const char* keys[] = {"Garage_Rarity_Common", "Garage_Rarity_Rare", "Garage_Rarity_VeryRare",
                                 "Garage_Rarity_Epic"};
    return Localization::GetText(keys[rarity]) + " " + count;
}

class GarageList : public ShippedGarage {
protected:
    std::string HeadingText(std::size_t rarity) const {
        auto* setter = garage->headingsList.at(rarity)->GetComponent<CollectionTypeHeadingSetter>();
        return setter->rarityText->text;
    }
};

TEST_F(GarageList, EachRarityHeadingCountsItsRevealedCollectionsAndAnEmptySpacerEndsTheList) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        // Unlocked and populated collections both count as revealed. 1 and 3 belong to the first
        // group and 9 to the third, which gives the counts 2, 0, 1 and 0 below.
        Unlock(1);
        Populate(3, 1, true);
        Unlock(9);
    });
    ASSERT_EQ(garage->headingsList.size(), 4u);
    EXPECT_EQ(HeadingText(0), Heading(0, "(2/5)"));
    EXPECT_EQ(HeadingText(1), Heading(1, "(0/3)"));
    EXPECT_EQ(HeadingText(2), Heading(2, "(1/2)"));
    EXPECT_EQ(HeadingText(3), Heading(3, "(0/2)"));
    // Pinned as plain text as well, since the comparisons above take both sides from the same
    // Localization table.
    EXPECT_EQ(HeadingText(0), "Common (2/5)");
    const std::vector<std::size_t> tiles = {5, 3, 2, 2};
    for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(garage->rarityWiseSeperatedCollectionItems[r].size(), tiles[r]);
    // Headings and groups alternate, then one empty heading without its decoration.
    engine::Transform& content = garage->scrollViewContent->transform();
    // Four headings and four groups make eight children, and the spacer is the ninth, at index 8.
    ASSERT_EQ(content.childCount(), 9);
    auto* spacer = content.GetChild(8)->sceneObject().GetComponent<CollectionTypeHeadingSetter>();
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->rarityText->text, " ");
    EXPECT_FALSE(spacer->strikeSprite->sceneObject().activeSelf());
    EXPECT_TRUE(
        garage->headingsList[0]->GetComponent<CollectionTypeHeadingSetter>()->strikeSprite->sceneObject().activeSelf());

    // The headings follow an unlock in the next frame.
    Unlock(6);
    Frames(1);
    EXPECT_EQ(HeadingText(1), Heading(1, "(1/3)"));
}

TEST_F(GarageList, ARowOutsideTheFourGroupsOrWithoutAPictureIsLoggedAndLeftOut) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        // The groups run from 0 to 3, so 4 and -1 are the nearest values outside them on either
        // side. The rows are changed in the shape callback because the tiles are built when the
        // garage opens.
        Car(3).rarity = "7";
        Car(10).rarity = "4";
        Car(11).rarity = "-1";
        auto extra = std::make_shared<SportsCarData>(Car(0));
        extra->uid = 12;  // the garage's picture lists stop at uid 11
        extra->name = "Spare";
        InventoryManager::SportsCars()->allSportsCars.push_back(extra);
    });
    EXPECT_EQ(TileOf(3), nullptr);
    EXPECT_EQ(TileOf(10), nullptr);
    EXPECT_EQ(TileOf(12), nullptr);
    EXPECT_NE(TileOf(4), nullptr);
    // The first group loses collection 3 and does not gain the spare, although that copy of
    // collection 0 carries a valid rarity, so it counts 4 and not 5. The last group loses both of
    // its rows.
    EXPECT_EQ(HeadingText(0), Heading(0, "(0/4)"));
    EXPECT_EQ(HeadingText(3), Heading(3, "(0/0)"));  // a group without collections keeps its heading
    EXPECT_TRUE(garage->rarityWiseSeperatedCollectionItems[3].empty());
    EXPECT_TRUE(engine::DebugLog::CapturedContains("collection 3 has rarity 7"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("collection 11 has rarity -1"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("no picture for collection 12"));
    Frames(3);  // the headings' per-frame recount keeps to the listed rows
    EXPECT_EQ(HeadingText(0), Heading(0, "(0/4)"));
}

TEST_F(GarageList, TheCapturedCountShowsInFullUpTo99AndTheIncomeByLook) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        Unlock(1);
        Populate(2, 1, true);
    });
    struct Case {
        int count;
        const char* shown;
    };
    CollectionItem* tile = TileOf(2);
    // 99 is the last count shown in full and 100 the first that is capped. SetProperties rewrites
    // the label at once, so the loop needs no frame between cases.
    for (Case c : {Case{0, "0"}, Case{99, "99"}, Case{100, "99+"}, Case{250, "99+"}}) {
        Car(2).collectionCount = c.count;
        tile->SetProperties(tile->carData, "", "", "");
        EXPECT_EQ(tile->collectionCount->text, c.shown) << c.count;
    }
    // A car of this collection earns 80, so 1250 of them give 100,000, large enough to show the
    // grouping.
    Car(2).collectionCount = 1250;
    Frames(1);
    EXPECT_EQ(tile->incomeEarned->text, "100,000");  // grouped while populated
    EXPECT_EQ(TileOf(1)->incomeEarned->text, "0");   // plain while unlocked
    Car(2).collectionCount = 0;
    Frames(1);
    EXPECT_EQ(tile->incomeEarned->text, "");  // the grouped form of nothing
}

// The three float figures are compared when fixedColumns is true; the wide-screen rows leave them
// at zero.
struct RatioCase {
    int width, height;
    bool fixedColumns;
    float cellX, cellY, spacingY;
};

class GroupLayout : public ::testing::TestWithParam<RatioCase> {
protected:
    void SetUp() override { engine::Engine::Get().Reset(); }
    void TearDown() override {
        engine::Engine::Get().Reset();
        // The screen size is static, so it is put back by hand; otherwise the last case's shape
        // would carry over into later tests.
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }
};

TEST_P(GroupLayout, TheCellsShrinkFromTheLeastToTheMostTallScreenAndWideScreensKeepTheTemplatesGrid) {
    const RatioCase& c = GetParam();
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    engine::SceneObject* group = engine::SceneObject::Create("Group");
    auto* grid = group->AddComponent<engine::GridLayoutGroup>();
    // These values differ from what the adjuster sets on tall screens, so a grid left alone can be
    // told from a rewritten one.
    grid->cellSize = {80, 90};
    grid->spacing = {2, 3};
    group->AddComponent<CollectionGroupAlignmentAdjuster>()->ScreenRatioAdjuster();
    if (!c.fixedColumns) {
        EXPECT_EQ(grid->constraint, engine::GridLayoutGroup::Constraint::Flexible);
        EXPECT_EQ(grid->childAlignment, engine::TextAnchor::MiddleLeft);
        EXPECT_EQ(grid->cellSize, engine::Vector2(80, 90));
        EXPECT_EQ(grid->spacing, engine::Vector2(2, 3));
        return;
    }
    EXPECT_EQ(grid->constraint, engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 3);
    EXPECT_EQ(grid->childAlignment, engine::TextAnchor::MiddleCenter);
    EXPECT_NEAR(grid->cellSize.x, c.cellX, 0.01);
    EXPECT_NEAR(grid->cellSize.y, c.cellY, 0.01);
    EXPECT_FLOAT_EQ(grid->spacing.x, 5);
    EXPECT_NEAR(grid->spacing.y, c.spacingY, 0.01);
}

// Height over width decides. The expected figures lie on a straight line from a 50 by 55 cell with
// spacing 5 at 1.55 to a 35 by 40 cell with spacing 7 at 2.14. For 1080 by 1920 the ratio is
// 1.778, 0.386 of the way along: 50 - 15 x 0.386 = 44.21 and 5 + 2 x 0.386 = 5.77. Past 2.14 the
// figures hold, so 2.6 gives the same cell; 1.55 itself already counts as wide.
INSTANTIATE_TEST_SUITE_P(ByScreenRatio, GroupLayout,
                         ::testing::Values(RatioCase{1080, 1920, true, 44.21f, 49.21f, 5.77f},
                                           RatioCase{1000, 1560, true, 49.75f, 54.75f, 5.03f},
                                           RatioCase{1000, 2140, true, 35, 40, 7},
                                           RatioCase{1000, 2600, true, 35, 40, 7},
                                           RatioCase{1000, 1550, false, 0, 0, 0},
                                           RatioCase{1536, 2048, false, 0, 0, 0}));

TEST(RaceTimerText, HoursRunPastADayAndNoTimeOrAnOverdueRaceShowZero) {
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds, std::chrono::milliseconds;
    struct Case {
        TimeSpan remaining;
        const char* shown;
    };
    // Hours are not wrapped into days, fractions of a second are cut off and not rounded (59.9 s
    // shows 59), and a negative span is clamped as a whole, so no minus sign reaches the text.
    const Case cases[] = {{hours(26), "26:00:00"},        {hours(26) + minutes(3) + seconds(4), "26:03:04"},
                          {hours(100), "100:00:00"},      {seconds(59) + milliseconds(900), "00:00:59"},
                          {TimeSpan::zero(), "00:00:00"}, {-seconds(5), "00:00:00"},
                          {-hours(30), "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(UpgradePopupManager::FormatRaceTime(c.remaining), c.shown) << c.shown;
}

TEST_F(GarageList, AnOverdueRaceInThePopupShowsZeroUntilTheGarageEndsIt) {
    OpenGarage(TutorialStage::PostTutorial, [] { Populate(1, 1, true); });
    Tap(TileOf(1));
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/RaceGroup/TimerText"), "00:15:00");
    AdvanceClock(60);
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/RaceGroup/TimerText"), "00:14:00");
    // The clock moved past the race's end: overdue in the moment before the race is ended.
    AdvanceClock(3600);
    // Called directly because a frame would let the garage end the race first. The race had 14
    // minutes left and the clock moved 60, so the timer is given a span of -46 minutes.
    Popup()->UpdateTimer(Car(1));
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/RaceGroup/TimerText"), "00:00:00");
    Frames(1);
    EXPECT_FALSE(Car(1).HasRaceActive());
    EXPECT_EQ(TextAt("Canvas/GarageScreen/UpgradePopup/RaceGroup/TimerText"), "00:00:00");
    EXPECT_FALSE(Popup()->cheatButton->interactable);
}

TEST_F(GarageList, ARacingPictureShakesSettlesExactlyBackAndPuffsSmokeWhileTheGamesRollsStayPut) {
    OpenGarage(TutorialStage::PostTutorial, [] {
        for (int uid = 0; uid < 5; ++uid) Populate(uid, 1, true);
    });
    CollectionItem* tile = TileOf(0);
    auto* effect = tile->collectionUnlockedCar->sceneObject().GetComponent<ActiveRaceEffect>();
    ASSERT_NE(effect, nullptr);
    auto* picture = dynamic_cast<engine::RectTransform*>(&effect->transform());
    const engine::Vector2 home = effect->originalPosition;
    EXPECT_TRUE(effect->effectAllowed);
    EXPECT_GE(effect->countdownTimer, ActiveRaceEffect::kCountdownMin);
    EXPECT_LE(effect->countdownTimer, ActiveRaceEffect::kCountdownMax);

    // Seeded here and again after the loop: if the next value then equals the first value of the
    // same seed, nothing was drawn in between.
    engine::Random::InitState(5);
    int shakes = 0;
    float furthest = 0;
    bool smoked = false;
    // The race clock moves through AdvanceClock alone, so these 1,200 frames cannot run the race
    // out and new shakes stay allowed throughout.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // The flag from before the frame is kept to catch both edges: false to true is a new
        // shake, true to false a finished one.
        const bool before = effect->effectInProgress;
        Frames(1);
        if (!before && effect->effectInProgress) {
            ++shakes;
            smoked = smoked || tile->transform().Find("RaceSmokePuff(Clone)") != nullptr;
        }
        if (effect->effectInProgress) {
            const engine::Vector2 offset = picture->anchoredPosition() - home;
            furthest = std::max(furthest, offset.Magnitude());
            EXPECT_NEAR(offset.x, -offset.y, 1e-3) << "along the diagonal";
        }
        if (before && !effect->effectInProgress) {
            // Compared exactly, because a small remainder left by each shake would add up and let
            // the picture wander from its place.
            EXPECT_EQ(picture->anchoredPosition(), home);
            EXPECT_GE(effect->countdownTimer, ActiveRaceEffect::kCountdownMin);
            EXPECT_LE(effect->countdownTimer, ActiveRaceEffect::kCountdownMax);
        }
    }
    // A second shake shows that the countdown is set again after the first one ends.
    EXPECT_GE(shakes, 2);
    EXPECT_GT(furthest, 0.1f);
    // x and y are equal in size along the diagonal, so a shake of amplitude a moves the picture by
    // a times the square root of 2; the extra 1e-3 takes up float rounding.
    EXPECT_LE(furthest, ActiveRaceEffect::kAmplitudeMax * std::sqrt(2.0f) + 1e-3f);
    EXPECT_TRUE(smoked);
    // Twenty seconds of shaking tiles drew nothing from the game's stream.
    const float next = engine::Random::Value();
    engine::Random::InitState(5);
    EXPECT_EQ(next, engine::Random::Value());

    // The Collect look stops new shakes.
    AdvanceClock(300);
    // After the clock jump the garage needs frames to end the race and bring the tile to its new
    // look.
    GameSeconds(1);
    EXPECT_FALSE(effect->effectAllowed);
}

}  // namespace
