/*
 * Walks the section table in one pass and writes each row's string under the canvas, leaving out
 * sections that are switched off.
 */
#include "menus/LocalizationManagerMenus.h"

#include "data/Localization.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"

void LocalizationManagerMenus::VisitFields(engine::FieldVisitor& v) {
    v.Field("canvas", canvas);
    v.Field("enableLocalization", enableLocalization);
    v.Field("mainMenuEnable", mainMenuEnable);
    v.Field("settingMenuEnable", settingMenuEnable);
    v.Field("garageMenuEnable", garageMenuEnable);
    v.Field("costumeMenuEnable", costumeMenuEnable);
    v.Field("shopMenuEnable", shopMenuEnable);
    v.Field("learderboardEnable", learderboardEnable);
    v.Field("loadingScreenEnable", loadingScreenEnable);
    v.Field("adFinishOverlayEnable", adFinishOverlayEnable);
    v.Field("TutorialEnable", TutorialEnable);
}

void LocalizationManagerMenus::Apply() {
    // Comes before the switch is tested, so the string table is loaded even when this pass is
    // turned off.
    if (!Localization::GetInitCalled()) Localization::Init();
    if (!enableLocalization) return;
    if (!canvas) {
        engine::DebugLog::Error("DEBUG: LocalizationManagerMenus has no canvas");
        return;
    }
    for (const Section& section : Sections()) {
        // The section stores a pointer to one of the bool members, so its switch is read from this
        // instance.
        if (!(this->*section.enabled)) continue;
        for (const Row& row : section.rows) Localization::SetTextAt(*canvas.Get(), row.path, row.key);
    }
}
