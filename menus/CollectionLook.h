#pragma once
// The four looks of a collection on the garage: Locked; Unlocked (revealed,
// no car captured yet); Racing (captured cars, income race running); Collect
// (captured cars, race ended: its income waits to be collected).
#include "data/SportsCarData.h"

enum class CollectionLook { Locked, Unlocked, Racing, Collect };

inline CollectionLook LookOf(const SportsCarData& car) {
    switch (car.status) {
        case CarStatus::Locked: return CollectionLook::Locked;
        case CarStatus::Unlocked: return CollectionLook::Unlocked;
        case CarStatus::Populated: break;
    }
    return car.HasRaceActive() ? CollectionLook::Racing : CollectionLook::Collect;
}
