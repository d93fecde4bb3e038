#pragma once
// The in-run screen controller's calls into the screens' own components, the
// run manager's advert and continue operations and the back key. Each call
// does nothing while its target is missing from the scene or the build.
// Main loop only.
namespace engine {
class SceneObject;
}

class RunScreenParts {
public:
    static void InitShop(engine::SceneObject* shop);
    static void ShowShopBundles(engine::SceneObject* shop);
    // The panel's own answer to the back key: its topmost popup closes, else it starts closing.
    static void ShopBackStep(engine::SceneObject* shop);
    static void SetMotionBlurNow(bool value);
    static void SettleCurrencyBar(engine::SceneObject* hudGroup);

    static void FillDeathScreen(engine::SceneObject* deathMenu);
    static void DeathScreenCashDoubled(engine::SceneObject* deathMenu);
    static void DeathScreenRemoveCashDoubler(engine::SceneObject* deathMenu);
    static void FillPauseScreen(engine::SceneObject* pauseMenu);
    static void RefreshPauseMissions(engine::SceneObject* pauseMenu);
    static void FillHeadstartScreen(engine::SceneObject* headstartMenu);
    static void RefreshHeadstartMissions(engine::SceneObject* headstartMenu);
    static void FillDeathMissionsPopup(engine::SceneObject* popup);
    static void SetDeathMissionsFromDeathScreen(engine::SceneObject* popup, bool fromDeathScreen);

    static void FillContinuePopup(engine::SceneObject* popup, bool showPremium, bool showAdButton);
    // 1 when the offer has no component yet.
    static int ContinuePremiumCost(engine::SceneObject* popup);
    static void ContinueAdOnTop(engine::SceneObject* popup, bool onTop);
    static void IncrementContinueTries(engine::SceneObject* popup);

    static void StopGlowBlinking(engine::SceneObject* object);
    static void StopRotating(engine::SceneObject* object);

    static void ContinueSkipped();
    static void ContinueGame(bool isFromAd, bool videoFinished);
    static void RequestContinueVideo();
    static void RequestCashDoubler();

    static bool BackKeyDown();
};
