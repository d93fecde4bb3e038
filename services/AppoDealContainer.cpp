/*
 * Runs the consent popup, which moves from a question page to one of two answer pages and then
 * closes. Either answer is stored in PlayerProfile at once, and BackButtonCallBack later removes
 * the popup. On the first leave it also marks the first ad as seen and has AdPluginManager show
 * the video that the popup had held up.
 */
#include "services/AppoDealContainer.h"

#include "data/Localization.h"
#include "data/PlayerProfile.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "run/GameController.h"
#include "platform/services/WebPages.h"
#include "services/AdPluginManager.h"
#include "services/WebLinks.h"
#include "platform/ObjectRefs.h"

using engine::ObjectRefs;

bool AppoDealContainer::IsOpen() { return engine::Engine::Get().FindObjectOfType<AppoDealContainer>() != nullptr; }

void AppoDealContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("initialDetails", initialDetails);
    v.Field("agreedDetails", agreedDetails);
    v.Field("notAgreedDetails", notAgreedDetails);
    v.Field("canvas", canvas);
}

void AppoDealContainer::OnStart() {
    // The popup's texts need the localization, which may not have been started yet.
    if (!Localization::GetInitCalled()) Localization::Init();
    if (canvas) Localization::SetAppodealLocalizationValues(*canvas.Get());
    ObjectRefs::SetActive(initialDetails, true);
    ObjectRefs::SetActive(agreedDetails, false);
    ObjectRefs::SetActive(notAgreedDetails, false);
}

void AppoDealContainer::AgreedButtonCallBack() {
    PlayerProfile::SetResultGdprSdk(1);
    ObjectRefs::SetActive(initialDetails, false);
    ObjectRefs::SetActive(agreedDetails, true);
}

void AppoDealContainer::NotAgreedButtonCallBack() {
    PlayerProfile::SetResultGdprSdk(0);
    ObjectRefs::SetActive(initialDetails, false);
    ObjectRefs::SetActive(notAgreedDetails, true);
}

void AppoDealContainer::LearnMoreCallBack() { engine::WebPages::Open(WebLinks::AdsPrivacy()); }

void AppoDealContainer::BackButtonCallBack() {
    const int seen = PlayerProfile::GetHasSeenFirstAd();
    // Nothing below uses the popup's own fields, only the local value and outside objects.
    engine::SceneObject::Destroy(&sceneObject());
    if (seen != 0) return;
    // Set whether or not a video follows. From now on ShowRewardedVideo goes straight to the video
    // instead of opening this popup.
    PlayerProfile::SetHasSeenFirstAd(1);
    if (AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>())
        ads->FirstTimeShowRewardedVideo();
}

void AppoDealContainer::OnUpdate() {
    if (!engine::Input::BackPressed()) return;
    // On the question page the back key counts as a refusal and shows the refusal page; a second
    // press then leaves the popup.
    if (ObjectRefs::IsShown(agreedDetails) || ObjectRefs::IsShown(notAgreedDetails)) BackButtonCallBack();
    else NotAgreedButtonCallBack();
}
