#include "services/AppoDealContainer.h"

#include "data/Localization.h"
#include "data/PlayerProfile.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/services/WebPages.h"
#include "run/GameController.h"
#include "services/AdPluginManager.h"
#include "platform/ObjectRefs.h"

using engine::ObjectRefs;

namespace {

PlayerProfile* Profile() {
    if (GameController::instance && GameController::instance->profile) return GameController::instance->profile;
    return engine::Engine::Get().FindObjectOfType<PlayerProfile>(true);
}

void StoreConsent(int value) {
    if (PlayerProfile* profile = Profile()) profile->SetResultGdprSdk(value);
    else engine::PreferenceStore::SetInt("result_gdpr_sdk", value);
}

}  // namespace

void AppoDealContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("initialDetails", initialDetails);
    v.Field("agreedDetails", agreedDetails);
    v.Field("notAgreedDetails", notAgreedDetails);
    v.Field("canvas", canvas);
}

void AppoDealContainer::OnStart() {
    if (!Localization::GetInitCalled()) Localization::Init();
    if (canvas) Localization::SetAppodealLocalizationValues(*canvas.Get());
    ObjectRefs::SetActive(initialDetails, true);
    ObjectRefs::SetActive(agreedDetails, false);
    ObjectRefs::SetActive(notAgreedDetails, false);
}

void AppoDealContainer::AgreedButtonCallBack() {
    StoreConsent(1);
    ObjectRefs::SetActive(initialDetails, false);
    ObjectRefs::SetActive(agreedDetails, true);
}

void AppoDealContainer::NotAgreedButtonCallBack() {
    StoreConsent(0);
    ObjectRefs::SetActive(initialDetails, false);
    ObjectRefs::SetActive(notAgreedDetails, true);
}

void AppoDealContainer::LearnMoreCallBack() { engine::WebPages::Open(kPrivacyPolicyLink); }

void AppoDealContainer::BackButtonCallBack() {
    PlayerProfile* profile = Profile();
    const int seen = profile ? profile->GetHasSeenFirstAd() : engine::PreferenceStore::GetInt("HasSeenFirstAd");
    engine::SceneObject::Destroy(&sceneObject());
    if (seen != 0) return;
    if (profile) profile->SetHasSeenFirstAd(1);
    else engine::PreferenceStore::SetInt("HasSeenFirstAd", 1);
    if (AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>())
        ads->FirstTimeShowRewardedVideo();
}

void AppoDealContainer::OnUpdate() {
    if (!engine::Input::BackPressed()) return;
    if (ObjectRefs::IsShown(agreedDetails) || ObjectRefs::IsShown(notAgreedDetails)) BackButtonCallBack();
    else NotAgreedButtonCallBack();
}
