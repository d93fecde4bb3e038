#pragma once
// The area kind of a road patch template; read by the patch generator.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

enum class EnvArea { City = 0, Highway = 1, Desert = 2, CityDesertConnector = 3 };

class Patch : public engine::Component {
public:
    EnvArea envArea = EnvArea::City;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("envArea", envArea); }
};
