#pragma once
// Base of every menu-scene screen component. The switcher MenuController
// calls Init once at scene start, then Disable and Enable as it switches
// screens; overriders call BaseMenu::Init as part of their own Init.
// Main loop only.
#include "menus/MenuType.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

class MenuController;

class BaseMenu : public engine::Component {
public:
    MenuType type = MenuType::MainMenuScreen;
    // Set by Init: the component of the scene object "MenuController" (none outside the menu scene).
    engine::Ref<MenuController> menuController;

    MenuType Type() const { return type; }

    void VisitFields(engine::FieldVisitor& v) override { v.Field("type", type); }

    virtual void Init();
    virtual void Disable() {}
    virtual void Enable() {}
};
