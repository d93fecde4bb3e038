/*
 * Builds a GameState in two stages: NrbfReader parses the bytes into a document, then a Binding
 * starts at the document's root object and makes the game objects from it. Each maker goes through
 * binder.Made with a saved class name, and the list helpers call a maker for every element.
 * Members are looked up by name, so the order of the reads need not follow the order in the file.
 * On the way the shapes of the lists are recorded in SavedListShapes, where GameStateWriter asks
 * for them again. A broken rule ends the whole read with an exception.
 */
#include "data/save/GameStateReader.h"

#include "data/ClothingAccessoryInventory.h"
#include "data/ClothingBottomInventory.h"
#include "data/ClothingFootwearInventory.h"
#include "data/ClothingTopInventory.h"
#include "data/ConsumablesManager.h"
#include "data/CurrencyManager.h"
#include "data/MissionsManager.h"
#include "data/SportsCarInventory.h"
#include "data/StatsManager.h"
#include "data/save/NrbfFormatError.h"
#include "data/save/NrbfReader.h"
#include "data/save/SaveGraphBinder.h"
#include "data/save/SaveTypeNames.h"
#include "data/save/SavedListShapes.h"

namespace {

// Each count goes to binder.Enum beside the name of its enumeration and must agree with the C++
// type the result is cast to, since the cast itself checks nothing. An enumeration that gains a
// value needs its count raised here as well.
constexpr std::int32_t kCarStatusCount = 3;
constexpr std::int32_t kCostumeItemTypesCount = 4;
constexpr std::int32_t kClothingItemStatusCount = 3;
constexpr std::int32_t kMissionStatusCount = 4;
constexpr std::int32_t kMissionEventTypeCount = 19;
constexpr std::int32_t kMissionEventDataTypeCount = 11;
// The top of the range that Car accepts for currentLevel. The bottom is -1, so six levels pass,
// from -1 to 4.
constexpr int kHighestUpgradeLevel = 4;

// Builds one state from one parsed document. The makers are members so that ObjectList can take
// them as member pointers and their lambdas can reach the common binder through this.
class Binding {
public:
    // The caller keeps the document alive while the binding is in use; Read does so by declaring
    // the document first.
    Binding(const NrbfDocument& document, std::size_t fileSize) : binder(document, fileSize) {}

    // Nine parts of the state are mandatory, and a null one throws. The distance is a plain float
    // and needs no such test. If anything throws, the half-filled state is discarded and never
    // reaches the caller.
    std::shared_ptr<GameState> Root() {
        const NrbfDocument& document = binder.Document();
        // The document names its root by object id only, so the id is wrapped as a reference and
        // resolved to an object of the expected class.
        const NrbfObject& root = binder.ObjectOf(NrbfValue::Reference(document.rootId), "GameState");
        auto state = std::make_shared<GameState>();
        state->currencyAccounts = Required(Wallet(binder.Member(root, "currencyAccounts")), "currencyAccounts");
        state->sportsCarsInventory =
            Required(Garage(binder.Member(root, "sportsCarsInventory")), "sportsCarsInventory");
        // The class name has to be spelled out beside the template argument, because the binder
        // checks against the saved name and cannot derive it from the C++ type.
        state->clothingTopsInventory = Required(
            Clothing<ClothingTopInventory>(binder.Member(root, "clothingTopsInventory"), "ClothingTopInventory"),
            "clothingTopsInventory");
        state->clothingBottomsInventory =
            Required(Clothing<ClothingBottomInventory>(binder.Member(root, "clothingBottomsInventory"),
                                                       "ClothingBottomInventory"),
                     "clothingBottomsInventory");
        state->clothingAccessoriesInventory =
            Required(Clothing<ClothingAccessoryInventory>(binder.Member(root, "clothingAccessoriesInventory"),
                                                          "ClothingAccessoryInventory"),
                     "clothingAccessoriesInventory");
        state->footwearInventory = Required(
            Clothing<ClothingFootwearInventory>(binder.Member(root, "footwearInventory"), "ClothingFootwearInventory"),
            "footwearInventory");
        state->consumablesManager =
            Required(Consumables(binder.Member(root, "consumablesManager")), "consumablesManager");
        state->missionsManager = Required(Missions(binder.Member(root, "missionsManager")), "missionsManager");
        state->statsManager = Required(Stats(binder.Member(root, "statsManager")), "statsManager");
        state->distanceRemainingForNextSportsCar = binder.Float(root, "distanceRemainingForNextSportsCar");
        return state;
    }

private:
    // Passes a maker's result through or throws if it is null; the field name serves only the
    // message. Nested members do not come through here: a null cost or mission event is stored as
    // null, and the writer's Ref puts it out as null again.
    template <class T> static std::shared_ptr<T> Required(std::shared_ptr<T> object, const char* field) {
        if (!object) throw NrbfFormatError(std::string("game state without its ") + field);
        return object;
    }

