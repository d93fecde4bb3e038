/*
 * Checks that a skin instantiated from "Ferrow1" wears what the clothing inventories say it wears.
 * The fixture rebuilds the shared stores, and the tests then edit item statuses directly, call the
 * DisplayCharacterController and read the result back two ways: the controller's equipped uids and
 * the clothing pieces left active under the skin. Statuses have to be changed before
 * UpdateCharacterForMainMenu is called, since that call takes the worn uids from the inventories.
 * UpdateCharacter changes the meshes alone, so the two views may differ until the next full
 * update.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/ClothingItemBaseInventory.h"
#include "data/GameItemsCatalogue.h"
#include "data/GameStateManager.h"
#include "data/InventoryManager.h"
#include "data/ProgressManager.h"
#include "menus/ClothingItemIdentifier.h"
#include "menus/DisplayCharacterController.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/render/RenderComponents.h"
#include "run/RidingComponents.h"
#include <set>

namespace {

class DisplayCharacter : public ::testing::Test {
protected:
    // The stores are static, so leftovers from an earlier test are cleared first. The component
    // types are registered before Instantiate, which has to attach them to the skin. A failed
    // ASSERT here makes GoogleTest skip the test body, so the tests can use skin and dress without
    // null checks.
    void SetUp() override {
        engine::Engine::Get().Reset();
        InventoryManager::ResetForTests();
        ProgressManager::ResetForTests();
        GameStateManager::Reset();
        GameItemsCatalogue::ResetForTests();
        engine::RegisterRenderComponents();
        RegisterRidingComponents();
        GameStateManager::Initialize();
        InventoryManager::Initialize();
        skin = engine::Instantiate("Ferrow1");
        ASSERT_NE(skin, nullptr);
        dress = skin->GetComponent<DisplayCharacterController>();
        ASSERT_NE(dress, nullptr);
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        InventoryManager::ResetForTests();
        ProgressManager::ResetForTests();
        GameStateManager::Reset();
        GameItemsCatalogue::ResetForTests();
    }
    // The uids shown per category.
    std::map<CostumeItemTypes, std::vector<int>> Shown() const {
        std::map<CostumeItemTypes, std::vector<int>> shown;
        // Passing true brings in inactive pieces too, so the activeSelf check decides what counts
        // as shown. A category with nothing shown gets no entry; indexing the returned map then
        // yields an empty vector.
        for (auto* id : skin->GetComponentsInChildren<ClothingItemIdentifier>(true))
            if (id->sceneObject().activeSelf()) shown[id->type].push_back(id->uid);
        return shown;
    }
    // Leaves at most the given uid equipped: the piece worn before falls back to Unlocked, and
    // other statuses, such as Locked, stay as they are. A uid missing from the list leaves nothing
    // equipped.
    static void Equip(const std::shared_ptr<ClothingItemBaseInventory>& inventory, int uid) {
        for (const auto& item : inventory->ItemsList())
            item->status =
                item->uid == uid
                    ? ClothingItemStatus::Equipped
                    : (item->status == ClothingItemStatus::Equipped ? ClothingItemStatus::Unlocked : item->status);
    }
    engine::SceneObject* skin = nullptr;
    DisplayCharacterController* dress = nullptr;
};

TEST_F(DisplayCharacter, EveryClothingPieceOfTheSkinMatchesTheClothingTables) {
    std::map<CostumeItemTypes, std::shared_ptr<ClothingItemBaseInventory>> tables = {
        {CostumeItemTypes::Top, InventoryManager::ClothingTops()},
        {CostumeItemTypes::Bottom, InventoryManager::ClothingBottoms()},
        {CostumeItemTypes::Shoes, InventoryManager::Footwear()},
        {CostumeItemTypes::Accessories, InventoryManager::ClothingAccessories()}};
    for (auto& [type, inventory] : tables) {
        std::set<int> uids;
        for (const auto& item : inventory->ItemsList()) uids.insert(item->uid);
        std::set<int> pieces;
        for (auto* id : skin->GetComponentsInChildren<ClothingItemIdentifier>(true))
            if (id->type == type) pieces.insert(id->uid);
        EXPECT_EQ(pieces, uids) << static_cast<int>(type);
    }
}

TEST_F(DisplayCharacter, DressesInTheWornClothesAndHidesTheRest) {
    Equip(InventoryManager::ClothingTops(), 2);
    Equip(InventoryManager::ClothingBottoms(), 1);
    Equip(InventoryManager::Footwear(), 3);
    for (const auto& item : InventoryManager::ClothingAccessories()->ItemsList())
        if (item->status == ClothingItemStatus::Equipped) item->status = ClothingItemStatus::Unlocked;
    dress->UpdateCharacterForMainMenu();
    EXPECT_EQ(dress->EquippedTop(), 2);
    EXPECT_EQ(dress->EquippedBottom(), 1);
    EXPECT_EQ(dress->EquippedShoes(), 3);
    EXPECT_EQ(dress->EquippedAccessory(), -1);
    auto shown = Shown();
    EXPECT_EQ(shown[CostumeItemTypes::Top], std::vector<int>{2});
    EXPECT_EQ(shown[CostumeItemTypes::Bottom], std::vector<int>{1});
    EXPECT_EQ(shown[CostumeItemTypes::Shoes], std::vector<int>{3});
    EXPECT_TRUE(shown[CostumeItemTypes::Accessories].empty());
}

TEST_F(DisplayCharacter, APreviewChangesTheMeshesButNotTheWornUids) {
    Equip(InventoryManager::ClothingTops(), 0);
    dress->UpdateCharacterForMainMenu();
    dress->UpdateCharacter(CostumeItemTypes::Top, 3);
    EXPECT_EQ(Shown()[CostumeItemTypes::Top], std::vector<int>{3});
    EXPECT_EQ(dress->EquippedTop(), 0);
    // No top has uid 42, so the preview hides the current one and puts nothing in its place.
    dress->UpdateCharacter(CostumeItemTypes::Top, 42);
    EXPECT_TRUE(Shown()[CostumeItemTypes::Top].empty());
    dress->UpdateCharacterForMainMenu();
    EXPECT_EQ(Shown()[CostumeItemTypes::Top], std::vector<int>{0});
}

}  // namespace
