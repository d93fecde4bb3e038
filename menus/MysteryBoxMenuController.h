#pragma once
// The menu scene's screen of type MysteryBoxScreen: a plain BaseMenu that the
// switcher lists. The box reveal itself (MysteryBoxScript) is opened over the
// screens by GameController, never switched to.
#include "menus/BaseMenu.h"

class MysteryBoxMenuController : public BaseMenu {};
