#include "menus/TutorialStage.h"

#include <string>

std::string TutorialStageName(TutorialStage stage) {
    const std::string_view name = EnumValueName(kTutorialStageNames, stage);
    return name.empty() ? std::to_string(static_cast<int>(stage)) : std::string(name);
}
