#pragma once
// Makes missions once the presets are used up: five fixed templates in turn,
// target, skip cost and reward growing with the serial number.
#include <memory>
#include <string>
#include <vector>

#include "data/Cost.h"
#include "data/Mission.h"

class MissionGenerator {
public:
    static MissionGenerator& SharedInstance();

    MissionPtr GenerateMission(int givenSerialNumber) const;
    const Mission& GetATemplateMission(int givenSerialNumber) const;
    int GetTargetCount(const Mission& givenTemplate, int serialNumber) const;
    std::string GetDescription(const Mission& givenTemplate, int givenTarget) const;
    Cost GetSkipCost(const Mission& givenTemplate, int serialNumber) const;
    Cost GetReward(const Mission& givenTemplate, int serialNumber) const;
    static std::vector<MissionPtr> ListTemplateMissions();

private:
    MissionGenerator();
    std::vector<MissionPtr> templateMissions;
};
