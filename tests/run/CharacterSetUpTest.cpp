/*
 * Checks how the player character stands once BuildRiding has made the scene: the skin placed
 * under it, the animator taken from that skin, the costume ids in the run-start event, and the
 * triggers that jump, land, death and revive set. The skin test compares the event with the skin's
 * own outfit controller and with the inventory.
 */
#include "RidingFixture.h"
#include "data/ClothingItemBaseInventory.h"
#include "menus/DisplayCharacterController.h"
#include "platform/render/Animator.h"

namespace {

class CharacterSetUp : public RidingFixture {};

TEST_F(CharacterSetUp, DressesTheFirstFerrow1SkinAndReportsTheRunStart) {
    // Stays -1 when no accessory is equipped, and the event must then report "-1".
    int accessory = -1;
    skins = {{"Ferrow1"}, {"Ferrow1"}};  // only the first is made
    BuildRiding(TutorialStage::PostTutorial, {"VehicleTinroofSedan"}, [&] {
        for (const auto& item : InventoryManager::ClothingAccessories()->ItemsList())
            if (item->status == ClothingItemStatus::Equipped) accessory = item->uid;
    });
    ASSERT_TRUE(character->skinInstance);
    engine::SceneObject* skin = character->skinInstance.Get();
    EXPECT_EQ(skin->transform().parent(), &character->transform());
    EXPECT_EQ(skin->transform().localPosition(), engine::Vector3::Zero());
    int skins = 0;
    // Adds 0 or 1 per direct child, so a second skin made from the two-entry list would give 2.
    for (engine::Transform* child : character->transform().Children())
        skins += child->sceneObject().GetComponent<DisplayCharacterController>() != nullptr;
    EXPECT_EQ(skins, 1);
    ASSERT_EQ(animation->myAnimator, skin->GetComponent<engine::Animator>());
    EXPECT_EQ(animation->myAnimator->controller, animation->animController);

    const auto lines = AnalyticsCapture::EngineLines("gameplay_run_started");
    ASSERT_EQ(lines.size(), 1u);
    const auto values = AnalyticsCapture::Values(lines[0]);
    auto* dress = skin->GetComponent<DisplayCharacterController>();
    EXPECT_EQ(values["costume_top_id"], std::to_string(dress->EquippedTop()));
    EXPECT_EQ(values["costume_bottom_id"], std::to_string(dress->EquippedBottom()));
    EXPECT_EQ(values["costume_footwear_id"], std::to_string(dress->EquippedShoes()));
    EXPECT_EQ(values["costume_accessory_id"], std::to_string(accessory));
    EXPECT_EQ(values["total_runs_started"], 1);
}

TEST_F(CharacterSetUp, LandFiresOncePerJumpAndReviveClearsDeath) {
    BuildRiding();
    engine::Animator* animator = animation->myAnimator;
    ASSERT_NE(animator, nullptr);
    // The second Land has no Jump before it, so the count stays at 1; the next Jump arms it again
    // and the count reaches 2.
    animation->Jump();
    animation->Land();
    animation->Land();
    EXPECT_EQ(animator->TriggerCount("Land"), 1);
    animation->Jump();
    animation->Land();
    EXPECT_EQ(animator->TriggerCount("Land"), 2);
    animation->Death();
    EXPECT_TRUE(animator->IsTriggerSet("Death"));
    animation->Revive();
    EXPECT_FALSE(animator->IsTriggerSet("Death"));
    EXPECT_EQ(animator->lastTrigger(), "Revive");
}

}  // namespace
