/*
 * Reads a clothing table line by line into Locked items. The first bad cell throws, so no partial
 * list is returned, and a table with only its titles gives an empty one.
 */
#include "data/ClothingItemsParser.h"

#include "data/ClothingItemData.h"

namespace {
// Positions in the ClothingTitles list of CSVColumns, so both must keep the same order.
enum Title : int { UniqueID = 0, Name, CostAmount, CostCurrency };
}  // namespace

std::vector<std::shared_ptr<IParsedObject>> ClothingItemsParser::ParseFileData(const FileData& data) {
    std::vector<std::shared_ptr<IParsedObject>> records;
    for (int y = 1; y < data.CSVHeight(); ++y) {
        auto item = std::make_shared<ClothingItemData>();
        item->uid = ReadInt(data, UniqueID, y);
        item->name = ReadText(data, Name, y);
        const int amount = ReadInt(data, CostAmount, y);
        item->cost = MakeCost(amount, ReadCurrency(data, CostCurrency, y));
        item->type = clothingItemType;
        item->status = ClothingItemStatus::Locked;
        records.push_back(std::move(item));
    }
    return records;
}
