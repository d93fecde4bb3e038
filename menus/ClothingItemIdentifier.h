#pragma once
// Tag on each clothing mesh object of a character model: the clothing item
// (uid and category) whose meshes the object shows.
#include "data/ClothingEnums.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class ClothingItemIdentifier : public engine::Component {
public:
    int uid = 0;
    CostumeItemTypes type = CostumeItemTypes::Accessories;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("uid", uid);
        v.Field("type", type);
    }
};
