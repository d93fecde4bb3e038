#pragma once
// The player skins a run can dress.
enum class CharacterSkinType { Ferrow1 = 0, Ferrow2 = 1, Ferrow3 = 2, Ferrow4 = 3, Ferrow5 = 4, Ferrow6 = 5 };
