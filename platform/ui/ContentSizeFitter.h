#pragma once
// Resizes its object to the preferred size of the layout group on the same
// object, along the axes set to PreferredSize. Runs in the layout pass,
// after the children's layouts and before its own group places them.
#include "platform/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
