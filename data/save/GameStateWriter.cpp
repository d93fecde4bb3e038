/*
 * Writes a game state as a graph of references. Ref and ListReference do not write an object in
 * place; they give the writer its identity and a Work, which names the function that will write it
 * and the address where it is found. Each such function puts out a class record and then the
 * member values in the order of that class's layout, with no names between them, so swapping two
 * lines would put values into the wrong members. Work holds bare addresses into the state, so the
 * state must stay alive and unchanged until Write returns.
 */
#include "data/save/GameStateWriter.h"

#include <algorithm>
#include <type_traits>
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
using Work = NrbfWriter::Work;
using Kind = NrbfWriter::IdentityKind;

// The writer of one saved class, from the shared pointer that holds the object.
template <class T> using WriteOf = void (*)(W&, std::int32_t, const std::shared_ptr<T>&);

// A queued object: its Work points at the shared pointer inside the state.
template <class T, WriteOf<T> Write> void WriteQueued(W& w, std::int32_t id, const Work& work) {
    // Work has lost the type, and the cast is unchecked. It is right because Ref takes this
    // function and the address from the same T.
    Write(w, id, *static_cast<const std::shared_ptr<T>*>(work.object));
}

// A null pointer is written as null and nothing is queued. Otherwise the identity is the address
// of the object and not of the pointer, so two pointers to one object count as the same object.
template <class T, WriteOf<T> Write> void Ref(W& w, const std::shared_ptr<T>& object) {
    if (!object) {
        w.Null();
        return;
    }
    Work work;
    work.write = &WriteQueued<T, Write>;
    // This keeps the address of the caller's pointer, which must therefore be a field in the
    // state. The field's type must match T exactly: a shared_ptr<Cost> given to Ref<const Cost>
    // would be converted into a temporary that is gone when the queued work runs.
    work.object = &object;
    w.Reference({object.get(), Kind::Object}, work);
}

// What a saved list is: its class record and, for lists of objects, its elements' class.
struct ListKind {
    const NrbfClassInfo* record;
    // Null for lists of Int32 and Single; only WriteObjectArray reads it.
    const char* elementClass;
};

// A list may have outgrown its remembered capacity, so the larger number wins: capacity 8 gives 8
// for five entries and 9 for nine. The result is never below the size, which WriteObjectArray
// relies on.
std::int32_t Capacity(const SavedListShapes::Shape& shape, std::size_t size) {
    return std::max(shape.capacity, static_cast<std::int32_t>(size));
}

// A list member: its list object (items, size, change counter), then its storage array.
template <class Owner, class List>
void WriteListObject(W& w, std::int32_t id, const Work& work, void (*writeArray)(W&, std::int32_t, const Work&)) {
    // ListReference stored these three pointers without their types. Owner and List must be the
    // types it was called with, since nothing checks the casts.
    const auto& list = *static_cast<const List*>(work.object);
    const auto& owner = *static_cast<const std::shared_ptr<Owner>*>(work.owner);
    const auto& kind = *static_cast<const ListKind*>(work.kind);
    // The address of the vector in the state is the key the reader remembered the shape under, so
    // a loaded list finds its saved capacity and version here.
    const auto shape = SavedListShapes::ShapeFor(owner, &list, list.size());
    w.ClassRecord(id, *kind.record);
    // A copy of the list's work, so that object, owner and kind carry over and only the function
    // and the count change.
    Work array = work;
    array.write = writeArray;
    array.count = Capacity(shape, list.size());
    // In the file the list and its storage are two objects, but here both are one vector at one
    // address. The kind is what keeps their identities apart.
    w.Reference({&list, Kind::Array}, array);
    // The size goes here, not the capacity: it tells how many elements of the array count, and the
    // rest is padding.
    w.Int32(static_cast<std::int32_t>(list.size()));
    w.Int32(shape.version);
}