    // The entries of a list member, each made by `make`; the list's shape is remembered for `owner`.
    template <class T, class Make> void ObjectList(const NrbfValue& value, const char* elementClass,
                                                   const std::shared_ptr<const void>& owner,
                                                   std::vector<std::shared_ptr<T>>& target, Make make) {
        // The view gives the elements and also the saved capacity and version. The vector cannot
        // keep these two itself, as its own capacity is up to the library and it has no change
        // counter.
        const auto view = binder.List(value, elementClass);
        const std::vector<const NrbfValue*> entries = binder.ObjectEntries(view);
        target.reserve(entries.size());
        // The entries are appended in their saved order, so the target must be empty at the start.
        // A maker is a pointer to a member of Binding, hence the call through this.
        for (const NrbfValue* entry : entries) target.push_back((this->*make)(*entry));
        // Runs after the filling, so the recorded size is the final one: five entries saved with
        // capacity 8 are remembered as size 5, capacity 8. The key includes the address of the
        // vector itself, so the target must already be the field inside its owner. A local vector
        // moved into place later would have a different address when the writer asks.
        SavedListShapes::Remember(owner, &target, target.size(), {view.capacity, view.version});
    }

    // The element type of the target picks the branch: int demands a saved list of Int32, anything
    // else a list of Single, so a field of a third type needs a branch of its own. Assigning the
    // whole vector replaces its contents but not its address, which stays valid as the key for
    // Remember.
    template <class T>
    void PrimitiveList(const NrbfValue& value, const std::shared_ptr<const void>& owner, std::vector<T>& target) {
        if constexpr (std::is_same_v<T, int>) {
            const auto view = binder.List(value, SaveTypeNames::kInt32);
            target = binder.Int32Entries(view);
            SavedListShapes::Remember(owner, &target, target.size(), {view.capacity, view.version});
        } else {
            const auto view = binder.List(value, SaveTypeNames::kSingle);
            target = binder.SingleEntries(view);
            SavedListShapes::Remember(owner, &target, target.size(), {view.capacity, view.version});
        }
    }

    // Both values go in through the constructor because the cost is const from the start. Owners
    // that share one cost therefore cannot change it for each other. The currency is bounded by
    // the same count that Wallet demands of its accounts.
    std::shared_ptr<const Cost> CostOf(const NrbfValue& value) {
        return binder.Made<const Cost>(value, "Cost", [this](const NrbfObject& object) {
            return std::make_shared<const Cost>(
                binder.Int(object, "amount"),
                static_cast<CurrencyType>(binder.Enum(object, "currency", "CurrencyType", kCurrencyTypeCount)));
        });
    }

    std::shared_ptr<CurrencyAccount> Account(const NrbfValue& value) {
        return binder.Made<CurrencyAccount>(value, "CurrencyAccount", [this](const NrbfObject& object) {
            auto account = std::make_shared<CurrencyAccount>();
            account->accountBalance = binder.Int(object, "accountBalance");
            return account;
        });
    }

    std::shared_ptr<CurrencyManager> Wallet(const NrbfValue& value) {
        return binder.Made<CurrencyManager>(value, "CurrencyManager", [this](const NrbfObject& object) {
            auto wallet = std::make_shared<CurrencyManager>();
            // The wallet appears twice, as the owner the shape is remembered for and as the home
            // of the vector. That is why this and the other makers with lists create the shared
            // object first and fill it afterwards.
            ObjectList(binder.Member(object, "currencyAccounts"), "CurrencyAccount", wallet, wallet->currencyAccounts,
                       &Binding::Account);
            // Too few and too many accounts are both refused, so users of a loaded wallet can
            // count on exactly kCurrencyTypeCount entries.
            if (wallet->currencyAccounts.size() != static_cast<std::size_t>(kCurrencyTypeCount)) {
                throw NrbfFormatError("wallet without one account per currency");
            }
            return wallet;
        });
    }

    std::shared_ptr<CarCollectionUpgrade> Upgrade(const NrbfValue& value) {
        return binder.Made<CarCollectionUpgrade>(value, "CarCollectionUpgrade", [this](const NrbfObject& object) {
            auto upgrade = std::make_shared<CarCollectionUpgrade>();
            upgrade->id = binder.Int(object, "id");
            upgrade->cost = CostOf(binder.Member(object, "cost"));
            upgrade->reward = binder.Float(object, "reward");
            return upgrade;
        });
    }

