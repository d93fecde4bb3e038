#pragma once
// The splash of the first scene: it starts the advertising service again
// with the stored consent, fades its picture in, and once the picture's
// opacity passes kHandOverAlpha opens the menu scene on the main menu and
// counts the application launch. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

#include "platform/ui/Image.h"

class SplashScreen : public engine::Component {
public:
    static constexpr float kHandOverAlpha = 0.96f;
    static constexpr float kAlphaTolerance = 0.0001f;

    engine::ObjectRef<engine::Image> spalshImage;
    float targetAlpha = 1;
    float fadeRate = 4;  // the fade's share per second of the way left
    bool canFadeOut = false;

    void VisitFields(engine::FieldVisitor& v) override;

    // Counts this application launch in the statistics (one more launch,
    // saved, "app_launch"); only the first call of a process counts, whatever
    // path the start took.
    static void CountLaunch();
    static bool LaunchCounted() { return launchCounted; }
    // Switches off every splash of the open scene, so that none fades or
    // hands over: for a start that skips the menus (the --run shortcut).
    static void StandAside();
    static void ResetForTests() { launchCounted = false; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    static inline bool launchCounted = false;
};