template <class T, WriteOf<T> Write> void WriteObjectArray(W& w, std::int32_t id, const Work& work) {
    const auto& list = *static_cast<const std::vector<std::shared_ptr<T>>*>(work.object);
    w.BeginObjectArray(id, static_cast<const ListKind*>(work.kind)->elementClass, work.count);
    // A null element keeps its place in the array, because Ref writes it as null.
    for (const auto& element : list) Ref<T, Write>(w, element);
    // Pads the array to its announced length: a count of 8 with five elements needs three nulls, a
    // full list none. The subtraction is unsigned, so a count below the size would wrap to a huge
    // number; Capacity rules that out as long as the list does not grow in between.
    w.NullRun(static_cast<std::size_t>(work.count) - list.size());
    w.EndObjectArray();
}

// The count travels beside the list because the array is as long as the capacity, which can exceed
// the number of entries.
template <class T> void WritePrimitiveArray(W& w, std::int32_t id, const Work& work) {
    const auto& list = *static_cast<const std::vector<T>*>(work.object);
    if constexpr (std::is_same_v<T, int>) {
        w.Int32Array(id, list, work.count);
    } else {
        w.SingleArray(id, list, work.count);
    }
}

// Settles all types in the template arguments, so that the function has the plain signature Work
// can hold.
template <class Owner, class T, WriteOf<T> Write> void WriteObjectList(W& w, std::int32_t id, const Work& work) {
    WriteListObject<Owner, std::vector<std::shared_ptr<T>>>(w, id, work, &WriteObjectArray<T, Write>);
}

template <class Owner, class T> void WritePrimitiveList(W& w, std::int32_t id, const Work& work) {
    WriteListObject<Owner, std::vector<T>>(w, id, work, &WritePrimitiveArray<T>);
}

// Has no null case, unlike Ref, because the vector is part of its owner and always exists; an
// empty one is still written as a list, with size 0.
template <class Owner, class List> void ListReference(W& w, const std::shared_ptr<Owner>& owner, const List& list,
                                                      const ListKind& kind,
                                                      void (*write)(W&, std::int32_t, const Work&)) {
    Work work;
    work.write = write;
    work.object = &list;
    // Again the address of a shared pointer. The callers pass on the reference they got from
    // WriteQueued, which leads back to the pointer in the state; a local copy would be gone before
    // the list is written.
    work.owner = &owner;
    work.kind = &kind;
    w.Reference({&list, Kind::List}, work);
}

template <class T, WriteOf<T> Write, class Owner> void ObjectList(W& w, const std::shared_ptr<Owner>& owner,
                                                                  const std::vector<std::shared_ptr<T>>& list,
                                                                  const ListKind& kind) {
    ListReference(w, owner, list, kind, &WriteObjectList<Owner, T, Write>);
}

template <class T, class Owner>
void PrimitiveList(W& w, const std::shared_ptr<Owner>& owner, const std::vector<T>& list) {
    // Static because Work keeps its address after this call has returned. Each pair of T and Owner
    // has its own, though the record depends on T alone.
    static const ListKind kind{
        std::is_same_v<T, int> ? &SaveClassLayouts::ListOfInt32() : &SaveClassLayouts::ListOfSingle(), nullptr};
    ListReference(w, owner, list, kind, &WritePrimitiveList<Owner, T>);
}

// The name is kept as a bare pointer and must outlive the ListKind; the callers pass string
// literals.
ListKind ListOf(const char* elementClass) { return {&SaveClassLayouts::ListOfGameClass(elementClass), elementClass}; }

