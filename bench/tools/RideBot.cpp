// Records the long ride of the ride benchmark: a small bot plays the shipped
// run scene through the script driver, one driver line a frame, and writes
// what it did as a driver script. It holds the finger down while riding and
// steers by drags: away from traffic and obstacles in its lane, and towards
// the vehicle it means to jump onto once its vehicle grows impatient, is
// damaged or heads into trouble; it lets go when the ring will pass over that
// vehicle and catches one under the ring that has room ahead. When a choice
// ends the life anyway it looks ahead by trying: it goes back a few seconds
// (the game replays the script so far exactly), changes its temper and plays
// on from there.
//
//   ride_bot [--seed N] [--minutes M] [--out FILE]
// Re-record bench/scripts/long-ride.txt when the run's rules change:
//   build/release/bench/ride_bot --seed 1 --minutes 6.5 --out bench/scripts/long-ride.txt
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/RideSession.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "run/Character.h"
#include "run/GameplayManager.h"
#include "run/InputController.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr const char* kPointer = "270 700";  // where the finger goes down: mid-screen, clear of buttons
constexpr int kMaxRetries = 400;
// Every minute the script checks the score the HUD shows, so that a replay
// that lost the recorded ride stops there instead of riding on elsewhere.
constexpr long kCheckEvery = 60 * kFramesPerSecond;
constexpr const char* kScoreText = "Canvas/HUD/ScoreGroup/Text";
// What the bot knows of the run's rules: the speed of a jump, how far ahead
// of the player the ring flies, and the heading a drag asks for.
constexpr float kJumpSpeed = 60;
constexpr float kRingAhead = 6;
constexpr float kDegreesPerPixel = 35.0f / 160.0f;

struct Choice {
    float dangerAhead = 28;   // metres ahead in the lane that make the bot jump
    float restlessness = 1;   // patience warnings the bot rides through
    long rideFrames = 240;    // frames ridden before looking for the next vehicle
    float roomAhead = 25;     // metres clear ahead of a vehicle worth catching
    float lastMoment = 3.2f;  // height below which any vehicle is caught
};

// The script so far, with the frame each line starts at.
struct Line {
    std::string text;
    long frame;
};

class Bot {
public:
    Bot(std::uint64_t seed, long targetFrames) : seed_(seed), targetFrames_(targetFrames), rng_(seed * 7919 + 13) {}

    bool Record() {
        Restart(0);
        for (const char* line : {"load StartUp", "frames 2", "load Gameplay", "seconds 1",
                                 "press Canvas/HeadstartScreen/PlayButton", "seconds 3.5"})
            if (!Do(line)) return false;
        startFrame_ = frame_;
        nextCheck_ = frame_ + kCheckEvery;
        int retries = 0;
        while (frame_ < targetFrames_) {
            if (Dead()) {
                if (++retries > kMaxRetries) return false;
                Rewind();
                continue;
            }
            Step();
        }
        std::cerr << "recorded " << lines_.size() << " lines, " << frame_ << " frames, " << retries << " retries\n";
        return true;
    }

    void Write(std::ostream& out) const {
        out << "# The long ride of the ride benchmark (bench/RideBench.cpp), "
               "recorded by\n"
               "# bench/tools/RideBot.cpp with seed "
            << seed_ << ": one life of " << (frame_ - startFrame_) / kFramesPerSecond
            << " s on the shipped run scene.\n"
               "# Replay with the same seed; re-record when the run's rules "
               "change.\n";
        long pending = 0;
        auto flush = [&] {
            if (pending > 0) out << "frames " << pending << "\n";
            pending = 0;
        };
        for (const Line& l : lines_) {
            if (l.text == "frames 1") {
                ++pending;
                continue;
            }
            flush();
            out << l.text << "\n";
        }
        flush();
        out << "expect active Canvas/ContinuePopup false\n";
        out << "expect active Canvas/DeathScreen false\n";
    }

private:
    bool Do(const std::string& line) {
        std::string error = session_->Run(line);
        if (!error.empty()) {
            std::cerr << "line '" << line << "' failed: " << error << "\n";
            return false;
        }
        lines_.push_back({line, frame_});
        frame_ = static_cast<long>(engine::Time::FrameCount());
        return true;
    }

    void Restart(std::size_t keepLines) {
        std::vector<Line> kept(lines_.begin(), lines_.begin() + static_cast<long>(keepLines));
        session_.reset();
        session_ = std::make_unique<RideSession>(seed_);
        lines_.clear();
        frame_ = 0;
        held_ = false;
        offset_ = 0;
        for (const Line& l : kept) {
            Do(l.text);
            if (l.text.rfind("hold", 0) == 0) held_ = true, offset_ = 0;
            if (l.text == "release") held_ = false;
            if (l.text.rfind("drag", 0) == 0) offset_ += std::stof(l.text.substr(5));
        }
        mountedAt_ = frame_;
        nextCheck_ = startFrame_ + kCheckEvery;
        while (nextCheck_ <= frame_) nextCheck_ += kCheckEvery;
    }

