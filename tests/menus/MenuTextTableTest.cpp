// The menu scene's text table: its sections and shared keys, the shipped
// scene filled from the string table, and a canvas built in code with a text
// on every row's path for the switches and a missing row.
#include <set>
#include <string>

#include "data/Localization.h"
#include "menus/LocalizationManagerMenus.h"
#include "menus/MenuSceneFixture.h"
#include "support/ObjectPathBuilder.h"

namespace {

using Section = LocalizationManagerMenus::Section;
using Row = LocalizationManagerMenus::Row;

// Looks a section up by the member pointer to its switch, so callers depend neither on its name
// nor on its place in the table.
const Section& SectionOf(bool LocalizationManagerMenus::*enabled) {
    for (const Section& section : LocalizationManagerMenus::Sections())
        if (section.enabled == enabled) return section;
    // Throwing makes the test fail here, instead of handing back a section that does not belong to
    // the switch.
    throw std::logic_error("no such section");
}

// Collects the path of each row with this key, in table order, which is why callers can compare
// whole lists. An unknown key gives an empty list.
std::vector<std::string> PathsOf(const std::string& key) {
    std::vector<std::string> paths;
    for (const Section& section : LocalizationManagerMenus::Sections())
        for (const Row& row : section.rows)
            if (key == row.key) paths.emplace_back(row.path);
    return paths;
}

TEST(MenuTextTableRows, NineSectionsOfAHundredAndFiveRowsInTheirOrder) {
    // Compared as a vector, so the order of the sections counts as well as their sizes. The sizes
    // add up to 105; adding a row means changing its section's size, that total and the count in
    // the shipped scene's test.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"main menu", 22},    {"settings", 14},   {"garage", 8},         {"clothing screen", 6},
        {"shop", 17},         {"leaderboard", 5}, {"loading screen", 1}, {"advert waiting overlay", 1},
        {"menu tutorial", 31}};
    std::vector<std::pair<std::string, std::size_t>> sections;
    std::size_t rows = 0;
    for (const Section& section : LocalizationManagerMenus::Sections()) {
        sections.emplace_back(section.name, section.rows.size());
        rows += section.rows.size();
    }
    EXPECT_EQ(sections, expected);
    EXPECT_EQ(rows, 105u);
}

TEST(MenuTextTableRows, SharedKeysFillEveryObjectThatShowsThem) {
    EXPECT_EQ(PathsOf("SettingButton_off").size(), 3u);
    EXPECT_EQ(PathsOf("SettingButton_on").size(), 3u);
    // The paths are spelled out here because two different popups share one key for their yes
    // button; a count alone would not show which objects get the text.
    EXPECT_EQ(PathsOf("HomeScreen_VideoConfirmationPopup_YesButton"),
              (std::vector<std::string>{"MainMenuScreen/VideoConfirmationPopup/PopupBg/YesButton/YesButtonText",
                                        "MainMenuScreen/RatingsPopup/PopupBg/YesButton/YesButtonText"}));
    EXPECT_EQ(PathsOf("MenuTutorial_TapTotplay_TapToPlayText").size(), 4u);
    EXPECT_EQ(PathsOf("Garage_CarUnlockConfrimationPopup_Heading"),
              (std::vector<std::string>{"GarageScreen/ConfirmationPopup/Container/HeadingText",
                                        "GarageScreen/ConfirmationPopup/Container/YesButton/ButtonText"}));
}

TEST(MenuTextTableRows, EveryKeyIsInTheStringTable) {
    // Other tests in the same process may have loaded the string table already, so it is loaded
    // only if that has not happened.
    if (!Localization::GetInitCalled()) Localization::Init();
    for (const Section& section : LocalizationManagerMenus::Sections())
        for (const Row& row : section.rows) EXPECT_FALSE(Localization::GetText(row.key).empty()) << row.key;
}

using MenuTextTable = MenuScene;

TEST_F(MenuTextTable, TheShippedSceneFillsItsSectionsFromTheStringTable) {
    OpenMenus();
    auto* table = At("Canvas")->GetComponent<LocalizationManagerMenus>();
    // The table is dereferenced below, so the test has to stop here if the canvas has none.
    ASSERT_NE(table, nullptr);
    std::size_t filled = 0;
    for (const Section& section : LocalizationManagerMenus::Sections()) {
        // Applies the section's member pointer to this table to read its own switch. Sections that
        // are off are skipped here, and the count after the loop shows that none was.
        if (!(table->*section.enabled)) continue;
        for (const Row& row : section.rows) {
            // Row paths start below the canvas, while TextAt takes a path from the top of the
            // scene, hence the prefix.
            EXPECT_EQ(TextAt(std::string("Canvas/") + row.path), Localization::GetText(row.key)) << row.path;
            ++filled;
        }
    }
    EXPECT_EQ(filled, 105u) << "every section";
    EXPECT_FALSE(engine::DebugLog::CapturedContains("no text widget")) << "every row of an enabled section exists";
}

