#pragma once
// The rating prompt of the main menu: after a free reward it may ask the
// player to rate the game. Two preferences decide when ("HasUserRated":
// missing before the first showing, 0 once shown, 1 once rated or declined
// for good; "SessionsSinceReview": checks since the last showing): at the
// first check ever and then at every fourth, until the player rates or
// declines. Rating opens the game's page (WebLinks::StorePage) in
// the browser and thanks the player a second later.
//
// A component on the prompt's object, which its caller shows when the check
// says so; the back key declines while the object is active. Main loop only;
// the handlers are bound to the prompt's buttons.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Sequence.h"

class RatingController : public engine::Component {
public:
    // Checks at which the prompt is not due between two showings.
    static constexpr int kChecksBetweenShowings = 3;
    // Game time from the rate button to the thank-you panel.
    static constexpr float kThanksDelay = 1.0f;

    // The question: a rate button and two decline buttons.
    engine::ObjectRef<engine::SceneObject> ratingPopup;
    // The thanks, with its OK button.
    engine::ObjectRef<engine::SceneObject> thankyouPopup;

    void VisitFields(engine::FieldVisitor& v) override;

    // True when the prompt is due now: the question panel is shown and the
    // counter starts again; the caller then shows the prompt's object.
    bool GetSessionsSinceRatingsPopup();

    void RateTheGame();
    void DontRateTheGame();
    void NeverRateTheGame();
    void ThanksSeen();

    engine::Sequence WaitBeforeThanking();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
