#include "data/save/GameStateWriter.h"

#include <algorithm>
#include <string>

#include "data/ClothingAccessoryInventory.h"
#include "data/ClothingBottomInventory.h"
#include "data/ClothingFootwearInventory.h"
#include "data/ClothingTopInventory.h"
#include "data/ConsumablesManager.h"
#include "data/CurrencyManager.h"
#include "data/MissionsManager.h"
#include "data/SportsCarInventory.h"
#include "data/StatsManager.h"
#include "data/save/NrbfWriter.h"
#include "data/save/SaveClassLayouts.h"
#include "data/save/SaveTypeNames.h"
#include "data/save/SavedListShapes.h"

namespace {

using W = NrbfWriter;
using Kind = NrbfWriter::IdentityKind;

template <class T> using BodyOf = void (*)(W&, std::int32_t, const std::shared_ptr<T>&);

template <class T> void Ref(W& w, const std::shared_ptr<T>& object, BodyOf<T> body) {
    if (!object) {
        w.Null();
        return;
    }
    w.Reference({object.get(), Kind::Object}, [object, body](W& writer, std::int32_t id) { body(writer, id, object); });
}

std::int32_t Capacity(const SavedListShapes::Shape& shape, std::size_t size) {
    return std::max(shape.capacity, static_cast<std::int32_t>(size));
}

template <class T> void ObjectList(W& w, const std::shared_ptr<const void>& owner,
                                   const std::vector<std::shared_ptr<T>>& list, const char* elementClass,
                                   BodyOf<T> elementBody) {
    w.Reference({&list, Kind::List}, [owner, &list, elementClass, elementBody](W& writer, std::int32_t id) {
        const auto shape = SavedListShapes::ShapeFor(owner, &list, list.size());
        writer.ClassRecord(id, SaveClassLayouts::ListOfGameClass(elementClass));
        const std::int32_t capacity = Capacity(shape, list.size());
        writer.Reference({&list, Kind::Array},
                         [owner, &list, elementClass, elementBody, capacity](W& arrayWriter, std::int32_t arrayId) {
                             arrayWriter.BeginObjectArray(arrayId, elementClass, capacity);
                             for (const auto& element : list) Ref(arrayWriter, element, elementBody);
                             arrayWriter.NullRun(static_cast<std::size_t>(capacity) - list.size());
                             arrayWriter.EndObjectArray();
                         });
        writer.Int32(static_cast<std::int32_t>(list.size()));
        writer.Int32(shape.version);
    });
}

template <class T> void PrimitiveList(W& w, const std::shared_ptr<const void>& owner, const std::vector<T>& list) {
    w.Reference({&list, Kind::List}, [owner, &list](W& writer, std::int32_t id) {
        const auto shape = SavedListShapes::ShapeFor(owner, &list, list.size());
        const bool ints = std::is_same_v<T, int>;
        writer.ClassRecord(id, ints ? SaveClassLayouts::ListOfInt32() : SaveClassLayouts::ListOfSingle());
        const std::int32_t capacity = Capacity(shape, list.size());
        writer.Reference({&list, Kind::Array}, [owner, &list, capacity](W& arrayWriter, std::int32_t arrayId) {
            if constexpr (std::is_same_v<T, int>) {
                arrayWriter.Int32Array(arrayId, list, capacity);
            } else {
                arrayWriter.SingleArray(arrayId, list, capacity);
            }
        });
        writer.Int32(static_cast<std::int32_t>(list.size()));
        writer.Int32(shape.version);
    });
}

template <class E> void EnumValue(W& w, const char* enumName, E value) {
    w.Enum(enumName, static_cast<std::int32_t>(value));
}

void WriteCost(W& w, std::int32_t id, const std::shared_ptr<const Cost>& cost) {
    w.ClassRecord(id, SaveClassLayouts::Cost());
    w.Int32(cost->Amount());
    EnumValue(w, "CurrencyType", cost->Currency());
}

void WriteAccount(W& w, std::int32_t id, const std::shared_ptr<CurrencyAccount>& account) {
    w.ClassRecord(id, SaveClassLayouts::CurrencyAccount());
    w.Int32(account->accountBalance);
}

void WriteCurrencyManager(W& w, std::int32_t id, const std::shared_ptr<CurrencyManager>& manager) {
    w.ClassRecord(id, SaveClassLayouts::CurrencyManager());
    ObjectList(w, manager, manager->currencyAccounts, "CurrencyAccount", &WriteAccount);
}

void WriteUpgrade(W& w, std::int32_t id, const std::shared_ptr<CarCollectionUpgrade>& upgrade) {
    w.ClassRecord(id, SaveClassLayouts::CarCollectionUpgrade());
    w.Int32(upgrade->id);
    Ref(w, upgrade->cost, &WriteCost);
    w.Single(upgrade->reward);
}

void WriteCar(W& w, std::int32_t id, const std::shared_ptr<SportsCarData>& car) {
    w.ClassRecord(id, SaveClassLayouts::SportsCarData());
    w.Int32(car->uid);
    w.Text(car->name);
    w.Text(car->rarity);
    w.Int32(car->collectionCountLimit);
    Ref(w, car->unlockCost, &WriteCost);
    Ref(w, car->IncomePerVehicle, &WriteCost);
    w.Int64(car->raceDuration.count());
    ObjectList(w, car, car->upgrades, "CarCollectionUpgrade", &WriteUpgrade);
    PrimitiveList(w, car, car->spawnWeightages);
    PrimitiveList(w, car, car->capturabilityWeightages);
    EnumValue(w, "CarStatus", car->status);
    w.Int32(car->collectionCount);
    w.Int32(car->incomeEarned);
    w.Int32(car->currentLevel);
    w.Bool(car->doubleBonus);
    w.Bool(car->raceMode);
    w.Int64(static_cast<std::int64_t>(car->raceStartTime.SavedBits()));
}

void WriteGarage(W& w, std::int32_t id, const std::shared_ptr<SportsCarInventory>& garage) {
    w.ClassRecord(id, SaveClassLayouts::SportsCarInventory());
    ObjectList(w, garage, garage->allSportsCars, "SportsCarData", &WriteCar);
    w.Int32(garage->lastUnlockedSportsCarID);
    w.Int32(garage->lastRepairedSportsCarID);
}

void WriteClothingItem(W& w, std::int32_t id, const std::shared_ptr<ClothingItemData>& item) {
    w.ClassRecord(id, SaveClassLayouts::ClothingItemData());
    EnumValue(w, "CostumeItemTypes", item->type);
    w.Int32(item->uid);
    w.Text(item->name);
    Ref(w, item->cost, &WriteCost);
    EnumValue(w, "ClothingItemStatus", item->status);
}

template <class Inventory>
void WriteClothing(W& w, std::int32_t id, const std::shared_ptr<Inventory>& inventory, const char* className) {
    w.ClassRecord(id, SaveClassLayouts::ClothingInventory(className));
    // The base class's field is written a second time under its qualified name: the same list.
    ObjectList(w, inventory, inventory->listOfItems, "ClothingItemData", &WriteClothingItem);
    ObjectList(w, inventory, inventory->listOfItems, "ClothingItemData", &WriteClothingItem);
}

void WriteTops(W& w, std::int32_t id, const std::shared_ptr<ClothingTopInventory>& inventory) {
    WriteClothing(w, id, inventory, "ClothingTopInventory");
}
void WriteBottoms(W& w, std::int32_t id, const std::shared_ptr<ClothingBottomInventory>& inventory) {
    WriteClothing(w, id, inventory, "ClothingBottomInventory");
}
void WriteAccessories(W& w, std::int32_t id, const std::shared_ptr<ClothingAccessoryInventory>& inventory) {
    WriteClothing(w, id, inventory, "ClothingAccessoryInventory");
}
void WriteFootwear(W& w, std::int32_t id, const std::shared_ptr<ClothingFootwearInventory>& inventory) {
    WriteClothing(w, id, inventory, "ClothingFootwearInventory");
}

void WriteConsumables(W& w, std::int32_t id, const std::shared_ptr<ConsumablesManager>& consumables) {
    w.ClassRecord(id, SaveClassLayouts::ConsumablesManager());
    w.Int32(consumables->headstarts);
}

void WriteEventData(W& w, std::int32_t id, const std::shared_ptr<MissionEventData>& data) {
    w.ClassRecord(id, SaveClassLayouts::MissionEventData(data->id.has_value(), data->value.has_value()));
    EnumValue(w, "MissionEventDataType", data->dataType);
    w.OptionalInt(data->id);
    w.OptionalInt(data->value);
}

void WriteEvent(W& w, std::int32_t id, const std::shared_ptr<MissionEvent>& event) {
    w.ClassRecord(id, SaveClassLayouts::MissionEvent());
    EnumValue(w, "MissionEventType", event->type);
    Ref(w, event->data, &WriteEventData);
}

void WriteMission(W& w, std::int32_t id, const std::shared_ptr<Mission>& mission) {
    w.ClassRecord(id, SaveClassLayouts::Mission());
    w.Int32(mission->uid);
    Ref(w, mission->trackedEvent, &WriteEvent);
    w.Int32(mission->targetCount);
    w.Int32(mission->attemptsLimit);
    Ref(w, mission->skipCost, &WriteCost);
    w.Text(mission->title);
    w.Text(mission->descripttion);
    Ref(w, mission->reward, &WriteCost);
    w.Int32(mission->progressCounter);
    w.Int32(mission->attemptsCounter);
    w.Bool(mission->isCompletedBySkip);
    EnumValue(w, "MissionStatus", mission->status);
}

void WriteMissions(W& w, std::int32_t id, const std::shared_ptr<MissionsManager>& missions) {
    w.ClassRecord(id, SaveClassLayouts::MissionsManager());
    ObjectList(w, missions, missions->allMissions, "Mission", &WriteMission);
    ObjectList(w, missions, missions->activeMissions, "Mission", &WriteMission);
    w.Int32(missions->simultaneouslyActiveMissions);
}

void WriteStats(W& w, std::int32_t id, const std::shared_ptr<StatsManager>& stats) {
    w.ClassRecord(id, SaveClassLayouts::StatsManager());
    w.Int32(stats->scoreMultiplier);
    w.Int32(stats->localHighscore);
    w.Int32(stats->totalDistanceCovered);
    w.Int32(stats->totalAppLaunches);
    w.Int32(stats->totalEndlessRunsStarted);
    w.Int32(stats->totalEndlessRunsEnded);
    w.Single(stats->averageEndlessRunDuration);
    w.Int32(stats->totalRacesStarted);
    w.Int32(stats->totalRacesEnded);
    w.Int32(stats->totalInAppPurchases);
    w.Int32(stats->totalAdsViewed);
}

void WriteGameState(W& w, std::int32_t id, const std::shared_ptr<GameState>& state) {
    w.ClassRecord(id, SaveClassLayouts::GameState());
    Ref(w, state->currencyAccounts, &WriteCurrencyManager);
    Ref(w, state->sportsCarsInventory, &WriteGarage);
    Ref(w, state->clothingTopsInventory, &WriteTops);
    Ref(w, state->clothingBottomsInventory, &WriteBottoms);
    Ref(w, state->clothingAccessoriesInventory, &WriteAccessories);
    Ref(w, state->footwearInventory, &WriteFootwear);
    Ref(w, state->consumablesManager, &WriteConsumables);
    Ref(w, state->missionsManager, &WriteMissions);
    Ref(w, state->statsManager, &WriteStats);
    w.Single(state->distanceRemainingForNextSportsCar);
}

}  // namespace

std::vector<std::uint8_t> GameStateWriter::Write(const std::shared_ptr<GameState>& state) {
    NrbfWriter writer{std::string(SaveTypeNames::kGameLibrary)};
    return writer.Write({state.get(), Kind::Object}, [state](W& w, std::int32_t id) { WriteGameState(w, id, state); });
}
