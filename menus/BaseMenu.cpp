#include "menus/BaseMenu.h"

#include "platform/SceneObject.h"
// Calls into the menu scene switch on once its header exists.
#if __has_include("menus/MenuController.h")
#include "menus/MenuController.h"
#define HH_HAVE_MENU_CONTROLLER 1
#endif

void BaseMenu::Init() {
    menuController = nullptr;
#ifdef HH_HAVE_MENU_CONTROLLER
    if (engine::SceneObject* object = engine::SceneObject::Find("MenuController"))
        menuController = object->GetComponent<MenuController>();
#endif
}
