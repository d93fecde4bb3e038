#pragma once
// The head-start stock (never below 0); every change saves the game state.
// The live stock is InventoryManager::Consumables().
#include <memory>

class ConsumablesManager : public std::enable_shared_from_this<ConsumablesManager> {
public:
    int headstarts = 0;

    int Headstarts() const { return headstarts; }
    void Initialize(const ConsumablesManager& givenConsumablesManager);
    void HandleHeadstartConsumed();
    void HandleHeadstartObtained();
    void AddToHeadstarts(int givenAmount);
    // Puts this object into the current game state and saves the whole state.
    void SaveCurrentStateToDisk();

    static std::shared_ptr<ConsumablesManager> GetDefaultValueObject();
};

using ConsumablesManagerPtr = std::shared_ptr<ConsumablesManager>;
