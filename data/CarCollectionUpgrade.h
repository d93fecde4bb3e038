#pragma once
// One upgrade level of a garage collection, filled from the car table and never
// changed afterwards (level records are shared between the table and the garage).
#include <memory>

#include "data/Cost.h"

class CarCollectionUpgrade {
public:
    int id = 0;        // a CarCollectionUpgradesIDs value
    CostPtr cost;      // price of the level, in CarParts
    float reward = 0;  // strength of the perk
};

using CarCollectionUpgradePtr = std::shared_ptr<CarCollectionUpgrade>;