// The enumerations and lists the writers below write, each looked up by name once.
struct Saved {
    const NrbfClassInfo& currencyType = SaveClassLayouts::Enum("CurrencyType");
    const NrbfClassInfo& carStatus = SaveClassLayouts::Enum("CarStatus");
    const NrbfClassInfo& costumeItemTypes = SaveClassLayouts::Enum("CostumeItemTypes");
    const NrbfClassInfo& clothingItemStatus = SaveClassLayouts::Enum("ClothingItemStatus");
    const NrbfClassInfo& missionEventDataType = SaveClassLayouts::Enum("MissionEventDataType");
    const NrbfClassInfo& missionEventType = SaveClassLayouts::Enum("MissionEventType");
    const NrbfClassInfo& missionStatus = SaveClassLayouts::Enum("MissionStatus");
    // Queued work points at these list kinds, so they have to be members of the one lasting object
    // and not values made on each call.
    const ListKind accounts = ListOf("CurrencyAccount");
    const ListKind upgrades = ListOf("CarCollectionUpgrade");
    const ListKind cars = ListOf("SportsCarData");
    const ListKind clothingItems = ListOf("ClothingItemData");
    const ListKind missions = ListOf("Mission");

    // Created at the first call and not at program start, so the lookups do not depend on the
    // order in which static objects of different source files are set up.
    static const Saved& Get() {
        static const Saved saved;
        return saved;
    }
};

// The template accepts any pairing of layout and enumeration, so the caller must see that the two
// belong together.
template <class E> void EnumValue(W& w, const NrbfClassInfo& layout, E value) {
    w.Enum(layout, static_cast<std::int32_t>(value));
}

// The pointer is not null here, since Ref queues nothing for null. The same goes for the other
// objects that arrive through Ref.
void WriteCost(W& w, std::int32_t id, const std::shared_ptr<const Cost>& cost) {
    w.ClassRecord(id, SaveClassLayouts::Cost());
    w.Int32(cost->Amount());
    EnumValue(w, Saved::Get().currencyType, cost->Currency());
}

void WriteAccount(W& w, std::int32_t id, const std::shared_ptr<CurrencyAccount>& account) {
    w.ClassRecord(id, SaveClassLayouts::CurrencyAccount());
    w.Int32(account->accountBalance);
}

void WriteCurrencyManager(W& w, std::int32_t id, const std::shared_ptr<CurrencyManager>& manager) {
    w.ClassRecord(id, SaveClassLayouts::CurrencyManager());
    ObjectList<CurrencyAccount, &WriteAccount>(w, manager, manager->currencyAccounts, Saved::Get().accounts);
}

void WriteUpgrade(W& w, std::int32_t id, const std::shared_ptr<CarCollectionUpgrade>& upgrade) {
    w.ClassRecord(id, SaveClassLayouts::CarCollectionUpgrade());
    w.Int32(upgrade->id);
    Ref<const Cost, &WriteCost>(w, upgrade->cost);
    w.Single(upgrade->reward);
}

void WriteCar(W& w, std::int32_t id, const std::shared_ptr<SportsCarData>& car) {
    w.ClassRecord(id, SaveClassLayouts::SportsCarData());
    w.Int32(car->uid);
    w.Text(car->name);
    w.Text(car->rarity);
    w.Int32(car->collectionCountLimit);
    Ref<const Cost, &WriteCost>(w, car->unlockCost);
    Ref<const Cost, &WriteCost>(w, car->IncomePerVehicle);
    w.Int64(car->raceDuration.count());
    // Only a reference to the list goes here, so the values after it follow directly and do not
    // wait for the elements.
    ObjectList<CarCollectionUpgrade, &WriteUpgrade>(w, car, car->upgrades, Saved::Get().upgrades);
    PrimitiveList(w, car, car->spawnWeightages);
    PrimitiveList(w, car, car->capturabilityWeightages);
    EnumValue(w, Saved::Get().carStatus, car->status);
    w.Int32(car->collectionCount);
    w.Int32(car->incomeEarned);
    w.Int32(car->currentLevel);
    w.Bool(car->doubleBonus);
    w.Bool(car->raceMode);
    // The cast changes the type but keeps all 64 bits, so FromSavedBits gets the same pattern
    // back.
    w.Int64(static_cast<std::int64_t>(car->raceStartTime.SavedBits()));
}

