// The captured-car card of the shipped run scene, laid out with the window's
// font: every car's name fits inside the card, on as many lines as it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/frontend/TextCache.h"
#include "app/frontend/UiTextLayout.h"
#include "data/SportsCarInventory.h"
#include "platform/ui/UiSystem.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/ShippedRunFixture.h"

namespace {

class CarCapturedCardName : public ShippedRun {};

TEST_F(CarCapturedCardName, EveryCarsNameFitsInsideTheCard) {
    frontend::TextCache cache;
    // The layout measures words with the font, so without one there is nothing to check.
    if (!cache.HasFont()) GTEST_SKIP() << "no font installed";
    StartRun();
    Script("press Canvas/HeadstartScreen/PlayButton");
    auto* name = At("Canvas/CarCapturedUI/Name")->GetComponent<engine::Text>();
    auto* card = At("Canvas/CarCapturedUI")->GetComponent<engine::Image>();
    int checked = 0;
    // Walks the ids upwards from 0 until the inventory returns null, so a gap in the ids would end
    // the loop early. The count checked after the loop catches that.
    for (int id = 0; InventoryManager::SportsCars()->GetCarForID(id); ++id, ++checked) {
        menus->ShowCarCapturedUI(id);
        // The bounds are taken only once the card has reached its place; during the slide they
        // would still be moving.
        Frames(24);  // slid in
        const std::string shown = InventoryManager::SportsCars()->GetCarForID(id)->name;
        ASSERT_EQ(name->text, shown);
        const std::vector<engine::UiDrawItem> items = engine::UiSystem::DrawList();
        // Finds the draw item of a graphic, or null if it is not drawn. The pointer leads into
        // items, which therefore has to stay unchanged while it is used.
        auto drawn = [&](const engine::Graphic* g) {
            auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.graphic == g; });
            return it == items.end() ? nullptr : &*it;
        };
        const engine::UiDrawItem* nameItem = drawn(name);
        const engine::UiDrawItem* cardItem = drawn(card);
        ASSERT_NE(nameItem, nullptr);
        ASSERT_NE(cardItem, nullptr);
        const engine::Rect& box = cardItem->bounds;
        // Lays the name out with the bounds and pixel size of its draw item, so the measured words
        // match what is drawn at this scale.
        const auto words = frontend::UiTextLayout::Layout(*name, nameItem->bounds,
                                                          frontend::UiTextLayout::PixelSize(*name, *nameItem), cache);
        ASSERT_FALSE(words.empty()) << shown;
        // Each word is tested on its own against all four edges, so a name wrapped over several
        // lines passes as long as no line leaves the card.
        for (const frontend::PlacedWord& w : words) {
            EXPECT_GE(w.x, box.xMin()) << "'" << shown << "' starts left of the card";
            EXPECT_LE(w.x + w.width, box.xMax()) << "'" << shown << "' ends right of the card";
            EXPECT_GE(w.y, box.yMin()) << "'" << shown << "' starts above the card";
            EXPECT_LE(w.y + w.height, box.yMax()) << "'" << shown << "' ends below the card";
        }
    }
    EXPECT_GE(checked, 12);
}

}  // namespace