    std::shared_ptr<SportsCarData> Car(const NrbfValue& value) {
        return binder.Made<SportsCarData>(value, "SportsCarData", [this](const NrbfObject& object) {
            auto car = std::make_shared<SportsCarData>();
            car->uid = binder.Int(object, "uid");
            car->name = binder.Text(object, "name");
            car->rarity = binder.Text(object, "rarity");
            car->collectionCountLimit = binder.Int(object, "collectionCountLimit");
            car->unlockCost = CostOf(binder.Member(object, "unlockCost"));
            car->IncomePerVehicle = CostOf(binder.Member(object, "IncomePerVehicle"));
            // The saved tick count becomes the duration unchanged, and WriteCar puts out count()
            // of it, so a round trip loses nothing.
            car->raceDuration = TimeSpan(binder.TimeSpanTicks(object, "raceDuration"));
            ObjectList(binder.Member(object, "upgrades"), "CarCollectionUpgrade", car, car->upgrades,
                       &Binding::Upgrade);
            // All three lists of a car are remembered for the same owner; the address of each
            // vector tells them apart.
            PrimitiveList(binder.Member(object, "spawnWeightages"), car, car->spawnWeightages);
            PrimitiveList(binder.Member(object, "capturabilityWeightages"), car, car->capturabilityWeightages);
            car->status = static_cast<CarStatus>(binder.Enum(object, "status", "CarStatus", kCarStatusCount));
            car->collectionCount = binder.Int(object, "collectionCount");
            car->incomeEarned = binder.Int(object, "incomeEarned");
            car->currentLevel = binder.Int(object, "currentLevel");
            // -1 is a legal level, so the test begins below it: -1 and 4 pass, -2 and 5 throw.
            if (car->currentLevel < -1 || car->currentLevel > kHighestUpgradeLevel) {
                throw NrbfFormatError("collection upgrade level out of range");
            }
            car->doubleBonus = binder.Bool(object, "doubleBonus");
            car->raceMode = binder.Bool(object, "raceMode");
            // The date travels as its raw 64 bits, and LocalDateTime alone interprets them.
            // SavedBits is the counterpart in the writer.
            car->raceStartTime = LocalDateTime::FromSavedBits(binder.DateBits(object, "raceStartTime"));
            return car;
        });
    }

    std::shared_ptr<SportsCarInventory> Garage(const NrbfValue& value) {
        return binder.Made<SportsCarInventory>(value, "SportsCarInventory", [this](const NrbfObject& object) {
            auto garage = std::make_shared<SportsCarInventory>();
            ObjectList(binder.Member(object, "allSportsCars"), "SportsCarData", garage, garage->allSportsCars,
                       &Binding::Car);
            // Both IDs are taken as they stand, without being matched against the list just read.
            garage->lastUnlockedSportsCarID = binder.Int(object, "lastUnlockedSportsCarID");
            garage->lastRepairedSportsCarID = binder.Int(object, "lastRepairedSportsCarID");
            return garage;
        });
    }

    std::shared_ptr<ClothingItemData> ClothingItem(const NrbfValue& value) {
        return binder.Made<ClothingItemData>(value, "ClothingItemData", [this](const NrbfObject& object) {
            auto item = std::make_shared<ClothingItemData>();
            // The type comes from the item itself and is not compared with the inventory that
            // holds it; this one maker serves all four inventories.
            item->type =
                static_cast<CostumeItemTypes>(binder.Enum(object, "type", "CostumeItemTypes", kCostumeItemTypesCount));
            item->uid = binder.Int(object, "uid");
            item->name = binder.Text(object, "name");
            item->cost = CostOf(binder.Member(object, "cost"));
            item->status = static_cast<ClothingItemStatus>(
                binder.Enum(object, "status", "ClothingItemStatus", kClothingItemStatusCount));
            return item;
        });
    }

    // One maker for four inventory types, which works because each of them has a listOfItems with
    // the same element type.
    template <class Inventory>
    std::shared_ptr<Inventory> Clothing(const NrbfValue& value, const std::string& className) {
        return binder.Made<Inventory>(value, className, [this](const NrbfObject& object) {
            auto inventory = std::make_shared<Inventory>();
            // The list may be saved under its plain name or with the base class's name in front,
            // and either is enough. GameStateWriter puts out both, referring to one list.
            ObjectList(binder.MemberEither(object, "listOfItems", "ClothingItemBaseInventory+listOfItems"),
                       "ClothingItemData", inventory, inventory->listOfItems, &Binding::ClothingItem);
            return inventory;
        });
    }

    std::shared_ptr<ConsumablesManager> Consumables(const NrbfValue& value) {
        return binder.Made<ConsumablesManager>(value, "ConsumablesManager", [this](const NrbfObject& object) {
            auto consumables = std::make_shared<ConsumablesManager>();
            consumables->headstarts = binder.Int(object, "headstarts");
            return consumables;
        });
    }

