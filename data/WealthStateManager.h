#pragma once
// The main menu's wealth display: the cash balance as a figure ("$1,234,567"),
// as one of ten tier objects (pictures of growing wealth, tier 0 to 9 in list
// order) and as a bar filling towards one billion. Refreshed when created and
// each time the main menu is shown; nothing per frame. Without a live wallet
// (the menu scene opened on its own) the display keeps its scene values.
// Main loop only.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class WealthStateManager : public engine::Component {
public:
    // The balance at which the bar is full.
    static constexpr float kFullBarBalance = 1e9f;
    // Highest balance of tiers 0 to 8; tier 9 has no bound.
    static constexpr std::array<int, 9> kTierBounds = {499999,    1000000,   5000000,   10000000, 50000000,
                                                       100000000, 250000000, 500000000, 750000000};
    // The filming figure: a draw from kFootageTop / k (k from 2 to 7) up to kFootageTop.
    static constexpr int kFootageTop = 999999999;

    std::vector<engine::ObjectRef<engine::SceneObject>> wealthStates;
    engine::ObjectRef<engine::Text> wealthAmount;
    engine::ObjectRef<engine::Image> wealthProgress;
    bool footageDebug = false;  // shows a random large figure instead of the balance
    int balance = 0;            // the figure last shown
    float fillerValue = 0;      // the fill last set

    void VisitFields(engine::FieldVisitor& v) override;

    void SetWealthState();
    // Shows the tier of the balance.
    void SetCurrentWealthState(int balance);
    // Activates the tier object at `state` and deactivates the others; an index
    // outside the list leaves all of them inactive.
    void WealthStateSetter(int state);

    static int TierOf(int balance);
    // "$" and the digits grouped by thousands; 0 gives "$" alone.
    static std::string AmountText(int balance);

protected:
    void OnCreate() override;
};
