/*
 * Sets up a row of police cars in one pass at creation. One index is drawn before the loop, and
 * each car is then configured by comparing its own index with it, so no more than one car becomes
 * live.
 */
#include "run/PoliceBlockade.h"

#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "run/FrontSlidingCop.h"

void PoliceBlockade::OnCreate() {
    if (policeCars.empty()) {
        engine::DebugLog::Error("PoliceBlockade on '" + sceneObject().name() +
                                "': the row has no police cars; none is made live");
        engine::SceneObject::Destroy(this);
        return;
    }
    const int live = engine::Random::Range(0, static_cast<int>(policeCars.size()));
    for (int i = 0; i < static_cast<int>(policeCars.size()); ++i) {
        engine::SceneObject* car = policeCars[i].Get();
        if (!car) continue;
        if (engine::Collider* collider = car->GetComponent<engine::Collider>()) collider->isTrigger = false;
        // Only the drawn car is moved by physics forces; a kinematic body is not pushed by
        // contacts.
        if (engine::Rigidbody* body = car->GetComponent<engine::Rigidbody>()) body->isKinematic = i != live;
        FrontSlidingCop* sliding = car->GetComponent<FrontSlidingCop>();
        if (!sliding) continue;
        if (i == live) sliding->Init();
        else sliding->SetEnabled(false);
    }
    // Destroys the component alone, and the cars stay in place.
    engine::SceneObject::Destroy(this);
}
