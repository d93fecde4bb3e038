// The fixed screen texts that the string table fills itself.
#include <vector>

#include "data/Localization.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace {

struct TextRow {
    const char* path;
    // -1: the object's own text widget; n: the n-th text widget below it (itself included).
    int textIndex;
    const char* key;
};

const std::vector<TextRow> kMysteryBoxTexts = {
    {"Bg/BackGround/MysteryBoxContainer/Rare/text", -1, "ShopMystery_MysteryBoxRareText"},
    {"Bg/BackGround/MysteryBoxContainer/Epic/text", -1, "ShopMystery_MysteryBoxEpicText"},
    {"Bg/BackGround/MysteryBoxContainer/Common/text", -1, "ShopMystery_MysteryBoxCommonText"},
    {"Bg/Continue", 0, "Tutorial_Garagepop_continue"},
};

const std::vector<TextRow> kConsentPopupTexts = {
    {"AppoDealPopup/Heading", -1, "Appodeal_Caption"},
    {"AppoDealPopup/AgreedDetails/Details (2)", -1, "Appodeal_Text5"},
    {"AppoDealPopup/AgreedDetails/BackButton", 1, "Appodeal_Continue"},
    {"AppoDealPopup/DisagreedDetails/Details (2)", -1, "Appodeal_Text4"},
    {"AppoDealPopup/DealDetails/Details (1)", -1, "Appodeal_Text1"},
    {"AppoDealPopup/DealDetails/LearnMorebutton", 0, "Appodeal_Text2"},
    {"AppoDealPopup/DealDetails/Details", -1, "Appodeal_Text3"},
    {"AppoDealPopup/DealDetails/AgreedButton/AgreeText", -1, "Appodeal_Yes"},
    {"AppoDealPopup/DealDetails/NoButton/DisagreeText", -1, "Appodeal_No"},
    {"AppoDealPopup/DealDetails/NotAgreedText", -1, "Appodeal_Text4"},
};

engine::Text* TextOf(const engine::SceneObject& object, int textIndex) {
    if (textIndex < 0) return object.GetComponent<engine::Text>();
    const auto texts = object.GetComponentsInChildren<engine::Text>(true);
    return textIndex < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(textIndex)] : nullptr;
}

void Apply(engine::SceneObject& canvas, const std::vector<TextRow>& rows) {
    for (const TextRow& row : rows) {
        engine::Transform* found = canvas.transform().Find(row.path);
        engine::Text* text = found ? TextOf(found->sceneObject(), row.textIndex) : nullptr;
        if (!text) {
            engine::DebugLog::Warning(std::string("No text widget at \"") + row.path + "\" below \"" + canvas.name() +
                                      "\" for \"" + row.key + "\"");
            continue;
        }
        text->text = Localization::GetText(row.key);
    }
}

}  // namespace

bool Localization::SetTextAt(engine::Transform& root, const std::string& path, const std::string& key) {
    engine::Transform* found = root.Find(path);
    engine::Text* text = found ? found->sceneObject().GetComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::DebugLog::Error("DEBUG: no text widget at \"" + path + "\" below \"" + root.sceneObject().name() +
                                "\" for \"" + key + "\"");
        return false;
    }
    text->text = GetText(key);
    return true;
}

void Localization::SetMysteryBoxLocalizationValues(engine::SceneObject& canvas) { Apply(canvas, kMysteryBoxTexts); }

void Localization::SetAppodealLocalizationValues(engine::SceneObject& canvas) { Apply(canvas, kConsentPopupTexts); }
