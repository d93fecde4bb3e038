#pragma once
// Kinds and states of a vehicle on the road.

enum class VehicleType { Normal = 0, SportsCar = 1, Cop = 2, SportsCarAI = 3 };

enum class NormalVehicleType { Elephant = 0, Bull = 1, Ostrich = 2 };

enum class MountedState { Free = 0, Mounted = 1, Justleft = 2 };

enum class SwitchState { CanSwitch = 0, Rotating = 1, Rotatingback = 2, SwitchDisabled = 3 };
