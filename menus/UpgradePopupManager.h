#pragma once
// The upgrade popup over the garage: a collection's picture, captured count
// against its limit, income per car, the time left in its race and its five
// upgrade levels as rows. The upgrade button buys the next level with car
// parts; the cheat button ends a running race at once for gold. The menu
// tutorial drives its own copy of the popup, with free and guided branches at
// the stages UpgradeCollection and CheatRace. Main loop only; its per-frame
// work runs while its object is active.
#include <array>
#include <string>
#include <vector>

#include "data/SportsCarData.h"
#include "data/SportsCarEnums.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"

class GarageMenuScript;

class UpgradePopupManager : public engine::Component {
public:
    engine::ObjectRef<engine::Text> carName;
    engine::ObjectRef<engine::Text> collectionCount;
    engine::ObjectRef<engine::Text> RaceTimerRemainingText;
    std::vector<engine::ObjectRef<engine::SceneObject>> upgrades;  // the rows, each with an Upgrade
    engine::ObjectRef<engine::SceneObject> notEnoughCarPartPopup;  // also used for gold
    engine::ObjectRef<engine::SceneObject> upgradeButton;
    engine::ObjectRef<engine::Text> upgradeButtonText;
    engine::ObjectRef<engine::Text> bonusText;
    engine::ObjectRef<engine::SceneObject> cheatRaceConfirmationPopup;
    engine::ObjectRef<engine::Text> cheatConfirmationPopupCost;
    engine::ObjectRef<engine::Image> carSprite;
    engine::ObjectRef<engine::Button> cheatButton;

    // By upgrade id; rebuilt at every fill.
    std::vector<std::string> upgradesTitle;
    std::vector<std::string> upgradesDescription;
    SportsCarDataPtr carData;
    // The id of the level the upgrade button buys; -1 until a fill finds one.
    int activeUpgradeId = -1;
    engine::Ref<GarageMenuScript> garageMenuScript;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetUpgradeProperties(const SportsCarDataPtr& _cardata);
    void Init(const SportsCarDataPtr& carData);
    // Index of the first level of carData with that id, or -1.
    int GetUpgradeIDIndex(int activeUpId) const;

    void UpgradeButtonCallBack();
    void CheatButtonCallback();
    void CheatWithGoldCallback();
    void CheatWithGoldBackButonCallback();
    void ProcessRaceResult();

    void UpdateTimer(const SportsCarData& given);
    void UpdateCheatButton(const SportsCarData& given);

    // A race's time left as hours:minutes:seconds, hours not wrapped at a
    // day ("26:03:04"); "00:00:00" for no time or an overdue race.
    static std::string FormatRaceTime(TimeSpan remaining);
    // The fixed title of each upgrade kind.
    static const std::string& UpgradeTitle(int upgradeID);

protected:
    void OnUpdate() override;

private:
    // The tutorial is at UpgradeCollection and the garage's visit runs its
    // lesson (a visit where car 0's next level cannot be paid does not).
    bool InUpgradeLesson() const;
    void Purchase(const CarCollectionUpgrade& level);
    void LogUpgraded(const CarCollectionUpgrade& level) const;
    void ShowNotEnough(const std::string& title, const std::string& description);
    void KeepTutorialRaceRunning();
    static void SaveGarage();
};
