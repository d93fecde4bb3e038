/*
 * Checks the table that ties text widgets under the run scene's canvas to keys of the string
 * table. The rows themselves are looked at first, then the shipped scene after a normal start.
 * Last comes a canvas built in code, where a widget can be removed or the table switched off;
 * there Apply adds the component and runs a frame, after which the texts are read back.
 */
#include "support/ObjectPathBuilder.h"
#include "data/Localization.h"
#include "platform/DebugLog.h"
#include "run_screens/LocalizationManagerGameplay.h"
#include "ShippedRunFixture.h"

namespace {

using Row = LocalizationManagerGameplay::Row;

TEST(TextTableRows, SixtyTwoRowsThatShareTheirTabLabels) {
    const auto& rows = LocalizationManagerGameplay::Rows();
    EXPECT_EQ(rows.size(), 62u);
    // Gives the key of the first row with this path, or a marker that equals no key, so a lost row
    // shows up plainly in the failure message.
    auto keyOf = [&](const std::string& path) {
        for (const Row& row : rows)
            if (path == row.path) return std::string(row.key);
        return std::string("<missing>");
    };
    // A tab has one label for its normal look and one for its active look. Both need the same key,
    // or the wording would change when the tab is opened.
    EXPECT_EQ(keyOf("ShopScreen/ShopBg/BoostsButton/text"), "ShopMenu_TabTextBoost");
    EXPECT_EQ(keyOf("ShopScreen/ShopBg/BoostsButton/BoostsButtonActive/text"), "ShopMenu_TabTextBoost");
    EXPECT_EQ(keyOf("ShopScreen/ShopBg/BundlesButton/text"), "ShopBundle_HeadingText");
    EXPECT_EQ(keyOf("ShopScreen/ShopBg/BundlesButton/BundlesButtonActive/text"), "ShopBundle_HeadingText");
    EXPECT_EQ(keyOf("NoAdAvailable/Container/Button/Text"), "Shopbundle_NotEnoughCurrencyPopUpOkButtonText");
}

using TextTable = ShippedRun;

TEST_F(TextTable, ShippedRunSceneGetsEveryRowFromTheStringTable) {
    StartRun();
    for (const Row& row : LocalizationManagerGameplay::Rows()) {
        // Row paths are relative to the canvas, whose name is added for the search from the
        // scene's root.
        const std::string path = std::string("Canvas/") + row.path;
        EXPECT_EQ(TextAt(path), Localization::GetText(row.key)) << path;
        // A text and a lookup that are both empty would match above, so the key must also give
        // some text.
        EXPECT_FALSE(Localization::GetText(row.key).empty()) << "string table lacks " << row.key;
    }
}

// A canvas built in code with a text widget on every row's path.
class TextTableInCode : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // The string table is shared by the whole process, and an earlier test may have loaded it
        // already.
        if (!Localization::GetInitCalled()) Localization::Init();
        canvas = engine::SceneObject::Create("Canvas");
        for (const Row& row : LocalizationManagerGameplay::Rows()) {
            engine::SceneObject* object = BuildObjectPath(*canvas, row.path);
            // One text per object is enough; the filler lets the tests tell an untouched widget
            // from a filled one.
            if (!object->GetComponent<engine::Text>()) object->AddComponent<engine::Text>()->text = "scene text";
        }
    }
    LocalizationManagerGameplay* Apply(bool enabled) {
        engine::SceneObject* holder = engine::SceneObject::Create("LocalizationManager");
        // The fields are set while creation is held, so that the component has its canvas and its
        // switch before it starts. The frame after the release lets it do its work.
        engine::Engine::Get().HoldCreation();
        auto* table = holder->AddComponent<LocalizationManagerGameplay>();
        table->canvas = &canvas->transform();
        table->enableLocalization = enabled;
        engine::Engine::Get().ReleaseCreation();
        Frames(1);
        return table;
    }
    std::string TextOf(const char* path) const {
        return canvas->transform().Find(path)->sceneObject().GetComponent<engine::Text>()->text;
    }
    engine::SceneObject* canvas = nullptr;
};

TEST_F(TextTableInCode, FillsEveryRowInOrder) {
    Apply(true);
    for (const Row& row : LocalizationManagerGameplay::Rows())
        EXPECT_EQ(TextOf(row.path), Localization::GetText(row.key)) << row.path;
}

TEST_F(TextTableInCode, SkipsARowWithoutItsObjectAndFillsTheRest) {
    const auto& rows = LocalizationManagerGameplay::Rows();
    // An index in the middle of the 62 rows leaves 31 rows after it. Asking for more than 20 of
    // them allows for some that vanish together with the destroyed object.
    const std::size_t missing = 30;
    // Removed at once, so that the object is already gone when the table is applied.
    engine::SceneObject::DestroyImmediate(&canvas->transform().Find(rows[missing].path)->sceneObject());
    Apply(true);
    std::size_t filled = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows sharing the missing row's path prefix may be gone with it.
        engine::Transform* t = canvas->transform().Find(rows[i].path);
        if (!t) continue;
        EXPECT_EQ(TextOf(rows[i].path), Localization::GetText(rows[i].key)) << rows[i].path;
        if (i > missing) ++filled;
    }
    EXPECT_GT(filled, 20u) << "the rows after the missing one are filled too";
    // The skipped row is not passed over silently: its path appears in the log.
    EXPECT_TRUE(engine::DebugLog::CapturedContains(rows[missing].path));
}

TEST_F(TextTableInCode, DisabledTableLeavesTheSceneTexts) {
    Apply(false);
    // The filler from SetUp must still stand on each row, which shows that the table wrote
    // nothing.
    for (const Row& row : LocalizationManagerGameplay::Rows()) EXPECT_EQ(TextOf(row.path), "scene text") << row.path;
    EXPECT_TRUE(Localization::GetInitCalled());
}

}  // namespace
