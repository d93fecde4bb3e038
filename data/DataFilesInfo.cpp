/*
 * Maps each table kind to the resource path that DiskDataReader loads; the map is filled once, in
 * the constructor.
 */
#include "data/DataFilesInfo.h"

DataFilesInfo::DataFilesInfo()
    : dataFilesPathsList{
          {DataFileType::SportsCars, "CSVs/CarCollections"},
          {DataFileType::ClothingTops, "CSVs/ClothingTops"},
          {DataFileType::ClothingBottom, "CSVs/ClothingBottoms"},
          {DataFileType::ClothingAccessories, "CSVs/ClothingAccessories"},
          {DataFileType::ClothingFootwear, "CSVs/ClothingFootwear"},
          {DataFileType::Missions, "CSVs/MissionsData"},
          {DataFileType::CashDrops, "CSVs/CashDrops"},
      } {}

std::optional<std::string> DataFilesInfo::GetPath(DataFileType type) const {
    // find leaves the map as it is, so an unknown kind gets no entry.
    const auto it = dataFilesPathsList.find(type);
    if (it == dataFilesPathsList.end()) return std::nullopt;
    return it->second;
}