    std::shared_ptr<MissionEventData> EventData(const NrbfValue& value) {
        return binder.Made<MissionEventData>(value, "MissionEventData", [this](const NrbfObject& object) {
            // A missing id or value stays an empty optional and is not turned into zero. The
            // distinction matters on saving, where the writer picks the class record by it.
            return std::make_shared<MissionEventData>(
                static_cast<MissionEventDataType>(
                    binder.Enum(object, "dataType", "MissionEventDataType", kMissionEventDataTypeCount)),
                binder.OptionalInt(object, "id"), binder.OptionalInt(object, "value"));
        });
    }

    std::shared_ptr<MissionEvent> Event(const NrbfValue& value) {
        return binder.Made<MissionEvent>(value, "MissionEvent", [this](const NrbfObject& object) {
            return std::make_shared<MissionEvent>(
                static_cast<MissionEventType>(binder.Enum(object, "type", "MissionEventType", kMissionEventTypeCount)),
                EventData(binder.Member(object, "data")));
        });
    }

    std::shared_ptr<Mission> MissionOf(const NrbfValue& value) {
        return binder.Made<Mission>(value, "Mission", [this](const NrbfObject& object) {
            auto mission = std::make_shared<Mission>();
            mission->uid = binder.Int(object, "uid");
            mission->trackedEvent = Event(binder.Member(object, "trackedEvent"));
            mission->targetCount = binder.Int(object, "targetCount");
            mission->attemptsLimit = binder.Int(object, "attemptsLimit");
            mission->skipCost = CostOf(binder.Member(object, "skipCost"));
            mission->title = binder.Text(object, "title");
            // The spelling is that of the saved member, and the lookup goes by this text, so
            // correcting it would make the member impossible to find.
            mission->descripttion = binder.Text(object, "descripttion");
            mission->reward = CostOf(binder.Member(object, "reward"));
            mission->progressCounter = binder.Int(object, "progressCounter");
            mission->attemptsCounter = binder.Int(object, "attemptsCounter");
            mission->isCompletedBySkip = binder.Bool(object, "isCompletedBySkip");
            mission->status =
                static_cast<MissionStatus>(binder.Enum(object, "status", "MissionStatus", kMissionStatusCount));
            return mission;
        });
    }

    std::shared_ptr<MissionsManager> Missions(const NrbfValue& value) {
        return binder.Made<MissionsManager>(value, "MissionsManager", [this](const NrbfObject& object) {
            auto missions = std::make_shared<MissionsManager>();
            ObjectList(binder.Member(object, "allMissions"), "Mission", missions, missions->allMissions,
                       &Binding::MissionOf);
            // A mission can stand in both lists. They use the same maker and the same binder, so
            // it comes back as one object, and progress counted through one list shows in the
            // other.
            ObjectList(binder.Member(object, "activeMissions"), "Mission", missions, missions->activeMissions,
                       &Binding::MissionOf);
            missions->simultaneouslyActiveMissions = binder.Int(object, "simultaneouslyActiveMissions");
            return missions;
        });
    }

    std::shared_ptr<StatsManager> Stats(const NrbfValue& value) {
        return binder.Made<StatsManager>(value, "StatsManager", [this](const NrbfObject& object) {
            auto stats = std::make_shared<StatsManager>();
            stats->scoreMultiplier = binder.Int(object, "scoreMultiplier");
            stats->localHighscore = binder.Int(object, "localHighscore");
            stats->totalDistanceCovered = binder.Int(object, "totalDistanceCovered");
            stats->totalAppLaunches = binder.Int(object, "totalAppLaunches");
            stats->totalEndlessRunsStarted = binder.Int(object, "totalEndlessRunsStarted");
            stats->totalEndlessRunsEnded = binder.Int(object, "totalEndlessRunsEnded");
            // The only fraction among whole numbers; the kind of a value is checked, so Int would
            // not do here.
            stats->averageEndlessRunDuration = binder.Float(object, "averageEndlessRunDuration");
            stats->totalRacesStarted = binder.Int(object, "totalRacesStarted");
            stats->totalRacesEnded = binder.Int(object, "totalRacesEnded");
            stats->totalInAppPurchases = binder.Int(object, "totalInAppPurchases");
            stats->totalAdsViewed = binder.Int(object, "totalAdsViewed");
            return stats;
        });
    }

    // One binder for the whole read: sharing between objects can be recognised only if all makers
    // ask the same one.
    SaveGraphBinder binder;
};

}  // namespace

// Parsing has to succeed in full before the first game object is made. The document is declared
// before the binding and so is destroyed after it.
std::shared_ptr<GameState> GameStateReader::Read(std::span<const std::uint8_t> bytes) {
    const NrbfDocument document = NrbfReader::Read(bytes);
    Binding binding(document, bytes.size());
    return binding.Root();
}
