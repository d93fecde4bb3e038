#pragma once
// What a police car's contact does: an obstacle (physics layer 10) that is
// not yet hit is hit, as by a vehicle the player does not ride. Called from
// the police cars' contact callbacks.
namespace engine {
struct Collision;
}

namespace PoliceContacts {
void KnockOverObstacle(const engine::Collision& contact);
}
