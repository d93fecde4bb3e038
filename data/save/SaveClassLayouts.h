#pragma once
// The class records of the save file: for every saved class its record name
// and its members with their binary types, in member order. Each is made once
// and carries the record key of its class name.
#include <string>

#include "data/save/NrbfDocument.h"

namespace SaveClassLayouts {

const NrbfClassInfo& GameState();
const NrbfClassInfo& CurrencyManager();
const NrbfClassInfo& CurrencyAccount();
const NrbfClassInfo& SportsCarInventory();
const NrbfClassInfo& SportsCarData();
const NrbfClassInfo& CarCollectionUpgrade();
const NrbfClassInfo& Cost();
// One of the four clothing inventories, under its own class name.
const NrbfClassInfo& ClothingInventory(const std::string& className);
const NrbfClassInfo& ClothingItemData();
const NrbfClassInfo& ConsumablesManager();
const NrbfClassInfo& MissionsManager();
const NrbfClassInfo& Mission();
const NrbfClassInfo& MissionEvent();
// The optional ints are described by the first object written: the plain
// integer type where it has a value, the optional type where it has none.
const NrbfClassInfo& MissionEventData(bool idHasValue, bool valueHasValue);
const NrbfClassInfo& StatsManager();

// An enumeration: its one member "value__".
const NrbfClassInfo& Enum(const std::string& enumName);

// A generic list of a game class, and of ints and floats.
const NrbfClassInfo& ListOfGameClass(const std::string& elementClassName);
const NrbfClassInfo& ListOfInt32();
const NrbfClassInfo& ListOfSingle();

}  // namespace SaveClassLayouts
