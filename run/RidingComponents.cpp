/*
 * Fills the component registry with the riding types, so that scene data can name them. It holds
 * no state of its own and is reached through RegisterRunComponents.
 */
#include "run/RidingComponents.h"

#include "menus/ClothingItemIdentifier.h"
#include "menus/DisplayCharacterController.h"
#include "platform/ComponentRegistry.h"
#include "run/CameraController.h"
#include "run/CameraShake.h"
#include "run/Character.h"
#include "run/CharacterAnimation.h"
#include "run/CharacterSkin.h"
#include "run/CheckForObjectsInFront.h"
#include "run/InputController.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

void RegisterRidingComponents() {
    using engine::ComponentRegistry;
    // The string is the key scene files use, separate from the C++ type name: renaming the class
    // may leave it alone, but changing it breaks existing scenes.
    ComponentRegistry::Register<VehicleManager>("VehicleManager");
    ComponentRegistry::Register<Vehicle>("Vehicle");
    ComponentRegistry::Register<CheckForObjectsInFront>("CheckForObjectsInFront");
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<Character>("Character");
    ComponentRegistry::Register<CharacterAnimation>("CharacterAnimation");
    ComponentRegistry::Register<CharacterSkin>("CharacterSkin");
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<CameraShake>("CameraShake");
    // The last two types come from the menus code but are registered here with the character.
    ComponentRegistry::Register<DisplayCharacterController>("DisplayCharacterController");
    ComponentRegistry::Register<ClothingItemIdentifier>("ClothingItemIdentifier");
}