void WriteGarage(W& w, std::int32_t id, const std::shared_ptr<SportsCarInventory>& garage) {
    w.ClassRecord(id, SaveClassLayouts::SportsCarInventory());
    ObjectList<SportsCarData, &WriteCar>(w, garage, garage->allSportsCars, Saved::Get().cars);
    w.Int32(garage->lastUnlockedSportsCarID);
    w.Int32(garage->lastRepairedSportsCarID);
}

void WriteClothingItem(W& w, std::int32_t id, const std::shared_ptr<ClothingItemData>& item) {
    w.ClassRecord(id, SaveClassLayouts::ClothingItemData());
    EnumValue(w, Saved::Get().costumeItemTypes, item->type);
    w.Int32(item->uid);
    w.Text(item->name);
    Ref<const Cost, &WriteCost>(w, item->cost);
    EnumValue(w, Saved::Get().clothingItemStatus, item->status);
}

// The inventories differ only in their class record, so the caller brings the layout and the rest
// is shared.
template <class Inventory>
void WriteClothing(W& w, std::int32_t id, const std::shared_ptr<Inventory>& inventory, const NrbfClassInfo& layout) {
    w.ClassRecord(id, layout);
    // The base class's field is written a second time under its qualified name: the same list.
    ObjectList<ClothingItemData, &WriteClothingItem>(w, inventory, inventory->listOfItems, Saved::Get().clothingItems);
    // The same vector has the same identity, so this yields a second reference and not a second
    // copy. Without it one member of the layout would have no value.
    ObjectList<ClothingItemData, &WriteClothingItem>(w, inventory, inventory->listOfItems, Saved::Get().clothingItems);
}

void WriteTops(W& w, std::int32_t id, const std::shared_ptr<ClothingTopInventory>& inventory) {
    // Static, so the lookup by name happens only once, at the first inventory of this type.
    static const NrbfClassInfo& layout = SaveClassLayouts::ClothingInventory("ClothingTopInventory");
    WriteClothing(w, id, inventory, layout);
}
void WriteBottoms(W& w, std::int32_t id, const std::shared_ptr<ClothingBottomInventory>& inventory) {
    static const NrbfClassInfo& layout = SaveClassLayouts::ClothingInventory("ClothingBottomInventory");
    WriteClothing(w, id, inventory, layout);
}
void WriteAccessories(W& w, std::int32_t id, const std::shared_ptr<ClothingAccessoryInventory>& inventory) {
    static const NrbfClassInfo& layout = SaveClassLayouts::ClothingInventory("ClothingAccessoryInventory");
    WriteClothing(w, id, inventory, layout);
}
void WriteFootwear(W& w, std::int32_t id, const std::shared_ptr<ClothingFootwearInventory>& inventory) {
    static const NrbfClassInfo& layout = SaveClassLayouts::ClothingInventory("ClothingFootwearInventory");
    WriteClothing(w, id, inventory, layout);
}

void WriteConsumables(W& w, std::int32_t id, const std::shared_ptr<ConsumablesManager>& consumables) {
    w.ClassRecord(id, SaveClassLayouts::ConsumablesManager());
    w.Int32(consumables->headstarts);
}

void WriteEventData(W& w, std::int32_t id, const std::shared_ptr<MissionEventData>& data) {
    // The record depends on which optionals are filled, so it is chosen before any value is
    // written: an id of 7 without a value asks for (true, false). The two OptionalInt calls must
    // follow in the same order, id first.
    w.ClassRecord(id, SaveClassLayouts::MissionEventData(data->id.has_value(), data->value.has_value()));
    EnumValue(w, Saved::Get().missionEventDataType, data->dataType);
    w.OptionalInt(data->id);
    w.OptionalInt(data->value);
}

