/*
 * Rolls the contents of a mystery box, pays them into the player's wallet and fills in the reveal
 * screen. ShowMysteryBox prepares the screen for a box type and has to come first, because the
 * later steps read the type and the animator it stores. The first press or back key reaches Open,
 * which lets GetRewards roll the amounts into the *Added members; ShowRewards then reads those
 * members to set the texts and credit the currencies. isOpened separates the two phases: before it
 * is set, input opens the box, and afterwards the back key leaves the screen.
 */
#include "menus/MysteryBoxScript.h"

#include <algorithm>
#include <string>

#include "data/Cost.h"
#include "data/CurrencyManager.h"
#include "data/InventoryManager.h"
#include "data/Localization.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "platform/ObjectRefs.h"

using engine::ObjectRefs;

namespace {
engine::Text* TextOf(const engine::ObjectRef<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

// Skips amounts of zero or less, so a reward that was not rolled never reaches the wallet. Without
// a wallet nothing is added.
void Credit(int amount, CurrencyType currency) {
    if (amount <= 0) return;
    if (const auto& wallet = InventoryManager::Currencies()) wallet->Add(Cost(amount, currency));
}
}  // namespace

// Lists the scene references only. The rolled amounts, the animator and isOpened are run-time
// state and stay out of it.
void MysteryBoxScript::VisitFields(engine::FieldVisitor& v) {
    v.Field("commonMysteryBox", commonMysteryBox);
    v.Field("epicMysteryBox", epicMysteryBox);
    v.Field("rareMysteryBox", rareMysteryBox);
    v.Field("rewardsContainer", rewardsContainer);
    v.Field("continueButton", continueButton);
    v.Field("commonHeading", commonHeading);
    v.Field("epicHeading", epicHeading);
    v.Field("rareHeading", rareHeading);
    v.Field("cashText", cashText);
    v.Field("clothingText", clothingText);
    v.Field("goldText", goldText);
    v.Field("cogText", cogText);
    v.Field("accessoryImage", accessoryImage);
    v.Field("topImage", topImage);
    v.Field("bottomImage", bottomImage);
    v.Field("shoesImage", shoesImage);
    v.Field("goldImage", goldImage);
    v.Field("cogImage", cogImage);
    v.Field("cashContainer", cashContainer);
    v.Field("clothesContainer", clothesContainer);
    v.Field("goldContainer", goldContainer);
    v.Field("cogContainer", cogContainer);
    v.Field("canvas", canvas);
}

// The values follow the field order of BoxRewards: cash from, cash to, gold, car parts, their
// chance, clothing. Type 2 thus gives 151 to 300 cash, 3 gold, 15 clothing and, half the time, 7
// car parts. Any type other than 2 or 3 gets the common row, matching the box and heading picked
// elsewhere for such a type.
MysteryBoxScript::BoxRewards MysteryBoxScript::RewardsFor(int mysteryBoxType) {
    switch (mysteryBoxType) {
        case 2: return {151, 300, 3, 7, 0.5f, 15};
        case 3: return {301, 500, 5, 10, 0.5f, 15};
        default: return {50, 150, 1, 3, 0.1f, 10};
    }
}

// Everything is hidden first, so the result does not depend on what the template left active; then
// the one box of this type is shown. The rewards and the continue button stay hidden until
// ShowRewards. isOpened is left as it is, so this does not make an opened screen ready for a
// second box.
void MysteryBoxScript::ShowMysteryBox(int mysteryBoxType) {
    if (!Localization::GetInitCalled()) Localization::Init();
    if (canvas) Localization::SetMysteryBoxLocalizationValues(*canvas.Get());
    currentMysteryBox = mysteryBoxType;
    ObjectRefs::SetActive(commonMysteryBox, false);
    ObjectRefs::SetActive(epicMysteryBox, false);
    ObjectRefs::SetActive(rareMysteryBox, false);
    ObjectRefs::SetActive(continueButton, false);
    cashAdded = topAdded = accessoriesAdded = shoesAdded = bottomAdded = goldAdded = cogsAdded = 0;
    ObjectRefs::SetActive(rewardsContainer, false);
    ObjectRefs::SetActive(cashContainer, false);
    ObjectRefs::SetActive(clothesContainer, false);
    ObjectRefs::SetActive(goldContainer, false);
    ObjectRefs::SetActive(cogContainer, false);
    const engine::ObjectRef<engine::SceneObject>& box = mysteryBoxType == 2   ? epicMysteryBox
                                                        : mysteryBoxType == 3 ? rareMysteryBox
                                                                              : commonMysteryBox;
    // Stays null when the box is unset or has no Animator; ShowRewards then skips the opening
    // animation and still shows the rewards.
    mysteryBoxAnim = box ? box->GetComponent<engine::Animator>() : nullptr;
    ObjectRefs::SetActive(box, true);
}

bool MysteryBoxScript::RandomChance(float givenNormalizedProbability) {
    // The comparison is strict, so a roll of exactly 0 fails a chance of 0. Chances outside 0 to 1
    // are clamped to that range.
    return engine::Random::Value() < std::clamp(givenNormalizedProbability, 0.0f, 1.0f);
}

// Each call rolls and pays again; the guard against a second payment sits in Open, so the box
// should be opened through there.
void MysteryBoxScript::GetRewards() {
    ObjectRefs::SetActive(commonHeading, currentMysteryBox != 2 && currentMysteryBox != 3);
    ObjectRefs::SetActive(epicHeading, currentMysteryBox == 2);
    ObjectRefs::SetActive(rareHeading, currentMysteryBox == 3);
    const BoxRewards rewards = RewardsFor(currentMysteryBox);
    // The + 1 makes cashMax itself reachable, since the upper bound of Range is left out. A common
    // box rolls 50 to 150, and the one in ten that doubles gives 100 to 300.
    cashAdded = engine::Random::Range(rewards.cashMin, rewards.cashMax + 1);
    if (RandomChance(kCashDoublingChance)) cashAdded *= 2;
    goldAdded = rewards.gold;
    cogsAdded = 0;
    if (RandomChance(rewards.carPartsChance)) cogsAdded = rewards.carParts;
    topAdded = bottomAdded = accessoriesAdded = shoesAdded = 0;
    // Exactly one of the four clothing kinds gets the whole clothing amount, each with the same
    // chance; a roll of 3 lands in the default case.
    switch (engine::Random::Range(0, 4)) {
        case 0: topAdded = rewards.clothing; break;
        case 1: bottomAdded = rewards.clothing; break;
        case 2: accessoriesAdded = rewards.clothing; break;
        default: shoesAdded = rewards.clothing; break;
    }
    ShowRewards();
}

// Shows the one icon that matches and hides the other three. The early return matters because
// ShowRewards calls this for all four kinds: without it, a later call with amount 0 would hide the
// icon just shown and overwrite the text with 0.
void MysteryBoxScript::ShowClothing(engine::SceneObject* image, int amount, CurrencyType currency) {
    if (amount <= 0) return;
    for (const auto* icon : {&accessoryImage, &topImage, &bottomImage, &shoesImage})
        if (*icon) (*icon)->SetActive(icon->Get() == image);
    ObjectRefs::SetActive(clothesContainer, true);
    ObjectRefs::SetText(clothingText, std::to_string(amount));
    Credit(amount, currency);
}

void MysteryBoxScript::ShowRewards() {
    if (cashAdded > 0) {
        ObjectRefs::SetActive(cashContainer, true);
        ObjectRefs::SetText(cashText, std::to_string(cashAdded));
        Credit(cashAdded, CurrencyType::Standard);
    }
    // Three of the four amounts are zero after GetRewards, so only one of these calls changes the
    // screen and pays.
    ShowClothing(accessoryImage.Get(), accessoriesAdded, CurrencyType::ClothingAccessories);
    ShowClothing(topImage.Get(), topAdded, CurrencyType::ClothingTop);
    ShowClothing(bottomImage.Get(), bottomAdded, CurrencyType::ClothingBottom);
    ShowClothing(shoesImage.Get(), shoesAdded, CurrencyType::Footwear);
    if (goldAdded > 0) {
        ObjectRefs::SetText(goldText, std::to_string(goldAdded));
        ObjectRefs::SetActive(goldContainer, true);
        Credit(goldAdded, CurrencyType::Premium);
    }
    if (cogsAdded > 0) {
        ObjectRefs::SetText(cogText, std::to_string(cogsAdded));
        ObjectRefs::SetActive(cogContainer, true);
        Credit(cogsAdded, CurrencyType::CarParts);
    } else {
        // Without car parts the gold moves into the car-parts slot: text, font and picture are
        // copied over, and the gold's own container is hidden. The gold block above must run
        // first, as it writes the text copied here. A common box without parts therefore shows its
        // 1 gold in the cog slot. Nothing is paid in this branch; the gold has already been
        // credited.
        engine::Text* gold = TextOf(goldText);
        if (engine::Text* cog = TextOf(cogText); cog && gold) {
            cog->text = gold->text;
            cog->font = gold->font;
        }
        auto* goldPicture = goldImage ? goldImage->GetComponent<engine::Image>() : nullptr;
        auto* cogPicture = cogImage ? cogImage->GetComponent<engine::Image>() : nullptr;
        if (goldPicture && cogPicture) cogPicture->sprite = goldPicture->sprite;
        ObjectRefs::SetActive(goldContainer, false);
        ObjectRefs::SetActive(cogContainer, true);
    }
    if (mysteryBoxAnim) mysteryBoxAnim->SetTrigger("openTrigger");
    ObjectRefs::SetActive(rewardsContainer, true);
    ObjectRefs::SetActive(continueButton, true);
}

// isOpened is set before the roll and never cleared here, so repeated presses cannot roll or pay
// the box twice.
void MysteryBoxScript::Open() {
    if (isOpened) return;
    isOpened = true;
    GetRewards();
}

// Either manager may be absent, so each is checked by itself. Destroying the scene object comes
// last because this component belongs to it.
void MysteryBoxScript::BackButtonCallBack() {
    if (GameController::instance) GameController::instance->SetMysteryBox(0);
    if (GameplayManager::instance) GameplayManager::instance->MysteryBoxScreenDisabled();
    engine::SceneObject::Destroy(&sceneObject());
}

// The first back key opens the box and the next one leaves, so the key cannot skip the rewards.
void MysteryBoxScript::HandleAndroidBackButton() {
    if (!isOpened) Open();
    else BackButtonCallBack();
}

// Searches the scene on each call, so there is no flag to clear when a screen is destroyed.
bool MysteryBoxScript::AnyShown() { return engine::Engine::Get().FindObjectOfType<MysteryBoxScript>() != nullptr; }

void MysteryBoxScript::OnUpdate() {
    // After opening, pointer presses are ignored here; leaving by touch goes through the continue
    // button.
    if (!isOpened && engine::Input::PointerPressed()) Open();
    if (engine::Input::BackPressed()) HandleAndroidBackButton();
}
