/*
 * Looks the switcher up by name on each Init, clearing first so a failed search leaves none.
 */
#include "menus/BaseMenu.h"

#include "menus/MenuController.h"
#include "platform/SceneObject.h"

void BaseMenu::Init() {
    menuController.Reset();
    if (engine::SceneObject* object = engine::SceneObject::Find("MenuController"))
        menuController.Reset(object->GetComponent<MenuController>());
}
