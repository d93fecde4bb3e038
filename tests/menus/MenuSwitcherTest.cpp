// The menu scene's screen switcher on a scene built in code: one recording
// screen per type, the camera rig with its three anchors, the 3D groups and
// the currency bar.
#include <string>
#include <vector>

#include "menus/MenuController.h"
#include "platform/render/Camera.h"
#include "run/RunFixture.h"

namespace {

// Points at the running test's log. SetUp sets it and TearDown clears it before the base teardown,
// so calls that screens get outside that span are dropped by Note.
std::vector<std::string>* journal = nullptr;

// A screen that switches its object as the screens with their own Enable and
// Disable do, and journals "<tag>:<call>".
class RecordingMenu : public BaseMenu {
public:
    std::string tag;
    bool ownSwitch = true;  // false: keeps the base operations, as a popup does

    void Init() override {
        BaseMenu::Init();
        Note("Init");
    }
    // Does not call the base Enable. With ownSwitch off the object's active state is left as it is
    // and the call is only journalled, which lets a test switch a popup on by itself and see that
    // the menu controller leaves it on.
    void Enable() override {
        if (ownSwitch) sceneObject().SetActive(true);
        Note("Enable");
    }
    void Disable() override {
        if (ownSwitch) sceneObject().SetActive(false);
        Note("Disable");
    }

private:
    void Note(const char* call) {
        if (journal) journal->push_back(tag + ":" + call);
    }
};

// Position and Euler angles in world space, as Anchor sets them and ExpectCameraAt reads them
// back.
struct Pose {
    engine::Vector3 position;
    engine::Vector3 euler;
};
const Pose kMainAnchor{{0, 1.9f, -5.6f}, {10, 0, 0}};
const Pose kGarageAnchor{{0, 3, -7}, {15, 0, 0}};
const Pose kCostumeAnchor{{0.8f, 1.4f, -3.6f}, {6, 0, 0}};
// Matches none of the anchors, so a camera still here was not moved, and a camera at an anchor was
// put there by the switch under test.
const Pose kCameraStart{{5, 5, 5}, {0, 45, 0}};

// Builds the whole menu scene before any frame runs. The controller does its start work in the
// first frame, so a test can still change the screen list or store another first screen between
// SetUp and that frame.
class MenuSwitcher : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        journal = &log;
        MakeApplicationObject();
        engine::SceneObject* object = engine::SceneObject::Create("MenuController");
        menus = object->AddComponent<MenuController>();
        menus->mainMenuCamera = Anchor("MainMenuCameraAnchor", kMainAnchor);
        menus->garageCamera = Anchor("GarageCameraAnchor", kGarageAnchor);
        menus->costumeMenuCamera = Anchor("CostumeCameraAnchor", kCostumeAnchor);
        engine::SceneObject* camera = engine::SceneObject::Create("MenuCamera");
        camera->transform().SetPosition(kCameraStart.position);
        camera->transform().SetEulerAngles(kCameraStart.euler);
        lens = camera->AddComponent<engine::Camera>();
        // No menu type asks for 33, so this value shows that the lens was left alone.
        lens->fieldOfView = 33;
        menus->camera = camera;
        menus->garageRoom = engine::SceneObject::Create("GarageRoom");
        menus->garageItems = engine::SceneObject::Create("GarageItems");
        menus->costumeItems = engine::SceneObject::Create("CostumeItems");
        menus->mainMenuGroupParent = engine::SceneObject::Create("MainMenuGroup");
        menus->ratingsPopup = engine::SceneObject::Create("RatingsPopup");
        menus->hudBar = engine::SceneObject::Create("HUDGroup");
        // The order here is the order of menusList, and the journal expectations below depend on
        // it. MysteryBoxScreen is left out so that tests can ask for a type that no screen
        // carries, or add it as a popup.
        for (auto [tag, type] : std::vector<std::pair<std::string, MenuType>>{{"main", MenuType::MainMenuScreen},
                                                                              {"settings", MenuType::SettingsScreen},
                                                                              {"garage", MenuType::GarageScreen},
                                                                              {"gear", MenuType::GearScreen},
                                                                              {"shop", MenuType::ShopScreen},
                                                                              {"leaderboard", MenuType::Leaderboard},
                                                                              {"loading", MenuType::LoadingScreen}})
            Screen(tag, type);
    }
    void TearDown() override {
        // Cleared before the base teardown, so that a screen called while the scene goes away adds
        // nothing to the log.
        journal = nullptr;
        RunFixture::TearDown();
    }

    static engine::Transform* Anchor(const std::string& name, const Pose& pose) {
        engine::SceneObject* anchor = engine::SceneObject::Create(name);
        anchor->transform().SetPosition(pose.position);
        anchor->transform().SetEulerAngles(pose.euler);
        return &anchor->transform();
    }
    // Adds a screen at the end of menusList. It must be called before the first frame for the
    // screen to take part in the scene start.
    RecordingMenu* Screen(const std::string& tag, MenuType type, bool ownSwitch = true) {
        engine::SceneObject* object = engine::SceneObject::Create(tag);
        auto* screen = object->AddComponent<RecordingMenu>();
        screen->tag = tag;
        screen->type = type;
        screen->ownSwitch = ownSwitch;
        // Screens begin switched off, so one that is active after the start was enabled by the
        // controller, and no screen counts as previously open at that point.
        object->SetActive(false);
        menus->menusList.emplace_back(screen);
        return screen;
    }
    // The screen the scene opens first, as leaving a run stores it; the scene
    // here is built in code, so the load LoadMenu asks for is called off.
    static void StoreFirstScreen(MenuType first) {
        // Stores the type to open first and also asks for a scene load, so the next line has to
        // follow before any frame runs.
        GameController::instance->LoadMenu(first);
        engine::Engine::Get().LoadScene("");
    }
    // Opens the scene on the main menu, then forgets what the start did.
    void StartScene() {
        // The first frame runs the controller's start. Without the clearing that follows, each log
        // would begin with the Init calls and the nav events would include the one for the main
        // menu.
        Frames(1);
        log.clear();
        AnalyticsCapture::Clear();
    }
    // Reads the object's own switch, so a parent that is off does not change the answer.
    static bool On(const engine::ObjectRef<engine::SceneObject>& object) { return object->activeSelf(); }
    // Returns the menu_opened value of each captured nav_menu event in the order raised, so tests
    // can check both which screens were announced and how often.
    static std::vector<std::string> NavEvents() {
        std::vector<std::string> opened;
        for (const auto& line : AnalyticsCapture::EngineLines("nav_menu"))
            opened.push_back(AnalyticsCapture::Values(line)["menu_opened"].get<std::string>());
        return opened;
    }
    void ExpectCameraAt(const Pose& pose, float fieldOfView) const {
        const engine::Transform& t = menus->camera->transform();
        EXPECT_NEAR(engine::Vector3::Distance(t.position(), pose.position), 0, 1e-4);
        // Angles are compared as plain numbers, not as rotations. Poses therefore have to be
        // written in the 0 to 360 range that a transform reads back; -10 would not match 350.
        EXPECT_NEAR(engine::Vector3::Distance(t.eulerAngles(), pose.euler), 0, 1e-3);
        EXPECT_FLOAT_EQ(lens->fieldOfView, fieldOfView);
    }

    std::vector<std::string> log;
    MenuController* menus = nullptr;
    engine::Camera* lens = nullptr;
};

