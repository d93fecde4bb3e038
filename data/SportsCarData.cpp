/*
 * Works out a collection's figures from its table values and progress: the weightages for a
 * distance, the state of the income timer, the income and a price that falls as the timer runs
 * down. StartRace stamps the clock and sets raceMode; elapsed and remaining time are derived from
 * that stamp on request. Passing the duration does not end the timer by itself: raceMode stays set
 * until UpdateRaceProgress or HandleRaceDurationComplete clears it.
 */
#include "data/SportsCarData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "data/LocalClock.h"
#include "data/SaturatedInt.h"
#include "platform/DebugLog.h"

namespace {

// The 1000 m band of a distance within a list of count entries (count > 0).
std::size_t BandIndex(float givenDistance, std::size_t count) {
    if (!(givenDistance >= 0.0f)) return 0;  // negative or not a number
    // The comparison is made in floats before the cast, so a huge distance lands in the last band
    // instead of overflowing. With ten entries, 2500 m gives index 2, and 9000 m or more gives 9.
    const float band = std::floor(givenDistance / 1000.0f);
    const float last = static_cast<float>(count - 1);
    return band >= last ? count - 1 : static_cast<std::size_t>(band);
}

double Seconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

}  // namespace

bool SportsCarData::HasActiveUpgrade(CarCollectionUpgradesIDs upgradeID) const {
    // currentLevel is the index of the last level bought, -1 for none: level 1 searches entries 0
    // and 1. The minimum keeps a saved level beyond the list within bounds.
    const int bought = std::min(currentLevel + 1, static_cast<int>(upgrades.size()));
    for (int i = 0; i < bought; ++i) {
        const auto& level = upgrades[static_cast<std::size_t>(i)];
        if (level && level->id == static_cast<int>(upgradeID)) return true;
    }
    return false;
}

int SportsCarData::GetSpawnWheitageForDistance(float givenDistance) const {
    if (spawnWeightages.empty()) return 0;
    return spawnWeightages[BandIndex(givenDistance, spawnWeightages.size())];
}

float SportsCarData::GetCapturabilityWheitageForDistance(float givenDistance) const {
    if (capturabilityWeightages.empty()) return 0.0f;
    return capturabilityWeightages[BandIndex(givenDistance, capturabilityWeightages.size())];
}

int SportsCarData::GetRarity() const {
    std::string_view text = rarity;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts neither leading spaces nor a plus sign, so both go first: "+7" reads as
    // 7, while "7a" stops before the end and reads as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        engine::DebugLog::Warning("SportsCarData " + std::to_string(uid) + ": rarity \"" + rarity +
                                  "\" is not a number; read as 0");
        return 0;
    }
    return value;
}

void SportsCarData::StartRace() {
    raceStartTime = LocalClock::Now();
    // A double bonus belongs to one timer run, so a new run starts without it.
    doubleBonus = false;
    raceMode = true;
}

void SportsCarData::UpdateRaceProgress() {
    // Can clear raceMode but never sets it, so calling it on an idle collection changes nothing.
    if (LocalClock::Now() - raceStartTime >= raceDuration) raceMode = false;
}

TimeSpan SportsCarData::GetRaceTimeElapsed() const {
    return raceMode ? LocalClock::Now() - raceStartTime : TimeSpan::zero();
}

TimeSpan SportsCarData::GetRaceTimeRemaining() const {
    // Goes negative between the end of the duration and the next UpdateRaceProgress: a 60 s timer
    // asked at 65 s gives -5 s.
    return raceMode ? raceDuration - GetRaceTimeElapsed() : TimeSpan::zero();
}

int SportsCarData::CalculateIncome() const {
    // Multiplied in 64 bits and narrowed only at the end. Three cars at 100 give 300, or 1200 with
    // both the upgrade and the bonus.
    std::int64_t income =
        static_cast<std::int64_t>(collectionCount) * (IncomePerVehicle ? IncomePerVehicle->Amount() : 0);
    if (HasActiveUpgrade(CarCollectionUpgradesIDs::CashMoney)) income *= 2;
    if (doubleBonus) income *= 2;
    return SaturatedInt(income);
}

int SportsCarData::CalculateCheatCost() const {
    // With half the time left and an income of 30000 the price is 0.5 * 30000 / 1500 = 10. An idle
    // timer or a zero income still costs 1.
    float ratio = static_cast<float>(Seconds(GetRaceTimeRemaining()) / Seconds(raceDuration));
    if (!std::isfinite(ratio)) ratio = 0.0f;  // a race without a duration
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    const float price = std::ceil(ratio * static_cast<float>(CalculateIncome()) / 1500.0f);
    return price > 1.0f ? static_cast<int>(std::min(price, 2147483520.0f)) : 1;
}
