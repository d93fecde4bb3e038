#pragma once
// One clothing item of a category. Field order is the save order.
#include <memory>
#include <string>

#include "data/ClothingEnums.h"
#include "data/Cost.h"
#include "data/IParsedObject.h"

class ClothingItemData : public IParsedObject {
public:
    CostumeItemTypes type = CostumeItemTypes::Accessories;
    int uid = 0;
    std::string name;
    CostPtr cost;  // unlock price
    ClothingItemStatus status = ClothingItemStatus::Locked;
};

using ClothingItemDataPtr = std::shared_ptr<ClothingItemData>;
