// VehicleManager: the landing target under the ring while the player is airborne.
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "run/Character.h"
#include "run/GameplayManager.h"
#include "run/MyMath.h"
#include "run/RunText.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"

// Creates the helper object when the reference tests empty and otherwise reuses the existing one,
// so repeated intersection tests do not fill the scene with checkers.
engine::Transform* VehicleManager::CheckerObject(engine::ObjectRef<engine::Transform>& field, const char* name) {
    if (!field) field = &engine::SceneObject::Create(name)->transform();
    return field.Get();
}

// Takes the first vehicle in `currentVehicles` order that passes every test, which need not be the
// nearest. Without a lasso the target stays null, so the old target still loses its tint and is
// cleared.
void VehicleManager::CheckForVehicleToMount() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run) return;
    Character* character = GameplayManager::character.Get();
    engine::Transform* lasso = character ? character->GetLasso() : nullptr;
    const engine::Vector3 player = run->GetPlayerPosition();
    engine::Transform* target = nullptr;
    if (lasso) {
        for (const auto& ref : currentVehicles) {
            engine::Transform* vehicle = ref.Get();
            if (!vehicle || vehicle == lastMounted.Get()) continue;
            engine::Transform* seat = vehicle->Find("AttachPoint");
            const engine::Vector3 s = seat ? seat->position() : vehicle->position();
            // With the player at y 5 and z 100, a seat qualifies only at z 98 to 130 and y 4 or
            // lower, that is, ahead of and below the player.
            if (s.z < player.z - 2 || s.z > player.z + 30 || s.y > player.y - 1) continue;
            Vehicle* v = vehicle->sceneObject().GetComponent<Vehicle>();
            if (!v || !v->IsMountable()) continue;
            if (CheckVehicleLassoIntersection(vehicle, lasso)) {
                target = vehicle;
                break;
            }
        }
    }
    // The previous target must lose its tint before `availableToMount` is overwritten, since that
    // reference tells which vehicle was tinted. An unchanged target is untinted and then tinted
    // again.
    if (engine::Transform* previous = availableToMount.Get())
        if (Vehicle* v = previous->sceneObject().GetComponent<Vehicle>()) v->DisableTint();
    availableToMount = target;
    if (!target) return;
    if (Vehicle* v = target->sceneObject().GetComponent<Vehicle>()) v->EnableTint();
    if (IngameMenuController* screens = GameplayManager::ingameMenuController.Get()) {
        if (run->GetTutorialMode() || run->GetJumpCount() > 3) screens->SetHoldOnMessageText("");
        else screens->SetHoldOnMessageText(RunText::GetText("Tutorial_TapAndHold"));
    }
}

// Reduces a turned box to an axis-aligned rectangle on the x/z plane by rotating the box and the
// circle together; height plays no part. A vehicle without a box collider never matches.
bool VehicleManager::CheckVehicleLassoIntersection(engine::Transform* vehicle, engine::Transform* lasso) {
    if (!vehicle || !lasso) return false;
    auto* box = vehicle->sceneObject().GetComponent<engine::BoxCollider>();
    if (!box) return false;
    engine::Transform* circle = CheckerObject(intersectionCheckerCircle, "IntersectionCheckerCircle");
    engine::Transform* rect = CheckerObject(intersectionCheckerRect, "IntersectionCheckerRect");
    circle->SetPosition(lasso->position());
    // Attaching without keeping the world pose lets the box centre be set in vehicle space;
    // detaching with it kept leaves the checker at that point, turned like the vehicle.
    rect->SetParent(vehicle, false);
    rect->SetLocalPosition(box->center);
    rect->SetLocalRotation(engine::Quaternion::Identity());
    rect->SetParent(nullptr, true);
    // The circle has to be attached before the rectangle's rotation is cleared, so that it swings
    // along. If the vehicle is turned 90 degrees, a circle 3 units along its forward axis ends 3
    // units along world z.
    circle->SetParent(rect, true);
    rect->SetRotation(engine::Quaternion::Identity());
    circle->SetParent(nullptr, true);

    const engine::Vector3 c = rect->position();
    const engine::Vector3 size = box->size;
    const engine::Vector3 centre = circle->position();
    // The lasso's x scale counts as its diameter, so a scale of 4 gives a radius of 2.
    const float radius = lasso->localScale().x * 0.5f;
    return MyMath::CircleRectangleIntersectTest(c.x - size.x / 2, c.z - size.z / 2, size.x, size.z,
                                                {centre.x, centre.z}, radius);
}
