#include "run/RunText.h"

#include "data/Localization.h"
#include "platform/SceneObject.h"
#include "platform/render/WorldText.h"
#if __has_include("platform/ui/Text.h")
#include "platform/ui/Text.h"
#define HH_HAVE_UI_TEXT 1
#endif

void RunText::ReloadStringTable() { Localization::Init(); }

std::string RunText::GetText(const std::string& key) { return Localization::GetText(key); }

std::string RunText::GetText(const std::string& key, const std::vector<std::string>& arguments) {
    return Localization::GetText(key, arguments);
}

bool RunText::SetText(engine::SceneObject* object, const std::string& text) {
    if (!object) return false;
#ifdef HH_HAVE_UI_TEXT
    if (auto* widget = object->GetComponent<engine::Text>()) {
        widget->text = text;
        return true;
    }
#endif
    if (auto* world = object->GetComponent<engine::WorldText>()) {
        world->text = text;
        return true;
    }
    return false;
}
