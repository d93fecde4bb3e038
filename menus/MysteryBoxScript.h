#pragma once
// The mystery-box reveal screen, one copy per box, made by GameController
// from its template at the scene root and handed the box type (1 common,
// 2 epic, 3 rare). The first pointer press or back key opens the box: its
// rewards are rolled and credited at once, before they are shown, so every
// way out of the screen has paid the box. The continue button (or the back
// key) then destroys the screen; in a run the end-of-run sequence waits for
// that. Main loop only.
#include "data/CurrencyType.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace engine {
class Animator;
}

class MysteryBoxScript : public engine::Component {
public:
    engine::ObjectRef<engine::SceneObject> commonMysteryBox;
    engine::ObjectRef<engine::SceneObject> epicMysteryBox;
    engine::ObjectRef<engine::SceneObject> rareMysteryBox;
    engine::ObjectRef<engine::SceneObject> rewardsContainer;
    engine::ObjectRef<engine::SceneObject> continueButton;
    engine::ObjectRef<engine::SceneObject> commonHeading;
    engine::ObjectRef<engine::SceneObject> epicHeading;
    engine::ObjectRef<engine::SceneObject> rareHeading;
    engine::ObjectRef<engine::SceneObject> cashText;
    engine::ObjectRef<engine::SceneObject> clothingText;
    engine::ObjectRef<engine::SceneObject> goldText;
    engine::ObjectRef<engine::SceneObject> cogText;
    engine::ObjectRef<engine::SceneObject> accessoryImage;
    engine::ObjectRef<engine::SceneObject> topImage;
    engine::ObjectRef<engine::SceneObject> bottomImage;
    engine::ObjectRef<engine::SceneObject> shoesImage;
    engine::ObjectRef<engine::SceneObject> goldImage;
    engine::ObjectRef<engine::SceneObject> cogImage;
    engine::ObjectRef<engine::SceneObject> cashContainer;
    engine::ObjectRef<engine::SceneObject> clothesContainer;
    engine::ObjectRef<engine::SceneObject> goldContainer;
    engine::ObjectRef<engine::SceneObject> cogContainer;
    engine::ObjectRef<engine::SceneObject> canvas;

    int cashAdded = 0;
    int topAdded = 0;
    int accessoriesAdded = 0;
    int shoesAdded = 0;
    int bottomAdded = 0;
    int goldAdded = 0;
    int cogsAdded = 0;
    engine::Animator* mysteryBoxAnim = nullptr;
    bool isOpened = false;
    int currentMysteryBox = 1;

    void VisitFields(engine::FieldVisitor& v) override;

    void ShowMysteryBox(int mysteryBoxType);
    void GetRewards();
    static bool RandomChance(float givenNormalizedProbability);
    void ShowRewards();
    void BackButtonCallBack();
    void HandleAndroidBackButton();
    // A box screen is open in the scene (the screens below it leave the back key to it).
    static bool AnyShown();

    // The rolls of one box type.
    struct BoxRewards {
        int cashMin, cashMax;  // inclusive
        int gold;
        int carParts;
        float carPartsChance;
        int clothing;
    };
    static BoxRewards RewardsFor(int mysteryBoxType);
    static constexpr float kCashDoublingChance = 0.1f;

protected:
    void OnUpdate() override;

private:
    void Open();
    void ShowClothing(engine::SceneObject* image, int amount, CurrencyType currency);
};
