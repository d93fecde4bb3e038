/*
 * Binds scene-file names to code in two steps: the component types first, then a small table of
 * consent popup methods that one loop turns into button handlers. A further popup button needs
 * only a new row in the table.
 */
#include "run_screens/DeathComponents.h"

#include <string>
#include <utility>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "run_screens/CarCapturedUI.h"
#include "run_screens/ContinuePopup.h"
#include "run_screens/DeathMenuScreen.h"
#include "run_screens/DeathMissionsPopup.h"
#include "services/AppoDealContainer.h"

void RegisterDeathComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ContinuePopup>("ContinuePopup");
    ComponentRegistry::Register<DeathMenuScreen>("DeathMenuScreen");
    ComponentRegistry::Register<DeathMissionsPopup>("DeathMissionsPopup");
    ComponentRegistry::Register<CarCapturedUI>("CarCapturedUI");
    ComponentRegistry::Register<AppoDealContainer>("AppoDealContainer");

    using Handler = void (AppoDealContainer::*)();
    const std::pair<const char*, Handler> handlers[] = {
        {"AgreedButtonCallBack", &AppoDealContainer::AgreedButtonCallBack},
        {"NotAgreedButtonCallBack", &AppoDealContainer::NotAgreedButtonCallBack},
        {"LearnMoreCallBack", &AppoDealContainer::LearnMoreCallBack},
        {"BackButtonCallBack", &AppoDealContainer::BackButtonCallBack},
    };
    for (const auto& [name, method] : handlers) {
        // The lambda copies the member pointer, because the table is a local array that is gone
        // once this function returns. The popup is looked up at each press, starting from the
        // pressed button, so one handler serves whichever popup the button sits in and does
        // nothing when there is none.
        ComponentRegistry::RegisterHandler(std::string("AppoDealContainer.") + name,
                                           [method](engine::SceneObject& button) {
                                               if (auto* popup = button.GetComponentInParent<AppoDealContainer>())
                                                   (popup->*method)();
                                           });
    }
}
