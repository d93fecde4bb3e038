/*
 * Puts string-table texts on the canvas by walking a list that pairs object paths with string
 * keys. Rows builds that list once, from the screens named here followed by the shop menu's own
 * rows, and Apply passes each pair to Localization::SetTextAt with the canvas as the root. Apply
 * runs from OnStart and needs the canvas reference to be set; with enableLocalization off it
 * leaves the texts as the scene has them. The two chase texts are also written by
 * IngameMenuController when they are shown, from the same keys.
 */
#include "run_screens/LocalizationManagerGameplay.h"

#include "data/Localization.h"
#include "menus/ShopMenuScript.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"

// The visitor knows each field by the string given here, which is independent of the member's
// name, so renaming a member does not rename its field.
void LocalizationManagerGameplay::VisitFields(engine::FieldVisitor& v) {
    v.Field("canvas", canvas);
    v.Field("enableLocalization", enableLocalization);
}

const std::vector<LocalizationManagerGameplay::Row>& LocalizationManagerGameplay::Rows() {
    // A function-local static is initialised on the first call only, and the returned reference
    // stays valid for later callers. Shop rows that change after that first call are not picked
    // up.
    static const std::vector<Row> rows = [] {
        // Paths start below the canvas, so the canvas's own name is not part of them. Object names
        // appear both as "Text" and "text", so a new row has to copy the spelling of its object.
        // Several rows may share a key: Pause_heading fills the banner of the pause screen and of
        // the tutorial pause screen, and a change to that string shows in both.
        std::vector<Row> own = {
            {"HUD/CopChaseStarted", "HUD_EvadeCopsText"},
            {"HUD/CopsEvaded/Text", "HUD_CopsEvadedText"},
            {"HUD/Busted/Text", "HUD_BustedText"},
            {"PauseScreen/Banner/Text", "Pause_heading"},
            {"PauseScreen/ResumeButton/text", "Pause_buttonresume"},
            {"PauseScreen/RestartButton/text", "Pause_buttonrestart"},
            {"PauseScreen/Quit/text", "Pause_quitbutton"},
            {"PauseScreen/MissionsGroup/MissionsContainer/text", "DeathScreen_missions"},
            {"TutorialPauseScreen/Banner/Text", "Pause_heading"},
            {"TutorialPauseScreen/ResumeButton/text", "Pause_buttonresume"},
            {"DeathScreen/Banner/Text", "DeathScreen_heading"},
            {"DeathScreen/PlayButton/text", "DeathScreen_play"},
            {"DeathScreen/DoublerGroup/CashDoublerButton/text", "DeathScreen_cashdoubler"},
            {"DeathScreen/DoublerGroup/CashDoublerDisabled/text", "DeathScreen_cashdoubler"},
            {"DeathScreen/ScoreGroup/Container/text", "DeathScreen_scoreheading"},
            {"DeathScreen/ScoreGroup/ScoreGroup/Text", "DeathScreen_score"},
            {"DeathScreen/ScoreGroup/MissionsButtonGroup/Text", "DeathScreen_missions"},
            {"DeathScreen/ScoreGroup/CashGroup/Text", "DeathScreen_cash"},
            {"DeathMissionsPopupGroup/Container/text", "DeathScreen_missions"},
            {"DeathMissionsPopupGroup/Continue/text", "DeathMissionsScreen_Continue"},
            {"HeadstartScreen/PlayButton/text", "DeathScreen_play"},
            {"HeadstartScreen/HeadstartGroup/HeadstartButton/text", "ShopBoosts_HeadstartText"},
            {"HeadstartScreen/HeadstartGroup/CurrentHeadstarts/Text", "ShopBoosts_HeadStartQuantityText"},
            {"HeadstartScreen/MissionsGroup/MissionsContainer/text", "DeathScreen_missions"},
            {"QuitConfirmationPopup/ContainerGroup/Text", "QuitConfirmationPopup_Text"},
            {"QuitConfirmationPopup/ContainerGroup/QuitButton/text", "Pause_quitbutton"},
            {"QuitConfirmationPopup/ContainerGroup/ResumeButton/text", "Pause_buttonresume"},
            {"RestartConfirmationPopup/ContainerGroup/Text", "RestartConfirmation_Title"},
            {"RestartConfirmationPopup/ContainerGroup/CancelButton/text", "RestartConfirmation_Cancel"},
            {"RestartConfirmationPopup/ContainerGroup/RestartButton/text", "RestartConfirmation_Restart"},
            {"ContinuePopup/ContinueMissionGroup/Container/HeadingText", "Continue_MissionHeading"},
            {"ContinuePopup/ContinueMissionGroup/Container/StatusText", "Continue_MissionProgressText"},
            {"ContinuePopup/ContinueScoreGroup/Container/HeadingText", "Continue_BeatingScoreHeading"},
            {"ContinuePopup/ContinueScoreGroup/Container/CurrentVsHighScoreHeadingGroup/Progress",
             "Continue_CurrentScore_CurrentscoreText"},
            {"ContinuePopup/ContinueScoreGroup/Container/CurrentVsHighScoreHeadingGroup/Total",
             "Continue_CurrentScore_HighscoreText"},
            {"ContinuePopup/ContinueGroup/Container/text", "Continue_Heading"},
            {"ContinuePopup/ContinueGroup/ContinueWithPremiumButton/text", "Continue_SaveMeButton"},
            {"ContinuePopup/ContinueGroup/ContinueWithAds/text", "Continue_WatchAdVideoButton"},
            {"LoadingScreen/LoadingBg/Text", "LoadingScreen_Text"},
            {"NoAdAvailable/Container/HeadingText", "NoAdAvailable_Heading"},
            {"NoAdAvailable/Container/DescriptionText", "NoAdAvailable_Description"},
            {"NoAdAvailable/Container/Button/Text", "Shopbundle_NotEnoughCurrencyPopUpOkButtonText"},
            {"CannotAffordPopup/PopupBg/ShopPopUp/Heading", "CannotAfford_Heading"},
            {"CannotAffordPopup/PopupBg/ShopPopUp/Description", "CannotAfford_BottomText"},
            {"AdFinishWaitingBlackOverlay/DescriptionText", "RewardedAds_Waiting"},
        };
        const std::vector<Row>& shop = ShopMenuScript::TextRows();
        // The shop rows come last and Apply writes in list order, so for a path present in both
        // lists the shop's text would be the one that stays.
        own.insert(own.end(), shop.begin(), shop.end());
        return own;
    }();
    return rows;
}

void LocalizationManagerGameplay::Apply() {
    // Comes before the enableLocalization test, so the string table is initialised even when this
    // component writes no texts. The check avoids a second Init when another caller has already
    // done it.
    if (!Localization::GetInitCalled()) Localization::Init();
    if (!enableLocalization) return;
    // Reached only with localization enabled, so a component that is switched off may leave its
    // canvas unset without logging an error.
    if (!canvas) {
        engine::DebugLog::Error("DEBUG: LocalizationManagerGameplay has no canvas");
        return;
    }
    for (const Row& row : Rows()) Localization::SetTextAt(*canvas.Get(), row.path, row.key);
}
