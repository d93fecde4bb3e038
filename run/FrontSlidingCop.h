#pragma once
// A police car waiting sideways ahead on the road, placed by the road
// generator at the road's edge (turned across the road by SetOrientation) or
// as the live car of a blockade row (made live by Init). 100 m before the
// player it becomes solid; 40 m before him it slides across the lanes for up
// to 1 s, stopping early once level with him. When the run is over or no
// chase runs it brakes to a halt. Skips its frame while the run is paused or
// a fatal event is pending. Main loop only.
#include "platform/Component.h"

enum class FrontSlidingCopState { Waiting = 0, WaitingToSlide = 1, Sliding = 2, Stopping = 3 };

class FrontSlidingCop : public engine::Component {
public:
    static constexpr float kSolidAhead = 100;
    static constexpr float kSlideAhead = 40;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kSlideSpeed = 15;
    static constexpr float kLevelWithPlayer = 1;
    static constexpr float kSlideRate = 11;
    static constexpr float kStopRate = 15;
    static constexpr float kHaltRate = 4;

    FrontSlidingCopState frontSlidingCopState = FrontSlidingCopState::Waiting;
    float currentSpeed = 0;
    float slideTime = 100;
    float slidingSpeed = 20;
    bool initCalled = false;

    // Makes the car live; only the first call (or the car's creation) counts.
    void Init();
    // Turns the car across the road from lane 0 (towards +x) or the last lane (towards -x).
    void SetOrientation(int laneIndex);

protected:
    void OnCreate() override { Init(); }
    void OnUpdate() override;

private:
    void Move(float dt);
    void BecomeSolid();
};