TEST_F(MenuSwitcher, SceneStartPreparesEveryScreenThenOpensTheStoredOne) {
    StoreFirstScreen(MenuType::GarageScreen);
    Frames(1);
    // Every Init comes before the first Enable or Disable, so a screen may rely on the others
    // having been prepared. The switch then goes through the list once, enabling garage in its own
    // place.
    EXPECT_EQ(log, (std::vector<std::string>{"main:Init", "settings:Init", "garage:Init", "gear:Init", "shop:Init",
                                             "leaderboard:Init", "loading:Init", "main:Disable", "settings:Disable",
                                             "garage:Enable", "gear:Disable", "shop:Disable", "leaderboard:Disable",
                                             "loading:Disable"}));
    for (const auto& screen : menus->menusList)
        EXPECT_EQ(screen->menuController.Get(), menus) << screen->sceneObject().name();
    EXPECT_EQ(NavEvents(), std::vector<std::string>{"GarageScreen"});
    EXPECT_TRUE(On(menus->garageRoom));
    EXPECT_TRUE(On(menus->garageItems));
    EXPECT_FALSE(On(menus->mainMenuGroupParent));
    ExpectCameraAt(kGarageAnchor, 100.2f);
    EXPECT_FALSE(On(menus->ratingsPopup));
    // No screen was active when the first one opened, so previousMenu keeps the value it started
    // with.
    EXPECT_EQ(menus->previousMenu, MenuType::MainMenuScreen);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(MenuSwitcher, SceneStartOnAScreenTheSceneLacksOpensTheMainMenu) {
    // The loading screen was added last in SetUp, so pop_back removes that one.
    menus->menusList.pop_back();  // no loading screen in this scene
    StoreFirstScreen(MenuType::LoadingScreen);
    Frames(1);
    // Only the scene start falls back to the main menu. ShowMenu with a type that no screen
    // carries opens nothing, as a later test shows.
    EXPECT_EQ(NavEvents(), std::vector<std::string>{"MainMenuScreen"});
    EXPECT_TRUE(menus->menusList[0]->sceneObject().activeSelf());
    EXPECT_TRUE(engine::DebugLog::CapturedContains("LoadingScreen"));
}

// One row of the rig table. When anchor is null, fieldOfView is not compared and the lens must
// keep its 33. The six booleans are filled by position, so a new one in the middle shifts the
// later values of every row.
struct RigCase {
    MenuType type;
    const Pose* anchor;  // null: the camera stays where it was
    float fieldOfView;
    bool mainGroup, garageRoom, garageItems, costumeItems;
    bool currencyBar, camera;
};

class MenuSwitcherRig : public MenuSwitcher, public ::testing::WithParamInterface<RigCase> {};

TEST_P(MenuSwitcherRig, EachTypeGetsItsScreenCameraGroupsAndBar) {
    const RigCase& c = GetParam();
    StartScene();
    // Leave the groups in a state no row gives, so that rows that keep them show it.
    menus->garageRoom->SetActive(true);
    menus->costumeItems->SetActive(true);
    // The scene start has already put the camera at the main menu's anchor. Moving it away again
    // makes the main menu and shop rows prove that they place it, and the rows without an anchor
    // prove that they do not.
    menus->camera->transform().SetPosition(kCameraStart.position);
    menus->camera->transform().SetEulerAngles(kCameraStart.euler);
    lens->fieldOfView = 33;
    menus->ShowMenu(c.type);
    // Checks every screen and not just the opened one, so a second screen left on also fails.
    for (const auto& screen : menus->menusList)
        EXPECT_EQ(screen->sceneObject().activeSelf(), screen->Type() == c.type) << screen->sceneObject().name();
    EXPECT_EQ(NavEvents(), std::vector<std::string>{MenuTypeName(c.type)});
    // The settings row has no anchor, so it expects the start pose and 33, while the garage row
    // expects its anchor and 100.2.
    ExpectCameraAt(c.anchor ? *c.anchor : kCameraStart, c.anchor ? c.fieldOfView : 33);
    EXPECT_EQ(On(menus->mainMenuGroupParent), c.mainGroup);
    EXPECT_EQ(On(menus->garageRoom), c.garageRoom);
    EXPECT_EQ(On(menus->garageItems), c.garageItems);
    EXPECT_EQ(On(menus->costumeItems), c.costumeItems);
    EXPECT_EQ(On(menus->hudBar), c.currencyBar);
    EXPECT_EQ(On(menus->camera), c.camera);
}

// The groups before each switch: main menu on (from the scene start), garage
// room and costume items on, garage items off.
INSTANTIATE_TEST_SUITE_P(
    Types, MenuSwitcherRig,
    ::testing::Values(RigCase{MenuType::MainMenuScreen, &kMainAnchor, 60, true, false, false, false, false, false},
                      RigCase{MenuType::ShopScreen, &kMainAnchor, 60, true, false, false, false, true, true},
                      RigCase{MenuType::GarageScreen, &kGarageAnchor, 100.2f, false, true, true, false, true, true},
                      RigCase{MenuType::GearScreen, &kCostumeAnchor, 57.5f, false, true, false, true, true, true},
                      RigCase{MenuType::SettingsScreen, nullptr, 0, true, true, false, true, true, true},
                      RigCase{MenuType::Leaderboard, nullptr, 0, true, true, false, true, true, true},
                      RigCase{MenuType::LoadingScreen, nullptr, 0, true, true, false, true, false, false}),
    [](const auto& info) { return MenuTypeName(info.param.type); });

TEST_F(MenuSwitcher, DisablesAndEnablesInterleavedInListOrder) {
    StartScene();
    menus->ShowMenu(MenuType::GearScreen);
    // Disabling and enabling share one pass: when gear is enabled, main, settings and garage are
    // already off, but shop, leaderboard and loading have not had their turn. A screen's Enable
    // cannot count on every other screen being off.
    EXPECT_EQ(log, (std::vector<std::string>{"main:Disable", "settings:Disable", "garage:Disable", "gear:Enable",
                                             "shop:Disable", "leaderboard:Disable", "loading:Disable"}));
}

struct PreviousCase {
    const char* what;
    std::vector<MenuType> opened;  // after the scene start on the main menu
    MenuType previous;
};

class MenuSwitcherPrevious : public MenuSwitcher, public ::testing::WithParamInterface<PreviousCase> {};

// The active screens are looked at on each switch, and one of the requested type is passed over.
// Garage, shop, garage therefore ends with the shop as previous, while gear opened twice keeps the
// main menu from the first switch.
TEST_P(MenuSwitcherPrevious, TheLastActiveScreenOfAnotherTypeIsThePreviousOne) {
    const PreviousCase& c = GetParam();
    StartScene();
    for (MenuType type : c.opened) menus->ShowMenu(type);
    EXPECT_EQ(menus->previousMenu, c.previous) << c.what;
    // StartScene cleared the event of the start, so the count covers just the switches made here,
    // including one to the screen already open.
    EXPECT_EQ(NavEvents().size(), c.opened.size()) << "one event a switch";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuSwitcherPrevious,
    ::testing::Values(
        PreviousCase{"shop from the main menu", {MenuType::ShopScreen}, MenuType::MainMenuScreen},
        PreviousCase{"shop from the garage", {MenuType::GarageScreen, MenuType::ShopScreen}, MenuType::GarageScreen},
        PreviousCase{"the shop closed back to the garage",
                     {MenuType::GarageScreen, MenuType::ShopScreen, MenuType::GarageScreen},
                     MenuType::ShopScreen},
        PreviousCase{"the open screen again", {MenuType::GearScreen, MenuType::GearScreen}, MenuType::MainMenuScreen}));

TEST_F(MenuSwitcher, TheOpenScreenAgainIsEnabledAgainAndRaisesItsEventAgain) {
    StartScene();
    menus->ShowMenu(MenuType::MainMenuScreen);
    // The main menu is first in the list, so its call is the first entry.
    EXPECT_EQ(log.at(0), "main:Enable");
    EXPECT_EQ(NavEvents(), std::vector<std::string>{"MainMenuScreen"});
    EXPECT_EQ(menus->previousMenu, MenuType::MainMenuScreen);
}

TEST_F(MenuSwitcher, AnActivePopupWithTheBaseOperationsCountsAsPrevious) {
    // Added before StartScene so that the popup is prepared with the others. It lands last in the
    // list, behind the main menu.
    RecordingMenu* popup = Screen("popup", MenuType::MysteryBoxScreen, false);
    StartScene();
    popup->sceneObject().SetActive(true);  // opened by its own screen
    // Both the main menu and the popup are active at this point. The popup stands later in the
    // list, so it is the one remembered as previous.
    menus->ShowMenu(MenuType::ShopScreen);
    EXPECT_EQ(menus->previousMenu, MenuType::MysteryBoxScreen);
    EXPECT_TRUE(popup->sceneObject().activeSelf()) << "the base Disable leaves it to its screen";
}

TEST_F(MenuSwitcher, ATypeNoScreenCarriesHidesEveryScreenAndRaisesNothing) {
    StartScene();
    // The pass disables each screen that is not of the requested type. With no match, that is all
    // of them, and no event is raised.
    menus->ShowMenu(MenuType::MysteryBoxScreen);
    for (const auto& screen : menus->menusList) EXPECT_FALSE(screen->sceneObject().activeSelf());
    EXPECT_TRUE(NavEvents().empty());
    EXPECT_FALSE(On(menus->hudBar));
    EXPECT_FALSE(On(menus->camera));
    // The camera object is off but keeps its pose, which can still be read.
    ExpectCameraAt(kMainAnchor, 60);  // where the scene start put it
}

TEST_F(MenuSwitcher, TheCameraComesBackOnAfterTheMainMenu) {
    StartScene();
    EXPECT_FALSE(On(menus->camera));
    menus->ShowMenu(MenuType::GarageScreen);
    EXPECT_TRUE(On(menus->camera));
    // The loading screen turns the camera off without moving it and leaves the garage room on, so
    // the garage's pose and lens are still there to compare.
    menus->ShowMenu(MenuType::LoadingScreen);
    EXPECT_FALSE(On(menus->camera));
    EXPECT_TRUE(On(menus->garageRoom)) << "the loading screen keeps the groups";
    ExpectCameraAt(kGarageAnchor, 100.2f);
}

}  // namespace
