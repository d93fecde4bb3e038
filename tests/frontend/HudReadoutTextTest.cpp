// The run's HUD readouts in the shipped run scene, laid out with the window's
// font: each number stays inside the background box drawn behind it, however
// long it grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "app/frontend/TextCache.h"
#include "app/frontend/UiTextLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/ShippedRunFixture.h"

namespace {

// One readout with one value: show puts the value on the HUD through the menu controller, and
// shown is the exact text expected there, thousands separators included.
struct ReadoutCase {
    const char* name;
    const char* group;  // under Canvas/HUD
    std::function<void(IngameMenuController&)> show;
    const char* shown;
    // GoogleTest finds this by argument-dependent lookup and prints the expected text for a case
    // instead of the raw bytes of the struct.
    friend void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << c.shown; }
};

class HudReadout : public ShippedRun, public ::testing::WithParamInterface<ReadoutCase> {
protected:
    // Returns null if the graphic is not drawn. Otherwise the pointer leads into the caller's
    // vector, so that vector must outlive it; passing a temporary would leave it dangling.
    static const engine::UiDrawItem* DrawnItem(const engine::Graphic* graphic,
                                               const std::vector<engine::UiDrawItem>& items) {
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.graphic == graphic; });
        return it == items.end() ? nullptr : &*it;
    }
};

TEST_P(HudReadout, TheNumberStaysInsideItsBackground) {
    const ReadoutCase& c = GetParam();
    frontend::TextCache cache;
    if (!cache.HasFont()) GTEST_SKIP() << "no font installed";
    StartRun();
    Script("press Canvas/HeadstartScreen/PlayButton");
    // The value is set only after the run has started and play has been pressed, so it is the last
    // change before the HUD is read.
    c.show(*menus);
    const std::string group = std::string("Canvas/HUD/") + c.group;
    // Stops on a wrong text first, so that the fit is only judged for the intended string.
    ASSERT_EQ(TextAt(group + "/Text"), c.shown);

    // Taken after the value is shown and kept in a local, because both item pointers below lead
    // into it.
    const std::vector<engine::UiDrawItem> items = engine::UiSystem::DrawList();
    auto* text = At(group + "/Text")->GetComponent<engine::Text>();
    auto* background = At(group + "/BG")->GetComponent<engine::Image>();
    const engine::UiDrawItem* textItem = DrawnItem(text, items);
    const engine::UiDrawItem* backgroundItem = DrawnItem(background, items);
    ASSERT_NE(textItem, nullptr);
    ASSERT_NE(backgroundItem, nullptr);
    // Uses the bounds and pixel size of the drawn item, so that word widths are in the same screen
    // units as the background's bounds.
    const auto words = frontend::UiTextLayout::Layout(*text, textItem->bounds,
                                                      frontend::UiTextLayout::PixelSize(*text, *textItem), cache);
    ASSERT_FALSE(words.empty());
    const engine::Rect& box = backgroundItem->bounds;
    // Only the left and right edges are compared, since a longer number grows sideways; the
    // vertical position is not checked here.
    for (const frontend::PlacedWord& w : words) {
        EXPECT_GE(w.x, box.xMin()) << "'" << c.shown << "' starts left of its background";
        EXPECT_LE(w.x + w.width, box.xMax()) << "'" << c.shown << "' ends right of its background";
    }
}

// The scores grow from one digit to seven, so the widest case, 1,234,567, carries two separators
// as well. The last argument names each test after its case; GoogleTest requires these names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Readouts, HudReadout,
    ::testing::Values(
        ReadoutCase{"ScoreZero", "ScoreGroup", [](IngameMenuController& m) { m.UpdateScoreOnHud(0); }, "0"},
        ReadoutCase{"ScoreThreeDigits", "ScoreGroup", [](IngameMenuController& m) { m.UpdateScoreOnHud(296); }, "296"},
        ReadoutCase{"ScoreFiveDigits", "ScoreGroup", [](IngameMenuController& m) { m.UpdateScoreOnHud(14205); },
                    "14,205"},
        ReadoutCase{"ScoreSixDigits", "ScoreGroup", [](IngameMenuController& m) { m.UpdateScoreOnHud(123456); },
                    "123,456"},
        ReadoutCase{"ScoreSevenDigits", "ScoreGroup", [](IngameMenuController& m) { m.UpdateScoreOnHud(1234567); },
                    "1,234,567"},
        ReadoutCase{"CashFourDigits", "CashGroup", [](IngameMenuController& m) { m.SetCoinsHUD(2202); }, "2,202"},
        ReadoutCase{"CashSixDigits", "CashGroup", [](IngameMenuController& m) { m.SetCoinsHUD(250000); }, "250,000"},
        ReadoutCase{"JumpCounter", "TutorialNumJumps",
                    [](IngameMenuController& m) {
                        // The jump tutorial is switched on before its count is set. Only the first
                        // 2 of the expected 2/2 is passed in; the total comes from the readout.
                        m.SetTutorialJumping(true);
                        m.SetTutorialNumJumping(2);
                    },
                    "2/2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
