/*
 * Builds a mission for a serial number from a table of five templates. The serial number picks the
 * template by remainder, and the same number scales the target, the skip cost and the reward. The
 * templates are themselves Mission objects, so the target and description methods first work out
 * which table row a mission came from. GenerateMission joins these steps and returns a new,
 * unstarted mission that the caller still has to store and activate.
 */
#include "data/MissionGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/ProgressManager.h"
#include "data/SaturatedInt.h"

namespace {

// Unknown is the result for a mission that fits no row; it leads to a target of 0 and to the
// mission's own description.
enum class Template { CollectCash, CollectMysteryBoxes, Score, Evade, Jump, Unknown };

// Event type, data type and attempts limit together identify a row, so two rows must not share all
// three.
struct TemplateRow {
    Template kind;
    const char* label;
    MissionEventType eventType;
    MissionEventDataType dataType;
    int attemptsLimit;
};

// Row order is the order in which generated missions take turns. A limit of 1 makes the mission a
// single-run task, since progress is cleared at run start, while -1 lets mystery boxes add up over
// several runs. The wording in GetDescription depends on this difference.
constexpr TemplateRow kTemplates[] = {
    {Template::CollectCash, "Collect Cash", MissionEventType::CollectInGameplay, MissionEventDataType::Currency, 1},
    {Template::CollectMysteryBoxes, "Collect Mystery Boxes", MissionEventType::CollectInGameplay,
     MissionEventDataType::MysteryBox, -1},
    {Template::Score, "Score", MissionEventType::Score, MissionEventDataType::Unspecified, 1},
    {Template::Evade, "Evade", MissionEventType::Evade, MissionEventDataType::Unspecified, 1},
    {Template::Jump, "Jump", MissionEventType::JumpOn, MissionEventDataType::TrafficVehicle, 1},
};

// Finds the row by comparing values, as a Mission keeps no template kind. The null checks come
// first because a default-constructed Mission has no event.
Template Recognise(const Mission& mission) {
    if (!mission.trackedEvent || !mission.trackedEvent->data) return Template::Unknown;
    for (const TemplateRow& row : kTemplates) {
        if (mission.trackedEvent->type == row.eventType && mission.trackedEvent->data->dataType == row.dataType &&
            mission.attemptsLimit == row.attemptsLimit)
            return row.kind;
    }
    return Template::Unknown;
}

// The whole number nearest to x, a half going to the even neighbour.
int Nearest(float x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

MissionGenerator& MissionGenerator::SharedInstance() {
    static MissionGenerator instance;
    return instance;
}

// The templates are built once, when SharedInstance is first called, and are only read afterwards.
MissionGenerator::MissionGenerator() : templateMissions(ListTemplateMissions()) {}

std::vector<MissionPtr> MissionGenerator::ListTemplateMissions() {
    std::vector<MissionPtr> templates;
    for (const TemplateRow& row : kTemplates) {
        // No id is given, so a generated mission counts events of its data type whatever their id.
        const MissionEvent event(row.eventType,
                                 std::make_shared<MissionEventData>(row.dataType, std::nullopt, std::nullopt));
        // Id, target and costs are zero placeholders that GenerateMission replaces. The label goes
        // into the description, and the title stays empty, also in the generated missions.
        templates.push_back(std::make_shared<Mission>(event, 0, 0, row.attemptsLimit,
                                                      MakeCost(0, CurrencyType::Standard),
                                                      Cost(0, CurrencyType::Standard), "", row.label));
    }
    return templates;
}

const Mission& MissionGenerator::GetATemplateMission(int givenSerialNumber) const {
    const int count = static_cast<int>(templateMissions.size());
    // The second remainder keeps the index in range for negative numbers, as % keeps the sign in
    // C++: 7 gives row 2, and -1 gives -1 + 5 = 4 instead of an index before the start.
    return *templateMissions[static_cast<std::size_t>(((givenSerialNumber % count) + count) % count)];
}

int MissionGenerator::GetTargetCount(const Mission& givenTemplate, int serialNumber) const {
    // Widened before adding 1, so the largest int does not overflow here or in the products below.
    const std::int64_t next = static_cast<std::int64_t>(serialNumber) + 1;
    const float nextF = static_cast<float>(next);
    switch (Recognise(givenTemplate)) {
        case Template::CollectCash: return SaturatedInt(5568 * next);
        // Serial number 50 falls on this row and gives 5568 * 51 = 283968.
        case Template::CollectMysteryBoxes: return std::max(3, Nearest(nextF * 0.71f));
        case Template::Score: {
            const auto& stats = ProgressManager::Stats();
            // The multiplier is read when the mission is made, so a later change does not move the
            // target. Without stats it counts as 1: serial number 52 then gives 537 * 53 = 28461.
            return SaturatedInt(static_cast<std::int64_t>(stats ? stats->ScoreMultiplier() : 1) * 537 * next);
        }
        // Small numbers would round to 0, a target that is already met, so the floor is 1. Serial
        // number 48 gives 49 * 0.15 = 7.35, hence 7.
        case Template::Evade: return std::max(1, Nearest(nextF * 0.15f));
        case Template::Jump: return Nearest(nextF * 1.4f);
        case Template::Unknown: break;
    }
    return 0;
}

// The target is passed in rather than computed again, so the text shows the very number the
// mission counts to.
std::string MissionGenerator::GetDescription(const Mission& givenTemplate, int givenTarget) const {
    const std::string target = std::to_string(givenTarget);
    switch (Recognise(givenTemplate)) {
        case Template::CollectCash: return "Collect " + target + " cash in a run.";
        case Template::CollectMysteryBoxes: return "Collect " + target + " mystery boxes.";
        case Template::Score: return "Score " + target + " in a run.";
        case Template::Evade: return "Evade the cops " + target + " times in a run.";
        case Template::Jump: return "Jump on " + target + " normal vehicles in a run.";
        case Template::Unknown: break;
    }
    return givenTemplate.descripttion;
}

// Grows by 40 per serial number, whatever the template: number 49 costs 40 * 50 = 2000 to skip.
// GetReward follows the same pattern and gives 2 * 50 = 100 car parts.
Cost MissionGenerator::GetSkipCost(const Mission&, int serialNumber) const {
    return Cost(SaturatedInt(40 * (static_cast<std::int64_t>(serialNumber) + 1)), CurrencyType::Standard);
}

Cost MissionGenerator::GetReward(const Mission&, int serialNumber) const {
    return Cost(SaturatedInt(2 * (static_cast<std::int64_t>(serialNumber) + 1)), CurrencyType::CarParts);
}

MissionPtr MissionGenerator::GenerateMission(int givenSerialNumber) const {
    const Mission& templateMission = GetATemplateMission(givenSerialNumber);
    const int target = GetTargetCount(templateMission, givenSerialNumber);
    const MissionEventData& templateData = *templateMission.trackedEvent->data;
    // A new data object is made because MissionEvent holds its data by shared pointer; passing on
    // the template's pointer would tie the generated missions to one object.
    const MissionEvent event(templateMission.trackedEvent->type,
                             std::make_shared<MissionEventData>(templateData.dataType, templateData.id, std::nullopt));
    // The serial number becomes the mission's uid, so the caller must pass one that is not in use.
    return std::make_shared<Mission>(event, givenSerialNumber, target, templateMission.attemptsLimit,
                                     std::make_shared<const Cost>(GetSkipCost(templateMission, givenSerialNumber)),
                                     GetReward(templateMission, givenSerialNumber), templateMission.title,
                                     GetDescription(templateMission, target));
}
