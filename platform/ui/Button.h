#pragma once
// A push button. A click calls the handler named in `handler` (registered
// with ComponentRegistry::RegisterHandler; it receives the button's object),
// then every onClick subscriber. Handlers may change or destroy anything,
// the button included.
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    bool Click() override;
};

}  // namespace engine
