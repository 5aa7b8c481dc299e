// The strikes of Thunder, Mini Lighting and the magnet, in a file of their own: the lightning
// reaches into the runner's board, so its header stays out of the boosters' own unit.
#include "game/level/play/boosters/ThunderBooster.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/RunnerBoosters.h"

void RunnerBoosters::DoThunderThing() { r_.StartRoutine(ThunderBooster::CDoThunderThing(&r_)); }

void RunnerBoosters::DoMiniLighting() { r_.StartRoutine(ThunderBooster::CDoMiniLighting(&r_)); }

void RunnerBoosters::DoMagnetThing() { ThunderBooster::DoMagnetThing(&r_); }
