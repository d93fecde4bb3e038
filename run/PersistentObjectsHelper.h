#pragma once
// Starts the data layer once per process, when the first scene's persistent
// objects are created, and sends the last analytics event at quit. A later
// copy destroys its own object. Main loop only.
#include "platform/Component.h"

class PersistentObjectsHelper : public engine::Component {
public:
    static PersistentObjectsHelper* instance;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
};
