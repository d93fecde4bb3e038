/*
 * Checks how the clothing inventories are first filled, how an item is unlocked and what a restart
 * keeps. Except for the last test, which builds its own inventory, the tests run on the stores
 * that the fixture starts from small in-memory tables. An unlock is followed through its whole
 * path: the returned item, the wallet, the captured analytics and the save file read back from
 * disk. Refused unlocks must leave the money and the log as they were and write no save.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"

namespace {

using json = nlohmann::ordered_json;
using namespace store_tables;

class StoreClothingInventoryTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        StartUp();
        // Emptied last, so that the names a test compares come from its own calls and not from
        // start-up.
        AnalyticsCapture::Clear();
    }
    // Looks the inventory up on every call, so it gives the live one even after Restart has
    // dropped the stores; a reference kept across a restart would not.
    static ClothingTopInventory& Tops() { return *InventoryManager::ClothingTops(); }
    // Reads the save file afresh on each call. Saved() throws when there is no file, and the uid
    // must be among the saved items because the result is dereferenced unchecked.
    static ClothingItemStatus SavedTopStatus(int uid) {
        return Saved()->clothingTopsInventory->GetItemForID(uid)->status;
    }
};

TEST_F(StoreClothingInventoryTest, FirstEverInventoriesWearTheFirstTopBottomAndShoe) {
    const ClothingItemBaseInventory* inventories[] = {InventoryManager::ClothingTops().get(),
                                                      InventoryManager::ClothingBottoms().get(),
                                                      InventoryManager::Footwear().get()};
    for (const auto* inventory : inventories) {
        ASSERT_FALSE(inventory->ItemsList().empty());
        EXPECT_EQ(inventory->ItemsList()[0]->status, ClothingItemStatus::Equipped);
        // Starts at 1 because only the first row of these three categories is worn at the start.
        for (std::size_t i = 1; i < inventory->ItemsList().size(); ++i)
            EXPECT_EQ(inventory->ItemsList()[i]->status, ClothingItemStatus::Locked);
    }
    // Accessories have no default item: even the first row starts Locked.
    for (const auto& item : InventoryManager::ClothingAccessories()->ItemsList())
        EXPECT_EQ(item->status, ClothingItemStatus::Locked);
    EXPECT_EQ(Tops().ItemsList().size(), 3u);
    EXPECT_EQ(Tops().ItemsList()[1]->type, CostumeItemTypes::Top);
    EXPECT_EQ(InventoryManager::Footwear()->ItemsList()[1]->type, CostumeItemTypes::Shoes);
    EXPECT_EQ(SavedTopStatus(0), ClothingItemStatus::Equipped);
}

TEST_F(StoreClothingInventoryTest, AnEmptyCategoryTableGivesAnEmptyInventory) {
    SetTable(DataFileType::ClothingFootwear, {});
    // SetUp has already saved a filled state, and a restart takes its items from the save, so the
    // file must go for the new, empty table to decide the list.
    RemoveSaveFile();
    Restart();
    EXPECT_TRUE(InventoryManager::Footwear()->ItemsList().empty());
    EXPECT_EQ(InventoryManager::ClothingTops()->ItemsList()[0]->status, ClothingItemStatus::Equipped);
}

TEST_F(StoreClothingInventoryTest, UnlockingPaysLogsAndSaves) {
    // The first wallet holds 5, so 5 + 495 meets the price of item 1 exactly and the balance must
    // end at 0.
    Wallet().Add(Cost(495, CurrencyType::Standard));  // 500
    AnalyticsCapture::Clear();
    ClothingItemDataPtr item;
    // Saves() deletes the file before the call, so a file found afterwards was written by the
    // unlock itself.
    EXPECT_TRUE(Saves([&] { item = Tops().UnlockItem(1, false); }));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->uid, 1);
    EXPECT_EQ(item->status, ClothingItemStatus::Unlocked);
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 0);
    EXPECT_EQ(SavedTopStatus(1), ClothingItemStatus::Unlocked);
    EXPECT_EQ(Saved()->currencyAccounts->GetBalance(CurrencyType::Standard), 0);
    // The order counts: the unlock is logged before the payment.
    EXPECT_EQ(AnalyticsCapture::Names(), (std::vector<std::string>{"costume_item_unlocked", "cash_deducted"}));
    // Engine lines carry the numbers as JSON numbers, whereas the attribution lines carry them as
    // strings.
    EXPECT_EQ(
        AnalyticsCapture::Values(AnalyticsCapture::EngineLines("costume_item_unlocked")[0]),
        (json{{"item_type", "Top"}, {"item_id", 1}, {"item_cost_amount", 500}, {"item_cost_currency", "Standard"}}));
    // The game state holds the same inventory object as the manager, so a change made through
    // either shows in both.
    EXPECT_EQ(GameStateManager::CurrentState()->clothingTopsInventory, InventoryManager::ClothingTops());
}

TEST_F(StoreClothingInventoryTest, OneShortOfThePriceIsRefused) {
    Wallet().Add(Cost(494, CurrencyType::Standard));  // 499
    AnalyticsCapture::Clear();
    // No save file is left after this line, so the checks below read the live stores; Saved()
    // would throw.
    EXPECT_FALSE(Saves([] { EXPECT_EQ(Tops().UnlockItem(1, false), nullptr); }));
    EXPECT_EQ(Tops().GetItemForID(1)->status, ClothingItemStatus::Locked);
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), 499);
    EXPECT_TRUE(AnalyticsCapture::Names().empty());
}

TEST_F(StoreClothingInventoryTest, AFreeRewardUnlocksWithoutPaymentAndLogsTheTableCost) {
    ClothingItemDataPtr item;
    // Item 2 costs 50 ClothingTop and the wallet holds 0 of that currency, so only skipping the
    // payment lets this succeed.
    EXPECT_TRUE(Saves([&] { item = Tops().UnlockItem(2, true); }));
    ASSERT_TRUE(item);
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::ClothingTop), 0);
    EXPECT_EQ(AnalyticsCapture::Names(), std::vector<std::string>{"costume_item_unlocked"});
    EXPECT_EQ(AnalyticsCapture::Values(AnalyticsCapture::Attribution()[0]),
              (json{{"item_type", "Top"},
                    {"item_id", "2"},
                    {"item_cost_amount", "50"},
                    {"item_cost_currency", "ClothingTop"}}));
    EXPECT_EQ(SavedTopStatus(2), ClothingItemStatus::Unlocked);
}

struct RefusedCase {
    int uid;
    bool freeReward;
};

class StoreClothingRefusedTest : public StoreClothingInventoryTest,
                                 public ::testing::WithParamInterface<RefusedCase> {};

// With 5 + 1000 - 500 = 505 cash left, item 1 would still be affordable at 500, so its refusal
// comes from its status and not from lack of money.
TEST_P(StoreClothingRefusedTest, ReturnsNothingAndChangesNothing) {
    Wallet().Add(Cost(1000, CurrencyType::Standard));
    Tops().UnlockItem(1, false);
    AnalyticsCapture::Clear();
    const int cash = Wallet().GetBalance(CurrencyType::Standard);
    EXPECT_FALSE(Saves([] { EXPECT_EQ(Tops().UnlockItem(GetParam().uid, GetParam().freeReward), nullptr); }));
    EXPECT_EQ(Wallet().GetBalance(CurrencyType::Standard), cash);
    EXPECT_TRUE(AnalyticsCapture::Names().empty());
}

INSTANTIATE_TEST_SUITE_P(Items, StoreClothingRefusedTest,
                         ::testing::Values(RefusedCase{0, false},  // Equipped
                                           RefusedCase{0, true},   // Equipped, free
                                           RefusedCase{1, false},  // already Unlocked
                                           RefusedCase{7, false},  // no such uid
                                           RefusedCase{7, true}));

TEST_F(StoreClothingInventoryTest, SavedStatusesStayAndTableValuesComeFromTheCurrentTable) {
    Tops().UnlockItem(2, true);
    // Row 1 gets a new price and name and row 3 is new, while the save written by the unlock knows
    // uids 0 to 2 only. This separates what is taken from the save from what is taken from the
    // table.
    SetTable(DataFileType::ClothingTops,
             {Clothing(0, 0, 0, "Shirt"), Clothing(1, 650, 0, "Jacket"), Clothing(2, 50, 2), Clothing(3, 10)});
    Restart();
    ASSERT_EQ(Tops().ItemsList().size(), 3u) << "a row added after the save is not offered";
    EXPECT_EQ(Tops().GetItemForID(1)->cost->Amount(), 650) << "a still-locked item shows the new price";
    EXPECT_EQ(Tops().GetItemForID(1)->name, "Jacket");
    EXPECT_EQ(Tops().GetItemForID(1)->status, ClothingItemStatus::Locked);
    EXPECT_EQ(Tops().GetItemForID(0)->status, ClothingItemStatus::Equipped);
    EXPECT_EQ(Tops().GetItemForID(2)->status, ClothingItemStatus::Unlocked);
}

// Needs no stores: one item shares uid 4 with the row and the other, uid 9, has no row and must
// keep its values. The test keeps its own pointers to the items, so it sees the update without
// asking the inventory.
TEST(StoreClothingStatsTest, UpdateStatsCopiesTableValuesByUidOnly) {
    auto own = std::make_shared<ClothingItemData>();
    own->uid = 4;
    own->name = "Old";
    own->status = ClothingItemStatus::Unlocked;
    auto orphan = std::make_shared<ClothingItemData>();
    orphan->uid = 9;
    orphan->name = "Orphan";
    auto row = std::make_shared<ClothingItemData>();
    row->uid = 4;
    row->name = "New";
    row->type = CostumeItemTypes::Shoes;
    row->cost = MakeCost(12, CurrencyType::Footwear);
    row->status = ClothingItemStatus::Locked;
    ClothingFootwearInventory inventory;
    inventory.listOfItems = {own, orphan};
    inventory.UpdateStats({row});
    EXPECT_EQ(own->name, "New");
    EXPECT_EQ(own->type, CostumeItemTypes::Shoes);
    // Compares pointers: the item now shares the row's Cost object rather than holding an equal
    // one.
    EXPECT_EQ(own->cost, row->cost);
    EXPECT_EQ(own->status, ClothingItemStatus::Unlocked);
    EXPECT_EQ(orphan->name, "Orphan");
    EXPECT_EQ(inventory.ItemsList().size(), 2u);
}

}  // namespace
