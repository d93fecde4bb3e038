/*
 * Turns a click into calls, reporting it as taken even when CallHandler returns false and onClick
 * is skipped.
 */
#include "platform/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    if (CallHandler()) onClick.Invoke();
    return true;
}

}  // namespace engine
