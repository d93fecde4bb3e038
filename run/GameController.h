#pragma once
// The application singleton on the first scene's persistent object. Owns the
// PlayerProfile and TutorialManager components of its own object (reached as
// GameController::instance->profile / ->tutorialManager), switches between
// the menu scene "Title" and the run scene "Gameplay", rolls and opens
// mystery boxes, starts the advertising service with the stored consent, and
// keeps the values that pass from one scene to the next. A later copy
// destroys its own object. Main loop only.
#include <string>
#include <vector>

#include "menus/MenuType.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector3.h"

class PlayerProfile;
class TutorialManager;

class GameController : public engine::Component {
public:
    static GameController* instance;

    engine::TemplateRef consentPopupTemplate;
    engine::TemplateRef mysteryBoxScreenTemplate;
    PlayerProfile* profile = nullptr;
    TutorialManager* tutorialManager = nullptr;
    engine::Vector3 lastTappedPos;

    void VisitFields(engine::FieldVisitor& v) override;

    void LoadMenu(MenuType mt);
    void LoadGameplay(bool RaceMode);
    MenuType GetMenuType() const { return menuType; }

    // The roll (1..100); the type it gives is stored as the current box type.
    int DetermineMysteryBox();
    void SetMysteryBox(int i) { mysteryBoxType = i; }
    int GetMysteryBox() const { return mysteryBoxType; }
    // The reveal screen's object (null when it could not be made).
    engine::SceneObject* ShowMysteryBox();
    void DetermineVideoRewardMysteryBox();
    // The free reward's box (of the stored type), then the next type rolled;
    // the reveal screen's object (null when it could not be made).
    engine::SceneObject* ShowVideoRewardMysteryBox();

    void CallAdPluginManagerInit();
    void ShowAppodeal();

    // Sprite names of the garage's vehicle pictures, indexed by vehicle ID.
    void SetVehicleSprites(const std::vector<std::string>& sprites) { vehicleImages = sprites; }
    const std::vector<std::string>& GetVehicleSprites() const { return vehicleImages; }
    void SetKekra(bool value) { kekra = value; }
    bool GetKekra() const { return kekra; }
    void SetFirebaseCallBack(const std::string& text) { firebaseCallback = text; }
    const std::string& GetFirebaseCallBack() const { return firebaseCallback; }
    void SetFirebaseCallBackShown(bool shown) { firebaseCallbackShown = shown; }
    bool GetFirebaseCallBackShown() const { return firebaseCallbackShown; }

    // The type of the 1..100 roll: 65 / 30 / 5 per cent.
    static int MysteryBoxTypeForRoll(int roll);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ResetHUD();
    engine::SceneObject* CreateMysteryBoxScreen(int boxType);

    std::vector<std::string> vehicleImages;
    bool kekra = false;
    int mysteryBoxType = 0;
    std::string firebaseCallback;
    bool firebaseCallbackShown = false;
    MenuType menuType = MenuType::MainMenuScreen;
};
