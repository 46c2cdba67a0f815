// The things that stand in the landscapes. Each is built around its model's origin, facing +X.
#pragma once

#include "mesh.h"

namespace tarnvik::art {

// The turret turns by `aim` degrees and the muzzle rises by `lift` metres.
void Tank(const TModel& m, QRgb paint, double aim, double lift = 0.35);
void Flag(const TModel& m);
void FallenFlag(const TModel& m);

void Pine(const TModel& m, QRgb needles, bool snowy);
void DeadTree(const TModel& m);
void Rock(const TModel& m, QRgb color, int seed);
void Tuft(const TModel& m, QRgb color, int seed);

void BrickWall(const TModel& m, int length, int seed);
void Barrier(const TModel& m);
void Crate(const TModel& m);
void House(const TModel& m, QRgb walls);
void Lighthouse(const TModel& m);
void Crane(const TModel& m);
void Ship(const TModel& m);
void Factory(const TModel& m);
void Castle(const TModel& m);

}  // namespace tarnvik::art