void WriteEvent(W& w, std::int32_t id, const std::shared_ptr<MissionEvent>& event) {
    w.ClassRecord(id, SaveClassLayouts::MissionEvent());
    EnumValue(w, Saved::Get().missionEventType, event->type);
    Ref<MissionEventData, &WriteEventData>(w, event->data);
}

void WriteMission(W& w, std::int32_t id, const std::shared_ptr<Mission>& mission) {
    w.ClassRecord(id, SaveClassLayouts::Mission());
    w.Int32(mission->uid);
    Ref<MissionEvent, &WriteEvent>(w, mission->trackedEvent);
    w.Int32(mission->targetCount);
    w.Int32(mission->attemptsLimit);
    Ref<const Cost, &WriteCost>(w, mission->skipCost);
    w.Text(mission->title);
    w.Text(mission->descripttion);
    Ref<const Cost, &WriteCost>(w, mission->reward);
    w.Int32(mission->progressCounter);
    w.Int32(mission->attemptsCounter);
    w.Bool(mission->isCompletedBySkip);
    EnumValue(w, Saved::Get().missionStatus, mission->status);
}

void WriteMissions(W& w, std::int32_t id, const std::shared_ptr<MissionsManager>& missions) {
    w.ClassRecord(id, SaveClassLayouts::MissionsManager());
    ObjectList<Mission, &WriteMission>(w, missions, missions->allMissions, Saved::Get().missions);
    // A mission that is also in the first list has the same address and is referred to again, not
    // copied. The two vectors themselves are separate lists, each with its own shape.
    ObjectList<Mission, &WriteMission>(w, missions, missions->activeMissions, Saved::Get().missions);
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
    // Single and Int32 both take four bytes, so mixing them up would not shift the stream but
    // would garble this value unnoticed.
    w.Single(stats->averageEndlessRunDuration);
    w.Int32(stats->totalRacesStarted);
    w.Int32(stats->totalRacesEnded);
    w.Int32(stats->totalInAppPurchases);
    w.Int32(stats->totalAdsViewed);
}

// A null part would be written without complaint, but the reader refuses a state that lacks one of
// these nine, so all must be set before saving.
void WriteGameState(W& w, std::int32_t id, const std::shared_ptr<GameState>& state) {
    w.ClassRecord(id, SaveClassLayouts::GameState());
    Ref<CurrencyManager, &WriteCurrencyManager>(w, state->currencyAccounts);
    Ref<SportsCarInventory, &WriteGarage>(w, state->sportsCarsInventory);
    Ref<ClothingTopInventory, &WriteTops>(w, state->clothingTopsInventory);
    Ref<ClothingBottomInventory, &WriteBottoms>(w, state->clothingBottomsInventory);
    Ref<ClothingAccessoryInventory, &WriteAccessories>(w, state->clothingAccessoriesInventory);
    Ref<ClothingFootwearInventory, &WriteFootwear>(w, state->footwearInventory);
    Ref<ConsumablesManager, &WriteConsumables>(w, state->consumablesManager);
    Ref<MissionsManager, &WriteMissions>(w, state->missionsManager);
    Ref<StatsManager, &WriteStats>(w, state->statsManager);
    w.Single(state->distanceRemainingForNextSportsCar);
}

}  // namespace

// The root is queued by hand and skips the null test in Ref, so the state must not be null.
std::vector<std::uint8_t> GameStateWriter::Write(const std::shared_ptr<GameState>& state) {
    // A save is about as long as the one before it.
    static std::size_t lastSize = 0;
    NrbfWriter writer{std::string(SaveTypeNames::kGameLibrary)};
    Work root;
    root.write = &WriteQueued<GameState, &WriteGameState>;
    root.object = &state;
    // The extra eighth leaves room for a save that has grown a little: 8000 bytes last time give
    // 9000 now. The first call passes 0.
    std::vector<std::uint8_t> bytes = writer.Write({state.get(), Kind::Object}, root, lastSize + lastSize / 8);
    lastSize = bytes.size();
    return bytes;
}
