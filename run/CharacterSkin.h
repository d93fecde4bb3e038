#pragma once
// Tag on each player skin template naming its skin type.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "run/CharacterSkinType.h"

class CharacterSkin : public engine::Component {
public:
    CharacterSkinType characterSkin = CharacterSkinType::Ferrow1;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("characterSkin", characterSkin); }
    CharacterSkinType GetCharacterSkinType() const { return characterSkin; }
};
