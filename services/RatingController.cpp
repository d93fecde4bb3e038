#include "services/RatingController.h"

#include "data/PlayerProfile.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/services/WebPages.h"
#include "services/WebLinks.h"

using engine::ObjectRefs;

void RatingController::VisitFields(engine::FieldVisitor& v) {
    v.Field("ratingPopup", ratingPopup);
    v.Field("thankyouPopup", thankyouPopup);
}

void RatingController::OnCreate() {
    ObjectRefs::SetActive(ratingPopup, true);
    ObjectRefs::SetActive(thankyouPopup, false);
}

bool RatingController::GetSessionsSinceRatingsPopup() {
    if (PlayerProfile::CheckIfUserRatedExists()) {
        if (PlayerProfile::GetHasUserRated() == 1) return false;
        // A counter past the showing (a store written elsewhere) shows the prompt rather than never again.
        if (PlayerProfile::CheckIfSessionsSinceReviewExists() &&
            PlayerProfile::GetSessionsSinceReview() < kChecksBetweenShowings) {
            PlayerProfile::SetSessionsSinceReview(PlayerProfile::GetSessionsSinceReview() + 1);
            return false;
        }
        ObjectRefs::SetActive(ratingPopup, true);
    } else {
        ObjectRefs::SetActive(ratingPopup, true);
        PlayerProfile::SetHasUserRated(0);
    }
    PlayerProfile::SetSessionsSinceReview(0);
    return true;
}

void RatingController::RateTheGame() {
    ObjectRefs::SetActive(ratingPopup, false);
    StartSequence(WaitBeforeThanking(), "WaitBeforeThanking");
    engine::WebPages::Open(WebLinks::StorePage());
    PlayerProfile::SetHasUserRated(1);
}

engine::Sequence RatingController::WaitBeforeThanking() {
    co_await engine::WaitSeconds{kThanksDelay};
    ObjectRefs::SetActive(thankyouPopup, true);
}

void RatingController::DontRateTheGame() {
    PlayerProfile::SetHasUserRated(1);
    sceneObject().SetActive(false);
}

void RatingController::NeverRateTheGame() { DontRateTheGame(); }

void RatingController::ThanksSeen() {
    ObjectRefs::SetActive(thankyouPopup, false);
    ObjectRefs::SetActive(ratingPopup, true);
    sceneObject().SetActive(false);
}

void RatingController::OnUpdate() {
    if (engine::Input::BackPressed()) DontRateTheGame();
}
