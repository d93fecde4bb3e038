// When the rating prompt is due: at the first check ever, then at every
// fourth, until the player rates or declines; and what its buttons store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerProfile.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputHook.h"
#include "services/RatingController.h"

namespace {

// Gives each test a small popup hierarchy with a live RatingController, calls its session check
// and answer methods directly, and reads the outcome back from PlayerProfile and the preference
// store. The stored counter and answer link one check to the next, so the number and order of
// checks in a test matter. SetUp therefore deletes both keys, and a test that needs an earlier
// state stores it before its first check.
class RatingPrompt : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::InstallInputHook();
        engine::PreferenceStore::ResetForTests();
        engine::PreferenceStore::DeleteKey("HasUserRated");
        engine::PreferenceStore::DeleteKey("SessionsSinceReview");
        prompt = engine::SceneObject::Create("RatingsPopup");
        question = engine::SceneObject::Create("PopupBg", &prompt->transform());
        thanks = engine::SceneObject::Create("ThankyouBg", &prompt->transform());
        rating = prompt->AddComponent<RatingController>();
        rating->ratingPopup = question;
        rating->thankyouPopup = thanks;
        prompt->SetActive(false);
    }
    void TearDown() override {
        // The back-key test feeds input, so the input state is cleared along with the engine and
        // the store before the next test.
        engine::Engine::Get().Reset();
        engine::Input::Reset();
        engine::PreferenceStore::ResetForTests();
    }
    // The answers of `n` checks in a row.
    std::vector<bool> Checks(int n) {
        std::vector<bool> due;
        // The check is not a plain read: it moves the stored counter, so a check inside an
        // assertion counts as a session too.
        for (int i = 0; i < n; ++i) due.push_back(rating->GetSessionsSinceRatingsPopup());
        return due;
    }
    // The default of -1 tells a missing key from a stored 0.
    static int Counter() { return engine::PreferenceStore::GetInt("SessionsSinceReview", -1); }

    engine::SceneObject* prompt = nullptr;
    engine::SceneObject* question = nullptr;
    engine::SceneObject* thanks = nullptr;
    RatingController* rating = nullptr;
};

TEST_F(RatingPrompt, IsDueAtTheFirstCheckThenAtEveryFourthWhileUnanswered) {
    // Check 1 is due and leaves the counter at 0, checks 2 to 4 raise it to 1, 2 and 3, and check
    // 5 finds 3, is due and starts again; check 9 repeats this.
    EXPECT_EQ(Checks(9), (std::vector<bool>{true, false, false, false, true, false, false, false, true}));
    EXPECT_EQ(PlayerProfile::GetHasUserRated(), 0);
    EXPECT_EQ(Counter(), 0);
    EXPECT_TRUE(question->activeSelf());
}

TEST_F(RatingPrompt, ChecksBetweenShowingsOnlyCount) {
    // Uses up the first check, which is due, so the loop starts from a counter of 0.
    Checks(1);
    std::vector<int> counters;
    for (int i = 0; i < 3; ++i) {
        rating->GetSessionsSinceRatingsPopup();
        counters.push_back(Counter());
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3}));
}

// Mend: a counter stored above 3 shows the prompt instead of counting on for ever.
TEST_F(RatingPrompt, ACounterAboveThreeShowsItAndStartsAgain) {
    PlayerProfile::SetHasUserRated(0);
    // With an unanswered 0 stored as well, the 7 has to decide the result, not a missing key.
    PlayerProfile::SetSessionsSinceReview(7);
    EXPECT_TRUE(rating->GetSessionsSinceRatingsPopup());
    EXPECT_EQ(Counter(), 0);
}

TEST_F(RatingPrompt, ShownBeforeWithoutACounterIsDue) {
    PlayerProfile::SetHasUserRated(0);
    EXPECT_TRUE(rating->GetSessionsSinceRatingsPopup());
}

struct Answer {
    const char* name;
    // A plain function pointer, so the lambdas passed below cannot capture anything.
    void (*press)(RatingController&);
};

class Answered : public RatingPrompt, public ::testing::WithParamInterface<Answer> {};

TEST_P(Answered, NeverAsksAgain) {
    ASSERT_TRUE(rating->GetSessionsSinceRatingsPopup());
    prompt->SetActive(true);
    GetParam().press(*rating);
    EXPECT_EQ(PlayerProfile::GetHasUserRated(), 1);
    // Eight checks span two rounds: without an answer, the fourth and the eighth would be due.
    EXPECT_EQ(Checks(8), std::vector<bool>(8, false));
}

INSTANTIATE_TEST_SUITE_P(Buttons, Answered,
                         ::testing::Values(Answer{"Rate", [](RatingController& r) { r.RateTheGame(); }},
                                           Answer{"DontRate", [](RatingController& r) { r.DontRateTheGame(); }},
                                           Answer{"NeverRate", [](RatingController& r) { r.NeverRateTheGame(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingPrompt, TheBackKeyDeclinesForGood) {
    ASSERT_TRUE(rating->GetSessionsSinceRatingsPopup());
    prompt->SetActive(true);
    engine::Engine::Get().RunFrames(1, 1.0f / 60);
    engine::Input::FeedBackKey();
    engine::Engine::Get().RunFrames(1, 1.0f / 60);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(PlayerProfile::GetHasUserRated(), 1);
    EXPECT_FALSE(rating->GetSessionsSinceRatingsPopup());
}

}  // namespace