    static bool Dead() {
        GameplayManager* run = GameplayManager::instance.Get();
        return !run || run->dead || run->almostDead;
    }

    // Goes back a few seconds before the death and changes the bot's temper there.
    void Rewind() {
        if (std::labs(frame_ - lastDeath_) < 3 * kFramesPerSecond) ++deathsHere_;
        else deathsHere_ = 0;
        lastDeath_ = frame_;
        const long back = kFramesPerSecond * std::uniform_int_distribution<int>(1, 6 + 2 * deathsHere_)(rng_);
        long to = std::max(startFrame_, frame_ - back);
        std::size_t keep = lines_.size();
        while (keep > 0 && lines_[keep - 1].frame >= to) --keep;
        GameplayManager* run = GameplayManager::instance.Get();
        std::cerr << "death (" << (run ? run->GetDeathReason() : "?") << ") at frame " << frame_ << ", back to "
                  << (keep ? lines_[keep - 1].frame : 0) << "\n";
        Restart(keep);
        choice_.dangerAhead = std::uniform_real_distribution<float>(15, 45)(rng_);
        choice_.restlessness = static_cast<float>(std::uniform_int_distribution<int>(0, 2)(rng_));
        choice_.rideFrames = std::uniform_int_distribution<int>(30, 400)(rng_);
        choice_.roomAhead = std::uniform_real_distribution<float>(10, 40)(rng_);
        choice_.lastMoment = std::uniform_real_distribution<float>(2.5f, 4.5f)(rng_);
    }

    void Step() {
        if (frame_ >= nextCheck_) {
            nextCheck_ = frame_ + kCheckEvery;
            if (CheckScore()) return;
        }
        Character* character = GameplayManager::character.Get();
        InputController* input = GameplayManager::inputController.Get();
        VehicleManager* traffic = GameplayManager::vehicleManager.Get();
        if (!character || !input || !traffic) {
            Do("frames 1");
            return;
        }
        switch (input->inputState) {
            case InputState::InJump: Airborne(*traffic); return;
            case InputState::BeforeStrafe:
                if (held_) break;
                if (character->playerState != PlayerState::Mounted) break;
                Hold();
                return;
            case InputState::Strafing: Riding(*traffic); return;
            default: break;
        }
        if (held_) Release();
        else Do("frames 1");
    }

    bool CheckScore() {
        engine::SceneObject* score = engine::ScriptDriver::FindPath(kScoreText);
        engine::Text* text = score ? score->GetComponent<engine::Text>() : nullptr;
        return text && Do(std::string("expect text ") + kScoreText + " \"" + text->text + "\"");
    }

    void Hold() {
        Do(std::string("hold ") + kPointer);
        held_ = true;
        offset_ = 0;
        mountedAt_ = frame_;
    }
    void Release() {
        Do("release");
        held_ = false;
    }

    // Catches the vehicle under the ring at once.
    void Airborne(VehicleManager& traffic) {
        if (held_) {
            Release();
            return;
        }
        if (traffic.IsVehicleAvailableToMount() && SafeToCatch(traffic)) {
            Do(std::string("hold ") + kPointer);
            held_ = true;
            return;
        }
        Do("frames 1");
    }

    // The vehicle under the ring has room ahead, or the player is about to come down anyway.
    bool SafeToCatch(VehicleManager& traffic) const {
        engine::Transform* offer = traffic.availableToMount.Get();
        GameplayManager* run = GameplayManager::instance.Get();
        if (!offer || !run || run->GetPlayerPosition().y < choice_.lastMoment) return true;
        const engine::Vector3 p = offer->position();
        return !DangerAhead(traffic, p, p.x, choice_.roomAhead, offer);
    }

    // Steers towards the chosen lane and jumps when the ring will meet the target.
    void Riding(VehicleManager& traffic) {
        engine::Transform* ridden = traffic.GetMountedVehicle();
        Vehicle* v = ridden ? ridden->sceneObject().GetComponent<Vehicle>() : nullptr;
        if (!v) {
            Do("frames 1");
            return;
        }
        const engine::Vector3 at = ridden->position();
        const bool danger = DangerAhead(traffic, at, at.x, choice_.dangerAhead);
        const bool restless = static_cast<float>(v->angryLimitCrossedCount) > choice_.restlessness ||
                              v->currentHealth < v->totalHealth * 0.5f || frame_ - mountedAt_ > choice_.rideFrames;
        engine::Transform* target = Target(traffic, at);
        float wantedX = SafeLane(traffic, at);
        if (target && (danger || restless)) {
            wantedX = target->position().x;
            Vehicle* tv = target->sceneObject().GetComponent<Vehicle>();
            if (WillMeet(*v, at, target->position(), tv ? tv->currentSpeed : 15)) {
                Release();
                return;
            }
        }
        Steer(*v, at.x, wantedX);
    }

