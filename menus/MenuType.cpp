/*
 * Gives menu types readable names; a value without one becomes its number.
 */
#include "menus/MenuType.h"

#include "data/EnumNames.h"

std::string MenuTypeName(MenuType type) {
    const std::string_view name = EnumValueName(kMenuTypeNames, type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}
