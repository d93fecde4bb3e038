/*
 * Builds the class descriptions that NrbfWriter::ClassRecord writes ahead of the member values.
 * Small helpers make single members, Layout joins them to a class name and a record key, and the
 * public functions keep each result in static storage, so the returned references stay valid until
 * the program ends. The stream carries values without names, so member order and types here must
 * match what the code writing each object puts out. Member names go into the stream as spelled
 * here.
 */
#include "data/save/SaveClassLayouts.h"

#include <initializer_list>
#include <map>

#include "data/save/SaveTypeNames.h"

namespace {

// The empty text is the type name, which a primitive does not need: the writer adds just the
// primitive type's byte.
NrbfMemberInfo Primitive(const char* name, NrbfPrimitiveType type) {
    return {name, NrbfBinaryType::Primitive, type, {}, 0};
}
NrbfMemberInfo Int(const char* name) { return Primitive(name, NrbfPrimitiveType::Int32); }
NrbfMemberInfo Float(const char* name) { return Primitive(name, NrbfPrimitiveType::Single); }
NrbfMemberInfo Bool(const char* name) { return Primitive(name, NrbfPrimitiveType::Boolean); }
// A string member has no further type details, so the Null primitive type is only a filler that
// the writer does not put out.
NrbfMemberInfo Text(const char* name) { return {name, NrbfBinaryType::String, NrbfPrimitiveType::Null, {}, 0}; }
// Used for nested objects and for enumerations alike. The writer follows the class name with the
// library id, which sets it apart from System.
NrbfMemberInfo Class(const char* name, const std::string& className) {
    return {name, NrbfBinaryType::Class, NrbfPrimitiveType::Null, className, 0};
}
NrbfMemberInfo System(const std::string& name, const std::string& typeName) {
    return {name, NrbfBinaryType::SystemClass, NrbfPrimitiveType::Null, typeName, 0};
}
// The list is a system type even though its elements are game objects, so the member is described
// by the list's full type name and no library id.
NrbfMemberInfo ListOf(const std::string& name, const char* className) {
    return System(name, SaveTypeNames::ListOfGameClass(className));
}

// The record key of a class name: one per name, in the order first asked.
std::int32_t RecordKey(const std::string& name) {
    static std::map<std::string, std::int32_t> keys;
    // The size is taken before the insertion, so the first name gets 0, the second 1, and a name
    // asked again keeps its old key. Keys stay dense, which lets the writer use them as indexes
    // into a vector.
    return keys.try_emplace(name, static_cast<std::int32_t>(keys.size())).first->second;
}

// Layouts made under one name share a key, so the writer treats them as one class and describes it
// by whichever comes first.
NrbfClassInfo Layout(const std::string& name, std::initializer_list<NrbfMemberInfo> members) {
    NrbfClassInfo info;
    info.name = name;
    info.members = members;
    info.recordKey = RecordKey(name);
    return info;
}

// A layout made once per name.
template <class Make> const NrbfClassInfo& Named(const std::string& name, Make make) {
    // Each lambda has a type of its own, so each calling function gets its own map. The same name
    // asked through Enum and through ListOfGameClass therefore cannot return the other's layout.
    static std::map<std::string, NrbfClassInfo> made;
    auto it = made.find(name);
    // `make` runs only on a miss and before this function returns, so it may capture its arguments
    // by reference. Later insertions into a std::map do not move entries, which keeps earlier
    // references valid.
    if (it == made.end()) it = made.emplace(name, make()).first;
    return it->second;
}

// The flag selects the system class record, which ends without a library id.
NrbfClassInfo SystemLayout(const std::string& name, std::initializer_list<NrbfMemberInfo> members) {
    NrbfClassInfo info = Layout(name, members);
    info.isSystemClass = true;
    return info;
}

// The three members in the order a list's values must be written: the storage array, the number of
// entries in use, and the version.
NrbfClassInfo ListLayout(const std::string& name, NrbfMemberInfo items) {
    return SystemLayout(name, {items, Int("_size"), Int("_version")});
}

}  // namespace