    void Steer(const Vehicle& v, float x, float wantedX) {
        const float heading = v.rotationYToSet;
        const float wanted = std::clamp(2.5f * (wantedX - x), -14.0f, 14.0f) - 0.3f * heading;
        const float pixels = wanted / kDegreesPerPixel;
        const float move = std::round(pixels - offset_);
        if (std::fabs(move) < 1) {
            Do("frames 1");
            return;
        }
        offset_ += move;
        Do("drag " + std::to_string(static_cast<int>(move)) + " 0 1");
    }

    // The ring passes over the target when the jump starts now.
    static bool WillMeet(const Vehicle& ridden, const engine::Vector3& at, const engine::Vector3& target,
                         float targetSpeed) {
        const float heading = ridden.rotationYToSet * 3.14159265f / 180.0f;
        const float forward = kJumpSpeed * std::cos(heading) - targetSpeed;
        const float dz = target.z - at.z - kRingAhead;
        if (forward <= 1 || dz < 4 || dz > 55) return false;
        const float landingX = at.x + kJumpSpeed * std::sin(heading) * dz / forward;
        return std::fabs(landingX - target.x) < 0.8f;
    }

    // The lane centre nearest to the ridden vehicle with nothing in the way.
    float SafeLane(VehicleManager& traffic, const engine::Vector3& at) const {
        float best = at.x;
        float bestCost = 1e9f;
        for (float lane : traffic.laneCenters) {
            float cost = std::fabs(lane - at.x);
            if (DangerAhead(traffic, at, lane, choice_.dangerAhead)) cost += 100;
            if (cost < bestCost) {
                bestCost = cost;
                best = lane;
            }
        }
        return best;
    }

    static bool DangerAhead(VehicleManager& traffic, const engine::Vector3& at, float x, float distance,
                            engine::Transform* self = nullptr) {
        auto inLane = [&](const engine::Vector3& p) {
            return std::fabs(p.x - x) < 3.2f && p.z > at.z - 3 && p.z < at.z + distance;
        };
        for (engine::Transform* other : traffic.CurrentVehicles())
            if (other != traffic.GetMountedVehicle() && other != self && inLane(other->position())) return true;
        if (engine::SceneObject* group = engine::SceneObject::Find("ObstaclesGroup"))
            for (engine::Transform* o : group->transform().Children())
                if (!o->sceneObject().IsDestroyed() && inLane(o->position())) return true;
        return false;
    }

    // The vehicle to jump onto: ahead, mountable, not the last one ridden, nearest the ridden lane.
    static engine::Transform* Target(VehicleManager& traffic, const engine::Vector3& at) {
        engine::Transform* best = nullptr;
        float bestCost = 1e9f;
        for (engine::Transform* other : traffic.CurrentVehicles()) {
            if (other == traffic.GetMountedVehicle() || other == traffic.GetLastMounted()) continue;
            Vehicle* v = other->sceneObject().GetComponent<Vehicle>();
            const engine::Vector3 p = other->position();
            if (!v || !v->IsMountable() || p.z < at.z + 14 || p.z > at.z + 65) continue;
            const float cost = std::fabs(p.x - at.x) * 3 + std::fabs(p.z - at.z - 35);
            if (cost < bestCost) {
                bestCost = cost;
                best = other;
            }
        }
        return best;
    }

    std::uint64_t seed_;
    long targetFrames_;
    std::mt19937 rng_;
    std::unique_ptr<RideSession> session_;
    std::vector<Line> lines_;
    long frame_ = 0;
    long startFrame_ = 0;
    Choice choice_;
    bool held_ = false;
    long lastDeath_ = -1000;
    int deathsHere_ = 0;
    float offset_ = 0;
    long mountedAt_ = 0;
    long nextCheck_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    double minutes = 6;
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (flag == "--minutes") minutes = std::atof(argv[i + 1]);
        else if (flag == "--out") out = argv[i + 1];
    }
    Bot bot(seed, static_cast<long>(minutes * 60 * kFramesPerSecond));
    if (!bot.Record()) {
        std::cerr << "the bot could not finish the ride\n";
        return 1;
    }
    if (out.empty()) {
        bot.Write(std::cout);
    } else {
        std::ofstream file(out);
        bot.Write(file);
    }
    return 0;
}
