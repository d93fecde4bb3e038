#include "run/RunText.h"

#include "data/Localization.h"
#include "platform/SceneObject.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Text.h"

void RunText::ReloadStringTable() { Localization::Init(); }

std::string RunText::GetText(const std::string& key) { return Localization::GetText(key); }

std::string RunText::GetText(const std::string& key, const std::vector<std::string>& arguments) {
    return Localization::GetText(key, arguments);
}

bool RunText::SetText(engine::SceneObject* object, const std::string& text) {
    if (!object) return false;
    if (auto* widget = object->GetComponent<engine::Text>()) {
        widget->text = text;
        return true;
    }
    if (auto* world = object->GetComponent<engine::WorldText>()) {
        world->text = text;
        return true;
    }
    return false;
}