namespace SaveClassLayouts {

const NrbfClassInfo& GameState() {
    // Members typed as classes hold references or nested records; only the last one is a bare
    // value, a four-byte float.
    static const NrbfClassInfo layout = Layout(
        "GameState", {Class("currencyAccounts", "CurrencyManager"), Class("sportsCarsInventory", "SportsCarInventory"),
                      Class("clothingTopsInventory", "ClothingTopInventory"),
                      Class("clothingBottomsInventory", "ClothingBottomInventory"),
                      Class("clothingAccessoriesInventory", "ClothingAccessoryInventory"),
                      Class("footwearInventory", "ClothingFootwearInventory"),
                      Class("consumablesManager", "ConsumablesManager"), Class("missionsManager", "MissionsManager"),
                      Class("statsManager", "StatsManager"), Float("distanceRemainingForNextSportsCar")});
    return layout;
}

const NrbfClassInfo& CurrencyManager() {
    // GameState has a member of the same name, but there it is this manager object, while here it
    // is the list inside it.
    static const NrbfClassInfo layout = Layout("CurrencyManager", {ListOf("currencyAccounts", "CurrencyAccount")});
    return layout;
}

const NrbfClassInfo& CurrencyAccount() {
    static const NrbfClassInfo layout = Layout("CurrencyAccount", {Int("accountBalance")});
    return layout;
}

const NrbfClassInfo& SportsCarInventory() {
    static const NrbfClassInfo layout = Layout(
        "SportsCarInventory",
        {ListOf("allSportsCars", "SportsCarData"), Int("lastUnlockedSportsCarID"), Int("lastRepairedSportsCarID")});
    return layout;
}

const NrbfClassInfo& SportsCarData() {
    // TimeSpan and DateTime count as primitives, so they take a 64-bit value in place and no
    // record of their own. The two weightage lists hold plain ints and floats, so their type names
    // come from ListOfSystemType. `status` is an enumeration and is written as a nested object,
    // not as an int.
    static const NrbfClassInfo layout =
        Layout("SportsCarData",
               {Int("uid"), Text("name"), Text("rarity"), Int("collectionCountLimit"), Class("unlockCost", "Cost"),
                Class("IncomePerVehicle", "Cost"), Primitive("raceDuration", NrbfPrimitiveType::TimeSpan),
                ListOf("upgrades", "CarCollectionUpgrade"),
                System("spawnWeightages", SaveTypeNames::ListOfSystemType(SaveTypeNames::kInt32)),
                System("capturabilityWeightages", SaveTypeNames::ListOfSystemType(SaveTypeNames::kSingle)),
                Class("status", "CarStatus"), Int("collectionCount"), Int("incomeEarned"), Int("currentLevel"),
                Bool("doubleBonus"), Bool("raceMode"), Primitive("raceStartTime", NrbfPrimitiveType::DateTime)});
    return layout;
}

const NrbfClassInfo& CarCollectionUpgrade() {
    // `reward` is a float here, whereas the member of that name in Mission is a Cost object.
    static const NrbfClassInfo layout =
        Layout("CarCollectionUpgrade", {Int("id"), Class("cost", "Cost"), Float("reward")});
    return layout;
}

const NrbfClassInfo& Cost() {
    // The amount is four bytes in place; the currency is an enumeration and follows as a nested
    // record with its own `value__`.
    static const NrbfClassInfo layout = Layout("Cost", {Int("amount"), Class("currency", "CurrencyType")});
    return layout;
}

const NrbfClassInfo& ClothingInventory(const std::string& className) {
    return Named(className, [&] {
        // Two separate list members. The prefix with a plus sign is how the .NET formatter names a
        // field of a base class, and it keeps the two names distinct within one record.
        return Layout(className, {ListOf("listOfItems", "ClothingItemData"),
                                  ListOf("ClothingItemBaseInventory+listOfItems", "ClothingItemData")});
    });
}

const NrbfClassInfo& ClothingItemData() {
    static const NrbfClassInfo layout =
        Layout("ClothingItemData", {Class("type", "CostumeItemTypes"), Int("uid"), Text("name"), Class("cost", "Cost"),
                                    Class("status", "ClothingItemStatus")});
    return layout;
}

const NrbfClassInfo& ConsumablesManager() {
    static const NrbfClassInfo layout = Layout("ConsumablesManager", {Int("headstarts")});
    return layout;
}

const NrbfClassInfo& MissionsManager() {
    // Both lists have the same element class and so the same list type, which is described once in
    // the stream.
    static const NrbfClassInfo layout = Layout(
        "MissionsManager",
        {ListOf("allMissions", "Mission"), ListOf("activeMissions", "Mission"), Int("simultaneouslyActiveMissions")});
    return layout;
}

const NrbfClassInfo& Mission() {
    static const NrbfClassInfo layout =
        Layout("Mission", {Int("uid"), Class("trackedEvent", "MissionEvent"), Int("targetCount"), Int("attemptsLimit"),
                           Class("skipCost", "Cost"), Text("title"), Text("descripttion"), Class("reward", "Cost"),
                           Int("progressCounter"), Int("attemptsCounter"), Bool("isCompletedBySkip"),
                           Class("status", "MissionStatus")});
    return layout;
}

const NrbfClassInfo& MissionEvent() {
    static const NrbfClassInfo layout =
        Layout("MissionEvent", {Class("type", "MissionEventType"), Class("data", "MissionEventData")});
    return layout;
}

const NrbfClassInfo& MissionEventData(bool idHasValue, bool valueHasValue) {
    // Each optional int is a system class member either way; only the type name changes with the
    // presence of a value. All four variants share one record key, so the first one written
    // describes every later object, whatever its own values are.
    auto make = [](bool id, bool value) {
        const std::string plain(SaveTypeNames::kInt32);
        const std::string optional = SaveTypeNames::NullableInt32();
        return Layout("MissionEventData",
                      {Class("dataType", "MissionEventDataType"), System("id", id ? plain : optional),
                       System("value", value ? plain : optional)});
    };
    static const NrbfClassInfo layouts[2][2] = {{make(false, false), make(false, true)},
                                                {make(true, false), make(true, true)}};
    // The flags index as 0 or 1: an id with a value but no value set picks `layouts[1][0]`, made
    // by `make(true, false)`.
    return layouts[idHasValue][valueHasValue];
}

const NrbfClassInfo& Enum(const std::string& enumName) {
    // `value__` is the name .NET gives the field that holds an enumeration's number. A layout from
    // here has a record key, unlike passing just a name to the writer's own Enum.
    return Named(enumName, [&] { return Layout(enumName, {Int("value__")}); });
}

const NrbfClassInfo& StatsManager() {
    // The seventh member is the only float among ints. Both take four bytes, so writing them in
    // the wrong order would shift no data and would only show as wrong numbers.
    static const NrbfClassInfo layout =
        Layout("StatsManager",
               {Int("scoreMultiplier"), Int("localHighscore"), Int("totalDistanceCovered"), Int("totalAppLaunches"),
                Int("totalEndlessRunsStarted"), Int("totalEndlessRunsEnded"), Float("averageEndlessRunDuration"),
                Int("totalRacesStarted"), Int("totalRacesEnded"), Int("totalInAppPurchases"), Int("totalAdsViewed")});
    return layout;
}

const NrbfClassInfo& ListOfGameClass(const std::string& elementClassName) {
    // The cache is keyed by the element name, the record by the full list type name. For "Mission"
    // the storage member gets the type "Mission[]"; being of a game class, it makes the writer put
    // out the library even for this system class.
    return Named(elementClassName, [&] {
        return ListLayout(SaveTypeNames::ListOfGameClass(elementClassName),
                          {"_items", NrbfBinaryType::Class, NrbfPrimitiveType::Null, elementClassName + "[]", 0});
    });
}

const NrbfClassInfo& ListOfInt32() {
    // The storage is a primitive array, so its type details are one byte and no library is needed.
    // The values belong in an Int32Array record.
    static const NrbfClassInfo layout =
        ListLayout(SaveTypeNames::ListOfSystemType(SaveTypeNames::kInt32),
                   {"_items", NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Int32, {}, 0});
    return layout;
}

const NrbfClassInfo& ListOfSingle() {
    // As for ints, but the storage belongs in a SingleArray record.
    static const NrbfClassInfo layout =
        ListLayout(SaveTypeNames::ListOfSystemType(SaveTypeNames::kSingle),
                   {"_items", NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Single, {}, 0});
    return layout;
}

}  // namespace SaveClassLayouts
