// The fixed screen texts that the string table fills itself.
#include <vector>

#include "data/Localization.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace {

// The object at `path` (below the screen's root) carries the text widget that shows `key`.
struct TextRow {
    // Both pointers refer to string literals, which live as long as the program, so a row owns
    // nothing.
    const char* path;
    const char* key;
};

const std::vector<TextRow> kMysteryBoxTexts = {
    {"Bg/BackGround/MysteryBoxContainer/Rare/text", "ShopMystery_MysteryBoxRareText"},
    {"Bg/BackGround/MysteryBoxContainer/Epic/text", "ShopMystery_MysteryBoxEpicText"},
    {"Bg/BackGround/MysteryBoxContainer/Common/text", "ShopMystery_MysteryBoxCommonText"},
    {"Bg/Continue/text", "Tutorial_Garagepop_continue"},
};

// Key numbers do not follow the order of the rows, and one key may serve two widgets, as
// Appodeal_Text4 does here.
const std::vector<TextRow> kConsentPopupTexts = {
    {"AppoDealPopup/Heading", "Appodeal_Caption"},
    {"AppoDealPopup/AgreedDetails/Details (2)", "Appodeal_Text5"},
    {"AppoDealPopup/AgreedDetails/BackButton/Label (1)", "Appodeal_Continue"},
    {"AppoDealPopup/DisagreedDetails/Details (2)", "Appodeal_Text4"},
    {"AppoDealPopup/DealDetails/Details (1)", "Appodeal_Text1"},
    {"AppoDealPopup/DealDetails/LearnMorebutton/Label", "Appodeal_Text2"},
    {"AppoDealPopup/DealDetails/Details", "Appodeal_Text3"},
    {"AppoDealPopup/DealDetails/AgreedButton/AgreeText", "Appodeal_Yes"},
    {"AppoDealPopup/DealDetails/NoButton/DisagreeText", "Appodeal_No"},
    {"AppoDealPopup/DealDetails/NotAgreedText", "Appodeal_Text4"},
};

// Needs a filled string table: for an unknown key GetText returns an empty string, and that
// replaces whatever the widget showed. TextRow means the struct above here, not the one nested in
// Localization.
void Apply(engine::SceneObject& canvas, const std::vector<TextRow>& rows) {
    for (const TextRow& row : rows) {
        engine::Transform* found = canvas.transform().Find(row.path);
        // A missing object and an object without a text widget both end as null, so one check
        // covers them.
        engine::Text* text = found ? found->sceneObject().GetComponent<engine::Text>() : nullptr;
        if (!text) {
            engine::DebugLog::Warning(std::string("No text widget at \"") + row.path + "\" below \"" + canvas.name() +
                                      "\" for \"" + row.key + "\"");
            // Goes on with the next row, so one missing widget does not leave the rest of the
            // screen unfilled.
            continue;
        }
        text->text = Localization::GetText(row.key);
    }
}

}  // namespace

// Does for a single row what Apply does for a table, but starts from a transform, logs a failure
// as an error and tells the caller about it.
bool Localization::SetTextAt(engine::Transform& root, const std::string& path, const std::string& key) {
    engine::Transform* found = root.Find(path);
    engine::Text* text = found ? found->sceneObject().GetComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::DebugLog::Error("DEBUG: no text widget at \"" + path + "\" below \"" + root.sceneObject().name() +
                                "\" for \"" + key + "\"");
        return false;
    }
    // True means that the widget was found and written, not that the key exists; an unknown key
    // leaves it empty.
    text->text = GetText(key);
    return true;
}

void Localization::SetMysteryBoxLocalizationValues(engine::SceneObject& canvas) { Apply(canvas, kMysteryBoxTexts); }

void Localization::SetAppodealLocalizationValues(engine::SceneObject& canvas) { Apply(canvas, kConsentPopupTexts); }
