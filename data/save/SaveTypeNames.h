#pragma once
// The type and library names written into the save file's class records.
// The game's own classes are named without a namespace and belong to one
// library; platform types carry the core library's full name.
#include <string>
#include <string_view>

namespace SaveTypeNames {

inline constexpr std::string_view kGameLibrary = "HighwayHopper, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kInt32 = "System.Int32";
inline constexpr std::string_view kSingle = "System.Single";
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

// "System.Nullable`1[[System.Int32, <core library>]]".
inline std::string NullableInt32() {
    return "System.Nullable`1[[" + std::string(kInt32) + ", " + std::string(kCoreLibrary) + "]]";
}

// The generic list of a game class ("List`1[[SportsCarData, <game library>]]").
inline std::string ListOfGameClass(std::string_view className) {
    return std::string(kListPrefix) + std::string(className) + ", " + std::string(kGameLibrary) + "]]";
}

// The generic list of a platform type ("List`1[[System.Int32, <core library>]]").
inline std::string ListOfSystemType(std::string_view typeName) {
    return std::string(kListPrefix) + std::string(typeName) + ", " + std::string(kCoreLibrary) + "]]";
}

// The element type of a generic list's name, without its library; empty when
// the name is not a generic list's.
inline std::string_view ListElementType(std::string_view listTypeName) {
    if (!listTypeName.starts_with(kListPrefix)) return {};
    std::string_view rest = listTypeName.substr(kListPrefix.size());
    const std::size_t end = rest.find_first_of(",]");
    return end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
}

}  // namespace SaveTypeNames