// A canvas with a text widget on every row's path.
class MenuTextTableInCode : public MenuScene {
protected:
    void SetUp() override {
        MenuScene::SetUp();
        if (!Localization::GetInitCalled()) Localization::Init();
        canvas = engine::SceneObject::Create("TestCanvas");
        for (const Section& section : LocalizationManagerMenus::Sections())
            for (const Row& row : section.rows) {
                engine::SceneObject* object = BuildObjectPath(*canvas, row.path, true);
                // An object that already has a text widget keeps it, so each path ends with a
                // single widget. "scene text" marks a row as not filled, so it must differ from
                // every text in the string table.
                if (!object->GetComponent<engine::Text>()) object->AddComponent<engine::Text>()->text = "scene text";
            }
    }
    // A new table with its default switches, changed by `configure`, run once.
    LocalizationManagerMenus* Apply(const std::function<void(LocalizationManagerMenus&)>& configure = {}) {
        engine::SceneObject* holder = engine::SceneObject::Create("Table");
        // Inactive while it is being set up, so that the component does not start before its
        // canvas and switches are in place. Switching the holder on and running one frame then
        // fills the texts.
        holder->SetActive(false);
        auto* table = holder->AddComponent<LocalizationManagerMenus>();
        table->canvas = &canvas->transform();
        // A call without an argument passes an empty function, which tests false here, so the
        // table keeps its default switches.
        if (configure) configure(*table);
        holder->SetActive(true);
        Frames(1);
        return table;
    }
    std::string TextOf(const char* path) const {
        // The path must exist on the canvas, since the result of Find is used unchecked. A test
        // that destroys objects has to skip their rows.
        return canvas->transform().Find(path)->sceneObject().GetComponent<engine::Text>()->text;
    }
    // The rows whose object shows the key's text, per section name.
    std::set<std::string> FilledSections() const {
        // One changed row is enough to list a section, so this tells which sections were touched,
        // not that they are complete. Tests that need completeness compare row by row.
        std::set<std::string> filled;
        for (const Section& section : LocalizationManagerMenus::Sections())
            for (const Row& row : section.rows)
                if (TextOf(row.path) != "scene text") filled.insert(section.name);
        return filled;
    }
    engine::SceneObject* canvas = nullptr;
};

TEST_F(MenuTextTableInCode, ANewTableFillsTheMainMenuAndSettingsOnly) {
    Apply();
    EXPECT_EQ(FilledSections(), (std::set<std::string>{"main menu", "settings"}));
    for (const Row& row : SectionOf(&LocalizationManagerMenus::settingMenuEnable).rows)
        EXPECT_EQ(TextOf(row.path), Localization::GetText(row.key)) << row.path;
}

TEST_F(MenuTextTableInCode, EverySwitchOnFillsEveryRow) {
    Apply([](LocalizationManagerMenus& t) {
        // These seven switches join the main menu and settings, which are on by default, to make
        // up all nine sections.
        t.garageMenuEnable = t.costumeMenuEnable = t.shopMenuEnable = t.learderboardEnable = true;
        t.loadingScreenEnable = t.adFinishOverlayEnable = t.TutorialEnable = true;
    });
    for (const Section& section : LocalizationManagerMenus::Sections())
        for (const Row& row : section.rows) EXPECT_EQ(TextOf(row.path), Localization::GetText(row.key)) << row.path;
}

TEST_F(MenuTextTableInCode, TheMasterSwitchOffLeavesEveryText) {
    // The switches for the main menu and settings stay on, so an empty result shows that the
    // master switch overrules them.
    Apply([](LocalizationManagerMenus& t) { t.enableLocalization = false; });
    EXPECT_TRUE(FilledSections().empty());
}

TEST_F(MenuTextTableInCode, AMissingPopupIsLoggedAndTheRestIsStillFilled) {
    const std::string popup = "MainMenuScreen/VideoConfirmationPopup";
    // Destroyed at once, so the popup is already gone when Apply runs its frame.
    engine::SceneObject::DestroyImmediate(&canvas->transform().Find(popup)->sceneObject());
    Apply();
    for (const char* section : {"main menu", "settings"})
        for (const Section& s : LocalizationManagerMenus::Sections()) {
            if (s.name != std::string(section)) continue;
            for (const Row& row : s.rows) {
                // rfind with position 0 can match only at the start, so this skips the rows under
                // the popup, whose objects no longer exist and would break TextOf.
                if (std::string(row.path).rfind(popup, 0) == 0) continue;
                EXPECT_EQ(TextOf(row.path), Localization::GetText(row.key)) << row.path;
            }
        }
    // The log gives the full path of a row without an object, so the text that was not filled can
    // be found from the message.
    EXPECT_TRUE(engine::DebugLog::CapturedContains(popup + "/PopupBg/HeadingLabel"));
}

}  // namespace
