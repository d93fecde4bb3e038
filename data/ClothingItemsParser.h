#pragma once
// Builds one ClothingItemData per line of a clothing table, of the category
// given at construction.
#include "data/BaseFileDataParser.h"
#include "data/ClothingEnums.h"

class ClothingItemsParser : public BaseFileDataParser {
public:
    explicit ClothingItemsParser(CostumeItemTypes itemType) : clothingItemType(itemType) {}
    std::vector<std::shared_ptr<IParsedObject>> ParseFileData(const FileData& fileData) override;

private:
    CostumeItemTypes clothingItemType;
};
